#pragma once

// What a back end reports upwards: facts about the user's input, as they
// happen, whatever the state of the window. The core decides what they mean
// (focus moves, exits, clicks, selection changes) and runs the handlers. Each
// function here catches whatever escapes what it runs and shows it in the
// error box, so a back end calls them bare. While a modal box is up no form
// takes them, and the system's own reports (regional settings, colours, text
// metrics, window states) are still taken: a back end filters nothing.

#include <exception>
#include <string>

namespace tk {

class TForm;
class TWinControl;

// F6 and Escape are reported only where the platform leaves moving between
// a program's windows and closing a secondary one to the program (the page).
enum class Key { Tab, Up, Down, Left, Right, Space, Enter, F6, Escape };

// What the window manager has made of a top-level window.
enum class WindowState { Normal, Minimized, Maximized, FullScreen };

struct KeyModifiers {
  bool shift = false;
  bool control = false;
  bool alt = false;
};

namespace input {

// The native control (item `item` of a radio group, else -1) now has the
// keyboard focus.
void FocusEntered(TWinControl& control, int item = -1);
// The primary mouse button went down on the control (on `item`). True while
// the press goes on; false when it has ended already (a modal box that the
// press opened took the release, or the form takes no input): the back end
// then neither shows the control pressed nor reports a release.
bool MousePressed(TWinControl& control, int item = -1);
// It came up; `over` says whether the pointer was still over the same control
// and item. A release over it clicks, even after a modal box that the press
// opened while the button stayed down.
void MouseReleased(TWinControl& control, int item, bool over);
// A tool clicked the control (on `item`) without the mouse: assistive
// technology's press or toggle action. Counts as a press and a release over it.
void ClickedByTool(TWinControl& control, int item = -1);
// A key went down while the control had the focus. True when the core used
// it, or its form takes no input; the back end must then drop it.
bool KeyPressed(TWinControl& control, Key key, KeyModifiers modifiers);
// The user changed the text of an entry or memo; where the form takes no
// input, the control shows its own text again.
void TextEdited(TWinControl& control, std::string utf8);
// The form's window became the active window.
void FormActivated(TForm& form);
// The user asked to close the form's window (close box, Alt+F4, menu).
void CloseRequested(TForm& form);
// The window manager changed the state of the form's window, whatever its
// frame offers: some minimise, maximise or fill the screen with a fixed
// frame, by their own keys, menus and boxes or at another program's request.
void WindowStateChanged(TForm& form, WindowState state);
// The program as a whole became active (its taskbar button clicked, or the
// system passing it the activation of a window that went away): the core
// activates the form the user expects.
void ApplicationActivated();
// The user asked to close the program as a whole (its taskbar button's
// Close): as a close of the main form.
void ApplicationCloseRequested();
// The system announced new regional settings.
void RegionalSettingsChanged();
// The system announced new colours or a change of high contrast.
void SystemColorsChanged();
// Text the same font draws takes another size now (the user's text spacing,
// a minimum font size, a new message font): every label, button, check box
// and radio item fits its caption again.
void TextMetricsChanged();
// What the back end itself did in answer to the system failed, where its
// event loop cannot carry the failure on: shown in the error box, as a
// handler's failure.
void BackEndFailed(std::exception_ptr failure);

}  // namespace input
}  // namespace tk
