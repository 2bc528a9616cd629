#!/usr/bin/env bash
# An install under any prefix works from any folder, and still after the installed tree was
# moved: the program and kavelorn-headless find the screens from where they are. The manual pages read cleanly, and the
# desktop's files pass the desktop's checks.
#   install_test.sh BUILD-FOLDER
set -euo pipefail
build=$(realpath "$1")
source "$(dirname "$0")/tmux_helpers.sh"

cmake --install "$build" --prefix "$work/prefix" > /dev/null
for page in man6/kavelorn.6.gz man6/kavelorn-headless.6.gz sv/man6/kavelorn.6.gz; do
  [ -f "$work/prefix/share/man/$page" ] || fail "no manual page $page"
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$work/prefix/share/man/$page" 2>&1 >/dev/null || true)
  [ -z "$warnings" ] || fail "$page: $warnings"
done
file "$work/prefix/bin/kavelorn" | grep -q 'not stripped' && fail "the installed program is not stripped"
# The desktop's entry, icon and metainfo, as the desktop's own tools check them.
share=$work/prefix/share
said=$(desktop-file-validate "$share/applications/se.kavelorn.Kavelorn.desktop" 2>&1) ||
  fail "desktop-file-validate: $said"
[ -z "$said" ] || fail "desktop-file-validate: $said"
said=$(appstreamcli validate --no-net "$share/metainfo/se.kavelorn.Kavelorn.metainfo.xml" 2>&1) ||
  fail "appstreamcli: $said"
[ -f "$share/icons/hicolor/scalable/apps/se.kavelorn.Kavelorn.svg" ] || fail "no icon"

# run_from SESSION PROGRAM: the program in an empty folder shows its menu.
run_from() {
  mkdir -p "$work/$1"
  tmux -L "$socket" -f /dev/null new-session -d -s "$1" -x 80 -y 25 \
    "cd '$work/$1'; TERM=tmux-256color '$2'; echo \$? > status; sleep 60"
  shows "$1" 10 "$menu_row10" || fail "$1: no menu: $(row "$1" 1)"
  tmux -L "$socket" send-keys -t "$1" 5
  wait_for "$work/$1/status" || fail "$1: the program did not end"
}
# script_from NAME HEADLESS: the manual page's example, in an empty folder, finds the screens.
script_from() {
  mkdir -p "$work/$1"
  local shown
  shown=$(cd "$work/$1" && printf '4<snap>x5' | "$2" --attrs)
  grep -qF '╡ INFORMATION ╞' <<<"$shown" || fail "$1: kavelorn-headless shows no information screen: $(head -3 <<<"$shown")"
}
run_from installed "$work/prefix/bin/kavelorn"
script_from installed-script "$work/prefix/bin/kavelorn-headless"
mv "$work/prefix" "$work/moved"
run_from moved "$work/moved/bin/kavelorn"
script_from moved-script "$work/moved/bin/kavelorn-headless"

[ "$failures" -eq 0 ] && echo "ok: install"
[ "$failures" -eq 0 ]
