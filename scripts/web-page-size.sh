#!/usr/bin/env bash
# The web page's files as a browser fetches them: their sizes, and gzipped (-9), as a static
# host that compresses would send them.
#   scripts/web-page-size.sh [PAGE-FOLDER]   (build-web/page by default)
set -euo pipefail
folder=${1:-build-web/page}
total=0
total_gzipped=0
for path in "$folder"/*; do
  file=$(basename "$path")
  size=$(stat -c %s "$path")
  gzipped=$(gzip -9c "$path" | wc -c)
  printf '%-21s %8d B   gzipped %7d B\n' "$file" "$size" "$gzipped"
  total=$((total + size))
  total_gzipped=$((total_gzipped + gzipped))
done
printf '%-21s %8d B   gzipped %7d B\n' "all" "$total" "$total_gzipped"
