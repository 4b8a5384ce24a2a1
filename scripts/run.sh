#!/bin/sh
# Installs what is missing, builds Pyrolune for this machine and starts it.
set -eu
cd "$(dirname "$0")/.."
scripts/install-deps.sh native
cmake --preset release >/dev/null
cmake --build --preset release --target pyrolune
exec build/release/app/pyrolune "$@"
