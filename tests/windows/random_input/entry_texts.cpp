#include "tests/windows/random_input/entry_texts.h"

#include <array>
#include <utility>

namespace random_input {
namespace {

constexpr std::size_t kLongestText = 255;
constexpr std::wstring_view kTypable =
    L"0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ+-$%& ";
constexpr std::array<std::pair<const wchar_t*, const wchar_t*>, 7> kPrefixes = {{
    {L"$", L"0123456789abcdefABCDEF"},
    {L"x", L"0123456789abcdef"},
    {L"X", L"0123456789ABCDEF"},
    {L"0x", L"0123456789abcdef"},
    {L"0X", L"0123456789ABCDEF"},
    {L"%", L"01"},
    {L"&", L"01234567"},
}};
constexpr std::array kLimits = {L"0",
                                L"1",
                                L"2147483647",
                                L"2147483648",
                                L"-2147483648",
                                L"4294967295",
                                L"$7FFFFFFF",
                                L"$80000000",
                                L"$FFFFFFFF",
                                L"$100000000",
                                L"%11111111111111111111111111111111",
                                L"&37777777777",
                                L"-$1",
                                L"-0"};

template <class Items>
auto Pick(Random& rng, const Items& items) {
  return items[static_cast<std::size_t>(Between(rng, 0, std::ssize(items) - 1))];
}

std::wstring Characters(Random& rng, std::wstring_view from, long long count) {
  std::wstring text;
  for (long long index = 0; index < count; ++index) {
    text += Pick(rng, from);
  }
  return text;
}

std::wstring Decimal(Random& rng) {
  const long long ranges[][2] = {{0, 9}, {1, 99'999}, {1, 2'147'483'647}};
  const auto& range = ranges[Between(rng, 0, 2)];
  return std::to_wstring(Between(rng, range[0], range[1]));
}

std::wstring Signed(Random& rng) {
  return (Chance(rng, 0.5) ? L"+" : L"-") + Decimal(rng);
}

std::wstring WithPrefix(Random& rng) {
  const auto& [prefix, digits] = Pick(rng, kPrefixes);
  return prefix + Characters(rng, Chance(rng, 0.8) ? digits : kTypable, Between(rng, 0, 9));
}

std::wstring Junk(Random& rng) {
  return Characters(rng, kTypable, Between(rng, 1, 12));
}

// 255 characters and more: leading zeros keep a number's value, so the
// length alone decides.
std::wstring LongText(Random& rng) {
  const auto length = static_cast<std::size_t>(
      Pick(rng, std::array{static_cast<long long>(kLongestText),
                           static_cast<long long>(kLongestText) + 1, Between(rng, 255, 400)}));
  const std::wstring number = Pick(rng, std::array{Decimal, WithPrefix, Junk})(rng);
  if (number.size() < length && Chance(rng, 0.7)) {
    return std::wstring(length - number.size(), L'0') + number;
  }
  std::wstring repeated;
  while (repeated.size() < length) {
    repeated += number.empty() ? L"0" : number;
  }
  return repeated.substr(0, length);
}

}  // namespace

long long Between(Random& rng, long long first, long long last) {
  return std::uniform_int_distribution<long long>(first, last)(rng);
}

bool Chance(Random& rng, double probability) {
  return std::uniform_real_distribution<double>(0, 1)(rng) < probability;
}

std::wstring RandomEntryText(Random& rng) {
  using Kind = std::wstring (*)(Random&);
  const std::array<Kind, 8> kinds = {
      Decimal,    Decimal, Signed,   WithPrefix,
      WithPrefix, Junk,    LongText, [](Random& r) -> std::wstring { return Pick(r, kLimits); }};
  std::wstring text = Pick(rng, kinds)(rng);
  if (Chance(rng, 0.15)) {
    text = std::wstring(static_cast<std::size_t>(Between(rng, 1, 3)), L' ') + text;
  }
  return text;
}

}  // namespace random_input
