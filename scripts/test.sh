#!/bin/sh
# Installs what is missing, then configures, builds and runs every test of
# each target through its workflow preset (CMakePresets.json). The 32-bit
# Windows build only has its file checked: this machine cannot run it. The
# last two build, check and pack what ships: the Windows zips and the Debian
# package. Arguments name the workflows to run instead of all of them
# (`scripts/test.sh debug deb`); only their packages are installed.
set -eu
cd "$(dirname "$0")/.."
[ $# -gt 0 ] || set -- debug fuzz windows-x86_64 windows-i686 windows-release deb
groups=""
for target in "$@"; do
  case "$target" in
    debug|deb) group=native ;;
    fuzz) group=fuzz ;;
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
