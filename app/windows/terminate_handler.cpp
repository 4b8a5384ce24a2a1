// The program's terminate handler on Windows, in place of the C++ runtime's
// verbose one, which prints the pending exception's demangled type to the
// standard error of a console. A GUI program has no console to read it on,
// and the demangler that handler brings along is a ninth of the program.
// Terminate ends the program as before.

#include <cstdlib>
#include <exception>

namespace __gnu_cxx {

void __verbose_terminate_handler() {
  std::abort();
}

}  // namespace __gnu_cxx
