#!/bin/sh
# windows32-run.sh IMAGE_DIR WORK_DIR RELEASE_ZIP E2E_DRIVER WITHOUT_FORMULAE
#                  PROMPT_HOST RANDOM_DRIVER RELEASE_INSTALLER
#                  EARLIER_INSTALLER SHORTCUT_TARGET VERSION
#
# Runs the Windows end-to-end tests and a short random-input run against the
# 32-bit pyrolune.exe of RELEASE_ZIP, then the installer test
# (tests/windows/installer) against RELEASE_INSTALLER of VERSION, which must
# install the zip's files, in an emulated 32-bit PC: this machine executes no 32-bit
# code, and only full-system emulation runs 32-bit Wine.
# The system is made (or reused) in IMAGE_DIR by scripts/windows32-image.sh;
# the programs and test scripts go to the guest on a second disk, which
# brings back each test's log, exit status and seconds to WORK_DIR/results
# (read by tests/windows/emulated/result.sh). The root disk is only read:
# each run starts from the same system and a new Wine prefix.
#
# Each step has a time limit and, when it fails, says which step and where its
# log is. PYROLUNE_RANDOM_SECONDS sets the random run's length (30 s).
set -eu

if [ $# -ne 11 ]; then
  echo "usage: $0 IMAGE_DIR WORK_DIR RELEASE_ZIP E2E_DRIVER WITHOUT_FORMULAE PROMPT_HOST RANDOM_DRIVER" \
    "RELEASE_INSTALLER EARLIER_INSTALLER SHORTCUT_TARGET VERSION" >&2
  exit 2
fi
image=$1 work=$2 zip=$(realpath "$3")
repository=$(cd "$(dirname "$0")/.." && pwd)
random_seconds=${PYROLUNE_RANDOM_SECONDS:-30}
image_limit=1200 boot_limit=420 prefix_limit=600 e2e_limit=900
random_limit=$((random_seconds + 240))
# The installer test makes a prefix of its own.
installer_limit=$((prefix_limit + 600))
run_limit=$((boot_limit + prefix_limit + e2e_limit + random_limit + installer_limit))

# fail STEP LOG: the step's name, the end of its log, and a failed run.
fail() {
  echo "windows32: step '$1' failed; its log is $2:" >&2
  tail -n 40 "$2" >&2
  exit 1
}

rm -rf "$work"
mkdir -p "$work"
start=$(date +%s)
timeout -k 10 "$image_limit" sh "$repository/scripts/windows32-image.sh" "$image" \
  >"$work/image.log" 2>&1 || fail image "$work/image.log"
echo "windows32: system image ready in $(($(date +%s) - start)) s ($image)"

share=$work/share
mkdir -p "$share/bin" "$share/scripts" "$share/support" "$share/tests/windows/e2e" \
  "$share/tests/windows/random_input" "$share/tests/windows/installer" "$work/release"
(cd "$work/release" && cmake -E tar xf "$zip") >"$work/release.log" 2>&1 ||
  fail release "$work/release.log"
exe=$(find "$work/release" -name pyrolune.exe)
[ -n "$exe" ] || { echo "no pyrolune.exe in $zip" >"$work/release.log" && fail release "$work/release.log"; }
cp "$exe" "$4" "$5" "$6" "$7" "$share/bin/"
cp "$8" "$share/bin/pyrolune-setup.exe"
cp "$9" "$share/bin/earlier-version-setup.exe"
cp "${10}" "$share/bin/"
# What the installer must install: the zip's files.
cp -r "$(dirname "$exe")" "$share/files"
for script in scripts/wine-run.sh support/private-display.sh support/unmanaged-wine.sh \
  tests/windows/e2e/run_e2e.sh tests/windows/random_input/run_random_input.sh \
  tests/windows/installer/run_installer_test.sh; do
  cp "$repository/$script" "$share/$script"
done
cp "$repository/tests/windows/emulated/guest.sh" "$share/"
printf 'prefix_limit=%s\ne2e_limit=%s\nrandom_limit=%s\nrandom_seconds=%s\ninstaller_limit=%s\nversion=%s\n' \
  "$prefix_limit" "$e2e_limit" "$random_limit" "$random_seconds" "$installer_limit" "${11}" \
  >"$share/settings.sh"
mkfs.ext4 -q -F -L share -d "$share" "$work/share.img" 256M >"$work/share.log" 2>&1 ||
  fail share "$work/share.log"

# -cpu max without SMAP: with it, the guest kernel faults when Wine returns to
# user mode under emulation. Two processors halve a cold Wine server's start.
# On a loaded host the emulated timer misses the kernel's check of it, which
# then panics: no_timer_check. No network card, so no network boot ROM.
start=$(date +%s)
timeout -k 10 "$run_limit" qemu-system-i386 -m 2048 -smp 2 -accel tcg,thread=multi \
  -cpu max,-smap -nographic -no-reboot -nic none \
  -kernel "$image/vmlinuz" -initrd "$image/initrd.img" \
  -append "console=ttyS0 quiet panic=1 no_timer_check" \
  -drive "file=$image/root.img,format=raw,if=virtio,snapshot=on" \
  -drive "file=$work/share.img,format=raw,if=virtio" \
  </dev/null >"$work/console.log" 2>&1 &
qemu=$!
until grep -q 'windows32-guest: up' "$work/console.log"; do
  if ! kill -0 "$qemu" 2>/dev/null || [ $(($(date +%s) - start)) -ge "$boot_limit" ]; then
    kill "$qemu" 2>/dev/null || true
    fail boot "$work/console.log"
  fi
  sleep 1
done
echo "windows32: booted in $(($(date +%s) - start)) s"
wait "$qemu" || fail run "$work/console.log"
echo "windows32: guest ran for $(($(date +%s) - start)) s in all"

# A guest that died before unmounting it leaves the last writes in the
# disk's journal: e2fsck replays them (status 1: it mended the disk), debugfs
# reads no journal.
{ e2fsck -fy "$work/share.img" || [ $? -eq 1 ]; } >"$work/results.log" 2>&1 ||
  fail results "$work/results.log"
debugfs -R "rdump /results $work" "$work/share.img" >>"$work/results.log" 2>&1 ||
  fail results "$work/results.log"
[ -d "$work/results" ] || fail results "$work/console.log"
for status in "$work"/results/*.status; do
  name=$(basename "$status" .status)
  echo "windows32: $name: exit status $(cat "$status") in $(cat "$work/results/$name.seconds") s"
done
