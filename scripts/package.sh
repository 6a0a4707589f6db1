#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package of Kestrova and prints the path of the .deb it made.
#   scripts/package.sh [BUILD_DIR]
# BUILD_DIR (build-pkg by default) is configured on first use as a release build without tests
# or benchmarks; a directory already configured, such as build/, is packaged as it is.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build-pkg}
if [[ ! -f $dir/CMakeCache.txt ]]; then
  cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DKESTROVA_BUILD_TESTS=OFF -DKESTROVA_BUILD_BENCH=OFF >/dev/null
fi
# Only the path goes to standard output, so that callers can take it.
cmake --build "$dir" --parallel "$(nproc)" >&2
if ! log=$(cd "$dir" && cpack -G DEB 2>&1); then
  echo "$log" >&2
  echo "package: cpack failed in $dir" >&2
  exit 1
fi
deb=$(sed -n 's/^CPack: - package: \(.*\) generated\.$/\1/p' <<<"$log")
if [[ ! -f $deb ]]; then
  echo "$log" >&2
  echo "package: cpack did not report the package it made" >&2
  exit 1
fi
echo "$deb"
