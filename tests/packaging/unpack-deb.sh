#!/bin/sh
# Builds the Debian package of the build tree $1 into $2.cpack and unpacks it
# into a fresh scratch root $2, as dpkg would lay it out on a system.
set -eu
build=$1 root=$2
rm -rf "$root" "$root.cpack"
"${CPACK:-cpack}" --config "$build/CPackConfig.cmake" -B "$root.cpack" >/dev/null
dpkg-deb -x "$root.cpack"/pyrolune_*.deb "$root"
