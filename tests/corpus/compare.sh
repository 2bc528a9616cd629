#!/usr/bin/env bash
# A corpus of key scripts and row files, run through kavelorn-headless: its output (--attrs
# --sound), its exit status and the row files it leaves, byte for byte against the recorded
# ones. What a player sees and what is stored stays the same however the code is reshaped, and
# on every machine the program is built for.
#   compare.sh 'HEADLESS COMMAND' LIBRARY-DIR [--record]
# The command may be several words (an emulator and the program). Each case is a folder: keys
# (the script), start.LOTTONR.FIL (the row file it starts with, if any), options (no-library:
# no --library-dir), and the expected files beside them.
set -euo pipefail
headless=$1
library=$2
record=${3:-}
corpus=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

for case_dir in "$corpus"/*/; do
  name=$(basename "$case_dir")
  run="$work/$name"
  mkdir -p "$run"
  [ -f "$case_dir/start.LOTTONR.FIL" ] && cp "$case_dir/start.LOTTONR.FIL" "$run/LOTTONR.FIL"
  arguments=(--attrs --sound --library-dir "$library")
  grep -qx no-library "$case_dir/options" 2>/dev/null && arguments=(--attrs --sound)
  status=0
  (cd "$run" && $headless "${arguments[@]}" < "$case_dir/keys" > "$run/out" 2> "$run/err") ||
    status=$?
  echo "$status" > "$run/status"
  for file in out status LOTTONR.FIL LOTTONR.BAK; do
    expected="$case_dir/expected.$file"
    if [ "$record" = --record ]; then
      if [ -f "$run/$file" ]; then cp "$run/$file" "$expected"; else rm -f "$expected"; fi
    elif [ -f "$expected" ] && ! cmp -s "$expected" "$run/$file"; then
      echo "FAIL: $name: $file differs: $(diff "$expected" "$run/$file" 2>&1 | head -5)"
      failures=$((failures + 1))
    elif [ ! -f "$expected" ] && [ -f "$run/$file" ]; then
      echo "FAIL: $name: $file was not expected"
      failures=$((failures + 1))
    fi
  done
done
[ "$record" = --record ] && echo "recorded $(ls -d "$corpus"/*/ | wc -l) cases" && exit 0
[ "$failures" -eq 0 ] && echo "ok: $(ls -d "$corpus"/*/ | wc -l) cases the same"
[ "$failures" -eq 0 ]
