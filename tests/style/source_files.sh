#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Lists the tree's source files below ROOT, one a line, relative to it: what git tracks where ROOT is a
# checkout, else every file. KIND is "code" (what clang-format formats) or "all" (also build files and scripts).
set -euo pipefail
root=$1 kind=$2
if git -C "$root" rev-parse --show-toplevel >/dev/null 2>&1 && [ "$(git -C "$root" rev-parse --show-toplevel)" = "$(cd "$root" && pwd -P)" ]; then
  list() { git -C "$root" ls-files; }
else
  list() { (cd "$root" && find . -type f -not -path './build*' -not -path './.git/*' | sed 's|^\./||'); }
fi
case $kind in
  code) list | grep -E '\.(cpp|h)$' || true ;;
  all) list | grep -E '(\.(cpp|h|cmake|sh|py)(\.in)?|(^|/)CMakeLists\.txt|^\.ci/run)$' || true ;;
  *) echo "usage: source_files.sh ROOT code|all" >&2; exit 2 ;;
esac
