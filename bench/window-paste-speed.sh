#!/usr/bin/env bash
# How fast the window takes a paste (a timing run, not a test): the time from Shift+Insert with
# junk on the clipboard at the menu to the answer to the next typed key, under Xvfb.
#   bench/window-paste-speed.sh PROGRAM [JUNK-BYTES...]   (the sizes default to 100 and 1048575)
set -euo pipefail
program=$(realpath "$1")
shift
sizes=("$@")
[ $# -gt 0 ] || sizes=(100 1048575)
here=$(cd "$(dirname "$0")" && pwd)
window_tool=$here/../tests/e2e/x_window.py
source "$here/../tests/e2e/xvfb_helpers.sh"
start_xvfb
library=$(dirname "$program")
(cd "$work" && printf '<snap>4<snap>' |
  "$library/kavelorn-headless" --library-dir "$library" --png pictures > /dev/null)

now() { date +%s.%N; }
for size in "${sizes[@]}"; do
  mkdir -p "$work/$size"
  (cd "$work/$size" && SDL_AUDIODRIVER=dummy "$program" --window --quiet < /dev/null) &
  program_pid=$!
  /usr/bin/python3 "$window_tool" matches "$DISPLAY" "$work/pictures/snap-1.png" --exact
  window=$(xdotool search --name '^KAVELORN$' | head -1)
  xdotool windowfocus --sync "$window"
  head -c "$size" /dev/zero | tr '\0' x | xclip -selection clipboard -loops 1 &
  sleep 0.2  # xclip holds the clipboard
  began=$(now)
  xdotool key --window "$window" shift+Insert
  xdotool type --window "$window" 4
  /usr/bin/python3 "$window_tool" matches "$DISPLAY" "$work/pictures/snap-2.png" --exact
  echo "paste of $size x at the menu, then 4: answered after $(echo "$(now) - $began" | bc) s"
  /usr/bin/python3 "$window_tool" close "$DISPLAY"
  wait "$program_pid" || true
  program_pid=""
done
