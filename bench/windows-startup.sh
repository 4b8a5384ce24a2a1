#!/bin/sh
# Start-up benchmark of the Windows program under Wine: the stripped 64-bit
# exe that the windows-release zip ships, against the reference window
# (bench/windows/reference.cpp, built by the windows-x86_64 preset), each
# started RUNS times, alternately, on a private display with one Wine server
# already up, through bench/windows/startup_probe.cpp. Then where the time
# above the reference goes: the reference again with, one at a time, what
# Pyrolune does beyond it before its window shows (the words reference.cpp
# takes), and with all of them. Prints the medians of the time from start to
# the first window shown and of the working set once settled, the ratios to
# the reference, and what the table needs beside: the exe, Wine's version and
# the load average before and after.
#
# Usage: bench/windows-startup.sh [RUNS]        (default 9)
# Environment: SETTLE_MS, how long after the window shows the working set is
# read (1000); NICE (0), the niceness of the Wine server and the measured
# programs: as root, a negative one keeps other work on a shared machine from
# their time; ADDITIONS, the reference's additions to measure ("taskbar icon
# formulae a11y-libs"; "none" for none).
set -eu
cd "$(dirname "$0")/.."
runs=${1:-9}
settle_ms=${SETTLE_MS:-1000}
nice=${NICE:-0}
additions=${ADDITIONS:-taskbar icon formulae a11y-libs}
[ "$additions" = none ] && additions=""
# The whole run at that niceness: the display, the Wine server and every
# program measured.
if [ "$nice" != 0 ] && [ -z "${PYROLUNE_BENCH_NICED:-}" ]; then
  exec env PYROLUNE_BENCH_NICED=1 nice -n "$nice" "$0" "$@"
fi
build=build/windows-x86_64
out=$PWD/build/bench-windows

cmake --preset windows-x86_64 >/dev/null
cmake --build --preset windows-x86_64 --target bench_reference bench_startup_probe
# The 64-bit exe exactly as the zip holds it: built, stripped and checked by
# the release preset (only the 64-bit architecture's part of it).
cmake --preset windows-release >/dev/null
cmake --build --preset windows-release --target pyrolune_win64
release_exe=build/windows-release/win64/pyrolune.exe
mkdir -p "$out"
# Copies, which a rebuild meanwhile leaves alone.
cp "$release_exe" "$out/pyrolune.exe"
cp "$build/bench/windows/bench_reference.exe" "$build/bench/windows/bench_startup_probe.exe" \
  "$out/"

work=$(mktemp -d)
. support/private-display.sh
prefix=$out/wineprefix wine_run=scripts/wine-run.sh
# Up for the whole run, so that no start pays for the server's own.
wineserver_linger=
. support/unmanaged-wine.sh
trap 'WINEPREFIX=$prefix /usr/lib/wine/wineserver -k; stop_private_display' EXIT

# measure RESULTS EXE [WORD...]: one run, its line appended to RESULTS.
measure() {
  results=$1
  exe=$2
  shift 2
  "$wine_run" "$prefix" "$out/bench_startup_probe.exe" "$(windows_path "$exe")" "$settle_ms" "$@" \
    >>"$results"
}

# The programs measured: a name and the words that make it.
programs="pyrolune reference"
for added in $additions; do
  programs="$programs reference+$added"
done
if [ -n "$additions" ]; then
  programs="$programs reference+$(echo $additions | tr ' ' '+')"
fi

# run NAME RESULTS: one run of the named program.
run() {
  case $1 in
    pyrolune) measure "$2" "$out/pyrolune.exe" ;;
    *) measure "$2" "$out/bench_reference.exe" $(echo "${1#reference}" | tr '+' ' ') ;;
  esac
}

load_before=$(cut -d' ' -f1-3 /proc/loadavg)
rm -f "$out"/*.txt
# One warm-up run of each fills the caches, and is not counted.
for name in $programs; do
  run "$name" /dev/null
done
# Alternating: each round in the other order, so that a drift of the
# machine's load falls on all alike.
order=$programs
reversed=$(echo $programs | tr ' ' '\n' | tac | tr '\n' ' ')
round=1
while [ "$round" -le "$runs" ]; do
  if [ $((round % 2)) -eq 1 ]; then order=$programs; else order=$reversed; fi
  for name in $order; do
    run "$name" "$out/$name.txt"
  done
  round=$((round + 1))
done
load_after=$(cut -d' ' -f1-3 /proc/loadavg)

# median FIELD FILE
median() {
  sed -n "s/.*$1=\([^ ]*\).*/\1/p" "$2" | sort -g |
    awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

reference_ms=$(median shown_ms "$out/reference.txt")
reference_kib=$(median working_set_kib "$out/reference.txt")
echo "Medians of $runs alternating runs each, NICE=$nice, under $(/usr/lib/wine/wine64 --version)"
echo "Pyrolune: $release_exe ($(stat -c %s "$release_exe") bytes, sha256 $(sha256sum "$release_exe" | cut -c1-16)…)"
echo "Load average before: $load_before; after: $load_after"
echo
printf '| program | shown ms | ÷ reference | working set MiB | ÷ reference |\n'
printf '|---|---|---|---|---|\n'
for name in $programs; do
  awk -v name="$name" -v ms="$(median shown_ms "$out/$name.txt")" \
    -v kib="$(median working_set_kib "$out/$name.txt")" -v rms="$reference_ms" \
    -v rkib="$reference_kib" 'BEGIN {
    printf "| %s | %.1f | %.2f | %.2f | %.3f |\n", name, ms, ms / rms, kib / 1024, kib / rkib
  }'
done
