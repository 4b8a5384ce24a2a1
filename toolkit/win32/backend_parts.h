#pragma once

// The Win32 back end's own helpers, shared between its files; private to
// toolkit/win32/. Each is defined in the file named beside it.

#include <windows.h>

#include <exception>
#include <optional>
#include <string>
#include <string_view>

#include "toolkit/backend.h"
#include "toolkit/input.h"

namespace tk::win32 {

// api_boundary.cpp: UTF-8 inside the program, UTF-16 at the system's API.
std::wstring Widen(std::string_view utf8);
std::string Narrow(std::wstring_view utf16);
// Line breaks as Windows controls and dialogs want them ("\r\n"), and back
// to the core's "\n".
std::string WithCrLf(std::string_view text);
std::string WithoutCr(std::string_view text);
std::wstring WindowText(HWND window);
// The calling thread's last error, as an exception naming the failed call.
[[noreturn]] void ThrowLastError(std::string_view call);

// What `answer` returns; a failure it throws cannot cross the system's
// window procedure, so the core shows it and the message is answered 0.
template <class Answer>
LRESULT AnsweredInside(Answer&& answer) {
  try {
    return answer();
  } catch (...) {
    input::BackEndFailed(std::current_exception());
    return 0;
  }
}

// `result` when the call succeeded (a non-null handle, a non-zero value);
// otherwise its last error is thrown.
template <class Result>
Result Checked(Result result, std::string_view call) {
  if (!result) {
    ThrowLastError(call);
  }
  return result;
}

// locale.cpp: the user's default locale becomes the thread's, whose
// thousands separator is read as the locale's own text: "" for none, ","
// when it cannot be read.
void AdoptUserLocale();
std::string ReadThousandsSeparator();

// resources.cpp: the program file, its RCDATA layouts, and its icon
// "MAINICON" for a window's caption and taskbar button (none when the
// program embeds none).
std::string ReadExecutablePath();
std::optional<std::string> ReadLayoutResource(const std::string& name);
void SetApplicationIcon(HWND window);

// message_box.cpp: the modal boxes. `owner` may be null.
void RunMessageBox(HWND owner, HFONT font, const std::string& caption, const std::string& text);
ErrorChoice RunErrorBox(HWND owner, const std::string& caption, const std::string& text);

// message_loop.cpp: the event loop, until WM_QUIT. Focus rectangles and
// access-key underlines show only after keyboard use: hidden in a new
// window and after mouse input.
void RunMessageLoop();
void HideFocusCues(HWND window);

inline WORD LowWord(WPARAM value) {
  return static_cast<WORD>(value & 0xFFFF);
}
inline WORD HighWord(WPARAM value) {
  return static_cast<WORD>((value >> 16) & 0xFFFF);
}

}  // namespace tk::win32
