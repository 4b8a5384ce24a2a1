#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "toolkit/backend.h"
#include "toolkit/core/geometry.h"
#include "toolkit/core/layout.h"
#include "toolkit/core/object.h"

namespace tk {

class TForm;

enum class ControlKind { Label, Edit, Button, CheckBox, RadioGroup, Panel, Memo };

// A control's state lives here; its peer, once the native window exists,
// only mirrors it. Setters therefore update the state first and then the peer.
class TControl : public TComponent {
 public:
  ~TControl() override;

  // Neither can fail, which spares their callers, often loops holding what a
  // failure would have to free, a way to unwind from each call.
  virtual ControlKind Kind() const noexcept = 0;
  virtual const char* ClassName() const noexcept = 0;

  TForm* Form() const { return form_; }
  const TRect& Bounds() const { return bounds_; }
  const TFont& Font() const { return font_; }
  TAlignment Alignment() const { return alignment_; }
  bool Visible() const { return visible_; }
  void SetVisible(bool visible);
  // What assistive technology calls the control; empty leaves the platform's
  // own choice (usually the control's text).
  const std::string& AccessibleName() const { return accessibleName_; }

  ControlPeer* Peer() const { return peer_.get(); }
  virtual void AttachPeer(std::unique_ptr<ControlPeer> peer);
  // Fits the control's text to the room its peer gives it, measured as the
  // peer measures it now (label_fit.h): for a new text and new metrics.
  virtual void FitText() {}
  void DetachPeer();

  // Layout loading; both throw a LayoutProblem for what this class lacks.
  virtual void ApplyProperty(const LayoutProperty& property);
  virtual void BindEvent(const LayoutProperty& property, TNotifyEvent handler);
  // Once the layout gave every property: throws a LayoutProblem for values
  // that do not fit together.
  virtual void CheckProperties() const {}
  void SetForm(TForm* form) { form_ = form; }

 protected:
  // The text a peer shows: caption, entry text or memo lines.
  const std::string& TextValue() const { return text_; }
  void SetTextValue(std::string text);
  void StoreTextValue(std::string text) { text_ = std::move(text); }
  void SetAlignment(TAlignment alignment) { alignment_ = alignment; }

 private:
  TForm* form_ = nullptr;
  TRect bounds_;
  TFont font_;
  TAlignment alignment_ = TAlignment::taLeftJustify;
  bool visible_ = true;
  std::string text_;
  std::string accessibleName_;
  std::unique_ptr<ControlPeer> peer_;
};

// A control with a native window of its own: it can hold the keyboard focus.
class TWinControl : public TControl {
 public:
  void AttachPeer(std::unique_ptr<ControlPeer> peer) override;
  int TabOrder() const { return tabOrder_; }
  bool TabStop() const { return tabStop_; }
  // What a click (mouse release over the pressed item, Space, Enter) does.
  virtual void Click(int item);
  // The item that takes the focus when the control is tabbed to; -1 if none.
  virtual int FocusItem() const { return -1; }
  // The user changed the text in the native entry or memo, which already
  // shows it: stored without being sent back.
  void TextEdited(std::string text);
  // The native text changed where the form takes no input: it shows the
  // control's own text again.
  void RefuseEdit() { SetTextValue(TextValue()); }

  TNotifyEvent OnExit;

  void ApplyProperty(const LayoutProperty& property) override;
  void BindEvent(const LayoutProperty& property, TNotifyEvent handler) override;

 protected:
  explicit TWinControl(bool tabStop) : tabStop_(tabStop) {}

 private:
  int tabOrder_ = 0;
  bool tabStop_;
};

// Painted on the form's own surface, beneath every windowed control.
class TLabel : public TControl {
 public:
  ControlKind Kind() const noexcept override { return ControlKind::Label; }
  const char* ClassName() const noexcept override { return "TLabel"; }
  const std::string& Caption() const { return TextValue(); }
  void SetCaption(std::string caption);
  bool AutoSize() const { return autoSize_; }

  // What assistive technology reads of the label. One the layout names (the
  // result) keeps that name and offers its caption as its value, so a new
  // result is heard as a new value; any other is named by its caption.
  struct Reading {
    std::string name;
    std::optional<std::string> value;
  };
  Reading AccessibleReading() const;
  // Tells the peer the colour of the text on the system's face now.
  void ShowTextColor();
  // Whether a change of its caption is told to assistive technology as it
  // happens (the labelled result, whose value it is): once per real change,
  // through its peer's Announce.
  bool IsLive() const;

  void AttachPeer(std::unique_ptr<ControlPeer> peer) override;
  void ApplyProperty(const LayoutProperty& property) override;
  // Tells the peer where and how large to draw the caption (label_fit.h),
  // measured as the peer measures it now.
  void PlaceText();
  void FitText() override { PlaceText(); }

 private:
  // Whether its text is on the screen now, its window shown.
  bool OnScreen() const;

