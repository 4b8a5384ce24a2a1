#!/bin/sh
# Installs, through apt-get, whatever Pyrolune needs to build, run and test
# that is not already on this Debian 12 machine. Does nothing when all is there.
set -eu
packages="cmake ninja-build g++ libgtest-dev googletest python3
qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins libgl-dev
g++-mingw-w64-x86-64 g++-mingw-w64-i686 binutils-mingw-w64 wine64
xvfb openbox xdotool x11-utils imagemagick icoutils
fonts-dejavu-core fonts-liberation fonts-wine libxml2-utils librsvg2-bin libxcb1-dev
dbus-daemon at-spi2-core python3-pyatspi libx11-6 libxtst6
desktop-file-utils appstream dpkg-dev lintian dbus qt6-gtk-platformtheme
clang-14 libclang-rt-14-dev"
# The web page: Emscripten to build it, Chromium to test it headless, and
# the font it ships (fonts-liberation, above).
packages="$packages
emscripten chromium"

missing=""
for package in $packages; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
    missing="$missing $package"
  fi
done
[ -z "$missing" ] && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
echo "Installing:$missing"
$sudo env DEBIAN_FRONTEND=noninteractive apt-get update -q
# shellcheck disable=SC2086
$sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -q $missing
