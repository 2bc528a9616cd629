#!/usr/bin/env bash
# Performance figures of the real program, each with its bound or its peer, in one run. Run
# after a build, on a quiet machine:
#   scripts/measure-performance.sh [BUILD]
# - bytes written to the terminal in tmux (80x25) per transition, under TERM=tmux-256color and
#   xterm-256color, against the bound and the peer of the same frames (kavelorn-headless
#   --frames): bench/byte_bound, the fewest bytes from the terminal's own capabilities, and
#   bench/curses_peer replay, the bytes curses writes for them;
# - processor time while waiting at the menu with a sound device (SDL's dummy one);
# - start to first byte, key to first byte and a slide's duration on a pty, and the listing,
#   against their peers in bench/ (bench/pty_timing.py, bench/listing_floor).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
program=$build/kavelorn
work=$(mktemp -d)
sockets=()
trap 'for s in "${sockets[@]}"; do tmux -L "$s" kill-server 2>/dev/null || true; done; rm -rf "$work"' EXIT
cd "$work"
printf ' 2 \r\n20,21,22,23,24,25,26 \r\n01,02,03,04,20,21,22 \r\n 1 \r\n1234567\r\n' > LOTTONR.FIL
# The frames of the transitions measured below, cut by the snapshots: start-up, the information
# screen, back to the menu, the farewell.
"$build/kavelorn-headless" --library-dir "$build" --frames "$work/frames" - \
  <<< '<snap>4<snap>x<snap>5' > /dev/null

bytes() { stat -c %s "$work/bytes"; }
settle() {  # until the terminal has had nothing new for half a second
  local before=-1
  while [ "$(bytes)" != "$before" ]; do before=$(bytes); sleep 0.5; done
}
pid_of_program() {  # pid_of_program SOCKET: the program in that tmux server's pane, not another's
  pgrep -f "^$program\$" -P "$(tmux -L "$1" list-panes -F '#{pane_pid}')" | head -1
}
ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
# The bound's and the peer's figures: "stretch N ... bytes B repaint R" lines.
bytes_of_stretch() { awk -v n="$2" '$2 == n { print $6 }' "$1"; }
repaint_of_stretch() { awk -v n="$2" '$2 == n { print $8 }' "$1"; }
report() {  # report WHAT BYTES BOUND PEER
  echo "  $1: $2 bytes, bound $3 ($(ratio "$2" "$3")x, goal 1.3x)," \
    "peer $4 ($(ratio "$2" "$4")x, goal 1.0x)"
}

# bytes_under TERM [resized | truecolor]: the transitions' bytes under one terminal
# description; with "resized", the terminal is made 81 columns wide and 80 again before the
# farewell; with "truecolor", COLORTERM says that it takes direct colour (the replay peer
# draws in the description's colours all the same)
bytes_under() {
  local term=$1 resized="" colour_term="" from
  case ${2:-} in
    resized) resized=resized ;;
    truecolor) colour_term=truecolor ;;
  esac
  export COLORTERM=$colour_term
  local socket="kavelorn-measure-$$-$term${2:-}"
  local bound=$work/bound-$term peer=$work/peer-$term
  TERM=$term "$build/bench/byte_bound" "$work/frames" > "$bound"
  TERM=$term LINES=25 COLUMNS=80 "$build/bench/curses_peer" replay "$work/frames" \
    < /dev/null 2> "$peer" > "$work/peer-bytes"
  sockets+=("$socket")
  pane() { tmux -L "$socket" capture-pane -p; }
  type_keys() {  # a key at a time, as a person types: the program holds at most 15 ahead
    local i
    for ((i = 0; i < ${#1}; i++)); do
      tmux -L "$socket" send-keys -l "${1:i:1}"
      sleep 0.1
    done
  }
  : > "$work/bytes"
  tmux -L "$socket" -f /dev/null new-session -d -x 80 -y 25 \
    "sleep 0.5; TERM=$term COLORTERM=$colour_term SDL_AUDIODRIVER=dummy '$program'; sleep 60"
  tmux -L "$socket" pipe-pane -o "cat >> '$work/bytes'"
  echo "TERM=$term${resized:+, resized before the farewell}${colour_term:+, COLORTERM=$colour_term}"
  until pane | grep -q "Rättning av Lotto"; do sleep 0.01; done
  settle
  report "start-up and the menu rising" "$(bytes)" "$(bytes_of_stretch "$bound" 1)" \
    "$(bytes_of_stretch "$peer" 1)"
  local pid
  pid=$(pid_of_program "$socket")
  from=$(bytes)
  type_keys 4
  until pane | grep -qF "Tangenter i inmatningsfälten"; do sleep 0.05; done
  settle
  report "the information screen sliding down" $(($(bytes) - from)) \
    "$(bytes_of_stretch "$bound" 2)" "$(bytes_of_stretch "$peer" 2)"
  type_keys x
  until pane | grep -q "Rättning av Lotto"; do sleep 0.05; done
  settle
  # A continued program redraws the whole screen.
  from=$(bytes)
  kill -CONT "$pid"
  settle
  report "one full repaint of the menu" $(($(bytes) - from)) \
    "$(repaint_of_stretch "$bound" 3)" "$(repaint_of_stretch "$peer" 3)"
  if [ "$term" = tmux-256color ] && [ -z "${2:-}" ]; then
    local before after hz
    hz=$(getconf CLK_TCK)
    before=$(ticks "$pid")
    sleep 10
    after=$(ticks "$pid")
    echo "  processor time at the menu with a sound device: $((after - before)) ticks" \
      "of 1/$hz s in 10 s, goal 0"
  fi
  if [ -n "$resized" ]; then
    tmux -L "$socket" resize-window -x 81 -y 25
    settle
    tmux -L "$socket" resize-window -x 80 -y 25
    settle
  fi
  from=$(bytes)
  type_keys 5
  until pane | grep -qF "Tack för i dag!"; do sleep 0.05; done
  settle
  report "the farewell sliding in from the sides" $(($(bytes) - from)) \
    "$(bytes_of_stretch "$bound" 4)" "$(bytes_of_stretch "$peer" 4)"
  tmux -L "$socket" kill-server
}

bytes_under tmux-256color
bytes_under xterm-256color
bytes_under tmux-256color resized
bytes_under xterm-256color resized
bytes_under tmux-256color truecolor
bytes_under xterm-256color truecolor
unset COLORTERM

echo "on a pty"
for figure in first-byte key-to-byte slide; do
  python3 "$root/bench/pty_timing.py" "$build" "$figure" | sed 's/^/  /'
done
# The listing and its floor in turns, three times; the fastest of each (each already the fastest
# of its seven rounds), so that both meet the same changes in the processor's clock.
ms_per_1000_rows() { taskset -c 1 "$@" | awk '{print $(NF - 4)}'; }
fastest() { printf '%s\n' "$@" | sort -g | head -1; }
program_runs=() floor_runs=()
for _ in 1 2 3; do
  program_runs+=("$(ms_per_1000_rows "$build/bench/listing_benchmark" "$build")")
  floor_runs+=("$(ms_per_1000_rows "$build/bench/listing_floor")")
done
program_ms=$(fastest "${program_runs[@]}")
floor_ms=$(fastest "${floor_runs[@]}")
echo "  the listing: $program_ms ms per 1,000 rows, listing_floor $floor_ms ms," \
  "$(ratio "$program_ms" "$floor_ms")x"
