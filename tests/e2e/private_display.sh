# Sourced after display_session.sh by end-to-end scripts that may run beside others.
#
# begin_private_display: as begin_display_session (a work folder $work, XDG_RUNTIME_DIR in it, Xvfb
# as $xvfb_pid, both ended by stop_display_session), but Xvfb chooses its display number itself
# (-displayfd) and takes it atomically, so that no two scripts started at the same moment can end
# up sharing one display. Fails when no display can be started.

begin_private_display() {
  work=$(mktemp -d)
  xvfb_pid=""
  viewer_pid=""
  export XDG_RUNTIME_DIR=$work/runtime
  mkdir -m 700 "$XDG_RUNTIME_DIR"
  unset QT_QPA_PLATFORM
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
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
