#!/bin/sh
# Runs a program where it cannot open a window and checks that it says so on
# stderr in exactly the expected line and ends with exit code 217, without a crash.
# Usage: expect_no_window.sh EXPECTED_LINE PROGRAM [ENV=VALUE...]
set -u
expected=$1
program=$2
shift 2
output=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" "$program" 2>&1 >/dev/null)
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
