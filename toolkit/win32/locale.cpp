// Implements the thousands separator for Win32: at start-up the user's
// default locale becomes the thread's (SetThreadLocale), whose LOCALE_STHOUSAND
// is read with GetLocaleInfoW and kept as the locale's own text in UTF-8,
// a no-break space or an empty separator included. The same call reads it
// again when the regional settings change.

#include "toolkit/win32/backend_parts.h"

namespace tk::win32 {
namespace {

constexpr const char* kUnreadable = ",";

}  // namespace

void AdoptUserLocale() {
  // On failure the thread keeps the locale it has, which is read all the same.
  SetThreadLocale(GetUserDefaultLCID());
}

std::string ReadThousandsSeparator() {
  const LCID locale = GetThreadLocale();
  const int length = GetLocaleInfoW(locale, LOCALE_STHOUSAND, nullptr, 0);
  if (length <= 0) {
    return kUnreadable;
  }
  std::wstring separator(static_cast<std::size_t>(length), L'\0');
  if (GetLocaleInfoW(locale, LOCALE_STHOUSAND, separator.data(), length) != length) {
    return kUnreadable;
  }
  separator.pop_back();  // the terminating NUL
  return Narrow(separator);
}

}  // namespace tk::win32
