#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# scripts/setup.sh's lists by purpose: each purpose takes in the one before it and adds to it, no
# package is named twice, every one is a package Debian has, and the README's dependency table gives
# each package under the purpose it is installed for.
#   setup_lists_test.sh SOURCE_DIR
set -euo pipefail
source=$(realpath "$1")

fail() { echo "FAIL: $*" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

purposes=(run package test)
for purpose in "${purposes[@]}"; do
  "$source/scripts/setup.sh" --list "$purpose" >"$work/$purpose.list" || fail "setup.sh --list $purpose"
  LC_ALL=C sort "$work/$purpose.list" >"$work/$purpose"
  duplicates=$(uniq -d "$work/$purpose")
  [ -z "$duplicates" ] || fail "named twice for $purpose: $duplicates"
done
"$source/scripts/setup.sh" --list >"$work/default.list"
cmp -s "$work/default.list" "$work/test.list" || fail "setup.sh without a purpose is not the test purpose"
if "$source/scripts/setup.sh" --list everything >/dev/null 2>&1; then fail "an unknown purpose is accepted"; fi

# Each purpose: all of the one before, and more.
for i in 1 2; do
  before=${purposes[i - 1]} purpose=${purposes[i]}
  missing=$(LC_ALL=C comm -23 "$work/$before" "$work/$purpose")
  [ -z "$missing" ] || fail "$purpose lacks what $before installs: $missing"
  LC_ALL=C comm -13 "$work/$before" "$work/$purpose" >"$work/$purpose.added"
  [ -s "$work/$purpose.added" ] || fail "$purpose adds nothing to $before"
done
cp "$work/run" "$work/run.added"

# shellcheck disable=SC2046
apt-cache show --no-all-versions $(cat "$work/test") 2>/dev/null | sed -n 's/^Package: //p' | LC_ALL=C sort -u >"$work/known"
unknown=$(LC_ALL=C comm -23 "$work/test" "$work/known")
[ -z "$unknown" ] || fail "Debian has no package $unknown"

# The README's rows: "| name, name | purpose | why |".
sed -n '/^## Dependencies/,/^## /p' "$source/README.md" | grep '^| [a-z0-9]' | grep -v '^| package |' |
  awk -F'|' '{ gsub(/ /, "", $3); n = split($2, names, ","); for (i = 1; i <= n; i++) { gsub(/ /, "", names[i]); print $3, names[i] } }' \
  >"$work/readme"
for purpose in "${purposes[@]}"; do
  awk -v p="$purpose" '$1 == p { print $2 }' "$work/readme" | LC_ALL=C sort >"$work/readme.$purpose"
  diff -u "$work/$purpose.added" "$work/readme.$purpose" ||
    fail "the README's table differs for $purpose (- setup.sh, + README)"
done
[ "$(awk '{ print $1 }' "$work/readme" | sort -u | tr '\n' ' ')" = "package run test " ] ||
  fail "the README's table names another purpose: $(awk '{ print $1 }' "$work/readme" | sort -u | tr '\n' ' ')"
echo "setup lists: run $(wc -l <"$work/run"), package $(wc -l <"$work/package"), test $(wc -l <"$work/test") packages; README agrees"
