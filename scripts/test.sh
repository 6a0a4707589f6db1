#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up, builds and runs every test (the Windows edition's too, under Wine, when
# KESTROVA_WINDOWS_SDK names its tree), then packages that build and checks the package. The
# tests run in a network namespace that has only loopback: no test can reach a real network.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh
# The browser tests' driver, exactly as locked; nothing is fetched once the tests run.
npm ci --prefix tests/browser --ignore-scripts --no-audit --no-fund --loglevel=error
scripts/netns.sh ctest --test-dir build --output-on-failure --parallel "$(nproc)" "$@"
# The Windows edition's suites under Wine, and transfers between it and this build.
if [[ -n ${KESTROVA_WINDOWS_SDK:-} ]]; then
  scripts/test-windows.sh build-windows
else
  echo "test: skipped the Windows suites: KESTROVA_WINDOWS_SDK is not set (see docs/development.md, Windows)"
fi
scripts/fuzz.sh "${KESTROVA_FUZZ_SECONDS:-30}"
deb=$(scripts/package.sh build)
scripts/package-check.sh "$deb"
