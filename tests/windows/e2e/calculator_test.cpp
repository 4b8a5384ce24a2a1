// The calculator window under real input: the first display, the worked
// calculation and its follow-ups, refused entries with their messages, the
// stay-on-top switch, and the keyboard.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "tests/windows/e2e/native_ui.h"
#include "tests/windows/e2e/running_calculator.h"

namespace e2e {
namespace {

// Wine's default window procedure keeps no UI state (WM_QUERYUISTATE always
// answers 0); where the system keeps none, there is nothing to observe.
bool SystemKeepsUiState() {
  HWND probe =
      CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
  SendMessageW(probe, WM_CHANGEUISTATE, MAKEWPARAM(UIS_SET, UISF_HIDEFOCUS), 0);
  const bool kept = (SendMessageW(probe, WM_QUERYUISTATE, 0, 0) & UISF_HIDEFOCUS) != 0;
  DestroyWindow(probe);
  return kept;
}

class CalculatorTest : public RunningCalculator {
 protected:
  // Enters 5000 and waits for its temperature in kelvin.
  void CalculateFiveThousand() {
    calculator_.EnterWavelength(L"5000");
    ASSERT_TRUE(calculator_.ResultShows(L"5,796"));
  }
};

TEST_F(CalculatorTest, FirstDisplay) {
  EXPECT_EQ(TextOf(calculator_.Entry()), L"0");
  EXPECT_TRUE(WaitUntil([&] { return FocusedWindow(app_.ThreadId()) == calculator_.Entry(); }))
      << "the entry should have the keyboard focus";
  EXPECT_TRUE(calculator_.ResultShows(L"0"));
  EXPECT_TRUE(calculator_.DegreesShown(false));
  for (const wchar_t* item : {L"Kelvin", L"Angstroms"}) {
    EXPECT_TRUE(IsChecked(calculator_.Button(item))) << item;
  }
  for (const wchar_t* item : {L"Celsius", L"Farenheight", L"Nanometers", L"Stay on top"}) {
    EXPECT_FALSE(IsChecked(calculator_.Button(item))) << item;
  }
  EXPECT_FALSE(ExStyleOf(calculator_.Form()) & WS_EX_TOPMOST);
}

// At first display the entry's "0" is selected: what the user types at once
// replaces it, and leaving the entry with Tab judges what was typed.
struct FirstEntry {
  const char* name;
  const wchar_t* typed;
  const wchar_t* message;  // null: none, and the entry keeps what was typed
  const wchar_t* entryAfterwards;
};

void PrintTo(const FirstEntry& entry, std::ostream* out) {
  *out << entry.name;
}

class FirstDisplayTest : public CalculatorTest, public testing::WithParamInterface<FirstEntry> {};

TEST_P(FirstDisplayTest, TypingAtOnceReplacesTheZero) {
  const FirstEntry& entry = GetParam();
  ASSERT_TRUE(WaitUntil([&] { return FocusedWindow(app_.ThreadId()) == calculator_.Entry(); }));
  TypeText(entry.typed);
  EXPECT_TRUE(WaitUntil([&] { return TextOf(calculator_.Entry()) == entry.typed; }))
      << "the entry shows " << testing::PrintToString(TextOf(calculator_.Entry()));
  PressKey(VK_TAB);
  if (entry.message) {
    const MessageDialog dialog = WaitForMessageDialog(app_, calculator_.Form());
    ASSERT_TRUE(dialog.window) << "no message dialog";
    EXPECT_EQ(dialog.content, entry.message);
    ASSERT_TRUE(BringToForeground(dialog.window));
    PressKey(VK_RETURN);
    EXPECT_TRUE(WaitUntil([&] { return !IsWindow(dialog.window); }));
    EXPECT_TRUE(calculator_.ResultShows(L"0"));
  } else {
    EXPECT_TRUE(calculator_.ResultShows(L"5,796"));
  }
  EXPECT_TRUE(WaitUntil([&] { return TextOf(calculator_.Entry()) == entry.entryAfterwards; }));
}

INSTANTIATE_TEST_SUITE_P(
    Entries, FirstDisplayTest,
    testing::Values(FirstEntry{"FiveThousand", L"5000", nullptr, L"5000"},
                    FirstEntry{"Abc", L"abc", L"abc is not a valid whole number", L"0"}),
    [](const testing::TestParamInfo<FirstEntry>& row) { return std::string(row.param.name); });

TEST_F(CalculatorTest, WorkedCalculationAndItsFollowUps) {
  struct Step {
    const char* name;
    const wchar_t* click;  // a radio item; null: enter 5000
    const wchar_t* result;
    bool degrees;
  };
  const Step steps[] = {
      {"5000 angstroms in kelvin", nullptr, L"5,796", false},
      {"choosing Celsius recalculates", L"Celsius", L"5,522", true},
      {"choosing nanometres recalculates", L"Nanometers", L"306", true},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    if (step.click) {
      Click(calculator_.Button(step.click));
    } else {
      calculator_.EnterWavelength(L"5000");
    }
    EXPECT_TRUE(calculator_.ResultShows(step.result));
    EXPECT_TRUE(calculator_.DegreesShown(step.degrees));
  }
}

// Whatever its width, the result shows whole in the 64 columns that the
// scale group leaves free; one that fits there keeps its designed size.
TEST_F(CalculatorTest, ResultNeverLosesDigits) {
  struct Case {
    const wchar_t* wavelength;
    const wchar_t* result;
    bool designedSize;
  };
  const Case cases[] = {
      {L"5000", L"5,796", true},
      {L"250", L"115,920", false},
      {L"40", L"724,500", false},
      {L"1", L"28,980,000", false},
  };
  for (const Case& c : cases) {
    calculator_.EnterWavelength(c.wavelength);
    EXPECT_TRUE(calculator_.ResultShows(c.result))
        << c.wavelength << L" \u00c5: " << calculator_.ResultFault(c.result);
    EXPECT_EQ(calculator_.ResultFitsAtDesignedSize(c.result), c.designedSize) << c.result;
  }
}

// With the formulae window open too: every window of the program waits for
// the message.
TEST_F(CalculatorTest, RefusedEntriesShowTheirMessage) {
  struct Refusal {
    const char* name;
    const wchar_t* typed;
    const wchar_t* message;
    const wchar_t* entryAfterwards;
  };
  const Refusal refusals[] = {
      {"not a whole number: the last accepted entry comes back", L"abc",
       L"abc is not a valid whole number", L"5000"},
      {"negative: the entry stays as typed", L"-5", L"Do not enter a negative number", L"-5"},
  };
  Click(calculator_.Button(L"Formulae"));
  HWND formulae = app_.WaitForWindow(L"Formulae");
  ASSERT_TRUE(formulae);
  for (const Refusal& refusal : refusals) {
    SCOPED_TRACE(refusal.name);
    ASSERT_TRUE(BringToForeground(calculator_.Form()));
    CalculateFiveThousand();
    calculator_.EnterWavelength(refusal.typed);
    const MessageDialog dialog = WaitForMessageDialog(app_, calculator_.Form());
    ASSERT_TRUE(dialog.window) << "no message dialog";
    EXPECT_EQ(dialog.caption, L"pyrolune");
    EXPECT_EQ(dialog.content, refusal.message);
    EXPECT_TRUE(FindDescendant(dialog.window, L"Button", L"&OK"));
    EXPECT_FALSE(ShowsIcon(dialog.window));
    for (HWND window : {calculator_.Form(), formulae}) {
      EXPECT_FALSE(IsWindowEnabled(window)) << TextOf(window) << " must wait for the message";
    }
    ASSERT_TRUE(BringToForeground(dialog.window));
    PressKey(VK_RETURN);
    EXPECT_TRUE(WaitUntil([&] { return !IsWindow(dialog.window); }));
    EXPECT_TRUE(WaitUntil([&] { return GetForegroundWindow() == calculator_.Form(); }))
        << "activation should come back to the calculator";
    // The box's end activates the calculator; the windows are enabled again
    // right after, which a slow machine lets a test see apart.
    for (HWND window : {calculator_.Form(), formulae}) {
      EXPECT_TRUE(WaitUntil([&] { return IsWindowEnabled(window) != FALSE; })) << TextOf(window);
    }
    EXPECT_EQ(TextOf(calculator_.Entry()), refusal.entryAfterwards);
    EXPECT_TRUE(calculator_.ResultShows(L"5,796"));
  }
}

TEST_F(CalculatorTest, StayOnTopSetsAndClearsTheTopmostStyle) {
  HWND stayOnTop = calculator_.Button(L"Stay on top");
  RECT before{};
  GetWindowRect(calculator_.Form(), &before);
  for (const bool topmost : {true, false}) {
    SCOPED_TRACE(topmost ? "ticked" : "cleared");
    Click(stayOnTop);
    EXPECT_TRUE(WaitUntil([&] { return IsChecked(stayOnTop) == topmost; }));
    EXPECT_TRUE(WaitUntil(
        [&] { return ((ExStyleOf(calculator_.Form()) & WS_EX_TOPMOST) != 0) == topmost; }));
    RECT after{};
    GetWindowRect(calculator_.Form(), &after);
    EXPECT_TRUE(EqualRect(&before, &after)) << "the window must not move";
    EXPECT_EQ(GetForegroundWindow(), calculator_.Form());
  }
}

TEST_F(CalculatorTest, TabAndShiftTabFollowTheTabOrder) {
  const std::vector<HWND> order = {calculator_.Entry(),
                                   calculator_.Button(L"Calculate"),
                                   calculator_.Button(L"Stay on top"),
                                   calculator_.Button(L"Kelvin"),
                                   calculator_.Button(L"Formulae"),
                                   calculator_.Button(L"Angstroms")};
  ASSERT_TRUE(WaitUntil([&] { return FocusedWindow(app_.ThreadId()) == order[0]; }));
  for (std::size_t step = 1; step <= order.size(); ++step) {
    PressKey(VK_TAB);
    HWND expected = order[step % order.size()];
    EXPECT_TRUE(WaitUntil([&] { return FocusedWindow(app_.ThreadId()) == expected; }))
        << "Tab number " << step << " should reach " << TextOf(expected);
  }
  PressKey(VK_TAB, {VK_SHIFT});
  EXPECT_TRUE(WaitUntil([&] { return FocusedWindow(app_.ThreadId()) == order.back(); }));
}

TEST_F(CalculatorTest, ArrowsMoveTheSelectionWithTheFocusAndWrap) {
  for (int tab = 0; tab < 3; ++tab) {
    PressKey(VK_TAB);
  }
  ASSERT_TRUE(
      WaitUntil([&] { return FocusedWindow(app_.ThreadId()) == calculator_.Button(L"Kelvin"); }));
  struct Step {
    WORD key;
    const wchar_t* selected;
  };
  for (const Step& step : {Step{VK_UP, L"Farenheight"}, Step{VK_DOWN, L"Kelvin"},
                           Step{VK_RIGHT, L"Celsius"}, Step{VK_LEFT, L"Kelvin"}}) {
    PressKey(step.key);
    HWND item = calculator_.Button(step.selected);
    EXPECT_TRUE(WaitUntil([&] {
      return IsChecked(item) && FocusedWindow(app_.ThreadId()) == item;
    })) << step.selected;
  }
}

TEST_F(CalculatorTest, SpaceAndEnterClickFromTheKeyboard) {
  PressKey(VK_TAB);
  PressKey(VK_TAB);
  HWND stayOnTop = calculator_.Button(L"Stay on top");
  ASSERT_TRUE(WaitUntil([&] { return FocusedWindow(app_.ThreadId()) == stayOnTop; }));
  PressKey(VK_SPACE);
  EXPECT_TRUE(WaitUntil([&] { return IsChecked(stayOnTop); }));
  EXPECT_TRUE(WaitUntil([&] { return (ExStyleOf(calculator_.Form()) & WS_EX_TOPMOST) != 0; }));
  PressKey(VK_TAB);
  PressKey(VK_TAB);
  ASSERT_TRUE(
      WaitUntil([&] { return FocusedWindow(app_.ThreadId()) == calculator_.Button(L"Formulae"); }));
  PressKey(VK_RETURN);
  EXPECT_TRUE(app_.WaitForWindow(L"Formulae"));
}

TEST_F(CalculatorTest, FocusCuesShowAfterKeyboardUseAndHideAfterMouseInput) {
  if (!SystemKeepsUiState()) {
    GTEST_SKIP() << "this system keeps no UI state";
  }
  auto cuesHidden = [&] {
    const auto state = static_cast<DWORD>(SendMessageW(calculator_.Form(), WM_QUERYUISTATE, 0, 0));
    return (state & UISF_HIDEFOCUS) != 0;
  };
  EXPECT_TRUE(cuesHidden()) << "hidden at first";
  PressKey(VK_TAB);
  EXPECT_TRUE(WaitUntil([&] { return !cuesHidden(); })) << "shown after Tab";
  Click(calculator_.Button(L"Celsius"));
  EXPECT_TRUE(WaitUntil(cuesHidden)) << "hidden after a click";
}

}  // namespace
}  // namespace e2e
