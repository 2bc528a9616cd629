#!/usr/bin/env bash
# The Debian package of KAVELORN, laid out as Debian lays out a game:
# build-deb/kavelorn_VERSION_ARCH.deb. Needs dpkg-dev (dpkg-buildflags, dpkg-shlibdeps).
set -euo pipefail
cd "$(dirname "$0")/.."
command -v dpkg-shlibdeps >/dev/null ||
  { echo "make-deb.sh: needs dpkg-dev (apt-get install dpkg-dev)" >&2; exit 1; }

version=$(sed -n 's/^project(kavelorn VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
arch=$(dpkg --print-architecture)
build=build-deb
# Laid out as a Debian source tree would hold it, so dpkg-shlibdeps finds what it expects.
tree=$build/package
stage=$tree/debian/kavelorn
package=$build/kavelorn_${version}_${arch}.deb

# Debian's hardening flags, all of them.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
  -DKAVELORN_GAMES_LAYOUT=ON -DKAVELORN_TESTS=OFF \
  -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
  -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" >/dev/null
cmake --build "$build" -j "$(nproc 2>/dev/null || echo 2)" >/dev/null
rm -rf "$tree"
DESTDIR=$PWD/$stage cmake --install "$build" >/dev/null
# Stripped as Debian strips: no symbols, no comments, no notes.
strip --remove-section=.comment --remove-section=.note "$stage"/usr/games/*

# The licence is in the copyright file, where Debian keeps it.
doc=$stage/usr/share/doc/kavelorn
rm -f "$doc/LICENSE"
install -m 644 packaging/debian/copyright "$doc/copyright"
gzip -9nc packaging/debian/changelog > "$doc/changelog.gz"
chmod 644 "$doc/changelog.gz"

# Depends from the libraries the programs link, as dpkg-shlibdeps finds them, and those they
# load when they first need them (SDL for the sound and the window, fontconfig and FreeType
# for the VGA font), which they do not link.
mkdir -p "$stage/DEBIAN"
printf 'Source: kavelorn\n\nPackage: kavelorn\nArchitecture: any\n' > "$tree/debian/control"
depends=$(cd "$tree" && dpkg-shlibdeps -O debian/kavelorn/usr/games/kavelorn \
  debian/kavelorn/usr/games/kavelorn-headless | sed -n 's/^shlibs:Depends=//p')
depends="$depends, libsdl2-2.0-0 (>= 2.0.16), libfontconfig1 (>= 2.12.6), libfreetype6 (>= 2.2.1)"

size=$(du -sk --exclude=DEBIAN "$stage" | cut -f1)
sed -e "s/@VERSION@/$version/" -e "s/@ARCH@/$arch/" -e "s/@SIZE@/$size/" \
  -e "s/@DEPENDS@/$depends/" packaging/debian/control.in > "$stage/DEBIAN/control"
(cd "$stage" && find usr -type f -print0 | sort -z | xargs -0 md5sum > DEBIAN/md5sums)
chmod 644 "$stage/DEBIAN/control" "$stage/DEBIAN/md5sums"
find "$stage" -type d -exec chmod 755 {} +
dpkg-deb --build --root-owner-group "$stage" "$package" >/dev/null
echo "$package"
