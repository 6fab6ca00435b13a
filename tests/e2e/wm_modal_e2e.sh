#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The viewer's modal dialogs under a window manager (NAME, beside Xvfb): each dialog offers no
# maximise (and no minimise where the window manager honours the hints) and keeps the focus after a
# click on its disabled owner; a dialog the window
# manager minimises comes back, normal and focused, when its disabled owner is clicked or activated;
# the Go-to-RIN dialog's frame close is its Cancel; and a dialog destroyed by another program ends
# as if cancelled: the main window takes input again, and Project, Exit ends the viewer with 0.
#   wm_modal_e2e.sh NAME KINLOOK SAMPLE_DIR
set -euo pipefail
# shellcheck source=session.sh
source "$(dirname "$0")/session.sh"
# shellcheck source=wm_any.sh
source "$(dirname "$0")/wm_any.sh"
wm=$1
kinlook=$(realpath "$2")
sample=$(realpath "$3")
probe=$e2e_tools/e2e_probe

begin_session
begin_named_wm "$wm"

wm_state() { xprop -id "$1" WM_STATE 2>/dev/null | sed -n 's/^.*window state: *//p'; }
active_window() { xprop -root -notype _NET_ACTIVE_WINDOW | sed 's/.*# //'; }
is_iconic() { [ "$(wm_state "$1")" = Iconic ]; }
back_and_focused() { [ "$(wm_state "$1")" = Normal ] && [ "$(active_window)" = "$(hex_id "$1")" ]; }

# A dialog is gone once its window manager's frame is too: as many windows shown as before it came.
settled() { [ "$(visible_windows)" -le "$settled_windows" ]; }
dialog_gone() {  # $1 title
  window_gone "$1" && poll settled
}

# Opens a dialog from the menu: $1 the popup's x from the frame's left, $2 the item's key, $3 title.
open_dialog() {
  settled_windows=$(visible_windows)
  open_menu "$1" || fail "the menu for $3 did not open"
  xdotool key "$2"
  dialog=$(find_focused_window "$3")
  [ -n "$dialog" ] || fail "$3 did not show with the focus"
}

# No maximise asked for, none allowed; no minimise asked for, none allowed where the window
# manager reads the hints (openbox and KWin let a modal dialog be minimised whatever it asks, and
# minimise its owner with it).
check_hints() {  # $1 title
  local motif functions allowed
  motif=$(xprop -id "$dialog" -notype _MOTIF_WM_HINTS | sed -n 's/.*= *//p')
  functions=$(cut -d, -f2 <<<"$motif" | tr -d ' ')
  [ -n "$functions" ] && [ $((functions & 0x18)) -eq 0 ] || fail "$1 asks for minimise or maximise: $motif"
  allowed=$(xprop -id "$dialog" -notype _NET_WM_ALLOWED_ACTIONS 2>/dev/null || true)
  grep -q MAXIMIZE <<<"$allowed" && fail "$1 can be maximised: $allowed"
  if [ "$wm" != openbox ] && [ "$wm" != kwin_x11 ] && grep -q MINIMIZE <<<"$allowed"; then fail "$1 can be minimised: $allowed"; fi
  return 0
}

# A click on the disabled main window's chart leaves the focus with the dialog (KWin would keep
# the main window active).
check_focus_stays() {  # $1 title
  xdotool mousemove $((fx + 20)) $((fy + fh - 60)) click 1
  poll back_and_focused "$dialog" || fail "$1 lost the focus to the main window after a click on it"
}

# Minimised by the window manager (where it lets a dialog be minimised), the dialog comes back when
# the disabled main window is clicked, or activated when the window manager took it along.
check_comes_back() {  # $1 title
  xdotool windowminimize "$dialog" 2>/dev/null || true
  if [ "$wm" = icewm ]; then
    # It honours the hints and refuses: a short look (not a wait) that it stays shown is enough.
    sleep 0.5
    is_iconic "$dialog" || return 0
  fi
  poll is_iconic "$dialog" || fail "$1 could not be minimised"
  if is_iconic "$window"; then
    xdotool windowactivate "$window" 2>/dev/null || true
  else
    xdotool mousemove $((fx + 20)) $((fy + fh - 60)) click 1
  fi
  poll back_and_focused "$dialog" || fail "$1 did not come back with the focus (state $(wm_state "$dialog"))"
}

start_viewer
# The window manager may place the window after it is shown: its frame tells that it is done.
framed() { [ -n "$(frame_extents "$window")" ]; }
wait_for "the window manager to frame the main window" framed
window_geometry "$window"
read -r fx fy fw fh <<<"$X $Y $WIDTH $HEIGHT"
settled_windows=$(visible_windows)
open_sample
wait_for "the Open dialog's frame to go" settled
main_title="Kinlook - \\[$sample\\]"

# 1. Each dialog: its hints, and back from minimised; Escape closes it.
for entry in "25 a About..." "25 o Select a directory containing a PAF database" "80 r Goto RIN:"; do
  read -r at key title <<<"$entry"
  open_dialog "$at" "$key" "$title"
  check_hints "$title"
  check_focus_stays "$title"
  check_comes_back "$title"
  xdotool key Escape
  dialog_gone "$title" || fail "Escape did not close $title"
done

# 2. The Go-to-RIN dialog offers no close of its own; a window manager's close cancels it.
open_dialog 80 r "Goto RIN:"
"$probe" close "$dialog"
dialog_gone "Goto RIN:" || fail "the frame's close did not cancel the Go-to-RIN dialog"
kill -0 "$viewer_pid" 2>/dev/null || fail "the frame's close of the Go-to-RIN dialog ended the viewer"

# 3. Each dialog destroyed by another program: it ends as if cancelled, the main window takes input.
for entry in "25 a About..." "25 o Select a directory containing a PAF database" "80 r Goto RIN:"; do
  read -r at key title <<<"$entry"
  open_dialog "$at" "$key" "$title"
  "$probe" destroy "$dialog"
  dialog_gone "$title" || fail "$title is still shown after its window was destroyed"
  [ -n "$(find_window "$main_title")" ] || fail "the main window's title changed after $title went"
done

# The main window takes input again: Exit ends the viewer with status 0.
exit_by_menu || fail "Exit did not end the viewer with status 0"
echo "modal dialogs under $wm e2e passed"
