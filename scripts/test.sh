#!/usr/bin/env bash
# Sets up, builds and runs every test. The tests run in a network namespace that has only
# loopback: no test can reach a real network.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh
scripts/netns.sh ctest --test-dir build --output-on-failure --parallel "$(nproc)" "$@"
