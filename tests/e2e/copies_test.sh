#!/usr/bin/env bash
# Copies of the program creating the row file in one folder at the same time: each completes its
# dialogue, LOTTONR.FIL is one copy's file and LOTTONR.BAK another's, and nothing is left beside
# them.
#   copies_test.sh HEADLESS-COMMAND LIBRARY-DIR [COPIES]
set -euo pipefail
headless=$1
library=$2
copies=${3:-8}
rows=200
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
for copy in $(seq "$copies"); do
  {
    printf '1c%d<Enter>' "$rows"
    for _ in $(seq "$rows"); do printf '03 08 11 15 23 34 35<Enter>j'; done
    printf '1<Enter>%07dj5' "$copy"
  } >"$folder/keys$copy"
done
for copy in $(seq "$copies"); do
  # shellcheck disable=SC2086  # the command may be a runner and a program
  (cd "$folder" && $headless --library-dir "$library" "keys$copy" >"out$copy" 2>&1) &
done
wait
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}
for copy in $(seq "$copies"); do
  grep -q ' program ended' "$folder/out$copy" || fail "copy $copy: $(grep -a -m1 ' in module ' "$folder/out$copy" || echo 'no end')"
done
joker() { tail -c 9 "$1" 2>/dev/null | head -c 7; }
[ -n "$(joker "$folder/LOTTONR.FIL")" ] || fail "no row file"
[ -n "$(joker "$folder/LOTTONR.BAK")" ] || fail "no backup"
[ "$(joker "$folder/LOTTONR.FIL")" != "$(joker "$folder/LOTTONR.BAK")" ] || fail "the backup is the row file"
left=$(find "$folder" -name '.LOTTONR*')
[ -z "$left" ] || fail "left beside them: $left"
[ "$failures" -eq 0 ] && echo "ok: $copies copies in one folder"
[ "$failures" -eq 0 ]
