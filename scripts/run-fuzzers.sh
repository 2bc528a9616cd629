#!/usr/bin/env bash
# Runs every fuzz target of a fuzz build for a bounded time, starting from its seed corpus, as
# many side by side as there are cores (FUZZ_JOBS=N: N of them).
#   run-fuzzers.sh BUILD SECONDS
set -euo pipefail
build=$1
seconds=$2
jobs=${FUZZ_JOBS:-$(nproc 2>/dev/null || echo 2)}
root=$(cd "$(dirname "$0")/.." && pwd)

# fuzz_one FUZZER: runs one target; its output goes to FUZZER.log.
fuzz_one() {
  local fuzzer=$1 name corpus seeds findings max_len=4096
  name=$(basename "$fuzzer")
  corpus=$(mktemp -d)
  seeds="$root/tests/fuzz/seeds/${name#fuzz_}"
  [ -d "$seeds" ] && cp "$seeds"/* "$corpus"/ 2>/dev/null || true
  if [ "$name" = fuzz_screen_library ]; then
    # Libraries as large as the real one, which starts the corpus.
    max_len=65536
    [ -f "$build/KAVELORN.QSL" ] && cp "$build/KAVELORN.QSL" "$corpus/real"
  fi
  findings="$(realpath "$build")/findings/$name"
  mkdir -p "$findings"
  local status=0
  "$fuzzer" -max_total_time="$seconds" -max_len="$max_len" -rss_limit_mb=2048 -timeout=10 \
    -print_final_stats=1 -artifact_prefix="$findings/" "$corpus" >"$fuzzer.log" 2>&1 || status=1
  rm -rf "$corpus"
  return $status
}

status=0
pids=()
names=()
for fuzzer in "$build"/tests/fuzz/fuzz_*; do
  [ -x "$fuzzer" ] || continue
  [[ $fuzzer == *.log ]] && continue
  echo "fuzzing $(basename "$fuzzer") for ${seconds}s"
  fuzz_one "$fuzzer" &
  pids+=($!)
  names+=("$fuzzer")
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do sleep 1; done
done
for i in "${!pids[@]}"; do
  fuzzer=${names[$i]}
  if ! wait "${pids[$i]}"; then
    tail -n 40 "$fuzzer.log"
    echo "the failing input is in $(realpath "$build")/findings/$(basename "$fuzzer")"
    status=1
  fi
  echo "$(basename "$fuzzer"): $(grep -E '^stat::number_of_executed_units' "$fuzzer.log" || true)"
done
exit $status
