#!/bin/sh
# Checks the package that unpack-deb.sh built into $1.cpack and unpacked into
# $1: its name, its version $2 with a revision naming the Debian release it
# was built on (in the file's name too), this machine's architecture, and
# Depends naming, for every library the program links, the package of this
# release that holds it, and the font its layouts are measured for.
set -eu
root=$1
deb=$(ls "$root.cpack"/pyrolune_*.deb)
failed=0
fail() { echo "FAIL: $*" >&2; failed=1; }
expect_field() {
  actual=$(dpkg-deb -f "$deb" "$1")
  [ "$actual" = "$2" ] || fail "$1 is '$actual', expected '$2'"
}
release=$(. /etc/os-release && echo "${VERSION_ID:-}")
version="$2-1${release:+~deb$release}"
architecture=$(dpkg --print-architecture)
expect_field Package pyrolune
expect_field Version "$version"
expect_field Architecture "$architecture"
[ "$(basename "$deb")" = "pyrolune_${version}_$architecture.deb" ] ||
  fail "the file is named $(basename "$deb")"

depends=$(dpkg-deb -f "$deb" Depends)
libraries=$(readelf -d "$root/usr/bin/pyrolune" | sed -n 's/.*(NEEDED).*\[\(.*\)\]$/\1/p')
[ -n "$libraries" ] || fail "the program links no library"
packages=fonts-liberation
multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH)
for library in $libraries; do
  # The package of this release that holds it for this architecture (not a
  # 32-bit copy elsewhere): libqt6core6 on Debian 12, libqt6core6t64 on 13.
  owner=$(dpkg-query -S "*/$multiarch/$library" | sed -n '1s/[:,].*//p')
  [ -n "$owner" ] || fail "no package holds $library"
  packages="$packages $owner"
done
for package in $packages; do
  case ", $depends," in
    *", $package "*|*", $package,"*) ;;
    *) fail "Depends lacks $package: $depends" ;;
  esac
done
exit $failed
