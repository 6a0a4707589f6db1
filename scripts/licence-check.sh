#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails for every source file of the repository (C++, QML, CMake, scripts, the browser page)
# whose top lacks the licence line: the first line, or the second after a #! line or a
# doctype. New files count as soon as git sees them, committed or not.
#   scripts/licence-check.sh          (status 77 outside a git checkout: nothing to list)
set -euo pipefail
cd "$(dirname "$0")/.."
git rev-parse --is-inside-work-tree >/dev/null 2>&1 || exit 77
line='SPDX-License-Identifier: GPL-3.0-or-later'
missing=0
while IFS= read -r -d '' file; do
  [[ -f $file ]] || continue
  case $file in
  tests/fuzz/corpus/*) continue ;;
  *.cpp | *.h | *.qml | *.js | *.mjs | *.css | *.html | *.sh | *.py | *.cmake | CMakeLists.txt | */CMakeLists.txt) ;;
  *) [[ $(head -c2 "$file") == '#!' ]] || continue ;;
  esac
  if ! head -n2 "$file" | grep -qF "$line"; then
    echo "licence-check: $file does not start with '$line'" >&2
    missing=$((missing + 1))
  fi
done < <(git ls-files -z --cached --others --exclude-standard)
if ((missing > 0)); then
  echo "licence-check: $missing file(s) without the licence line" >&2
  exit 1
fi
