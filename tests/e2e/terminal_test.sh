#!/usr/bin/env bash
# The real program in a real terminal (tmux): the menu rises into view with PC colours and CP437
# glyphs, the information screen comes and goes, the farewell ends it, and after the farewell,
# SIGTERM, SIGHUP or SIGINT the terminal is as it was before; a row file is created as a person
# creates it, and a creation ended from outside leaves the old file.
#   terminal_test.sh PROGRAM [CASE...]    terminal_test.sh --list: the cases' names
set -euo pipefail
program=""
if [ "${1:-}" != --list ]; then
  program=$(realpath "$1")
  source "$(dirname "$0")/tmux_helpers.sh"
fi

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
  wait_for "$dir/after"
  cmp -s "$dir/before" "$dir/after" || fail "suspend: terminal modes not restored"
  if [ "$failures" -eq "$failed_before" ]; then echo "ok: suspend"; fi
}

# The row file as a person creates it, and a dialogue ended from outside halfway, which leaves
# the old file as it was and nothing beside it.
dialogue_case() {
  local name=$1 signal=$2 dir="$work/$1" failed_before=$failures
  mkdir -p "$dir"
  printf ' 1 \r\n01,02,03,04,05,06,07 \r\n 0 \r\n' > "$dir/LOTTONR.FIL"
  cp "$dir/LOTTONR.FIL" "$work/$name.old"
  tmux -L "$socket" -f /dev/null new-session -d -s "$name" -x 80 -y 25 \
    "cd '$dir'; stty -g > before; TERM=tmux-256color '$program'; echo \$? > status; stty -g > after; sleep 60"
  shows "$name" 10 "$menu_row10" || fail "$name: no menu"
  tmux -L "$socket" send-keys -t "$name" 1
  shows "$name" 0 "Till vilken  drive [A B C D E F ] skall filen LOTTONR.FIL läggas" ||
    fail "$name: no drive question"
  tmux -L "$socket" send-keys -t "$name" c 2 Enter
  shows "$name" 1 "2 rader skall inmatas" || fail "$name: no heading for the rows"
  type_keys "$name" "03 08 11 15 23 34 35<Enter>"
  shows "$name" 14 "Är detta korrekt ?" || fail "$name: no question after the row"
  tmux -L "$socket" send-keys -t "$name" j
  if [ "$signal" = none ]; then
    type_keys "$name" "01 02 13 14 25 26 33<Enter>j"
    shows "$name" 0 "Hur många JOKER-nummer skall ingå i filen :" || fail "$name: no Joker question"
    tmux -L "$socket" send-keys -t "$name" 1 Enter
    type_keys "$name" "3811152"
    shows "$name" 12 "Är detta korrekt ?" || fail "$name: no question after the Joker number"
    tmux -L "$socket" send-keys -t "$name" j
    shows "$name" 10 "$menu_row10" || fail "$name: no menu after the dialogue"
    tmux -L "$socket" send-keys -t "$name" 5
    printf ' 2 \r\n03,08,11,15,23,34,35 \r\n01,02,13,14,25,26,33 \r\n 1 \r\n3811152\r\n' > "$work/$name.old"
  else
    shows "$name" 10 "Radinmatning  2" || fail "$name: not at the second row"
    local pid
    pid=$(pgrep -f "^$program\$" -P "$(tmux -L "$socket" list-panes -t "$name" -F '#{pane_pid}')" || true)
    [ -n "$pid" ] && kill -s "$signal" "$pid" || fail "$name: no program to signal"
  fi
  wait_for "$dir/after" || { fail "$name: the program did not end"; return; }
  cmp -s "$dir/before" "$dir/after" || fail "$name: terminal modes not restored"
  cmp -s "$dir/LOTTONR.FIL" "$work/$name.old" ||
    fail "$name: LOTTONR.FIL holds $(od -c "$dir/LOTTONR.FIL" | head -3)"
  [ -z "$(find "$dir" -name '.LOTTONR*')" ] || fail "$name: a temporary file was left behind"
  if [ "$failures" -eq "$failed_before" ]; then echo "ok: $name"; fi
}

