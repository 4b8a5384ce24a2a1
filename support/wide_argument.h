#pragma once

// The Windows test and bench programs take their arguments as UTF-8 (main's
// argv, as mingw passes them) and hand them on to the wide-character API.

#include <windows.h>

#include <cstddef>
#include <string>

namespace pyrolune_support {

inline std::wstring WideArgument(const char* utf8) {
  const int length = MultiByteToWideChar(CP_UTF8, 0, utf8, -1, nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(length), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8, -1, wide.data(), length);
  wide.pop_back();
  return wide;
}

}  // namespace pyrolune_support
