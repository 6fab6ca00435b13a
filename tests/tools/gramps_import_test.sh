#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The GEDCOM of kinlook-export read by a real genealogy program: Gramps imports the export of the
# sample database and of a generated one into a tree of its own (under a private HOME), reports no
# import errors, and writes back the same people, families, names, dates and places.
#   gramps_import_test.sh KINLOOK_EXPORT KINLOOK_MKDB SAMPLE_DIR SAMPLE_DESCRIPTION COMPARE_SCRIPT
# Exits 77 (skipped) where Gramps is not installed.
set -euo pipefail
export_tool=$1 mkdb=$2 sample=$3 description=$4 compare=$5

command -v gramps >/dev/null || { echo "SKIP: gramps is not installed"; exit 77; }

fail() { echo "FAIL: $*" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local/share"
export XDG_CACHE_HOME="$work/home/.cache" XDG_RUNTIME_DIR="$work/runtime" LC_ALL=C.UTF-8 LANG=C.UTF-8
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
unset DISPLAY WAYLAND_DISPLAY

# import_and_compare NAME DATABASE_DIR PEOPLE FAMILIES
import_and_compare() {
  local name=$1 database=$2 people=$3 families=$4
  "$export_tool" "$database" --gedcom "$work/$name.ged" 2>"$work/$name.export.err" ||
    { cat "$work/$name.export.err" >&2; fail "$name: kinlook-export failed"; }
  gramps -C "$name" -i "$work/$name.ged" >"$work/$name.import.log" 2>&1 ||
    { cat "$work/$name.import.log" >&2; fail "$name: gramps could not import the file"; }
  grep -q "GEDCOM import report: No errors detected" "$work/$name.import.log" ||
    { cat "$work/$name.import.log" >&2; fail "$name: gramps reports import errors"; }
  gramps -O "$name" -e "$work/$name.back.ged" >"$work/$name.export.log" 2>&1 ||
    { cat "$work/$name.export.log" >&2; fail "$name: gramps could not write the tree back"; }
  python3 "$compare" "$work/$name.ged" "$work/$name.back.ged" >"$work/$name.compare" ||
    { cat "$work/$name.compare" >&2; fail "$name: what gramps holds differs from the export"; }
  local counts
  counts=$(tail -n 1 "$work/$name.compare")
  [ "$counts" = "$people people, $families families, 0 differences" ] ||
    fail "$name: expected $people people and $families families, got: $counts"
  echo "$name: $counts"
}

# Every person and marriage of the sample's description is in the database, and all of them hold someone.
import_and_compare sample "$sample" "$(grep -c '^person ' "$description")" "$(grep -c '^marriage ' "$description")"

# A generated database in which everyone's parents are recorded, spouses chosen at random.
"$mkdb" --full 2000 "$work/generated" || fail "cannot write the generated database"
import_and_compare generated "$work/generated" 2000 2000
