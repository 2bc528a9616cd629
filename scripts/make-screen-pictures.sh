#!/usr/bin/env bash
# The pictures of the screens: the six screen sources of the build's KAVELORN.QSL as SVG in the
# PC's colours, and for the README the menu and two result pages as the window draws them,
# from kavelorn-headless --png.
set -euo pipefail
cd "$(dirname "$0")/.."
mkdir -p docs/screens
for screen in KV0 KV1 KV2 KV3 KV4 KV5; do
  build/tools/screenlib/screenlib show build/KAVELORN.QSL "$screen" |
    scripts/snapshot-svg.py "docs/screens/$screen"
  mv "docs/screens/$screen-1.svg" "docs/screens/$screen.svg"
done

# A lotto result page and a Joker result page, from a check run on the headless machine.
session=$(mktemp -d)
trap 'rm -rf "$session"' EXIT
{
  printf ' 38 \r\n'
  for row in $(seq 38); do
    case $row in
      7) printf '03,11,17,22,28,31,34 \r\n' ;;  # four right and a bonus number: a win
      *) printf '%02d,%02d,%02d,%02d,%02d,%02d,%02d \r\n' $((row % 35 + 1)) $(((row * 3) % 35 + 1)) \
           $(((row * 5) % 35 + 1)) $(((row * 7) % 35 + 1)) $(((row * 11) % 35 + 1)) \
           $(((row * 13) % 35 + 1)) $(((row * 17) % 35 + 1)) ;;
    esac
  done
  printf ' 5 \r\n3811152\r\n1234567\r\n9031152\r\n5550002\r\n7777752\r\n'
} > "$session/LOTTONR.FIL"
(cd "$session" && printf '%s' '<snap>203111722293001281225 35j<snap><Enter>3811152<snap><Enter>5' |
  tr -d ' ' | "$OLDPWD/build/kavelorn-headless" --library-dir "$OLDPWD/build" --png pictures >/dev/null)
mv "$session/pictures/snap-1.png" docs/screens/menu.png
mv "$session/pictures/snap-2.png" docs/screens/lotto-page.png
mv "$session/pictures/snap-3.png" docs/screens/joker-page.png
