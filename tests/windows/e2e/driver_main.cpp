// Drives the Windows program end to end, from another process under the same
// Wine server: finds its windows and controls, types, tabs and clicks with
// real input, and reads what it shows.
//
// Usage: pyrolune_e2e_driver [gtest flags] PYROLUNE_EXE WITHOUT_FORMULAE_EXE
//                            PROMPT_HOST_EXE [LOCALE_SEPARATOR]

#include <gtest/gtest.h>
#include <windows.h>

#include <cstdio>

#include "support/wide_argument.h"
#include "tests/windows/e2e/driver_arguments.h"

namespace e2e {
namespace {

DriverArguments arguments;

}  // namespace

const DriverArguments& Arguments() {
  return arguments;
}

}  // namespace e2e

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  if (argc < 4 || argc > 5) {
    std::fprintf(stderr,
                 "usage: %s PYROLUNE_EXE WITHOUT_FORMULAE_EXE PROMPT_HOST_EXE [LOCALE_SEPARATOR]\n",
                 argv[0]);
    return 2;
  }
  e2e::arguments = {pyrolune_support::WideArgument(argv[1]),
                    pyrolune_support::WideArgument(argv[2]),
                    pyrolune_support::WideArgument(argv[3]),
                    argc == 5 ? pyrolune_support::WideArgument(argv[4]) : L","};
  return RUN_ALL_TESTS();
}
