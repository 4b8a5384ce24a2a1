// Where the keyboard focus goes, and when leaving the entry runs the
// calculation: by Tab, by clicks, across the two windows and message boxes.

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "tests/toolkit/fixtures.h"
#include "toolkit/core/application.h"
#include "toolkit/input.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"

namespace tk_test {
namespace {

struct FocusSpot {
  std::string control;
  int item = -1;

  bool operator==(const FocusSpot&) const = default;
};

void PrintTo(const FocusSpot& spot, std::ostream* out) {
  *out << spot.control << " item " << spot.item;
}

class FocusTest : public ManneredCalculatorTest {
 protected:
  FocusSpot NativeFocus() const {
    return {backend_.focusedControl ? backend_.focusedControl->Name() : "nothing",
            backend_.focusedItem};
  }
  // The window remembers what the system focused.
  FocusSpot RememberedFocus() const {
    tk::TWinControl* focused = Form1->FocusedControl();
    return {focused ? focused->Name() : "nothing", Form1->FocusedItem()};
  }
  // With a negative entry every calculation shows one message, so messages
  // count calculations.
  void EnterNegativeNumber() { user_.Type(*Form1->Edit1, "-5"); }
};

TEST_P(FocusTest, StartsInTheEntry) {
  EXPECT_EQ(NativeFocus(), (FocusSpot{"Edit1"}));
  EXPECT_EQ(RememberedFocus(), (FocusSpot{"Edit1"}));
}

TEST_P(FocusTest, TabVisitsEveryStopInOrderAndLeavesTheEntryOnce) {
  struct Row {
    bool shift;
    FocusSpot focus;
    std::size_t messages;  // so far
  };
  const Row rows[] = {
      {false, {"Button1"}, 1},       {false, {"CheckBox1"}, 1},      {false, {"RadioGroup1", 1}, 1},
      {false, {"Button2"}, 1},       {false, {"RadioGroup2", 0}, 1}, {false, {"Edit1"}, 1},
      {true, {"RadioGroup2", 0}, 2}, {true, {"Button2"}, 2},         {true, {"RadioGroup1", 1}, 2},
      {true, {"CheckBox1"}, 2},      {true, {"Button1"}, 2},         {true, {"Edit1"}, 2},
  };
  // Only the selected item of a group is a tab stop.
  Form1->RadioGroup1->SetItemIndex(kCelsius);
  EnterNegativeNumber();
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.shift ? "Shift+Tab to " : "Tab to ") + row.focus.control);
    row.shift ? user_.ShiftTab() : user_.Tab();
    EXPECT_EQ(NativeFocus(), row.focus);
    EXPECT_EQ(RememberedFocus(), row.focus);
    EXPECT_EQ(backend_.messageBoxes.size(), row.messages);
  }
}

TEST_P(FocusTest, PressOnAnotherControlLeavesTheEntryEvenWithoutAClick) {
  EnterNegativeNumber();
  user_.PressAndSlideOff(*Form1->Button1);
  EXPECT_EQ(MessagesAfter(0), std::vector<std::string>{kNegativeEntryMessage});
  EXPECT_EQ(NativeFocus(), (FocusSpot{"Button1"}));
}

// Leaving the entry by a press shows its message; a user who lets the button
// go meanwhile has no click to come, one who holds it clicks on release.
TEST_P(FocusTest, ABoxOpenedByAPressTakesTheReleaseOnlyIfTheButtonCameUp) {
  struct Row {
    bool heldThroughTheBox;
    bool pressGoesOn;
    std::size_t messages;  // the entry's, then Calculate's
  };
  const Row rows[] = {{true, true, 2}, {false, false, 1}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.heldThroughTheBox ? "held" : "let go");
    EnterNegativeNumber();
    const std::size_t before = backend_.messageBoxes.size();
    backend_.whileMessageShown = [&](const Box&) {
      backend_.primaryButtonDown = row.heldThroughTheBox;
    };
    EXPECT_EQ(tk::input::MousePressed(*Form1->Button1), row.pressGoesOn);
    backend_.whileMessageShown = nullptr;
    backend_.primaryButtonDown = true;
    tk::input::MouseReleased(*Form1->Button1, -1, true);
    EXPECT_EQ(MessagesAfter(before).size(), row.messages);
  }
}

// A tool's click (a screen reader's press action) holds no mouse button: it
// clicks even when leaving the entry shows a message first.
TEST_P(FocusTest, AToolsClickClicksAfterTheBoxItsPressOpened) {
  EnterNegativeNumber();
  backend_.primaryButtonDown = false;
  const std::size_t before = backend_.messageBoxes.size();
  tk::input::ClickedByTool(*Form1->Button1);
  EXPECT_EQ(MessagesAfter(before),
            (std::vector<std::string>{kNegativeEntryMessage, kNegativeEntryMessage}));
  EXPECT_EQ(NativeFocus(), (FocusSpot{"Button1"}));
}

TEST_P(FocusTest, ThePanelIsNoPlaceToLeaveTheEntryFor) {
  EnterNegativeNumber();
  user_.Click(*Form1->Panel1);
  EXPECT_TRUE(backend_.messageBoxes.empty());
  EXPECT_EQ(RememberedFocus(), (FocusSpot{"Edit1"}));
}

