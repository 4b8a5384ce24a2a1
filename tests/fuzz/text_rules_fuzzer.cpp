// Feeds arbitrary bytes to the whole-number text rules and holds every answer
// to a second reading of the same rules, built differently: a regular
// expression for the shape and std::from_chars for the digits. Any value the
// parser accepts must also survive both formatters and come back unchanged.

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

#include "calc/whole_number.h"

namespace {

constexpr std::size_t kMaxTextLength = 255;

// Separators that locales use, multi-byte ones included, and none.
const char* const kSeparators[] = {",", ".", "'", " ", "\u00A0", "\u202F", "\u066C", ""};

std::string_view current_input;

[[noreturn]] void Fault(const std::string& what) {
  std::fprintf(stderr, "%s\ninput (%zu bytes): ", what.c_str(), current_input.size());
  for (const char byte : current_input) {
    std::fprintf(stderr, "\\x%02x", static_cast<unsigned char>(byte));
  }
  std::fputc('\n', stderr);
  std::abort();
}

void Require(bool holds, const std::string& what) {
  if (!holds) {
    Fault(what);
  }
}

std::optional<std::int32_t> Parse(std::string_view text) {
  try {
    return ParseWholeNumber(text);
  } catch (const EConvertError&) {
    return std::nullopt;
  }
}

unsigned RadixOfPrefix(const std::string& prefix) {
  if (prefix.empty()) {
    return 10;
  }
  if (prefix == "%") {
    return 2;
  }
  if (prefix == "&") {
    return 8;
  }
  return 16;
}

// The rules read afresh: blanks, sign, prefix and digits by shape; decimal in
// the signed range; other radixes as 32 unsigned bits, negated modulo 2^32.
std::optional<std::int32_t> ExpectedValue(std::string_view text) {
  static const std::regex shape("[ \\t]*([+-]?)(0x|0X|\\$|x|X|%|&)?([0-9A-Fa-f]+)");
  const std::string owned(text);
  std::smatch parts;
  if (text.size() > kMaxTextLength || !std::regex_match(owned, parts, shape)) {
    return std::nullopt;
  }
  const bool negative = parts[1] == "-";
  const unsigned radix = RadixOfPrefix(parts[2]);
  const std::string digits = parts[3];
  std::uint64_t magnitude = 0;
  const char* end = digits.data() + digits.size();
  const auto [stop, error] =
      std::from_chars(digits.data(), end, magnitude, static_cast<int>(radix));
  if (stop != end || error != std::errc()) {
    return std::nullopt;
  }
  if (radix == 10) {
    if (magnitude > (negative ? 2'147'483'648U : 2'147'483'647U)) {
      return std::nullopt;
    }
    const auto value = static_cast<std::int64_t>(magnitude);
    return static_cast<std::int32_t>(negative ? -value : value);
  }
  if (magnitude > UINT32_MAX) {
    return std::nullopt;
  }
  const std::uint64_t bits = negative ? (std::uint64_t{1} << 32) - magnitude : magnitude;
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(bits));
}

// Returns the value the parser accepted, once it agrees with the rules.
std::optional<std::int32_t> CheckParse(std::string_view text) {
  const std::optional<std::int32_t> got = Parse(text);
  const std::optional<std::int32_t> expected = ExpectedValue(text);
  Require(got == expected, "ParseWholeNumber gave " +
                               (got ? std::to_string(*got) : std::string("a refusal")) +
                               ", the rules give " +
                               (expected ? std::to_string(*expected) : std::string("a refusal")));
  return got;
}

std::vector<std::string> Split(const std::string& text, const std::string& separator) {
  if (separator.empty()) {
    return {text};
  }
  std::vector<std::string> pieces;
  std::size_t start = 0;
  for (std::size_t at = text.find(separator); at != std::string::npos;
       at = text.find(separator, start)) {
    pieces.push_back(text.substr(start, at - start));
    start = at + separator.size();
  }
  pieces.push_back(text.substr(start));
  return pieces;
}

bool AllDigits(const std::string& text) {
  return text.find_first_not_of("0123456789") == std::string::npos;
}

// Grouped from the units digit in threes, the first group one to three digits
// with no leading zero (no grouping at all without a separator); the digits
// alone read back as the value.
void CheckTemperatureText(std::int32_t value, const std::string& separator) {
  SetThousandsSeparator(separator);
  const std::string text = FormatTemperature(value);
  const std::string what = "FormatTemperature(" + std::to_string(value) + ") with separator \"" +
                           separator + "\" gave \"" + text + "\"";
  const bool negative = text.starts_with('-');
  const std::vector<std::string> groups = Split(text.substr(negative ? 1 : 0), separator);
  std::string digits;
  for (std::size_t i = 0; i < groups.size(); ++i) {
    const std::string& group = groups[i];
    const bool sized = separator.empty() ? !group.empty()
                       : i == 0          ? !group.empty() && group.size() <= 3
                                         : group.size() == 3;
    Require(sized && AllDigits(group), what);
    digits += group;
  }
  Require(digits.size() == 1 || digits[0] != '0', what);
  Require(negative == (value < 0), what);
  Require(Parse((negative ? "-" : "") + digits) == value, what);
}

void CheckFormatters(std::int32_t value) {
  const std::string plain = FormatWholeNumber(value);
  Require(Parse(plain) == value,
          "FormatWholeNumber(" + std::to_string(value) + ") gave \"" + plain + "\"");
  for (const char* separator : kSeparators) {
    CheckTemperatureText(value, separator);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  current_input = text;
  if (const std::optional<std::int32_t> accepted = CheckParse(text)) {
    CheckFormatters(*accepted);
  }
  // The first four bytes as a value reach every 32-bit number, not only those
  // whose text the fuzzer has found.
  std::uint32_t bits = 0;
  std::memcpy(&bits, data, size < sizeof bits ? size : sizeof bits);
  CheckFormatters(static_cast<std::int32_t>(bits));
  return 0;
}
