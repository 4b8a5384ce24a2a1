// Implements what crosses the Win32 API boundary for the back end: text as
// UTF-16 (the program holds UTF-8), line breaks as CR LF, and a failed call
// as a std::runtime_error carrying the system's own description of the error.

#include <climits>
#include <cwctype>
#include <stdexcept>
#include <string>

#include "toolkit/win32/backend_parts.h"

namespace tk::win32 {
namespace {

int LengthOf(std::size_t size, std::string_view what) {
  if (size > static_cast<std::size_t>(INT_MAX)) {
    throw std::runtime_error(std::string(what) + ": text too long");
  }
  return static_cast<int>(size);
}

std::string SystemDescription(DWORD error) {
  wchar_t* buffer = nullptr;
  const DWORD length = FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, error, 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
  if (length == 0) {
    return "";
  }
  std::wstring description(buffer, length);
  LocalFree(buffer);
  while (!description.empty() && iswspace(description.back())) {
    description.pop_back();
  }
  return Narrow(description);
}

}  // namespace

std::wstring Widen(std::string_view utf8) {
  if (utf8.empty()) {
    return {};
  }
  const int size = LengthOf(utf8.size(), "MultiByteToWideChar");
  const int length = Checked(MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, nullptr, 0),
                             "MultiByteToWideChar");
  std::wstring wide(static_cast<std::size_t>(length), L'\0');
  Checked(MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, wide.data(), length),
          "MultiByteToWideChar");
  return wide;
}

std::string Narrow(std::wstring_view utf16) {
  if (utf16.empty()) {
    return {};
  }
  const int size = LengthOf(utf16.size(), "WideCharToMultiByte");
  const int length =
      Checked(WideCharToMultiByte(CP_UTF8, 0, utf16.data(), size, nullptr, 0, nullptr, nullptr),
              "WideCharToMultiByte");
  std::string narrow(static_cast<std::size_t>(length), '\0');
  Checked(
      WideCharToMultiByte(CP_UTF8, 0, utf16.data(), size, narrow.data(), length, nullptr, nullptr),
      "WideCharToMultiByte");
  return narrow;
}

std::string WithCrLf(std::string_view text) {
  std::string converted;
  for (const char c : text) {
    if (c == '\n') {
      converted += '\r';
    }
    converted += c;
  }
  return converted;
}

std::string WithoutCr(std::string_view text) {
  std::string converted;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\r' || i + 1 == text.size() || text[i + 1] != '\n') {
      converted += text[i];
    }
  }
  return converted;
}

std::wstring WindowText(HWND window) {
  const int length = GetWindowTextLengthW(window);
  std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
  text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), length + 1)));
  return text;
}

void ThrowLastError(std::string_view call) {
  const DWORD error = GetLastError();
  const std::string description = SystemDescription(error);
  throw std::runtime_error(std::string(call) + " failed" +
                           (description.empty() ? "" : ": " + description) + " (error " +
                           std::to_string(error) + ")");
}

}  // namespace tk::win32
