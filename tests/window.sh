#!/usr/bin/env bash
# Drives the real window with a real mouse and keyboard: xvfb-run -a tests/window.sh PROGRAM
# Places are pixels from the top left corner of a window of 1280 by 720.
set -euo pipefail

scratch=$(mktemp -d)
XDG_DATA_HOME=$scratch SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$1" --profile "$scratch/profile" 2>"$scratch/errors" &
game=$!
trap 'kill $game 2>/dev/null || true; wait $game 2>/dev/null || true; rm -rf "$scratch"' EXIT
window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Hollowmere 2$')

click() { xdotool mousemove --window "$window" "$1" "$2" click 1; }

# Repeats an action until the settings hold a value; a slow machine may not have shown the screen yet.
repeat_until_stored() {
  local pattern=$1
  shift
  for _ in $(seq 60); do
    "$@"
    sleep 0.5
    grep -qs "$pattern" "$scratch/profile/Settings.save" && return
  done
  echo "the settings never held $pattern" >&2
  return 1
}

# The Russian button of the disclaimer; then agreeing, which leads to the menu and its first stored setting.
repeat_until_stored '"LanguageCode".*"ru"' click 760 653
xdotool windowfocus "$window"
repeat_until_stored '"QualityLevel"' xdotool key Return
echo "the window took clicks and keys"

# With no window manager here, another program can destroy the window outright; the game then ends as if it
# had been closed.
xdotool windowclose "$window"
for _ in $(seq 80); do kill -0 $game 2>/dev/null || break; sleep 0.25; done
if kill -0 $game 2>/dev/null; then
  echo "the game outlived its window" >&2
  exit 1
fi
if ! wait $game; then
  echo "the game ended badly without its window:" >&2
  tail -5 "$scratch/errors" >&2
  exit 1
fi
echo "the game ended cleanly without its window"
