#!/bin/sh
# Installs, through apt-get, whatever Pyrolune needs that is not already on
# this Debian 12 or 13 machine. Each argument names a group below; without
# any, `native`, which builds, runs and tests the Linux program. Does nothing
# when all is there; on a terminal apt shows its progress. A group's `_bare`
# list comes without the packages its members merely recommend. Package
# names are the release's own, unversioned, so one list serves both releases;
# a group of one release alone goes in its `_debianNN` list.
set -eu

# What builds and runs the Linux program (`scripts/run.sh`): the compiler,
# CMake and Ninja, Qt, the fonts of the layouts, and dpkg-buildflags for the
# release build's hardening. A configure without the tests
# (-DPYROLUNE_TESTS=OFF) looks for nothing more.
run="cmake ninja-build g++ dpkg-dev qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins
libgl-dev libxcb1-dev fonts-liberation"
run_debian12=""
run_debian13=""

# What tests it: GoogleTest, the private X display, AT-SPI, the Debian
# package's checks; and the window managers the end-to-end tests run under
# (KWin draws its frame with Breeze), bare: what KWin recommends is a whole
# desktop, some 900 packages on Debian 12. clang-format goes by its version,
# which both releases have, so the style check judges alike on each;
# xsettingsd changes the desktop's theme while the program runs.
test="libgtest-dev googletest python3 clang-format-19
xvfb xdotool wmctrl x11-utils imagemagick librsvg2-bin libxml2-utils fonts-dejavu-core
openbox dbus dbus-daemon at-spi2-core python3-pyatspi libx11-6 libxtst6 qt6-gtk-platformtheme
xsettingsd desktop-file-utils appstream lintian"
test_bare="xfwm4 fluxbox icewm metacity kwin-x11 kwin-style-breeze"
test_debian12=""
# Debian 13 on: a screen reader and its speech server, for the test of what
# is spoken of a new result (Debian 12's Qt 6.4 announces none); KWin 6's
# shortcut daemon, without which Alt+F4 closes nothing (kwin-x11 does not
# depend on it).
test_debian13="orca speech-dispatcher espeak-ng kglobalacceld"

# Both: what the debug and deb workflows need.
native="$run $test"
native_debian12="$run_debian12 $test_debian12"
native_debian13="$run_debian13 $test_debian13"
native_bare="$test_bare"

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
# what the windows draw (WOFF2); Chromium and Firefox ESR to test it
# headless, both driven over WebDriver BiDi with Debian's websocket client
# (chromedriver opens Chromium's), npm to fetch the pinned axe-core that
# checks it; and what the screen reader's test of the page needs: Chromium
# on a private X display with a session bus, AT-SPI, Orca and its speech
# server (the X tools of the desktop's tests).
web="cmake ninja-build python3 emscripten fonts-liberation python3-fonttools python3-brotli
chromium chromium-driver firefox-esr python3-websocket npm
xvfb openbox xdotool x11-utils imagemagick libx11-6 dbus dbus-daemon at-spi2-core
python3-pyatspi orca speech-dispatcher"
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
bare=""
for group in "$@"; do
  case "$group" in
    run|test|native|windows|fuzz|web|debian13) ;;
    *) echo "install-deps.sh: unknown group '$group' (run, test, native, windows, fuzz, web, debian13)" >&2; exit 2 ;;
  esac
  eval "packages=\"\$packages \$$group \$${group}_debian$release\""
  eval "bare=\"\$bare \${${group}_bare:-}\""
done


missing_of() {
  for package in "$@"; do
    # A machine's own Node.js (not Debian's) brings its npm with it, and
    # Debian's npm conflicts with that Node.js: an npm on PATH will do.
    [ "$package" = npm ] && command -v npm >/dev/null 2>&1 && continue
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
      printf ' %s' "$package"
    fi
  done
}
# shellcheck disable=SC2086
missing=$(missing_of $packages)
# shellcheck disable=SC2086
missing_bare=$(missing_of $bare)
[ -z "$missing$missing_bare" ] && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
echo "Installing:$missing$missing_bare"
# apt's progress on a terminal; a log (CI's) gets its lines without it.
quiet=""
[ -t 1 ] || quiet="-q"
# shellcheck disable=SC2086
$sudo env DEBIAN_FRONTEND=noninteractive apt-get update $quiet
# shellcheck disable=SC2086
[ -z "$missing" ] || $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y $quiet $missing
# shellcheck disable=SC2086
[ -z "$missing_bare" ] ||
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $quiet $missing_bare
