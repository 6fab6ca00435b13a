#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Finding a person and walking back under a real window manager: GoTo, Name..., the name typed,
# Down and Enter make the chosen person the root (the chart is the one Go to RIN draws for them);
# Alt+Left brings the previous root's chart back, Alt+Right the chosen one again, Backspace the first
# again, and GoTo, Forward and GoTo, Back do the same from the menu.
#   wm_find_e2e.sh KINLOOK SAMPLE_DIR
set -euo pipefail
# shellcheck source=session.sh
source "$(dirname "$0")/session.sh"
kinlook=$(realpath "$1")
sample=$(realpath "$2")

begin_session wm
start_viewer
open_sample

# The chart, without the status line, as one checksum.
chart_signature() {
  import -window root "$work/shot.png"
  convert "$work/shot.png" -crop "$((fw - 20))x$((fh - 80))+$((fx + 10))+$((fy + 30))" +repage -format '%#' info:
}
chart_is() { [ "$(chart_signature)" = "$1" ]; }
chart_is_not() { [ "$(chart_signature)" != "$1" ]; }
goto_menu() { open_menu 80 || fail "the GoTo menu did not open"; }

first=$(chart_signature)

# GoTo, Name...: "grun" matches the six Grünhofers and Grünlechners in list order; the second,
# Caspar Grünhofer (RIN 56), is two Downs away from the field.
goto_menu
xdotool key n
[ -n "$(find_focused_window "Go to a person by name:")" ] || fail "the Name dialog did not show"
xdotool type --delay 30 "grun"
xdotool key Down Down Return
window_gone "Go to a person by name:" || fail "Enter did not close the Name dialog"
wait_for "the chart of the person found" chart_is_not "$first"
found=$(chart_signature)

# The same person by RIN draws the same chart (and counts as no new root).
goto_menu
xdotool key r
[ -n "$(find_focused_window "Goto RIN:")" ] || fail "the Go-to-RIN dialog did not show"
xdotool type "56"
xdotool key Return
window_gone "Goto RIN:" || fail "Enter did not close the Go-to-RIN dialog"
chart_is "$found" || fail "the Name dialog's choice is not RIN 56"

xdotool key alt+Left
wait_for "Alt+Left to bring back the first root" chart_is "$first"
xdotool key alt+Right
wait_for "Alt+Right to bring back the person found" chart_is "$found"
xdotool key BackSpace
wait_for "Backspace to go back" chart_is "$first"
goto_menu
xdotool key o
wait_for "GoTo, Forward to bring back the person found" chart_is "$found"
goto_menu
xdotool key b
wait_for "GoTo, Back to bring back the first root" chart_is "$first"

exit_by_menu || fail "Exit did not end the viewer with status 0"
echo "window manager find e2e passed"
