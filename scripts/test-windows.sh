#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Windows edition with its tests (scripts/build-windows.sh) and runs them under Wine
# in a network namespace that has only loopback, through CTest; then sends files both ways
# between the Linux kestrova-cli of BUILD (default build) and kestrova-cli.exe.
#   KESTROVA_WINDOWS_SDK=... scripts/test-windows.sh [WINDOWS_BUILD_DIR] [CTEST ARGUMENT...]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-windows}
shift $(($# > 0 ? 1 : 0))
started=$SECONDS
scripts/build-windows.sh "$build" >/dev/null
echo "windows: built in $((SECONDS - started)) s"
scripts/netns.sh scripts/windows/run-tests.sh "$(realpath "$build")" "$@"
echo "windows: built and tested in $((SECONDS - started)) s"
