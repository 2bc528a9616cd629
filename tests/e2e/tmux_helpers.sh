# Shared by the terminal tests: a tmux server of the test's own, a work folder, and polling
# helpers that read the panes. Source it after `set -euo pipefail`; it sets socket, work and
# failures, and ends only the server it started.
socket="kavelorn-$(basename "$0" .sh)-$$"
# The panes' terminal is the description named in each test, not the direct colour of the
# terminal the tests were started in.
unset COLORTERM
work=$(mktemp -d)
trap 'tmux -L "$socket" kill-server 2>/dev/null || true; rm -rf "$work"' EXIT
failures=0
# The menu's subtitle, and its row as the pane shows it.
title="Rättning av Lotto- och Jokerkuponger"
menu_row10="║                     $title                     ║"
# Row 4 of the form for a draw's numbers, once it is wholly in place.
form_row4="║                   ┌───────────┤ 7 + 4 nummer ├───────────┐                   ║"

fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

wait_for() {  # wait_for FILE: up to 10 s for a file to appear with something in it
  for _ in $(seq 100); do
    [ -s "$1" ] && return 0
    sleep 0.1
  done
  return 1
}

row() {  # row SESSION N: the pane's row N
  tmux -L "$socket" capture-pane -t "$1" -p | sed -n "$2p"
}

shows() {  # shows SESSION N TEXT: up to 10 s for the pane's row N (any row, with 0) to read TEXT
  local pane
  for _ in $(seq 100); do
    pane=$(tmux -L "$socket" capture-pane -t "$1" -p)
    if [ "$2" = 0 ]; then grep -qF -- "$3" <<<"$pane" && return 0
    else [ "$(sed -n "$2p" <<<"$pane")" = "$3" ] && return 0; fi
    sleep 0.1
  done
  return 1
}

# type_keys SESSION KEYS: the keys one by one, as a person types, with <Enter> for Enter; at
# <form> it waits, as a person would, until the form for a draw's numbers has slid into place.
type_keys() {
  local rest=$2
  while [ -n "$rest" ]; do
    if [[ $rest == "<form>"* ]]; then
      shows "$1" 4 "$form_row4" || true
      rest=${rest#<form>}
      continue
    elif [[ $rest == "<Enter>"* ]]; then
      tmux -L "$socket" send-keys -t "$1" Enter
      rest=${rest#<Enter>}
    else
      tmux -L "$socket" send-keys -t "$1" -l "${rest:0:1}"
      rest=${rest:1}
    fi
    # The program holds at most 15 keys typed ahead, as the PC did.
    sleep 0.03
  done
}
