// Implements AccessibleObject, the wrapper of the system's object that every
// window of ours hands to assistive technology, and the slot that keeps one
// per window.

#include "toolkit/win32/accessible_object.h"

namespace tk::win32 {

bool IsSelf(const VARIANT& child) {
  return child.vt == VT_I4 && child.lVal == CHILDID_SELF;
}

HRESULT ReturnText(const std::wstring& text, BSTR* out) {
  if (!out) {
    return E_INVALIDARG;
  }
  *out = Accessibility().sysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
  return *out ? S_OK : E_OUTOFMEMORY;
}

HRESULT ReturnNumber(LONG number, VARIANT* out) {
  if (!out) {
    return E_INVALIDARG;
  }
  Accessibility().variantInit(out);
  out->vt = VT_I4;
  out->lVal = number;
  return S_OK;
}

HRESULT ReturnWindowObject(HWND window, IDispatch** out) {
  if (!out) {
    return E_INVALIDARG;
  }
  *out = nullptr;
  return Accessibility().accessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_WINDOW),
                                                    IID_IDispatch, reinterpret_cast<void**>(out));
}

HRESULT ReturnWindowObject(HWND window, VARIANT* out) {
  if (!out) {
    return E_INVALIDARG;
  }
  Accessibility().variantInit(out);
  const HRESULT result = ReturnWindowObject(window, &out->pdispVal);
  if (SUCCEEDED(result)) {
    out->vt = VT_DISPATCH;
  }
  return result;
}

AccessibleObject::AccessibleObject(HWND window, IAccessible* standard)
    : window_(window), standard_(standard) {}

AccessibleObject::~AccessibleObject() {
  if (standard_) {
    standard_->Release();
  }
}

void AccessibleObject::Disconnect() {
  Forget();
  if (standard_) {
    standard_->Release();
    standard_ = nullptr;
  }
  Accessibility().coDisconnectObject(static_cast<IAccessible*>(this), 0);
}

HRESULT AccessibleObject::QueryInterface(REFIID id, void** object) {
  if (!object) {
    return E_POINTER;
  }
  if (IsEqualIID(id, IID_IUnknown) || IsEqualIID(id, IID_IDispatch) ||
      IsEqualIID(id, kIAccessible)) {
    *object = static_cast<IAccessible*>(this);
  } else if (IsEqualIID(id, IID_IOleWindow)) {
    *object = static_cast<IOleWindow*>(this);
  } else {
    *object = nullptr;
    return E_NOINTERFACE;
  }
  AddRef();
  return S_OK;
}

ULONG AccessibleObject::AddRef() {
  return static_cast<ULONG>(InterlockedIncrement(&references_));
}

ULONG AccessibleObject::Release() {
  const LONG left = InterlockedDecrement(&references_);
  if (left == 0) {
    delete this;
  }
  return static_cast<ULONG>(left);
}

HRESULT AccessibleObject::GetTypeInfoCount(UINT* count) {
  if (!count) {
    return E_INVALIDARG;
  }
  *count = 0;
  return S_OK;
}

HRESULT AccessibleObject::GetTypeInfo(UINT, LCID, ITypeInfo** info) {
  if (info) {
    *info = nullptr;
  }
  return E_NOTIMPL;
}

HRESULT AccessibleObject::GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) {
  return E_NOTIMPL;
}

HRESULT AccessibleObject::Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*,
                                 UINT*) {
  return E_NOTIMPL;
}

HRESULT AccessibleObject::GetWindow(HWND* window) {
  if (!window) {
    return E_INVALIDARG;
  }
  *window = Connected() ? window_ : nullptr;
  return Connected() ? S_OK : RPC_E_DISCONNECTED;
}

HRESULT AccessibleObject::ContextSensitiveHelp(BOOL) {
  return E_NOTIMPL;
}

HRESULT AccessibleObject::get_accParent(IDispatch** parent) {
  return Pass([&](IAccessible& standard) { return standard.get_accParent(parent); });
}

HRESULT AccessibleObject::get_accChildCount(LONG* count) {
  return Pass([&](IAccessible& standard) { return standard.get_accChildCount(count); });
}

