#!/bin/sh
# result.sh RESULTS NAME: the result of one step of the emulated 32-bit run
# (scripts/windows32-run.sh) as a test of its own: prints the step's log and
# time and exits with the step's status.
set -eu
results=$1 name=$2
if [ ! -f "$results/$name.status" ]; then
  echo "$name did not run in the emulated system (see the windows32_emulation test)" >&2
  exit 1
fi
cat "$results/$name.log"
status=$(cat "$results/$name.status")
echo "$name: exit status $status after $(cat "$results/$name.seconds") s in the emulated system"
exit "$status"
