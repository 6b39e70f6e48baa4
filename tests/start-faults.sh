#!/usr/bin/env bash
# Starts the game on profiles damaged beforehand, with a play that allows in its first lines what the game
# logs as it starts and then goes on to the menu: tests/start-faults.sh AUTOPLAY.
set -euo pipefail

autoplay=$1
here=$(cd "$(dirname "$0")" && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# Each fault: what stands in the profile, what the game logs of it, and what it has kept aside.
start() {
  local name=$1 make=$2 logged=$3 kept=$4
  mkdir -p "$scratch/$name"
  (cd "$scratch/$name" && eval "$make")
  cat >"$scratch/$name.play" <<PLAY
allow "$logged"
include $here/plays/shared/to-menu.steps
expect logged "$logged" is 1
PLAY
  "$autoplay" "$scratch/$name.play" --profile "$scratch/$name" || {
    echo "$name: the play failed" >&2
    exit 1
  }
  [[ -e $scratch/$name/$kept ]] || {
    echo "$name: nothing kept as $kept" >&2
    exit 1
  }
}

start folder-for-lock "mkdir Folder.lock" "is no lock" Folder.lock.damaged
start cut-settings "printf rubbish >Settings.save" "Settings.save is damaged" Settings.save.damaged
echo "the game started on each damaged profile and said so"