HRESULT AccessibleObject::get_accChild(VARIANT child, IDispatch** object) {
  return Pass([&](IAccessible& standard) { return standard.get_accChild(child, object); });
}

HRESULT AccessibleObject::get_accName(VARIANT child, BSTR* name) {
  return Pass([&](IAccessible& standard) { return standard.get_accName(child, name); });
}

HRESULT AccessibleObject::get_accValue(VARIANT child, BSTR* value) {
  return Pass([&](IAccessible& standard) { return standard.get_accValue(child, value); });
}

HRESULT AccessibleObject::get_accDescription(VARIANT child, BSTR* description) {
  return Pass(
      [&](IAccessible& standard) { return standard.get_accDescription(child, description); });
}

HRESULT AccessibleObject::get_accRole(VARIANT child, VARIANT* role) {
  return Pass([&](IAccessible& standard) { return standard.get_accRole(child, role); });
}

HRESULT AccessibleObject::get_accState(VARIANT child, VARIANT* state) {
  return Pass([&](IAccessible& standard) { return standard.get_accState(child, state); });
}

HRESULT AccessibleObject::get_accHelp(VARIANT child, BSTR* help) {
  return Pass([&](IAccessible& standard) { return standard.get_accHelp(child, help); });
}

HRESULT AccessibleObject::get_accHelpTopic(BSTR* file, VARIANT child, LONG* topic) {
  return Pass([&](IAccessible& standard) { return standard.get_accHelpTopic(file, child, topic); });
}

HRESULT AccessibleObject::get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) {
  return Pass(
      [&](IAccessible& standard) { return standard.get_accKeyboardShortcut(child, shortcut); });
}

HRESULT AccessibleObject::get_accFocus(VARIANT* focus) {
  return Pass([&](IAccessible& standard) { return standard.get_accFocus(focus); });
}

HRESULT AccessibleObject::get_accSelection(VARIANT* selection) {
  return Pass([&](IAccessible& standard) { return standard.get_accSelection(selection); });
}

HRESULT AccessibleObject::get_accDefaultAction(VARIANT child, BSTR* action) {
  return Pass([&](IAccessible& standard) { return standard.get_accDefaultAction(child, action); });
}

HRESULT AccessibleObject::accSelect(LONG flags, VARIANT child) {
  return Pass([&](IAccessible& standard) { return standard.accSelect(flags, child); });
}

HRESULT AccessibleObject::accLocation(LONG* left, LONG* top, LONG* width, LONG* height,
                                      VARIANT child) {
  return Pass(
      [&](IAccessible& standard) { return standard.accLocation(left, top, width, height, child); });
}

HRESULT AccessibleObject::accNavigate(LONG direction, VARIANT start, VARIANT* end) {
  return Pass([&](IAccessible& standard) { return standard.accNavigate(direction, start, end); });
}

HRESULT AccessibleObject::accHitTest(LONG x, LONG y, VARIANT* child) {
  return Pass([&](IAccessible& standard) { return standard.accHitTest(x, y, child); });
}

HRESULT AccessibleObject::accDoDefaultAction(VARIANT child) {
  return Pass([&](IAccessible& standard) { return standard.accDoDefaultAction(child); });
}

HRESULT AccessibleObject::put_accName(VARIANT child, BSTR name) {
  return Pass([&](IAccessible& standard) { return standard.put_accName(child, name); });
}

HRESULT AccessibleObject::put_accValue(VARIANT child, BSTR value) {
  return Pass([&](IAccessible& standard) { return standard.put_accValue(child, value); });
}

IAccessible* StandardClientObject(HWND window) {
  IAccessible* standard = nullptr;
  if (FAILED(Accessibility().createStdAccessibleObject(window, OBJID_CLIENT, kIAccessible,
                                                       reinterpret_cast<void**>(&standard)))) {
    return nullptr;
  }
  return standard;
}

void AccessibleSlot::Close() {
  if (object_) {
    object_->Disconnect();
    object_->Release();
    object_ = nullptr;
  }
}

}  // namespace tk::win32
