# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by session.sh: driving the viewer with xdotool. Needs fx and fy, the main frame's
# top-left corner, and viewer_pid. Every wait ends at the session's deadline (e2e_deadline).
#
# find_window NAME    prints the id of the shown window named exactly NAME once it comes; empty,
#                     and a line on standard error saying what was waited for, when it does not come
# find_focused_window NAME
#                     the same, once that window also has the keyboard focus: keys typed next reach
#                     it, not the window below
# window_gone NAME    succeeds once no shown window is named exactly NAME
# visible_windows     prints how many windows are shown
# open_menu X         opens the menu bar's popup whose title is X pixels right of the frame's left
#                     edge and succeeds once it shows (one more window on the display), so that a
#                     command chosen next surely reaches the viewer; a click lost before the window
#                     took input is repeated after 1 s, then 2 s, 4 s... (so that a popup slow to
#                     come is not closed again by the next click)
# wait_for_viewer_end waits for the viewer's end; sets status (128 + N for signal N)
# exit_by_menu        Project, Exit; succeeds when the viewer ends with status 0
# open_sample         Project, Open... and Enter, with the viewer started in $sample, the sample database;
#                     fails the test unless the dialog shows and the database opens
# show_about          Project, About...; fails the test unless the box shows
# print_pedigree      Print, Pedigree

shown_window() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1; }

found_window=""
window_found() {
  found_window=$(shown_window "$1") || true
  [ -n "$found_window" ]
}

find_window() {
  poll window_found "$1" || echo "timed out after $e2e_deadline s waiting for the window \"$1\"" >&2
  echo "$found_window"
}

has_focus() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]; }

find_focused_window() {
  local found
  found=$(find_window "$1")
  [ -n "$found" ] || return 0
  if poll has_focus "$found"; then
    echo "$found"
  else
    echo "timed out after $e2e_deadline s waiting for the keyboard focus in \"$1\"" >&2
  fi
}

no_window_named() { ! xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1; }

window_gone() {
  poll no_window_named "$1" && return 0
  echo "timed out after $e2e_deadline s waiting for \"$1\" to go" >&2
  return 1
}

visible_windows() { xdotool search --onlyvisible --name '' 2>/dev/null | grep -c . || true; }

open_menu() {
  local before end=$((SECONDS + e2e_deadline)) patience=1 until
  before=$(visible_windows)
  while [ "$SECONDS" -lt "$end" ]; do
    xdotool mousemove $((fx + $1)) $((fy + 9)) click 1
    until=$((SECONDS + patience))
    while [ "$SECONDS" -le "$until" ]; do
      [ "$(visible_windows)" -gt "$before" ] && return 0
      sleep 0.05
    done
    patience=$((patience * 2))
  done
  echo "timed out after $e2e_deadline s waiting for the menu $1 px from the frame's left to open" >&2
  return 1
}

viewer_ended() { ! kill -0 "$viewer_pid" 2>/dev/null; }

wait_for_viewer_end() {
  wait_for "the viewer to end" viewer_ended
  status=0
  wait "$viewer_pid" || status=$?
  viewer_pid=""
}

exit_by_menu() {
  open_menu 25 || return 1
  xdotool key e
  wait_for_viewer_end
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
