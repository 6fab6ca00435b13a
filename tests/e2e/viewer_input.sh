# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by end-to-end scripts that drive the viewer with xdotool, after display_session.sh.
# Needs fx and fy, the main frame's top-left corner, and viewer_pid.
#
# find_window NAME    prints the id of the shown window named exactly NAME once it comes; empty
#                     when it does not come within 10 s
# find_focused_window NAME
#                     the same, once that window also has the keyboard focus: keys typed next reach
#                     it, not the window below
# window_gone NAME    succeeds once no shown window is named exactly NAME; fails after 10 s
# open_menu X         opens the menu bar's popup whose title is X pixels right of the frame's left
#                     edge and succeeds once it shows (one more window on the display), so that a
#                     command chosen next surely reaches the viewer; a click lost before the window
#                     took input is repeated
# exit_by_menu        Project, Exit; succeeds when the viewer ends with status 0
# open_sample         Project, Open... and Enter, with the viewer started in $sample, the sample database;
#                     fails the test unless the dialog shows and the database opens
# show_about          Project, About...; fails the test unless the box shows
# print_pedigree      Print, Pedigree

find_window() {
  local found=""
  for _ in $(seq 200); do
    found=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1) || true
    [ -n "$found" ] && break
    sleep 0.05
  done
  echo "$found"
}

find_focused_window() {
  local found
  found=$(find_window "$1")
  [ -n "$found" ] || return 0
  for _ in $(seq 200); do
    [ "$(xdotool getwindowfocus 2>/dev/null)" = "$found" ] && break
    sleep 0.05
  done
  [ "$(xdotool getwindowfocus 2>/dev/null)" = "$found" ] && echo "$found"
  return 0
}

window_gone() {
  for _ in $(seq 200); do
    xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1 || return 0
    sleep 0.05
  done
  return 1
}

visible_windows() { xdotool search --onlyvisible --name '' 2>/dev/null | grep -c . || true; }

open_menu() {
  local before
  before=$(visible_windows)
  for _ in 1 2 3; do
    xdotool mousemove $((fx + $1)) $((fy + 9)) click 1
    for _ in $(seq 20); do
      [ "$(visible_windows)" -gt "$before" ] && return 0
      sleep 0.05
    done
  done
  return 1
}

exit_by_menu() {
  open_menu 25 || return 1
  xdotool key e
  for _ in $(seq 100); do kill -0 "$viewer_pid" 2>/dev/null || break; sleep 0.05; done
  local status=0
  wait "$viewer_pid" || status=$?
  viewer_pid=""
  return "$status"
}

open_sample() {
  open_menu 25 || fail "the Project menu did not open"
  xdotool key o
  [ -n "$(find_focused_window "Select a directory containing a PAF database")" ] || fail "the Open dialog did not show"
  xdotool key Return
  [ -n "$(find_window "Kinlook - \\[$sample\\]")" ] || fail "the sample database did not open"
}

show_about() {
  open_menu 25 || fail "the Project menu did not open"
  xdotool key a
  [ -n "$(find_window "About...")" ] || fail "the About box did not show"
}

print_pedigree() {
  open_menu 125 || fail "the Print menu did not open"
  xdotool key p
}
