#!/usr/bin/env bash
# The README's two commands:
#   ./build.sh run    builds the program and starts it in this terminal
#   ./build.sh test   builds everything and runs every test (unit, headless, terminal, window,
#                     sanitizers, a short fuzzing run, the Debian package and its lint, the
#                     Windows build under wine and its packages, the web page under node and
#                     in headless Chromium, on a desktop and on a phone)
# Both first install the Debian packages they need (as root), or name them (otherwise).
set -euo pipefail
# The program runs in the folder the command was called from, so its row file lands there.
caller=$PWD
cd "$(dirname "$0")"

jobs=$(nproc 2>/dev/null || echo 2)
werror=${KAVELORN_WERROR:-OFF}
fuzz_seconds=${FUZZ_SECONDS:-20}

configure_and_build() {  # configure_and_build DIR [cmake options...]
  local dir=$1
  shift
  cmake -S . -B "$dir" -DKAVELORN_WERROR="$werror" "$@" >/dev/null
  cmake --build "$dir" -j "$jobs"
}

case ${1:-} in
  run)
    scripts/ensure-packages.sh
    configure_and_build build -DCMAKE_BUILD_TYPE=RelWithDebInfo
    program=$PWD/build/kavelorn
    cd "$caller"
    exec "$program"
    ;;
  test)
    scripts/ensure-packages.sh --tests
    configure_and_build build -DCMAKE_BUILD_TYPE=RelWithDebInfo
    (cd build && ctest --output-on-failure -j "$jobs")
    # The web page, compiled with emscripten; its screen library and glyph table come from the
    # Linux build. Its unit tests and the corpus run under node, the page in headless Chromium.
    export NODE_PATH=/usr/share/nodejs
    emcmake cmake -S . -B build-web -DKAVELORN_WERROR="$werror" -DCMAKE_BUILD_TYPE=Release \
      -DCMAKE_CROSSCOMPILING_EMULATOR=/usr/bin/node \
      -DKAVELORN_SCREEN_LIBRARY="$PWD/build/KAVELORN.QSL" \
      -DKAVELORN_GLYPHS="$PWD/build/vga-glyphs.bin" >/dev/null
    cmake --build build-web -j "$jobs"
    (cd build-web && ctest --output-on-failure -j "$jobs")
    tests/e2e/browser_test.py build/kavelorn-headless build build-web/page
    tests/e2e/phone_test.py build/kavelorn-headless build build-web/page
    # Windows, cross-compiled; its screen library comes from the Linux build.
    configure_and_build build-windows -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
      -DCMAKE_BUILD_TYPE=Release -DKAVELORN_SCREEN_LIBRARY="$PWD/build/KAVELORN.QSL"
    windows_packages=$(scripts/make-windows-packages.sh build-windows)
    tests/e2e/windows_test.sh build build-windows "$(tail -n 1 <<<"$windows_packages")"
    configure_and_build build-asan -DCMAKE_BUILD_TYPE=Debug -DKAVELORN_SANITIZE=ON
    (cd build-asan && ctest --output-on-failure -j "$jobs" -LE e2e)
    CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DKAVELORN_FUZZ=ON -DKAVELORN_WERROR="$werror" >/dev/null
    cmake --build build-fuzz -j "$jobs" --target fuzzers
    scripts/run-fuzzers.sh build-fuzz "$fuzz_seconds"
    tests/e2e/package_test.sh "$(scripts/make-deb.sh)"
    ;;
  *)
    echo "usage: ./build.sh run | test" >&2
    exit 2
    ;;
esac
