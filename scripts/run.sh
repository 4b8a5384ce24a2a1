#!/bin/sh
# Installs what is missing, builds Pyrolune for this machine and starts it.
set -eu
cd "$(dirname "$0")/.."
scripts/install-deps.sh run
# A release build of its own, without the tests and what they need; the deb
# workflow's build/release keeps them.
cmake --preset release -B build/run -DPYROLUNE_TESTS=OFF >/dev/null
cmake --build build/run --target pyrolune
exec build/run/app/pyrolune "$@"
