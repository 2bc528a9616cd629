#!/usr/bin/env bash
# The README's screenshot of the real window: the program under Xvfb, at its first size (twice
# the VGA's 720x400), photographed once its menu has risen. Needs xvfb and python3-xlib.
set -euo pipefail
cd "$(dirname "$0")/.."
source tests/e2e/xvfb_helpers.sh
start_xvfb

(cd "$work" && printf '<snap>' | "$OLDPWD/build/kavelorn-headless" --library-dir "$OLDPWD/build" \
  --png pictures >/dev/null)
(cd "$work" && SDL_AUDIODRIVER=dummy exec "$OLDPWD/build/kavelorn" --window) &
program_pid=$!
tests/e2e/x_window.py matches "$DISPLAY" "$work/pictures/snap-1.png" --exact
tests/e2e/x_window.py shot "$DISPLAY" docs/screens/window.png
tests/e2e/x_window.py close "$DISPLAY"
wait "$program_pid"
program_pid=""
