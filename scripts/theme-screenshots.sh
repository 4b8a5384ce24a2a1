#!/bin/sh
# Takes the README's screenshots of the calculator in a dark and in a
# high-contrast theme, each after a calculation of 5000 Å under en_US.UTF-8:
#   docs/screenshots/calculator-dark.png: the Linux program in GNOME's dark
#     style (Adwaita dark, through Qt's GTK platform theme), framed by openbox
#     in a private desktop session (bench/desktop-session.sh);
#   docs/screenshots/calculator-high-contrast.png: the Windows program under
#     Wine in the High Contrast Black colour scheme, on a display of its own
#     and in a Wine prefix of its own, framed by Wine. Wine honours the
#     scheme's colours in the registry (HKCU\Control Panel\Colors), read at a
#     program's start; it has no high-contrast switch (SPI_SETHIGHCONTRAST).
# Needs what scripts/screenshots.sh needs, qt6-gtk-platformtheme and Wine.
set -eu
cd "$(dirname "$0")/.."
out=docs/screenshots
mkdir -p "$out"

# calculate: types 5000 into the entry, which has the focus, and leaves it.
calculate() {
  xdotool key --clearmodifiers End shift+Home
  xdotool type --delay 50 5000
  xdotool key Tab
  sleep 0.5  # the repaint follows the new result
}

# window_titled TITLE: the visible window of exactly that title, once mapped
# (xdotool's own match ignores case, and the Windows program's taskbar
# window is "pyrolune").
window_titled() {
  tries=0
  while [ "$tries" -lt 200 ]; do
    for window in $(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null); do
      [ "$(xdotool getwindowname "$window")" = "$1" ] && { echo "$window"; return; }
    done
    tries=$((tries + 1))
    sleep 0.1
  done
  echo "no window titled $1 appeared" >&2
  exit 1
}

if [ -n "${PYROLUNE_DESKTOP_SESSION:-}" ]; then
  LC_ALL=en_US.UTF-8 QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark \
    build/release/app/pyrolune &
  program_pid=$!
  trap 'kill "$program_pid" 2>/dev/null || true' EXIT
  calculator=$(window_titled Pyrolune)
  xdotool windowactivate --sync "$calculator"
  calculate
  import -window "$calculator" -frame "$out/calculator-dark.png"
  exit 0
fi

cmake --preset release >/dev/null
cmake --build --preset release --target pyrolune
bench/desktop-session.sh "$0"

cmake --preset windows-x86_64 >/dev/null
cmake --build --preset windows-x86_64 --target pyrolune
prefix=$PWD/build/windows-x86_64/screenshots-wineprefix
wine_run=$PWD/scripts/wine-run.sh
work=$(mktemp -d)
. support/private-display.sh
. support/unmanaged-wine.sh
# High Contrast Black, as "name R G B" for HKCU\Control Panel\Colors.
while read -r name red green blue; do
  "$wine_run" "$prefix" reg add 'HKCU\Control Panel\Colors' /v "$name" \
    /d "$red $green $blue" /f >/dev/null
done <<'EOF'
ButtonFace 0 0 0
ButtonText 255 255 255
Window 0 0 0
WindowText 255 255 255
WindowFrame 255 255 255
ButtonShadow 128 128 128
ButtonHilight 255 255 255
ButtonLight 192 192 192
ButtonDkShadow 128 128 128
ActiveTitle 128 0 128
GradientActiveTitle 128 0 128
TitleText 255 255 255
InactiveTitle 0 128 0
GradientInactiveTitle 0 128 0
InactiveTitleText 255 255 255
GrayText 0 255 0
Hilight 128 0 128
HilightText 255 255 255
EOF
LC_ALL=en_US.UTF-8 "$wine_run" "$prefix" build/windows-x86_64/app/pyrolune.exe &
calculator=$(window_titled Pyrolune)
sleep 1  # Wine gives the entry the focus once the window is up
calculate
import -window root -crop "$(xwininfo -id "$calculator" | awk '
  /Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 }
  /Width/ { w = $2 } /Height/ { h = $2 } END { print w "x" h "+" x "+" y }')" \
  "$out/calculator-high-contrast.png"
WINEPREFIX=$prefix /usr/lib/wine/wineserver -k
echo "Wrote $out/calculator-dark.png and $out/calculator-high-contrast.png"
