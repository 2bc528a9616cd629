#!/usr/bin/env bash
# A Debian package of KAVELORN, installed under /usr: build-deb/kavelorn_VERSION_ARCH.deb.
set -euo pipefail
cd "$(dirname "$0")/.."
command -v dpkg-shlibdeps >/dev/null || { echo "make-deb.sh: needs dpkg-dev (apt-get install dpkg-dev)" >&2; exit 1; }
cmake -S . -B build-deb -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr >/dev/null
cmake --build build-deb -j "$(nproc 2>/dev/null || echo 2)" --target kavelorn screen_library
(cd build-deb && cpack -G DEB)
