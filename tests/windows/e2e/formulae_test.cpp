// The formulae window: shown by the Formulae button, once; its texts; closing
// hides it and keeps what the user typed.

#include <gtest/gtest.h>

#include "tests/windows/e2e/native_ui.h"
#include "tests/windows/e2e/running_calculator.h"

namespace e2e {
namespace {

struct MemoText {
  const char* name;
  POINT topLeft;  // in the window's client area
  const wchar_t* text;
  bool readOnly;
};

const MemoText kMemos[] = {
    {"Memo1",
     {16, 40},
     L"                                                            28,980,000\r\n"
     L"Temperature (in Kelvin) = ---------------------------------\r\n"
     L"                                             Peak wavelength (in Angstroms)",
     true},
    {"Memo2", {16, 168}, L"Temperature (in Celsius) = Temperature (in Kelvin)  - 273.15", true},
    {"Memo3",
     {16, 233},
     L"Temperature (in Farenheight) = Temperature (in Kelvin)  x  9/5 - 459.67",
     true},
    {"Memo4", {16, 104}, L"1 Nanometer = 10 Angstroms", false},
};

const MemoText& kMemo1 = kMemos[0];
const MemoText& kMemo4 = kMemos[3];

HWND MemoAt(HWND form, POINT topLeft) {
  for (HWND child : Descendants(form)) {
    const RECT rect = RectInClient(child, form);
    if (ClassOf(child) == L"Edit" && rect.left == topLeft.x && rect.top == topLeft.y) {
      return child;
    }
  }
  return nullptr;
}

class FormulaeTest : public RunningCalculator {
 protected:
  void SetUp() override {
    RunningCalculator::SetUp();
    if (HasFatalFailure()) {
      return;
    }
    Click(calculator_.Button(L"Formulae"));
    formulae_ = app_.WaitForWindow(L"Formulae");
    ASSERT_TRUE(formulae_) << "the Formulae button shows no formulae window";
  }

  HWND Memo(const MemoText& memo) const { return MemoAt(formulae_, memo.topLeft); }

  HWND formulae_ = nullptr;
};

TEST_F(FormulaeTest, ShowsTheFormulaeInItsMemos) {
  EXPECT_TRUE(WaitUntil([&] { return GetForegroundWindow() == formulae_; }));
  for (const MemoText& memo : kMemos) {
    SCOPED_TRACE(memo.name);
    HWND window = MemoAt(formulae_, memo.topLeft);
    ASSERT_TRUE(window) << "no memo there";
    EXPECT_EQ(TextOf(window), memo.text);
    EXPECT_EQ((StyleOf(window) & ES_READONLY) != 0, memo.readOnly);
    EXPECT_TRUE(StyleOf(window) & ES_MULTILINE);
    EXPECT_FALSE(StyleOf(window) & (WS_HSCROLL | WS_VSCROLL | ES_AUTOHSCROLL))
        << "memos wrap their lines and have no scroll bars";
  }
}

TEST_F(FormulaeTest, PressingFormulaeAgainBringsTheSameWindowBack) {
  ASSERT_TRUE(BringToForeground(calculator_.Form()));
  Click(calculator_.Button(L"Formulae"));
  EXPECT_TRUE(WaitUntil([&] { return GetForegroundWindow() == formulae_; }));
  int shown = 0;
  for (HWND window : app_.TopLevelWindows()) {
    shown += IsWindowVisible(window) && TextOf(window) == L"Formulae";
  }
  EXPECT_EQ(shown, 1);
}

TEST_F(FormulaeTest, ClosingHidesTheWindowAndKeepsTheUsersEdits) {
  HWND memo4 = Memo(kMemo4);
  ClickAt(memo4, {2, 2});
  PressKey(VK_END, {VK_CONTROL});
  TypeText(L" (edited)");
  ASSERT_TRUE(WaitUntil([&] { return TextOf(memo4) == L"1 Nanometer = 10 Angstroms (edited)"; }));
  HWND memo1 = Memo(kMemo1);
  const std::wstring memo1Text = TextOf(memo1);
  ClickAt(memo1, {2, 2});
  // Typed only once the click has moved the focus, or it goes to the memo
  // before.
  ASSERT_TRUE(WaitUntil([&] { return FocusedWindow(app_.ThreadId()) == memo1; }));
  TypeText(L"x");
  PressKey(VK_DELETE);

  PressKey(VK_F4, {VK_MENU});
  EXPECT_TRUE(WaitUntil([&] { return !IsWindowVisible(formulae_); }));
  EXPECT_TRUE(IsWindow(formulae_)) << "closing only hides the window";
  EXPECT_TRUE(WaitUntil([&] { return GetForegroundWindow() == calculator_.Form(); }))
      << "the calculator should become active again";

  Click(calculator_.Button(L"Formulae"));
  EXPECT_TRUE(WaitUntil([&] { return IsWindowVisible(formulae_); }));
  EXPECT_EQ(TextOf(memo4), L"1 Nanometer = 10 Angstroms (edited)");
  EXPECT_EQ(TextOf(memo1), memo1Text) << "a read-only memo takes no typing";
}

}  // namespace
}  // namespace e2e
