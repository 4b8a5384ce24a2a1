// Implements ControlPeer for Win32, one class per kind of control:
//   TLabel      painted by the form in WM_PAINT (PaintLabels), in the box and
//               font the core chose from the text's size measured here
//   TEdit       EDIT, ES_AUTOHSCROLL, aligned as the control says; selects its
//               text when the core asks (SelectAllText)
//   TMemo       multi-line EDIT: word wrap, no scroll bars, read-only on
//               request; the core's "\n" lines are "\r\n" natively
//   TButton     BUTTON, BS_PUSHBUTTON
//   (buttons, check boxes and radio items show their captions in the font
//   the core fitted to the room beside the indicator or inside the frame)
//   TCheckBox   BUTTON, BS_CHECKBOX (never toggles itself); text left of the
//               square for taLeftJustify
//   TRadioGroup a frame window of our own holding a BS_GROUPBOX and one
//               BS_RADIOBUTTON per item (never selects itself), placed where
//               the core's ClientBounds and ItemBounds put them
//   TPanel      a window of our own drawing the panel's bevel
// Each windowed control is a ControlWindow, which reports the user's input.
// Assistive technology reads a label through the form's accessible object
// (ReadLabel), and every windowed control through its window's own.

#include "toolkit/win32/control_peers.h"

#include <windows.h>

#include <commctrl.h>

#include <string>
#include <vector>

#include "toolkit/core/controls.h"
#include "toolkit/core/form.h"
#include "toolkit/win32/accessible_object.h"
#include "toolkit/win32/backend_parts.h"
#include "toolkit/win32/control_window.h"
#include "toolkit/win32/form_peer.h"
#include "toolkit/win32/native_window.h"

