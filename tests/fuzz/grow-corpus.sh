#!/bin/sh
# grow-corpus.sh FUZZER MAX_LEN KIND RUN_CORPUS...: adds to tests/fuzz/KIND-corpus
# the inputs of long runs' corpora that reach coverage the checked-in seeds
# and corpus do not, minimised by libFuzzer's merge. Nothing checked in is
# removed or renamed, so the folder only grows.
#
#   tests/fuzz/grow-corpus.sh build/fuzz/tests/fuzz/layout_fuzzer 8192 layout \
#     /tmp/fuzz-runs/layout-*/corpus
set -eu
[ $# -ge 4 ] || { echo "usage: $0 FUZZER MAX_LEN KIND RUN_CORPUS..." >&2; exit 2; }
fuzzer=$1 max_len=$2 kind=$3
shift 3
here=$(cd "$(dirname "$0")" && pwd)
seeds=$here/$kind-seeds corpus=$here/$kind-corpus
[ -x "$fuzzer" ] && [ -d "$seeds" ] || { echo "$0: no fuzzer $fuzzer or no $seeds" >&2; exit 2; }
mkdir -p "$corpus"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The merge keeps every file already in its first folder and adds, one by
# one, those that reach something new: the checked-in inputs go first.
mkdir "$work/merged"
cp "$seeds"/* "$work/merged/"
find "$corpus" -type f -exec cp {} "$work/merged/" \;
"$fuzzer" -merge=1 -max_len="$max_len" "$work/merged" "$@"
added=0
for file in "$work/merged"/*; do
  name=$(basename "$file")
  if [ ! -e "$seeds/$name" ] && [ ! -e "$corpus/$name" ]; then
    cp "$file" "$corpus/$name"
    added=$((added + 1))
  fi
done
echo "$kind-corpus: $added inputs added"
