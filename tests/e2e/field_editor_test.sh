#!/usr/bin/env bash
# The field editor in a real terminal (tmux), under several TERM settings and a C locale: every
# editing key as a person presses it, what the field shows on the way, and what the editor
# returns.
set -euo pipefail
probe=$(realpath "$1")
source "$(dirname "$0")/tmux_helpers.sh"

step() {  # step SESSION WHAT EXPECTED-ROW-11 KEYS...: press the keys, then row 11 must read so
  local session=$1 what=$2 expected=$3
  shift 3
  for key in "$@"; do tmux -L "$socket" send-keys -t "$session" "$key"; done
  shows "$session" 11 "$expected" || fail "$session: $what: row 11 is '$(row "$session" 11)', not '$expected'"
}

# Each run: TERM, and the locale the program starts in.
for run in tmux-256color:C.UTF-8 xterm-256color:C.UTF-8 screen:C.UTF-8 xterm:C.UTF-8 \
  linux:C.UTF-8 tmux-256color:C; do
  term=${run%%:*} locale=${run#*:}
  session="${term//[^a-z0-9]/-}-${locale//[^A-Za-z0-9]/-}"
  result="$work/$session.result"
  tmux -L "$socket" -f /dev/null new-session -d -s "$session" -x 80 -y 25 \
    "sleep 0.3; LANG=$locale LC_ALL=$locale TERM=$term '$probe' 12345 '$result'; sleep 60"
  tmux -L "$socket" pipe-pane -t "$session" -o "cat > '$work/$session.bytes'"
  failed_before=$failures
  shows "$session" 11 "12345" || fail "$session: the field does not show"
  step "$session" "End, then typing" "1234567" End 6 7
  step "$session" "Home, Right, Insert, typing" "12x34567" Home Right Right IC x
  # Where the terminal can set the cursor's shape: an underline for overwrite, then a block.
  if infocmp -x "$term" 2>/dev/null | grep -q 'Ss='; then
    shapes=$(grep -ao $'\e\\[[13] q' "$work/$session.bytes" | tr -d '\033' | tr '\n' ' ')
    [ "$shapes" = "[3 q [1 q " ] || fail "$session: cursor shapes sent: '$shapes', not underline then block"
  fi
  step "$session" "Left, Delete" "1234567" Left DC
  step "$session" "Backspace" "134567" BSpace
  step "$session" "Alt+C, typing" "ab" M-c a b
  step "$session" "Alt+R" "12345" M-r
  local_cursor=$(tmux -L "$socket" display -p -t "$session" '#{cursor_x},#{cursor_y}')
  [ "$local_cursor" = "2,10" ] || fail "$session: the cursor is at $local_cursor, not column 3 of row 11"
  tmux -L "$socket" send-keys -t "$session" F1
  shows "$session" 13 "[12345                ] 5 -59" ||
    fail "$session: row 13 is '$(row "$session" 13)' after F1"
  for _ in $(seq 50); do [ -s "$result" ] && break; sleep 0.1; done
  [ "$(cat "$result" 2>/dev/null)" = "[12345                ] 5 -59" ] ||
    fail "$session: the editor returned '$(cat "$result" 2>/dev/null)'"
  # A second field, ended with Shift+Tab.
  tmux -L "$socket" send-keys -t "$session" y BTab
  shows "$session" 14 "[y                    ] 1 -15" ||
    fail "$session: row 14 is '$(row "$session" 14)' after Shift+Tab"
  coloured=$(tmux -L "$socket" capture-pane -t "$session" -p -e | sed -n 11p)
  grep -q $'\e\\[38;5;227m\\|\e\\[93m\\|\e\\[1;33m\\|\e\\[33m' <<<"$coloured" ||
    fail "$session: the finished field is not yellow: $(cat -v <<<"$coloured" | cut -c1-80)"
  tmux -L "$socket" send-keys -t "$session" x
  if [ "$failures" -eq "$failed_before" ]; then echo "ok: $term, $locale"; fi
done

[ "$failures" -eq 0 ] || exit 1
