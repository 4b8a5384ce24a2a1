#pragma once

// What the driver was given on its command line.

#include <string>

namespace e2e {

struct DriverArguments {
  std::wstring pyrolune;         // the program under test
  std::wstring withoutFormulae;  // the same program without the formulae's layout
  std::wstring promptHost;       // shows the toolkit's own prompt dialog
  // The thousands separator of the locale the driver runs under.
  std::wstring localeSeparator;
};

const DriverArguments& Arguments();

}  // namespace e2e
