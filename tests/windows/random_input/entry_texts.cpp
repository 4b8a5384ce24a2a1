#include "tests/windows/random_input/entry_texts.h"

#include <array>
#include <map>
#include <stdexcept>
#include <utility>

#include "tests/windows/random_input/rules.h"

namespace random_input {
namespace {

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
  return Pick(rng, Row(L"signs")) + Decimal(rng);
}

std::wstring Prefixed(Random& rng) {
  const Fields& prefix = Pick(rng, Rows(L"prefix"));
  return prefix.at(0) +
         Characters(rng, Chance(rng, 0.8) ? prefix.at(2) : Text(L"typable"), Between(rng, 0, 9));
}

std::wstring Limit(Random& rng) {
  return Pick(rng, Row(L"limits"));
}

std::wstring Junk(Random& rng) {
  return Characters(rng, Text(L"typable"), Between(rng, 1, 12));
}

// 255 characters and more: leading zeros keep a number's value, so the
// length alone decides.
std::wstring Long(Random& rng) {
  const long long longest = Number(L"longest text");
  const auto length =
      static_cast<std::size_t>(Pick(rng, std::array{longest, longest + 1, Between(rng, 255, 400)}));
  const std::wstring number = Pick(rng, std::array{Decimal, Prefixed, Junk})(rng);
  if (number.size() < length && Chance(rng, 0.7)) {
    return std::wstring(length - number.size(), L'0') + number;
  }
  std::wstring repeated;
  while (repeated.size() < length) {
    repeated += number.empty() ? L"0" : number;
  }
  return repeated.substr(0, length);
}

std::wstring Empty(Random&) {
  return L"";
}

using Kind = std::wstring (*)(Random&);

// The kinds of text by their names in the rules, each as often as it stands
// there.
std::vector<Kind> Kinds() {
  const std::map<std::wstring, Kind> named = {
      {L"decimal", Decimal}, {L"signed", Signed}, {L"prefixed", Prefixed}, {L"limit", Limit},
      {L"junk", Junk},       {L"long", Long},     {L"empty", Empty}};
  std::vector<Kind> kinds;
  for (const std::wstring& name : Row(L"text kinds")) {
    const auto found = named.find(name);
    if (found == named.end()) {
      throw std::runtime_error("the rules name a kind of text the driver does not know");
    }
    kinds.push_back(found->second);
  }
  return kinds;
}

}  // namespace

long long Between(Random& rng, long long first, long long last) {
  return std::uniform_int_distribution<long long>(first, last)(rng);
}

bool Chance(Random& rng, double probability) {
  return std::uniform_real_distribution<double>(0, 1)(rng) < probability;
}

std::wstring RandomEntryText(Random& rng) {
  static const std::vector<Kind> kinds = Kinds();
  std::wstring text = Pick(rng, kinds)(rng);
  if (Chance(rng, 0.15)) {
    text = std::wstring(static_cast<std::size_t>(Between(rng, 1, 3)), L' ') + text;
  }
  return text;
}

std::wstring RefusedText(Random& rng) {
  return L"x" + Characters(rng, Text(L"refused letters"), 3);
}

}  // namespace random_input
