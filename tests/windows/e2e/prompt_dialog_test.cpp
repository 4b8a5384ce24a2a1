// The toolkit's own prompt dialog: its look, and every way of dismissing it
// (Wine's task dialog ignores Escape, so Escape is tested here).

#include <gtest/gtest.h>

#include "tests/windows/e2e/app_process.h"
#include "tests/windows/e2e/driver_arguments.h"
#include "tests/windows/e2e/native_ui.h"
#include "tests/windows/e2e/user_input.h"

namespace e2e {
namespace {

TEST(PromptDialogTest, ShowsCaptionTextAndOneDefaultButtonCentredOnTheScreen) {
  AppProcess host(Arguments().promptHost);
  HWND dialog = host.WaitForWindow(L"pyrolune");
  ASSERT_TRUE(dialog);
  EXPECT_TRUE(FindDescendant(dialog, L"Static", L"Do not enter a negative number"));
  // The window text keeps the ampersand that marks the access key, so it belongs in the
  // comparison.
  HWND ok = FindDescendant(dialog, L"Button", L"&OK");
  ASSERT_TRUE(ok);
  // The button type is a number in the low bits, not a set of flags, so it is masked out and
  // compared whole.
  EXPECT_EQ(StyleOf(ok) & BS_TYPEMASK, static_cast<DWORD>(BS_DEFPUSHBUTTON));
  EXPECT_EQ(Descendants(dialog).size(), 2u) << "the text and the button, nothing else";
  // The focus may arrive a little after the window can be found.
  EXPECT_TRUE(WaitUntil([&] { return FocusedWindow(host.ThreadId()) == ok; }));
  RECT rect{};
  GetWindowRect(dialog, &rect);
  // Halving whole pixels can lose one: edges 361 and 662 give 511 where half of a 1024 pixel
  // screen is 512.
  EXPECT_NEAR((rect.left + rect.right) / 2, GetSystemMetrics(SM_CXSCREEN) / 2, 1);
  EXPECT_NEAR((rect.top + rect.bottom) / 2, GetSystemMetrics(SM_CYSCREEN) / 2, 1);
}

TEST(PromptDialogTest, EveryWayOfDismissingItEndsIt) {
  struct Dismissal {
    const char* name;
    void (*dismiss)(HWND dialog);
  };
  // The key presses reach the dialog through the foreground and ignore the window they are given;
  // the last two rows address it or its button directly.
  const Dismissal dismissals[] = {
      {"Enter", [](HWND) { PressKey(VK_RETURN); }},
      {"Space on the button", [](HWND) { PressKey(VK_SPACE); }},
      {"Escape", [](HWND) { PressKey(VK_ESCAPE); }},
      {"Alt+O", [](HWND) { PressKey('O', {VK_MENU}); }},
      {"Alt+F4", [](HWND) { PressKey(VK_F4, {VK_MENU}); }},
      {"a click on OK", [](HWND dialog) { Click(FindDescendant(dialog, L"Button", L"&OK")); }},
      {"the close box", [](HWND dialog) { PostMessageW(dialog, WM_SYSCOMMAND, SC_CLOSE, 0); }},
  };
  for (const Dismissal& dismissal : dismissals) {
    SCOPED_TRACE(dismissal.name);
    // Dismissing the dialog ends the host, so every row needs a new one.
    AppProcess host(Arguments().promptHost);
    HWND dialog = host.WaitForWindow(L"pyrolune");
    ASSERT_TRUE(dialog);
    ASSERT_TRUE(BringToForeground(dialog));
    // Shows that the dialog is still open before the dismissal; otherwise a host that ended by
    // itself would pass the check below.
    EXPECT_FALSE(host.WaitForExit(100)) << "it must wait for the user";
    dismissal.dismiss(dialog);
    // The host returns 0 only after the dialog's call has returned, so this code shows an ordinary
    // end.
    EXPECT_EQ(host.WaitForExit(), 0u);
  }
}

}  // namespace
}  // namespace e2e
