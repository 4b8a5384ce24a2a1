#!/bin/sh
# run_random_input.sh WINE_RUN PREFIX DRIVER PYROLUNE
#
# Runs the random-input driver under Wine in PREFIX (created by WINE_RUN, the
# repository's scripts/wine-run.sh, on first use) on a display of its own with
# no window manager, as tests/windows/e2e/run_e2e.sh does, under an English
# locale (comma separator). PYROLUNE_RANDOM_SECONDS and PYROLUNE_RANDOM_SEED
# pass through to the driver.
set -eu

if [ $# -ne 4 ]; then
  echo "usage: $0 WINE_RUN PREFIX DRIVER PYROLUNE" >&2
  exit 2
fi
wine_run=$1 prefix=$2 driver=$3 pyrolune=$4

work=$(mktemp -d)
. "$(dirname "$0")/../../../support/private-display.sh"
. "$(dirname "$0")/../../../support/unmanaged-wine.sh"

LC_ALL=en_US.UTF-8 "$wine_run" "$prefix" "$driver" \
  "$(windows_path "$pyrolune")" ,
