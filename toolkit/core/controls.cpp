#include "toolkit/core/controls.h"

#include <algorithm>

#include "toolkit/backend.h"
#include "toolkit/core/application.h"
#include "toolkit/core/form.h"
#include "toolkit/core/label_fit.h"

namespace tk {
namespace {

TAlignment AlignmentNamed(const LayoutProperty& property) {
  const std::string_view name = IdentifierOf(property);
  if (name == "taLeftJustify") {
    return TAlignment::taLeftJustify;
  }
  if (name == "taRightJustify") {
    return TAlignment::taRightJustify;
  }
  if (name == "taCenter") {
    return TAlignment::taCenter;
  }
  throw LayoutProblem{property.line, "Alignment must be taLeftJustify, taRightJustify or taCenter"};
}

TColor ColorNamed(const LayoutProperty& property) {
  const std::string_view name = IdentifierOf(property);
  if (name == "clBlue") {
    return TColor::clBlue;
  }
  if (name == "clBlack") {
    return TColor::clBlack;
  }
  if (name == "clDefault") {
    return TColor::clDefault;
  }
  throw LayoutProblem{property.line, "Font.Color must be clBlue, clBlack or clDefault"};
}

bool BoldNamed(const LayoutProperty& property) {
  const std::vector<std::string> styles = IdentifierListOf(property);
  const auto notBold = [](std::string_view style) { return style != "fsBold"; };
  if (std::any_of(styles.begin(), styles.end(), notBold)) {
    throw LayoutProblem{property.line, "Font.Style may only hold fsBold"};
  }
  return !styles.empty();
}

std::string JoinLines(const std::vector<std::string>& lines) {
  std::string text;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) {
      text += '\n';
    }
    text += lines[i];
  }
  return text;
}

// What hides part of a label: the form's windowed controls, which lie above
// every label, and the columns left and right of the client area.
std::vector<TRect> LabelCovers(const TForm* form) {
  std::vector<TRect> covers;
  if (!form) {
    return covers;
  }
  covers.reserve(form->Controls().size() + 2);
  for (const auto& control : form->Controls()) {
    if (control->Kind() != ControlKind::Label) {
      covers.push_back(control->Bounds());
    }
  }
  constexpr int kFar = 1 << 29;
  covers.push_back({-kFar, -kFar, kFar, 2 * kFar});
  covers.push_back({form->Bounds().Width, -kFar, kFar, 2 * kFar});
  return covers;
}

}  // namespace

TControl::~TControl() = default;

void TControl::SetVisible(bool visible) {
  visible_ = visible;
  if (peer_) {
    peer_->SetVisible(visible);
  }
}

void TControl::AttachPeer(std::unique_ptr<ControlPeer> peer) {
  peer_ = std::move(peer);
}

void TWinControl::AttachPeer(std::unique_ptr<ControlPeer> peer) {
  TControl::AttachPeer(std::move(peer));
  FitText();
}

void TControl::DetachPeer() {
  peer_.reset();
}

void TControl::SetTextValue(std::string text) {
  text_ = std::move(text);
  if (peer_) {
    peer_->SetText(text_);
  }
}

void TControl::ApplyProperty(const LayoutProperty& property) {
  const std::string_view name = property.name;
  if (name == "Left") {
    bounds_.Left = IntegerOf(property);
  } else if (name == "Top") {
    bounds_.Top = IntegerOf(property);
  } else if (name == "Width") {
    bounds_.Width = IntegerOf(property);
  } else if (name == "Height") {
    bounds_.Height = IntegerOf(property);
  } else if (name == "Visible") {
    visible_ = BooleanOf(property);
  } else if (name == "AccessibleName") {
    accessibleName_ = StringOf(property);
  } else if (name == "Font.Height") {
    font_.Height = IntegerOf(property);
  } else if (name == "Font.Style") {
    font_.Bold = BoldNamed(property);
  } else if (name == "Font.Color") {
    font_.Color = ColorNamed(property);
  } else if (name == "Alignment" && Kind() != ControlKind::Button) {
    alignment_ = AlignmentNamed(property);
  } else {
    ThrowUnknownProperty(property, ClassName());
  }
}

void TControl::BindEvent(const LayoutProperty& property, TNotifyEvent) {
  throw LayoutProblem{property.line, std::string(ClassName()) + " has no event " + property.name};
}

void TWinControl::Click(int) {}

void TWinControl::TextEdited(std::string text) {
  StoreTextValue(std::move(text));
}

void TWinControl::ApplyProperty(const LayoutProperty& property) {
  const std::string_view name = property.name;
  if (name == "TabOrder") {
    tabOrder_ = IntegerOf(property);
  } else if (name == "TabStop") {
    tabStop_ = BooleanOf(property);
  } else {
    TControl::ApplyProperty(property);
  }
}

void TWinControl::BindEvent(const LayoutProperty& property, TNotifyEvent handler) {
  const std::string_view name = property.name;
  if (name == "OnExit") {
    OnExit = std::move(handler);
  } else {
    TControl::BindEvent(property, std::move(handler));
  }
}

