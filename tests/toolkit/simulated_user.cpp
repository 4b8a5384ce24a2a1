#include "tests/toolkit/simulated_user.h"

namespace tk_test {

void SimulatedUser::Settle() {
  if (backend_.activeWindow && backend_.activeWindow != reportedActive_) {
    reportedActive_ = backend_.activeWindow;
    tk::input::FormActivated(*reportedActive_);
  }
}

void SimulatedUser::Activate(tk::TForm& form) {
  Settle();
  if (!Accepts(form)) {
    return;
  }
  backend_.activeWindow = &form;
  Settle();
}

bool SimulatedUser::PressMouse(tk::TWinControl& control, int item) {
  Activate(*control.Form());
  // Native panels take no focus when clicked.
  if (focusBeforePress_ && control.Kind() != tk::ControlKind::Panel) {
    backend_.NoteNativeFocus(control, item);
    tk::input::FocusEntered(control, item);
  }
  return tk::input::MousePressed(control, item);
}

void SimulatedUser::Click(tk::TWinControl& control, int item) {
  if (!Accepts(*control.Form())) {
    return;
  }
  if (PressMouse(control, item)) {
    tk::input::MouseReleased(control, item, true);
  }
}

void SimulatedUser::PressAndSlideOff(tk::TWinControl& control, int item) {
  if (!Accepts(*control.Form())) {
    return;
  }
  if (PressMouse(control, item)) {
    tk::input::MouseReleased(control, item, false);
  }
}

void SimulatedUser::Type(tk::TWinControl& control, const std::string& text) {
  Click(control);
  if (backend_.focusedControl != &control) {
    return;
  }
  backend_.Control(control).text = text;
  tk::input::TextEdited(control, text);
}

bool SimulatedUser::Press(tk::Key key, tk::KeyModifiers modifiers) {
  Settle();
  tk::TWinControl* focused = backend_.focusedControl;
  if (!focused || !Accepts(*focused->Form())) {
    return false;
  }
  return tk::input::KeyPressed(*focused, key, modifiers);
}

void SimulatedUser::Close(tk::TForm& form) {
  Settle();
  if (Accepts(form)) {
    tk::input::CloseRequested(form);
  }
}

}  // namespace tk_test
