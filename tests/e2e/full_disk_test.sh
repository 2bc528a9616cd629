#!/usr/bin/env bash
# A full disk during the creation of the row file: the fatal report "Disk full", the old row
# file as it was, and no temporary file left. Needs a tiny filesystem of its own, so it runs
# only where tmpfs can be mounted (as root); elsewhere it is skipped.
set -euo pipefail
headless=$(realpath "$1")
library=$(dirname "$headless")
disk=$(mktemp -d)
trap 'umount "$disk" 2>/dev/null || true; rmdir "$disk"' EXIT
if ! mount -t tmpfs -o size=16k,nr_inodes=16 tmpfs "$disk" 2>/dev/null; then
  echo "skipped: cannot mount a tmpfs here"
  exit 77
fi
printf ' 1 \r\n01,02,03,04,05,06,07 \r\n 0 \r\n' > "$disk/LOTTONR.FIL"
cp "$disk/LOTTONR.FIL" "$disk.old"
trap 'umount "$disk" 2>/dev/null || true; rmdir "$disk"; rm -f "$disk.old"' EXIT
dd if=/dev/zero of="$disk/filler" bs=4096 2>/dev/null || true  # until the disk is full
rm -f "$disk/filler.tmp"
out=$(cd "$disk" && printf '1c2<Enter>03 08 11 15 23 34 35<Enter>j' |
  "$headless" --library-dir "$library" 2>&1 || true)
failures=0
grep -q '^--- end t=[0-9.]* fatal error$' <<<"$out" || { echo "FAIL: no fatal error"; failures=1; }
grep -q 'Disk full in module KAVELORN' <<<"$out" || { echo "FAIL: not Disk full"; failures=1; }
cmp -s "$disk/LOTTONR.FIL" "$disk.old" || { echo "FAIL: the old row file changed"; failures=1; }
[ -z "$(find "$disk" -name '.LOTTONR*')" ] || { echo "FAIL: a temporary file was left"; failures=1; }
[ "$failures" -eq 0 ] && echo "ok: full disk"
exit "$failures"
