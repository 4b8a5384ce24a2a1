#include "toolkit/core/form.h"

#include <algorithm>
#include <cctype>
#include <initializer_list>
#include <string_view>

#include "toolkit/backend.h"
#include "toolkit/core/application.h"
#include "toolkit/core/exceptions.h"

namespace tk {

std::string ResourceNameOf(const std::string& className) {
  std::string name = className;
  std::transform(name.begin(), name.end(), name.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return name;
}

namespace {

bool IsEvent(const LayoutProperty& property) {
  return property.name.starts_with("On");
}

TBorderStyle BorderStyleNamed(const LayoutProperty& property) {
  const std::string_view name = IdentifierOf(property);
  if (name == "bsDialog") {
    return TBorderStyle::bsDialog;
  }
  if (name != "bsSingle") {
    throw LayoutProblem{property.line, "BorderStyle must be bsDialog or bsSingle"};
  }
  return TBorderStyle::bsSingle;
}

// The layout's error, its problem given in parts: made out of line, so that a
// check that may raise it leaves its caller nothing to free on the way (see
// ApplyFormProperties).
[[noreturn, gnu::noinline]] void FailLayout(const std::string& source, int line,
                                            std::initializer_list<std::string_view> parts) {
  std::string problem;
  for (const std::string_view part : parts) {
    problem += part;
  }
  throw ELayoutError(source, line, problem);
}

void RequireSystemMenuOnly(const LayoutProperty& property) {
  if (IdentifierListOf(property) != std::vector<std::string>{"biSystemMenu"}) {
    throw LayoutProblem{property.line, "BorderIcons must be [biSystemMenu]"};
  }
}

}  // namespace

TForm::TForm(std::string className) : className_(std::move(className)) {}

TForm::~TForm() {
  DestroyPeers();
}

void TForm::Show() {
  visible_ = true;
  const bool first = !shownBefore_;
  if (first) {
    shownBefore_ = true;
    CreateControlPeers();
    const std::vector<TWinControl*> stops = TabStops();
    if (!focused_ && !stops.empty()) {
      focused_ = stops.front();
      focusedItem_ = focused_->FocusItem();
    }
  }
  if (minimized_) {
    minimized_ = false;
    peer_->Restore();
  }
  peer_->Show();
  if (first && focused_) {
    GiveNativeFocus(*focused_, focusedItem_, FocusCause::FirstShow);
  } else {
    ReturnFocus();
  }
}

void TForm::Hide() {
  visible_ = false;
  peer_->Hide();
}

void TForm::SetEnabled(bool enabled) {
  enabled_ = enabled;
  peer_->SetEnabled(enabled);
}

void TForm::SetFormStyle(TFormStyle style) {
  if (style == formStyle_) {
    return;
  }
  formStyle_ = style;
  peer_->SetStayOnTop(style == TFormStyle::fsSystemStayOnTop);
}

void TForm::FocusControl(TWinControl& control, int item, FocusCause cause) {
  GiveNativeFocus(control, item, cause);
  TakeFocus(control, item);
}

void TForm::ReturnFocus() {
  if (focused_) {
    GiveNativeFocus(*focused_, focusedItem_, FocusCause::Return);
  }
}

// Tab into an entry, or the window's first show with the focus in it,
// selects its text, so that typing replaces it; a press, or a return to the
// window, leaves the caret and selection as the user left them.
void TForm::GiveNativeFocus(TWinControl& control, int item, FocusCause cause) {
  ControlPeer* peer = control.Peer();
  if (!peer) {
    return;
  }
  peer->Focus(item, cause);
  const auto* edit = dynamic_cast<const TEdit*>(&control);
  const bool selects = cause == FocusCause::Keyboard || cause == FocusCause::FirstShow;
  if (edit && edit->AutoSelect() && selects) {
    peer->SelectAllText();
  }
}

void TForm::NoteFocus(TWinControl& control, int item) {
  TakeFocus(control, item);
}

void TForm::TakeFocus(TWinControl& control, int item) {
  focusedItem_ = item;
  if (focused_ == &control) {
    return;
  }
  TWinControl* left = focused_;
  focused_ = &control;
  if (left && left->OnExit) {
    left->OnExit(left);
  }
}

void TForm::NotePress(TWinControl* control, int item) {
  pressed_ = control;
  pressedItem_ = item;
}

bool TForm::WasPressed(const TWinControl& control, int item) const {
  return pressed_ == &control && pressedItem_ == item;
}

std::vector<TWinControl*> TForm::TabStops() const {
  std::vector<TWinControl*> stops;
  for (const auto& control : controls_) {
    auto* windowed = dynamic_cast<TWinControl*>(control.get());
    if (windowed && windowed->TabStop() && windowed->Visible()) {
      stops.push_back(windowed);
    }
  }
  std::stable_sort(stops.begin(), stops.end(),
                   [](auto* a, auto* b) { return a->TabOrder() < b->TabOrder(); });
  return stops;
}

TWinControl* TForm::NextTabStop(bool backwards) const {
  const std::vector<TWinControl*> stops = TabStops();
  if (stops.empty()) {
    return nullptr;
  }
  const auto count = static_cast<std::ptrdiff_t>(stops.size());
  const auto at = std::find(stops.begin(), stops.end(), focused_) - stops.begin();
  if (at == count) {
    return backwards ? stops.back() : stops.front();
  }
  const std::ptrdiff_t next = (at + (backwards ? count - 1 : 1)) % count;
  return stops[static_cast<std::size_t>(next)];
}

void TForm::PublishField(std::string_view name, void* field, FieldBinder bind) {
  publishedControls_.insert_or_assign(std::string(name), PublishedField{field, bind});
}

void TForm::PublishEvent(std::string_view name, TNotifyEvent handler) {
  publishedHandlers_.insert_or_assign(std::string(name), std::move(handler));
}

void TForm::Load(Backend& backend) {
  const std::string resourceName = ResourceNameOf(className_);
  const std::optional<std::string> layout = backend.LoadResource(resourceName);
  if (layout) {
    ApplyLayout(ParseLayout(*layout, resourceName), resourceName);
  } else if (RequireDerivedFormResource) {
    throw EResNotFound(className_);
  }
  peer_ = backend.CreateForm(*this);
  if (OnCreate) {
    OnCreate(this);
  }
}

void TForm::DestroyPeers() {
  for (const auto& control : controls_) {
    control->DetachPeer();
  }
  peer_.reset();
}

void TForm::ApplyLayout(const LayoutNode& node, const std::string& source) {
  if (node.className != className_) {
    FailLayout(source, node.line,
               {"expected a layout of ", className_, ", found ", node.className});
  }
  SetName(node.name);
  try {
    ApplyFormProperties(node);
  } catch (const LayoutProblem& problem) {
    throw ELayoutError(source, problem.line, problem.problem);
  }
  for (const LayoutNode& child : node.children) {
    AddControl(child, source);
  }
  // A field the layout leaves out would stay null for the handlers to trip on.
  for (const auto& published : publishedControls_) {
    const bool present = std::any_of(controls_.begin(), controls_.end(),
                                     [&](const auto& c) { return c->Name() == published.first; });
    if (!present) {
      FailLayout(source, node.line, {"expected a control ", published.first, " in ", node.name});
    }
  }
}

// Apart from the try that turns a problem into the layout's error, here and
// for a control's properties: a call within a try, or while something is to
// be freed, is one the web build must be ready to unwind from, at a cost to
// every such call.
[[gnu::noinline]] void TForm::ApplyFormProperties(const LayoutNode& node) {
  for (const LayoutProperty& property : node.properties) {
    ApplyFormProperty(property);
  }
}

void TForm::ApplyFormProperty(const LayoutProperty& property) {
  const std::string_view name = property.name;
  if (name == "OnCreate") {
    OnCreate = HandlerNamed(property);
  } else if (name == "Caption") {
    caption_ = StringOf(property);
  } else if (name == "Left") {
    bounds_.Left = IntegerOf(property);
  } else if (name == "Top") {
    bounds_.Top = IntegerOf(property);
  } else if (name == "ClientWidth") {
    bounds_.Width = IntegerOf(property);
  } else if (name == "ClientHeight") {
    bounds_.Height = IntegerOf(property);
  } else if (name == "BorderStyle") {
    borderStyle_ = BorderStyleNamed(property);
  } else if (name == "BorderIcons") {
    RequireSystemMenuOnly(property);
  } else {
    ThrowUnknownProperty(property, className_);
  }
}

void TForm::AddControl(const LayoutNode& node, const std::string& source) {
  std::unique_ptr<TControl> control = CreateControlOfClass(node.className);
  if (!control) {
    FailLayout(source, node.line, {"expected a control class, found ", node.className});
  }
  if (!node.children.empty()) {
    FailLayout(source, node.children.front().line,
               {"expected no children inside ", node.className});
  }
  const auto sameName = [&](const auto& other) { return other->Name() == node.name; };
  if (std::any_of(controls_.begin(), controls_.end(), sameName)) {
    FailLayout(source, node.line, {"expected a new name, found ", node.name, " again"});
  }
  control->SetName(node.name);
  control->SetForm(this);
  try {
    ApplyControlProperties(*control, node);
  } catch (const LayoutProblem& problem) {
    throw ELayoutError(source, problem.line, problem.problem);
  }
  const auto field = publishedControls_.find(node.name);
  if (field != publishedControls_.end() &&
      !field->second.bind(control.get(), field->second.field)) {
    FailLayout(source, node.line,
               {"expected ", node.name, " to be of its field's class, found ", node.className});
  }
  controls_.push_back(std::move(control));
}

[[gnu::noinline]] void TForm::ApplyControlProperties(TControl& control,
                                                     const LayoutNode& node) const {
  for (const LayoutProperty& property : node.properties) {
    if (IsEvent(property)) {
      control.BindEvent(property, HandlerNamed(property));
    } else {
      control.ApplyProperty(property);
    }
  }
  control.CheckProperties();
}

TNotifyEvent TForm::HandlerNamed(const LayoutProperty& property) const {
  const std::string& name = IdentifierOf(property);
  const auto handler = publishedHandlers_.find(name);
  if (handler == publishedHandlers_.end()) {
    throw LayoutProblem{property.line, className_ + " publishes no handler " + name};
  }
  return handler->second;
}

// At the first show, in the order the layout made the controls, so that they
// stack as it lists them. Each peer is made from its control's state then,
// and given the placement and fonts the core decides for it on attaching: a
// form that never opens costs no native control, and no back end need keep
// what was said before its windows existed.
void TForm::CreateControlPeers() {
  for (const auto& control : controls_) {
    control->AttachPeer(peer_->CreateControl(*control));
  }
}

}  // namespace tk
