#!/usr/bin/env bash
# Two devices of one player sharing a cloud, each saving over and over, so that every save's upload meets the
# other device's: tests/soak/two-devices.sh AUTOPLAY [ROUNDS]. Then a third device restores from that cloud.
# Fails on any error either logs, and on a cloud copy that does not come back whole.
set -euo pipefail

autoplay=$1
rounds=${2:-1}
here=$(cd "$(dirname "$0")" && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

start=$(date +%s)
saves=0
for round in $(seq "$rounds"); do
  pids=()
  for device in phone tablet; do
    "$autoplay" "$here/saving.play" --seed "$round" --profile "$scratch/$device" --cloud "$scratch/cloud" \
      >"$scratch/$device.log" 2>&1 &
    pids+=($!)
  done
  failed=0
  for pid in "${pids[@]}"; do wait "$pid" || failed=1; done
  for device in phone tablet; do
    if [[ $failed != 0 ]] || grep -E 'error|Cannot|damaged' "$scratch/$device.log"; then
      cat "$scratch/$device.log" >&2
      echo "round $round: $device failed" >&2
      exit 1
    fi
  done
  saves=$((saves + $(cat "$scratch/phone.log" "$scratch/tablet.log" | awk '/^[0-9]+$/ { sum += $1 } END { print sum }')))
  ls "$scratch/cloud" | grep -v -E '^(Cloud|Achievements)\.save$|^Folder\.lock$' && {
    echo "round $round: the cloud holds more than its files" >&2
    exit 1
  }
done

cat >"$scratch/restore.play" <<'PLAY'
tap Agree
until shows "Auth Status Load Cloud Save"
until scene is Menu
wait 1
expect reachable Continue
PLAY
"$autoplay" "$scratch/restore.play" --profile "$scratch/laptop" --cloud "$scratch/cloud"
echo "$rounds rounds of two devices at once, $saves saves between them, in $(($(date +%s) - start)) s: no error, no torn file"
