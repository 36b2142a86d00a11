#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Times the README's play command as a new player meets it: in a fresh root
# of Debian RELEASE (scripts/in-debian-root.sh), as an ordinary user with
# sudo, on two processor cores (taskset -c 0,1). It runs the command up to
# starting the game, and prints how long installing and building took, how
# many packages the install added, how much it downloaded and how many
# warnings the build gave.
# Needs root; ROOT should be a folder that does not exist yet, so that the
# root is bare.
#   sudo scripts/time-play-command.sh RELEASE ROOT
#   sudo scripts/time-play-command.sh bookworm /var/tmp/bookworm-player
set -euo pipefail
cd "$(dirname "$0")/.."

if [ "${1:-}" != --in-root ]; then
  if [ $# -ne 2 ]; then
    echo "usage: $0 RELEASE ROOT" >&2
    exit 2
  fi
  # In the root, the clone's copy of this script does the rest.
  exec scripts/in-debian-root.sh "$1" "$2" "scripts/time-play-command.sh --in-root"
fi

# Inside the root, as root: a user who may use sudo, as on a desktop, with a
# copy of the clone in their home.
apt-get update -qq
DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends sudo >/dev/null
# sudo looks up the machine's name, which debootstrap leaves out of /etc/hosts.
grep -qw "$(hostname)" /etc/hosts || echo "127.0.1.1 $(hostname)" >>/etc/hosts
id player >/dev/null 2>&1 || useradd --create-home --shell /bin/bash player
echo 'player ALL=(ALL) NOPASSWD: ALL' >/etc/sudoers.d/player
rm -rf /home/player/vantrel
cp -a . /home/player/vantrel
chown -R player: /home/player/vantrel

play=$(grep -m1 '^scripts/install-deps.sh && cmake ' README.md)
build=${play% && cd build && ./vantrel}
install=${build%% && *}
compile=${build#"$install && "}
if [ "$build" = "$play" ] || [ "$install" != scripts/install-deps.sh ]; then
  echo "the README's play command is no longer the install, the build and ./vantrel in build/" >&2
  exit 1
fi

installed() { dpkg-query -W -f='${db:Status-Abbrev}\n' | grep -c '^ii'; }
log=$(mktemp)
as_player() {
  taskset -c 0,1 su --login player --command "cd ~/vantrel && $1" 2>&1 | tee -a "$log"
}
# What the install downloads is counted apart, since its time depends on the
# connection.
apt-get clean
before=$(installed)
start=$SECONDS
as_player "$install"
install_time=$((SECONDS - start))
after=$(installed)
downloaded=$(du -sm /var/cache/apt/archives | cut -f 1)
start=$SECONDS
as_player "$compile"
build_time=$((SECONDS - start))
[ -x /home/player/vantrel/build/vantrel ] || { echo "the play command built no game" >&2; exit 1; }
warnings=$(grep -c ': warning: ' "$log" || true)
echo "== $(. /etc/os-release && echo "$PRETTY_NAME"), $(date -u +%F), $(as_player nproc | tail -n 1) cores:" \
  "install $install_time s ($((after - before)) packages added to $before, $downloaded MB downloaded), build $build_time s," \
  "$warnings warnings"
