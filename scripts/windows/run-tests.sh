#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Inside the test network namespace: one wineserver for the whole run, started here so that
# every socket it opens is in this namespace, Wine's own services started before CTest, then
# the suites and the test between systems against the Linux kestrova-cli of KESTROVA_LINUX_BUILD
# (default build).
#   scripts/netns.sh scripts/windows/run-tests.sh WINDOWS_BUILD_DIR [CTEST ARGUMENT...]
set -euo pipefail
cd "$(dirname "$0")/../.."
build=$1
shift
source scripts/windows/sdk.sh
kestrova_windows_sdk "$build"
sdk=$KESTROVA_SDK_ROOT

export WINEARCH=win64 WINEDEBUG=-all WINEPREFIX=$build/wineprefix
export WINEPATH="Z:${sdk//\//\\}\\qt6\\bin;Z:${sdk//\//\\}\\deps\\bin"
# Qt Test and qDebug write through OutputDebugString under Wine unless told to use stderr.
export WINEQT_FORCE_STDERR_LOGGING=1
wine=scripts/windows/wine.sh
wineserver=/usr/lib/wine/wineserver

"$wine" --version >/dev/null # refuses outside a loopback-only namespace
# A wineserver of this prefix left running elsewhere would own our sockets in its namespace.
mkdir -p "$WINEPREFIX"
"$wineserver" -k 2>/dev/null || true
"$wineserver" -w
"$wineserver" -p
trap '"$wineserver" -k 2>/dev/null || true' EXIT
if [[ ! -f $WINEPREFIX/system.reg ]]; then
  "$wine" wineboot -i >/dev/null 2>&1
fi
"$wine" reg add 'HKCU\Software\Wine' /v Version /d win10 /f >/dev/null 2>&1
# Wine hides every file whose name starts with a dot; Windows shows them unless their hidden
# attribute is set.
"$wine" reg add 'HKCU\Software\Wine' /v ShowDotFiles /d Y /f >/dev/null 2>&1
"$wine" cmd /c ver </dev/null >/dev/null 2>&1

ctest --test-dir "$build" --output-on-failure --parallel "$(nproc)" "$@"

linux_cli=${KESTROVA_LINUX_BUILD:-build}/src/cli/kestrova-cli
if [[ -x $linux_cli ]]; then
  scripts/windows/cross-test.sh "$linux_cli" "$build/kestrova-cli.exe"
else
  echo "windows: skipped the test between systems: no Linux build at $linux_cli"
fi
