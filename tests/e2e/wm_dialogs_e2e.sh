#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The viewer's dialogs under a real window manager (openbox beside Xvfb): About, Open and Go to RIN
# are transient for the main window and modal to it, come up at their template positions counted
# from its client area, stay above it after clicks on its title bar and its client area, and the
# window manager's close on the disabled main window changes nothing.
#   wm_dialogs_e2e.sh KINLOOK SAMPLE_DIR
set -euo pipefail
# shellcheck source=session.sh
source "$(dirname "$0")/session.sh"
kinlook=$(realpath "$1")
sample=$(realpath "$2")
probe=$e2e_tools/e2e_probe

begin_session wm
eval "$("$e2e_tools/dialogs_layout")"

start_viewer
read -r _ _ main_top _ <<<"$(frame_extents "$window")"

menu_rows=""  # the main window's menu bar height, the same for every dialog
check_owned_dialog() {  # $1 title, $2 its template position x, $3 y
  local title=$1 at_x=$2 at_y=$3 dialog left top
  dialog=$(find_window "$title")
  [ -n "$dialog" ] || fail "$title did not show"
  owned_dialog "$dialog" "$window" || fail "$title is not owned by the main window"

  # The outer frame's corner, from the main window's client area (below its menu bar).
  window_geometry "$dialog"
  read -r left _ top _ <<<"$(frame_extents "$dialog")"
  [ $((X - left - fx)) -eq "$at_x" ] || fail "$title is at x $((X - left - fx)) from the main window, not $at_x"
  local below=$((Y - top - fy - at_y))
  [ -z "$menu_rows" ] && menu_rows=$below
  [ "$below" -eq "$menu_rows" ] && [ "$below" -ge 0 ] && [ "$below" -lt 40 ] ||
    fail "$title is $((Y - top - fy)) px below the main window's top, not $at_y below its client area"

  # Clicks on the disabled main window's title bar and on its chart.
  xdotool mousemove $((fx + fw - 120)) $((fy - main_top / 2)) click 1
  stays_above "$dialog" "$window" || fail "$title, click on the main window's title bar"
  xdotool mousemove $((fx + 20)) $((fy + fh - 60)) click 1
  stays_above "$dialog" "$window" || fail "$title, click on the main window's chart"
  # The window manager's close on the main window is ignored while the dialog is up.
  "$probe" close "$window"
  stays_above "$dialog" "$window" || fail "$title, close asked of the main window"
  kill -0 "$viewer_pid" 2>/dev/null || fail "closing the main window under $title ended the viewer"
  [ "$(xprop -root -notype _NET_ACTIVE_WINDOW | sed 's/.*# //')" = "$(hex_id "$dialog")" ] ||
    fail "$title does not have the focus after the clicks on the main window"
}

# 1. Project, About: closes with Escape.
open_menu 25 || fail "the Project menu did not open"
xdotool key a
check_owned_dialog "About..." "$about_at_x" "$about_at_y"
xdotool key Escape
window_gone "About..." || fail "Escape did not close the About box"

# 2. Project, Open: Enter takes the listed sample database, which enables GoTo, RIN.
open_title="Select a directory containing a PAF database"
open_menu 25 || fail "the Project menu did not open again"
xdotool key o
check_owned_dialog "$open_title" "$open_at_x" "$open_at_y"
xdotool key Return
window_gone "$open_title" || fail "Enter did not take the database"
[ -n "$(find_window "Kinlook - \\[$sample\\]")" ] || fail "the title does not name $sample"

# 3. GoTo, RIN: Escape cancels.
open_menu 80 || fail "the GoTo menu did not open"
xdotool key r
check_owned_dialog "Goto RIN:" "$goto_at_x" "$goto_at_y"
xdotool key Escape
window_gone "Goto RIN:" || fail "Escape did not cancel the Go-to-RIN dialog"

# The main window takes input again: Exit ends the viewer with status 0.
exit_by_menu || { cat "$work/viewer.log" >&2; fail "Exit did not end the viewer with status 0"; }
echo "window manager dialogs e2e passed"
