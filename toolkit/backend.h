#pragma once

// The seam between the toolkit core and a platform back end.
//
// Downwards, the core drives a back end through Backend, FormPeer and
// ControlPeer: create native windows, mirror state the core already holds,
// run the event loop and the modal boxes. Upwards, a back end reports what the
// user did through the functions of input.h and nothing else: it never calls
// a handler, never decides what a click or a key means, and never moves the
// focus on its own between controls. Every event guarantee therefore lives
// once, in the core.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "toolkit/core/geometry.h"
#include "toolkit/core/text_color.h"

namespace tk {

class TControl;
class TForm;

// Why the core gives a control the focus. A back end shows the keyboard cues
// (focus rectangles) for Keyboard; whether an entry's text is selected the
// core decides (SelectAllText), never the native control on its own.
enum class FocusCause {
  Keyboard,   // Tab, or an arrow key moving through a radio group
  Pointer,    // a press on the control
  Return,     // the window shown or activated again, or a modal box gone
  FirstShow,  // the window shown for the first time
};

// One per control. What the control holds (kind, geometry, font, items,
// flags, and its text, visibility, check mark and item as they are then) is
// read from it when the back end creates the peer; the calls below carry the
// changes after that, and what only the core decides. The calls that
// only some kinds of control answer do nothing by default, so that a peer
// overrides only what its control shows.
class ControlPeer {
 public:
  virtual ~ControlPeer() = default;
  // Caption, entry text, or memo lines joined by "\n".
  virtual void SetText(const std::string& utf8) = 0;
  virtual void SetVisible(bool visible) = 0;
  // Controls that take the focus: gives them the keyboard focus (to `item` of
  // a radio group).
  virtual void Focus(int /*item*/, FocusCause /*cause*/) {}
  // Entries only: selects the whole text.
  virtual void SelectAllText() {}
  // Check boxes only.
  virtual void SetChecked(bool /*checked*/) {}
  // Radio groups only: the item shown selected, -1 for none.
  virtual void SetItemIndex(int /*index*/) {}
  // Labels, buttons, check boxes and radio groups: the size of one line of
  // `utf8` drawn in `font` (the platform's default face with the font's
  // height and weight) as the control draws its text.
  virtual TSize MeasureText(const std::string& /*utf8*/, const TFont& /*font*/) { return {}; }
  // Buttons, check boxes and radio groups: how wide a line of caption may be
  // in the room the control gives it (inside a button's frame, beside the
  // indicator), for `item` of a radio group, -1 for the control's own. 0
  // where the back end draws every caption whole on its own.
  virtual int CaptionRoom(int /*item*/) { return 0; }
  // Buttons, check boxes and radio groups: the font the core chose for the
  // caption of `item` (as for CaptionRoom).
  virtual void SetCaptionFont(int /*item*/, const TFont& /*font*/) {}
  // Labels only: the box and font the core chose for the current text.
  virtual void PlaceText(const TRect& /*box*/, const TFont& /*font*/) {}
  // Labels only: the colour the core chose for the text (text_color.h).
  virtual void SetTextColor(TColor /*color*/) {}
  // Live labels only (the result): the caption, already shown by SetText,
  // changed to `utf8`, which assistive technology is to tell once, wherever
  // the focus is. The core calls it on a real change of what was last heard
  // only (never for the same text again, nor while the label is off the
  // screen), so a peer tells every call and decides nothing.
  virtual void Announce(const std::string& /*utf8*/) {}
};

// One per form: its native top-level window, which the back end may make as
// late as the first CreateControl or Show.
class FormPeer {
 public:
  virtual ~FormPeer() = default;
  // Once per control, at the form's first show and before its Show, in the
  // order the layout made the controls (their stacking order). Until then a
  // control has no peer and the core only keeps its state.
  virtual std::unique_ptr<ControlPeer> CreateControl(TControl& control) = 0;
  // Shows the window (or keeps it shown), brings it to the front and makes
  // it the foreground window.
  virtual void Show() = 0;
  virtual void Hide() = 0;
  virtual void SetEnabled(bool enabled) = 0;
  // Above the windows of every program, or back among them; never moves,
  // resizes, activates or re-creates the window.
  virtual void SetStayOnTop(bool stayOnTop) = 0;
  // Makes the window active again, as after a modal box.
  virtual void Activate() = 0;
  // Back to its designed place and size, neither minimised, maximised nor
  // full-screen: where the system did any of these to a fixed frame
  // (input::WindowStateChanged). A back end that never reports it needs
  // nothing here.
  virtual void Restore() {}
};

enum class ErrorChoice { Ok, Cancel };

// The exit code of every end that follows an error: a failure at start-up
// (the core's, or a back end's that finds no display) or in the event loop,
// whichever button dismisses its box; Cancel in the error box; a second
// failure while it is up. 0 means that the user closed the main window, so
// whoever started the program (a script, an installer, a test) can tell a run
// that an error ended from one that did not, however the user answered. 217
// is no code that a shell, a signal (128 + n) or a usage error (2) gives.
inline constexpr int kExitAfterError = 217;

// The program's name in its title and its messages: its file name without
// directory and last extension. A back end that must end before the
// application exists (no display) names the program by it too.
std::string ApplicationTitleFromPath(std::string_view path);

class Backend {
 public:
  virtual ~Backend() = default;
  // Full path of the running program, for the application title.
  virtual std::string ExecutablePath() = 0;
  // The user's thousands separator as UTF-8: "" for none, "," when it cannot
  // be read.
  virtual std::string ThousandsSeparator() = 0;
  // The system's face and text colours and whether high contrast is on, as
  // they are now.
  virtual SystemColors ReadSystemColors() = 0;
  // Creates what belongs to the application as a whole (taskbar presence,
  // icon) under this title.
  virtual void Initialize(const std::string& title) = 0;
  // Whether the primary mouse button is down now.
  virtual bool PrimaryButtonDown() = 0;
  // A layout embedded in the program, by resource name; nullopt if missing.
  virtual std::optional<std::string> LoadResource(const std::string& name) = 0;
  virtual std::unique_ptr<FormPeer> CreateForm(TForm& form) = 0;
  // Handles events until QuitEventLoop is called.
  virtual void RunEventLoop() = 0;
  virtual void QuitEventLoop() = 0;
  // Modal box with one "&OK" button; returns once it is dismissed. `owner`
  // may be null.
  virtual void ShowMessageBox(const TForm* owner, const std::string& caption,
                              const std::string& text) = 0;
  // Modal error box with an error icon and the buttons OK and Cancel.
  virtual ErrorChoice ShowErrorBox(const std::string& caption, const std::string& text) = 0;
};

// Each back end library defines this; the program links exactly one.
std::unique_ptr<Backend> CreatePlatformBackend(int& argc, char** argv);

}  // namespace tk
