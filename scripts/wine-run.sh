#!/bin/sh
# wine-run.sh PREFIX PROGRAM [ARGS...]: runs a Windows program under Wine in
# PREFIX, creating the prefix on first use with the crash dialog turned off
# (a crash must fail a test, not wait for a click).
set -eu
prefix=$1
shift
export WINEPREFIX="$prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
wine=/usr/lib/wine/wine64
# The emulated 32-bit system (scripts/windows32-image.sh) has only 32-bit Wine.
[ -x "$wine" ] || wine=/usr/lib/wine/wine
mkdir -p "$prefix"
exec 9>"$prefix.lock"
flock 9
if [ ! -f "$prefix/.pyrolune-ready" ]; then
  "$wine" reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f >/dev/null 2>&1
  /usr/lib/wine/wineserver -w
  touch "$prefix/.pyrolune-ready"
fi
flock -u 9
exec "$wine" "$@"
