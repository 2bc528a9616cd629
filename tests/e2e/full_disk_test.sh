#!/usr/bin/env bash
# A full disk during the creation of the row file: the fatal report "Disk full", the old row
# file as it was, and no temporary file left. Needs a tiny filesystem of its own, so it runs
# only where tmpfs can be mounted (as root); elsewhere it is skipped.
#   full_disk_test.sh HEADLESS [wine]    (the Windows build's, run under wine)
set -euo pipefail
headless=$(realpath "$1")
library=$(dirname "$headless")
runner=${2:-}
[ "$runner" = wine ] && library=Z:$library  # wine shows the root folder as drive Z:
disk=$(mktemp -d)
trap 'umount "$disk" 2>/dev/null || true; rmdir "$disk"' EXIT
if ! mount -t tmpfs -o size=16k,nr_inodes=16 tmpfs "$disk" 2>/dev/null; then
  echo "skipped: cannot mount a tmpfs here"
  exit 77
fi
printf ' 1 \r\n01,02,03,04,05,06,07 \r\n 0 \r\n' > "$disk/LOTTONR.FIL"
cp "$disk/LOTTONR.FIL" "$disk.old"
trap 'umount "$disk" 2>/dev/null || true; rmdir "$disk"; rm -f "$disk.old"' EXIT
failures=0
fail() {
  echo "FAIL ($free_blocks blocks free): $*"
  failures=$((failures + 1))
}
# A disk full from the start, and one that fills while the rows are written out.
for free_blocks in 0 1; do
  dd if=/dev/zero of="$disk/filler" bs=4096 2>/dev/null || true  # until the disk is full
  [ "$free_blocks" -eq 0 ] || truncate -s -4096 "$disk/filler"
  keys="1c300<Enter>$(for _ in $(seq 300); do printf '03 08 11 15 23 34 35<Enter>j'; done)"
  out=$(cd "$disk" && printf '%s' "$keys" | $runner "$headless" --library-dir "$library" 2>&1 ||
    true)
  grep -q '^--- end t=[0-9.]* fatal error$' <<<"$out" || fail "no fatal error"
  grep -q 'Disk full in module KAVELORN' <<<"$out" ||
    fail "not Disk full: $(grep -a ' in module ' <<<"$out")"
  cmp -s "$disk/LOTTONR.FIL" "$disk.old" || fail "the old row file changed"
  [ -z "$(find "$disk" -name '.LOTTONR*')" ] || fail "a temporary file was left"
  rm -f "$disk/filler"
done
[ "$failures" -eq 0 ] && echo "ok: full disk${runner:+ under $runner}"
exit "$failures"