namespace tk::win32 {
namespace {

using Clicks = ControlWindow::Clicks;

DWORD ShownStyle(const TControl& control) {
  return control.Visible() ? WS_VISIBLE : 0;
}

void ShowChild(HWND window, bool visible) {
  ShowWindow(window, visible ? SW_SHOWNA : SW_HIDE);
}

DWORD EditAlignmentStyle(TAlignment alignment) {
  switch (alignment) {
    case TAlignment::taRightJustify:
      return ES_RIGHT;
    case TAlignment::taCenter:
      return ES_CENTER;
    case TAlignment::taLeftJustify:
      break;
  }
  return ES_LEFT;
}

UINT TextAlignmentFormat(TAlignment alignment) {
  switch (alignment) {
    case TAlignment::taRightJustify:
      return DT_RIGHT;
    case TAlignment::taCenter:
      return DT_CENTER;
    case TAlignment::taLeftJustify:
      break;
  }
  return DT_LEFT;
}

HWND CreateControlWindow(const TControl& control, FormWindow& form, const wchar_t* className,
                         DWORD style, DWORD exStyle = 0) {
  return CreateChildControl({.className = className,
                             .style = style | ShownStyle(control),
                             .exStyle = exStyle,
                             .bounds = RectOf(control.Bounds()),
                             .parent = form.Handle()},
                            form.Fonts().Get(control.Font()));
}

TSize MeasureCaption(FormWindow& form, const std::string& utf8, const TFont& font) {
  const SIZE size = MeasureLine(form.Handle(), form.Fonts().Get(font), Widen(utf8));
  return {size.cx, size.cy};
}

// A push button draws its caption inside its edge, on either side.
int ButtonCaptionRoom(int width) {
  return width - 2 * GetSystemMetrics(SM_CXEDGE);
}

// A check box or radio item draws its caption beside the indicator and a gap.
int IndicatorCaptionRoom(int width) {
  return width - GetSystemMetrics(SM_CXMENUCHECK) - 2 * GetSystemMetrics(SM_CXEDGE);
}

// Known from the control alone.
int CaptionRoomOf(const TControl& control, int item) {
  switch (control.Kind()) {
    case ControlKind::Button:
      return ButtonCaptionRoom(control.Bounds().Width);
    case ControlKind::CheckBox:
      return IndicatorCaptionRoom(control.Bounds().Width);
    case ControlKind::RadioGroup:
      return IndicatorCaptionRoom(static_cast<const TRadioGroup&>(control).ItemBounds(item).Width);
    default:
      return 0;
  }
}

void ShowInFont(HWND window, HFONT font) {
  SendMessageW(window, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
}

// A control that is one native window.
class SingleWindowPeer : public ControlPeer {
 public:
  SingleWindowPeer(HWND window, TWinControl& control, FormWindow& form, Clicks clicks,
                   const std::string& text)
      : window_(window, control, -1, clicks), control_(control), form_(form) {
    window_.SetText(text);
  }

  void SetText(const std::string& utf8) override { window_.SetText(utf8); }
  void SetVisible(bool visible) override { ShowChild(window_.Handle(), visible); }
  void Focus(int, FocusCause) override { SetFocus(window_.Handle()); }
  TSize MeasureText(const std::string& utf8, const TFont& font) override {
    return MeasureCaption(form_, utf8, font);
  }
  int CaptionRoom(int item) override { return CaptionRoomOf(control_, item); }
  void SetCaptionFont(int, const TFont& font) override {
    ShowInFont(window_.Handle(), form_.Fonts().Get(font));
  }

  HWND Handle() const { return window_.Handle(); }

 private:
  ControlWindow window_;
  const TControl& control_;
  FormWindow& form_;
};

class EntryPeer final : public SingleWindowPeer {
 public:
  EntryPeer(HWND window, TWinControl& control, FormWindow& form, const std::string& text)
      : SingleWindowPeer(window, control, form, Clicks::Ignored, text) {}

  void SelectAllText() override { SendMessageW(Handle(), EM_SETSEL, 0, -1); }
};

class CheckBoxPeer final : public SingleWindowPeer {
 public:
  CheckBoxPeer(HWND window, TCheckBox& checkBox, FormWindow& form)
      : SingleWindowPeer(window, checkBox, form, Clicks::Reported, checkBox.Caption()) {
    SetChecked(checkBox.Checked());
  }

  void SetChecked(bool checked) override {
    SendMessageW(Handle(), BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
  }
};

// The group's frame is a window of our own, so that the items lie inside it
// and a later control stacks above the whole group. It paints its background
// beneath its children (no WS_CLIPCHILDREN): the group box, which covers it,
// leaves its inside unpainted.
class RadioGroupPeer final : public NativeWindow, public ControlPeer {
 public:
  RadioGroupPeer(TRadioGroup& group, FormWindow& form) : group_(group), form_(form) {
    Create({.className = L"PyroluneRadioGroup",
            .style = WS_CHILD | WS_CLIPSIBLINGS | ShownStyle(group),
            .bounds = RectOf(group.Bounds()),
            .parent = form.Handle()});
    RaiseAboveSiblings(Handle());
    HFONT font = form.Fonts().Get(group.Font());
    const TRect& bounds = group.Bounds();
    box_ = CreateChildControl({.className = WC_BUTTONW,
                               .style = BS_GROUPBOX | WS_VISIBLE,
                               .bounds = {0, 0, bounds.Width, bounds.Height},
                               .parent = Handle(),
                               .caption = Widen(group.Caption())},
                              font);
    const TRect client = group.ClientBounds();
    for (int item = 0; item < static_cast<int>(group.Items().size()); ++item) {
      TRect place = group.ItemBounds(item);
      place.Left += client.Left;
      place.Top += client.Top;
      HWND radio =
          CreateChildControl({.className = WC_BUTTONW,
                              .style = BS_RADIOBUTTON | WS_VISIBLE,
                              .bounds = RectOf(place),
                              .parent = Handle(),
                              .caption = Widen(group.Items()[static_cast<std::size_t>(item)])},
                             font);
      items_.push_back(std::make_unique<ControlWindow>(radio, group, item, Clicks::Reported));
    }
    SetItemIndex(group.ItemIndex());
  }

  void SetText(const std::string& utf8) override {
    Checked(SetWindowTextW(box_, Widen(utf8).c_str()), "SetWindowTextW");
  }
  void SetVisible(bool visible) override { ShowChild(Handle(), visible); }
  void Focus(int item, FocusCause) override {
    if (item >= 0 && item < static_cast<int>(items_.size())) {
      SetFocus(items_[static_cast<std::size_t>(item)]->Handle());
    }
  }
  void SetItemIndex(int index) override {
    for (std::size_t item = 0; item < items_.size(); ++item) {
      const bool selected = static_cast<int>(item) == index;
      SendMessageW(items_[item]->Handle(), BM_SETCHECK, selected ? BST_CHECKED : BST_UNCHECKED, 0);
    }
  }
  TSize MeasureText(const std::string& utf8, const TFont& font) override {
    return MeasureCaption(form_, utf8, font);
  }
  int CaptionRoom(int item) override { return CaptionRoomOf(group_, item); }
  void SetCaptionFont(int item, const TFont& font) override {
    if (item >= 0 && item < static_cast<int>(items_.size())) {
      ShowInFont(items_[static_cast<std::size_t>(item)]->Handle(), form_.Fonts().Get(font));
    }
  }

 protected:
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_GETOBJECT) {
      return accessible_.Answer(wParam, lParam,
                                [&] { return MakeControlObject(Handle(), group_, -1); });
    }
    return NativeWindow::HandleMessage(message, wParam, lParam);
  }

 private:
  TRadioGroup& group_;
  FormWindow& form_;
  HWND box_ = nullptr;  // a child of the frame, destroyed with it
  std::vector<std::unique_ptr<ControlWindow>> items_;
  AccessibleSlot accessible_;
};

class PanelPeer final : public NativeWindow, public ControlPeer {
 public:
  PanelPeer(TPanel& panel, FormWindow& form)
      : panel_(panel), font_(form.Fonts().Get(panel.Font())), caption_(Widen(panel.Caption())) {
    Create({.className = L"PyrolunePanel",
            .style = WS_CHILD | WS_CLIPSIBLINGS | ShownStyle(panel),
            .bounds = RectOf(panel.Bounds()),
            .parent = form.Handle()});
    RaiseAboveSiblings(Handle());
  }

