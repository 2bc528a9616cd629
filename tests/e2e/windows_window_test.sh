#!/usr/bin/env bash
# kavelorn.exe, the window on Windows, under wine in Xvfb with a US and a Swedish keyboard
# layout: keys typed with xdotool as a person types them (digits, Enter, the editing keys,
# Alt+C and Alt+R in a field, å ä ö); at every wait the window shows, pixel
# for pixel at its scale (twice, once on a small screen, and the full screen), what
# kavelorn-headless --png draws for the same keys; the row file is the one headless mode
# leaves; closing the window in the middle of a new row file ends it with status 0 and leaves
# the old file as it was; the tones a wrong key makes are recorded through ALSA at the pitch
# headless mode reports; the installer opens in Swedish. It runs wine in a prefix of its own.
#   windows_window_test.sh LINUX-BUILD WINDOWS-BUILD SETUP.EXE
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
linux=$(realpath "$1")
program=$(realpath "$2")/kavelorn.exe
setup=$(realpath "$3")
headless=$linux/kavelorn-headless
window_tool=$here/x_window.py
source "$here/xvfb_helpers.sh"
export WINEPREFIX=$work/wine WINEDEBUG=-all

# start_wine LAYOUT [SCREEN]: an X server with that keyboard layout, and wine's server started
# for it: wine's desktop belongs to the display and the keys its server first saw, and without
# a display no window ever shows.
start_wine() {
  start_xvfb "${@:2}"
  setxkbmap "$1"
  wineserver -p5 </dev/null >/dev/null 2>&1 || true
  wine wineboot -i </dev/null >/dev/null 2>&1
}
stop_wine() {
  wineserver -k 2>/dev/null || true
  kill "$xvfb_pid"
  wait "$xvfb_pid" 2>/dev/null || true
  xvfb_pid=""
}

# The stages a person goes through, and at the end of each the picture to see; the layout's
# own letters (å ä ö in place of X Y Z) only with the Swedish layout.
stages=(
  ""
  "4"
  "x"
  "1"
  "c1<Enter>"
  "99<A-c>03 08 11 15 23 34 3<Left><Del>35<Enter>"
  "j1<Enter>"
  "38<A-r><Home>3XYZ152"
  "j"
  "2"
  "0102030405060708091011j"
  "3811152"
  "<Enter>"
)
exact=(yes yes yes no no no no no yes no no no yes)

# start_program FOLDER: kavelorn.exe in its window there, its status in FOLDER/status.
start_program() {
  (cd "$1" && status=0 && HOME=${home:-$HOME} wine "$program" > out 2> err < /dev/null || status=$?
    echo "$status" > status) &
  program_pid=$!
  /usr/bin/python3 "$window_tool" wait "$DISPLAY" || fail "no window"
  window=$(xdotool search --sync --name '^KAVELORN$' | head -1)
  xdotool windowfocus --sync "$window"
}
ended_with() {  # ended_with FOLDER STATUS
  for _ in $(seq 100); do [ -s "$1/status" ] && break; sleep 0.1; done
  [ "$(cat "$1/status" 2>/dev/null)" = "$2" ] || fail "$1: status $(cat "$1/status" 2>/dev/null), not $2"
  program_pid=""
}
# picture_is PICTURE [--exact]: the window shows it.
picture_is() {
  /usr/bin/python3 "$window_tool" matches "$DISPLAY" "$@"
}

