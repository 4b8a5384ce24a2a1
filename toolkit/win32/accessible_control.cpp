// Implements the object of a windowed control's window (MakeControlObject):
// the layout's name, the role of the control's kind, the check mark the core
// holds, a default action that clicks as the user would, and for a radio
// group its items in their order (the system would list them by z-order,
// the last on top first). The rest (text, focus, position) comes from the
// system's object.

#include <optional>
#include <vector>

#include "toolkit/core/controls.h"
#include "toolkit/win32/accessible_object.h"
#include "toolkit/win32/backend_parts.h"
#include "toolkit/win32/control_window.h"

namespace tk::win32 {
namespace {

class ControlObject final : public AccessibleObject {
 public:
  ControlObject(HWND window, IAccessible* standard, TWinControl& control, int item)
      : AccessibleObject(window, standard), control_(&control), item_(item) {}

  HRESULT STDMETHODCALLTYPE get_accChildCount(LONG* count) override {
    if (!IsGroup() || !count) {
      return AccessibleObject::get_accChildCount(count);
    }
    *count = static_cast<LONG>(Items().size());
    return S_OK;
  }

  HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override {
    HWND item = IsGroup() ? ItemAt(child) : nullptr;
    return item ? ReturnWindowObject(item, object) : AccessibleObject::get_accChild(child, object);
  }

  HRESULT STDMETHODCALLTYPE accNavigate(LONG direction, VARIANT start, VARIANT* end) override {
    const bool inward = direction == NAVDIR_FIRSTCHILD || direction == NAVDIR_LASTCHILD;
    const std::vector<HWND> items =
        IsGroup() && inward && IsSelf(start) ? Items() : std::vector<HWND>{};
    if (items.empty()) {
      return AccessibleObject::accNavigate(direction, start, end);
    }
    return ReturnWindowObject(direction == NAVDIR_FIRSTCHILD ? items.front() : items.back(), end);
  }

  HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
    if (Mine(child) && item_ < 0 && !control_->AccessibleName().empty()) {
      return ReturnText(Widen(control_->AccessibleName()), name);
    }
    return AccessibleObject::get_accName(child, name);
  }

  HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override {
    const std::optional<LONG> own = Mine(child) ? Role() : std::nullopt;
    return own ? ReturnNumber(*own, role) : AccessibleObject::get_accRole(child, role);
  }

  HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override {
    const HRESULT result = AccessibleObject::get_accState(child, state);
    if (SUCCEEDED(result) && Mine(child) && state->vt == VT_I4 && Checked()) {
      state->lVal |= STATE_SYSTEM_CHECKED;
    }
    return result;
  }

  HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override {
    const wchar_t* own = Mine(child) ? DefaultAction() : nullptr;
    return own ? ReturnText(own, action) : AccessibleObject::get_accDefaultAction(child, action);
  }

  // Posted, not sent: what the click opens (a message box) must not hold up
  // the client that asked for it.
  HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override {
    if (!Mine(child) || !DefaultAction()) {
      return AccessibleObject::accDoDefaultAction(child);
    }
    return PostMessageW(Window(), BM_CLICK, 0, 0) ? S_OK : E_FAIL;
  }

 private:
  void Forget() override { control_ = nullptr; }

  bool Mine(const VARIANT& child) const { return control_ && IsSelf(child); }

  bool IsGroup() const {
    return control_ && control_->Kind() == ControlKind::RadioGroup && item_ < 0;
  }

  // The group's item windows, in item order.
  std::vector<HWND> Items() const {
    std::vector<HWND> items(static_cast<const TRadioGroup*>(control_)->Items().size());
    for (HWND child = ::GetWindow(Window(), GW_CHILD); child;
         child = ::GetWindow(child, GW_HWNDNEXT)) {
      const ControlWindow* item = ControlWindow::Of(child);
      if (item && item->Item() >= 0 && static_cast<std::size_t>(item->Item()) < items.size()) {
        items[static_cast<std::size_t>(item->Item())] = child;
      }
    }
    return items;
  }

  HWND ItemAt(const VARIANT& child) const {
    const std::vector<HWND> items = Items();
    if (child.vt != VT_I4 || child.lVal < 1 || child.lVal > static_cast<LONG>(items.size())) {
      return nullptr;
    }
    return items[static_cast<std::size_t>(child.lVal - 1)];
  }

  std::optional<LONG> Role() const {
    switch (control_->Kind()) {
      case ControlKind::Edit:
      case ControlKind::Memo:
        return ROLE_SYSTEM_TEXT;
      case ControlKind::Button:
        return ROLE_SYSTEM_PUSHBUTTON;
      case ControlKind::CheckBox:
        return ROLE_SYSTEM_CHECKBUTTON;
      case ControlKind::RadioGroup:
        return item_ < 0 ? ROLE_SYSTEM_GROUPING : ROLE_SYSTEM_RADIOBUTTON;
      case ControlKind::Label:
      case ControlKind::Panel:
        break;
    }
    return std::nullopt;
  }

  bool Checked() const {
    switch (control_->Kind()) {
      case ControlKind::CheckBox:
        return static_cast<const TCheckBox*>(control_)->Checked();
      case ControlKind::RadioGroup:
        return item_ >= 0 && static_cast<const TRadioGroup*>(control_)->ItemIndex() == item_;
      default:
        return false;
    }
  }

  // The words Windows' own objects use.
  const wchar_t* DefaultAction() const {
    switch (control_->Kind()) {
      case ControlKind::Button:
        return L"Press";
      case ControlKind::CheckBox:
        return Checked() ? L"Uncheck" : L"Check";
      case ControlKind::RadioGroup:
        return item_ >= 0 ? L"Check" : nullptr;
      default:
        return nullptr;
    }
  }

  TWinControl* control_;
  int item_;
};

}  // namespace

AccessibleObject* MakeControlObject(HWND window, TWinControl& control, int item) {
  IAccessible* standard = StandardClientObject(window);
  return standard ? new ControlObject(window, standard, control, item) : nullptr;
}

}  // namespace tk::win32
