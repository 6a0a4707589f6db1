#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Windows edition (the engine, kestrova-cli.exe and their tests; no window) with
# mingw-w64 against the tree named by KESTROVA_WINDOWS_SDK, and packs
# BUILD_DIR/kestrova-cli-VERSION-windows-x86_64.zip: the program, every DLL it loads and the
# licence texts. Prints the zip's path.
#   KESTROVA_WINDOWS_SDK=../shared/windows/kestrova-windows-sdk.tar.zst scripts/build-windows.sh
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-windows}
mkdir -p "$build"
build=$(realpath "$build")
source scripts/windows/sdk.sh
kestrova_windows_sdk "$build"
sdk=$KESTROVA_SDK_ROOT

launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B "$build" -G Ninja "${launcher[@]}" \
  -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE="$sdk/qt6/lib/cmake/Qt6/qt.toolchain.cmake" \
  -DQT_CHAINLOAD_TOOLCHAIN_FILE="$sdk/mingw-w64-x86_64.cmake" \
  -DQT_ADDITIONAL_PACKAGES_PREFIX_PATH="$sdk/deps" \
  -DCMAKE_CROSSCOMPILING_EMULATOR="$PWD/scripts/windows/wine.sh" \
  -DKESTROVA_WINDOW=OFF -DKESTROVA_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" --parallel "${KESTROVA_BUILD_JOBS:-$(nproc)}" >&2

# Qt puts every Windows program at the top of the build, beside the DLLs it builds.
scripts/windows/pack-zip.sh "$build/kestrova-cli.exe" "$sdk" "$build"
