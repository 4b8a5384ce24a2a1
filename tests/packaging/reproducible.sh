#!/bin/sh
# reproducible.sh SOURCE BUILD EPOCH CONFIGURE PACKAGE PATTERN...: builds the
# working tree of SOURCE a second time, copied into another folder with fresh
# file times, through the presets CONFIGURE (configure and build) and PACKAGE
# (cpack), dated EPOCH as BUILD was; then compares the files matching each
# PATTERN that BUILD's own package step made with the second build's. The
# second build is kept for a look when they differ.
set -eu
source=$1 build=$2 epoch=$3 configure=$4 package=$5
shift 5
scratch=$build/reproducible

cd "$build"
names=
for pattern in "$@"; do
  for name in $pattern; do
    if [ ! -e "$name" ]; then
      echo "$build has no $pattern: make the packages first (cmake --workflow --preset of this build)"
      exit 1
    fi
    names="$names $name"
  done
done

# step NAME COMMAND...: runs a step of the second build, its output in a log
# shown only when it fails.
step() {
  name=$1
  shift
  if ! "$@" >"$scratch/$name.log" 2>&1; then
    tail -n 40 "$scratch/$name.log"
    echo "the second build failed at its $name step; log: $scratch/$name.log"
    exit 1
  fi
}

rm -rf "$scratch"
mkdir -p "$scratch/source"
# The working tree as it is (git may not be installed), without what builds
# and tests leave in it.
tar -C "$source" --exclude=./build --exclude=./.git --exclude=./.wineprefix -cf - . |
  tar -C "$scratch/source" --touch -xf -

cd "$scratch/source"
# The copy has no commit to take its time from: it gets BUILD's at configure
# time alone, so that building and packing see what a user's rebuild sees.
step configure env SOURCE_DATE_EPOCH="$epoch" "${CMAKE:-cmake}" --preset "$configure"
step build "${CMAKE:-cmake}" --build --preset "$configure"
step package "${CPACK:-cpack}" --preset "$package"
# shellcheck disable=SC2086 # the names hold no blanks
"${PYTHON:-python3}" "$(dirname "$0")/compare-builds.py" "$build" "$scratch/source/build/$configure" $names
rm -rf "$scratch"
