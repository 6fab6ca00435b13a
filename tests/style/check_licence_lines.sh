#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a source file below ROOT does not name its licence in an SPDX line at its head (the first
# line, or the second after a #! line).
set -euo pipefail
root=$1
here=$(cd "$(dirname "$0")" && pwd)
missing=0
while IFS= read -r file; do
  if ! head -n 2 "$root/$file" | grep -q 'SPDX-License-Identifier: GPL-3.0-or-later'; then
    echo "no SPDX licence line at the head of $file"
    missing=1
  fi
done < <("$here/source_files.sh" "$root" all)
exit $missing
