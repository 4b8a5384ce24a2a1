#!/bin/sh
# Installs the build tree $1 under the prefix /usr into a fresh scratch root $2.
set -eu
build=$1 root=$2
rm -rf "$root"
DESTDIR="$root" "${CMAKE:-cmake}" --install "$build" --prefix /usr >/dev/null
