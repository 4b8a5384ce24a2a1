#!/bin/sh
# run_e2e.sh WINE_RUN PREFIX DRIVER PYROLUNE WITHOUT_FORMULAE PROMPT_HOST
#
# Runs the end-to-end driver under Wine in PREFIX (created by WINE_RUN, the
# repository's scripts/wine-run.sh, on first use) on a display of its own,
# so that no other program's windows get in the way, and no window manager.
# One Wine server serves the whole run: program starts then take a tenth of a
# second instead of one.
#
# The driver runs three times: all its tests under an English locale (comma
# separator); the locale test again under German, whose separator is a full
# stop (Wine takes the user's locale from LC_ALL); and the captions test at 144
# LogPixels, where the message font is half as large again.
set -eu

if [ $# -ne 6 ]; then
  echo "usage: $0 WINE_RUN PREFIX DRIVER PYROLUNE WITHOUT_FORMULAE PROMPT_HOST" >&2
  exit 2
fi
wine_run=$1 prefix=$2 driver=$3 pyrolune=$4 without_formulae=$5 prompt_host=$6

work=$(mktemp -d)
. "$(dirname "$0")/../../../support/private-display.sh"
. "$(dirname "$0")/../../../support/unmanaged-wine.sh"

# run_driver LOCALE SEPARATOR [DRIVER OPTIONS]: SEPARATOR is the locale's own.
run_driver() {
  locale=$1 separator=$2
  shift 2
  LC_ALL=$locale "$wine_run" "$prefix" "$driver" "$@" \
    "$(windows_path "$pyrolune")" "$(windows_path "$without_formulae")" \
    "$(windows_path "$prompt_host")" "$separator"
}

# set_log_pixels DPI: the resolution the prefix's programs start with.
set_log_pixels() {
  "$wine_run" "$prefix" 'C:\windows\system32\reg.exe' add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD \
    /d "$1" /f >/dev/null 2>&1
}

set_log_pixels 96
run_driver en_US.UTF-8 ,
run_driver de_DE.UTF-8 . --gtest_filter='SeparatorTest.TheUsersLocale*'
set_log_pixels 144
status=0
run_driver en_US.UTF-8 , --gtest_filter='CaptionsTest.*' || status=$?
set_log_pixels 96
exit $status
