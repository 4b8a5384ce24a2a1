#pragma once

// What assistive technology reads of our windows. A screen reader (and UI
// Automation's bridge to it) asks a window for the object of its client area
// with WM_GETOBJECT. Each window of ours answers with one object that wraps
// the system's own, which knows focus, position and the native controls'
// texts, and adds what only the toolkit knows: the layout's names, the labels
// painted on the form, and a default action that clicks through the core.

#include <windows.h>

#include <oleacc.h>

#include <string>

#include "toolkit/win32/accessibility_libraries.h"

namespace tk {
class TControl;
class TLabel;
class TForm;
class TWinControl;
}  // namespace tk

namespace tk::win32 {

// IAccessible's interface id, spelled out: the one in mingw's import library
// is wrong.
inline constexpr IID kIAccessible = {
    0x618736e0, 0x3c3d, 0x11cf, {0x81, 0x0c, 0x00, 0xaa, 0x00, 0x38, 0x9b, 0x71}};

bool IsSelf(const VARIANT& child);
HRESULT ReturnText(const std::wstring& text, BSTR* out);
HRESULT ReturnNumber(LONG number, VARIANT* out);
// A child that is a native window: the system's object for the window.
HRESULT ReturnWindowObject(HWND window, IDispatch** out);
HRESULT ReturnWindowObject(HWND window, VARIANT* out);

// The system's object for a window's client area, every call passed on to
// it; a derived class answers some calls itself. Once the window is gone,
// every call fails with RPC_E_DISCONNECTED, however long a client holds the
// object. COM interfaces have no virtual destructor; the object deletes
// itself in Release, through its own.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wnon-virtual-dtor"
class AccessibleObject : public IAccessible, public IOleWindow {
 public:
  AccessibleObject(const AccessibleObject&) = delete;
  AccessibleObject& operator=(const AccessibleObject&) = delete;

  // The window is going: drops the system's object and every reference to
  // the toolkit's, and cuts off the clients.
  void Disconnect();

  // IUnknown
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override;
  ULONG STDMETHODCALLTYPE AddRef() override;
  ULONG STDMETHODCALLTYPE Release() override;

  // IDispatch: not offered; clients call IAccessible directly.
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override;
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo** info) override;
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override;
  HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*,
                                   UINT*) override;

  // IOleWindow: the window, for WindowFromAccessibleObject.
  HRESULT STDMETHODCALLTYPE GetWindow(HWND* window) override;
  HRESULT STDMETHODCALLTYPE ContextSensitiveHelp(BOOL) override;

  // IAccessible
  HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override;
  HRESULT STDMETHODCALLTYPE get_accChildCount(LONG* count) override;
  HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override;
  HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override;
  HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override;
  HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override;
  HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override;
  HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override;
  HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override;
  HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, LONG* topic) override;
  HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override;
  HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* focus) override;
  HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* selection) override;
  HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override;
  HRESULT STDMETHODCALLTYPE accSelect(LONG flags, VARIANT child) override;
  HRESULT STDMETHODCALLTYPE accLocation(LONG* left, LONG* top, LONG* width, LONG* height,
                                        VARIANT child) override;
  HRESULT STDMETHODCALLTYPE accNavigate(LONG direction, VARIANT start, VARIANT* end) override;
  HRESULT STDMETHODCALLTYPE accHitTest(LONG x, LONG y, VARIANT* child) override;
  HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override;
  HRESULT STDMETHODCALLTYPE put_accName(VARIANT child, BSTR name) override;
  HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override;

 protected:
  // Takes over the reference to `standard`, the system's object.
  AccessibleObject(HWND window, IAccessible* standard);
  virtual ~AccessibleObject();
  // Drops what the derived object refers to in the toolkit.
  virtual void Forget() {}

  bool Connected() const { return standard_ != nullptr; }
  HWND Window() const { return window_; }

 private:
  template <class Call>
  HRESULT Pass(Call call) const {
    return standard_ ? call(*standard_) : RPC_E_DISCONNECTED;
  }

  HWND window_;
  IAccessible* standard_;
  LONG references_ = 1;
};
#pragma GCC diagnostic pop

// The system's object for the client area of `window`; null if it cannot be
// made. The caller owns the reference.
IAccessible* StandardClientObject(HWND window);

// The objects of our windows; null when the system's object cannot be made.
// A control's window stands for the whole control (item -1) or one item of a
// radio group.
AccessibleObject* MakeControlObject(HWND window, TWinControl& control, int item);
AccessibleObject* MakeFormObject(HWND window, const TForm& form);

// Tells listening assistive technology that a label on the form's window
// shows a new text (its value once named, else its name), or shows or hides.
void AnnounceLabelText(const TLabel& label, HWND form);
void AnnounceLabelShown(const TControl& label, HWND form, bool shown);
// Tells them that a live label shows a new text, which they are to read
// wherever the focus is.
void AnnounceLiveRegionChange(const TControl& label, HWND form);

// A window's one object: made on the first request, cut off when the window
// goes (at the latest when the slot is destroyed).
class AccessibleSlot {
 public:
  AccessibleSlot() = default;
  AccessibleSlot(const AccessibleSlot&) = delete;
  AccessibleSlot& operator=(const AccessibleSlot&) = delete;
  ~AccessibleSlot() { Close(); }

  // Answers WM_GETOBJECT: for the client area, the object that `make`
  // returns, the screen-reader libraries loaded first; any other request
  // gets 0, so that the system answers it.
  template <class Make>
  LRESULT Answer(WPARAM wParam, LPARAM lParam, Make make) {
    if (static_cast<DWORD>(lParam) != static_cast<DWORD>(OBJID_CLIENT)) {
      return 0;
    }
    const AccessibilityLibraries* libraries = LoadAccessibilityLibraries();
    if (!libraries) {
      return 0;
    }
    if (!object_) {
      object_ = make();
    }
    return object_ ? libraries->lresultFromObject(kIAccessible, wParam,
                                                  static_cast<IAccessible*>(object_))
                   : 0;
  }
  void Close();

 private:
  AccessibleObject* object_ = nullptr;
};

}  // namespace tk::win32
