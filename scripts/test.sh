#!/bin/sh
# Installs what is missing, then configures, builds and runs every test of
# each target through its workflow preset (CMakePresets.json). The 32-bit
# Windows build only has its file checked: this machine cannot run it. The
# last two build, check and pack what ships: the Windows zips and the Debian
# package. The web page is built and tested in headless Chromium.
set -eu
cd "$(dirname "$0")/.."
scripts/install-deps.sh
for target in debug fuzz windows-x86_64 windows-i686 windows-release deb web; do
  cmake --workflow --preset "$target"
done
