#!/bin/sh
# Runs a command as root in a Debian 13 (trixie) root, in a fresh clone of
# this checkout's committed HEAD, so that a Debian 12 machine (CI's) also
# builds and tests Pyrolune on Debian 13:
#
#   scripts/debian13.sh scripts/test.sh debug deb
#
# The root is made with mmdebstrap from Debian's archive and gets its packages
# from scripts/install-deps.sh run inside it, as on a user's own Debian 13. It
# is kept in $PYROLUNE_DEBIAN13_CACHE (default /var/cache/pyrolune/debian13)
# and made anew only when install-deps.sh or the groups below change. Needs
# root (mount, chroot) and the mmdebstrap package.
set -eu
[ $# -gt 0 ] || { echo "usage: $0 COMMAND [ARGUMENT...]" >&2; exit 2; }
[ "$(id -u)" -eq 0 ] || { echo "debian13.sh: run it as root (it mounts and chroots)" >&2; exit 2; }

checkout=$(cd "$(dirname "$0")/.." && pwd)
cache=${PYROLUNE_DEBIAN13_CACHE:-/var/cache/pyrolune/debian13}
mirror=${PYROLUNE_DEBIAN_MIRROR:-http://deb.debian.org/debian}
security=${PYROLUNE_DEBIAN_SECURITY_MIRROR:-http://deb.debian.org/debian-security}
# The Debian 13 workflows are the native ones and the web page: no Windows
# tools in this root.
groups="native web"
root=$cache/root

# What the root is made from: a change to any of it makes it anew.
recipe() {
  echo "trixie $mirror $security groups: $groups"
  cat "$checkout/scripts/install-deps.sh"
}

# A run that was killed leaves its mounts in the root: the machine's /dev
# among them, which removing the root must never reach into.
unmount_leftovers() {
  for target in $(awk -v under="$root" 'index($2, under "/") == 1 {print $2}' /proc/mounts | sort -r); do
    umount "$target" || umount --lazy "$target"
  done
}

make_root() {
  echo "debian13.sh: making the Debian 13 root in $root"
  rm -rf --one-file-system "$root.new"
  mmdebstrap --variant=apt --include=ca-certificates \
    --customize-hook="copy-in $checkout/scripts/install-deps.sh /usr/local/sbin" \
    --customize-hook="chroot \"\$1\" sh /usr/local/sbin/install-deps.sh $groups" \
    --customize-hook='chroot "$1" apt-get clean' \
    trixie "$root.new" \
    "deb $mirror trixie main" "deb $mirror trixie-updates main" \
    "deb $security trixie-security main"
  unmount_leftovers
  rm -rf --one-file-system "$root"
  mv "$root.new" "$root"
  recipe >"$cache/recipe"
}

# One run at a time per root: a second waits for the first.
mkdir -p "$cache"
exec 9>"$cache/lock"
flock 9

if [ ! -d "$root" ] || ! recipe | cmp -s - "$cache/recipe"; then
  make_root
fi

unmount_leftovers
mounted=""
mount_in_root() { # TARGET MOUNT-ARGUMENTS...
  target=$1
  shift
  mount "$@" "$root$target"
  mounted="$target $mounted"
  # Where mounts propagate, one made inside the bound /dev would show on the
  # machine's own /dev too.
  mount --make-private "$root$target"
}

# Ends whatever the command left running in the root, then unmounts all that
# was mounted, innermost first, and removes the clone.
leave_root() {
  for process in /proc/[0-9]*; do
    [ "$(readlink "$process/root" 2>/dev/null)" = "$root" ] && kill -KILL "${process#/proc/}" 2>/dev/null
  done
  for target in $mounted; do
    umount "$root$target" || umount --lazy "$root$target"
  done
  mounted=""
  rm -rf "$root/srv/pyrolune"
}
trap leave_root EXIT
trap 'exit 130' INT TERM

mount_in_root /proc -t proc proc
mount_in_root /dev --bind /dev
mount_in_root /dev/pts --bind /dev/pts
mount_in_root /dev/shm -t tmpfs -o mode=1777 shm
mount_in_root /tmp -t tmpfs -o mode=1777 tmp

rm -rf "$root/srv/pyrolune"
git clone --quiet --no-checkout "$checkout" "$root/srv/pyrolune"
git -C "$root/srv/pyrolune" checkout --quiet --detach "$(git -C "$checkout" rev-parse HEAD)"
cp /etc/resolv.conf "$root/etc/resolv.conf"
# The root trusts the certificates this machine trusts, as it uses its name
# servers: where a proxy of the machine's own signs what it passes on, npm in
# the root (the web tests' pinned axe-core) reaches the registry through it.
machine_certificates=""
if [ -f /etc/ssl/certs/ca-certificates.crt ]; then
  cp /etc/ssl/certs/ca-certificates.crt "$root/etc/ssl/machine-certificates.crt"
  machine_certificates=NODE_EXTRA_CA_CERTS=/etc/ssl/machine-certificates.crt
fi
status=0
# shellcheck disable=SC2086
chroot "$root" /usr/bin/env -i HOME=/root LANG=C.UTF-8 TERM="${TERM:-dumb}" \
  PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin $machine_certificates \
  sh -c 'cd /srv/pyrolune && exec "$@"' sh "$@" || status=$?
exit $status
