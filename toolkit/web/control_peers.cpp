// Implements ControlPeer for the page, one page element per kind of control,
// absolutely placed at the layout's pixels in its form's client area:
//   TLabel      a div; a live label (the result) is a status whose changes
//               the core announces through the page's one live region
//   TEdit       an input of type text; reports the user's edits
//   TButton     a button that never clicks by itself
//   TCheckBox   a check box input with its caption, left of the square for
//               taLeftJustify; never toggles by itself
//   TRadioGroup a framed radiogroup with one radio input per item, none of
//               which ever selects itself
//   TPanel      a div with the panel's bevel
//   TMemo       a textarea: word wrap, no scroll bars, read-only on request
// Every control carries its layout's accessible name (accessibility.cpp);
// every windowed one is watched through control_window.cpp.

#include "toolkit/web/control_peers.h"

#include <cmath>
#include <cstdlib>

#include "toolkit/core/controls.h"
#include "toolkit/web/accessibility.h"
#include "toolkit/web/backend_parts.h"
#include "toolkit/web/control_window.h"

// The page's side, in control_peers.js.
extern "C" {
int CreateElement(int frame, const char* tag, const char* name, int left, int top, int width,
                  int height) noexcept;
void SetLook(int id, int fontHeight, int bold, int color, const char* textAlign,
             int visible) noexcept;
void SetElementText(int id, const char* text) noexcept;
void SetElementHidden(int id, int hidden) noexcept;
void FocusElement(int id, int item) noexcept;
void SelectElementText(int id) noexcept;
void SetElementChecked(int id, int checked) noexcept;
void SetElementItem(int id, int index) noexcept;
void MakeCheckBox(int id, const char* caption, int captionLeft, int checked) noexcept;
void AddRadioItem(int id, int item, const char* caption, int left, int top, int width, int height,
                  int checked) noexcept;
void SetGroupCaption(int id, const char* caption, int captionLine) noexcept;
void SetBevel(int id, const char* borderStyle, int width) noexcept;
void SetMemo(int id, int readOnly, int wordWrap) noexcept;
void SetEntry(int id, int maxLength) noexcept;
void MeasureLine(const char* text, int pixels, int bold, int* size) noexcept;
int CaptionRoomOf(int id, int item) noexcept;
void SetCaptionPixels(int id, int item, int pixels) noexcept;
void ListenForTextMetrics() noexcept;
void PlaceElement(int id, int left, int top, int width, int height, int pixels, int bold) noexcept;
void RemoveElement(int id) noexcept;
}

namespace tk::web {
namespace {

// The platform's default face is the page's 12-pixel Liberation Sans.
constexpr int kDefaultPixels = 12;

}  // namespace

void WatchTextMetrics() {
  ListenForTextMetrics();
}

namespace {

int PixelsOf(const TFont& font) {
  return font.Height != 0 ? std::abs(font.Height) : kDefaultPixels;
}

// The page's words for an alignment and a bevel (CSS text-align and
// border-style).
const char* TextAlign(TAlignment alignment) {
  switch (alignment) {
    case TAlignment::taRightJustify:
      return "right";
    case TAlignment::taCenter:
      return "center";
    case TAlignment::taLeftJustify:
      break;
  }
  return "left";
}

const char* BorderStyle(TBevelCut cut) {
  switch (cut) {
    case TBevelCut::bvLowered:
      return "inset";
    case TBevelCut::bvRaised:
      return "outset";
    case TBevelCut::bvNone:
      break;
  }
  return "none";
}

TSize MeasuredLine(const std::string& utf8, const TFont& font) {
  int size[2] = {0, 0};
  MeasureLine(utf8.c_str(), PixelsOf(font), font.Bold ? 1 : 0, size);
  return {size[0], size[1]};
}

// Owns the control's element for as long as the core keeps the peer.
class ElementPeer : public ControlPeer {
 public:
  ElementPeer(const ElementPeer&) = delete;
  ElementPeer& operator=(const ElementPeer&) = delete;
  ~ElementPeer() override { RemoveElement(element_); }

  void SetText(const std::string& utf8) override { SetElementText(element_, utf8.c_str()); }
  void SetVisible(bool visible) override { SetElementHidden(element_, visible ? 0 : 1); }

 protected:
  ElementPeer(const TControl& control, int frame, const char* tag, TAlignment alignment)
      : element_(CreateElement(frame, tag, control.Name().c_str(), control.Bounds().Left,
                               control.Bounds().Top, control.Bounds().Width,
                               control.Bounds().Height)) {
    const TFont& font = control.Font();
    const int color =
        font.Color == TColor::clDefault ? -1 : static_cast<int>(static_cast<unsigned>(font.Color));
    SetLook(element_, font.Height, font.Bold ? 1 : 0, color, TextAlign(alignment),
            control.Visible() ? 1 : 0);
  }

  int element_;
};

class LabelPeer final : public ElementPeer {
 public:
  LabelPeer(TLabel& label, int frame)
      : ElementPeer(label, frame, "div", label.Alignment()), name_(label.AccessibleReading().name) {
    if (label.IsLive()) {
      MarkLiveLabel(element_, name_);
    }
    SetText(label.Caption());
  }

  TSize MeasureText(const std::string& utf8, const TFont& font) override {
    return MeasuredLine(utf8, font);
  }

  void PlaceText(const TRect& box, const TFont& font) override {
    PlaceElement(element_, box.Left, box.Top, box.Width, box.Height, PixelsOf(font),
                 font.Bold ? 1 : 0);
  }