# A whole check run as a person makes it: create a row file, check it against a draw and the
# Joker number, back to the menu, end. At every wait for a key the pane must show what
# kavelorn-headless shows at the same point of the same keys.
headless=$(dirname "$program")/kavelorn-headless
stages=(
  "1"
  "c1<Enter>03 08 11 15 23 34 35<Enter>j1<Enter>3811159j"
  "2<form>0102030405060708091011j"
  "3811152"
  "<Enter>"
)
check_run_case() {
  local dir="$work/check-run" failed_before=$failures script=""
  mkdir -p "$dir/headless"
  for stage in "${stages[@]}"; do script+="${stage//<form>/}<snap>"; done
  (cd "$dir/headless" && printf '%s5' "$script" | "$headless" --library-dir "$(dirname "$program")" > out)
  tmux -L "$socket" -f /dev/null new-session -d -s check-run -x 80 -y 25 \
    "cd '$dir'; TERM=tmux-256color '$program'; echo \$? > status; sleep 60"
  shows check-run 10 "$menu_row10" || fail "check-run: no menu"
  local n=0
  for stage in "${stages[@]}"; do
    n=$((n + 1))
    sed -n "/^--- snap $n /,+25p" "$dir/headless/out" | tail -n 25 > "$dir/expected-$n"
    type_keys check-run "$stage"
    local same=no
    for _ in $(seq 300); do
      tmux -L "$socket" capture-pane -t check-run -p > "$dir/shown-$n"
      if cmp -s "$dir/expected-$n" "$dir/shown-$n"; then same=yes; break; fi
      sleep 0.1
    done
    [ $same = yes ] || fail "check-run: screen $n differs from the headless one: $(diff "$dir/expected-$n" "$dir/shown-$n" | head -6)"
  done
  tmux -L "$socket" send-keys -t check-run 5
  wait_for "$dir/status" || fail "check-run: the program did not end"
  cmp -s "$dir/LOTTONR.FIL" "$dir/headless/LOTTONR.FIL" || fail "check-run: the row files differ"
  if [ "$failures" -eq "$failed_before" ]; then echo "ok: check-run"; fi
}

# A signal in each kind of wait (a key question, a tune, a pause, the fatal report): the exit
# status says which, the terminal is as it was, and the row file is the one there was.
signal_case() {  # signal_case NAME SIGNAL STATUS KEYS TEXT [ROW-FILE]: the signal once TEXT shows
  local name=$1 signal=$2 expected=$3 keys=$4 text=$5 dir="$work/$1" failed_before=$failures
  mkdir -p "$dir"
  printf '%b' "${6:- 1 \\r\\n01,02,03,04,05,06,07 \\r\\n 0 \\r\\n}" > "$dir/LOTTONR.FIL"
  cp "$dir/LOTTONR.FIL" "$dir.old"
  tmux -L "$socket" -f /dev/null new-session -d -s "$name" -x 80 -y 25 \
    "cd '$dir'; stty -g > before; TERM=tmux-256color '$program'; echo \$? > status; stty -g > after; sleep 60"
  shows "$name" 10 "$menu_row10" || fail "$name: no menu"
  type_keys "$name" "$keys"
  shows "$name" 0 "$text" || fail "$name: '$text' does not show"
  local pid
  pid=$(pgrep -f "^$program\$" -P "$(tmux -L "$socket" list-panes -t "$name" -F '#{pane_pid}')" || true)
  [ -n "$pid" ] && kill -s "$signal" "$pid" || fail "$name: no program to signal"
  wait_for "$dir/after" || { fail "$name: the program did not end"; return; }
  [ "$(cat "$dir/status")" = "$expected" ] || fail "$name: exit status $(cat "$dir/status")"
  cmp -s "$dir/before" "$dir/after" || fail "$name: terminal modes not restored"
  cmp -s "$dir/LOTTONR.FIL" "$dir.old" || fail "$name: the row file changed"
  [ -z "$(find "$dir" -name '.LOTTONR*')" ] || fail "$name: a temporary file was left behind"
  if [ "$failures" -eq "$failed_before" ]; then echo "ok: $name"; fi
}