namespace {

// Tells the peer the font for the caption of `item`: the control's own
// where the caption fits the room the peer gives it, else smaller.
void FitCaption(ControlPeer* peer, int item, const std::string& caption, const TFont& font) {
  if (!peer) {
    return;
  }
  const TFont fitted = FittedFont(font, peer->CaptionRoom(item), [&](const TFont& trial) {
    return peer->MeasureText(caption, trial);
  });
  peer->SetCaptionFont(item, fitted);
}

}  // namespace

// What assistive technology last had of the label is its caption before:
// either heard as it changed, or, where the label was off the screen
// meanwhile (before its window was first shown, while it or its window was
// hidden), what the screen shows when it comes back. So a change is told
// only on the screen, and a text already heard never again.
void TLabel::SetCaption(std::string caption) {
  const bool changed = caption != Caption();
  SetTextValue(std::move(caption));
  PlaceText();
  if (changed && IsLive() && OnScreen()) {
    Peer()->Announce(Caption());
  }
}

bool TLabel::OnScreen() const {
  return Peer() && Visible() && Form() && Form()->Visible();
}

bool TLabel::IsLive() const {
  return AccessibleReading().value.has_value();
}

TLabel::Reading TLabel::AccessibleReading() const {
  if (AccessibleName().empty()) {
    return {.name = Caption(), .value = std::nullopt};
  }
  return {.name = AccessibleName(), .value = Caption()};
}

void TLabel::AttachPeer(std::unique_ptr<ControlPeer> peer) {
  TControl::AttachPeer(std::move(peer));
  PlaceText();
  ShowTextColor();
}

void TLabel::ShowTextColor() {
  if (ControlPeer* peer = Peer()) {
    peer->SetTextColor(TextColorOnFace(Font().Color, Application.Colors()));
  }
}

void TLabel::PlaceText() {
  ControlPeer* peer = Peer();
  if (!peer) {
    return;
  }
  const TextPlacement placement =
      PlaceLabelText(*this, LabelCovers(Form()),
                     [&](const TFont& font) { return peer->MeasureText(Caption(), font); });
  peer->PlaceText(placement.box, placement.font);
}

void TLabel::ApplyProperty(const LayoutProperty& property) {
  const std::string_view name = property.name;
  if (name == "Caption") {
    SetCaption(StringOf(property));
  } else if (name == "AutoSize") {
    autoSize_ = BooleanOf(property);
  } else {
    TControl::ApplyProperty(property);
  }
}

void TEdit::ApplyProperty(const LayoutProperty& property) {
  const std::string_view name = property.name;
  if (name == "Text") {
    SetText(StringOf(property));
  } else if (name == "AutoSelect") {
    autoSelect_ = BooleanOf(property);
  } else if (name == "MaxLength") {
    maxLength_ = IntegerOf(property);
  } else {
    TWinControl::ApplyProperty(property);
  }
}

void TButton::FitText() {
  FitCaption(Peer(), -1, Caption(), Font());
}

void TButton::Click(int) {
  if (OnClick) {
    OnClick(this);
  }
}

void TButton::ApplyProperty(const LayoutProperty& property) {
  const std::string_view name = property.name;
  if (name == "Caption") {
    SetTextValue(StringOf(property));
  } else {
    TWinControl::ApplyProperty(property);
  }
}

void TButton::BindEvent(const LayoutProperty& property, TNotifyEvent handler) {
  const std::string_view name = property.name;
  if (name == "OnClick") {
    OnClick = std::move(handler);
  } else {
    TWinControl::BindEvent(property, std::move(handler));
  }
}

void TCheckBox::FitText() {
  FitCaption(Peer(), -1, Caption(), Font());
}

void TCheckBox::SetChecked(bool checked) {
  checked_ = checked;
  if (Peer()) {
    Peer()->SetChecked(checked);
  }
}

void TCheckBox::Click(int) {
  SetChecked(!checked_);
  if (OnChange) {
    OnChange(this);
  }
}

void TCheckBox::ApplyProperty(const LayoutProperty& property) {
  const std::string_view name = property.name;
  if (name == "Caption") {
    SetTextValue(StringOf(property));
  } else if (name == "Checked") {
    checked_ = BooleanOf(property);
  } else {
    TWinControl::ApplyProperty(property);
  }
}

void TCheckBox::BindEvent(const LayoutProperty& property, TNotifyEvent handler) {
  const std::string_view name = property.name;
  if (name == "OnChange") {
    OnChange = std::move(handler);
  } else {
    TWinControl::BindEvent(property, std::move(handler));
  }
}

void TRadioGroup::FitText() {
  for (std::size_t item = 0; item < items_.size(); ++item) {
    FitCaption(Peer(), static_cast<int>(item), items_[item], Font());
  }
}

void TRadioGroup::SetItemIndex(int index) {
  if (index == itemIndex_ || index < -1 || index >= static_cast<int>(items_.size())) {
    return;
  }
  Select(index);
  Report();
}

