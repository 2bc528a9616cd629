#!/usr/bin/env bash
# The Windows build under wine: its unit and headless tests; the corpus, whose output and row
# files must be byte for byte those of the Linux build; copies in one folder and a full disk;
# kavelorn-console.exe in a console; kavelorn.exe in its window; the programs' icons, versions
# and manifests; and the installer, in Swedish, installed, run and uninstalled silently, for
# the player alone.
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
"$here/wine_console_test.sh" "$windows/kavelorn-console.exe" "$linux/kavelorn-headless" "$linux" ||
  fail "kavelorn-console.exe in a console"
"$here/windows_window_test.sh" "$linux" "$windows" "$setup" || fail "kavelorn.exe in its window"

# What Windows shows of each program, and the VGA font's glyphs inside the window's.
for program in kavelorn kavelorn-console kavelorn-headless; do
  carried=$(/usr/bin/python3 "$here/pe_resources.py" "$windows/$program.exe")
  for needed in "icon-group 1" "version 1" "manifest 1" "dpi-awareness PerMonitorV2" \
    "ProductName KAVELORN" "LegalCopyright Copyright (c) 2026 The KAVELORN authors. MIT License."; do
    grep -qF "$needed" <<<"$carried" || fail "$program.exe lacks $needed"
  done
done
glyphs=$(sha256sum "$linux/vga-glyphs.bin" | cut -d' ' -f1)
carried=$(/usr/bin/python3 "$here/pe_resources.py" "$windows/kavelorn.exe")
grep -q "^data VGA_GLYPHS 8192 $glyphs" <<<"$carried" || fail "kavelorn.exe does not carry the glyph table"

# The installer, silently, as a player without rights of an administrator.
user_folder=$WINEPREFIX/drive_c/users/$(id -un)
installed=$user_folder/AppData/Local/Programs/KAVELORN
start_menu="$user_folder/AppData/Roaming/Microsoft/Windows/Start Menu/Programs"
wine "$setup" /S || fail "the installer failed"
for file in kavelorn.exe kavelorn-console.exe kavelorn-headless.exe KAVELORN.QSL FONT-LICENSE.txt; do
  [ -f "$installed/$file" ] || fail "$file not installed"
done
[ -f "$start_menu/KAVELORN.lnk" ] || fail "no Start-menu entry"
# The shortcut starts the window.
grep -aq 'KAVELORN\\kavelorn.exe' "$start_menu/KAVELORN.lnk" || fail "the shortcut does not start kavelorn.exe"
[ -d "$user_folder/Documents/KAVELORN" ] || fail "no folder for the row file in Documents"
printf '5' | wine "$installed/kavelorn-headless.exe" --library-dir "Z:$installed" |
  grep -q "program ended" ||
  fail "the installed program does not run"
touch "$user_folder/Documents/KAVELORN/LOTTONR.FIL"
wine "$installed/Avinstallera.exe" /S || fail "the uninstaller failed"
for _ in $(seq 100); do [ -e "$installed" ] || break; sleep 0.1; done
[ ! -e "$installed" ] || fail "the uninstaller left $(ls "$installed")"
[ ! -e "$start_menu/KAVELORN.lnk" ] || fail "the Start-menu entry stays"
[ -f "$user_folder/Documents/KAVELORN/LOTTONR.FIL" ] || fail "the uninstaller took the row file"

[ "$failures" -eq 0 ] && echo "ok: windows"
[ "$failures" -eq 0 ]
