#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The viewer's dialogs under their own Xvfb, driven with xdotool: opening the sample database from
# another directory through the Open dialog, GoTo RIN with accepted and refused numbers, the About box.
#   dialogs_e2e.sh KINLOOK SAMPLE_DIR
set -euo pipefail
# shellcheck source=session.sh
source "$(dirname "$0")/session.sh"
kinlook=$(realpath "$1")
sample=$(realpath "$2")

begin_session
# Where the dialogs' controls are, measured by the same back end and fonts (offscreen).
eval "$("$e2e_tools/dialogs_layout")"

# The viewer starts in tree/start; the database lies in tree/data/sample.
tree=$work/tree
mkdir -p "$tree/start" "$tree/data"
cp -r "$sample" "$tree/data/sample"
database=$(realpath "$tree/data/sample")

start_viewer "$tree/start"

expect_gone() { window_gone "$1" || fail "$2"; }
# Still there for 1 s (20 looks, 50 ms apart), far longer than a key takes to close a dialog: the
# key pressed in it did nothing.
expect_stays() {
  for _ in $(seq 20); do
    xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1 || fail "$2"
    sleep 0.05
  done
}
dialog_origin() {
  window_geometry "$1"
  dx=$X
  dy=$Y
}
# The signature of the chart's pixels (the client area below the menu bar, above the status line).
chart_signature() {
  import -window root "$work/shot.png"
  convert "$work/shot.png" -crop "$((fw - 40))x$((fh - 120))+$((fx + 20))+$((fy + 40))" +repage -format '%#' info:
}
# The share of dark pixels in the chart: text and lines.
chart_ink() {
  import -window root "$work/shot.png"
  convert "$work/shot.png" -crop "$((fw - 40))x$((fh - 120))+$((fx + 20))+$((fy + 40))" +repage \
    -colorspace Gray -threshold 50% -negate -format '%[fx:mean]' info:
}
dialog_pixels() { import -window "$dialog" "$work/dialog.png" && convert "$work/dialog.png" -format '%#' info:; }
dialog_differs_from() { [ "$(dialog_pixels)" != "$1" ]; }
# Double-clicks a row of the directory list and waits until the dialog shows the new listing.
double_click_row() {  # $1: the row of the directory list
  local before
  before=$(dialog_pixels)
  xdotool mousemove $((dx + open_row_x)) $((dy + open_row_y + $1 * open_row_step)) click --repeat 2 --delay 80 1
  wait_for "the Open dialog's listing to change after a double click on row $1" dialog_differs_from "$before"
}
chart_now=""
chart_differs_from() { chart_now=$(chart_signature); [ "$chart_now" != "$1" ]; }
# Waits until the chart's signature is no longer $1, and prints the new one.
chart_changed_from() {
  poll chart_differs_from "$1" || fail "timed out after $e2e_deadline s waiting for this: $2"
  echo "$chart_now"
}
# The chart keeps the signature $1 for 1 s (10 looks): time enough for a repaint to have shown.
expect_chart_stays() {
  for _ in $(seq 10); do
    [ "$(chart_signature)" = "$1" ] || fail "$2"
    sleep 0.1
  done
}

empty_ink=$(chart_ink)
empty_chart=$(chart_signature)

# 1. Project, Open: from tree/start, whose listing holds no database, OK stays disabled (Enter does
#    nothing); the directory list reads [-/-] [-~-] [..] and then the subdirectories.
open_menu 25
xdotool key o
open_title="Select a directory containing a PAF database"
dialog=$(find_window "$open_title")
[ -n "$dialog" ] || fail "the Open dialog did not show"
dialog_origin "$dialog"
xdotool key Return
expect_stays "$open_title" "Enter closed the Open dialog while OK was disabled"
double_click_row 2    # [..]: tree, listing [-/-] [-~-] [..] [data] [start]
double_click_row 3    # [data]: listing [-/-] [-~-] [..] [sample]
xdotool key Return
expect_stays "$open_title" "Enter closed the Open dialog in a directory without the database"
double_click_row 3    # [sample]: the three files, OK enabled
xdotool key Return
expect_gone "$open_title" "Enter did not take the database directory"
title="Kinlook - \\[$database\\]"
[ -n "$(find_window "$title")" ] || fail "the title does not name $database"
chart_changed_from "$empty_chart" "the chart to change after the Open" >/dev/null
open_ink=$(chart_ink)
awk -v a="$open_ink" -v b="$empty_ink" 'BEGIN { exit !(a > b + 0.002) }' || fail "the chart shows no names ($open_ink against $empty_ink)"
rin1=$(chart_signature)

# 2. GoTo, RIN: 12 and Enter makes RIN 12 the root.
goto_title="Goto RIN:"
open_menu 80
xdotool key r
[ -n "$(find_window "$goto_title")" ] || fail "the Go-to-RIN dialog did not show"
xdotool type --delay 50 12
xdotool key Return
expect_gone "$goto_title" "Enter did not take RIN 12"
rin12=$(chart_changed_from "$rin1" "the chart to change for RIN 12")

# 3. GoTo, RIN: 0, 65001 and an empty field leave OK disabled; Escape cancels and the chart stays.
open_menu 80
xdotool key r
[ -n "$(find_window "$goto_title")" ] || fail "the Go-to-RIN dialog did not show again"
xdotool type --delay 50 0
xdotool key Return
expect_stays "$goto_title" "Enter took RIN 0"
xdotool key BackSpace Return
expect_stays "$goto_title" "Enter took an empty field"
xdotool type --delay 50 65001
xdotool key Return
expect_stays "$goto_title" "Enter took RIN 65001"
xdotool key Escape
expect_gone "$goto_title" "Escape did not cancel the Go-to-RIN dialog"
expect_chart_stays "$rin12" "the chart changed after a cancelled Go-to-RIN"

# 4. Project, About: closes with its OK button, and with Escape.
about_title="About..."
open_menu 25
xdotool key a
about=$(find_window "$about_title")
[ -n "$about" ] || fail "the About box did not show"
dialog_origin "$about"
xdotool mousemove $((dx + about_ok_x)) $((dy + about_ok_y)) click 1
expect_gone "$about_title" "OK did not close the About box"
open_menu 25
xdotool key a
[ -n "$(find_window "$about_title")" ] || fail "the About box did not show again"
xdotool key Escape
expect_gone "$about_title" "Escape did not close the About box"

# 5. Project, Exit: the viewer ends with status 0, so no dialog left it in a bad state.
exit_by_menu || { cat "$work/viewer.log" >&2; fail "Exit did not end the viewer with status 0"; }
echo "dialogs e2e passed"
