#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Folder names in the system's encoding under a real window manager (openbox beside Xvfb): a
# database in a UTF-8 folder opens from the Open dialog with a double click and shows in the title;
# one in a folder whose name is not UTF-8 opens too and shows byte by byte as Windows-1252.
#   wm_names_e2e.sh KINLOOK SAMPLE_DIR
set -euo pipefail
# shellcheck source=session.sh
source "$(dirname "$0")/session.sh"
kinlook=$(realpath "$1")
sample=$(realpath "$2")

begin_session wm
eval "$("$e2e_tools/dialogs_layout")"

# The folder to start in holds only the two databases: its listing reads [-/-] [-~-] [..], then
# the UTF-8 folder (bytes C3 BC), then the other (byte FC).
names=$(realpath "$work")/names
utf8="M$(printf '\xc3\xbc')ller Stammbaum"
latin="M$(printf '\xfc')ller"
for folder in "$utf8" "$latin"; do
  mkdir -p "$names/$folder"
  cp "$sample"/*.DAT "$names/$folder/"
done

start_viewer "$names"
open_title="Select a directory containing a PAF database"
# The window takes the keyboard once it is active, which a click on its chart makes sure of.
xdotool mousemove $((fx + fw - 40)) $((fy + 200)) click 1

open_dialog() {
  xdotool key alt+p o
  dialog=$(find_window "$open_title")
  [ -n "$dialog" ] || fail "Alt+P, O did not open the Open dialog"
  window_geometry "$dialog"
  dx=$X
  dy=$Y
}
double_click_row() {  # $1: the row of the directory list
  xdotool mousemove $((dx + open_row_x)) $((dy + open_row_y + $1 * open_row_step)) click --repeat 2 --delay 80 1
}
# The title names the database's folder: $1 as the window manager reads the title (UTF-8).
expect_title() {
  window_gone "$open_title" || fail "Enter did not take the database in $1"
  [ -n "$(find_window "Kinlook - \\[$names/$1\\]")" ] ||
    fail "the title is \"$(xdotool getwindowname "$window")\", not the folder $1"
}

# 1. The UTF-8 folder, double-clicked, then Enter: the title shows its name as it is.
open_dialog
double_click_row 3
xdotool key Return
expect_title "$utf8"

# 2. Up again and into the other folder: its byte FC shows as the letter it is in Windows-1252.
open_dialog
double_click_row 2
double_click_row 4
xdotool key Return
expect_title "M$(printf '\xc3\xbc')ller"

exit_by_menu || { cat "$work/viewer.log" >&2; fail "Exit did not end the viewer with status 0"; }
echo "window manager folder names e2e passed"
