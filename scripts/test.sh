#!/bin/sh
# Installs what is missing, then configures, builds and runs every test of
# each target through its workflow preset (CMakePresets.json). The Windows
# zips come before the 32-bit Windows build, whose tests run the 32-bit
# program from its zip in an emulated PC; the Debian package comes last.
set -eu
cd "$(dirname "$0")/.."
scripts/install-deps.sh
for target in debug fuzz windows-x86_64 windows-release windows-i686 deb; do
  cmake --workflow --preset "$target"
done
