# Sourced by the scripts that run the viewer on a display of their own.
#
# begin_display_session: a work folder ($work, removed at exit with the viewer and the display
# stopped), XDG_RUNTIME_DIR in it, and Xvfb on a display number that no other server holds (another
# script may take one at the same moment); fails when no display can be started.
# wait_for_viewer_window: waits for the visible main window of the viewer whose process is
# $viewer_pid, and sets window and frame ("X Y WIDTH HEIGHT" of its frame).

stop_display_session() {
  [ -n "${viewer_pid:-}" ] && kill "$viewer_pid" 2>/dev/null || true
  [ -n "${xvfb_pid:-}" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}

begin_display_session() {
  work=$(mktemp -d)
  xvfb_pid=""
  viewer_pid=""
  trap stop_display_session EXIT
  export XDG_RUNTIME_DIR=$work/runtime
  mkdir -m 700 "$XDG_RUNTIME_DIR"
  unset QT_QPA_PLATFORM
  local n
  for n in $(seq 80 199); do
    if [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ]; then continue; fi
    Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
    xvfb_pid=$!
    export DISPLAY=":$n"
    for _ in $(seq 100); do
      kill -0 "$xvfb_pid" 2>/dev/null || break
      xdotool getdisplaygeometry >/dev/null 2>&1 && return 0
      sleep 0.05
    done
    kill "$xvfb_pid" 2>/dev/null || true
    xvfb_pid=""
  done
  echo "no display could be started" >&2
  return 1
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
  eval "$(xdotool getwindowgeometry --shell "$window")"
  frame="$X $Y $WIDTH $HEIGHT"
}
