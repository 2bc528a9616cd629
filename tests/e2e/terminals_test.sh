#!/usr/bin/env bash
# The real program in every common terminal and in a C locale (tmux): the menu and a result page
# with their glyphs on the blue background, a redraw after the window was too small, and the
# terminal as the program leaves it.
set -euo pipefail
program=$(realpath "$1")
source "$(dirname "$0")/tmux_helpers.sh"

terminals_case() {
  local term=${1%%:*} locale=${1#*:} failed_before=$failures
  local name="terminal-${term//[^a-z0-9]/-}-${locale//[^A-Za-z0-9]/-}"
  local dir="$work/$name"
  mkdir -p "$dir"
  printf ' 1 \r\n03,08,11,15,23,34,35 \r\n 0 \r\n' > "$dir/LOTTONR.FIL"
  tmux -L "$socket" -f /dev/null new-session -d -s "$name" -x 80 -y 25 \
    "cd '$dir'; echo before; LANG=$locale LC_ALL=$locale TERM=$term '$program'; echo \$? > status;
     echo afterwards; sleep 60"
  shows "$name" 10 "$menu_row10" || fail "$name: the menu reads '$(row "$name" 10)'"
  local top
  top=$(tmux -L "$socket" capture-pane -t "$name" -p -e | sed -n 1p)
  grep -q $'48;5;19m\\|\e\\[44m\\|;44m' <<<"$top" ||
    fail "$name: the frame is not on blue: $(cat -v <<<"$top" | cut -c1-60)"
  tmux -L "$socket" resize-window -t "$name" -x 60 -y 20
  shows "$name" 0 "Nu är det 60 x 20" || fail "$name: no notice in a small window"
  tmux -L "$socket" resize-window -t "$name" -x 80 -y 25
  shows "$name" 10 "$menu_row10" || fail "$name: no redraw after the window grew"
  type_keys "$name" "2<form>0102030405060708091011j"
  shows "$name" 3 "║    Rad    Rätt   Tillägg  │  Rad    Rätt   Tillägg  │  Rad    Rätt   Tillägg ║" ||
    fail "$name: the result page's headings read '$(row "$name" 3)'"
  shows "$name" 4 "║      1     1         2    │                         │                        ║" ||
    fail "$name: the result page's first row reads '$(row "$name" 4)'"
  tmux -L "$socket" send-keys -t "$name" Enter 5
  wait_for "$dir/status" || fail "$name: the program did not end"
  # Left as found where the terminal has an alternate screen; cleared, with the cursor at the
  # top, where it has none, so that nothing of the program's stays under the shell's prompt.
  local left="afterwards"
  [ -n "$(tput -T "$term" rmcup)" ] && left=$'before\nafterwards'
  shows "$name" 0 afterwards || true
  [ "$(tmux -L "$socket" capture-pane -t "$name" -p)" = "$left" ] ||
    fail "$name: after the end the terminal shows: $(tmux -L "$socket" capture-pane -t "$name" -p)"
  [ "$failures" -eq "$failed_before" ] || return 1
  echo "ok: $name"
}

# The terminals side by side, each in its own session.
pids=()
for run in tmux-256color:C.UTF-8 xterm-256color:C.UTF-8 screen:C.UTF-8 xterm:C.UTF-8 \
  linux:C.UTF-8 tmux-256color:C; do
  terminals_case "$run" &
  pids+=($!)
done
for pid in "${pids[@]}"; do wait "$pid" || failures=$((failures + 1)); done
[ "$failures" -eq 0 ] || exit 1
