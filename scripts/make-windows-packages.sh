#!/usr/bin/env bash
# The Windows packages from the cross build in build-windows/: a zip of the programs, the
# screens, a README in Swedish and English for zip users and the licence notices, and an NSIS
# installer with a README of its own. Prints their paths. Needs zip and nsis.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-windows}
version=$(sed -n 's/^project(kavelorn VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
files=$build/package
rm -rf "$files"
mkdir -p "$files/zip" "$files/setup"
for folder in "$files/zip" "$files/setup"; do
  cp "$build/kavelorn.exe" "$build/kavelorn-console.exe" "$build/kavelorn-headless.exe" \
    "$build/KAVELORN.QSL" "$folder/"
  x86_64-w64-mingw32-strip "$folder"/*.exe
done
# Text files with Windows' line ends; each package has a README of its own.
with_crlf() { sed 's/$/\r/' "$1" > "$2"; }
for folder in zip setup; do
  with_crlf LICENSE "$files/$folder/LICENSE.txt"
  with_crlf packaging/windows/NOTICES.txt "$files/$folder/NOTICES.txt"
  with_crlf "$build/FONT-LICENSE.txt" "$files/$folder/FONT-LICENSE.txt"
done
with_crlf packaging/windows/README.txt "$files/setup/README.txt"
with_crlf packaging/windows/README-zip.txt "$files/zip/README.txt"
zip_file=$build/kavelorn-$version-windows-x64.zip
rm -f "$zip_file"
(cd "$files/zip" && zip -q -X -9 "$OLDPWD/$zip_file" ./*)
setup=$build/kavelorn-$version-setup.exe
makensis -V2 -DVERSION="$version" -DFILES="$PWD/$files/setup" -DICON="$PWD/$build/kavelorn.ico" \
  -DOUTFILE="$PWD/$setup" packaging/windows/kavelorn.nsi >/dev/null
echo "$zip_file"
echo "$setup"
