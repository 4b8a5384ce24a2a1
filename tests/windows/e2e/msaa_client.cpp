/*
 * Finds accessible objects through the system's MSAA calls and turns their answers into plain C++
 * values. ClientObject, ObjectAtPoint and ObjectOfEvent obtain an object, Own takes over its
 * reference, and Children walks down from it. An element that is no object of its own shares its
 * parent's pointer and differs only in the child id, which Self passes along with each query. A
 * failed read gives an empty or zero value, so callers cannot tell it from a control that has
 * nothing to say.
 */
#include "tests/windows/e2e/msaa_client.h"

namespace e2e {
namespace {

// Adopts the reference the caller already holds, without an AddRef; the last copy releases it. A
// shared_ptr built from a null pointer still runs its deleter, hence the check.
std::shared_ptr<IAccessible> Own(IAccessible* object) {
  return std::shared_ptr<IAccessible>(object, [](IAccessible* held) {
    if (held) {
      held->Release();
    }
  });
}

// Takes ownership of `text` and frees it, so the caller must not use it again. Null gives an empty
// string.
std::wstring Take(BSTR text) {
  std::wstring taken = text ? std::wstring(text, SysStringLen(text)) : std::wstring();
  SysFreeString(text);
  return taken;
}

// The accessible object behind a child that is an object; empty if none.
Accessible ObjectBehind(IDispatch* dispatch) {
  IAccessible* object = nullptr;
  if (!dispatch ||
      FAILED(dispatch->QueryInterface(kIAccessible, reinterpret_cast<void**>(&object)))) {
    return {};
  }
  // QueryInterface added a reference of its own, which Own takes over; the one behind `dispatch`
  // stays with the caller.
  return Accessible(Own(object), CHILDID_SELF);
}

}  // namespace

VARIANT Accessible::Self() const {
  VARIANT self{};
  self.vt = VT_I4;
  self.lVal = child_;
  return self;
}

std::wstring Accessible::Name() const {
  BSTR name = nullptr;
  return object_ && SUCCEEDED(object_->get_accName(Self(), &name)) ? Take(name) : L"";
}

std::optional<std::wstring> Accessible::Value() const {
  BSTR value = nullptr;
  // S_FALSE is a success code that means there is no value, so SUCCEEDED would be too wide a test
  // here.
  if (!object_ || object_->get_accValue(Self(), &value) != S_OK || !value) {
    SysFreeString(value);
    return std::nullopt;
  }
  return Take(value);
}

LONG Accessible::Role() const {
  VARIANT role{};
  // MSAA allows a role to be a string as well as a number; VariantClear frees such a string before
  // 0 is returned.
  if (!object_ || FAILED(object_->get_accRole(Self(), &role)) || role.vt != VT_I4) {
    VariantClear(&role);
    return 0;
  }
  return role.lVal;
}

std::string RoleText(LONG role) {
  char text[100] = {};
  GetRoleTextA(static_cast<DWORD>(role), text, sizeof text);
  return text;
}

LONG Accessible::State() const {
  VARIANT state{};
  if (!object_ || FAILED(object_->get_accState(Self(), &state)) || state.vt != VT_I4) {
    VariantClear(&state);
    return 0;
  }
  return state.lVal;
}

RECT Accessible::Location() const {
  LONG left = 0;
  LONG top = 0;
  LONG width = 0;
  LONG height = 0;
  if (!object_ || FAILED(object_->accLocation(&left, &top, &width, &height, Self()))) {
    return {};
  }
  // MSAA gives a width and a height, while RECT holds edges: left 162 and width 101 make right
  // 263.
  return {left, top, left + width, top + height};
}

std::wstring Accessible::DefaultAction() const {
  BSTR action = nullptr;
  return object_ && SUCCEEDED(object_->get_accDefaultAction(Self(), &action)) ? Take(action) : L"";
}

HRESULT Accessible::DoDefaultAction() const {
  return object_ ? object_->accDoDefaultAction(Self()) : E_POINTER;
}

HWND Accessible::Window() const {
  HWND window = nullptr;
  return object_ && SUCCEEDED(WindowFromAccessibleObject(object_.get(), &window)) ? window
                                                                                  : nullptr;
}

std::vector<Accessible> Accessible::Children() const {
  LONG count = 0;
  // An element holds its parent's object, so asking that for children would list the element's own
  // siblings.
  if (!object_ || IsElement() || FAILED(object_->get_accChildCount(&count)) || count <= 0) {
    return {};
  }
  std::vector<VARIANT> found(static_cast<std::size_t>(count));
  LONG got = 0;
  if (FAILED(AccessibleChildren(object_.get(), 0, count, found.data(), &got))) {
    return {};
  }
  std::vector<Accessible> children;
  for (LONG index = 0; index < got; ++index) {
    VARIANT& child = found[static_cast<std::size_t>(index)];
    if (child.vt == VT_DISPATCH) {
      // A child window's object is its frame; a screen reader reads its
      // client area.
      children.push_back(ClientObject(ObjectBehind(child.pdispVal).Window()));
    } else if (child.vt == VT_I4) {
      children.emplace_back(object_, child.lVal);
    }
    // Drops the reference AccessibleChildren handed over for an object child; it comes last
    // because the branch above still reads the child.
    VariantClear(&child);
  }
  return children;
}

Accessible ClientObject(HWND window) {
  IAccessible* object = nullptr;
  if (!window ||
      FAILED(AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT), kIAccessible,
                                        reinterpret_cast<void**>(&object)))) {
    return {};
  }
  return Accessible(Own(object), CHILDID_SELF);
}

Accessible ObjectAtPoint(POINT screen) {
  IAccessible* object = nullptr;
  VARIANT child{};
  if (FAILED(AccessibleObjectFromPoint(screen, &object, &child)) || child.vt != VT_I4) {
    VariantClear(&child);
    return {};
  }
  return Accessible(Own(object), child.lVal);
}

// Takes the window and the two ids just as a WinEvent callback receives them.
Accessible ObjectOfEvent(HWND window, LONG object, LONG child) {
  IAccessible* found = nullptr;
  VARIANT element{};
  if (FAILED(AccessibleObjectFromEvent(window, static_cast<DWORD>(object),
                                       static_cast<DWORD>(child), &found, &element)) ||
      element.vt != VT_I4) {
    VariantClear(&element);
    return {};
  }
  return Accessible(Own(found), element.lVal);
}

}  // namespace e2e
