#!/usr/bin/env bash
# The window's processor time while it waits, under Xvfb with a sound device present
# (SDL_AUDIODRIVER=dummy stands in for one): clock ticks (1/100 s) in 10 seconds at the menu,
# where nothing blinks, and in a field, where the cursor blinks at the VGA's rate.
#   bench/window-idle.sh [BUILD]      (needs xvfb, xdotool and python3-xlib)
# KAVELORN_OPTIONS=--quiet measures the window without the sound device.
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "${1:-build}")
source tests/e2e/xvfb_helpers.sh
start_xvfb

(cd "$work" && printf '<snap>1<snap>' | "$build/kavelorn-headless" --library-dir "$build" \
  --png pictures >/dev/null)
(cd "$work" && SDL_AUDIODRIVER=dummy exec "$build/kavelorn" --window ${KAVELORN_OPTIONS:-}) &
program_pid=$!
ticks() { awk '{print $14 + $15}' "/proc/$program_pid/stat"; }
measure() {  # measure WHAT
  local before after
  before=$(ticks)
  sleep 10
  after=$(ticks)
  echo "$1: $((after - before)) ticks in 10 s"
}
tests/e2e/x_window.py matches "$DISPLAY" "$work/pictures/snap-1.png" --exact
measure "waiting at the menu"
xdotool key --window "$(xdotool search --name '^KAVELORN$' | head -1)" 1
tests/e2e/x_window.py matches "$DISPLAY" "$work/pictures/snap-2.png"
measure "waiting in a field, its cursor blinking"
tests/e2e/x_window.py close "$DISPLAY"
wait "$program_pid"
program_pid=""
