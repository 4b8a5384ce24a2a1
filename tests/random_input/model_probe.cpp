// The Windows driver's judge, asked from the command line, so that a test
// can hold it to the desktop and web runs' judge (models_agree_test.py).
//
// Usage: model_probe texts SEED COUNT   prints COUNT of the random user's texts
//        model_probe                     judges each line of its input: the
//          value or "refused", then for a wavelength of at least 1 the result
//          in each unit and scale, grouped by a comma

#include <cstdio>
#include <iostream>
#include <string>

#include "tests/windows/random_input/entry_texts.h"
#include "tests/windows/random_input/oracle.h"

namespace {

// The rules and the random user's texts are ASCII.
std::string Narrow(const std::wstring& text) {
  return std::string(text.begin(), text.end());
}

std::string Judged(const std::string& entry) {
  const std::optional<std::int32_t> value =
      random_input::ParseEntry(std::wstring(entry.begin(), entry.end()));
  if (!value) {
    return "refused";
  }
  std::string line = std::to_string(*value);
  for (int unit = 0; *value > 0 && unit < std::ssize(random_input::Units()); ++unit) {
    for (int scale = 0; scale < std::ssize(random_input::Scales()); ++scale) {
      // Appended in two steps: GCC 12 at -O3 misreads `" " + std::string&&`
      // as an overlapping copy (-Wrestrict).
      line += ' ';
      line += Narrow(random_input::TemperatureText(*value, unit, scale, L","));
    }
  }
  return line;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 4 && std::string(argv[1]) == "texts") {
    random_input::Random rng(static_cast<std::uint32_t>(std::stoul(argv[2])));
    for (long count = std::stol(argv[3]); count > 0; --count) {
      std::cout << Narrow(random_input::RandomEntryText(rng)) << '\n';
    }
    return 0;
  }
  if (argc != 1) {
    std::fprintf(stderr, "usage: %s [texts SEED COUNT]\n", argv[0]);
    return 2;
  }
  for (std::string entry; std::getline(std::cin, entry);) {
    std::cout << Judged(entry) << '\n';
  }
  return 0;
}
