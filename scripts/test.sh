#!/bin/sh
# Installs what is missing, builds every preset and runs every test.
set -eu
cd "$(dirname "$0")/.."
scripts/install-deps.sh
for preset in debug fuzz windows-x86_64; do
  cmake --preset "$preset"
  cmake --build --preset "$preset"
  ctest --preset "$preset"
done
# This machine cannot execute 32-bit programs: the 32-bit build runs only the
# checks of its file (resources, imports), not the program.
cmake --preset windows-i686
cmake --build --preset windows-i686
ctest --preset windows-i686
