#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the libFuzzer targets (clang, AddressSanitizer, UndefinedBehaviorSanitizer) into
# build-fuzz/ and runs each for SECONDS (default 45) on a scratch copy of its corpus, in a
# network namespace with only loopback. Prints the executions each reached; fails when a target
# finds an input that crashes it, hangs it or breaks one of its checks, and names that input.
#   scripts/fuzz.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-45}"
targets=(frames handshake announcement discovery file_name http http_connection)

cmake -S . -B build-fuzz -G Ninja -DKESTROVA_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-fuzz --parallel "$(nproc)" --target "${targets[@]/#/fuzz_}"

# Scratch space in memory where there is some: the file-name target stores files.
scratch_root=/dev/shm
[[ -d $scratch_root && -w $scratch_root ]] || scratch_root="${TMPDIR:-/tmp}"
work="$(mktemp -d -p "$scratch_root" kestrova-fuzz.XXXXXX)"
trap 'rm -rf "$work"' EXIT
findings="$PWD/build-fuzz/findings"
mkdir -p "$findings"

failed=0
for target in "${targets[@]}"; do
  mkdir -p "$work/$target/corpus" "$work/$target/tmp"
  cp tests/fuzz/corpus/"$target"/* "$work/$target/corpus/"
  log="$work/$target/log"
  status=0
  TMPDIR="$work/$target/tmp" scripts/netns.sh "build-fuzz/tests/fuzz/fuzz_$target" \
    -max_total_time="$seconds" -timeout=25 -print_final_stats=1 \
    -artifact_prefix="$findings/$target-" "$work/$target/corpus" >"$log" 2>&1 || status=$?
  runs="$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)"
  if ((status == 0)); then
    printf '%-14s %12s executions in %s s\n' "$target" "${runs:-?}" "$seconds"
  else
    failed=1
    printf '%-14s FAILED after %s executions\n' "$target" "${runs:-?}"
    grep -E 'ERROR:|invariant broken|runtime error|Test unit written to|Running:' "$log" \
      | head -n 20 || tail -n 30 "$log"
  fi
done
if ((failed)); then
  echo "fuzz: findings are in $findings; add each to tests/fuzz/corpus/TARGET/ once fixed" >&2
fi
exit "$failed"
