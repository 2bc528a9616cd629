# Shared by the window's test, benchmark and screenshot: an X server of the caller's own, on the
# first free display from 90, with -noreset so a keyboard layout set on it stays. Source it
# after `set -euo pipefail`; start_xvfb exports DISPLAY, and the exit trap ends the server,
# the program started as $program_pid if any, and removes $work. A test counts its failures
# with fail.
work=$(mktemp -d)
program_pid=""
xvfb_pid=""
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}
trap '[ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null; [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null; wait 2>/dev/null; rm -rf "$work"' EXIT

start_xvfb() {
  local number=90
  while [ -e "/tmp/.X11-unix/X$number" ] || [ -e "/tmp/.X$number-lock" ]; do number=$((number + 1)); done
  export DISPLAY=:$number
  Xvfb "$DISPLAY" -noreset -screen 0 1920x1080x24 >/dev/null 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 100); do [ -e "/tmp/.X11-unix/X$number" ] && return 0; sleep 0.05; done
  echo "no X server on $DISPLAY" >&2
  return 1
}