void TRadioGroup::StepSelection(int step) {
  const int count = static_cast<int>(items_.size());
  if (count == 0) {
    return;
  }
  const int from = Form() && Form()->FocusedControl() == this ? Form()->FocusedItem() : itemIndex_;
  const int to = ((std::max(from, 0) + step) % count + count) % count;
  const bool changes = to != itemIndex_;
  if (changes) {
    Select(to);
  }
  if (Form()) {
    Form()->FocusControl(*this, to, FocusCause::Keyboard);
  }
  if (changes) {
    Report();
  }
}

void TRadioGroup::Click(int item) {
  SetItemIndex(item);
}

int TRadioGroup::FocusItem() const {
  return itemIndex_ >= 0 ? itemIndex_ : (items_.empty() ? -1 : 0);
}

void TRadioGroup::Select(int index) {
  itemIndex_ = index;
  if (Peer()) {
    Peer()->SetItemIndex(index);
  }
}

void TRadioGroup::Report() {
  if (OnClick) {
    OnClick(this);
  }
}

TRect TRadioGroup::ClientBounds() const {
  // The frame is two pixels wide, with room for a caption line at the top.
  constexpr int kFrame = 2;
  return {kFrame, Bounds().Height - clientHeight_ - kFrame, clientWidth_, clientHeight_};
}

TRect TRadioGroup::ItemBounds(int item) const {
  // One column filling the client area, items sharing its height evenly.
  constexpr int kLeftRightSpacing = 6;
  const int count = std::max(static_cast<int>(items_.size()), 1);
  const int top = item * clientHeight_ / count;
  const int bottom = (item + 1) * clientHeight_ / count;
  return {kLeftRightSpacing, top, clientWidth_ - 2 * kLeftRightSpacing, bottom - top};
}

void TRadioGroup::ApplyProperty(const LayoutProperty& property) {
  const std::string_view name = property.name;
  if (name == "Caption") {
    SetTextValue(StringOf(property));
  } else if (name == "Items") {
    items_ = StringListOf(property);
  } else if (name == "ItemIndex") {
    itemIndex_ = IntegerOf(property);
    itemIndexLine_ = property.line;
  } else if (name == "ClientWidth") {
    clientWidth_ = IntegerOf(property);
  } else if (name == "ClientHeight") {
    clientHeight_ = IntegerOf(property);
  } else {
    TWinControl::ApplyProperty(property);
  }
}

// An index outside the items would show no selection, yet count as one.
void TRadioGroup::CheckProperties() const {
  const int count = static_cast<int>(items_.size());
  if (itemIndex_ >= -1 && itemIndex_ < count) {
    return;
  }
  throw LayoutProblem{itemIndexLine_, count == 0
                                          ? "ItemIndex must be -1 (none) in a group without items"
                                          : "ItemIndex must be -1 (none) or from 0 to " +
                                                std::to_string(count - 1)};
}

void TRadioGroup::BindEvent(const LayoutProperty& property, TNotifyEvent handler) {
  const std::string_view name = property.name;
  if (name == "OnClick") {
    OnClick = std::move(handler);
  } else {
    TWinControl::BindEvent(property, std::move(handler));
  }
}

void TPanel::ApplyProperty(const LayoutProperty& property) {
  const std::string_view name = property.name;
  if (name == "Caption") {
    SetTextValue(StringOf(property));
  } else if (name == "BevelOuter") {
    const std::string_view cut = IdentifierOf(property);
    if (cut != "bvNone" && cut != "bvLowered" && cut != "bvRaised") {
      throw LayoutProblem{property.line, "BevelOuter must be bvNone, bvLowered or bvRaised"};
    }
    bevelOuter_ = cut == "bvNone"      ? TBevelCut::bvNone
                  : cut == "bvLowered" ? TBevelCut::bvLowered
                                       : TBevelCut::bvRaised;
  } else if (name == "BevelWidth") {
    bevelWidth_ = IntegerOf(property);
  } else {
    TWinControl::ApplyProperty(property);
  }
}

void TMemo::ApplyProperty(const LayoutProperty& property) {
  const std::string_view name = property.name;
  if (name == "Lines") {
    SetTextValue(JoinLines(StringListOf(property)));
  } else if (name == "ReadOnly") {
    readOnly_ = BooleanOf(property);
  } else if (name == "WordWrap") {
    wordWrap_ = BooleanOf(property);
  } else {
    TWinControl::ApplyProperty(property);
  }
}

std::unique_ptr<TControl> CreateControlOfClass(std::string_view className) {
  if (className == "TLabel")
    return std::make_unique<TLabel>();
  if (className == "TEdit")
    return std::make_unique<TEdit>();
  if (className == "TButton")
    return std::make_unique<TButton>();
  if (className == "TCheckBox")
    return std::make_unique<TCheckBox>();
  if (className == "TRadioGroup")
    return std::make_unique<TRadioGroup>();
  if (className == "TPanel")
    return std::make_unique<TPanel>();
  if (className == "TMemo")
    return std::make_unique<TMemo>();
  return nullptr;
}

}  // namespace tk
