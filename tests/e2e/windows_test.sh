#!/usr/bin/env bash
# The Windows build under wine: its unit and headless tests; the corpus, whose output and row
# files must be byte for byte those of the Linux build; copies in one folder and a full disk;
# kavelorn.exe in a console; and the installer installed, run and uninstalled silently, for the
# player alone.
#   windows_test.sh LINUX-BUILD WINDOWS-BUILD SETUP.EXE
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
linux=$(realpath "$1")
windows=$(realpath "$2")
setup=$(realpath "$3")
export WINEPREFIX=$windows/wine-prefix WINEDEBUG=-all
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# Wine's server first, away from every output, so that no test process starts it and holds
# ctest's output open; ended with the test.
wineserver -p </dev/null >/dev/null 2>&1 || true  # or it runs already, for this prefix
trap 'wineserver -k 2>/dev/null || true' EXIT
wine wineboot -i </dev/null >/dev/null 2>&1

(cd "$windows" && ctest --output-on-failure -j "$(nproc 2>/dev/null || echo 2)") ||
  fail "the unit tests under wine"
"$here/../corpus/compare.sh" "wine $windows/kavelorn-headless.exe" "Z:$windows" ||
  fail "the corpus under wine"
"$here/copies_test.sh" "wine $windows/kavelorn-headless.exe" "Z:$windows" ||
  fail "copies in one folder under wine"
"$here/full_disk_test.sh" "$windows/kavelorn-headless.exe" wine || [ $? -eq 77 ] ||
  fail "a full disk under wine"
"$here/wine_console_test.sh" "$windows/kavelorn.exe" "$linux/kavelorn-headless" "$linux" ||
  fail "kavelorn.exe in a console"

# The installer, silently, as a player without rights of an administrator.
user_folder=$WINEPREFIX/drive_c/users/$(id -un)
installed=$user_folder/AppData/Local/Programs/KAVELORN
start_menu="$user_folder/AppData/Roaming/Microsoft/Windows/Start Menu/Programs"
wine "$setup" /S || fail "the installer failed"
[ -f "$installed/kavelorn.exe" ] && [ -f "$installed/KAVELORN.QSL" ] || fail "nothing installed"
[ -f "$start_menu/KAVELORN.lnk" ] || fail "no Start-menu entry"
[ -d "$user_folder/Documents/KAVELORN" ] || fail "no folder for the row file in Documents"
printf '5' | wine "$installed/kavelorn-headless.exe" --library-dir "Z:$installed" |
  grep -q "program ended" ||
  fail "the installed program does not run"
touch "$user_folder/Documents/KAVELORN/LOTTONR.FIL"
wine "$installed/Uninstall.exe" /S || fail "the uninstaller failed"
for _ in $(seq 100); do [ -e "$installed" ] || break; sleep 0.1; done
[ ! -e "$installed" ] || fail "the uninstaller left $(ls "$installed")"
[ ! -e "$start_menu/KAVELORN.lnk" ] || fail "the Start-menu entry stays"
[ -f "$user_folder/Documents/KAVELORN/LOTTONR.FIL" ] || fail "the uninstaller took the row file"

[ "$failures" -eq 0 ] && echo "ok: windows"
[ "$failures" -eq 0 ]
