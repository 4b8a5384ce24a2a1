#include "tests/windows/random_input/oracle.h"

#include <algorithm>

#include "tests/windows/random_input/rules.h"

namespace random_input {
namespace {

struct Radix {
  std::wstring prefix;
  int radix;
};

// Longest first, so that "0x" is not read as the digit 0 and an "x".
std::vector<Radix> Radixes() {
  std::vector<Radix> radixes;
  for (const Fields& fields : Rows(L"prefix")) {
    radixes.push_back({fields.at(0), std::stoi(fields.at(1))});
  }
  std::ranges::stable_sort(radixes, std::ranges::greater{},
                           [](const Radix& radix) { return radix.prefix.size(); });
  return radixes;
}

// Strips one radix prefix off `text` and names its radix.
int TakeRadix(std::wstring_view& text) {
  static const std::vector<Radix> radixes = Radixes();
  for (const auto& [prefix, radix] : radixes) {
    if (text.starts_with(prefix)) {
      text.remove_prefix(prefix.size());
      return radix;
    }
  }
  return 10;
}

void SkipAny(std::wstring_view& text, const Fields& characters) {
  while (!text.empty() &&
         std::ranges::find(characters, std::wstring(1, text.front())) != characters.end()) {
    text.remove_prefix(1);
  }
}

int DigitValue(wchar_t character) {
  if (character >= L'0' && character <= L'9') {
    return character - L'0';
  }
  if (character >= L'a' && character <= L'z') {
    return character - L'a' + 10;
  }
  if (character >= L'A' && character <= L'Z') {
    return character - L'A' + 10;
  }
  return -1;
}

// The digits' value in `radix`, capped past every 32-bit value so that the
// sum cannot overflow; nullopt when a character is no digit of the radix.
std::optional<std::int64_t> Magnitude(std::wstring_view digits, int radix) {
  constexpr std::int64_t kCap = std::int64_t{1} << 33;
  std::int64_t magnitude = 0;
  for (const wchar_t character : digits) {
    const int digit = DigitValue(character);
    if (digit < 0 || digit >= radix) {
      return std::nullopt;
    }
    magnitude = std::min(magnitude * radix + digit, kCap);
  }
  return magnitude;
}

}  // namespace

const std::vector<std::wstring>& Scales() {
  return Row(L"scales");
}

const std::vector<std::wstring>& Units() {
  return Row(L"units");
}

std::optional<std::int32_t> ParseEntry(std::wstring_view text) {
  // The limit is of UTF-8 bytes; every character the driver types is one.
  if (text.size() > static_cast<std::size_t>(Number(L"longest text"))) {
    return std::nullopt;
  }
  SkipAny(text, Row(L"blanks"));
  const Fields& signs = Row(L"signs");
  const bool signed_ =
      !text.empty() && std::ranges::find(signs, std::wstring(1, text.front())) != signs.end();
  const bool negative = signed_ && text.front() == L'-';
  if (signed_) {
    text.remove_prefix(1);
  }
  const int radix = TakeRadix(text);
  const std::optional<std::int64_t> magnitude = Magnitude(text, radix);
  if (text.empty() || !magnitude) {
    return std::nullopt;
  }
  const std::int64_t value = negative ? -*magnitude : *magnitude;
  const std::vector<long long> range = Numbers(L"decimal range");
  if (radix == 10) {
    if (value < range.at(0) || value > range.at(1)) {
      return std::nullopt;
    }
    return static_cast<std::int32_t>(value);
  }
  if (*magnitude > 2 * range.at(1) + 1) {
    return std::nullopt;
  }
  // 32 bits, read as two's complement.
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
}

std::optional<std::wstring> MessageFor(const std::wstring& entry) {
  const std::optional<std::int32_t> value = ParseEntry(entry);
  if (!value) {
    return entry + Text(L"refused suffix");
  }
  if (*value < 0) {
    return Text(L"negative message");
  }
  return std::nullopt;
}

std::wstring TemperatureText(std::int32_t wavelength, int unit, int scale,
                             std::wstring_view separator) {
  const auto item = [](std::wstring_view rule, int position) {
    return Numbers(rule).at(static_cast<std::size_t>(position));
  };
  const std::int64_t angstroms = wavelength * item(L"unit angstroms", unit);
  const std::int64_t factor = item(L"scale factors", scale);
  const std::int64_t offset = item(L"scale offsets", scale);
  // Integer division truncates toward zero.
  const std::int64_t degrees =
      (factor * Number(L"wien constant") - offset * angstroms) / (100 * angstroms);
  const std::wstring digits = std::to_wstring(degrees < 0 ? -degrees : degrees);
  std::wstring grouped = degrees < 0 ? L"-" : L"";
  for (std::size_t index = 0; index < digits.size(); ++index) {
    if (index > 0 && (digits.size() - index) % 3 == 0) {
      grouped += separator;
    }
    grouped += digits[index];
  }
  return grouped;
}

}  // namespace random_input
