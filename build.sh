#!/usr/bin/env bash
# The README's two commands:
#   ./build.sh run             builds the program alone and starts it in this terminal
#   ./build.sh test [STAGE...] builds and runs the tests of the stages named, or of all of them
#                              in this order, the cheap ones first so that they fail first:
#     format    every C++ file as clang-format writes it
#     unit      the unit tests and the corpus of build/
#     asan      the same under AddressSanitizer and UndefinedBehaviorSanitizer (build-asan/)
#     tsan      the threaded parts under ThreadSanitizer (build-tsan/)
#     e2e       the real program in tmux, in ptys and in its window under Xvfb (build/)
#     windows   the Windows build under wine, and its packages (build-windows/)
#     web       the web page under node and in headless Chromium, on a desktop and on a
#               phone (build-web/)
#     fuzz      a short run of every fuzz target, side by side (build-fuzz/)
#     package   the Debian package, its lint, and the programs run from it
# Both first install the Debian packages they need (as root), or name them (otherwise).
set -euo pipefail
# The program runs in the folder the command was called from, so its row file lands there.
caller=$PWD
cd "$(dirname "$0")"

jobs=$(nproc 2>/dev/null || echo 2)
werror=${KAVELORN_WERROR:-OFF}
all_stages=(format unit asan tsan e2e windows web fuzz package)

configure() {  # configure DIR [cmake options...]
  local dir=$1
  shift
  cmake -S . -B "$dir" -DKAVELORN_WERROR="$werror" "$@" >/dev/null
}

configure_and_build() {  # configure_and_build DIR [cmake options...]
  configure "$@"
  cmake --build "$1" -j "$jobs"
}

# The Linux build, which the other builds and the tests of the real program take their screen
# library and glyph table from.
linux_build() {
  configure_and_build build -DCMAKE_BUILD_TYPE=RelWithDebInfo
}

stage_format() {
  git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror
}

stage_unit() {
  linux_build
  (cd build && ctest --output-on-failure -j "$jobs" -L 'unit|corpus')
}

stage_asan() {
  configure_and_build build-asan -DCMAKE_BUILD_TYPE=Debug -DKAVELORN_SANITIZE=ON
  (cd build-asan && ctest --output-on-failure -j "$jobs" -L 'unit|corpus')
}

# The speakers' threads, the window's signal thread and the signal pipe they wake through.
stage_tsan() {
  configure build-tsan -DCMAKE_BUILD_TYPE=Debug -DKAVELORN_THREAD_SANITIZE=ON
  cmake --build build-tsan -j "$jobs" --target audio_tests window_tests
  TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1" build-tsan/tests/audio_tests
  TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1" build-tsan/tests/window_tests
}

stage_e2e() {
  linux_build
  (cd build && ctest --output-on-failure -j "$jobs" -L e2e)
}

# Windows, cross-compiled; its screen library and glyph table come from the Linux build.
stage_windows() {
  linux_build
  configure_and_build build-windows -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
    -DCMAKE_BUILD_TYPE=Release -DKAVELORN_SCREEN_LIBRARY="$PWD/build/KAVELORN.QSL" \
    -DKAVELORN_GLYPHS="$PWD/build/vga-glyphs.bin"
  local windows_packages
  windows_packages=$(scripts/make-windows-packages.sh build-windows)
  tests/e2e/windows_test.sh build build-windows "$(tail -n 1 <<<"$windows_packages")"
}

# The web page, compiled with emscripten; its screen library and glyph table come from the
# Linux build. Its unit tests and the corpus run under node, the page in headless Chromium.
stage_web() {
  linux_build
  export NODE_PATH=/usr/share/nodejs
  emcmake cmake -S . -B build-web -DKAVELORN_WERROR="$werror" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_CROSSCOMPILING_EMULATOR=/usr/bin/node \
    -DKAVELORN_SCREEN_LIBRARY="$PWD/build/KAVELORN.QSL" \
    -DKAVELORN_GLYPHS="$PWD/build/vga-glyphs.bin" >/dev/null
  cmake --build build-web -j "$jobs"
  (cd build-web && ctest --output-on-failure -j "$jobs")
  tests/e2e/browser_test.py build/kavelorn-headless build build-web/page
  tests/e2e/phone_test.py build/kavelorn-headless build build-web/page
}

stage_fuzz() {
  CC=clang CXX=clang++ configure build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKAVELORN_FUZZ=ON
  cmake --build build-fuzz -j "$jobs" --target fuzzers
  scripts/run-fuzzers.sh build-fuzz "${FUZZ_SECONDS:-20}"
}

stage_package() {
  tests/e2e/package_test.sh "$(scripts/make-deb.sh)"
}

case ${1:-} in
  run)
    scripts/ensure-packages.sh
    # Only what the program needs: kavelorn and its screen library (the window's font is the
    # system's); no test, benchmark or tool beyond the one that makes the library.
    configure build -DCMAKE_BUILD_TYPE=RelWithDebInfo
    cmake --build build -j "$jobs" --target kavelorn screen_library
    program=$PWD/build/kavelorn
    cd "$caller"
    exec "$program"
    ;;
  test)
    shift
    stages=("$@")
    [ ${#stages[@]} -gt 0 ] || stages=("${all_stages[@]}")
    for stage in "${stages[@]}"; do
      declare -F "stage_$stage" >/dev/null ||
        { echo "./build.sh test: no stage $stage (stages: ${all_stages[*]})" >&2; exit 2; }
    done
    scripts/ensure-packages.sh --tests
    times=""
    for stage in "${stages[@]}"; do
      echo "=== stage $stage"
      started=$SECONDS
      "stage_$stage"
      times+="${times:+, }$stage $((SECONDS - started)) s"
      echo "=== stage $stage passed in $((SECONDS - started)) s"
    done
    echo "stage times: $times"
    ;;
  *)
    echo "usage: ./build.sh run | test [STAGE...]   (stages: ${all_stages[*]})" >&2
    exit 2
    ;;
esac