# Joker numbers made of every byte but CR, LF, the comma and the quote: the pane shows their
# glyphs, and no control byte reaches the terminal but those of the terminal's own sequences
# (cursor movement, escape, and the shifts its reset sends).
every_byte_case() {
  local dir="$work/every-byte" failed_before=$failures
  mkdir -p "$dir"
  perl -e 'my @b = grep { $_ != 10 && $_ != 13 && $_ != 44 && $_ != 34 } 0 .. 255;
    print " 0 \r\n 36 \r\n";
    while (my @line = splice(@b, 0, 7)) { print pack("C*", @line), "\r\n" }' > "$dir/LOTTONR.FIL"
  # The program starts once the pane's output is piped to the file.
  tmux -L "$socket" -f /dev/null new-session -d -s every-byte -x 80 -y 25 \
    "cd '$dir'; while [ ! -e piped ]; do sleep 0.01; done; TERM=tmux-256color '$program'; echo \$? > status; sleep 60"
  tmux -L "$socket" pipe-pane -t every-byte -o "cat > '$dir/bytes'"
  touch "$dir/piped"
  shows every-byte 10 "$menu_row10" || fail "every-byte: no menu"
  type_keys every-byte "2<form>0102030405060708091011j3811152"
  for glyphs in "│  ☺☻♥♦♣♠      0   │ QRSTUVW" "│ ↨↑↓→←∟↔      0   │" "│ ₧ƒáíóúñ      0   │"; do
    shows every-byte 0 "$glyphs" || fail "every-byte: no '$glyphs' on the first page"
  done
  tmux -L "$socket" send-keys -t every-byte Enter
  shows every-byte 0 "│ ∙·√ⁿ²■       0   │" || fail "every-byte: no last line on the last page"
  tmux -L "$socket" send-keys -t every-byte Enter 5
  wait_for "$dir/status" || fail "every-byte: the program did not end"
  # Closing the pipe ends its cat; the file is whole once it stops growing.
  tmux -L "$socket" pipe-pane -t every-byte
  local size=-1
  while [ "$size" != "$(stat -c %s "$dir/bytes")" ]; do
    size=$(stat -c %s "$dir/bytes")
    sleep 0.1
  done
  perl -e 'local $/; my $s = <STDIN>; utf8::decode($s);
    my %own = map { $_ => 1 } (8, 9, 10, 13, 14, 15, 27);
    my @bad = grep { my $c = ord; ($c < 32 && !$own{$c}) || ($c >= 127 && $c < 160) } split //, $s;
    exit(@bad ? 1 : 0)' < "$dir/bytes" || fail "every-byte: control bytes reached the terminal"
  if [ "$failures" -eq "$failed_before" ]; then echo "ok: every-byte"; fi
}

# A resize redraws the screen once, at the resize: the key after it draws what changed, and no
# whole screen again.
resize_case() {
  local dir="$work/resize" failed_before=$failures
  mkdir -p "$dir"
  tmux -L "$socket" -f /dev/null new-session -d -s resize -x 80 -y 25 \
    "cd '$dir'; while [ ! -e piped ]; do sleep 0.01; done; TERM=tmux-256color '$program'; sleep 60"
  tmux -L "$socket" pipe-pane -t resize -o "cat > '$dir/bytes'"
  touch "$dir/piped"
  shows resize 10 "$menu_row10" || fail "resize: no menu"
  settled() {  # the size of what was written, once it has stopped growing
    local size=-1
    while [ "$size" != "$(stat -c %s "$dir/bytes")" ]; do
      size=$(stat -c %s "$dir/bytes")
      sleep 0.3
    done
    echo "$size"
  }
  settled > /dev/null
  tmux -L "$socket" resize-window -t resize -x 81 -y 25
  settled > /dev/null
  tmux -L "$socket" resize-window -t resize -x 80 -y 25
  local before
  before=$(settled)
  tmux -L "$socket" send-keys -t resize 4
  shows resize 0 "╔═══════════════════════════════╡ INFORMATION ╞═══" ||
    fail "resize: no information screen on key 4"
  settled > /dev/null
  local clear
  clear=$(tput -x -T tmux-256color clear)  # without the erasing of the scrollback
  tail -c +"$((before + 1))" "$dir/bytes" | grep -qF "$clear" &&
    fail "resize: the key after a resize cleared and drew the whole screen again"
  if [ "$failures" -eq "$failed_before" ]; then echo "ok: resize"; fi
}

