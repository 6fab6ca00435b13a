#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Shows that both style checks fail on a tree with one faulty file, name it, and pass the rest.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
top=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cp "$top/.clang-format" "$scratch/"
printf '// SPDX-License-Identifier: GPL-3.0-or-later\nint Kept() { return 1; }\n' >"$scratch/kept.cpp"
printf '#!/bin/sh\n# SPDX-License-Identifier: GPL-3.0-or-later\ntrue\n' >"$scratch/kept.sh"
printf 'int   Loose( ) {return 1;}\n' >"$scratch/loose.cpp"
printf 'add_test(NAME x COMMAND true)\n' >"$scratch/CMakeLists.txt"
status=0
expect_failure() {  # CHECK, then the names it must report, then "--", then names it must not
  local check=$1 out
  shift
  if out=$("$here/$check" "$scratch" 2>&1); then echo "$check passed a faulty tree"; status=1; fi
  local must=yes
  for name in "$@"; do
    if [ "$name" = -- ]; then must=no; continue; fi
    if grep -q "$name" <<<"$out"; then [ $must = no ] && { echo "$check named $name: $out"; status=1; }
    else [ $must = yes ] && { echo "$check did not name $name: $out"; status=1; }; fi
  done
}
expect_failure check_licence_lines.sh loose.cpp CMakeLists.txt -- kept.cpp kept.sh
expect_failure check_format.sh loose.cpp -- kept.cpp
[ $status = 0 ] && echo "both checks caught the faulty files"
exit $status
