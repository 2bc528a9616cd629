#!/usr/bin/env bash
# How fast the terminal takes a paste (a timing run, not a test): the time from a paste of junk
# at the menu to the answer to the next typed key, and the time seven good rows with their J
# answers take pasted and typed.
#   bench/paste-speed.sh PROGRAM [JUNK-BYTES...]   (the junk sizes default to 100 and 100000)
set -euo pipefail
program=$(realpath "$1")
shift
sizes=("${@:-100}")
[ $# -gt 0 ] || sizes=(100 100000)
source "$(dirname "$0")/../tests/e2e/tmux_helpers.sh"

now() { date +%s.%N; }
since() { echo "$(now) - $1" | bc; }

start() {  # start SESSION: the program at its menu, in a folder of its own
  mkdir -p "$work/$1"
  tmux -L "$socket" -f /dev/null new-session -d -s "$1" -x 80 -y 25 \
    "cd '$work/$1'; TERM=tmux-256color '$program' --quiet; sleep 60"
  shows "$1" 10 "$menu_row10" || { echo "no menu" >&2; exit 1; }
}

until_shown() {  # until_shown SESSION TEXT: polls fast, up to 600 s
  local deadline=$(($(date +%s) + 600))
  until tmux -L "$socket" capture-pane -t "$1" -p | grep -qF -- "$2"; do
    [ "$(date +%s)" -lt "$deadline" ] || { echo "never shown: $2" >&2; return 1; }
    sleep 0.01
  done
}

for size in "${sizes[@]}"; do
  session="junk$size"
  start "$session"
  head -c "$size" /dev/zero | tr '\0' x > "$work/junk"
  tmux -L "$socket" load-buffer "$work/junk"
  began=$(now)
  tmux -L "$socket" paste-buffer -p -t "$session"
  tmux -L "$socket" send-keys -t "$session" 4
  until_shown "$session" INFORMATION
  echo "paste of $size x at the menu, then 4: answered after $(since "$began") s"
done

rows=""
for i in 1 2 3 4 5 6 7; do rows+="0$i 10 11 12 13 14 15"$'\n'"j"; done

start pasted
tmux -L "$socket" send-keys -t pasted 1
until_shown pasted "Till vilken  drive"
type_keys pasted "c7<Enter>"
until_shown pasted "Radinmatning  1"
tmux -L "$socket" set-buffer "$rows"
began=$(now)
tmux -L "$socket" paste-buffer -p -t pasted
until_shown pasted "Hur många JOKER-nummer"
echo "seven rows with their J answers, pasted: $(since "$began") s"

start typed
tmux -L "$socket" send-keys -t typed 1
until_shown typed "Till vilken  drive"
type_keys typed "c7<Enter>"
until_shown typed "Radinmatning  1"
began=$(now)
for i in 1 2 3 4 5 6 7; do
  type_keys typed "0$i 10 11 12 13 14 15<Enter>"
  until_shown typed "korrekt"
  tmux -L "$socket" send-keys -t typed j
  [ "$i" = 7 ] || until_shown typed "Radinmatning  $((i + 1))"
done
until_shown typed "Hur många JOKER-nummer"
echo "seven rows with their J answers, typed a key each 30 ms: $(since "$began") s"
