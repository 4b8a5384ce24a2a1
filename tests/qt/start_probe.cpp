// Starts the Qt back end as the program's main() does, and ends: for the
// tests of a start where no window can be opened.

#include "toolkit/backend.h"

int main(int argc, char** argv) {
  const auto backend = tk::CreatePlatformBackend(argc, argv);
  return 0;
}
