#!/usr/bin/env bash
# The web page's files as a browser fetches them: their sizes, and gzipped (-9), as a static
# host that compresses would send them.
#   scripts/web-page-size.sh [BUILD-WEB]
set -euo pipefail
folder=${1:-build-web}
total=0
total_gzipped=0
for file in index.html kavelorn-page.js kavelorn.js kavelorn.wasm vga-glyphs.bin; do
  size=$(stat -c %s "$folder/$file")
  gzipped=$(gzip -9c "$folder/$file" | wc -c)
  printf '%-17s %8d B   gzipped %7d B\n' "$file" "$size" "$gzipped"
  total=$((total + size))
  total_gzipped=$((total_gzipped + gzipped))
done
printf '%-17s %8d B   gzipped %7d B\n' "all" "$total" "$total_gzipped"
