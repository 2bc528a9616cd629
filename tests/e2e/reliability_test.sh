#!/usr/bin/env bash
# The real program under attack and bad luck, one case a run: the pane closed from an
# interactive shell, bursts of signals, every terminating and fault signal, a stop and a
# continue, a file-size limit, a flood of keys, pasted rows, a death that cannot clean up.
# Each waits for its outcome with a generous deadline. The cases tried many times (pane-kills,
# signal-bursts) run the trials FIRST to LAST one by one (all 30 unless told), so that batches
# of them run side by side, each in a tmux server of its own.
#   reliability_test.sh PROGRAM CASE [FIRST LAST]
set -euo pipefail
program=$(realpath "$1")
case_name=$2
first_trial=${3:-1}
last_trial=${4:-30}
source "$(dirname "$0")/tmux_helpers.sh"

old_rows=$' 1 \r\n01,02,03,04,05,06,07 \r\n 0 \r\n'
# A session that keeps the test's tmux server alive while the cases' sessions come and go.
tmux -L "$socket" -f /dev/null new-session -d -s keeper "sleep 3600"

program_pid() {  # program_pid SESSION: the program's process in the pane, or nothing
  local pane_pid
  pane_pid=$(tmux -L "$socket" list-panes -t "$1" -F '#{pane_pid}' 2>/dev/null) || return 0
  pgrep -f "^$program\$" -P "$pane_pid" || pgrep -f "^$program\$" -s "$(ps -o sid= -p "$pane_pid")" ||
    true
}

bytes_read() {  # bytes_read PID: how many bytes the process has read, from anything
  awk '/^rchar:/ { print $2 }' "/proc/$1/io"
}

gone() {  # gone PID: up to 15 s for the process to end
  for _ in $(seq 150); do
    kill -0 "$1" 2>/dev/null || return 0
    sleep 0.1
  done
  return 1
}

noticed() {  # noticed PID: up to 10 s for the process to take the signals sent to it
  for _ in $(seq 1000); do
    [ "$(awk '/^(SigPnd|ShdPnd):/ { pending = pending $2 } END { print pending }' \
      "/proc/$1/status" 2>/dev/null)" = 00000000000000000000000000000000 ] && return 0
    kill -0 "$1" 2>/dev/null || return 0
    sleep 0.01
  done
}

# start SESSION DIR [SHELL]: the program in a pane of its own with the old row file, the pane's
# shell noting the terminal modes before and after it and its exit status.
start() {
  local name=$1 dir=$2
  mkdir -p "$dir"
  printf '%s' "$old_rows" > "$dir/LOTTONR.FIL"
  rm -f "$dir/before" "$dir/after" "$dir/status" "$dir"/.LOTTONR*
  if [ "${3:-}" = interactive ]; then
    tmux -L "$socket" -f /dev/null new-session -d -s "$name" -x 80 -y 25 "bash --norc --noprofile -i"
    tmux -L "$socket" send-keys -t "$name" "cd '$dir'; TERM=tmux-256color '$program'" Enter
  else
    tmux -L "$socket" -f /dev/null new-session -d -s "$name" -x 80 -y 25 \
      "cd '$dir'; stty -g > before; TERM=tmux-256color '$program'; echo \$? > status; stty -g > after; sleep 60"
  fi
  shows "$name" 10 "$menu_row10"
}

# into_dialogue SESSION DIR: on to the rows of the creation dialogue, where the new row file is
# being written beside the old one.
into_dialogue() {
  tmux -L "$socket" send-keys -t "$1" 1
  shows "$1" 0 "Till vilken  drive" || return 1
  type_keys "$1" "c2<Enter>"
  shows "$1" 10 "Radinmatning  1" || return 1
  [ -n "$(find "$2" -name '.LOTTONR*')" ]
}

printf '%s' "$old_rows" > "$work/old-rows"

# kept DIR: the old row file as it was, and no temporary file beside it.
kept() {
  cmp -s "$1/LOTTONR.FIL" "$work/old-rows" && [ -z "$(find "$1" -name '.LOTTONR*')" ]
}

