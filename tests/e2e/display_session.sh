# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the scripts that run the viewer on a display of their own.
#
# begin_display_session: a work folder ($work, removed at exit with the viewer and the display
# stopped), XDG_RUNTIME_DIR in it, and Xvfb on a display of its own (a screen of $display_screen,
# 1280x1024x24 unless set); fails when no display can be started.
# wait_for_viewer_window: waits for the visible main window of the viewer whose process is
# $viewer_pid, and sets window and frame ("X Y WIDTH HEIGHT" of its frame).
# window_geometry WINDOW: sets X, Y, WIDTH and HEIGHT of the window's own area on the screen (inside
# a window manager's decorations, where there is one).

stop_display_session() {
  [ -n "${viewer_pid:-}" ] && kill "$viewer_pid" 2>/dev/null || true
  # The display is gone before the script ends: a display started next never meets this one's
  # socket and lock being taken away.
  if [ -n "${xvfb_pid:-}" ]; then
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
  fi
  rm -rf "$work"
}

# begin_private_display: the same without the EXIT trap, for scripts that set their own.
begin_private_display() {
  work=$(mktemp -d)
  xvfb_pid=""
  viewer_pid=""
  export XDG_RUNTIME_DIR=$work/runtime
  mkdir -m 700 "$XDG_RUNTIME_DIR"
  unset QT_QPA_PLATFORM
  # Xvfb chooses a free display number itself and takes it atomically, so scripts started at the
  # same moment never share a display.
  Xvfb -displayfd 3 -screen 0 "${display_screen:-1280x1024x24}" -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 200); do
    if [ -s "$work/display" ]; then
      export DISPLAY=":$(head -n 1 "$work/display")"
      xdotool getdisplaygeometry >/dev/null 2>&1 && return 0
    fi
    kill -0 "$xvfb_pid" 2>/dev/null || break
    sleep 0.05
  done
  cat "$work/xvfb.log" >&2
  echo "no display could be started" >&2
  return 1
}

begin_display_session() {
  trap stop_display_session EXIT
  begin_private_display
}

wait_for_viewer_window() {
  window=""
  for _ in $(seq 100); do
    window=$(xdotool search --onlyvisible --name '^Kinlook For Windows$' 2>/dev/null | head -n 1) || true
    [ -n "$window" ] && break
    kill -0 "$viewer_pid" 2>/dev/null || { echo "the viewer did not start" >&2; return 1; }
    sleep 0.05
  done
  [ -n "$window" ] || { echo "no window of the viewer" >&2; return 1; }
  window_geometry "$window"
  frame="$X $Y $WIDTH $HEIGHT"
}

# xdotool counts a reparenting window manager's decorations twice; xwininfo's absolute corner is the
# window's own, with or without one.
window_geometry() {
  local info
  info=$(xwininfo -id "$1") || return 1
  X=$(sed -n 's/^ *Absolute upper-left X: *//p' <<<"$info")
  Y=$(sed -n 's/^ *Absolute upper-left Y: *//p' <<<"$info")
  WIDTH=$(sed -n 's/^ *Width: *//p' <<<"$info")
  HEIGHT=$(sed -n 's/^ *Height: *//p' <<<"$info")
}
