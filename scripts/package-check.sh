#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks a Debian package of Kestrova without installing it. It runs lintian on it, unpacks it into
# a temporary root and checks: the exact file list, the icon sizes, the desktop entry and the
# AppStream metadata, that every shared library of every program resolves and belongs to a package
# it depends on, that every QML module the window imports belongs to one too, and that the unpacked
# programs report the project's version. Every failure is reported; the status is 1 if there was
# any.
#   scripts/package-check.sh build-pkg/kestrova_0.2.0_amd64.deb
set -euo pipefail
if [[ $# -ne 1 || ! -f $1 ]]; then
  echo "usage: $0 PACKAGE.deb (as printed by scripts/package.sh)" >&2
  exit 2
fi
deb=$(realpath "$1")
repo=$(realpath "$(dirname "$0")/..")
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT

failures=0
fail() {
  echo "package-check: $*" >&2
  failures=$((failures + 1))
}

# Debian's own checks, each error and warning a failure; informational tags are left alone.
lintian --fail-on error,warning --tag-display-limit 0 "$deb" >&2 ||
  fail "lintian reports problems in the package (above)"

dpkg -x "$deb" "$root"
version=$(sed -n 's/^project(Kestrova VERSION \([^ )]*\).*/\1/p' "$repo/CMakeLists.txt")
[[ $(dpkg-deb -f "$deb" Version) == "$version" ]] ||
  fail "package version $(dpkg-deb -f "$deb" Version), the project's is $version"

# The file list: the two programs, the desktop entry, the AppStream metadata, the file manager's
# action, the icons, the package's documents, the manual pages and the shell completions, and
# nothing else (no tests, no benchmarks, no libraries or headers of our own).
app_id=org.kestrova.Kestrova
sizes=(16 32 48 64 128 256 512)
expected=(usr/bin/kestrova usr/bin/kestrova-cli usr/share/applications/$app_id.desktop
  usr/share/metainfo/$app_id.metainfo.xml
  usr/share/kio/servicemenus/kestrova-send.desktop
  usr/share/icons/hicolor/scalable/apps/kestrova.svg
  usr/share/doc/kestrova/copyright usr/share/doc/kestrova/changelog.gz
  usr/share/man/man1/kestrova.1.gz usr/share/man/man1/kestrova-cli.1.gz
  usr/share/bash-completion/completions/kestrova-cli usr/share/zsh/vendor-completions/_kestrova-cli
  usr/share/fish/vendor_completions.d/kestrova-cli.fish)
for size in "${sizes[@]}"; do
  expected+=("usr/share/icons/hicolor/${size}x${size}/apps/kestrova.png")
done
if ! list_diff=$(diff <(printf '%s\n' "${expected[@]}" | sort) \
  <(cd "$root" && find . ! -type d | sed 's|^\./||' | sort)); then
  fail "unexpected file list ('<' missing, '>' not expected):"$'\n'"$list_diff"
fi

for size in "${sizes[@]}"; do
  png=$root/usr/share/icons/hicolor/${size}x${size}/apps/kestrova.png
  [[ -f $png ]] || continue
  # The width and height of a PNG are the two big-endian words after its IHDR tag.
  read -r width height < <(od -An -j16 -N8 --endian=big -tu4 "$png")
  [[ $width == "$size" && $height == "$size" ]] ||
    fail "${size}x${size} icon is ${width}x${height}"
done

entry=$root/usr/share/applications/$app_id.desktop
[[ ! -f $entry ]] || desktop-file-validate "$entry" || fail "desktop entry does not validate"
metainfo=$root/usr/share/metainfo/$app_id.metainfo.xml
[[ ! -f $metainfo ]] || appstreamcli validate --no-net "$metainfo" >&2 ||
  fail "AppStream metadata does not validate"
[[ ! -f $metainfo ]] || grep -q "<release version=\"$version\"" "$metainfo" ||
  fail "AppStream metadata has no release $version"
# The desktop entry and the file manager's action run our program and show our icon.
for file in "$entry" "$root/usr/share/kio/servicemenus/kestrova-send.desktop"; do
  [[ -f $file ]] || continue
  what=${file#"$root"/}
  exec_name=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$file")
  icon_name=$(sed -n 's/^Icon=//p' "$file")
  [[ -x $root/usr/bin/$exec_name ]] || fail "$what runs '$exec_name', not in usr/bin"
  [[ -f $root/usr/share/icons/hicolor/scalable/apps/$icon_name.svg ]] ||
    fail "$what's icon '$icon_name' is not in the package"
done

# Names of the packages in Depends, alternatives included, without versions.
depends=" $(dpkg-deb -f "$deb" Depends | sed 's/([^)]*)//g; s/[,|]/ /g' | tr -s ' ') "
# The package that owns a file; on a merged /usr it may be known under /lib or /usr/lib.
owner() {
  local path=$1 alt=/usr$1
  [[ $path == /usr/* ]] && alt=${path#/usr}
  { dpkg -S "$path" 2>/dev/null || dpkg -S "$alt" 2>/dev/null; } | head -n1 | sed 's/[:,].*//'
}
needs() {
  local what=$1 path=$2 package
  package=$(owner "$path")
  if [[ -z $package ]]; then
    fail "$what: no installed package owns $path"
  elif [[ $depends != *" $package "* ]]; then
    fail "$what comes from $package, which is not in Depends"
  fi
}

while IFS= read -r -d '' file; do
  [[ $(od -An -tx1 -N4 "$file") == ' 7f 45 4c 46' ]] || continue
  name=${file#"$root"/}
  libraries=$(ldd "$file")
  if grep -q 'not found' <<<"$libraries"; then
    fail "$name: shared libraries not found:"$'\n'"$(grep 'not found' <<<"$libraries")"
  fi
  for needed in $(readelf -d "$file" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p'); do
    path=$(awk -v lib="$needed" '$1 == lib && $2 == "=>" { print $3 }' <<<"$libraries")
    if [[ -n $path ]]; then needs "$name: $needed" "$path"; fi
  done
done < <(find "$root" -type f -print0)

# The window's own QML module is linked into it; the modules it imports are Qt's, loaded from
# the system at run time.
qml_dir=$(qtpaths6 --query QT_INSTALL_QML)
scanner=$(qtpaths6 --query QT_INSTALL_LIBEXECS)/qmlimportscanner
for module in $("$scanner" -rootPath "$repo/src/ui/qml" -importPath "$qml_dir" |
  sed -n 's/^ *"path": "\(.*\)",\{0,1\}$/\1/p' | sort -u); do
  if [[ -f $module/qmldir ]]; then needs "QML module ${module#"$qml_dir"/}" "$module/qmldir"; fi
done

# The programs print nothing but their version here; still, nothing they start may reach the
# network, so they run in a namespace with only loopback, and the window without a display and
# with a time limit, should it open after all.
check_version() { # PROGRAM THE_NAME_IT_PRINTS
  local program=$1 want="$2 $version" printed
  printed=$(QT_QPA_PLATFORM=offscreen timeout 20 \
    "$repo/scripts/netns.sh" "$root/usr/bin/$program" --version) ||
    fail "$program --version failed"
  [[ $printed == "$want" ]] || fail "$program --version printed '$printed', expected '$want'"
}
check_version kestrova-cli kestrova-cli
check_version kestrova Kestrova

if ((failures > 0)); then
  echo "package-check: $failures problem(s) in $deb" >&2
  exit 1
fi
echo "package-check: $deb is complete"
