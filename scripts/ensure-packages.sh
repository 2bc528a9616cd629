#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, when they are missing.
# As root it installs them with apt-get; otherwise it names the command to run.
set -euo pipefail

# The window needs the VGA font (fonts-pc), found through fontconfig and read with FreeType;
# kavelorn-headless writes its pictures with libpng.
needed=(cmake make g++ pkg-config libncurses-dev libsdl2-dev libgtest-dev libvterm-dev tmux
  libfreetype-dev libfontconfig-dev libpng-dev fonts-pc)
# The tests also need the window's X server, its tools and the core fonts a message box is
# written in (a desktop's X server has them), the desktop's checkers, debhelper to make the
# Debian packages, and for the Windows build mingw-w64's posix compilers, wine to run it, nsis
# and zip for its packages; for the web page emscripten, rsvg-convert for its icons, node to run
# its tests, Chromium and a DevTools client to drive it; setfacl (acl) to give a row file an
# access control list.
if [ "${1:-}" = "--tests" ]; then
  needed+=(clang clang-format libclang-rt-14-dev procps python3 file man-db dpkg-dev debhelper
    lintian xvfb xfonts-base xdotool x11-xkb-utils python3-xlib desktop-file-utils appstream
    g++-mingw-w64-x86-64-posix mingw-w64-tools wine wine64 nsis zip
    emscripten librsvg2-bin nodejs chromium python3-websocket acl)
fi

missing=()
for package in "${needed[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
    missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ] && command -v apt-get >/dev/null; then
  echo "Installing: ${missing[*]}"
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
else
  echo "Missing packages: ${missing[*]}" >&2
  echo "Install them with: sudo apt-get install ${missing[*]}" >&2
  exit 1
fi
