#include "calc/whole_number.h"

#include <utility>

namespace {

constexpr std::size_t kMaxTextLength = 255;
// Decimal magnitudes follow the signed range, asymmetric about zero.
constexpr std::uint64_t kMaxDecimalPositive = 2'147'483'647;
constexpr std::uint64_t kMaxDecimalNegative = 2'147'483'648;
// The other radixes fill all 32 bits; the sign then wraps in two's complement.
constexpr std::uint64_t kMaxRadixMagnitude = 4'294'967'295;
constexpr unsigned kNotADigit = 36;  // not below any radix
constexpr std::size_t kDigitsPerGroup = 3;

[[noreturn]] void Fail(const char* reason) {
  throw EConvertError(reason);
}

void SkipBlanks(std::string_view& text) {
  const std::size_t first = text.find_first_not_of(" \t");
  text.remove_prefix(first == std::string_view::npos ? text.size() : first);
}

// Removes a leading sign; true when it was a minus.
bool TakeSign(std::string_view& text) {
  if (text.starts_with('-')) {
    text.remove_prefix(1);
    return true;
  }
  if (text.starts_with('+')) {
    text.remove_prefix(1);
  }
  return false;
}

// Removes a radix prefix and returns the radix it selects, 10 without one.
unsigned TakeRadix(std::string_view& text) {
  if (text.starts_with("0x") || text.starts_with("0X")) {
    text.remove_prefix(2);
    return 16;
  }
  unsigned radix = 10;
  if (text.starts_with('$') || text.starts_with('x') || text.starts_with('X')) {
    radix = 16;
  } else if (text.starts_with('%')) {
    radix = 2;
  } else if (text.starts_with('&')) {
    radix = 8;
  }
  if (radix != 10) {
    text.remove_prefix(1);
  }
  return radix;
}

unsigned DigitValue(char c) {
  if (c >= '0' && c <= '9') {
    return static_cast<unsigned>(c - '0');
  }
  if (c >= 'a' && c <= 'f') {
    return static_cast<unsigned>(c - 'a') + 10;
  }
  if (c >= 'A' && c <= 'F') {
    return static_cast<unsigned>(c - 'A') + 10;
  }
  return kNotADigit;
}

// The whole of `digits` as a number in `radix`; fails on an empty text, a
// character that is not a digit of the radix, or a value above `max`. Stops as
// soon as the value passes `max`, so 64 bits never overflow however many
// digits follow.
std::uint64_t ReadDigits(std::string_view digits, unsigned radix, std::uint64_t max) {
  if (digits.empty()) {
    Fail("no digits");
  }
  std::uint64_t value = 0;
  for (const char c : digits) {
    const unsigned digit = DigitValue(c);
    if (digit >= radix) {
      Fail("not a digit of the number's radix");
    }
    value = value * radix + digit;
    if (value > max) {
      Fail("out of range");
    }
  }
  return value;
}

struct Separator {
  std::string text = ",";
  std::function<std::string()> source;
};

Separator& SeparatorStorage() {
  static Separator separator;
  return separator;
}

}  // namespace

std::int32_t ParseWholeNumber(std::string_view utf8) {
  // Bytes, not characters: they differ only in text that holds a non-ASCII
  // character, and such a text fails as not a number whatever its length.
  if (utf8.size() > kMaxTextLength) {
    Fail("longer than 255 characters");
  }
  std::string_view text = utf8;
  SkipBlanks(text);
  const bool negative = TakeSign(text);
  const unsigned radix = TakeRadix(text);
  const std::uint64_t max = radix != 10 ? kMaxRadixMagnitude
                            : negative  ? kMaxDecimalNegative
                                        : kMaxDecimalPositive;
  const auto magnitude = static_cast<std::uint32_t>(ReadDigits(text, radix, max));
  // Unsigned negation wraps modulo 2^32, which is the two's complement the
  // radix forms ask for and, for decimal, reaches -2,147,483,648 exactly.
  const std::uint32_t bits = negative ? 0U - magnitude : magnitude;
  return static_cast<std::int32_t>(bits);
}

std::string FormatWholeNumber(std::int32_t value) {
  return std::to_string(value);
}

std::string FormatTemperature(std::int32_t value) {
  // Widened first: the magnitude of the smallest 32-bit value needs 32 bits.
  const std::int64_t wide = value;
  const std::string digits = std::to_string(wide < 0 ? -wide : wide);
  std::string text = value < 0 ? "-" : "";
  if (digits.size() <= kDigitsPerGroup) {
    return text + digits;
  }
  const std::string& separator = ThousandsSeparator();
  for (std::size_t i = 0; i < digits.size(); ++i) {
    const std::size_t digits_left = digits.size() - i;
    if (i > 0 && digits_left % kDigitsPerGroup == 0) {
      text += separator;
    }
    text += digits[i];
  }
  return text;
}

void SetThousandsSeparator(std::string utf8) {
  Separator& separator = SeparatorStorage();
  separator.text = std::move(utf8);
  separator.source = nullptr;
}

void SetThousandsSeparatorSource(std::function<std::string()> source) {
  SeparatorStorage().source = std::move(source);
}

const std::string& ThousandsSeparator() {
  Separator& separator = SeparatorStorage();
  if (separator.source) {
    separator.text = separator.source();
    separator.source = nullptr;
  }
  return separator.text;
}
