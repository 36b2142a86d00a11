#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Runs the end-to-end tests whose names match REGEX as an ordinary user, as
# a player with sudo runs the README's test command; CI runs as root, which
# reads and writes anything and has useradd on its PATH. Makes the user
# vantrel-tester when missing, clones the committed HEAD into a folder that
# user owns, and there, as that user with a user's PATH and umask 0002 (as
# Debian 13 gives its users), builds what the tests of the installed game,
# of screenshots and of the export run (a test that needs more fails for want
# of it) and runs them under a virtual X display. Needs root.
#   scripts/run-tests-as-user.sh REGEX
set -euo pipefail
cd "$(dirname "$0")/.."
only=${1:?a pattern of test names}
user=vantrel-tester

# Two runs starting together may both try; one of them makes the user.
id -u "$user" >/dev/null 2>&1 || useradd --user-group --no-create-home --shell /bin/bash "$user" ||
  id -u "$user" >/dev/null
place=$(mktemp -d /var/tmp/vantrel-as-user.XXXXXX)
trap 'rm -rf --one-file-system "$place"' EXIT
git clone -q --no-hardlinks "$PWD" "$place/vantrel"
chown -R "$user:" "$place"

# What those tests run: the game, its art and sounds, the installed files and
# the export test's tools. The unit suites are built and run as root already.
targets=(vantrel vantrel_assets_data vantrel_compressed_docs demo_times sound_onsets demo_rewrite no_loopback)
# shellcheck disable=SC2016  # expanded by the user's shell
setpriv --reuid="$user" --regid="$(id -g "$user")" --init-groups \
  env -i HOME="$place" USER="$user" LOGNAME="$user" PATH=/usr/local/bin:/usr/bin:/bin:/usr/local/games:/usr/games \
  LANG=C.UTF-8 bash -euo pipefail -c '
    umask 0002
    cd "$HOME/vantrel"
    cmake -S . -B build-tests -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
    cmake --build build-tests -j2 --target "${@:2}"
    xvfb-run -a -n $((100 + RANDOM % 4000)) -s "-noreset -screen 0 1680x1050x24" \
      ctest --test-dir build-tests --output-on-failure -R "$1"
  ' - "$only" "${targets[@]}"
