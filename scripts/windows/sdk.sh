# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the Windows scripts: sets KESTROVA_SDK_ROOT to the kestrova-windows tree named by
# KESTROVA_WINDOWS_SDK, a folder (the tree itself or one holding it) or the packed .tar.zst,
# which is unpacked once into "$1/sdk" (the build folder's) and again only when it changes.
kestrova_windows_sdk() {
  local build_dir=$1 sdk=${KESTROVA_WINDOWS_SDK:-}
  if [[ -z $sdk ]]; then
    echo "KESTROVA_WINDOWS_SDK is not set: name the Windows tree (a folder or its .tar.zst)" >&2
    return 1
  fi
  if [[ ! -e $sdk ]]; then
    echo "KESTROVA_WINDOWS_SDK=$sdk: no such file or folder (from $PWD)" >&2
    return 1
  fi
  if [[ -f $sdk ]]; then
    local unpacked=$build_dir/sdk stamp
    stamp="$(realpath "$sdk") $(stat -c '%s %Y' "$sdk")"
    if [[ ! -f $unpacked/stamp || $(<"$unpacked/stamp") != "$stamp" ]]; then
      echo "windows: unpacking $sdk into $unpacked" >&2
      rm -rf "$unpacked"
      mkdir -p "$unpacked"
      tar -C "$unpacked" -xf "$sdk"
      printf '%s' "$stamp" >"$unpacked/stamp"
    fi
    sdk=$unpacked
  fi
  [[ -d $sdk/kestrova-windows ]] && sdk=$sdk/kestrova-windows
  if [[ ! -f $sdk/mingw-w64-x86_64.cmake || ! -d $sdk/qt6 ]]; then
    echo "$KESTROVA_WINDOWS_SDK holds no Windows tree (mingw-w64-x86_64.cmake and qt6/)" >&2
    return 1
  fi
  KESTROVA_SDK_ROOT=$(realpath "$sdk")
}
