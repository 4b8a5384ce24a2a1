#!/bin/sh
# Checks a tree that Pyrolune was installed into: exactly the files of
# expected-files.txt (kept in byte order), an executable program, every
# hicolor PNG as large as its folder says, and a desktop entry whose Exec and
# Icon name files of the tree.
set -eu
expected=$(cd "$(dirname "$0")" && pwd)/expected-files.txt
cd "$1"
failed=0
fail() { echo "FAIL: $*" >&2; failed=1; }

find . ! -type d | sed 's|^\./||' | LC_ALL=C sort | diff -u "$expected" - ||
  fail "installed files differ (- expected, + installed)"

[ -x usr/bin/pyrolune ] || fail "usr/bin/pyrolune is not executable"

# A PNG's width and height are big-endian 32-bit words at bytes 16 and 20.
for png in usr/share/icons/hicolor/*x*/apps/*.png; do
  [ -e "$png" ] || continue
  folder=${png#usr/share/icons/hicolor/}
  folder=${folder%%/*}
  # shellcheck disable=SC2046 # one positional parameter per byte
  set -- $(od -An -tu1 -j16 -N8 "$png")
  actual=$(( ($1 << 24) | ($2 << 16) | ($3 << 8) | $4 ))x$(( ($5 << 24) | ($6 << 16) | ($7 << 8) | $8 ))
  [ "$actual" = "$folder" ] || fail "$png is $actual"
done

for desktop in usr/share/applications/*.desktop; do
  [ -e "$desktop" ] || continue
  program=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
  [ -x "usr/bin/$program" ] || fail "$desktop runs '$program', which is not in usr/bin"
  icon=$(sed -n 's/^Icon=//p' "$desktop")
  for file in usr/share/icons/hicolor/*/apps/*; do
    name=${file##*/}
    [ "${name%.*}" = "$icon" ] || fail "$file is not named after the Icon= '$icon' of $desktop"
  done
done
exit $failed
