#pragma once

// The headless back end, recording: it keeps what the toolkit core pushed to
// each native control and window, so that tests can assert on what the user
// would see, and plays scripted parts for the modal boxes and the event loop.
// It reports upwards only as a real back end may: focus it was told to give
// comes back as FocusEntered when `echoesFocus` is set.

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "toolkit/backend.h"
#include "toolkit/core/controls.h"
#include "toolkit/core/form.h"
#include "toolkit/headless/backend.h"

namespace tk_test {

// What a native control shows.
struct NativeControl {
  std::string text;
  bool visible = true;
  bool checked = false;
  int itemIndex = -1;
  // Labels: where and how large the text is drawn.
  tk::TRect box;
  tk::TFont font;
  // A button's, check box's or radio item's caption font, by item (-1 for the
  // control's own).
  std::map<int, tk::TFont> captionFonts;
  tk::TColor textColor = tk::TColor::clDefault;
  // Why the core last gave it the focus, and how often it selected the text.
  std::optional<tk::FocusCause> focusCause;
  int timesTextSelected = 0;
  // Live labels: each text told to assistive technology, in order.
  std::vector<std::string> announced;
  // How often a peer was made for the control, and whether its window was
  // already shown the last time.
  int timesMade = 0;
  bool madeInShownWindow = false;
};

// What a native top-level window is.
struct NativeWindow {
  bool visible = false;
  bool enabled = true;
  bool stayOnTop = false;
  int timesShown = 0;
};

struct Box {
  const tk::TForm* owner = nullptr;
  std::string caption;
  std::string text;
};

class FakeBackend : public tk::headless::Backend {
 public:
  // --- The environment, set by tests before the core asks: the base's
  // executablePath, thousandsSeparator and resources, and what follows.

  // Native toolkits report a focus change the program made like one the user
  // made; a back end cannot tell them apart.
  bool echoesFocus = false;
  // Runs while a message box is up, before the user dismisses it.
  std::function<void(const Box&)> whileMessageShown;
  std::function<void()> whileErrorShown;
  tk::ErrorChoice errorChoice = tk::ErrorChoice::Ok;
  // How wide and high a label's text is: by default every character is half
  // the font's height wide (12 pixels high when the font gives none), and a
  // line 4 pixels higher than its characters.
  std::function<tk::TSize(const std::string&, const tk::TFont&)> measureText = HalfHeightWide;
  static tk::TSize HalfHeightWide(const std::string& utf8, const tk::TFont& font);
  // The room a button, check box or radio item gives its caption; none here
  // by default.
  int captionRoom = 0;
  // The simulated user holds the button down from a press to its release,
  // whatever comes up in between, unless a test lets go meanwhile.
  bool primaryButtonDown = true;
  // What the event loop delivers, one at a time, until it is told to quit.
  std::deque<std::function<void()>> pendingEvents;

  // --- What the core made of it.
  // The native control; a test that reads one the core never made fails.
  NativeControl& Control(const tk::TControl& control) { return controls_.at(&control); }
  bool Made(const tk::TControl& control) const { return controls_.contains(&control); }
  // A peer's native control, made now from the control's state.
  void MakeControl(const tk::TControl& control);
  NativeWindow& Window(const tk::TForm& form) { return windows_[&form]; }
  // The native keyboard focus: a control, and an item of a radio group.
  tk::TWinControl* focusedControl = nullptr;
  int focusedItem = -1;
  // The window the system treats as active; none while a box is up.
  tk::TForm* activeWindow = nullptr;
  std::string initializedTitle;
  int windowsCreated = 0;
  std::vector<Box> messageBoxes;
  std::vector<Box> errorBoxes;
  // Window-level calls and boxes in order, e.g. "Form1 disabled".
  std::vector<std::string> log;
  bool quitRequested = false;

  // Where the native focus moved, by the core's request or the user's click.
  void NoteNativeFocus(tk::TWinControl& control, int item);

  void Initialize(const std::string& title) override { initializedTitle = title; }
  bool PrimaryButtonDown() override { return primaryButtonDown; }
  std::unique_ptr<tk::FormPeer> CreateForm(tk::TForm& form) override;
  void RunEventLoop() override;
  void QuitEventLoop() override { quitRequested = true; }
  void ShowMessageBox(const tk::TForm* owner, const std::string& caption,
                      const std::string& text) override;
  tk::ErrorChoice ShowErrorBox(const std::string& caption, const std::string& text) override;

 private:
  std::map<const tk::TControl*, NativeControl> controls_;
  std::map<const tk::TForm*, NativeWindow> windows_;
};

// The program's layout files, by the resource names the build embeds them as.
std::map<std::string, std::string> ProgramLayouts();

}  // namespace tk_test
