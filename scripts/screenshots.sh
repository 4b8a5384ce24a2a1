#!/bin/sh
# Takes the README's screenshots from the release build, in a private desktop
# session (bench/desktop-session.sh) whose openbox draws the window frames:
# docs/screenshots/calculator.png after a calculation, and
# docs/screenshots/formulae.png, opened by clicking Formulae. Each is cropped
# to its window, frame included.
# Needs xvfb, openbox, dbus-daemon, xdotool, x11-utils and imagemagick.
set -eu
cd "$(dirname "$0")/.."
out=docs/screenshots
mkdir -p "$out"

if [ -z "${PYROLUNE_DESKTOP_SESSION:-}" ]; then
  cmake --preset release >/dev/null
  cmake --build --preset release --target pyrolune
  exec bench/desktop-session.sh "$0" "$@"
fi

# find_window TITLE: the visible window of exactly that title, once mapped.
find_window() {
  window=$(timeout 10 xdotool search --sync --onlyvisible --name "^$1\$" | head -n 1)
  [ -n "$window" ] || { echo "no window titled $1 appeared" >&2; exit 1; }
  echo "$window"
}

# shoot WINDOW FILE: the window and its frame, as they are on the screen.
shoot() {
  sleep 0.5  # the first paint follows the map
  import -window "$1" -frame "$2"
}

# A locale that groups, so that the result reads 5,796 (an unknown one groups
# with commas too). The entry's 0 is selected at first display: 5000 replaces
# it.
LC_ALL=en_US.UTF-8 build/release/app/pyrolune &
program_pid=$!
trap 'kill "$program_pid" 2>/dev/null || true' EXIT
calculator=$(find_window Pyrolune)
xdotool windowactivate --sync "$calculator"
xdotool type --delay 50 5000
xdotool key Tab
shoot "$calculator" "$out/calculator.png"

# Formulae is 75 x 25 at (100, 159) in ui/Unit1.layout; click its middle.
xdotool mousemove --window "$calculator" 137 171 click 1
shoot "$(find_window Formulae)" "$out/formulae.png"
echo "Wrote $out/calculator.png and $out/formulae.png"
