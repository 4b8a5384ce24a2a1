#!/bin/sh
# The emulated 32-bit system's first process (scripts/windows32-run.sh): the
# shared disk is at /mnt, with this script, the repository's test scripts in
# their usual places, the programs in bin/ and settings in settings.sh. Runs
# each step under its time limit and leaves its log, exit status and seconds
# in results/, then powers the machine off, whatever happened. The system
# has no mount, awk or poweroff of its own: busybox's serve.
export PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root
share=/mnt
results=$share/results
busybox mount -t proc proc /proc
busybox mount -t sysfs sys /sys
busybox mount -t tmpfs tmp /tmp
mkdir -p /dev/shm /dev/pts /run "$results"
busybox mount -t tmpfs shm /dev/shm
busybox mount -t devpts devpts /dev/pts
busybox mount -t tmpfs run /run
. "$share/settings.sh"

seconds() {
  cut -d' ' -f1 /proc/uptime
}

finish() {
  sync
  busybox umount "$share"
  busybox poweroff -f
}
trap finish EXIT

# step NAME LIMIT COMMAND...: one step, killed after LIMIT seconds.
step() {
  name=$1 limit=$2
  shift 2
  echo "windows32-guest: $name"
  start=$(seconds)
  timeout -k 10 "$limit" "$@" >"$results/$name.log" 2>&1
  status=$?
  [ "$status" -eq 124 ] && echo "$name: stopped after its limit of $limit s" >>"$results/$name.log"
  echo "$status" >"$results/$name.status"
  echo "$start $(seconds)" | busybox awk '{ printf "%.1f\n", $2 - $1 }' >"$results/$name.seconds"
  echo "windows32-guest: $name ended with $status"
}

seconds >"$results/boot.seconds"
echo "windows32-guest: up"
prefix=/root/wineprefix
wine_run=$share/scripts/wine-run.sh
bin=$share/bin

# The prefix is made on a display, as every test makes its own: Wine's set-up
# opens windows.
step wine_prefix "$prefix_limit" sh -c 'work=$(mktemp -d) && . "$1/support/private-display.sh" &&
  sh "$2" "$3" "C:\windows\system32\reg.exe" query "HKCU\Software\Wine\WineDbg"' \
  guest "$share" "$wine_run" "$prefix"
WINEPREFIX=$prefix /usr/lib/wine/wineserver -w
step windows_e2e "$e2e_limit" sh "$share/tests/windows/e2e/run_e2e.sh" "$wine_run" "$prefix" \
  "$bin/pyrolune_e2e_driver.exe" "$bin/pyrolune.exe" "$bin/pyrolune_without_formulae.exe" \
  "$bin/pyrolune_prompt_host.exe"
step windows_random_input "$random_limit" env PYROLUNE_RANDOM_SECONDS="$random_seconds" \
  sh "$share/tests/windows/random_input/run_random_input.sh" "$wine_run" "$prefix" \
  "$bin/pyrolune_random_input.exe" "$bin/pyrolune.exe"
WINEPREFIX=$prefix /usr/lib/wine/wineserver -k 2>/dev/null
WINEPREFIX=$prefix /usr/lib/wine/wineserver -w
# The installer test makes its prefix anew in place of the one above (the
# disk has room for one). The system has no sed or cmp of its own: busybox's
# serve, behind whatever the system has.
mkdir -p /tmp/busybox
busybox --install -s /tmp/busybox
step windows_installer "$installer_limit" env PATH="$PATH:/tmp/busybox" \
  sh "$share/tests/windows/installer/run_installer_test.sh" "$wine_run" "$prefix" \
  "$bin/pyrolune-setup.exe" "$bin/earlier-version-setup.exe" "$share/files" \
  "$bin/pyrolune_shortcut_target.exe" "$bin/pyrolune_e2e_driver.exe" "$version"
