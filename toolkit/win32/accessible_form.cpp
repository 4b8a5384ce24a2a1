// Implements the object of a form's client area (MakeFormObject): its
// children are the form's controls in the layout's order, child N the Nth
// control. A windowed control is its native window's own object; a label,
// painted on the form and so unknown to the system, is an element of this
// object: static text named by the layout (or by its text) whose value, once
// named, is the text it shows. Hit tests find what lies on top: a native
// window, else the label painted there. A named label shows a status that
// changes while the focus stays elsewhere (the result): it is a polite live
// region, so that screen readers speak each new text unasked.

#include <optional>

#include "toolkit/core/form.h"
#include "toolkit/win32/accessible_object.h"
#include "toolkit/win32/backend_parts.h"
#include "toolkit/win32/control_peers.h"

namespace tk::win32 {
namespace {

HRESULT NoText(BSTR* out) {
  if (out) {
    *out = nullptr;
  }
  return S_FALSE;
}

HRESULT NoChild(VARIANT* out) {
  if (out) {
    Accessibility().variantInit(out);
  }
  return S_FALSE;
}

// The child id of a control: its place in the form's list, from 1.
LONG ChildIdOf(const TControl& control) {
  if (!control.Form()) {
    return CHILDID_SELF;
  }
  const auto& controls = control.Form()->Controls();
  for (std::size_t index = 0; index < controls.size(); ++index) {
    if (controls[index].get() == &control) {
      return static_cast<LONG>(index + 1);
    }
  }
  return CHILDID_SELF;
}

// The live-region property and its polite value, and the service that sets
// it on an element of a window's object; spelled out, as mingw's import
// libraries lack them.
constexpr GUID kLiveSettingProperty = {
    0xc12bcd8e, 0x2a8e, 0x4950, {0x8a, 0xe7, 0x36, 0x25, 0x11, 0x1d, 0x58, 0xeb}};
constexpr LONG kPolite = 1;
constexpr CLSID kAccPropServices = {
    0xb5f8350b, 0x0548, 0x48b1, {0xa6, 0xee, 0x88, 0xbd, 0x00, 0xb4, 0xa5, 0xe7}};
constexpr IID kIAccPropServices = {
    0x6e26e776, 0x04f0, 0x495d, {0x80, 0xe4, 0x33, 0x30, 0x35, 0x2e, 0x31, 0x69}};
// Raised by Windows 8 and later; older systems pass it on unread.
constexpr DWORD kLiveRegionChanged = 0x8019;

bool IsLiveRegion(const TControl& control) {
  return control.Kind() == ControlKind::Label && static_cast<const TLabel&>(control).IsLive();
}

// Calls `use` with the property service for each of the form's live regions.
template <class Use>
void ForLiveRegions(const TForm& form, Use use) {
  IAccPropServices* services = nullptr;
  if (FAILED(Accessibility().coCreateInstance(kAccPropServices, nullptr, CLSCTX_INPROC_SERVER,
                                              kIAccPropServices,
                                              reinterpret_cast<void**>(&services)))) {
    return;
  }
  for (const auto& control : form.Controls()) {
    if (IsLiveRegion(*control)) {
      use(*services, ChildIdOf(*control));
    }
  }
  services->Release();
}

// Set before the form's object is first handed out, so that every client
// reads the property; a system without the service reads none.
void MarkLiveRegions(HWND window, const TForm& form) {
  ForLiveRegions(form, [&](IAccPropServices& services, LONG child) {
    VARIANT polite{};
    Accessibility().variantInit(&polite);
    polite.vt = VT_I4;
    polite.lVal = kPolite;
    services.SetHwndProp(window, static_cast<DWORD>(OBJID_CLIENT), static_cast<DWORD>(child),
                         kLiveSettingProperty, polite);
  });
}

void UnmarkLiveRegions(HWND window, const TForm& form) {
  ForLiveRegions(form, [&](IAccPropServices& services, LONG child) {
    MSAAPROPID property = kLiveSettingProperty;
    services.ClearHwndProps(window, static_cast<DWORD>(OBJID_CLIENT), static_cast<DWORD>(child),
                            &property, 1);
  });
}

// The last-painted shown label at a point of the client area, or the form.
LONG LabelChildAt(const TForm& form, POINT point) {
  const auto& controls = form.Controls();
  for (auto control = controls.rbegin(); control != controls.rend(); ++control) {
    const std::optional<LabelReading> label = ReadLabel(**control);
    if (label && label->shown && PtInRect(&label->area, point)) {
      return ChildIdOf(**control);
    }
  }
  return CHILDID_SELF;
}

class FormObject final : public AccessibleObject {
 public:
  FormObject(HWND window, IAccessible* standard, const TForm& form)
      : AccessibleObject(window, standard), form_(&form) {}

