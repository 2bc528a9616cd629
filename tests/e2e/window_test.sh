#!/usr/bin/env bash
# The real program in its window, under Xvfb with a Swedish keyboard layout: keys typed with
# xdotool as a person types them; at every wait the window shows, pixel for pixel at its scale,
# what kavelorn-headless --png draws for the same keys; a Joker number typed with å is stored
# as CP437; closing the window as a window manager does ends the program with status 0. Each
# case has an X server of its own.
#   window_test.sh PROGRAM [CASE...]    window_test.sh --list: the cases' names
set -euo pipefail
cases=(information row-file check close TERM HUP INT no-terminal desktop)
if [ "${1:-}" = --list ]; then
  printf '%s\n' "${cases[@]}"
  exit 0
fi
program=$(realpath "$1")
shift
[ $# -gt 0 ] || set -- "${cases[@]}"
here=$(cd "$(dirname "$0")" && pwd)
headless=$(dirname "$program")/kavelorn-headless
library=$(dirname "$program")
window_tool=$here/x_window.py
source "$here/xvfb_helpers.sh"

start_xvfb
setxkbmap se

# The stages a person goes through, and at the end of each the picture to see.
stages=(
  ""
  "4"
  "x"
  "1"
  "c1<Enter>03 08 11 15 23 34 35<Enter>j1<Enter>38å1152j"
  "2"
  "0102030405060708091011j"
  "3811152"
  "<Enter>"
)
# Only the menu and the information screen hide the cursor, so only they must match exactly.
exact=(yes yes yes no yes no no no yes)
mkdir -p "$work/headless" "$work/window"
script=""
for stage in "${stages[@]}"; do script+="$stage<snap>"; done
(cd "$work/headless" && printf '%s' "$script" |
  "$headless" --library-dir "$library" --png pictures > out) || fail "kavelorn-headless failed"

# start_program FOLDER [OPTION]: the program in its window there (--window unless another
# option is given), its status in FOLDER/status.
start_program() {
  local option=${2:---window}
  (cd "$1" && status=0 && SDL_AUDIODRIVER=dummy "$program" $option > out 2> err < /dev/null ||
    status=$?; echo "$status" > status) &
  program_pid=$!
  /usr/bin/python3 "$window_tool" wait "$DISPLAY" || fail "no window"
  window=$(xdotool search --sync --name '^KAVELORN$' | head -1)
  xdotool windowfocus --sync "$window"
  /usr/bin/python3 "$window_tool" matches "$DISPLAY" "$work/headless/pictures/snap-1.png" --exact ||
    fail "no menu"
}
ended_with() {  # ended_with FOLDER STATUS
  for _ in $(seq 100); do [ -s "$1/status" ] && break; sleep 0.1; done
  [ "$(cat "$1/status" 2>/dev/null)" = "$2" ] || fail "$1: status $(cat "$1/status" 2>/dev/null), not $2"
  program_pid=""
}

# walk FOLDER FIRST LAST: a person's way through stages FIRST to LAST (counted from 0), from the
# menu, at every wait the picture kavelorn-headless drew.
walk() {
  start_program "$1"
  for i in $(seq "$2" "$3"); do
    type_keys "${stages[$i]}"
    option=()
    [ "${exact[$i]}" = yes ] && option=(--exact)
    /usr/bin/python3 "$window_tool" matches "$DISPLAY" "$work/headless/pictures/snap-$((i + 1)).png" \
      "${option[@]}" || fail "stage $((i + 1)) ('${stages[$i]}'): the window differs from the picture"
  done
}

# The information screen and back; closing the window ends the program with status 0.
case_information() {
  walk "$work/window" 0 2
  /usr/bin/python3 "$window_tool" close "$DISPLAY"
  ended_with "$work/window" 0
}

# A new row file typed from the menu, with a Joker number typed with å: the file is the one
# kavelorn-headless wrote.
case_row-file() {
  walk "$work/window" 3 4
  /usr/bin/python3 "$window_tool" close "$DISPLAY"
  ended_with "$work/window" 0
  stored=$(od -An -tx1 "$work/window/LOTTONR.FIL" | tr -d ' \n')
  [ "$stored" = "$(od -An -tx1 "$work/headless/LOTTONR.FIL" | tr -d ' \n')" ] ||
    fail "the row files differ: $stored"
  grep -q "333886313135320d0a" <<<"$stored" || fail "å is not stored as CP437 86h: $stored"
}

# That row file checked against a draw and a Joker number, from the menu.
case_check() {
  mkdir -p "$work/check"
  cp "$work/headless/LOTTONR.FIL" "$work/check/"
  walk "$work/check" 5 8
  /usr/bin/python3 "$window_tool" close "$DISPLAY"
  ended_with "$work/check" 0
}

# Closed in the middle of a new row file, or ended by a signal in a wait: the old file stays
# as it was, and nothing is left beside it.
halfway="c2<Enter>03 08 11 15 23 34 35<Enter>j"
old_file=' 1 \r\n01,02,03,04,05,06,07 \r\n 0 \r\n'
ended_halfway() {  # ended_halfway close|SIGNAL
  local ending=$1 dir=$work/$1
  mkdir -p "$work/halfway"
  printf "$old_file" > "$work/halfway/LOTTONR.FIL"
  (cd "$work/halfway" && printf '1<snap>%s<snap>' "$halfway" |
    "$headless" --library-dir "$library" --png pictures > out) || fail "kavelorn-headless failed"
  mkdir -p "$dir"
  printf "$old_file" > "$dir/LOTTONR.FIL"
  cp "$dir/LOTTONR.FIL" "$dir.old"
  start_program "$dir"
  type_keys 1
  /usr/bin/python3 "$window_tool" matches "$DISPLAY" "$work/halfway/pictures/snap-1.png" ||
    fail "$ending: no drive question"
  type_keys "$halfway"
  /usr/bin/python3 "$window_tool" matches "$DISPLAY" "$work/halfway/pictures/snap-2.png" ||
    fail "$ending: not at the second row"
  if [ "$ending" = close ]; then
    /usr/bin/python3 "$window_tool" close "$DISPLAY"
    ended_with "$dir" 0
  else
    kill -s "$ending" "$(pgrep -f "^$program --window\$" -P "$program_pid")"
    ended_with "$dir" "$((128 + $(kill -l "$ending")))"
  fi
  cmp -s "$dir/LOTTONR.FIL" "$dir.old" || fail "$ending: the row file changed"
  [ -z "$(find "$dir" -name '.LOTTONR*')" ] || fail "$ending: a temporary file was left behind"
}
case_close() { ended_halfway close; }
case_TERM() { ended_halfway TERM; }
case_HUP() { ended_halfway HUP; }
case_INT() { ended_halfway INT; }

# Started without a terminal it takes the window.
case_no-terminal() {
  mkdir -p "$work/chosen"
  start_program "$work/chosen" " "
  /usr/bin/python3 "$window_tool" close "$DISPLAY"
  ended_with "$work/chosen" 0
}

# From the desktop's entry it works in its data folder, which it makes.
case_desktop() {
  mkdir -p "$work/desktop"
  export XDG_DATA_HOME=$work/desktop/data
  start_program "$work/desktop" --desktop
  # The desktop ties the window to its entry by the window's class.
  local class shown
  class=$(sed -n 's/^StartupWMClass=//p' "$here/../../packaging/desktop/se.kavelorn.Kavelorn.desktop")
  shown=$(/usr/bin/python3 -c 'import sys, Xlib.display
print(Xlib.display.Display().create_resource_object("window", int(sys.argv[1])).get_wm_class()[1])' \
    "$window")
  [ -n "$class" ] && [ "$shown" = "$class" ] ||
    fail "the window's class is '$shown', the desktop entry's '$class'"
  /usr/bin/python3 "$window_tool" close "$DISPLAY"
  ended_with "$work/desktop" 0
  [ "$(stat -c %a "$XDG_DATA_HOME/kavelorn" 2>/dev/null)" = 700 ] ||
    fail "--desktop made no private data folder $XDG_DATA_HOME/kavelorn"
}

for name in "$@"; do
  declare -F "case_$name" >/dev/null || { echo "window_test.sh: no case $name" >&2; exit 2; }
  failed_before=$failures
  "case_$name"
  [ "$failures" -eq "$failed_before" ] && echo "ok: $name"
done
[ "$failures" -eq 0 ]
