#!/usr/bin/env bash
# The README's pictures of the six screens, from the build's KAVELORN.QSL: each screen as a
# kavelorn-headless snapshot, drawn as SVG in the PC's colours.
set -euo pipefail
cd "$(dirname "$0")/.."
mkdir -p docs/screens
for screen in KV0 KV1 KV2 KV3 KV4 KV5; do
  build/tools/screenlib/screenlib show build/KAVELORN.QSL "$screen" |
    scripts/snapshot-svg.py "docs/screens/$screen"
  mv "docs/screens/$screen-1.svg" "docs/screens/$screen.svg"
done
