#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The receiver under full load, in network namespaces of its own (a few minutes, needs root):
# the load tests of the suite, then the full-size figures. Builds what it runs first.
#   scripts/load.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
cmake --build "$build" --target tst_load tst_discovery_peer_table load_figures history_growth
scripts/netns.sh ctest --test-dir "$build" -R 'tst_load|tst_discovery_peer_table' --output-on-failure
scripts/netns.sh "$build/tests/hosts/load_figures"
scripts/netns.sh "$build/bench/history_growth"
