#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/backend.h"
#include "toolkit/core/controls.h"
#include "toolkit/core/layout.h"

namespace tk {

// The resource a form class's layout is embedded as: the class name in
// capitals ("TFORM1" for TForm1).
std::string ResourceNameOf(const std::string& className);

enum class TBorderStyle { bsSingle, bsDialog };
enum class TFormStyle { fsNormal, fsSystemStayOnTop };

// A top-level window built from its class's layout description. Derived
// classes publish their control fields and handlers by name in their
// constructor; the layout then fills the fields and binds the events.
class TForm : public TComponent {
 public:
  ~TForm() override;

  const std::string& ClassName() const { return className_; }
  const std::string& Caption() const { return caption_; }
  // Screen position and client size.
  const TRect& Bounds() const { return bounds_; }
  TBorderStyle BorderStyle() const { return borderStyle_; }
  const std::vector<std::unique_ptr<TControl>>& Controls() const { return controls_; }
  FormPeer* Peer() const { return peer_.get(); }

  // Whether the window has the program's taskbar entry: the main form's does,
  // and it is known before the native window is made.
  bool OnTaskbar() const { return onTaskbar_; }
  void SetOnTaskbar(bool onTaskbar) { onTaskbar_ = onTaskbar; }

  bool Visible() const { return visible_; }
  // Shows the window, or brings it to the front if it is already shown; a
  // window the window manager minimised comes back as it was. The first show
  // makes the controls' peers, before the window appears.
  void Show();
  void Hide();
  // The window manager minimised the window (true) or brought it back.
  void NoteMinimized(bool minimized) { minimized_ = minimized; }
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  TFormStyle FormStyle() const { return formStyle_; }
  void SetFormStyle(TFormStyle style);

  // The control that has, or last had, the keyboard focus in this window.
  TWinControl* FocusedControl() const { return focused_; }
  int FocusedItem() const { return focusedItem_; }
  // Moves the focus here; the control that loses it runs its OnExit.
  void FocusControl(TWinControl& control, int item, FocusCause cause);
  // Gives the native focus back to the focused control, as the window comes
  // back to the front; no control is left.
  void ReturnFocus();
  // The back end found the focus here already; as above, without moving it.
  void NoteFocus(TWinControl& control, int item);

  // The control (and item) the primary mouse button went down on, until it
  // comes up again.
  void NotePress(TWinControl* control, int item);
  bool WasPressed(const TWinControl& control, int item) const;
  // The next (or previous) tab stop after the focused control, wrapping.
  TWinControl* NextTabStop(bool backwards) const;

  // Construction: read the layout, create the form's peer, run OnCreate.
  // The controls' peers follow at the first Show.
  void Load(Backend& backend);
  // Native windows go before the objects that own them.
  void DestroyPeers();

  TNotifyEvent OnCreate;

 protected:
  explicit TForm(std::string className);

  // Each is one call to a function of the form's own, so that a constructor
  // publishing a dozen fields stays small (the web build compiles it as the
  // program starts).
  template <class Control>
  void PublishControl(std::string_view name, Control*& field) {
    PublishField(name, &field, [](TControl* control, void* at) {
      return (*static_cast<Control**>(at) = dynamic_cast<Control*>(control)) != nullptr;
    });
  }

  template <class Form>
  void PublishHandler(std::string_view name, void (Form::*handler)(TObject*)) {
    Form* self = static_cast<Form*>(this);
    PublishEvent(name, [self, handler](TObject* sender) { (self->*handler)(sender); });
  }

 private:
  // Sets the field at `field` to `control` when it is of the field's class;
  // tells whether it was.
  using FieldBinder = bool (*)(TControl* control, void* field);
  struct PublishedField {
    void* field;
    FieldBinder bind;
  };
  void PublishField(std::string_view name, void* field, FieldBinder bind);
  void PublishEvent(std::string_view name, TNotifyEvent handler);
  void ApplyLayout(const LayoutNode& node, const std::string& source);
  void ApplyFormProperties(const LayoutNode& node);
  void ApplyFormProperty(const LayoutProperty& property);
  void AddControl(const LayoutNode& node, const std::string& source);
  void ApplyControlProperties(TControl& control, const LayoutNode& node) const;
  TNotifyEvent HandlerNamed(const LayoutProperty& property) const;
  void CreateControlPeers();
  std::vector<TWinControl*> TabStops() const;
  void TakeFocus(TWinControl& control, int item);
  void GiveNativeFocus(TWinControl& control, int item, FocusCause cause);

  std::string className_;
  std::string caption_;
  TRect bounds_;
  TBorderStyle borderStyle_ = TBorderStyle::bsSingle;
  TFormStyle formStyle_ = TFormStyle::fsNormal;
  bool onTaskbar_ = false;
  bool visible_ = false;
  bool minimized_ = false;
  bool enabled_ = true;
  bool shownBefore_ = false;
  TWinControl* focused_ = nullptr;
  int focusedItem_ = -1;
  TWinControl* pressed_ = nullptr;
  int pressedItem_ = -1;
  std::vector<std::unique_ptr<TControl>> controls_;
  std::map<std::string, PublishedField, std::less<>> publishedControls_;
  std::map<std::string, TNotifyEvent, std::less<>> publishedHandlers_;
  std::unique_ptr<FormPeer> peer_;
};

}  // namespace tk
