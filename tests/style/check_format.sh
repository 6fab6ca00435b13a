#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a C++ source below ROOT is not formatted as the tree's .clang-format says.
set -euo pipefail
root=$1
here=$(cd "$(dirname "$0")" && pwd)
cd "$root"
mapfile -t files < <("$here/source_files.sh" . code)
[ ${#files[@]} -gt 0 ] || { echo "no C++ sources below $root"; exit 1; }
if ! report=$(clang-format --dry-run --Werror "${files[@]}" 2>&1); then
  grep -E '(warning|error):' <<<"$report" | sed -E 's/:[0-9]+:[0-9]+: .*//' | sort -u | sed 's/^/not formatted: /'
  exit 1
fi
echo "${#files[@]} C++ sources formatted"
