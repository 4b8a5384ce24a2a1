#!/bin/sh
# Checks the control fields of the package that unpack-deb.sh built into
# $1.cpack: name, version $2, this machine's architecture, and Depends naming
# the Qt libraries the program links and the font its layouts are measured for.
set -eu
deb=$(ls "$1.cpack"/pyrolune_*.deb)
failed=0
expect_field() {
  actual=$(dpkg-deb -f "$deb" "$1")
  [ "$actual" = "$2" ] || { echo "FAIL: $1 is '$actual', expected '$2'" >&2; failed=1; }
}
expect_field Package pyrolune
expect_field Version "$2"
expect_field Architecture "$(dpkg --print-architecture)"
depends=$(dpkg-deb -f "$deb" Depends)
for package in libqt6core6 libqt6gui6 libqt6widgets6 fonts-liberation; do
  case ", $depends," in
    *", $package "*|*", $package,"*) ;;
    *) echo "FAIL: Depends lacks $package: $depends" >&2; failed=1 ;;
  esac
done
exit $failed
