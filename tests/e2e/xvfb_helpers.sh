# Shared by the window's test, benchmark and screenshot: an X server of the caller's own, with
# -noreset so a keyboard layout set on it stays. Source it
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