  HRESULT STDMETHODCALLTYPE get_accChildCount(LONG* count) override {
    if (!form_ || !count) {
      return form_ ? E_INVALIDARG : RPC_E_DISCONNECTED;
    }
    *count = static_cast<LONG>(form_->Controls().size());
    return S_OK;
  }

  HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override {
    if (!object) {
      return E_INVALIDARG;
    }
    *object = nullptr;
    const TControl* control = ControlAt(child);
    if (!control) {
      return form_ ? E_INVALIDARG : RPC_E_DISCONNECTED;
    }
    HWND window = NativeWindowOf(*control);
    if (!window) {
      return S_FALSE;  // a label: an element, not an object
    }
    return ReturnWindowObject(window, object);
  }

  HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
    return ForLabel(
        child, [&](const LabelReading& label) { return ReturnText(label.name, name); },
        [&] { return AccessibleObject::get_accName(child, name); });
  }

  HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override {
    return ForLabel(
        child,
        [&](const LabelReading& label) {
          return label.value ? ReturnText(*label.value, value) : NoText(value);
        },
        [&] { return AccessibleObject::get_accValue(child, value); });
  }

  HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override {
    return ForLabel(
        child, [&](const LabelReading&) { return ReturnNumber(ROLE_SYSTEM_STATICTEXT, role); },
        [&] { return AccessibleObject::get_accRole(child, role); });
  }

  HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override {
    return ForLabel(
        child,
        [&](const LabelReading& label) {
          return ReturnNumber(STATE_SYSTEM_READONLY | (label.shown ? 0 : STATE_SYSTEM_INVISIBLE),
                              state);
        },
        [&] { return AccessibleObject::get_accState(child, state); });
  }

  HRESULT STDMETHODCALLTYPE accLocation(LONG* left, LONG* top, LONG* width, LONG* height,
                                        VARIANT child) override {
    return ForLabel(
        child,
        [&](const LabelReading& label) {
          if (!left || !top || !width || !height) {
            return E_INVALIDARG;
          }
          POINT origin{label.area.left, label.area.top};
          ClientToScreen(Window(), &origin);
          *left = origin.x;
          *top = origin.y;
          *width = label.area.right - label.area.left;
          *height = label.area.bottom - label.area.top;
          return S_OK;
        },
        [&] { return AccessibleObject::accLocation(left, top, width, height, child); });
  }

  // A label is no place to go, to select or to act on, and has no help.
  HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override {
    return ForLabel(
        child, [&](const LabelReading&) { return NoText(description); },
        [&] { return AccessibleObject::get_accDescription(child, description); });
  }
  HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override {
    return ForLabel(
        child, [&](const LabelReading&) { return NoText(help); },
        [&] { return AccessibleObject::get_accHelp(child, help); });
  }
  HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, LONG* topic) override {
    return ForLabel(
        child, [&](const LabelReading&) { return NoText(file); },
        [&] { return AccessibleObject::get_accHelpTopic(file, child, topic); });
  }
  HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override {
    return ForLabel(
        child, [&](const LabelReading&) { return NoText(shortcut); },
        [&] { return AccessibleObject::get_accKeyboardShortcut(child, shortcut); });
  }
  HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override {
    return ForLabel(
        child, [&](const LabelReading&) { return NoText(action); },
        [&] { return AccessibleObject::get_accDefaultAction(child, action); });
  }
  HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override {
    return ForLabel(
        child, [&](const LabelReading&) { return DISP_E_MEMBERNOTFOUND; },
        [&] { return AccessibleObject::accDoDefaultAction(child); });
  }
  HRESULT STDMETHODCALLTYPE accSelect(LONG flags, VARIANT child) override {
    return ForLabel(
        child, [&](const LabelReading&) { return DISP_E_MEMBERNOTFOUND; },
        [&] { return AccessibleObject::accSelect(flags, child); });
  }
  HRESULT STDMETHODCALLTYPE put_accName(VARIANT child, BSTR name) override {
    return ForLabel(
        child, [&](const LabelReading&) { return DISP_E_MEMBERNOTFOUND; },
        [&] { return AccessibleObject::put_accName(child, name); });
  }
  HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override {
    return ForLabel(
        child, [&](const LabelReading&) { return DISP_E_MEMBERNOTFOUND; },
        [&] { return AccessibleObject::put_accValue(child, value); });
  }

