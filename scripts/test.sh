#!/bin/sh
# Installs what is missing, then configures, builds and runs every test of
# each target through its workflow preset (CMakePresets.json). The Windows
# zips come before the 32-bit Windows build, whose tests run the 32-bit
# program from its zip in an emulated PC; then the Debian package, and the
# web page, built and tested in headless Chromium.
# Arguments name the workflows to run instead of all of them
# (`scripts/test.sh debug deb`); only their packages are installed.
set -eu
cd "$(dirname "$0")/.."
[ $# -gt 0 ] || set -- debug fuzz windows-x86_64 windows-release windows-i686 deb web
groups=""
for target in "$@"; do
  case "$target" in
    debug|deb) group=native ;;
    fuzz) group=fuzz ;;
    web) group=web ;;
    windows-*) group=windows ;;
    *) echo "test.sh: unknown workflow '$target'" >&2; exit 2 ;;
  esac
  case " $groups " in *" $group "*) ;; *) groups="$groups $group" ;; esac
done
# shellcheck disable=SC2086
scripts/install-deps.sh $groups
for target in "$@"; do
  cmake --workflow --preset "$target"
done
