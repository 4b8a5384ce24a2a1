#!/bin/sh
# Start-up benchmark: starts the release build of Pyrolune and the reference
# window (bench/reference.cpp) RUNS times each, alternately, in a private
# desktop session (bench/desktop-session.sh), and prints the medians of what
# bench/mapwatch.c measures and the ratios program/reference. It does so
# twice: as a bare X session starts programs, and as a GNOME session does
# (XDG_CURRENT_DESKTOP=GNOME, where Qt loads its GTK 3 platform theme).
#
# Usage: bench/startup.sh [RUNS]        (default 15)
# Environment: IDLE_SECONDS (10), SETTLE_SECONDS (1.5), WM (openbox, or none)
set -eu
cd "$(dirname "$0")/.."
out=build/bench

if [ -z "${PYROLUNE_DESKTOP_SESSION:-}" ]; then
  cmake --preset release >/dev/null
  cmake --build --preset release --target pyrolune
  cmake -S bench -B "$out" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
  cmake --build "$out"
  # A copy, which a rebuild of the release tree meanwhile leaves alone.
  cp build/release/app/pyrolune "$out/pyrolune"
  exec bench/desktop-session.sh "$0" "$@"
fi

runs=${1:-15}
idle_seconds=${IDLE_SECONDS:-10}
settle_seconds=${SETTLE_SECONDS:-1.5}
program=$out/pyrolune
reference=$out/reference

# measure RESULTS DESKTOP EXECUTABLE: one run, its line appended to RESULTS;
# what the executables write goes to runs.log.
measure() {
  if ! env -u QT_QPA_PLATFORMTHEME -u QT_STYLE_OVERRIDE XDG_CURRENT_DESKTOP="$2" \
    "$out/mapwatch" "$settle_seconds" "$idle_seconds" "$3" 2>>"$out/runs.log" >>"$1"; then
    tail -n 5 "$out/runs.log" >&2
    exit 1
  fi
}

# Alternates the two executables, each first in every other round, so that
# drift in the machine's load falls on both alike. One warm-up run of each
# fills the caches and starts the bus services, and is not counted.
run_scenario() {
  desktop=$2
  program_results=$out/$1-program.txt
  reference_results=$out/$1-reference.txt
  rm -f "$program_results" "$reference_results"
  measure /dev/null "$desktop" "$program"
  measure /dev/null "$desktop" "$reference"
  round=1
  while [ "$round" -le "$runs" ]; do
    if [ $((round % 2)) -eq 1 ]; then
      measure "$program_results" "$desktop" "$program"
      measure "$reference_results" "$desktop" "$reference"
    else
      measure "$reference_results" "$desktop" "$reference"
      measure "$program_results" "$desktop" "$program"
    fi
    round=$((round + 1))
  done
}

rm -f "$out/runs.log"
echo "Measuring $runs runs of each, ${idle_seconds} s idle each, window manager: ${WM:-openbox}"
run_scenario bare ""
run_scenario gnome GNOME
bench/summarize.sh "$out" bare gnome