# The cases, each a function; with no case named, all of them in this order.
# Where the program cannot draw, it says why and what to do, ends with status 1 and leaves the
# terminal's modes as they were.
refused_case() {
  local dir="$work/refused" failed_before=$failures term
  mkdir -p "$dir"
  local -A says=(["unset"]="TERM är inte satt" ["nosuch"]="\"nosuch\" är okänd"
    ["dumb"]="\"dumb\" kan inte flytta markören")
  for term in unset nosuch dumb; do
    local setting="TERM=$term"
    [ "$term" = unset ] && setting="-u TERM"
    tmux -L "$socket" -f /dev/null new-session -d -s "refused-$term" -x 80 -y 25 \
      "cd '$dir'; stty -g > before-$term; env $setting '$program'; echo \$? > status-$term; stty -g > after-$term; sleep 60"
    wait_for "$dir/after-$term" || { fail "refused $term: the program did not end"; continue; }
    [ "$(cat "$dir/status-$term")" = 1 ] || fail "refused $term: exit status $(cat "$dir/status-$term")"
    cmp -s "$dir/before-$term" "$dir/after-$term" || fail "refused $term: terminal modes changed"
    tmux -L "$socket" capture-pane -t "refused-$term" -p -J | grep -qF "${says[$term]}" ||
      fail "refused $term: no '${says[$term]}' in: $(tmux -L "$socket" capture-pane -t "refused-$term" -p -J | head -3)"
  done
  if [ "$failures" -eq "$failed_before" ]; then echo "ok: refused"; fi
}

case_key() { run_case key key 0; }
case_refused() { refused_case; }
case_sigterm() { run_case sigterm TERM 143; }
case_sighup() { run_case sighup HUP 129; }
case_sigint() { run_case sigint INT 130; }
case_suspend() { suspend_case; }
case_create() { dialogue_case create none; }
case_dialogue-sigterm() { dialogue_case dialogue-sigterm TERM; }
case_dialogue-sighup() { dialogue_case dialogue-sighup HUP; }
case_check-run() { check_run_case; }
case_drive-question() { signal_case drive-question TERM 143 1 "Till vilken  drive"; }
case_tune() { signal_case tune HUP 129 1 "$title"; }
case_pause() { signal_case pause TERM 143 5 "Tack för i dag!"; }
case_fatal-report() {
  signal_case fatal-report HUP 129 "2<form>0102030405060708091011j" \
    "Hit any key to return to system" ' 3 \r\n20,21,22,23,24,25,26 \r\n'
}
case_every-byte() { every_byte_case; }
case_resize() { resize_case; }

list_cases() { declare -F | sed -n 's/^declare -f case_//p'; }
if [ "$1" = --list ]; then
  list_cases
  exit 0
fi
if [ $# -lt 2 ]; then
  # shellcheck disable=SC2046
  set -- "$1" $(list_cases)
fi
for name in "${@:2}"; do
  declare -F "case_$name" >/dev/null || { echo "terminal_test.sh: no case $name" >&2; exit 2; }
  "case_$name"
done
[ "$failures" -eq 0 ] || exit 1
