#!/usr/bin/env bash
# Performance figures of the real program in tmux (TERM=tmux-256color, 80x25): start-up time to
# the first frame, processor time while it waits for a key, bytes written to the terminal per
# transition and per complete check run, and peak memory. Run after a build.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
program=$root/build/kavelorn
socket="kavelorn-measure-$$"
work=$(mktemp -d)
trap 'tmux -L "$socket" kill-server 2>/dev/null || true; rm -rf "$work"' EXIT
cd "$work"
printf ' 2 \r\n20,21,22,23,24,25,26 \r\n01,02,03,04,20,21,22 \r\n 1 \r\n1234567\r\n' > LOTTONR.FIL

pane() { tmux -L "$socket" capture-pane -p; }
bytes() { stat -c %s "$work/bytes"; }
settle() {  # until the terminal has had nothing new for half a second
  local before=-1
  while [ "$(bytes)" != "$before" ]; do before=$(bytes); sleep 0.5; done
}
pid_of_program() { pgrep -f "^$program\$" | head -1; }
ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }

tmux -L "$socket" -f /dev/null new-session -d -x 80 -y 25 "sleep 0.5; TERM=tmux-256color '$program'; sleep 60"
tmux -L "$socket" pipe-pane -o "cat > '$work/bytes'"
while [ -z "$(pid_of_program)" ]; do sleep 0.001; done
start=$(date +%s%N)
until pane | grep -q '[^ ]'; do sleep 0.002; done
first=$(date +%s%N)
echo "start-up to the first frame: $(((first - start) / 1000000)) ms"
settle
echo "start-up and the menu rising: $(bytes) bytes"

pid=$(pid_of_program)
hz=$(getconf CLK_TCK)
before=$(ticks "$pid")
sleep 10
after=$(ticks "$pid")
echo "processor time at the menu: $((after - before)) ticks of 1/$hz s in 10 s" \
  "($(awk -v t=$((after - before)) -v hz="$hz" 'BEGIN { printf "%.2f", 100 * t / hz / 10 }') %)"

measure() {  # measure WHAT KEYS TEXT: the bytes the keys make the program write until TEXT shows
  local from i
  from=$(bytes)
  # A key at a time, as a person types: the program holds at most 15 typed ahead.
  for ((i = 0; i < ${#2}; i++)); do
    tmux -L "$socket" send-keys -l "${2:i:1}"
    sleep 0.1
  done
  until pane | grep -qF "$3"; do sleep 0.05; done
  settle
  echo "$1: $(($(bytes) - from)) bytes"
}
menu="Rättning av Lotto- och Jokerkuponger"
measure "the information screen sliding down from the top" 4 "Tangenter i inmatningsfälten"
measure "the menu rising again" x "$menu"
measure "a check run of one draw and the Joker numbers, to its closing prompt" \
  "20102030405060708091011j1234567" "för återgång till MENY"
measure "and back to the menu" $'\r' "$menu"
echo "peak memory: $(awk '/VmHWM/ {print $2, $3}' "/proc/$pid/status")"
measure "the farewell sliding in from the sides" 5 "Tack för i dag!"
