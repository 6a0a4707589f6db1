#!/usr/bin/env bash
# Sets up, builds and launches the Kestrova window.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh
exec build/src/app/kestrova "$@"
