#!/usr/bin/env bash
# The Windows packages from the cross build in build-windows/: a zip of the programs, the
# screens, a README in Swedish and English and the licence notices, and an NSIS installer.
# Prints their paths. Needs zip and nsis.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-windows}
version=$(sed -n 's/^project(kavelorn VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
files=$build/package
rm -rf "$files"
mkdir -p "$files"
cp "$build/kavelorn.exe" "$build/kavelorn-headless.exe" "$build/KAVELORN.QSL" "$files/"
x86_64-w64-mingw32-strip "$files"/*.exe
# Text files with Windows' line ends.
for text in packaging/windows/README.txt:README.txt LICENSE:LICENSE.txt \
  packaging/windows/NOTICES.txt:NOTICES.txt; do
  sed 's/$/\r/' "${text%%:*}" > "$files/${text##*:}"
done
zip_file=$build/kavelorn-$version-windows-x64.zip
rm -f "$zip_file"
(cd "$files" && zip -q -X -9 "$OLDPWD/$zip_file" ./*)
setup=$build/kavelorn-$version-setup.exe
makensis -V2 -DVERSION="$version" -DFILES="$PWD/$files" -DOUTFILE="$PWD/$setup" \
  packaging/windows/kavelorn.nsi >/dev/null
echo "$zip_file"
echo "$setup"
