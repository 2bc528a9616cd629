#!/usr/bin/env bash
# kavelorn-console.exe under wine in a tmux pane, as a Windows player meets it in a console: at every
# question the pane shows what the Linux build's kavelorn-headless shows for the same keys;
# a row file is created by keys and checked against a draw with a win; 5 ends it with status 0
# and the console given back. Keys go one question at a time, as wine's console takes them.
#   wine_console_test.sh KAVELORN.EXE LINUX-HEADLESS LIBRARY-DIR   (WINEPREFIX set, server up)
set -euo pipefail
program=$(realpath "$1")
headless=$(realpath "$2")
library=$(realpath "$3")
source "$(dirname "$0")/tmux_helpers.sh"

stages=(
  ""
  "1"
  "c"
  "1<Enter>"
  "03 08 11 15 23 34 35<Enter>"
  "j"
  "1<Enter>"
  "3811152"
  "j"
  "2"
  "0308111523343501020405"
  "j"
  "1234560"
  "<Enter>"
)
mkdir -p "$work/headless" "$work/wine"
script=""
for stage in "${stages[@]}"; do script+="$stage<snap>"; done
(cd "$work/headless" && printf '%s5' "$script" | "$headless" --library-dir "$library" > out)

tmux -L "$socket" -f /dev/null new-session -d -s wine -x 80 -y 25 \
  "cd '$work/wine'; WINEDEBUG=-all wine '$program' 2> err; echo \$? > status; sleep 60"

# send_keys KEYS: one at a time, with <Enter> for Enter.
send_keys() {
  local rest=$1
  while [ -n "$rest" ]; do
    if [[ $rest == "<Enter>"* ]]; then
      tmux -L "$socket" send-keys -t wine Enter
      rest=${rest#<Enter>}
    else
      tmux -L "$socket" send-keys -t wine -l "${rest:0:1}"
      rest=${rest:1}
    fi
    sleep 0.1
  done
}

n=0
for stage in "${stages[@]}"; do
  n=$((n + 1))
  sed -n "/^--- snap $n /,+25p" "$work/headless/out" | tail -n 25 > "$work/expected-$n"
  send_keys "$stage"
  same=no
  # A win's tune plays for about 25 seconds before the next question.
  for _ in $(seq 600); do
    tmux -L "$socket" capture-pane -t wine -p > "$work/shown-$n"
    if cmp -s "$work/expected-$n" "$work/shown-$n"; then same=yes; break; fi
    sleep 0.1
  done
  [ $same = yes ] || fail "stage $n ('$stage'): $(diff "$work/expected-$n" "$work/shown-$n" | head -6)"
done
send_keys 5
wait_for "$work/wine/status" || fail "kavelorn-console.exe did not end"
[ "$(cat "$work/wine/status" 2>/dev/null)" = 0 ] || fail "status $(cat "$work/wine/status")"
cmp -s "$work/wine/LOTTONR.FIL" "$work/headless/LOTTONR.FIL" ||
  fail "the row files differ: $(od -c "$work/wine/LOTTONR.FIL" | head -3)"

[ "$failures" -eq 0 ] && echo "ok: wine console"
[ "$failures" -eq 0 ]
