#!/bin/sh
# Runs a program where it cannot open a window and checks that it says so on
# stderr in exactly the expected line and ends with exit code 217, without a crash.
# Usage: expect_no_window.sh EXPECTED_LINE PROGRAM [ENV=VALUE...] [-- ARGUMENT...]
set -u
expected=$1
program=$2
shift 2
# The command for env: the assignments, the program in place of "--", then
# the program's arguments.
placed=0
for argument do
  shift
  if [ "$placed" -eq 0 ] && [ "$argument" = -- ]; then
    set -- "$@" "$program"
    placed=1
  else
    set -- "$@" "$argument"
  fi
done
[ "$placed" -eq 1 ] || set -- "$@" "$program"
output=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" 2>&1 >/dev/null)
code=$?
printf '%s\n' "$output"
if [ "$code" -ne 217 ]; then
  echo "exit code $code, expected 217" >&2
  exit 1
fi
if [ "$output" != "$expected" ]; then
  echo "expected exactly the line: $expected" >&2
  exit 1
fi
