#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The GEDCOM of kinlook-export read by a real genealogy program, Gramps or lifelines: it imports the
# export of the sample database, of a generated one and of the edge cases of
# tests/fixtures/gedcom_edges.txt (names with slashes, places with empty levels and a comma, days the
# calendar does not have, a person who is husband in one marriage and wife in another) into a tree
# of its own (under a private HOME), reports nothing but what the edge cases call for, and gives back
# the same people, families, names, dates and places with their four levels.
#   gedcom_import_test.sh gramps|lifelines KINLOOK_EXPORT KINLOOK_MKDB SAMPLE_DIR SAMPLE_DESCRIPTION
# Exits 77 (skipped) where the program is not installed.
set -euo pipefail
reader=$1 export_tool=$2 mkdb=$3 sample=$4 description=$5
here=$(dirname "$(realpath "$0")")
compare=$here/gedcom_compare.py

case $reader in
  gramps) command -v gramps >/dev/null || { echo "SKIP: gramps is not installed"; exit 77; } ;;
  lifelines) command -v llines >/dev/null && command -v llexec >/dev/null ||
    { echo "SKIP: lifelines is not installed"; exit 77; } ;;
  *) echo "usage: gedcom_import_test.sh gramps|lifelines ..." >&2; exit 2 ;;
esac

fail() { echo "FAIL: $*" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local/share"
export XDG_CACHE_HOME="$work/home/.cache" XDG_RUNTIME_DIR="$work/runtime" LC_ALL=C.UTF-8 LANG=C.UTF-8
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
unset DISPLAY WAYLAND_DISPLAY

# Gramps holds one husband and one wife in a family: of two the export names in a role it keeps the
# last, and the other person's link to that family it drops, with an import error, or keeps.
read_with_gramps() {
  local name=$1 doubtful errors
  gramps -C "$name" -i "$work/$name.ged" >"$work/$name.import.log" 2>&1 ||
    { cat "$work/$name.import.log" >&2; fail "$name: gramps could not import the file"; }
  gramps -O "$name" -e "$work/$name.back.ged" >"$work/$name.export.log" 2>&1 ||
    { cat "$work/$name.export.log" >&2; fail "$name: gramps could not write the tree back"; }
  python3 "$compare" --one-spouse "$work/$name.ged" "$work/$name.back.ged" >"$work/$name.compare" ||
    { cat "$work/$name.compare" >&2; fail "$name: what gramps holds differs from the export"; }
  doubtful=$(sed -n 's/^\([0-9]*\) spouse links in doubt$/\1/p' "$work/$name.compare")
  if grep -q "GEDCOM import report: No errors detected" "$work/$name.import.log"; then
    errors=0
  else
    errors=$(sed -n 's/.*GEDCOM import report: \([0-9]*\) errors detected.*/\1/p' "$work/$name.import.log")
    [ -n "$errors" ] || { cat "$work/$name.import.log" >&2; fail "$name: gramps gives no import report"; }
    [ "$(grep -o 'is not a member of the referenced family' "$work/$name.import.log" | wc -l)" = "$errors" ] ||
      { cat "$work/$name.import.log" >&2; fail "$name: gramps reports errors of another kind"; }
  fi
  [ "$errors" -le "$doubtful" ] ||
    { cat "$work/$name.import.log" >&2; fail "$name: gramps reports $errors errors for $doubtful spouse links in doubt"; }
}

# lifelines takes every link; it warns of a family with two husbands or two wives, and of nothing else.
read_with_lifelines() {
  local name=$1
  mkdir "$work/$name.lifelines"
  python3 "$here/lifelines_read.py" "$work/$name.ged" "$work/$name.lifelines" "$here/lifelines_listing.ll" \
    "$work/$name.back.ged" || { cat "$work/$name.lifelines/errs.log" >&2 2>/dev/null; fail "$name: lifelines could not import the file"; }
  if [ -f "$work/$name.lifelines/errs.log" ]; then
    sed 's/\(warning\|error\): /\n&/g' "$work/$name.lifelines/errs.log" | sed '/^$/d' >"$work/$name.warnings"
    ! grep -v 'warning: Line [0-9]*: Family F[0-9]* has multiple \(husband\|wife\) links\.$' "$work/$name.warnings" ||
      fail "$name: lifelines reports more than families with two husbands or wives"
  fi
  python3 "$compare" "$work/$name.ged" "$work/$name.back.ged" >"$work/$name.compare" ||
    { cat "$work/$name.compare" >&2; fail "$name: what lifelines holds differs from the export"; }
}

# import_and_compare NAME DATABASE_DIR PEOPLE FAMILIES
import_and_compare() {
  local name=$1 database=$2 people=$3 families=$4
  "$export_tool" "$database" --gedcom "$work/$name.ged" 2>"$work/$name.export.err" ||
    { cat "$work/$name.export.err" >&2; fail "$name: kinlook-export failed"; }
  "read_with_$reader" "$name"
  local counts
  counts=$(tail -n 1 "$work/$name.compare")
  [ "$counts" = "$people people, $families families, 0 differences" ] ||
    fail "$name: expected $people people and $families families, got: $counts"
  echo "$name: $(paste -sd ' ' "$work/$name.compare")"
}

# Every person and marriage of the sample's description is in the database, and all of them hold someone.
import_and_compare sample "$sample" "$(grep -c '^person ' "$description")" "$(grep -c '^marriage ' "$description")"

# A generated database in which everyone's parents are recorded, spouses chosen at random.
"$mkdb" --full 2000 "$work/generated" || fail "cannot write the generated database"
import_and_compare generated "$work/generated" 2000 2000

# The edge cases.
"$mkdb" "$here/../fixtures/gedcom_edges.txt" "$work/edges" || fail "cannot write the edge cases' database"
import_and_compare edges "$work/edges" 6 3
