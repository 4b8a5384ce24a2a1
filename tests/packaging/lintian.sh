#!/bin/sh
# Runs Debian's lintian on the package that unpack-deb.sh built into $1.cpack
# and fails on any error or warning it reports. With "hardened" as $2 (the
# release build) it also fails on any hardening tag, which lintian only
# reports as information.
set -eu
deb=$(ls "$1.cpack"/pyrolune_*.deb)
# --fail-on none: the exit code then says only whether lintian could run.
report=$(lintian --allow-root --display-info --fail-on none "$deb")
printf '%s\n' "$report"
failing='^[EW]: '
[ "${2:-}" = hardened ] && failing='^[EW]: |^I: [^ ]+ hardening-'
if printf '%s\n' "$report" | grep -Eq "$failing"; then
  echo "FAIL: lintian reports the tags above" >&2
  exit 1
fi
