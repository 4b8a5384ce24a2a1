#!/bin/sh
# Prints the medians of the runs bench/startup.sh recorded in DIR, program
# against reference, for each SCENARIO; then each later scenario against the
# first, executable by executable. With --added, what each addition to the
# reference costs: the medians of time to map and memory with it and without;
# "rest" is Pyrolune against the reference with all of them.
# Usage: bench/summarize.sh DIR SCENARIO...
#        bench/summarize.sh --added DIR ADDITION...
set -eu
added=""
[ "$1" = --added ] && { added=1; shift; }
dir=$1
shift

# median FIELD FILE
median() {
  sed -n "s/.*$1=\([^ ]*\).*/\1/p" "$2" | sort -g |
    awk '{ v[NR] = $1 } END { if (NR == 0) exit 1; print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

fields="map_ms map_cpu_ms rss_kib idle_cpu_ms idle_wakeups"

# medians FILE: the median of each of the fields, in that order
medians() {
  for field in $fields; do
    printf '%s ' "$(median "$field" "$1")"
  done
}

row() {
  printf '%-24s %8.1f %12.1f %8.1f %12.0f %13.0f\n' "$1" "$2" "$3" "$(awk -v k="$4" 'BEGIN { print k / 1024 }')" "$5" "$6"
}

# ratio_row LABEL "NUMERATOR MEDIANS" "DENOMINATOR MEDIANS"
ratio_row() {
  echo "$2 $3" | awk -v label="$1" '
    function ratio(a, b) { return b == 0 ? (a == 0 ? "-" : "inf") : sprintf("%.2f", a / b) }
    { printf "%-24s %8s %12s %8s %12s %13s\n", label, ratio($1, $6), ratio($2, $7), ratio($3, $8), ratio($4, $9), ratio($5, $10) }'
}

if [ -n "$added" ]; then
  echo "Added to the reference: medians of $(wc -l <"$dir/add-font.txt") runs with it, then the difference to the runs without"
  printf '%-40s %8s %6s %11s %6s %8s %6s\n' "" "map ms" "+" "map CPU ms" "+" "RSS MiB" "+"
  for name in "$@"; do
    with=$dir/add-$name.txt
    without=$dir/add-$name-reference.txt
    label=$name
    [ "$name" = rest ] && label="rest: Pyrolune over all of them"
    for field in map_ms map_cpu_ms rss_kib; do
      printf '%s %s ' "$(median "$field" "$with")" "$(median "$field" "$without")"
    done | awk -v name="$label" '{ printf "%-40s %8.1f %+6.1f %11.1f %+6.1f %8.1f %+6.2f\n",
      name, $1, $1 - $2, $3, $3 - $4, $5 / 1024, ($5 - $6) / 1024 }'
  done
  exit 0
fi

runs=$(wc -l <"$dir/$1-program.txt")
echo "Medians of $runs runs"
printf '%-24s %8s %12s %8s %12s %13s\n' "" "map ms" "map CPU ms" "RSS MiB" "idle CPU ms" "idle wakeups"
first=$1
for scenario in "$@"; do
  program=$(medians "$dir/$scenario-program.txt")
  reference=$(medians "$dir/$scenario-reference.txt")
  # shellcheck disable=SC2086
  row "$scenario program" $program
  # shellcheck disable=SC2086
  row "$scenario reference" $reference
  ratio_row "$scenario program/ref" "$program" "$reference"
  if [ "$scenario" != "$first" ]; then
    for which in program reference; do
      ratio_row "$scenario/$first $which" "$(medians "$dir/$scenario-$which.txt")" "$(medians "$dir/$first-$which.txt")"
    done
  fi
done