  void SetText(const std::string& utf8) override {
    caption_ = Widen(utf8);
    InvalidateRect(Handle(), nullptr, TRUE);
  }
  void SetVisible(bool visible) override { ShowChild(Handle(), visible); }

 protected:
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_GETOBJECT) {
      return accessible_.Answer(wParam, lParam,
                                [&] { return MakeControlObject(Handle(), panel_, -1); });
    }
    if (message != WM_PAINT) {
      return NativeWindow::HandleMessage(message, wParam, lParam);
    }
    PAINTSTRUCT paint{};
    HDC surface = BeginPaint(Handle(), &paint);
    Paint(surface);
    EndPaint(Handle(), &paint);
    return 0;
  }

 private:
  UINT Edge() const {
    switch (panel_.BevelOuter()) {
      case TBevelCut::bvRaised:
        return BDR_RAISEDOUTER;
      case TBevelCut::bvLowered:
        return BDR_SUNKENOUTER;
      case TBevelCut::bvNone:
        break;
    }
    return 0;
  }

  void Paint(HDC surface) const {
    RECT area{};
    GetClientRect(Handle(), &area);
    for (int ring = 0; Edge() != 0 && ring < panel_.BevelWidth(); ++ring) {
      DrawEdge(surface, &area, Edge(), BF_RECT | BF_ADJUST);
    }
    if (!caption_.empty()) {
      const HGDIOBJ previous = SelectObject(surface, font_);
      SetBkMode(surface, TRANSPARENT);
      ::SetTextColor(surface, FontSet::TextColor(panel_.Font()));
      DrawTextW(surface, caption_.c_str(), static_cast<int>(caption_.size()), &area,
                DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
      SelectObject(surface, previous);
    }
  }

  TPanel& panel_;
  HFONT font_;
  std::wstring caption_;
  AccessibleSlot accessible_;
};

// Mirrors the label's caption and visibility, and draws it in the box and
// font the core chose; the form paints it.
class LabelPeer final : public ControlPeer {
 public:
  LabelPeer(TLabel& label, FormWindow& form)
      : label_(label),
        form_(form),
        box_(RectOf(label.Bounds())),
        font_(form.Fonts().Get(label.Font())),
        text_(Widen(label.Caption())),
        color_(FontSet::TextColor(label.Font())),
        visible_(label.Visible()) {}

  // TColor holds 0x00BBGGRR, which is a COLORREF.
  void SetTextColor(TColor color) override {
    Repaint([&] { color_ = static_cast<COLORREF>(color); });
  }

  void SetText(const std::string& utf8) override {
    Repaint([&] { text_ = Widen(utf8); });
    AnnounceLabelText(label_, form_.Handle());
  }
  void Announce(const std::string&) override { AnnounceLiveRegionChange(label_, form_.Handle()); }
  void SetVisible(bool visible) override {
    Repaint([&] { visible_ = visible; });
    AnnounceLabelShown(label_, form_.Handle(), visible);
  }
  TSize MeasureText(const std::string& utf8, const TFont& font) override {
    return MeasureCaption(form_, utf8, font);
  }
  void PlaceText(const TRect& box, const TFont& font) override {
    Repaint([&] {
      box_ = RectOf(box);
      font_ = form_.Fonts().Get(font);
    });
  }

  void Paint(HDC surface) const {
    if (!visible_ || text_.empty()) {
      return;
    }
    RECT area = box_;
    const HGDIOBJ previous = SelectObject(surface, font_);
    SetBkMode(surface, TRANSPARENT);
    ::SetTextColor(surface, color_);
    DrawTextW(surface, text_.c_str(), static_cast<int>(text_.size()), &area,
              DT_SINGLELINE | DT_TOP | DT_NOPREFIX | TextAlignmentFormat(label_.Alignment()));
    SelectObject(surface, previous);
  }