  // The first and last child from the form; the neighbours of a label.
  HRESULT STDMETHODCALLTYPE accNavigate(LONG direction, VARIANT start, VARIANT* end) override {
    if (!form_ || !end) {
      return form_ ? E_INVALIDARG : RPC_E_DISCONNECTED;
    }
    const LONG count = static_cast<LONG>(form_->Controls().size());
    if (IsSelf(start) && (direction == NAVDIR_FIRSTCHILD || direction == NAVDIR_LASTCHILD)) {
      return count == 0 ? NoChild(end) : Child(direction == NAVDIR_FIRSTCHILD ? 1 : count, end);
    }
    if (IsSelf(start) || !ControlAt(start)) {
      return AccessibleObject::accNavigate(direction, start, end);
    }
    const LONG next = start.lVal + (direction == NAVDIR_NEXT ? 1 : -1);
    const bool along = direction == NAVDIR_NEXT || direction == NAVDIR_PREVIOUS;
    return along && next >= 1 && next <= count ? Child(next, end) : NoChild(end);
  }

  HRESULT STDMETHODCALLTYPE accHitTest(LONG x, LONG y, VARIANT* child) override {
    if (!form_ || !child) {
      return form_ ? E_INVALIDARG : RPC_E_DISCONNECTED;
    }
    POINT point{x, y};
    RECT client{};
    ScreenToClient(Window(), &point);
    GetClientRect(Window(), &client);
    if (!PtInRect(&client, point)) {
      return NoChild(child);
    }
    HWND window = ChildWindowFromPointEx(Window(), point, CWP_SKIPINVISIBLE | CWP_SKIPTRANSPARENT);
    if (window && window != Window()) {
      return ReturnWindowObject(window, child);
    }
    return ReturnNumber(LabelChildAt(*form_, point), child);
  }

 private:
  void Forget() override {
    if (form_) {
      UnmarkLiveRegions(Window(), *form_);
    }
    form_ = nullptr;
  }

  const TControl* ControlAt(const VARIANT& child) const {
    if (!form_ || child.vt != VT_I4 || child.lVal < 1 ||
        child.lVal > static_cast<LONG>(form_->Controls().size())) {
      return nullptr;
    }
    return form_->Controls()[static_cast<std::size_t>(child.lVal - 1)].get();
  }

  // Child `id` as a client wants it: a window's object, or a label's id.
  HRESULT Child(LONG id, VARIANT* out) const {
    HWND window = NativeWindowOf(*form_->Controls()[static_cast<std::size_t>(id - 1)]);
    return window ? ReturnWindowObject(window, out) : ReturnNumber(id, out);
  }

  // A label's answer for a label's id, the system's for the form itself; a
  // windowed control's id is answered by its own object.
  template <class Label, class Self>
  HRESULT ForLabel(const VARIANT& child, Label forLabel, Self forSelf) const {
    if (IsSelf(child) || !form_) {
      return forSelf();
    }
    const TControl* control = ControlAt(child);
    const std::optional<LabelReading> label = control ? ReadLabel(*control) : std::nullopt;
    return label ? forLabel(*label) : E_INVALIDARG;
  }

  const TForm* form_;
};

}  // namespace

void AnnounceLabelText(const TLabel& label, HWND form) {
  const DWORD event =
      label.AccessibleReading().value ? EVENT_OBJECT_VALUECHANGE : EVENT_OBJECT_NAMECHANGE;
  NotifyWinEvent(event, form, OBJID_CLIENT, ChildIdOf(label));
}

void AnnounceLiveRegionChange(const TControl& label, HWND form) {
  NotifyWinEvent(kLiveRegionChanged, form, OBJID_CLIENT, ChildIdOf(label));
}

void AnnounceLabelShown(const TControl& label, HWND form, bool shown) {
  NotifyWinEvent(shown ? EVENT_OBJECT_SHOW : EVENT_OBJECT_HIDE, form, OBJID_CLIENT,
                 ChildIdOf(label));
}

AccessibleObject* MakeFormObject(HWND window, const TForm& form) {
  IAccessible* standard = StandardClientObject(window);
  if (!standard) {
    return nullptr;
  }
  MarkLiveRegions(window, form);
  return new FormObject(window, standard, form);
}

}  // namespace tk::win32
