#!/usr/bin/env bash
# The real program in a real terminal (tmux): it shows its screen with PC colours and CP437
# glyphs, ends on a key, and after a key, SIGTERM or SIGHUP the terminal is as it was before.
set -euo pipefail
program=$(realpath "$1")
socket="kavelorn-e2e-$$"
work=$(mktemp -d)
trap 'tmux -L "$socket" kill-server 2>/dev/null || true; rm -rf "$work"' EXIT
failures=0

fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

wait_for() {  # wait_for FILE: up to 10 s for a file to appear
  for _ in $(seq 100); do
    [ -e "$1" ] && return 0
    sleep 0.1
  done
  return 1
}

shows() {  # shows SESSION LINE TEXT: up to 10 s for the pane's line (or any line, with 0) to read TEXT
  local pane
  for _ in $(seq 100); do
    pane=$(tmux -L "$socket" capture-pane -t "$1" -p)
    if [ "$2" = 0 ]; then grep -qF -- "$3" <<<"$pane" && return 0
    else [ "$(sed -n "$2p" <<<"$pane")" = "$3" ] && return 0; fi
    sleep 0.1
  done
  return 1
}

# run_case NAME ACTION EXPECTED_STATUS: start the program in a pane whose shell records the
# terminal modes before and after it, act on it, and check what it left.
run_case() {
  local name=$1 action=$2 expected=$3 dir="$work/$1" failed_before=$failures
  mkdir -p "$dir"
  tmux -L "$socket" -f /dev/null new-session -d -s "$name" -x 80 -y 25 \
    "cd '$dir'; stty -g > before; TERM=tmux-256color '$program'; echo \$? > status; stty -g > after; sleep 60"
  local shown=""
  for _ in $(seq 50); do
    shown=$(tmux -L "$socket" capture-pane -t "$name" -p)
    grep -q 'KAVELORN' <<<"$shown" && break
    sleep 0.1
  done
  local row12
  row12=$(sed -n 12p <<<"$shown")
  [ "$row12" = "                             ║      KAVELORN      ║" ] || fail "$name: row 12 is '$row12'"
  local coloured
  coloured=$(tmux -L "$socket" capture-pane -t "$name" -p -e | sed -n 11p)
  grep -q $'\e\[38;5;227m\e\[48;5;19m╔' <<<"$coloured" ||
    grep -q $'\e\[38;5;227;48;5;19m╔' <<<"$coloured" ||
    fail "$name: the frame is not yellow (227) on blue (19): $(cat -v <<<"$coloured" | cut -c1-120)"

  if [ "$name" = key ]; then  # a smaller window gets the notice; a larger one the centred grid
    tmux -L "$socket" resize-window -t "$name" -x 70 -y 20
    shows "$name" 0 "Nu är det 70 x 20" || fail "$name: no notice in a 70x20 window"
    tmux -L "$socket" resize-window -t "$name" -x 90 -y 27
    shows "$name" 13 "                                  ║      KAVELORN      ║" ||
      fail "$name: the grid is not centred in a 90x27 window"
  fi

  local pid
  pid=$(pgrep -f "^$program\$" -P "$(tmux -L "$socket" list-panes -t "$name" -F '#{pane_pid}')" || true)
  case $action in
    key) tmux -L "$socket" send-keys -t "$name" x ;;
    *) [ -n "$pid" ] && kill -s "$action" "$pid" || fail "$name: no program to signal" ;;
  esac
  wait_for "$dir/after" || { fail "$name: the program did not end"; return; }
  [ "$(cat "$dir/status")" = "$expected" ] || fail "$name: exit status $(cat "$dir/status"), not $expected"
  cmp -s "$dir/before" "$dir/after" || fail "$name: terminal modes not restored: $(cat "$dir/after")"
  tmux -L "$socket" capture-pane -t "$name" -p | grep -q KAVELORN && fail "$name: the screen was left behind"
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
    [ -n "$pid" ] && tmux -L "$socket" capture-pane -t suspend -p | grep -q KAVELORN && break
    sleep 0.1
  done
  kill -TSTP "$pid"
  shows suspend 0 Stopped || fail "suspend: the shell did not get the screen back"
  [ "$(ps -o stat= -p "$pid" | cut -c1)" = T ] || fail "suspend: the program did not stop"
  tmux -L "$socket" send-keys -t suspend "fg" Enter
  shows suspend 0 "║      KAVELORN      ║" || fail "suspend: no redraw after fg"
  tmux -L "$socket" send-keys -t suspend x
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
