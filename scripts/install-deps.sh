#!/bin/sh
# Installs, through apt-get, whatever Pyrolune needs that is not already on
# this Debian 12 or 13 machine. Each argument names a group below; without
# any, `native`, which builds, runs and tests the Linux program. Does nothing
# when all is there. Package names are the release's own, unversioned, so one
# list serves both releases; a group of one release alone goes in its
# `_debianNN` list.
set -eu

# The Linux program: build, tests on a private X display and through AT-SPI,
# the Debian package and its checks. The release build's configure looks for
# all of these, so `scripts/run.sh` needs them too. clang-format goes by its
# version, which both releases have, so the style check judges alike on each.
native="cmake ninja-build g++ libgtest-dev googletest python3 clang-format-19
qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins libgl-dev libxcb1-dev
xvfb openbox xdotool x11-utils imagemagick librsvg2-bin libxml2-utils
fonts-dejavu-core fonts-liberation
dbus dbus-daemon at-spi2-core python3-pyatspi libx11-6 libxtst6 qt6-gtk-platformtheme xsettingsd
desktop-file-utils appstream dpkg-dev lintian"
native_debian12=""
# Debian 13 on: a screen reader and its speech server, for the test of what
# is spoken of a new result (Debian 12's Qt 6.4 announces none).
native_debian13="orca speech-dispatcher espeak-ng"

# The Windows programs: both cross compilers, Wine to run the tests, and the
# emulated 32-bit PC that runs the 32-bit program (scripts/windows32-image.sh,
# scripts/windows32-run.sh).
windows="g++-mingw-w64-x86-64 g++-mingw-w64-i686 binutils-mingw-w64 wine64
fonts-wine icoutils qemu-system-x86 mmdebstrap busybox-static e2fsprogs nsis python3-yaml"
windows_debian12=""
windows_debian13=""

# The fuzz workflow alone: the release's own clang and its libFuzzer.
fuzz="clang libclang-rt-dev"
fuzz_debian12=""
fuzz_debian13=""

# The web page, on its own (scripts/run-web.sh): CMake and Ninja, Emscripten
# to build it, the font it ships with fontTools and Brotli to cut it down to
# what the windows draw (WOFF2); Chromium and Firefox ESR (driven over
# WebDriver BiDi with Debian's websocket client) to test it headless, npm to
# fetch the pinned axe-core that checks it.
web="cmake ninja-build python3 emscripten fonts-liberation python3-fonttools python3-brotli
chromium firefox-esr python3-websocket npm"
web_debian12=""
web_debian13=""

# What scripts/debian13.sh needs to make its Debian 13 root.
debian13="mmdebstrap"
debian13_debian12=""
debian13_debian13=""

release=$(. /etc/os-release && echo "${VERSION_ID:-}")
case "$release" in
  12|13) ;;
  *) echo "install-deps.sh: Debian 12 or 13 expected, found '${release:-unknown}'" >&2; exit 1 ;;
esac

[ $# -gt 0 ] || set -- native
packages=""
for group in "$@"; do
  case "$group" in
    native|windows|fuzz|web|debian13) ;;
    *) echo "install-deps.sh: unknown group '$group' (native, windows, fuzz, web, debian13)" >&2; exit 2 ;;
  esac
  eval "packages=\"\$packages \$$group \$${group}_debian$release\""
done


missing=""
for package in $packages; do
  # A machine's own Node.js (not Debian's) brings its npm with it, and
  # Debian's npm conflicts with that Node.js: an npm on PATH will do.
  [ "$package" = npm ] && command -v npm >/dev/null 2>&1 && continue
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