  bool autoSize_ = true;
};

class TEdit : public TWinControl {
 public:
  TEdit() : TWinControl(true) {}
  ControlKind Kind() const noexcept override { return ControlKind::Edit; }
  const char* ClassName() const noexcept override { return "TEdit"; }
  const std::string& Text() const { return TextValue(); }
  void SetText(std::string text) { SetTextValue(std::move(text)); }
  bool AutoSelect() const { return autoSelect_; }
  int MaxLength() const { return maxLength_; }
  void ApplyProperty(const LayoutProperty& property) override;

 private:
  bool autoSelect_ = true;
  int maxLength_ = 0;
};

class TButton : public TWinControl {
 public:
  TButton() : TWinControl(true) {}
  ControlKind Kind() const noexcept override { return ControlKind::Button; }
  const char* ClassName() const noexcept override { return "TButton"; }
  const std::string& Caption() const { return TextValue(); }
  void FitText() override;
  void Click(int item) override;
  void ApplyProperty(const LayoutProperty& property) override;
  void BindEvent(const LayoutProperty& property, TNotifyEvent handler) override;

  TNotifyEvent OnClick;
};

class TCheckBox : public TWinControl {
 public:
  // The text stands right of the square unless the layout says otherwise.
  TCheckBox() : TWinControl(true) { SetAlignment(TAlignment::taRightJustify); }
  ControlKind Kind() const noexcept override { return ControlKind::CheckBox; }
  const char* ClassName() const noexcept override { return "TCheckBox"; }
  const std::string& Caption() const { return TextValue(); }
  bool Checked() const { return checked_; }
  void FitText() override;
  // The program's own change: shown, but not reported.
  void SetChecked(bool checked);
  // A user's click: toggles, then reports through OnChange.
  void Click(int item) override;
  void ApplyProperty(const LayoutProperty& property) override;
  void BindEvent(const LayoutProperty& property, TNotifyEvent handler) override;

  TNotifyEvent OnChange;

 private:
  bool checked_ = false;
};

// A framed column of radio items. Reports through OnClick once per change of
// the selection, after the new item is selected and shown.
class TRadioGroup : public TWinControl {
 public:
  TRadioGroup() : TWinControl(true) {}
  ControlKind Kind() const noexcept override { return ControlKind::RadioGroup; }
  const char* ClassName() const noexcept override { return "TRadioGroup"; }
  const std::string& Caption() const { return TextValue(); }
  const std::vector<std::string>& Items() const { return items_; }
  int ItemIndex() const { return itemIndex_; }
  void FitText() override;
  // Selects and, when the selection changes, runs OnClick before returning.
  void SetItemIndex(int index);
  // Where each item lies, relative to the group's client area.
  TRect ItemBounds(int item) const;
  // The group's client area: inside the frame, relative to the group.
  TRect ClientBounds() const;
  // Moves the selection by `step` items, wrapping at both ends.
  void StepSelection(int step);
  void Click(int item) override;
  int FocusItem() const override;
  void ApplyProperty(const LayoutProperty& property) override;
  void BindEvent(const LayoutProperty& property, TNotifyEvent handler) override;
  void CheckProperties() const override;

  TNotifyEvent OnClick;

 private:
  void Select(int index);
  void Report();

  std::vector<std::string> items_;
  int itemIndex_ = -1;
  int itemIndexLine_ = 0;
  int clientWidth_ = 0;
  int clientHeight_ = 0;
};

enum class TBevelCut { bvNone, bvLowered, bvRaised };

class TPanel : public TWinControl {
 public:
  TPanel() : TWinControl(false) {}
  ControlKind Kind() const noexcept override { return ControlKind::Panel; }
  const char* ClassName() const noexcept override { return "TPanel"; }
  const std::string& Caption() const { return TextValue(); }
  TBevelCut BevelOuter() const { return bevelOuter_; }
  int BevelWidth() const { return bevelWidth_; }
  void ApplyProperty(const LayoutProperty& property) override;

 private:
  TBevelCut bevelOuter_ = TBevelCut::bvRaised;
  int bevelWidth_ = 1;
};

class TMemo : public TWinControl {
 public:
  TMemo() : TWinControl(true) {}
  ControlKind Kind() const noexcept override { return ControlKind::Memo; }
  const char* ClassName() const noexcept override { return "TMemo"; }
  // The lines joined by "\n".
  const std::string& Text() const { return TextValue(); }
  bool ReadOnly() const { return readOnly_; }
  bool WordWrap() const { return wordWrap_; }
  void ApplyProperty(const LayoutProperty& property) override;

 private:
  bool readOnly_ = false;
  bool wordWrap_ = true;
};

// Creates a control from its class name as a layout writes it; nullptr for a
// name the toolkit does not know.
std::unique_ptr<TControl> CreateControlOfClass(std::string_view className);

}  // namespace tk
