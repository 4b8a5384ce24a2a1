#pragma once

// What another process's windows show, read the way it can be read across
// processes (WM_GETTEXT, BM_GETCHECK, window longs), and waiting for it.

#include <windows.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace e2e {

std::wstring TextOf(HWND window);
std::wstring ClassOf(HWND window);
std::vector<HWND> Descendants(HWND parent);
// The descendant of this class with this text; null if there is none.
HWND FindDescendant(HWND parent, std::wstring_view className, std::wstring_view text);
// Whether a dialog shows an icon (a static control of SS_ICON).
bool ShowsIcon(HWND dialog);
DWORD StyleOf(HWND window);
DWORD ExStyleOf(HWND window);
bool IsChecked(HWND button);
// The window rectangle relative to the form's client area.
RECT RectInClient(HWND window, HWND form);
SIZE ClientSize(HWND window);
// The window with the keyboard focus in the given GUI thread.
HWND FocusedWindow(DWORD threadId);

// How long the tests wait for what the program shows by default. Under load
// (CI's two CPUs shared with builds) Wine may take seconds to start a program,
// bring it to the front or repaint it; a wait ends as soon as its condition
// holds, so only a failure waits this long.
inline constexpr DWORD kPatienceMs = 30000;

// Polls until the condition holds; false after the timeout.
bool WaitUntil(const std::function<bool()>& condition, DWORD timeoutMs = kPatienceMs);

}  // namespace e2e
