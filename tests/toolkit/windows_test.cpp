// The two windows as windows: start-up, the formulae window, closing, the
// stay-on-top switch and the modal message box.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/toolkit/fixtures.h"
#include "toolkit/core/application.h"
#include "toolkit/input.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"

namespace tk_test {
namespace {

using tk::Application;

using WindowsTest = CalculatorTest;

TEST_F(WindowsTest, StartUpShowsOnlyTheCalculator) {
  EXPECT_EQ(Application.MainForm(), Form1);
  EXPECT_EQ(backend_.windowsCreated, 2);
  EXPECT_TRUE(backend_.Window(*Form1).visible);
  EXPECT_FALSE(backend_.Window(*Form2).visible);
  EXPECT_FALSE(backend_.Control(*Form1->CheckBox1).checked);
  EXPECT_FALSE(backend_.Window(*Form1).stayOnTop);
}

TEST_F(WindowsTest, FormulaeButtonShowsTheOneFormulaeWindow) {
  user_.Click(*Form1->Button2);
  user_.Click(*Form1->Button2);
  EXPECT_EQ(backend_.windowsCreated, 2);
  EXPECT_TRUE(backend_.Window(*Form2).visible);
  EXPECT_EQ(backend_.Window(*Form2).timesShown, 2);
  EXPECT_EQ(backend_.activeWindow, Form2);
  // Not modal: the calculator stays usable.
  EXPECT_TRUE(backend_.Window(*Form1).enabled);
}

TEST_F(WindowsTest, ClosingTheFormulaeWindowHidesItWithItsEdits) {
  user_.Click(*Form1->Button2);
  user_.Type(*Form2->Memo4, "1 nm = 10 A, noted");
  user_.Close(*Form2);
  EXPECT_FALSE(backend_.Window(*Form2).visible);
  EXPECT_FALSE(backend_.quitRequested);
  user_.Click(*Form1->Button2);
  EXPECT_TRUE(backend_.Window(*Form2).visible);
  EXPECT_EQ(backend_.Control(*Form2->Memo4).text, "1 nm = 10 A, noted");
  EXPECT_EQ(Form2->Memo4->Text(), "1 nm = 10 A, noted");
}

// Closing is no reason to leave the entry: the negative entry shows nothing.
TEST_F(WindowsTest, ClosingTheCalculatorEndsTheEventLoopAndBothWindows) {
  bool ranAfterClose = false;
  backend_.pendingEvents = {
      [this] { user_.Click(*Form1->Button2); },
      [this] { user_.Type(*Form1->Edit1, "-5"); },
      [this] { user_.Close(*Form2); },
      [this] { user_.Close(*Form1); },
      [&ranAfterClose] { ranAfterClose = true; },
  };
  Application.Run();
  EXPECT_TRUE(backend_.quitRequested);
  EXPECT_FALSE(ranAfterClose);
  EXPECT_TRUE(backend_.messageBoxes.empty());
  EXPECT_EQ(Form1, nullptr);
  EXPECT_EQ(Form2, nullptr);
}

TEST_F(WindowsTest, StayOnTopFollowsTheUsersChangesOnly) {
  struct Row {
    const char* step;
    std::function<void(SimulatedUser&)> act;
    bool checked;
    bool onTop;
    std::vector<std::string> pushed;
  };
  const Row rows[] = {
      {"click",
       [](SimulatedUser& user) { user.Click(*Form1->CheckBox1); },
       true,
       true,
       {"Form1 on top"}},
      {"click again",
       [](SimulatedUser& user) { user.Click(*Form1->CheckBox1); },
       false,
       false,
       {"Form1 not on top"}},
      {"Space",
       [](SimulatedUser& user) { user.Press(tk::Key::Space); },
       true,
       true,
       {"Form1 on top"}},
      {"press and slide off",
       [](SimulatedUser& user) { user.PressAndSlideOff(*Form1->CheckBox1); },
       true,
       true,
       {}},
      {"the program clears it",
       [](SimulatedUser&) { Form1->CheckBox1->SetChecked(false); },
       false,
       true,
       {}},
      // The window already has the style the handler sets.
      {"click", [](SimulatedUser& user) { user.Click(*Form1->CheckBox1); }, true, true, {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.step);
    backend_.log.clear();
    row.act(user_);
    EXPECT_EQ(backend_.Control(*Form1->CheckBox1).checked, row.checked);
    EXPECT_EQ(backend_.Window(*Form1).stayOnTop, row.onTop);
    EXPECT_EQ(backend_.log, row.pushed);
    EXPECT_FALSE(backend_.Window(*Form2).stayOnTop);
  }
}

// Some window managers minimise, maximise or fill the screen with a fixed
// frame whatever it offers: the frame comes back to its designed size at
// once, and a minimised window when the program shows it.
TEST_F(WindowsTest, WhatTheWindowManagerDidToAFixedFrameIsUndone) {
  using tk::WindowState;
  struct Row {
    const char* step;
    std::function<void(SimulatedUser&)> act;
    std::vector<std::string> pushed;
  };
  const auto report = [](tk::TForm& form, WindowState state) {
    tk::input::WindowStateChanged(form, state);
  };
  const Row rows[] = {
      {"the calculator maximised",
       [&](SimulatedUser&) { report(*Form1, WindowState::Maximized); },
       {"Form1 restored"}},
      {"the formulae window full-screen",
       [&](SimulatedUser&) { report(*Form2, WindowState::FullScreen); },
       {"Form2 restored"}},
      {"the formulae window minimised, then Formulae",
       [&](SimulatedUser& user) {
         report(*Form2, WindowState::Minimized);
         user.Click(*Form1->Button2);
       },
       {"Form2 restored", "Form2 shown"}},
      {"Formulae again", [](SimulatedUser& user) { user.Click(*Form1->Button2); }, {"Form2 shown"}},
      {"minimised and brought back by the window manager, then Formulae",
       [&](SimulatedUser& user) {
         report(*Form2, WindowState::Minimized);
         report(*Form2, WindowState::Normal);
         user.Click(*Form1->Button2);
       },
       {"Form2 shown"}},
  };
  user_.Click(*Form1->Button2);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.step);
    backend_.log.clear();
    row.act(user_);
    EXPECT_EQ(backend_.log, row.pushed);
  }
}

TEST_F(WindowsTest, MessageBoxDisablesTheShownWindowsUntilDismissed) {
  struct Row {
    const char* name;
    bool formulaeShown;
    std::vector<std::string> log;
  };
  const Row rows[] = {
      {"calculator alone",
       false,
       {"Form1 disabled", "message box", "Form1 enabled", "Form1 activated"}},
      {"formulae window shown too",
       true,
       {"Form1 disabled", "Form2 disabled", "message box", "Form2 enabled", "Form1 enabled",
        "Form1 activated"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    if (row.formulaeShown) {
      user_.Click(*Form1->Button2);
    }
    user_.Type(*Form1->Edit1, "-5");
    backend_.log.clear();
    user_.Tab();
    EXPECT_EQ(backend_.log, row.log);
    ASSERT_FALSE(backend_.messageBoxes.empty());
    EXPECT_EQ(backend_.messageBoxes.back().caption, "pyrolune");
  }
}

// Native toolkits drop most input to a disabled window, but not all of it: a
// screen reader's press action, or a taskbar's Close, still reaches the back
// end. The core takes none of it while a box is up, whatever reports it.
TEST_F(WindowsTest, NoReportReachesAWindowDisabledByAMessageBox) {
  using tk::Key;
  namespace input = tk::input;
  struct Row {
    const char* report;
    std::function<void(FakeBackend&)> make;
  };
  const Row rows[] = {
      {"press and release on Calculate",
       [](FakeBackend&) {
         input::MousePressed(*Form1->Button1);
         input::MouseReleased(*Form1->Button1, -1, true);
       }},
      {"press and release on a scale item",
       [](FakeBackend&) {
         input::MousePressed(*Form1->RadioGroup1, kCelsius);
         input::MouseReleased(*Form1->RadioGroup1, kCelsius, true);
       }},
      {"press and release on Formulae",
       [](FakeBackend&) {
         input::MousePressed(*Form1->Button2);
         input::MouseReleased(*Form1->Button2, -1, true);
       }},
      {"Space and Enter on Calculate, taken and dropped",
       [](FakeBackend&) {
         EXPECT_TRUE(input::KeyPressed(*Form1->Button1, Key::Space, {}));
         EXPECT_TRUE(input::KeyPressed(*Form1->Button1, Key::Enter, {}));
       }},
      {"Tab and an arrow, taken and dropped",
       [](FakeBackend&) {
         EXPECT_TRUE(input::KeyPressed(*Form1->Button1, Key::Tab, {}));
         EXPECT_TRUE(input::KeyPressed(*Form1->RadioGroup1, Key::Down, {}));
       }},
      {"the focus arriving in the entry", [](FakeBackend&) { input::FocusEntered(*Form1->Edit1); }},
      {"an edit of the entry",
       [](FakeBackend& backend) {
         backend.Control(*Form1->Edit1).text = "5000";
         input::TextEdited(*Form1->Edit1, "5000");
       }},
      {"the formulae window activated", [](FakeBackend&) { input::FormActivated(*Form2); }},
      {"a close request to the formulae window",
       [](FakeBackend&) { input::CloseRequested(*Form2); }},
      {"a close request to the calculator", [](FakeBackend&) { input::CloseRequested(*Form1); }},
      {"the program activated from its taskbar button",
       [](FakeBackend&) { input::ApplicationActivated(); }},
      {"Close on the taskbar button", [](FakeBackend&) { input::ApplicationCloseRequested(); }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.report);
    user_.Click(*Form1->Button2);
    user_.Type(*Form1->Edit1, "-5");
    const std::size_t messagesBefore = backend_.messageBoxes.size();
    const int formulaeShown = backend_.Window(*Form2).timesShown;
    backend_.whileMessageShown = [&](const Box&) {
      backend_.whileMessageShown = nullptr;
      const tk::TForm* active = tk::Application.ActiveForm();
      const tk::TWinControl* nativeFocus = backend_.focusedControl;
      row.make(backend_);
      EXPECT_EQ(tk::Application.ActiveForm(), active);
      EXPECT_EQ(backend_.focusedControl, nativeFocus);
      EXPECT_EQ(backend_.log.back(), "message box");
    };
    user_.Tab();
    backend_.whileMessageShown = nullptr;
    EXPECT_EQ(MessagesAfter(messagesBefore), std::vector<std::string>{kNegativeEntryMessage});
    EXPECT_EQ(Shown(), (Display{"-5", "0", kNoDegrees, kKelvin, kAngstroms}));
    EXPECT_EQ(Form1->Edit1->Text(), "-5");
    EXPECT_EQ(backend_.Control(*Form1->Edit1).text, "-5");
    EXPECT_EQ(Form1->FocusedControl(), Form1->Button1);
    EXPECT_EQ(tk::Application.ActiveForm(), Form1);
    EXPECT_TRUE(backend_.Window(*Form2).visible);
    EXPECT_EQ(backend_.Window(*Form2).timesShown, formulaeShown);
    EXPECT_FALSE(backend_.quitRequested);
  }
}

// Only the main window has the program's taskbar entry, and the program
// activated as a whole (its taskbar button, or the active window going away)
// activates the window the user left, else the calculator.
TEST_F(WindowsTest, ActivatingTheProgramActivatesTheWindowTheUserLeft) {
  struct Row {
    const char* before;
    std::function<void(SimulatedUser&)> leave;
    const tk::TForm* activated;
  };
  const Row rows[] = {
      {"working in the formulae window",
       [](SimulatedUser& user) { user.Type(*Form2->Memo4, "edited"); }, Form2},
      {"back in the calculator", [](SimulatedUser& user) { user.Click(*Form1->Edit1); }, Form1},
      {"the formulae window closed",
       [](SimulatedUser& user) {
         user.Type(*Form2->Memo4, "edited");
         user.Close(*Form2);
       },
       Form1},
  };
  EXPECT_TRUE(Form1->OnTaskbar());
  EXPECT_FALSE(Form2->OnTaskbar());
  for (const Row& row : rows) {
    SCOPED_TRACE(row.before);
    user_.Click(*Form1->Button2);
    row.leave(user_);
    backend_.activeWindow = nullptr;
    backend_.log.clear();
    tk::input::ApplicationActivated();
    EXPECT_EQ(backend_.activeWindow, row.activated);
    EXPECT_EQ(backend_.log, std::vector<std::string>{row.activated->Name() + " activated"});
  }
}

// Keys that move between the windows and close the formulae window, from
// the formulae window shown over the calculator with the focus in Memo4: F6
// goes on to the next shown window and Shift+F6 back, each to the control it
// left; past the last or the first window the key is left to the platform.
TEST_F(WindowsTest, KeysMoveBetweenTheWindowsAndEscapeClosesTheFormulae) {
  using tk::Key;
  struct Row {
    const char* step;
    Key key;
    tk::KeyModifiers modifiers;
    bool used;
    const tk::TWinControl* focused;
    bool formulaeShown;
  };
  const Row rows[] = {
      {"Shift+F6 back to the calculator", Key::F6, {.shift = true}, true, Form1->Button2, true},
      {"Shift+F6 past the first window", Key::F6, {.shift = true}, false, Form1->Button2, true},
      {"Ctrl+F6", Key::F6, {.control = true}, false, Form1->Button2, true},
      {"F6 on to the formulae", Key::F6, {}, true, Form2->Memo4, true},
      {"F6 past the last window", Key::F6, {}, false, Form2->Memo4, true},
      {"Shift+Escape", Key::Escape, {.shift = true}, false, Form2->Memo4, true},
      {"Escape closes the formulae", Key::Escape, {}, true, Form2->Memo4, false},
      {"Escape on the calculator", Key::Escape, {}, false, Form1->Button2, false},
      {"F6 with the calculator alone", Key::F6, {}, false, Form1->Button2, false},
  };
  user_.Click(*Form1->Button2);
  user_.Type(*Form2->Memo4, "noted");
  for (const Row& row : rows) {
    SCOPED_TRACE(row.step);
    if (!backend_.Window(*Form2).visible) {
      // The window manager gives the calculator the activation it left.
      user_.Activate(*Form1);
    }
    EXPECT_EQ(user_.Press(row.key, row.modifiers), row.used);
    EXPECT_EQ(backend_.focusedControl, row.focused);
    EXPECT_EQ(backend_.Window(*Form2).visible, row.formulaeShown);
    EXPECT_TRUE(backend_.Window(*Form1).visible);
    EXPECT_FALSE(backend_.quitRequested);
  }
  EXPECT_EQ(Form2->Memo4->Text(), "noted");
}

// What a screen reader is told of the result: each new result once, as it
// changes, and nothing for the same result again, a refused entry or a box.
TEST_F(WindowsTest, TheResultIsAnnouncedWhenItChangesAndOnlyThen) {
  struct Row {
    const char* step;
    std::function<void(SimulatedUser&)> act;
    std::vector<std::string> announced;
  };
  const auto enter = [](const char* text) {
    return [text](SimulatedUser& user) {
      user.Type(*Form1->Edit1, text);
      user.Tab();
    };
  };
  const Row rows[] = {
      {"5000 and Tab", enter("5000"), {"5,796"}},
      {"Celsius",
       [](SimulatedUser& user) { user.Click(*Form1->RadioGroup1, kCelsius); },
       {"5,522"}},
      {"Calculate again", [](SimulatedUser& user) { user.Click(*Form1->Button1); }, {}},
      {"-5 and its box", enter("-5"), {}},
      {"abc and its box", enter("abc"), {}},
      {"0 and Tab", enter("0"), {"0"}},
      {"0 again", enter("0"), {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.step);
    std::vector<std::string>& announced = backend_.Control(*Form1->lblTemperature).announced;
    announced.clear();
    row.act(user_);
    EXPECT_EQ(announced, row.announced);
  }
  // No other label is live.
  for (const auto& control : Form1->Controls()) {
    if (control.get() != Form1->lblTemperature) {
      EXPECT_EQ(backend_.Control(*control).announced, std::vector<std::string>{})
          << control->Name();
    }
  }
}

TEST_F(WindowsTest, CloseOnTheTaskbarButtonEndsTheProgramAsTheCalculatorsCloseBox) {
  user_.Click(*Form1->Button2);
  tk::input::ApplicationCloseRequested();
  EXPECT_TRUE(backend_.quitRequested);
}

// A group's handler runs with the new item already selected on screen, so a
// message it brings up stands beside the new selection.
TEST_F(WindowsTest, MessageFromANewScaleShowsBesideTheNewSelection) {
  user_.Type(*Form1->Edit1, "-5");
  user_.Tab();
  std::vector<int> shownWhileMessage;
  backend_.whileMessageShown = [&](const Box&) {
    shownWhileMessage.push_back(backend_.Control(*Form1->RadioGroup1).itemIndex);
  };
  user_.Click(*Form1->RadioGroup1, kFahrenheit);
  EXPECT_EQ(shownWhileMessage, std::vector<int>{kFahrenheit});
}

}  // namespace
}  // namespace tk_test