# with_letters STAGE LETTERS: the stage with the three letters for X Y Z.
with_letters() {
  local stage=${1//X/${2:0:1}}
  stage=${stage//Y/${2:1:1}}
  printf '%s' "${stage//Z/${2:2:1}}"
}

# run_stages LAYOUT LETTERS SCREEN: the whole dialogue, stage by stage, with the layout's three
# letters for X Y Z, on an X screen of that size.
run_stages() {
  local layout=$1 letters=$2 name=$1-$3
  start_wine "$layout" "$3"
  mkdir -p "$work/$name/headless" "$work/$name/window"
  local script="" stage
  for stage in "${stages[@]}"; do script+="$(with_letters "$stage" "$letters")<snap>"; done
  (cd "$work/$name/headless" && printf '%s' "$script" |
    "$headless" --library-dir "$linux" --png pictures > out) || fail "kavelorn-headless failed"
  start_program "$work/$name/window"
  for i in "${!stages[@]}"; do
    type_keys "$(with_letters "${stages[$i]}" "$letters")"
    local option=()
    [ "${exact[$i]}" = yes ] && option=(--exact)
    picture_is "$work/$name/headless/pictures/snap-$((i + 1)).png" "${option[@]}" ||
      fail "$name, stage $((i + 1)) ('${stages[$i]}'): the window differs from the picture"
    # Halfway, the full screen and back: the same picture, centred in the border.
    if [ "$i" -eq 1 ]; then
      xdotool key --window "$window" alt+Return
      picture_is "$work/$name/headless/pictures/snap-2.png" --exact || fail "$name: the full screen"
      xdotool key --window "$window" alt+Return
    fi
  done
  cmp -s "$work/$name/window/LOTTONR.FIL" "$work/$name/headless/LOTTONR.FIL" ||
    fail "$name: the row files differ: $(od -An -c "$work/$name/window/LOTTONR.FIL" | head -3)"
  /usr/bin/python3 "$window_tool" close "$DISPLAY"
  ended_with "$work/$name/window" 0
  stop_wine
}
run_stages us 811 1920x1080x24
run_stages se åäö 1024x768x24
grep -q "338684943135320d0a" <<<"$(od -An -tx1 "$work/se-1024x768x24/window/LOTTONR.FIL" | tr -d ' \n')" ||
  fail "å ä ö are not stored as CP437 86h 84h 94h"

# Closed in the middle of a new row file: the old file stays as it was, nothing beside it.
start_wine us
old_file=' 1 \r\n01,02,03,04,05,06,07 \r\n 0 \r\n'
mkdir -p "$work/halfway/headless" "$work/halfway/window"
for dir in headless window; do printf "$old_file" > "$work/halfway/$dir/LOTTONR.FIL"; done
halfway=("1c2<Enter>" "03 08 11 15 23 34 35<Enter>j")
(cd "$work/halfway/headless" && printf '%s<snap>' "${halfway[@]}" |
  "$headless" --library-dir "$linux" --png pictures > out) || fail "kavelorn-headless failed"
start_program "$work/halfway/window"
for i in "${!halfway[@]}"; do
  type_keys "${halfway[$i]}"
  picture_is "$work/halfway/headless/pictures/snap-$((i + 1)).png" || fail "halfway: not at row $((i + 1))"
done
/usr/bin/python3 "$window_tool" close "$DISPLAY"
ended_with "$work/halfway/window" 0
printf "$old_file" | cmp -s - "$work/halfway/window/LOTTONR.FIL" || fail "halfway: the row file changed"
[ -z "$(find "$work/halfway/window" -name '.LOTTONR*')" ] || fail "halfway: a temporary file was left"

# Sound: ALSA's default device, for this program alone, records to a file what waveOut plays.
mkdir -p "$work/sound/home"
cat > "$work/sound/home/.asoundrc" <<ALSA
pcm.!default { type file slave.pcm "null" file "$work/sound/played.wav" format "wav" }
ALSA
expected=$(cd "$work/sound" && printf 'x' | "$headless" --library-dir "$linux" --sound |
  sed -n 's/^sound t=[0-9.]* tone \([0-9.]*\) .*/\1/p')
home=$work/sound/home start_program "$work/sound"
type_keys x
sleep 1.5  # the two tones last half a second
/usr/bin/python3 "$window_tool" close "$DISPLAY"
ended_with "$work/sound" 0
played=$(/usr/bin/python3 "$here/tone_pitch.py" "$work/sound/played.wav" | head -2) || played=""
paste <(echo "$expected") <(echo "$played") | awk 'NF != 2 || ($2 - $1) ^ 2 > ($1 / 200) ^ 2 { bad = 1 }
  END { exit bad }' || fail "the tones played at $(echo $played), not at $(echo $expected) Hz"

# The installer speaks Swedish: its window is named "Installation", where English says "Setup".
(wine "$setup" > /dev/null 2>&1 || true) &
installer=""
for _ in $(seq 100); do
  installer=$(xdotool search --name '^KAVELORN [0-9.]* Installation$' 2>/dev/null | head -1) || true
  [ -n "$installer" ] && break
  sleep 0.2
done
[ -n "$installer" ] || fail "the installer opened no window in Swedish"
[ -n "$installer" ] && xdotool key --window "$installer" Escape  # its Cancel
wait $!
stop_wine

[ "$failures" -eq 0 ] && echo "ok: windows window"
[ "$failures" -eq 0 ]