TEST_P(FocusTest, FocusFollowsTheSelectionInAGroup) {
  user_.Click(*Form1->RadioGroup1, kFahrenheit);
  user_.Press(tk::Key::Down);
  EXPECT_EQ(NativeFocus(), (FocusSpot{"RadioGroup1", kKelvin}));
  user_.Press(tk::Key::Up);
  EXPECT_EQ(NativeFocus(), (FocusSpot{"RadioGroup1", kFahrenheit}));
  EXPECT_EQ(RememberedFocus(), (FocusSpot{"RadioGroup1", kFahrenheit}));
}

TEST_P(FocusTest, MessageBoxGivesActivationAndFocusBack) {
  EnterNegativeNumber();
  user_.Tab();
  ASSERT_EQ(backend_.messageBoxes.size(), 1u);
  EXPECT_EQ(backend_.messageBoxes[0].owner, Form1);
  EXPECT_EQ(backend_.activeWindow, Form1);
  EXPECT_EQ(NativeFocus(), (FocusSpot{"Button1"}));
  // Coming back from the box is no reason to calculate again.
  user_.Settle();
  EXPECT_EQ(backend_.messageBoxes.size(), 1u);
}

// The entry keeps the focus while the user works in the formulae window; how
// the user comes back decides whether leaving the entry calculates.
TEST_P(FocusTest, ComingBackFromTheFormulaeWindow) {
  struct Row {
    const char* wayBack;
    std::function<void(SimulatedUser&)> comeBack;
    std::size_t messages;
    FocusSpot focus;
  };
  const Row rows[] = {
      {"click into the entry",
       [](SimulatedUser& user) { user.Click(*Form1->Edit1); },
       0,
       {"Edit1"}},
      {"activate the window", [](SimulatedUser& user) { user.Activate(*Form1); }, 0, {"Edit1"}},
      {"click Calculate", [](SimulatedUser& user) { user.Click(*Form1->Button1); }, 2, {"Button1"}},
      {"click another scale",
       [](SimulatedUser& user) { user.Click(*Form1->RadioGroup1, 2); },
       2,
       {"RadioGroup1", 2}},
      {"click Stay on top",
       [](SimulatedUser& user) { user.Click(*Form1->CheckBox1); },
       1,
       {"CheckBox1"}},
  };
  user_.Click(*Form1->Button2);
  EnterNegativeNumber();
  for (const Row& row : rows) {
    SCOPED_TRACE(row.wayBack);
    user_.Click(*Form1->Edit1);
    user_.Type(*Form2->Memo4, "edited");
    const std::size_t before = backend_.messageBoxes.size();
    row.comeBack(user_);
    EXPECT_EQ(MessagesAfter(before).size(), row.messages);
    EXPECT_EQ(NativeFocus(), row.focus);
  }
}

// Tab into the entry, or the window's first show, selects its text, so that
// typing replaces it; a click or a return to the window leaves the caret where
// the user put it.
TEST_P(FocusTest, OnlyTheKeyboardAndTheFirstShowSelectTheEntrysText) {
  struct Row {
    const char* way;
    std::function<void(SimulatedUser&)> reachEntry;
    tk::FocusCause cause;
    bool selects;
  };
  const Row rows[] = {
      // The fixture showed the window, which the system then activated: the
      // first row only looks.
      {"the window's first show", [](SimulatedUser&) {}, tk::FocusCause::Return, true},
      {"Shift+Tab from Calculate",
       [](SimulatedUser& user) {
         user.Click(*Form1->Button1);
         user.ShiftTab();
       },
       tk::FocusCause::Keyboard, true},
      {"Tab from the last stop",
       [](SimulatedUser& user) {
         user.Click(*Form1->RadioGroup2, 0);
         user.Tab();
       },
       tk::FocusCause::Keyboard, true},
      {"click from Calculate",
       [](SimulatedUser& user) {
         user.Click(*Form1->Button1);
         user.Click(*Form1->Edit1);
       },
       tk::FocusCause::Pointer, false},
      {"back from the formulae window",
       [](SimulatedUser& user) {
         user.Click(*Form1->Button2);
         user.Click(*Form1->Edit1);
         user.Type(*Form2->Memo4, "edited");
         user.Activate(*Form1);
       },
       tk::FocusCause::Return, false},
      {"back from a message box",
       [](SimulatedUser& user) {
         user.Type(*Form1->Edit1, "-5");
         tk::ShowMessage("again");
       },
       tk::FocusCause::Return, false},
  };
  const NativeControl& entry = backend_.Control(*Form1->Edit1);
  int selectedBefore = 0;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.way);
    row.reachEntry(user_);
    ASSERT_EQ(NativeFocus(), (FocusSpot{"Edit1"}));
    EXPECT_EQ(entry.focusCause, row.cause);
    EXPECT_EQ(entry.timesTextSelected - selectedBefore, row.selects ? 1 : 0);
    selectedBefore = entry.timesTextSelected;
  }
}

INSTANTIATE_TEST_SUITE_P(BackEnds, FocusTest, ::testing::ValuesIn(kBackEndManners), MannerName);

}  // namespace
}  // namespace tk_test