  // Told with the label's name: a screen reader takes the label's own text
  // change as a live region's too (it is a status, if not live), and drops
  // the same text told next as a repeat.
  void Announce(const std::string& utf8) override {
    web::Announce(name_.empty() ? utf8 : name_ + " " + utf8);
  }

 private:
  std::string name_;
};

// A control that can hold the focus, watched through control_window.cpp.
class WindowedPeer : public ElementPeer {
 public:
  ~WindowedPeer() override { UnwatchControl(element_); }

  void Focus(int item, FocusCause) override { FocusElement(element_, item); }

 protected:
  WindowedPeer(TWinControl& control, int frame, const char* tag, TAlignment alignment)
      : ElementPeer(control, frame, tag, alignment) {
    NameControl(element_, control.AccessibleName());
  }
};

// A button, a check box or a radio group: its captions are fitted by the core
// to the room the page's layout leaves them, measured as a label's text is.
class CaptionedPeer : public WindowedPeer {
 public:
  TSize MeasureText(const std::string& utf8, const TFont& font) override {
    return MeasuredLine(utf8, font);
  }
  int CaptionRoom(int item) override { return CaptionRoomOf(element_, item); }
  void SetCaptionFont(int item, const TFont& font) override {
    SetCaptionPixels(element_, item, PixelsOf(font));
  }

 protected:
  using WindowedPeer::WindowedPeer;
};

class EditPeer final : public WindowedPeer {
 public:
  EditPeer(TEdit& edit, int frame) : WindowedPeer(edit, frame, "input", edit.Alignment()) {
    SetEntry(element_, edit.MaxLength());
    SetText(edit.Text());
    WatchControl(element_, edit, Clicks::Ignored);
  }

  void SelectAllText() override { SelectElementText(element_); }
};

class ButtonPeer final : public CaptionedPeer {
 public:
  ButtonPeer(TButton& button, int frame)
      : CaptionedPeer(button, frame, "button", TAlignment::taCenter) {
    SetText(button.Caption());
    WatchControl(element_, button, Clicks::Reported);
  }
};

class CheckBoxPeer final : public CaptionedPeer {
 public:
  CheckBoxPeer(TCheckBox& checkBox, int frame)
      : CaptionedPeer(checkBox, frame, "div", TAlignment::taLeftJustify) {
    MakeCheckBox(element_, checkBox.Caption().c_str(),
                 checkBox.Alignment() == TAlignment::taLeftJustify ? 1 : 0,
                 checkBox.Checked() ? 1 : 0);
    WatchControl(element_, checkBox, Clicks::Reported);
  }

  void SetChecked(bool checked) override { SetElementChecked(element_, checked ? 1 : 0); }
};

class RadioGroupPeer final : public CaptionedPeer {
 public:
  RadioGroupPeer(TRadioGroup& group, int frame)
      : CaptionedPeer(group, frame, "div", TAlignment::taLeftJustify), group_(group) {
    MarkRadioGroup(element_);
    SetText(group.Caption());
    const TRect client = group.ClientBounds();
    const int count = static_cast<int>(group.Items().size());
    for (int item = 0; item < count; ++item) {
      const TRect bounds = group.ItemBounds(item);
      AddRadioItem(element_, item, group.Items()[static_cast<std::size_t>(item)].c_str(),
                   client.Left + bounds.Left, client.Top + bounds.Top, bounds.Width, bounds.Height,
                   item == group.ItemIndex() ? 1 : 0);
    }
    WatchControl(element_, group, Clicks::Reported);
  }

  void SetText(const std::string& utf8) override {
    SetGroupCaption(element_, utf8.c_str(), group_.ClientBounds().Top);
  }

  void SetItemIndex(int index) override { SetElementItem(element_, index); }

 private:
  TRadioGroup& group_;
};

class PanelPeer final : public WindowedPeer {
 public:
  PanelPeer(TPanel& panel, int frame) : WindowedPeer(panel, frame, "div", TAlignment::taCenter) {
    SetBevel(element_, BorderStyle(panel.BevelOuter()), panel.BevelWidth());
    WatchControl(element_, panel, Clicks::Reported);
  }
};

class MemoPeer final : public WindowedPeer {
 public:
  MemoPeer(TMemo& memo, int frame)
      : WindowedPeer(memo, frame, "textarea", TAlignment::taLeftJustify) {
    SetMemo(element_, memo.ReadOnly() ? 1 : 0, memo.WordWrap() ? 1 : 0);
    SetText(memo.Text());
    WatchControl(element_, memo, Clicks::Ignored);
  }
};

}  // namespace

std::unique_ptr<ControlPeer> CreateControlPeer(TControl& control, int frame) {
  switch (control.Kind()) {
    case ControlKind::Label:
      return std::make_unique<LabelPeer>(static_cast<TLabel&>(control), frame);
    case ControlKind::Edit:
      return std::make_unique<EditPeer>(static_cast<TEdit&>(control), frame);
    case ControlKind::Button:
      return std::make_unique<ButtonPeer>(static_cast<TButton&>(control), frame);
    case ControlKind::CheckBox:
      return std::make_unique<CheckBoxPeer>(static_cast<TCheckBox&>(control), frame);
    case ControlKind::RadioGroup:
      return std::make_unique<RadioGroupPeer>(static_cast<TRadioGroup&>(control), frame);
    case ControlKind::Panel:
      return std::make_unique<PanelPeer>(static_cast<TPanel&>(control), frame);
    case ControlKind::Memo:
      return std::make_unique<MemoPeer>(static_cast<TMemo&>(control), frame);
  }
  return nullptr;
}

}  // namespace tk::web
