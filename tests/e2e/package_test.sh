#!/usr/bin/env bash
# The Debian packages as Debian and a player meet them: lintian finds nothing to say of them,
# not even information; dpkg installs them, the test tool only with the game, whose screens it
# uses; the installed programs share the system's C++ run-time and run from any folder with
# their screens; and removing them leaves nothing behind.
#   package_test.sh GAME-PACKAGE   (kavelorn-tools' package lies beside it)
set -euo pipefail
game=$(realpath "$1")
tools=$(dirname "$game")/$(basename "$game" | sed 's/^kavelorn_/kavelorn-tools_/')
source "$(dirname "$0")/tmux_helpers.sh"
[ -f "$tools" ] || { fail "no kavelorn-tools package beside $game"; exit 1; }

cp "$game" "$tools" "$work/"
chmod -R a+rX "$work"
# lintian warns when run as root, which a package check need not be.
as_user=()
[ "$(id -u)" -eq 0 ] && as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups env HOME=/tmp)
for package in "$game" "$tools"; do
  said=$("${as_user[@]}" lintian --display-info --pedantic "$work/$(basename "$package")" 2>&1 ||
    true)
  [ -z "$said" ] || fail "lintian: $said"
done

# Installed by dpkg into a root of the test's own, whose database starts as this machine's: the
# libraries the packages depend on count as installed, and their own dependency is checked.
root=$work/root
mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates"
cp /var/lib/dpkg/status "$root/var/lib/dpkg/status"
# Their files are not in this root, and none of them is touched.
dpkg-query -W -f='${db:Status-Abbrev} ${binary:Package}\n' | awk '$1 == "ii" {print $2}' |
  while read -r installed; do : > "$root/var/lib/dpkg/info/$installed.list"; done
touch "$root/var/lib/dpkg/available"
dpkg_here() { dpkg --root="$root" --log=/dev/null --force-not-root "$@"; }
said=$(dpkg_here -i "$work/$(basename "$tools")" 2>&1) &&
  fail "kavelorn-tools was installed without kavelorn"
grep -q 'depends on kavelorn' <<<"$said" || fail "kavelorn-tools alone: $said"
said=$(dpkg_here -i "$work/$(basename "$game")" "$work/$(basename "$tools")" 2>&1) ||
  fail "dpkg did not install the packages: $said"
[ -x "$root/usr/games/kavelorn" ] || fail "no /usr/games/kavelorn"
[ -x "$root/usr/bin/kavelorn-headless" ] || fail "no /usr/bin/kavelorn-headless"
# The C++ run-time is the system's, so that its updates reach the programs.
for program in usr/games/kavelorn usr/bin/kavelorn-headless; do
  readelf -d "$root/$program" | grep -q 'NEEDED.*libstdc++' ||
    fail "$program carries its own C++ run-time"
done

mkdir -p "$work/home"
tmux -L "$socket" -f /dev/null new-session -d -s installed -x 80 -y 25 \
  "cd '$work/home'; TERM=tmux-256color '$root/usr/games/kavelorn'; echo \$? > status; sleep 60"
shows installed 10 "$menu_row10" || fail "the installed program shows no menu: $(row installed 1)"
tmux -L "$socket" send-keys -t installed 5
wait_for "$work/home/status" || fail "the installed program did not end"
# The example of kavelorn-headless' manual page, with the installed screens.
shown=$(cd "$work/home" && printf '4<snap>x5' | "$root/usr/bin/kavelorn-headless" --attrs)
grep -qF '╡ INFORMATION ╞' <<<"$shown" ||
  fail "the installed kavelorn-headless shows no information screen: $(head -3 <<<"$shown")"
grep -q '^--- end .* program ended$' <<<"$shown" || fail "the installed kavelorn-headless did not end"

said=$(dpkg_here --purge kavelorn-tools kavelorn 2>&1) || fail "dpkg did not remove them: $said"
left=$(find "$root" -mindepth 1 -maxdepth 1 ! -name var)
[ -z "$left" ] || fail "removing the packages left: $left"

[ "$failures" -eq 0 ] && echo "ok: package"
[ "$failures" -eq 0 ]
