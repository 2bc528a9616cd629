# Shared by the window's test, benchmark and screenshot: an X server of the caller's own, with
# -noreset so a keyboard layout set on it stays. Source it
# after `set -euo pipefail`; start_xvfb exports DISPLAY, and the exit trap ends the server,
# the program started as $program_pid if any, and removes $work. A test counts its failures
# with fail, and types into its window with type_keys.
work=$(mktemp -d)
program_pid=""
xvfb_pid=""
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}
trap '[ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null; [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null; wait 2>/dev/null; rm -rf "$work"' EXIT

start_xvfb() {  # start_xvfb [SCREEN]: a screen of 1920x1080x24 unless told
  # Xvfb takes a free display itself and names it, so tests that start their servers side by
  # side never share one.
  local named=$work/xvfb-display number=""
  Xvfb -displayfd 3 -noreset -screen 0 "${1:-1920x1080x24}" 3>"$named" >/dev/null 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 100); do
    number=$(cat "$named")
    [ -n "$number" ] && [ -e "/tmp/.X11-unix/X$number" ] && break
    sleep 0.05
  done
  [ -n "$number" ] || { echo "no X server started" >&2; return 1; }
  export DISPLAY=:$number
}

# type_keys KEYS: into $window, one at a time at a person's pace, with names in angle brackets
# for keys without a character.
declare -A key_names=([Enter]=Return [Left]=Left [Home]=Home [Del]=Delete [A-c]=alt+c
  [A-r]=alt+r)
type_keys() {
  local rest=$1 name
  while [ -n "$rest" ]; do
    if [[ $rest =~ ^\<([A-Za-z-]+)\> ]]; then
      name=${BASH_REMATCH[1]}
      xdotool key --window "$window" "${key_names[$name]}"
      rest=${rest#<"$name">}
    else
      xdotool type --window "$window" --delay 0 "${rest:0:1}"
      rest=${rest:1}
    fi
    sleep 0.03  # a person's pace: the program holds 15 keys typed ahead
  done
}
