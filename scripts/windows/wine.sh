#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a Windows program under Wine: CTest's emulator for the Windows build. Refuses to run
# outside a network namespace that has only loopback, since the wineserver owns the sockets.
set -euo pipefail
links=$(ip -o link show 2>/dev/null || true)
if [[ -z $links ]] || grep -qv ': lo:' <<<"$links"; then
  echo "wine.sh: refusing to run Wine with a network besides loopback (use scripts/netns.sh)" >&2
  exit 2
fi
: "${WINEPREFIX:?wine.sh: set WINEPREFIX (scripts/test-windows.sh does)}"
exec /usr/lib/wine/wine64 "$@"
