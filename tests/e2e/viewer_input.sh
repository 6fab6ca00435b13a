# Sourced by end-to-end scripts that drive the viewer with xdotool, after display_session.sh.
# Needs fx and fy, the main frame's top-left corner, and viewer_pid.
#
# find_window NAME    prints the id of the shown window named exactly NAME once it comes; empty
#                     when it does not come within 10 s
# window_gone NAME    succeeds once no shown window is named exactly NAME; fails after 10 s
# open_menu X         opens the menu bar's popup whose title is X pixels right of the frame's left
#                     edge and succeeds once it shows (one more window on the display), so that a
#                     command chosen next surely reaches the viewer; a click lost before the window
#                     took input is repeated
# exit_by_menu        Project, Exit; succeeds when the viewer ends with status 0

find_window() {
  local found=""
  for _ in $(seq 200); do
    found=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1) || true
    [ -n "$found" ] && break
    sleep 0.05
  done
  echo "$found"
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
