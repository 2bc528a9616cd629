#!/usr/bin/env bash
# A Debian package of KAVELORN, installed under /usr: build-deb/kavelorn_VERSION_ARCH.deb.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build-deb -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr >/dev/null
cmake --build build-deb -j "$(nproc 2>/dev/null || echo 2)" --target kavelorn screen_library
(cd build-deb && cpack -G DEB)
