#!/usr/bin/env bash
# KAVELORN's Debian packages, built as Debian builds them (debian/, dpkg-buildpackage), from a
# copy of the source tree in build-deb/, where the packages land beside it: kavelorn (the game)
# and kavelorn-tools (kavelorn-headless) beside it. Prints the game package's path.
set -euo pipefail
cd "$(dirname "$0")/.."
for command in dpkg-buildpackage dh; do
  command -v "$command" >/dev/null || {
    echo "make-deb.sh: needs dpkg-dev and debhelper (apt-get install dpkg-dev debhelper)" >&2
    exit 1
  }
done

version=$(dpkg-parsechangelog -S Version)
upstream=$(sed -n 's/^project(kavelorn VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
[ "$version" = "$upstream" ] || {
  echo "make-deb.sh: debian/changelog is at $version, CMakeLists.txt at $upstream" >&2
  exit 1
}
arch=$(dpkg --print-architecture)
build=build-deb
source=$build/kavelorn-$version
# The source as a source package holds it: no build folders, no repository.
rm -rf "$build"
mkdir -p "$source"
tar -c --exclude=./.git --exclude='./build' --exclude='./build-*' --exclude=./.cache . |
  tar -x -C "$source"
jobs=$(nproc 2>/dev/null || echo 2)
(cd "$source" && dpkg-buildpackage -us -uc -b -j"$jobs" >../dpkg-buildpackage.log 2>&1) || {
  tail -n 40 "$build/dpkg-buildpackage.log" >&2
  echo "make-deb.sh: dpkg-buildpackage failed; all it said is in $build/dpkg-buildpackage.log" >&2
  exit 1
}
echo "$build/kavelorn_${version}_${arch}.deb"