case $case_name in
  pane-kills)
    # Closing the pane sends the program SIGHUP twice: the kernel's and the shell's.
    for trial in $(seq "$first_trial" "$last_trial"); do
      dir="$work/kill-$trial"
      start "kill-$trial" "$dir" interactive || { fail "trial $trial: no menu"; continue; }
      into_dialogue "kill-$trial" "$dir" || { fail "trial $trial: no dialogue"; continue; }
      pid=$(program_pid "kill-$trial")
      tmux -L "$socket" kill-pane -t "kill-$trial"
      gone "$pid" || fail "trial $trial: the program did not end"
      kept "$dir" || fail "trial $trial: $(ls -a "$dir" | tr '\n' ' ')"
    done
    ;;
  signal-bursts)
    # A burst of signals, each trial starting with another terminating signal.
    signals=(HUP INT QUIT TERM USR1 USR2 ALRM VTALRM PROF XCPU PIPE)
    for trial in $(seq "$first_trial" "$last_trial"); do
      dir="$work/burst-$trial" first=${signals[$(((trial - 1) % ${#signals[@]}))]}
      start "burst-$trial" "$dir" || { fail "trial $trial: no menu"; continue; }
      into_dialogue "burst-$trial" "$dir" || { fail "trial $trial: no dialogue"; continue; }
      pid=$(program_pid "burst-$trial")
      kill -s "$first" "$pid"
      noticed "$pid"
      for signal in HUP TERM HUP INT TERM HUP; do kill -s "$signal" "$pid" 2>/dev/null || true; done
      wait_for "$dir/after" || { fail "trial $trial: the program did not end"; continue; }
      expected=$((128 + $(kill -l "$first")))
      [ "$(cat "$dir/status")" = "$expected" ] ||
        fail "trial $trial ($first): exit status $(cat "$dir/status"), not $expected"
      cmp -s "$dir/before" "$dir/after" || fail "trial $trial ($first): terminal modes not restored"
      kept "$dir" || fail "trial $trial ($first): $(ls -a "$dir" | tr '\n' ' ')"
      tmux -L "$socket" kill-session -t "burst-$trial"
    done
    ;;
  faults)
    # A fault cleans up what it can with the calls a signal handler may make, then ends the
    # process as the signal does.
    for signal in SEGV BUS ILL FPE ABRT; do
      dir="$work/fault-$signal"
      start "fault-$signal" "$dir" || { fail "$signal: no menu"; continue; }
      into_dialogue "fault-$signal" "$dir" || { fail "$signal: no dialogue"; continue; }
      kill -s "$signal" "$(program_pid "fault-$signal")"
      wait_for "$dir/after" || { fail "$signal: the program did not end"; continue; }
      [ "$(cat "$dir/status")" = $((128 + $(kill -l "$signal"))) ] ||
        fail "$signal: exit status $(cat "$dir/status")"
      cmp -s "$dir/before" "$dir/after" || fail "$signal: terminal modes not restored"
      kept "$dir" || fail "$signal: $(ls -a "$dir" | tr '\n' ' ')"
    done
    ;;
  blocked-output)
    # A terminal that reads nothing: SIGTERM still ends the program, as cleanly as it can be.
    python3 "$(dirname "$0")/blocked_output.py" "$program" "$work/blocked" || fail "blocked output"
    ;;
  stop-continue)
    # Stopped from outside and continued by the shell's fg: the program takes its terminal back.
    dir="$work/stop"
    start stop "$dir" interactive || fail "no menu"
    pid=$(program_pid stop)
    kill -STOP "$pid"
    shows stop 0 Stopped || fail "the shell did not report the stop"
    tmux -L "$socket" send-keys -t stop fg Enter
    shows stop 10 "$menu_row10" || fail "no redraw after fg"
    tmux -L "$socket" send-keys -t stop 4
    shows stop 0 "╡ INFORMATION ╞" || fail "a key needs Enter after fg"
    tmux -L "$socket" send-keys -t stop x 5
    gone "$pid" || fail "the program did not end"
    ;;
  file-size-limit)
    # Under a file-size limit the start-up goes on, silent if it must, and a row file that grows
    # past it ends in Disk full with the old file kept.
    dir="$work/limit"
    mkdir -p "$dir"
    printf '%s' "$old_rows" > "$dir/LOTTONR.FIL"
    tmux -L "$socket" -f /dev/null new-session -d -s limit -x 80 -y 25 \
      "cd '$dir'; ulimit -f 1; TERM=tmux-256color '$program'; echo \$? > status; sleep 60"
    shows limit 10 "$menu_row10" || fail "no menu under the limit"
    tmux -L "$socket" send-keys -t limit 1
    shows limit 0 "Till vilken  drive" || fail "no drive question"
    type_keys limit "c0<Enter>"
    shows limit 0 "Hur många JOKER-nummer" || fail "no Joker question"
    # More Joker numbers than a file of 1 KB holds.
    type_keys limit "150<Enter>"
    shows limit 10 "Jokernr  1" || fail "no first Joker number"
    jokers=""
    for i in $(seq 150); do jokers+="3811152j"; done
    tmux -L "$socket" set-buffer "$jokers"
    tmux -L "$socket" paste-buffer -p -t limit
    shows limit 0 "Disk full in module KAVELORN" || fail "no Disk full report: $(row limit 2)"
    # The report throws away the keys typed in its first second: a key each tenth of a second
    # until one ends it.
    for _ in $(seq 100); do
      tmux -L "$socket" send-keys -t limit x
      [ -s "$dir/status" ] && break
      sleep 0.1
    done
    [ -s "$dir/status" ] || fail "the program did not end"
    kept "$dir" || fail "$(ls -a "$dir" | tr '\n' ' ')"
    ;;
  flood)
    # Ten thousand wrong keys at the menu: at most 15 are kept, so the next key is answered.
    start flood "$work/flood" || fail "no menu"
    pid=$(program_pid flood)
    read_before=$(bytes_read "$pid")
    tmux -L "$socket" send-keys -t flood -l "$(head -c 10000 /dev/zero | tr '\0' x)"
    # The key that must be answered comes once the program has read the whole flood.
    for _ in $(seq 300); do
      [ $(($(bytes_read "$pid") - read_before)) -ge 10000 ] && break
      sleep 0.1
    done
    [ $(($(bytes_read "$pid") - read_before)) -ge 10000 ] || fail "the flood was not read"
    tmux -L "$socket" send-keys -t flood 4
    for _ in $(seq 300); do row flood 1 | grep -q INFORMATION && break; sleep 0.1; done
    row flood 1 | grep -q INFORMATION || fail "the key after the flood was not answered"
    ;;
  paste)
    # Rows copied from a file and pasted into the dialogue arrive whole, as typed.
    dir="$work/paste"
    start paste "$dir" || fail "no menu"
    tmux -L "$socket" send-keys -t paste 1
    shows paste 0 "Till vilken  drive" || fail "no drive question"
    type_keys paste "c9<Enter>"
    shows paste 10 "Radinmatning  1" || fail "no first row"
    rows="" expected=$' 9 \r\n'
    for i in $(seq 9); do
      rows+="0$i 10 11 12 13 14 15"$'\n'"j"
      expected+="0$i,10,11,12,13,14,15 "$'\r\n'
    done
    tmux -L "$socket" set-buffer "$rows"
    tmux -L "$socket" paste-buffer -p -t paste
    shows paste 0 "Hur många JOKER-nummer" || fail "the pasted rows did not all arrive: $(row paste 10)"
    type_keys paste "0<Enter>"
    shows paste 10 "$menu_row10" || fail "no menu after the dialogue"
    printf '%s 0 \r\n' "$expected" > "$work/pasted-rows"
    cmp -s "$dir/LOTTONR.FIL" "$work/pasted-rows" ||
      fail "the file holds $(od -c "$dir/LOTTONR.FIL" | head -4)"
    ;;
  sigkill)
    # SIGKILL leaves the temporary file behind; the next dialogue removes it, the old file kept.
    dir="$work/sigkill"
    start sigkill "$dir" || fail "no menu"
    into_dialogue sigkill "$dir" || fail "no dialogue"
    kill -KILL "$(program_pid sigkill)"
    wait_for "$dir/status" || fail "the program did not end"
    left=$(find "$dir" -name '.LOTTONR*')
    [ -n "$left" ] || fail "no temporary file was left to remove"
    tmux -L "$socket" kill-session -t sigkill
    tmux -L "$socket" -f /dev/null new-session -d -s again -x 80 -y 25 \
      "cd '$dir'; TERM=tmux-256color '$program'; sleep 60"
    shows again 10 "$menu_row10" || fail "no menu"
    into_dialogue again "$dir" || fail "no dialogue the second time"
    [ ! -e "$left" ] || fail "the stale temporary file is still there"
    [ "$(find "$dir" -name '.LOTTONR*' | wc -l)" = 1 ] || fail "$(ls -a "$dir" | tr '\n' ' ')"
    cmp -s "$dir/LOTTONR.FIL" "$work/old-rows" || fail "the old row file changed"
    ;;
  *)
    echo "unknown case $case_name" >&2
    exit 2
    ;;
esac
[ "$failures" -eq 0 ] && echo "ok: $case_name"
[ "$failures" -eq 0 ]
