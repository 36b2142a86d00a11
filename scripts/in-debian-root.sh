#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Runs a command in a fresh Debian of another release, as a player on that
# release would: makes a minimal root of RELEASE in ROOT with debootstrap
# (unless ROOT already holds one), clones this repository's committed HEAD
# into ROOT/root/vantrel, and runs COMMAND there as root through bash, with
# /proc, /sys and /dev mounted. What it mounted is taken down however the
# command ends, by a failure or a signal. Needs root. Each --with FILE is
# copied into the clone's folder first.
#   scripts/in-debian-root.sh [--with FILE]... RELEASE ROOT COMMAND
#   scripts/in-debian-root.sh trixie /var/tmp/trixie 'scripts/install-deps.sh --tests && scripts/run-tests.sh'
# MIRROR (default http://deb.debian.org/debian) is the archive to use.
set -euo pipefail
files=()
while [ "${1:-}" = --with ]; do
  files+=("$(realpath "${2:?a file to copy in}")")
  shift 2
done
if [ $# -ne 3 ]; then
  echo "usage: $0 [--with FILE]... RELEASE ROOT COMMAND" >&2
  exit 2
fi
release=$1
root=$(realpath -m "$2")
command=$3
mirror=${MIRROR:-http://deb.debian.org/debian}
repository=$(cd "$(dirname "$0")/.." && pwd)

if [ ! -x "$root/usr/bin/apt-get" ]; then
  debootstrap --variant=minbase "$release" "$root" "$mirror"
fi
# Testing's Release file is often past its "valid until" date on mirrors and
# snapshots; an old list is better than none for a test.
echo 'Acquire::Check-Valid-Until "false";' >"$root/etc/apt/apt.conf.d/99vantrel-old-lists"
cp /etc/resolv.conf "$root/etc/resolv.conf"

mounted=()
take_down() {
  local at
  for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do
    at=${mounted[i]}
    umount -R "$at" 2>/dev/null || umount -R -l "$at" || true
  done
  mounted=()
}
trap take_down EXIT
trap 'take_down; exit 130' INT
trap 'take_down; exit 143' TERM
mount_into() {
  mkdir -p "$root$2"
  mount "${@:3}" "$1" "$root$2"
  mounted+=("$root$2")
}
mount_into proc /proc -t proc
mount_into sysfs /sys -t sysfs
mount_into /dev /dev --rbind
# Unmounting the root's /dev must not unmount the host's.
mount --make-rslave "$root/dev"

rm -rf "$root/root/vantrel"
git clone -q --no-hardlinks "$repository" "$root/root/vantrel"
[ ${#files[@]} -eq 0 ] || cp "${files[@]}" "$root/root/vantrel/"
# The command runs in the background, in a process group of its own, so that
# a signal reaches this script at once and is passed on to all of it.
set -m
chroot "$root" /usr/bin/env -i HOME=/root PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
  LANG=C.UTF-8 CI="${CI:-}" /bin/bash -c "cd /root/vantrel && $command" &
child=$!
stop_command() {
  kill -"$1" -- -"$child" 2>/dev/null || true
  wait "$child" || true
  take_down
  exit "$2"
}
trap 'stop_command TERM 143' TERM
trap 'stop_command INT 130' INT
wait $child
