#!/bin/sh
# run_installer_test.sh WINE_RUN PREFIX INSTALLER EARLIER_INSTALLER FILES
#                       SHORTCUT_TARGET E2E_DRIVER VERSION
#
# The Windows installer from a fresh Wine prefix (PREFIX, made anew by
# WINE_RUN, the repository's scripts/wine-run.sh) to a clean removal, as a
# user meets it:
# - installed with /S into the user's Programs folder: the files of FILES
#   (pyrolune.exe, README.txt, LICENSE.txt) byte for byte, an uninstaller and
#   nothing else; a Start-menu shortcut whose target (read by SHORTCUT_TARGET
#   through the shell) is the installed program; the entry in the list of
#   installed programs with every value;
# - removed by the entry's own QuietUninstallString: its files, shortcut and
#   entry go, a file the user put in the folder stays;
# - installed over an earlier version (EARLIER_INSTALLER, with a file the
#   current one no longer has): nothing of the earlier one stays; the
#   program started from the shortcut's target passes a short scenario of the
#   end-to-end driver E2E_DRIVER; its uninstaller with /S leaves no folder,
#   shortcut or entry.
set -eu

if [ $# -ne 8 ]; then
  echo "usage: $0 WINE_RUN PREFIX INSTALLER EARLIER_INSTALLER FILES SHORTCUT_TARGET E2E_DRIVER VERSION" >&2
  exit 2
fi
wine_run=$1 prefix=$2 installer=$3 earlier=$4 files=$5 shortcut_target=$6 driver=$7 version=$8
entry_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Pyrolune'

rm -rf "$prefix"
work=$(mktemp -d)
. "$(dirname "$0")/../../../support/private-display.sh"
. "$(dirname "$0")/../../../support/unmanaged-wine.sh"

fail() {
  printf 'FAILED: %s\n' "$*" >&2
  exit 1
}

# output_of COMMAND...: a Windows program's output, without carriage returns.
output_of() {
  output=$("$wine_run" "$prefix" "$@") || return
  printf '%s\n' "$output" | tr -d '\r'
}

unix_path() {
  output_of winepath -u "$1"
}

# The folders the installer is to use, as the system names them.
local_appdata=$(output_of cmd /c echo %LOCALAPPDATA%)
folder="$local_appdata\\Programs\\Pyrolune"
unix_folder=$(unix_path "$folder")
shortcut=$(unix_path "$(output_of cmd /c echo %APPDATA%)\\Microsoft\\Windows\\Start Menu\\Programs\\Pyrolune.lnk")

# entry_value NAME: the uninstall entry's value NAME as reg prints it
# (a DWORD in hexadecimal); nothing when the entry or the value is missing.
entry_value() {
  output_of reg query "$entry_key" /v "$1" 2>/dev/null |
    sed -n "s/^ *$1 *REG_[A-Z_]* *//p"
}

entry_exists() {
  "$wine_run" "$prefix" reg query "$entry_key" >/dev/null 2>&1
}

# wait_for CONDITION WHAT: polls the shell CONDITION for up to 30 s; an
# uninstaller started with /S hands its work to a copy of itself and returns
# at once.
wait_for() {
  deadline=$(($(date +%s) + 30))
  until eval "$1"; do
    [ "$(date +%s)" -lt "$deadline" ] || fail "$2 within 30 s"
    sleep 0.1
  done
}

install() {
  "$wine_run" "$prefix" "$(windows_path "$1")" /S || fail "$1 /S ended with $?"
}

check_installed() {
  [ -d "$unix_folder" ] || fail "nothing installed in $folder"
  listing=$(ls -A "$unix_folder" | tr '\n' ' ')
  [ "$listing" = "LICENSE.txt README.txt pyrolune.exe uninstall.exe " ] ||
    fail "$folder holds $listing"
  kib=0
  for file in pyrolune.exe README.txt LICENSE.txt; do
    cmp "$files/$file" "$unix_folder/$file" || fail "$file is not the one the installer was made of"
    kib=$((kib + ($(wc -c <"$unix_folder/$file") + 1023) / 1024))
  done

  [ -f "$shortcut" ] || fail "no shortcut in the Start menu's Programs ($shortcut)"
  link=$(output_of "$(windows_path "$shortcut_target")" "$(windows_path "$shortcut")") ||
    fail "the shortcut cannot be read"
  target=$(printf "%s\n" "$link" | sed -n 's/^target=//p')
  [ "$(unix_path "$target")" = "$unix_folder/pyrolune.exe" ] ||
    fail "the shortcut starts '$target', not the installed program"
  [ "$(printf "%s\n" "$link" | sed -n 's/^folder=//p')" = "$folder" ] ||
    fail "the shortcut starts the program elsewhere than in its folder: $link"

  expected="DisplayName=Pyrolune
DisplayVersion=$version
Publisher=The Pyrolune developers
DisplayIcon=$folder\\pyrolune.exe,0
InstallLocation=$folder
EstimatedSize=$kib
UninstallString=\"$folder\\uninstall.exe\"
QuietUninstallString=\"$folder\\uninstall.exe\" /S"
  while IFS='=' read -r name value; do
    actual=$(entry_value "$name")
    [ "$name" != EstimatedSize ] || actual=$((actual))
    [ "$actual" = "$value" ] || fail "the uninstall entry's $name is '$actual', not '$value'"
  done <<EOF
$expected
EOF
}

removed() {
  ! entry_exists && [ ! -e "$shortcut" ] && [ ! -e "$unix_folder/pyrolune.exe" ] &&
    [ ! -e "$unix_folder/uninstall.exe" ]
}

echo "installing $installer with /S"
install "$installer"
check_installed

echo "removing it by its entry's QuietUninstallString, with a file of the user's in its folder"
echo "mine" >"$unix_folder/notes.txt"
# The command line as the system runs it: the quoted program, then /S.
quiet=$(entry_value QuietUninstallString)
program=$(printf '%s\n' "$quiet" | sed -n 's/^"\([^"]*\)" \/S$/\1/p')
[ -n "$program" ] || fail "the QuietUninstallString '$quiet' is no quoted program with /S"
"$wine_run" "$prefix" "$program" /S || fail "'$quiet' ended with $?"
wait_for removed "the uninstaller did not remove the program, its shortcut and its entry"
[ -f "$unix_folder/notes.txt" ] || fail "the uninstaller removed the user's file"
[ "$(ls -A "$unix_folder")" = notes.txt ] ||
  fail "the uninstaller left $(ls -A "$unix_folder" | tr '\n' ' ')instead of the user's file alone"
rm -r "$unix_folder"

echo "installing over an earlier version"
install "$earlier"
[ -f "$unix_folder/help.txt" ] || fail "the earlier version did not install"
install "$installer"
check_installed

echo "running the program from the shortcut's target"
LC_ALL=en_US.UTF-8 "$wine_run" "$prefix" "$(windows_path "$driver")" \
  --gtest_filter='CalculatorTest.RefusedEntriesShowTheirMessage:ProgramTest.ClosingTheCalculatorEndsTheProgramWithZero' \
  "$target" "$target" "$target" , || fail "the installed program failed its scenario"

echo "uninstalling with /S"
"$wine_run" "$prefix" "$folder\\uninstall.exe" /S || fail "uninstall.exe /S ended with $?"
wait_for "removed && [ ! -e '$unix_folder' ]" "the uninstaller did not remove the folder, shortcut and entry"
echo "installed, ran and removed"
