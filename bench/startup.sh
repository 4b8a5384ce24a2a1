#!/bin/sh
# Start-up benchmark: starts the release build of Pyrolune and the reference
# window (bench/reference.cpp) RUNS times each, alternately, and prints the
# medians of what bench/mapwatch.c measures and the ratios program/reference,
# in up to three settings (SCENARIOS, all by default):
#   x-only  one X server, no window manager, no session bus: the strictest,
#           with nothing else to hide the program's own cost; then where the
#           time above the reference goes, by adding to the reference one at
#           a time what Pyrolune does before it maps
#   bare    a private desktop session (bench/desktop-session.sh: openbox and
#           a session bus), as a bare X session starts programs
#   gnome   the same as a GNOME session starts them
#           (XDG_CURRENT_DESKTOP=GNOME, where Qt loads its GTK 3 theme)
#
# Usage: bench/startup.sh [RUNS]        (default 15)
# Environment: SCENARIOS ("x-only bare gnome"), IDLE_SECONDS (10),
# SETTLE_SECONDS (1.5), NICE (0): the niceness of the X server and the
# measured programs; as root, a negative one keeps other work on a shared
# machine from their time to map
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
  rm -f "$out/runs.log"
  scenarios=${SCENARIOS:-x-only bare gnome}
  desktop=""
  for scenario in $scenarios; do
    case $scenario in
      x-only) WM=none BUS=none SCENARIO=x-only bench/desktop-session.sh "$0" "$@" ;;
      bare | gnome) desktop="$desktop $scenario" ;;
      *) echo "unknown scenario: $scenario" >&2; exit 2 ;;
    esac
  done
  if [ -n "$desktop" ]; then
    SCENARIO=$desktop bench/desktop-session.sh "$0" "$@"
    # shellcheck disable=SC2086
    bench/summarize.sh "$out" $desktop
  fi
  exit 0
fi

runs=${1:-15}
idle_seconds=${IDLE_SECONDS:-10}
settle_seconds=${SETTLE_SECONDS:-1.5}
program=$out/pyrolune
reference=$out/reference

# measure RESULTS DESKTOP EXECUTABLE [ARGUMENT...]: one run, its line
# appended to RESULTS; what the executables write goes to runs.log.
measure() {
  results=$1 desktop=$2
  shift 2
  if ! nice -n "${NICE:-0}" env -u QT_QPA_PLATFORMTHEME -u QT_STYLE_OVERRIDE \
    XDG_CURRENT_DESKTOP="$desktop" "$out/mapwatch" "$settle_seconds" "$idle_seconds" "$@" 2>>"$out/runs.log" >>"$results"; then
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

# The reference with one more of Pyrolune's doings before it maps, then with
# all of them, against the plain reference, alternately as above; then
# Pyrolune against the reference with all of them: the rest, our toolkit's
# own objects. The formulae window's widgets, which Pyrolune now makes at
# that window's first show, are measured alone and left out of all. Only the
# time to map and the memory count, so the settling is short and no idle
# time is measured.
all_added="font icon x-properties layouts"
breakdown() {
  idle_seconds=0
  settle_seconds=1
  names=""
  for added in formulae font icon icon-png x-properties layouts "$all_added" rest; do
    name=$(echo "$added" | tr ' ' '+')
    names="$names $name"
    with=$out/add-$name.txt
    without=$out/add-$name-reference.txt
    rm -f "$with" "$without"
    if [ "$added" = rest ]; then
      set -- "$program"
      base=$all_added
    else
      # shellcheck disable=SC2086
      set -- "$reference" $added
      base=""
    fi
    round=1
    while [ "$round" -le "$runs" ]; do
      if [ $((round % 2)) -eq 1 ]; then
        measure "$with" "" "$@"
        # shellcheck disable=SC2086
        measure "$without" "" "$reference" $base
      else
        # shellcheck disable=SC2086
        measure "$without" "" "$reference" $base
        measure "$with" "" "$@"
      fi
      round=$((round + 1))
    done
  done
  # shellcheck disable=SC2086
  bench/summarize.sh --added "$out" $names
}

echo "Measuring $runs runs of each, ${idle_seconds} s idle each, in: $SCENARIO"
if [ "$SCENARIO" = x-only ]; then
  run_scenario x-only ""
  bench/summarize.sh "$out" x-only
  breakdown
  exit 0
fi
for scenario in $SCENARIO; do
  case $scenario in
    bare) run_scenario bare "" ;;
    gnome) run_scenario gnome GNOME ;;
  esac
done
