#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Packs EXE with every DLL it loads, found from its imports and theirs in the Windows tree
# SDK (what is not there is Windows's own), and the licence texts, into
# OUT_DIR/kestrova-cli-VERSION-windows-x86_64.zip, with Qt's catalogues from OUT_DIR/translations.
# Prints the zip's path.
#   scripts/windows/pack-zip.sh build-windows/src/cli/kestrova-cli.exe SDK OUT_DIR
set -euo pipefail
exe=$1 sdk=$2 out=$3
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$out/CMakeCache.txt")
name=kestrova-cli-$version-windows-x86_64
search=("$sdk/qt6/bin" "$sdk/deps/bin")

imports() {
  x86_64-w64-mingw32-objdump -p "$1" | sed -n 's/^\s*DLL Name: //p'
}

stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
mkdir -p "$stage/$name/licences"
cp "$exe" "$stage/$name/"
pending=("$exe")
declare -A seen=()
while ((${#pending[@]})); do
  file=${pending[0]}
  pending=("${pending[@]:1}")
  while read -r dll; do
    key=${dll,,}
    [[ -n ${seen[$key]:-} ]] && continue
    seen[$key]=1
    for folder in "${search[@]}"; do
      found=$(find "$folder" -maxdepth 1 -iname "$dll" -print -quit)
      if [[ -n $found ]]; then
        cp "$found" "$stage/$name/"
        pending+=("$found")
        break
      fi
    done
  done < <(imports "$file")
done

# Qt's own catalogues, which its qt.conf names.
cp -r "$out/translations" "$stage/$name/"
printf '[Paths]\nPrefix=.\n' >"$stage/$name/qt.conf"

# Qt, OpenSSL, libqrencode, nlohmann_json and the compiler's runtime, each with Debian's
# statement of its terms, and the licences those name.
for package in libqt6core6:Qt libssl3:OpenSSL libqrencode4:libqrencode \
  nlohmann-json3-dev:nlohmann_json gcc-mingw-w64-base:GCC-runtime mingw-w64-common:mingw-w64; do
  cp "/usr/share/doc/${package%%:*}/copyright" "$stage/$name/licences/${package#*:}.txt"
done
for licence in LGPL-3 GPL-3 LGPL-2.1 Apache-2.0; do
  cp "/usr/share/common-licenses/$licence" "$stage/$name/licences/$licence.txt"
done

rm -f "$out/$name.zip"
(cd "$stage" && zip -qr -X "$out/$name.zip" "$name")
echo "$out/$name.zip"
