// Implements the thousands separator for Qt on Linux: the user's locale as
// the environment gives it (setlocale(LC_ALL, "")), its LC_NUMERIC thousands
// separator (nl_langinfo(THOUSEP)) kept as the locale's own text, converted
// to UTF-8 from the locale's character set where that is another.

#include <iconv.h>
#include <langinfo.h>

#include <cerrno>
#include <clocale>
#include <string_view>
#include <vector>

#include "toolkit/qt/backend_parts.h"

namespace tk::qt {
namespace {

constexpr const char* kUnreadable = ",";

std::optional<std::string> ToUtf8From(const char* codeset, const std::string& text) {
  iconv_t converter = iconv_open("UTF-8", codeset);
  if (converter == reinterpret_cast<iconv_t>(-1)) {
    return std::nullopt;
  }
  std::string input = text;
  std::vector<char> output(input.size() * 4 + 4);
  char* in = input.data();
  std::size_t inLeft = input.size();
  char* out = output.data();
  std::size_t outLeft = output.size();
  const std::size_t converted = iconv(converter, &in, &inLeft, &out, &outLeft);
  iconv_close(converter);
  if (converted == static_cast<std::size_t>(-1) || inLeft != 0) {
    return std::nullopt;
  }
  return std::string(output.data(), output.size() - outLeft);
}

}  // namespace

std::string ReadThousandsSeparator() {
  if (!std::setlocale(LC_ALL, "")) {
    return kUnreadable;
  }
  const char* separator = nl_langinfo(THOUSEP);
  if (!separator) {
    return kUnreadable;
  }
  const std::string text = separator;
  const char* codeset = nl_langinfo(CODESET);
  if (text.empty() || (codeset && std::string_view(codeset) == "UTF-8")) {
    return text;
  }
  if (!codeset || !*codeset) {
    return kUnreadable;
  }
  return ToUtf8From(codeset, text).value_or(kUnreadable);
}

}  // namespace tk::qt
