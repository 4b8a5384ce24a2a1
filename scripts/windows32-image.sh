#!/bin/sh
# windows32-image.sh DIR: makes in DIR the 32-bit Debian system that runs the
# 32-bit Windows program under emulation (scripts/windows32-run.sh): a raw
# ext4 root with 32-bit Wine and Xvfb (root.img), its kernel (vmlinuz) and a
# small initramfs (initrd.img). Does nothing when DIR holds an image made by
# this very script: the stamp is the script's own hash, so a change to the
# package list (or to anything else here) makes the image again.
#
# The host cannot execute 32-bit code, so no maintainer script can run: the
# packages are only unpacked (mmdebstrap's extract variant) and the few
# effects of their scripts that the tests need are made here by hand.
set -eu

if [ $# -ne 1 ]; then
  echo "usage: $0 DIR" >&2
  exit 2
fi
dir=$1
packages="linux-image-686 busybox-static dash coreutils util-linux
wine wine32 xvfb fonts-wine fonts-liberation fonts-dejavu-core"

stamp=$(sha256sum "$0" | cut -d' ' -f1)
if [ "$(cat "$dir/stamp" 2>/dev/null)" = "$stamp" ]; then
  exit 0
fi

# The Debian archive that apt on this machine uses.
mirror=$(apt-get indextargets --format '$(REPO_URI)' 'Created-By: Packages' 2>/dev/null |
  grep -m 1 '/debian/$' || echo http://deb.debian.org/debian/)

rm -rf "$dir"
mkdir -p "$dir"
root=$dir/root
echo "windows32-image: unpacking $(echo $packages | wc -w) packages and their dependencies from $mirror"
mmdebstrap --quiet --variant=extract --architectures=i386 \
  --include="$(echo $packages | tr ' ' ',')" bookworm "$root" "$mirror"

# What base-passwd's and libwine's maintainer scripts would have made: the
# users and groups, and the zlib that Wine's user32 loads. Wine's loader
# takes a DLL from its own folder only when it carries Wine's builtin mark
# after the DOS header, which libwine's script writes into its copy.
printf 'root:x:0:0:root:/root:/bin/sh\nnobody:x:65534:65534:nobody:/nonexistent:/bin/false\n' \
  >"$root/etc/passwd"
printf 'root:x:0:\nnogroup:x:65534:\n' >"$root/etc/group"
mkdir -p "$root/root" "$root/proc" "$root/sys" "$root/run" "$root/mnt"
zlib=$root/usr/i686-w64-mingw32/lib/zlib1.dll
{
  head -c 64 "$zlib"
  printf 'Wine builtin DLL'
  head -c 16 /dev/zero
  tail -c +97 "$zlib"
} >"$root/usr/lib/i386-linux-gnu/wine/i386-windows/zlib1.dll"
rm -rf "$root/usr/share/doc" "$root/usr/share/man"

kernel=$(basename "$root"/boot/vmlinuz-*)
version=${kernel#vmlinuz-}
cp "$root/boot/$kernel" "$dir/vmlinuz"
busybox depmod -b "$root" "$version"

# The kernel has the disk's driver and ext4 as modules: a busybox initramfs
# loads them, mounts the root (vda) and the shared disk (vdb) and hands over
# to the shared disk's guest script.
initramfs=$dir/initramfs
modules=lib/modules/$version
mkdir -p "$initramfs/bin" "$initramfs/$modules" "$initramfs/dev" "$initramfs/proc" \
  "$initramfs/sys" "$initramfs/newroot"
cp "$root/bin/busybox" "$initramfs/bin/"
for module in virtio_pci virtio_blk ext4 crc32c_generic; do
  grep "/$module.ko:" "$root/$modules/modules.dep" | tr -d : | tr ' ' '\n'
done | sort -u | while read -r file; do
  mkdir -p "$initramfs/$modules/$(dirname "$file")"
  cp "$root/$modules/$file" "$initramfs/$modules/$file"
done
busybox depmod -b "$initramfs" "$version"
cat >"$initramfs/init" <<'EOF'
#!/bin/busybox sh
/bin/busybox --install -s /bin
mount -t devtmpfs dev /dev
mount -t proc proc /proc
mount -t sysfs sys /sys
modprobe -a virtio_pci virtio_blk crc32c_generic ext4
tries=0
while [ ! -b /dev/vdb ] && [ "$tries" -lt 50 ]; do
  tries=$((tries + 1))
  sleep 0.1
done
mount -t ext4 /dev/vda /newroot || { echo "initramfs: cannot mount the root"; poweroff -f; }
mount -t ext4 /dev/vdb /newroot/mnt || { echo "initramfs: cannot mount the shared disk"; poweroff -f; }
umount /proc /sys
mount --move /dev /newroot/dev
exec switch_root /newroot /bin/sh /mnt/guest.sh
EOF
chmod +x "$initramfs/init"
(cd "$initramfs" && find . | busybox cpio -o -H newc 2>/dev/null) | gzip -1 >"$dir/initrd.img"
rm -rf "$initramfs"

# Room for the Wine prefix (600 MB) and the logs; the file stays sparse.
size=$(du -sm "$root" | cut -f1)
mkfs.ext4 -q -F -L root -d "$root" "$dir/root.img" "$((size + 1200))M"
rm -rf "$root"
echo "$stamp" >"$dir/stamp"
