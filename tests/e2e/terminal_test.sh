#!/usr/bin/env bash
# The real program in a real terminal (tmux): the menu rises into view with PC colours and CP437
# glyphs, the information screen comes and goes, the farewell ends it, and after the farewell,
# SIGTERM, SIGHUP or SIGINT the terminal is as it was before.
set -euo pipefail
program=$(realpath "$1")
source "$(dirname "$0")/tmux_helpers.sh"
title="Rättning av Lotto- och Jokerkuponger"
menu_row10="║                     $title                     ║"

# run_case NAME ACTION EXPECTED_STATUS: start the program in a pane whose shell records the
# terminal modes before and after it, act on it, and check what it left.
run_case() {
  local name=$1 action=$2 expected=$3 dir="$work/$1" failed_before=$failures
  mkdir -p "$dir"
  tmux -L "$socket" -f /dev/null new-session -d -s "$name" -x 80 -y 25 \
    "cd '$dir'; stty -g > before; TERM=tmux-256color '$program'; echo \$? > status; stty -g > after; sleep 60"
  local shown="" top_rows=""
  for _ in $(seq 200); do
    shown=$(tmux -L "$socket" capture-pane -t "$name" -p)
    top_rows+="$(grep -n '^╔' <<<"$shown" | cut -d: -f1 | head -1 || true) "
    grep -q "$title" <<<"$shown" && [ "$(sed -n 1p <<<"$shown" | cut -c1)" = "╔" ] && break
    sleep 0.01
  done
  # The menu rises from the bottom: its top line was seen on lower rows on its way up.
  [ "$(tr ' ' '\n' <<<"$top_rows" | grep -cE '^([2-9]|1[0-9]|2[0-5])$' || true)" -ge 3 ] ||
    fail "$name: the menu did not rise into view (its top line seen on rows: $top_rows)"
  local row10
  row10=$(sed -n 10p <<<"$shown")
  [ "$row10" = "$menu_row10" ] || fail "$name: row 10 is '$row10'"
  local coloured
  coloured=$(tmux -L "$socket" capture-pane -t "$name" -p -e | sed -n 1p)
  grep -q $'\e\[38;5;87m\e\[48;5;19m╔' <<<"$coloured" ||
    grep -q $'\e\[38;5;87;48;5;19m╔' <<<"$coloured" ||
    fail "$name: the frame is not light cyan (87) on blue (19): $(cat -v <<<"$coloured" | cut -c1-120)"

  if [ "$name" = key ]; then  # a smaller window gets the notice; a larger one the centred grid
    tmux -L "$socket" resize-window -t "$name" -x 70 -y 20
    shows "$name" 0 "Nu är det 70 x 20" || fail "$name: no notice in a 70x20 window"
    tmux -L "$socket" resize-window -t "$name" -x 90 -y 27
    shows "$name" 11 "     $menu_row10" || fail "$name: the grid is not centred in a 90x27 window"
    tmux -L "$socket" resize-window -t "$name" -x 80 -y 25
    tmux -L "$socket" send-keys -t "$name" 4
    shows "$name" 0 "╔═══════════════════════════════╡ INFORMATION ╞═══" ||
      fail "$name: no information screen on key 4"
    tmux -L "$socket" send-keys -t "$name" x
    shows "$name" 10 "$menu_row10" || fail "$name: no menu after the information screen"
  fi

  local pid
  pid=$(pgrep -f "^$program\$" -P "$(tmux -L "$socket" list-panes -t "$name" -F '#{pane_pid}')" || true)
  case $action in
    key) tmux -L "$socket" send-keys -t "$name" 5 ;;
    *) [ -n "$pid" ] && kill -s "$action" "$pid" || fail "$name: no program to signal" ;;
  esac
  wait_for "$dir/after" || { fail "$name: the program did not end"; return; }
  [ "$(cat "$dir/status")" = "$expected" ] || fail "$name: exit status $(cat "$dir/status"), not $expected"
  cmp -s "$dir/before" "$dir/after" || fail "$name: terminal modes not restored: $(cat "$dir/after")"
  tmux -L "$socket" capture-pane -t "$name" -p | grep -q "$title" && fail "$name: the screen was left behind"
  if [ "$failures" -eq "$failed_before" ]; then echo "ok: $name"; fi
}

# Suspension needs job control: the program runs from an interactive shell, is stopped with
# SIGTSTP, gives the screen back, and redraws after fg.
suspend_case() {
  local dir="$work/suspend" failed_before=$failures
  mkdir -p "$dir"
  tmux -L "$socket" -f /dev/null new-session -d -s suspend -x 80 -y 25 "bash --norc --noprofile"
  tmux -L "$socket" send-keys -t suspend "cd '$dir'; stty -g > before; TERM=tmux-256color '$program'" Enter
  local pid=""
  for _ in $(seq 50); do
    pid=$(pgrep -f "^$program\$" -P "$(tmux -L "$socket" list-panes -t suspend -F '#{pane_pid}')" || true)
    [ -n "$pid" ] && tmux -L "$socket" capture-pane -t suspend -p | grep -q "$title" && break
    sleep 0.1
  done
  kill -TSTP "$pid"
  shows suspend 0 Stopped || fail "suspend: the shell did not get the screen back"
  [ "$(ps -o stat= -p "$pid" | cut -c1)" = T ] || fail "suspend: the program did not stop"
  tmux -L "$socket" send-keys -t suspend "fg" Enter
  shows suspend 10 "$menu_row10" || fail "suspend: no redraw after fg"
  tmux -L "$socket" send-keys -t suspend 5
  for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  tmux -L "$socket" send-keys -t suspend "stty -g > after" Enter
  wait_for "$dir/after" && sleep 0.2
  cmp -s "$dir/before" "$dir/after" || fail "suspend: terminal modes not restored"
  if [ "$failures" -eq "$failed_before" ]; then echo "ok: suspend"; fi
}

run_case key key 0
run_case sigterm TERM 143
run_case sighup HUP 129
run_case sigint INT 130
suspend_case

[ "$failures" -eq 0 ] || exit 1
