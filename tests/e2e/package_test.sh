#!/usr/bin/env bash
# The Debian package as Debian and a player meet it: lintian finds nothing to say of it, not
# even information, and the programs unpacked from it run from any folder with their screens.
#   package_test.sh PACKAGE
set -euo pipefail
package=$(realpath "$1")
source "$(dirname "$0")/tmux_helpers.sh"

cp "$package" "$work/"
chmod -R a+rX "$work"
# lintian warns when run as root, which a package check need not be.
if [ "$(id -u)" -eq 0 ]; then
  said=$(setpriv --reuid=nobody --regid=nogroup --clear-groups env HOME=/tmp \
    lintian --display-info --pedantic "$work/$(basename "$package")" 2>&1 || true)
else
  said=$(lintian --display-info --pedantic "$work/$(basename "$package")" 2>&1 || true)
fi
[ -z "$said" ] || fail "lintian: $said"

dpkg-deb -x "$package" "$work/root"
mkdir -p "$work/home"
tmux -L "$socket" -f /dev/null new-session -d -s unpacked -x 80 -y 25 \
  "cd '$work/home'; TERM=tmux-256color '$work/root/usr/games/kavelorn'; echo \$? > status; sleep 60"
shows unpacked 10 "$menu_row10" || fail "the unpacked program shows no menu: $(row unpacked 1)"
tmux -L "$socket" send-keys -t unpacked 5
wait_for "$work/home/status" || fail "the unpacked program did not end"
printf '5' | (cd "$work/home" && "$work/root/usr/games/kavelorn-headless" \
  --library-dir "$work/root/usr/share/games/kavelorn") | grep -q "program ended" ||
  fail "the unpacked kavelorn-headless does not run"

[ "$failures" -eq 0 ] && echo "ok: package"
[ "$failures" -eq 0 ]
