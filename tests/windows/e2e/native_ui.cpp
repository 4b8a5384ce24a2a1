/*
 * Reads text, class, styles, geometry and focus of windows that may belong to another process.
 * Questions the window's own thread must answer go out with a timeout, so a hung program costs a
 * bounded wait instead of blocking the test. FindDescendant and ShowsIcon filter the list that
 * Descendants gathers, and WaitUntil polls a condition built from such readings.
 */
#include "tests/windows/e2e/native_ui.h"

namespace e2e {
namespace {

constexpr UINT kReplyTimeoutMs = 2000;

BOOL CALLBACK CollectDescendant(HWND window, LPARAM data) {
  reinterpret_cast<std::vector<HWND>*>(data)->push_back(window);
  return TRUE;
}

}  // namespace

std::wstring TextOf(HWND window) {
  // GetWindowTextW reads no control of another process; WM_GETTEXT does.
  DWORD_PTR length = 0;
  if (!SendMessageTimeoutW(window, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, kReplyTimeoutMs,
                           &length)) {
    // A marker rather than an empty string, so that a window that fails to answer is not taken for
    // one without text.
    return L"<no reply>";
  }
  // WM_GETTEXT counts the terminating null in the buffer size but not in its reply, so the text
  // gets one character more and is cut to `copied` afterwards.
  std::wstring text(length + 1, L'\0');
  DWORD_PTR copied = 0;
  SendMessageTimeoutW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()),
                      SMTO_ABORTIFHUNG, kReplyTimeoutMs, &copied);
  text.resize(copied);
  return text;
}

std::wstring ClassOf(HWND window) {
  wchar_t name[256] = {};
  GetClassNameW(window, name, 256);
  return name;
}

std::vector<HWND> Descendants(HWND parent) {
  std::vector<HWND> found;
  EnumChildWindows(parent, &CollectDescendant, reinterpret_cast<LPARAM>(&found));
  return found;
}

HWND FindDescendant(HWND parent, std::wstring_view className, std::wstring_view text) {
  for (HWND window : Descendants(parent)) {
    // The class is compared first, so only windows of the right class are sent messages.
    if (ClassOf(window) == className && TextOf(window) == text) {
      return window;
    }
  }
  return nullptr;
}

bool ShowsIcon(HWND dialog) {
  for (HWND window : Descendants(dialog)) {
    if (ClassOf(window) == L"Static" && IsWindowVisible(window) &&
        (StyleOf(window) & SS_TYPEMASK) == SS_ICON) {
      return true;
    }
  }
  return false;
}

DWORD StyleOf(HWND window) {
  return static_cast<DWORD>(GetWindowLongPtrW(window, GWL_STYLE));
}

DWORD ExStyleOf(HWND window) {
  return static_cast<DWORD>(GetWindowLongPtrW(window, GWL_EXSTYLE));
}

bool IsChecked(HWND button) {
  DWORD_PTR state = 0;
  SendMessageTimeoutW(button, BM_GETCHECK, 0, 0, SMTO_ABORTIFHUNG, kReplyTimeoutMs, &state);
  return state == BST_CHECKED;
}

RECT RectInClient(HWND window, HWND form) {
  RECT rect{};
  GetWindowRect(window, &rect);
  // The two points are the rectangle's top left and bottom right corners, converted in one call.
  MapWindowPoints(HWND_DESKTOP, form, reinterpret_cast<POINT*>(&rect), 2);
  return rect;
}

SIZE ClientSize(HWND window) {
  RECT client{};
  GetClientRect(window, &client);
  return {client.right, client.bottom};
}

HWND FocusedWindow(DWORD threadId) {
  GUITHREADINFO info{};
  info.cbSize = sizeof info;
  // GetFocus would tell only of the calling thread's own input queue.
  return GetGUIThreadInfo(threadId, &info) ? info.hwndFocus : nullptr;
}

bool WaitUntil(const std::function<bool()>& condition, DWORD timeoutMs) {
  const ULONGLONG end = GetTickCount64() + timeoutMs;
  for (;;) {
    // Tested before the clock, so the condition gets at least one try even with a timeout of 0.
    if (condition()) {
      return true;
    }
    if (GetTickCount64() >= end) {
      return false;
    }
    Sleep(20);
  }
}

}  // namespace e2e
