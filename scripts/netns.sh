#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command in a network namespace of its own that has only loopback, so nothing it
# does (announcements, subnet sweeps) can reach a real network.
#   scripts/netns.sh build/src/cli/kestrova-cli receive --accept
set -euo pipefail
if [[ $# -eq 0 ]]; then
  echo "usage: $0 COMMAND [ARGUMENT...]" >&2
  exit 2
fi
if [[ $(id -u) -eq 0 ]]; then isolate=(unshare --net); else isolate=(unshare --net --map-root-user); fi
exec "${isolate[@]}" bash -c 'ip link set lo up && exec "$@"' netns "$@"
