#!/usr/bin/env bash
# The window where things go wrong: no display at all, no VGA font, no sound device, a size
# larger than any display, and a display that dies in the middle of a dialogue. Each ends as
# a person would expect: a clear message (in a message box where one can be seen), exit status
# 1, and the row file as it was; the window stays within what a display can show.
#   window_troubles_test.sh PROGRAM
set -euo pipefail
program=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
window_tool=$here/x_window.py
source "$here/xvfb_helpers.sh"
old_file=' 1 \r\n01,02,03,04,05,06,07 \r\n 0 \r\n'

# run_in FOLDER COMMAND...: in the background, its status in FOLDER/status, its standard error
# in FOLDER/err.
run_in() {
  local folder=$1
  shift
  mkdir -p "$folder"
  (cd "$folder" && status=0 && "$@" > out 2> err < /dev/null || status=$?; echo "$status" > status) &
  program_pid=$!
}
ended_with() {  # ended_with FOLDER STATUS; a program that has not ended by then is ended
  for _ in $(seq 100); do [ -s "$1/status" ] && break; sleep 0.1; done
  [ "$(cat "$1/status" 2>/dev/null)" = "$2" ] || fail "$1: status $(cat "$1/status" 2>/dev/null), not $2"
  [ -s "$1/status" ] || pkill -P "$program_pid" || true
  program_pid=""
}
only_line() {  # only_line FOLDER TEXT: standard error is one line, holding TEXT
  [ "$(wc -l < "$1/err")" -eq 1 ] && grep -q "$2" "$1/err" ||
    fail "$1: standard error is not one line with '$2': $(cat "$1/err")"
}

# No display: refused at once, with no window on a driver nobody sees; one asked for by name
# is taken.
run_in "$work/nodisplay" env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$program" --window
ended_with "$work/nodisplay" 1
grep -q "fönstret kunde inte öppnas: det finns ingen skärm" "$work/nodisplay/err" ||
  fail "no display: $(cat "$work/nodisplay/err")"
run_in "$work/asked" env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
  "$program" --window
sleep 2
[ ! -s "$work/asked/status" ] || fail "the dummy driver asked for by name was refused: $(cat "$work/asked/err")"
pkill -P "$program_pid" || true
program_pid=""

start_xvfb

# No sound device: not a word from the sound library, unless its own debug variable asks.
run_in "$work/silent" env -u SDL_AUDIODRIVER "$program" --window
/usr/bin/python3 "$window_tool" wait "$DISPLAY" || fail "silent: no window"
sleep 1
/usr/bin/python3 "$window_tool" close "$DISPLAY"
ended_with "$work/silent" 0
[ ! -s "$work/silent/err" ] || fail "without sound, standard error says: $(head -3 "$work/silent/err")"

# No VGA font: the message on standard error and in a message box, which closes like a window.
printf '<?xml version="1.0"?>\n<fontconfig></fontconfig>\n' > "$work/fonts.conf"
run_in "$work/nofont" env FONTCONFIG_FILE="$work/fonts.conf" SDL_AUDIODRIVER=dummy "$program" --window
/usr/bin/python3 "$window_tool" wait "$DISPLAY" || fail "no font: no message box"
only_line "$work/nofont" "fönstret behöver VGA-typsnittet"
[ ! -s "$work/nofont/status" ] || fail "no font: ended without waiting for the message box"
/usr/bin/python3 "$window_tool" close "$DISPLAY"
ended_with "$work/nofont" 1

# Made far larger than any display, the window comes back within an 8K display's size, and
# its frames take memory in that measure (16000x16000 once took 2.1 GB).
run_in "$work/huge" env SDL_AUDIODRIVER=dummy "$program" --window
/usr/bin/python3 "$window_tool" wait "$DISPLAY" || fail "huge: no window"
window=$(xdotool search --sync --name '^KAVELORN$' | head -1)
sleep 1.5  # the window settled: shown, and its menu drawn, as a person would find it
xdotool windowsize "$window" 16000 16000
sleep 3
size=$(xwininfo -id "$window" | awk '/Width:/ {w = $2} /Height:/ {h = $2} END {print w "x" h}')
[ "$size" = 7680x4320 ] || fail "huge: the window is $size"
peak=$(awk '/VmHWM/ {print $2}' "/proc/$(pgrep -P "$program_pid")/status")
[ "$peak" -lt 600000 ] || fail "huge: the window took $peak kB"
/usr/bin/python3 "$window_tool" close "$DISPLAY"
ended_with "$work/huge" 0

# The display dies in the middle of a new row file: the old file stays as it was, nothing is
# left beside it, and one line says why. This ends the X server, so it comes last.
dir=$work/lost
mkdir -p "$dir"
printf "$old_file" > "$dir/LOTTONR.FIL"
cp "$dir/LOTTONR.FIL" "$dir.old"
run_in "$dir" env SDL_AUDIODRIVER=dummy "$program" --window
/usr/bin/python3 "$window_tool" wait "$DISPLAY" || fail "lost: no window"
window=$(xdotool search --sync --name '^KAVELORN$' | head -1)
xdotool windowfocus --sync "$window"
sleep 0.5
for keys in 1 c 2 Return "0 3 space 0 8 space 1 1 space 1 5 space 2 3 space 3 4 space 3 5" Return j; do
  # shellcheck disable=SC2086
  xdotool key --window "$window" --delay 30 $keys
  sleep 0.3
done
for _ in $(seq 50); do [ -n "$(find "$dir" -name '.LOTTONR*')" ] && break; sleep 0.1; done
[ -n "$(find "$dir" -name '.LOTTONR*')" ] || fail "lost: the dialogue wrote no temporary file"
kill "$xvfb_pid"
wait "$xvfb_pid" 2>/dev/null || true
xvfb_pid=""
ended_with "$dir" 1
cmp -s "$dir/LOTTONR.FIL" "$dir.old" || fail "lost: the row file changed"
[ -z "$(find "$dir" -name '.LOTTONR*')" ] || fail "lost: a temporary file was left behind"
only_line "$dir" "fönstrets skärm försvann"

[ "$failures" -eq 0 ] && echo "ok: window troubles"
[ "$failures" -eq 0 ]
