#!/bin/sh
# Start-up benchmark of the Windows program under Wine: builds the
# windows-x86_64 preset's Pyrolune and the reference window
# (bench/windows/reference.cpp), then starts each RUNS times, alternately, on
# a private display with one Wine server already up, through
# bench/windows/startup_probe.cpp. Prints the medians of the time from start
# to the first window shown and of the working set once settled, and the
# ratios Pyrolune/reference.
#
# Usage: bench/windows-startup.sh [RUNS]        (default 9)
# Environment: SETTLE_MS, how long after the window shows the working set is
# read (1000).
set -eu
cd "$(dirname "$0")/.."
runs=${1:-9}
settle_ms=${SETTLE_MS:-1000}
build=build/windows-x86_64
out=$PWD/build/bench-windows

cmake --preset windows-x86_64 >/dev/null
cmake --build --preset windows-x86_64 --target pyrolune bench_reference bench_startup_probe
mkdir -p "$out"
# Copies, which a rebuild meanwhile leaves alone.
cp "$build/app/pyrolune.exe" "$build/bench/windows/bench_reference.exe" \
  "$build/bench/windows/bench_startup_probe.exe" "$out/"

work=$(mktemp -d)
. scripts/private-display.sh
prefix=$out/wineprefix wine_run=scripts/wine-run.sh
# Up for the whole run, so that no start pays for the server's own.
wineserver_linger=
. scripts/unmanaged-wine.sh
trap 'WINEPREFIX=$prefix /usr/lib/wine/wineserver -k; stop_private_display' EXIT

# measure RESULTS EXE: one run, its line appended to RESULTS.
measure() {
  "$wine_run" "$prefix" "$out/bench_startup_probe.exe" "$(windows_path "$2")" "$settle_ms" >>"$1"
}

rm -f "$out/program.txt" "$out/reference.txt"
# One warm-up run of each fills the caches, and is not counted.
measure /dev/null "$out/pyrolune.exe"
measure /dev/null "$out/bench_reference.exe"
round=1
while [ "$round" -le "$runs" ]; do
  if [ $((round % 2)) -eq 1 ]; then
    measure "$out/program.txt" "$out/pyrolune.exe"
    measure "$out/reference.txt" "$out/bench_reference.exe"
  else
    measure "$out/reference.txt" "$out/bench_reference.exe"
    measure "$out/program.txt" "$out/pyrolune.exe"
  fi
  round=$((round + 1))
done

# median FIELD FILE
median() {
  sed -n "s/.*$1=\([^ ]*\).*/\1/p" "$2" | sort -g |
    awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

program_ms=$(median shown_ms "$out/program.txt")
reference_ms=$(median shown_ms "$out/reference.txt")
program_kib=$(median working_set_kib "$out/program.txt")
reference_kib=$(median working_set_kib "$out/reference.txt")
echo "Medians of $runs runs each under $(/usr/lib/wine/wine64 --version)"
awk -v pm="$program_ms" -v rm="$reference_ms" -v pk="$program_kib" -v rk="$reference_kib" 'BEGIN {
  printf "| | shown ms | working set MiB |\n|---|---|---|\n"
  printf "| Pyrolune | %.1f | %.1f |\n", pm, pk / 1024
  printf "| reference | %.1f | %.1f |\n", rm, rk / 1024
  printf "| Pyrolune ÷ reference | %.2f | %.2f |\n", pm / rm, pk / rk
}'
