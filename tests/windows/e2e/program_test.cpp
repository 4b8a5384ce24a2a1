// The program as a whole: its windows' frames, one taskbar button, its exit
// codes, and the thousands separator it takes from the regional settings.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/windows/e2e/native_ui.h"
#include "tests/windows/e2e/running_calculator.h"

namespace e2e {
namespace {

// What a window must look like. Bits in `styles` and `exStyles` must all be set and those in the
// absent fields all clear; a bit in neither is not checked.
struct Frame {
  const char* name;
  const wchar_t* caption;
  POINT topLeft;
  SIZE client;
  DWORD styles;
  DWORD absentStyles;
  DWORD exStyles;
  DWORD absentExStyles;
};

// Windows gives every captioned window WS_EX_WINDOWEDGE, so the formulae
// window cannot be without it.
const Frame kFrames[] = {
    {.name = "calculator",
     .caption = L"Pyrolune",
     .topLeft = {311, 208},
     .client = {345, 203},
     .styles = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN | WS_CLIPSIBLINGS,
     .absentStyles = WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX,
     .exStyles = WS_EX_DLGMODALFRAME | WS_EX_WINDOWEDGE,
     .absentExStyles = 0},
    {.name = "formulae",
     .caption = L"Formulae",
     .topLeft = {652, 224},
     .client = {419, 275},
     .styles = WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN | WS_CLIPSIBLINGS,
     .absentStyles = WS_POPUP | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX,
     .exStyles = 0,
     .absentExStyles = WS_EX_DLGMODALFRAME | WS_EX_TOOLWINDOW | WS_EX_CONTEXTHELP},
};

HWND TopLevelWindowCaptioned(const AppProcess& app, const std::wstring& caption) {
  for (HWND window : app.TopLevelWindows()) {
    // #32770 is the system's dialog class: a message box with the same caption is passed over.
    if (TextOf(window) == caption && ClassOf(window) != L"#32770") {
      return window;
    }
  }
  return nullptr;
}

class ProgramTest : public RunningCalculator {
 protected:
  // The formulae window is made when it is first shown.
  void ShowFormulae() {
    Click(calculator_.Button(L"Formulae"));
    // ASSERT_TRUE leaves only this helper, not the test that called it, so the tests still check
    // the windows they look up.
    ASSERT_TRUE(app_.WaitForWindow(L"Formulae")) << "the Formulae button shows no window";
  }
};

TEST_F(ProgramTest, TheFormulaeWindowIsMadeWhenFirstShown) {
  // Has to come before ShowFormulae, which makes the window.
  EXPECT_FALSE(TopLevelWindowCaptioned(app_, L"Formulae"))
      << "a window nobody has asked for costs the start-up its making";
  ShowFormulae();
}

TEST_F(ProgramTest, WindowsHaveTheirFramesPlacesAndSizes) {
  ShowFormulae();
  for (const Frame& frame : kFrames) {
    SCOPED_TRACE(frame.name);
    HWND window = TopLevelWindowCaptioned(app_, frame.caption);
    ASSERT_TRUE(window);
    RECT outer{};
    GetWindowRect(window, &outer);
    EXPECT_EQ(outer.left, frame.topLeft.x);
    EXPECT_EQ(outer.top, frame.topLeft.y);
    // The position is that of the outer frame, but the size is that of the client area, which does
    // not depend on how thick the system draws frames.
    const SIZE client = ClientSize(window);
    EXPECT_EQ(client.cx, frame.client.cx);
    EXPECT_EQ(client.cy, frame.client.cy);
    // Compared with the whole mask, not with zero: WS_CAPTION is two bits, and a window with only
    // one of them must fail.
    EXPECT_EQ(StyleOf(window) & frame.styles, frame.styles);
    EXPECT_EQ(StyleOf(window) & frame.absentStyles, 0u);
    EXPECT_EQ(ExStyleOf(window) & frame.exStyles, frame.exStyles);
    EXPECT_EQ(ExStyleOf(window) & frame.absentExStyles, 0u);
  }
}

TEST_F(ProgramTest, HasOneTaskbarButtonThatOwnsBothWindows) {
  ShowFormulae();
  // Windows gives a taskbar button to each visible, unowned window that is
  // no tool window, and to each with WS_EX_APPWINDOW.
  std::vector<HWND> buttons;
  for (HWND window : app_.TopLevelWindows()) {
    const DWORD exStyle = ExStyleOf(window);
    const bool unowned = !GetWindow(window, GW_OWNER) && !(exStyle & WS_EX_TOOLWINDOW);
    if (IsWindowVisible(window) && (unowned || (exStyle & WS_EX_APPWINDOW))) {
      buttons.push_back(window);
    }
  }
  // An assertion, because front() below needs an element.
  ASSERT_EQ(buttons.size(), 1u);
  EXPECT_EQ(TextOf(buttons.front()), L"pyrolune") << "the application title";
  for (const wchar_t* caption : {L"Pyrolune", L"Formulae"}) {
    // A window that is not found has a null owner here, so it fails the comparison too.
    EXPECT_EQ(GetWindow(TopLevelWindowCaptioned(app_, caption), GW_OWNER), buttons.front())
        << caption;
  }
}

// A click on the taskbar button activates the window behind it, which has no
// size: the calculator must take over, or the keyboard would reach nothing.
TEST_F(ProgramTest, ActivatingTheTaskbarButtonActivatesTheCalculator) {
  // Another program's window is in front first.
  HWND other = CreateWindowExW(0, L"STATIC", L"other program", WS_POPUP | WS_VISIBLE, 0, 0, 50, 50,
                               nullptr, nullptr, nullptr, nullptr);
  // Only a process that has the foreground may freely give it away, so this also lets the next
  // call through.
  ASSERT_TRUE(BringToForeground(other));
  SetForegroundWindow(GetWindow(calculator_.Form(), GW_OWNER));
  // The program hands the activation on in its own process, some time after SetForegroundWindow
  // returns, so both checks wait.
  EXPECT_TRUE(WaitUntil([&] { return GetForegroundWindow() == calculator_.Form(); }));
  EXPECT_TRUE(WaitUntil([&] { return FocusedWindow(app_.ThreadId()) == calculator_.Entry(); }))
      << "the entry should have the keyboard focus again";
  DestroyWindow(other);
}

TEST_F(ProgramTest, ClosingTheCalculatorEndsTheProgramWithZero) {
  struct Close {
    const char* name;
    // Every way gets both windows and leaves the one it does not need unnamed; lambdas without
    // captures convert to this pointer type.
    void (*close)(HWND calculator, HWND taskbarButton);
  };
  const Close closes[] = {
      {"Alt+F4",
       [](HWND calculator, HWND) {
         BringToForeground(calculator);
         PressKey(VK_F4, {VK_MENU});
       }},
      {"Close on the taskbar button",
       [](HWND, HWND taskbarButton) { PostMessageW(taskbarButton, WM_SYSCOMMAND, SC_CLOSE, 0); }},
  };
  for (const Close& close : closes) {
    SCOPED_TRACE(close.name);
    // Each way ends its program, so each starts one of its own; the fixture's calculator runs
    // beside it and is not the one closed.
    AppProcess app(Arguments().pyrolune);
    CalculatorWindow calculator(app);
    ASSERT_TRUE(calculator.Found());
    close.close(calculator.Form(), GetWindow(calculator.Form(), GW_OWNER));
    EXPECT_EQ(app.WaitForExit(), 0u);
  }
}

TEST(StartupFailureTest, MissingLayoutIsReportedAndEndsWith217) {
  // FindDescendant compares the whole text, so the line breaks must match as well as the words.
  const std::wstring expected =
      L"Form resource TForm2 not found. For resourceless forms CreateNew constructor must be "
      L"used. See the global variable RequireDerivedFormResource.\r\n\r\n"
      L"Press OK to ignore and risk data corruption.\r\nPress Cancel to kill the program.";
  struct Answer {
    const char* name;
    WORD key;
  };
  // Both answers must end the program with 217, although the text offers OK as a way to go on.
  for (const Answer& answer : {Answer{"OK", VK_RETURN}, Answer{"Cancel", VK_ESCAPE}}) {
    SCOPED_TRACE(answer.name);
    AppProcess app(Arguments().withoutFormulae);
    HWND box = app.WaitForWindow(L"pyrolune_without_formulae");
    ASSERT_TRUE(box) << "no error box";
    EXPECT_TRUE(FindDescendant(box, L"Static", expected));
    EXPECT_TRUE(ShowsIcon(box)) << "the error icon";
    EXPECT_TRUE(FindDescendant(box, L"Button", L"OK"));
    EXPECT_TRUE(FindDescendant(box, L"Button", L"Cancel"));
    // PressKey names no window: the key goes to whichever is in front, so the box must be there
    // first.
    ASSERT_TRUE(BringToForeground(box));
    PressKey(answer.key);
    EXPECT_EQ(app.WaitForExit(), 217u);
  }
}

// The user's own thousands separator, as the regional settings keep it
// while the test runs.
class CustomSeparator {
 public:
  // Saves the user's value before overwriting it; the destructor puts it back. The object must
  // therefore live as long as the program under test needs the setting.
  explicit CustomSeparator(const std::wstring& separator) {
    RegOpenKeyExW(HKEY_CURRENT_USER, L"Control Panel\\International", 0,
                  KEY_QUERY_VALUE | KEY_SET_VALUE, &key_);
    wchar_t original[16] = {};
    DWORD size = sizeof original;
    // Remembers whether the value existed at all, since an absent value and an empty one are
    // restored differently.
    hadOriginal_ = RegQueryValueExW(key_, kValue, nullptr, nullptr,
                                    reinterpret_cast<BYTE*>(original), &size) == ERROR_SUCCESS;
    original_ = original;
    Write(separator);
  }
  CustomSeparator(const CustomSeparator&) = delete;
  CustomSeparator& operator=(const CustomSeparator&) = delete;
  ~CustomSeparator() {
    if (hadOriginal_) {
      Write(original_);
    } else {
      // There was no value before, so writing an empty one would leave the settings changed.
      RegDeleteValueW(key_, kValue);
    }
    RegCloseKey(key_);
  }

