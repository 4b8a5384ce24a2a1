#pragma once

// The user and the windowing system in front of a FakeBackend: every action is
// reported to the core only through tk::input, in the order a back end would
// report it. Input to a disabled window is dropped, as the system drops it.

#include <string>

#include "tests/toolkit/fake_backend.h"
#include "toolkit/input.h"

namespace tk_test {

class SimulatedUser {
 public:
  explicit SimulatedUser(FakeBackend& backend) : backend_(backend) {}

  // Some native toolkits move the focus on a mouse press before the press is
  // delivered, so the back end reports FocusEntered first.
  void SetFocusBeforePress(bool focusBeforePress) { focusBeforePress_ = focusBeforePress; }

  // Press and release over the control (over `item` of a radio group); a
  // window that is not active is activated by the press first.
  void Click(tk::TWinControl& control, int item = -1);
  // Press there, then release elsewhere.
  void PressAndSlideOff(tk::TWinControl& control, int item = -1);
  // Clicks into the entry or memo and replaces its text.
  void Type(tk::TWinControl& control, const std::string& text);
  // A key on the control that has the native focus; true if the core used it.
  bool Press(tk::Key key, tk::KeyModifiers modifiers = {});
  void Tab() { Press(tk::Key::Tab); }
  void ShiftTab() { Press(tk::Key::Tab, {.shift = true}); }
  // Brings the window to the front without touching a control, like a click
  // on its caption bar or a switch back from another program.
  void Activate(tk::TForm& form);
  void Close(tk::TForm& form);

  // Delivers what the system has to report before the next input: that the
  // active window changed.
  void Settle();

 private:
  bool Accepts(const tk::TForm& form) { return backend_.Window(form).enabled; }
  // False when the press ended already, and no release follows.
  bool PressMouse(tk::TWinControl& control, int item);

  FakeBackend& backend_;
  bool focusBeforePress_ = false;
  tk::TForm* reportedActive_ = nullptr;
};

}  // namespace tk_test