  LabelReading Reading() const {
    const TLabel::Reading reading = label_.AccessibleReading();
    return {.name = Widen(reading.name),
            .value = reading.value ? std::optional(Widen(*reading.value)) : std::nullopt,
            .area = box_,
            .shown = visible_};
  }

 private:
  template <class Change>
  void Repaint(Change change) {
    form_.InvalidateArea(box_);
    change();
    form_.InvalidateArea(box_);
  }

  const TLabel& label_;
  FormWindow& form_;
  RECT box_;
  HFONT font_;
  std::wstring text_;
  COLORREF color_;
  bool visible_;
};

std::unique_ptr<ControlPeer> CreateEditPeer(TEdit& edit, FormWindow& form) {
  HWND window = CreateControlWindow(
      edit, form, WC_EDITW, WS_TABSTOP | ES_AUTOHSCROLL | EditAlignmentStyle(edit.Alignment()),
      WS_EX_CLIENTEDGE);
  // 0 lifts the limit, as MaxLength 0 means.
  SendMessageW(window, EM_SETLIMITTEXT, static_cast<WPARAM>(edit.MaxLength()), 0);
  return std::make_unique<EntryPeer>(window, edit, form, edit.Text());
}

std::unique_ptr<ControlPeer> CreateMemoPeer(TMemo& memo, FormWindow& form) {
  // Without ES_AUTOHSCROLL and WS_HSCROLL a multi-line edit wraps words.
  const DWORD style = WS_TABSTOP | ES_MULTILINE | ES_AUTOVSCROLL |
                      (memo.ReadOnly() ? ES_READONLY : 0) | (memo.WordWrap() ? 0 : ES_AUTOHSCROLL);
  HWND window = CreateControlWindow(memo, form, WC_EDITW, style, WS_EX_CLIENTEDGE);
  return std::make_unique<EntryPeer>(window, memo, form, memo.Text());
}

std::unique_ptr<ControlPeer> CreateButtonPeer(TButton& button, FormWindow& form) {
  HWND window = CreateControlWindow(button, form, WC_BUTTONW, WS_TABSTOP | BS_PUSHBUTTON);
  return std::make_unique<SingleWindowPeer>(window, button, form, Clicks::Reported,
                                            button.Caption());
}

std::unique_ptr<ControlPeer> CreateCheckBoxPeer(TCheckBox& checkBox, FormWindow& form) {
  const DWORD textLeft = checkBox.Alignment() == TAlignment::taLeftJustify ? BS_LEFTTEXT : 0;
  HWND window =
      CreateControlWindow(checkBox, form, WC_BUTTONW, WS_TABSTOP | BS_CHECKBOX | textLeft);
  return std::make_unique<CheckBoxPeer>(window, checkBox, form);
}

}  // namespace

std::unique_ptr<ControlPeer> CreateControlPeer(TControl& control, FormWindow& window) {
  switch (control.Kind()) {
    case ControlKind::Label:
      return std::make_unique<LabelPeer>(static_cast<TLabel&>(control), window);
    case ControlKind::Edit:
      return CreateEditPeer(static_cast<TEdit&>(control), window);
    case ControlKind::Button:
      return CreateButtonPeer(static_cast<TButton&>(control), window);
    case ControlKind::CheckBox:
      return CreateCheckBoxPeer(static_cast<TCheckBox&>(control), window);
    case ControlKind::RadioGroup:
      return std::make_unique<RadioGroupPeer>(static_cast<TRadioGroup&>(control), window);
    case ControlKind::Panel:
      return std::make_unique<PanelPeer>(static_cast<TPanel&>(control), window);
    case ControlKind::Memo:
      return CreateMemoPeer(static_cast<TMemo&>(control), window);
  }
  return nullptr;
}

std::optional<LabelReading> ReadLabel(const TControl& control) {
  if (const auto* label = dynamic_cast<const LabelPeer*>(control.Peer())) {
    return label->Reading();
  }
  return std::nullopt;
}

HWND NativeWindowOf(const TControl& control) {
  const ControlPeer* peer = control.Peer();
  if (const auto* single = dynamic_cast<const SingleWindowPeer*>(peer)) {
    return single->Handle();
  }
  if (const auto* own = dynamic_cast<const NativeWindow*>(peer)) {
    return own->Handle();
  }
  return nullptr;
}

void PaintLabels(const TForm& form, HDC surface) {
  for (const auto& control : form.Controls()) {
    if (const auto* label = dynamic_cast<const LabelPeer*>(control->Peer())) {
      label->Paint(surface);
    }
  }
}

}  // namespace tk::win32