 private:
  static constexpr const wchar_t* kValue = L"sThousand";

  void Write(const std::wstring& value) {
    // The registry wants the size in bytes with the terminating null: "." takes (1 + 1) * 2 = 4
    // bytes, and an empty separator still takes 2.
    RegSetValueExW(key_, kValue, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                   static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t)));
  }

  HKEY key_ = nullptr;
  bool hadOriginal_ = false;
  std::wstring original_;
};

// Starts the program, calculates 5000 angstroms in kelvin, and waits for
// the result with the given separator; says which step failed, if one did.
std::wstring FiveThousandGroupedWith(const std::wstring& separator) {
  // Started anew on each call, after the caller has set the separator.
  AppProcess app(Arguments().pyrolune);
  CalculatorWindow calculator(app);
  if (!calculator.Found()) {
    return L"no calculator window";
  }
  if (!BringToForeground(calculator.Form())) {
    return L"the calculator did not come to the front";
  }
  calculator.EnterWavelength(L"5000");
  // By Wien's law the temperature is about 28,980,000 divided by the wavelength in angstroms:
  // 28,980,000 / 5000 = 5796. A full stop as separator gives "5.796", an empty one "5796".
  if (!calculator.ResultShows(L"5" + separator + L"796")) {
    return L"5000 angstroms did not show 5" + separator + L"796";
  }
  return L"";
}

// Changes no setting: the expected separator comes from the test's arguments and has to match the
// locale it runs under.
TEST(SeparatorTest, TheUsersLocaleGivesTheSeparator) {
  EXPECT_EQ(FiveThousandGroupedWith(Arguments().localeSeparator), L"")
      << "with the locale's separator \"" << Arguments().localeSeparator << "\"";
}

TEST(SeparatorTest, ACustomisedSeparatorIsUsedAsItIs) {
  struct Row {
    const char* name;
    const wchar_t* separator;
  };
  const Row rows[] = {
      {"full stop", L"."},
      {"apostrophe", L"'"},
      {"none: no grouping", L""},
      {"no-break space, outside ASCII", L"\u00a0"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Made before the program starts and destroyed at the end of each round, so the user's own
    // value is back before the next row saves it again.
    const CustomSeparator custom(row.separator);
    EXPECT_EQ(FiveThousandGroupedWith(row.separator), L"");
  }
}

}  // namespace
}  // namespace e2e
