#include "tests/windows/random_input/oracle.h"

#include <algorithm>
#include <cwctype>
#include <utility>

namespace random_input {
namespace {

constexpr std::size_t kLongestText = 255;           // in UTF-8 bytes; every typed character is one
constexpr std::int64_t kWienConstant = 28'980'000;  // kelvin times ångström

int DigitValue(wchar_t character) {
  if (character >= L'0' && character <= L'9') {
    return character - L'0';
  }
  const wchar_t lower = static_cast<wchar_t>(std::towlower(static_cast<wint_t>(character)));
  if (lower >= L'a' && lower <= L'z') {
    return lower - L'a' + 10;
  }
  return -1;
}

// Strips one radix prefix off `text` and names its radix.
int TakeRadix(std::wstring_view& text) {
  for (const auto& [prefix, radix] : {std::pair{L"0x", 16},
                                      {L"0X", 16},
                                      {L"$", 16},
                                      {L"x", 16},
                                      {L"X", 16},
                                      {L"%", 2},
                                      {L"&", 8}}) {
    if (text.starts_with(prefix)) {
      text.remove_prefix(std::wstring_view(prefix).size());
      return radix;
    }
  }
  return 10;
}

}  // namespace

std::optional<std::int32_t> ParseEntry(std::wstring_view text) {
  if (text.size() > kLongestText) {
    return std::nullopt;
  }
  while (!text.empty() && (text.front() == L' ' || text.front() == L'\t')) {
    text.remove_prefix(1);
  }
  const bool negative = !text.empty() && text.front() == L'-';
  if (!text.empty() && (text.front() == L'-' || text.front() == L'+')) {
    text.remove_prefix(1);
  }
  const int radix = TakeRadix(text);
  if (text.empty()) {
    return std::nullopt;
  }
  // Past 2^32 every value is refused; the cap keeps the sum from overflowing.
  constexpr std::int64_t kCap = std::int64_t{1} << 33;
  std::int64_t magnitude = 0;
  for (const wchar_t character : text) {
    const int digit = DigitValue(character);
    if (digit < 0 || digit >= radix) {
      return std::nullopt;
    }
    magnitude = std::min(magnitude * radix + digit, kCap);
  }
  if (radix == 10) {
    const std::int64_t limit = negative ? std::int64_t{1} << 31 : (std::int64_t{1} << 31) - 1;
    if (magnitude > limit) {
      return std::nullopt;
    }
    return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
  }
  if (magnitude >= std::int64_t{1} << 32) {
    return std::nullopt;
  }
  // 32 bits, read as two's complement.
  const auto bits = static_cast<std::uint32_t>(negative ? -magnitude : magnitude);
  return static_cast<std::int32_t>(bits);
}

std::wstring TemperatureText(std::int32_t wavelength, int unit, int scale,
                             std::wstring_view separator) {
  const std::int64_t angstroms = std::int64_t{wavelength} * (unit == kNanometres ? 10 : 1);
  // K = W / a; C = K - 273.15 = (100 W - 27315 a) / 100 a;
  // F = 9/5 K - 459.67 = (180 W - 45967 a) / 100 a. Division truncates.
  std::int64_t degrees = 0;
  switch (scale) {
    case 0:
      degrees = kWienConstant / angstroms;
      break;
    case 1:
      degrees = (100 * kWienConstant - 27'315 * angstroms) / (100 * angstroms);
      break;
    default:
      degrees = (180 * kWienConstant - 45'967 * angstroms) / (100 * angstroms);
      break;
  }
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
