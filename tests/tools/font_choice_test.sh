#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# On a machine of many faces the export tool keeps only those its fonts can resolve to: its chart
# (PNG and SVG) and its page (PDF, compared as drawn, since its embedded fonts come in no fixed byte
# order) are the same as with every face kept (KINLOOK_EVERY_FONT), with the tests' fonts and with
# every face of the machine added to them, its folders seen under several names (links) until there
# are well over a thousand faces, below which no face is left out.
#   font_choice_test.sh KINLOOK_EXPORT DATABASE_DIR FONTS_CONF
set -euo pipefail
export_tool=$1
database=$2
test_fonts=$(realpath "$3")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM FONTCONFIG_PATH FONTCONFIG_SYSROOT
export HOME=$work/home XDG_CACHE_HOME=$work/home/.cache
mkdir -p "$HOME"

many_fonts() {  # COPIES
  local n
  {
    echo '<?xml version="1.0"?><!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd"><fontconfig>'
    echo "<include>$test_fonts</include><dir>/usr/share/fonts</dir><dir>/usr/local/share/fonts</dir>"
    for n in $(seq "$1"); do
      [ -e "$work/copies/$n" ] || ln -s /usr/share/fonts "$work/copies/$n"
      echo "<dir>$work/copies/$n</dir>"
    done
    echo '</fontconfig>'
  } >"$work/many.conf"
}
mkdir "$work/copies"
copies=0
many_fonts 0
while [ "$(FONTCONFIG_FILE=$work/many.conf fc-list | wc -l)" -lt 1500 ]; do
  copies=$((copies + 1))
  many_fonts "$copies"
done

run() {  # NAME CONF [every]
  local out=$work/$1
  mkdir "$out"
  (
    export FONTCONFIG_FILE=$2
    [ "${3:-}" = every ] && export KINLOOK_EVERY_FONT=1
    "$export_tool" "$database" --generations 6 --size 1280x900 --png "$out/chart.png"
    "$export_tool" "$database" --generations 6 --size 1280x900 --svg "$out/chart.svg"
    "$export_tool" "$database" --pdf "$out/page.pdf"
  )
  pdftoppm -r 72 -png "$out/page.pdf" "$out/page"
}

status=0
for conf in "$test_fonts" "$work/many.conf"; do
  name=$(basename "$conf" .conf)
  run "$name-every" "$conf" every
  run "$name" "$conf"
  for file in chart.png page-1.png; do
    differing=$(compare -metric AE "$work/$name-every/$file" "$work/$name/$file" null: 2>&1 || true)
    if [ "$differing" != 0 ]; then
      echo "FAIL: $name: $file differs in $differing pixels" >&2
      status=1
    fi
  done
  cmp "$work/$name-every/chart.svg" "$work/$name/chart.svg" || status=1
done
[ $status = 0 ] && echo "the same chart and page with every face and with the faces kept"
exit $status
