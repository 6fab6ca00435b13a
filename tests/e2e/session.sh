# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by every end-to-end script (once, after `set -euo pipefail`): a viewer session on a
# display of its own, in a world of the tests' own, so that the machine's fonts, print service,
# desktop settings and load change no result. Also brings viewer_input.sh (input and windows) and
# wm_session.sh (the window manager's view of the windows).
#
# begin_session [wm]   a work folder $work, removed at exit, holding the user's runtime folder,
#     HOME and caches; the tests' fonts (tests/support/fonts.conf: DejaVu Sans the desktop font,
#     Liberation the page's faces); no print service (CUPS_SERVER at a socket nobody holds, so Print
#     finds no printer, whatever the machine runs; cups_service.sh's start_print_service replaces
#     that with a private service); Xvfb on a display of its own (a screen of $display_screen,
#     1280x1024x24 unless set); a session bus of its own, unless the script runs on one already
#     (dbus-run-session): without one, every program on the display would start a bus for it
#     (D-Bus's autolaunch) that outlives the test; with "wm", openbox on the display. Fails the
#     test when any does not come.
#     At exit, or at end_session (after which a new session may begin), the commands given to
#     at_session_end run (last given first), then the viewer, the window manager and the display
#     are stopped.
# at_session_end COMMAND   a shell command to run at the session's end, before its teardown.
# start_viewer [DIR [ARGUMENT...]]   starts $kinlook (with the words of the array viewer_prefix
#     before it, if set) in DIR ($sample unless given), its output in $work/viewer.log, and waits
#     for its main window: sets viewer_pid, window, frame ("X Y WIDTH HEIGHT") and fx fy fw fh.
# poll COMMAND...   runs COMMAND every 50 ms until it succeeds (status 0), or until the deadline has
#     passed (status 1).
# wait_for WHAT COMMAND...   poll, failing the test at the deadline with what it waited for.
# e2e_deadline   the longest any wait lasts, in seconds, for every wait of every script:
#     KINLOOK_E2E_DEADLINE, or 60, which a sanitizer build on two loaded cores meets.
# measure_desktop_font   sets text_height (the desktop font's line: height and leading, as the
#     chart takes it) and desktop_face, measured by the program's own drawing back end offscreen with
#     the session's fonts (desktop_font, in KINLOOK_E2E_TOOLS).
# fail MESSAGE   ends the test: the message and the viewer's output on standard error, status 1.

e2e_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
e2e_deadline=${KINLOOK_E2E_DEADLINE:-60}
e2e_tools=${KINLOOK_E2E_TOOLS:-}
# shellcheck source=viewer_input.sh
source "$e2e_dir/viewer_input.sh"
# shellcheck source=wm_session.sh
source "$e2e_dir/wm_session.sh"

work=""
xvfb_pid=""
bus_pid=""
viewer_pid=""
session_end_commands=()

fail() {
  echo "FAIL: $*" >&2
  [ -s "${work:-}/viewer.log" ] && tail -n 20 "$work/viewer.log" | sed 's/^/viewer: /' >&2
  # A display that went away explains most failures after it.
  if [ -n "${xvfb_pid:-}" ] && ! kill -0 "$xvfb_pid" 2>/dev/null; then
    echo "the X server has ended:" >&2
    tail -n 5 "$work/xvfb.log" | sed 's/^/xvfb: /' >&2
  fi
  exit 1
}

poll() {
  local end=$((SECONDS + e2e_deadline))
  until "$@"; do
    [ "$SECONDS" -lt "$end" ] || return 1
    sleep 0.05
  done
}

wait_for() {
  local what=$1
  shift
  poll "$@" || fail "timed out after $e2e_deadline s waiting for $what"
}

at_session_end() { session_end_commands+=("$1"); }

end_session() {
  local i
  for ((i = ${#session_end_commands[@]} - 1; i >= 0; i--)); do eval "${session_end_commands[i]}" || true; done
  # Each program is reaped before the next goes: the session has ended only once they all have.
  if [ -n "$viewer_pid" ]; then
    kill "$viewer_pid" 2>/dev/null || true
    wait "$viewer_pid" 2>/dev/null || true
  fi
  stop_wm_session
  # The display is gone before the script ends: a display started next never meets this one's
  # socket and lock being taken away.
  if [ -n "$xvfb_pid" ]; then
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
  fi
  if [ -n "$bus_pid" ]; then
    kill "$bus_pid" 2>/dev/null || true
    wait "$bus_pid" 2>/dev/null || true
  fi
  [ -n "$work" ] && { chmod -R u+w "$work" 2>/dev/null; rm -rf "$work"; }
  work=""
  xvfb_pid=""
  bus_pid=""
  viewer_pid=""
  session_end_commands=()
  return 0
}

# The tests' fonts, for this process and every program it starts.
use_test_fonts() {
  FONTCONFIG_FILE=$(realpath "$e2e_dir/../support/fonts.conf")
  export FONTCONFIG_FILE
  unset FONTCONFIG_PATH FONTCONFIG_SYSROOT
}

# libcups takes a CUPS_SERVER that starts with a slash for a local socket: one that nobody holds
# means no service, no printer, and no connection anywhere.
use_no_print_service() {
  local d=$work/no-print-service
  mkdir -p "$d"
  : >"$d/client.conf"
  export CUPS_SERVER=$d/nobody.sock
  export CUPS_SERVERROOT=$d
  unset LPDEST PRINTER CUPS_USER
}

# Our server has said that it takes clients (-displayfd), or has ended.
display_settled() { [ -s "$work/display" ] || ! kill -0 "$xvfb_pid" 2>/dev/null; }

# Xvfb on a display number of its own, drawn at random from 100 to 999 rather than the lowest free
# one: a server of another program that is just ending on a low number removes that number's socket
# as it goes, and a new server that took the number at that moment would lose it. A number in use
# makes Xvfb end at once; another is tried. The server never resets: by default an X server starts
# afresh whenever its last client leaves, and a program connecting just then (right after the check
# here, say) is cut off and cannot open the display.
start_display() {
  local attempt n
  for attempt in 1 2 3 4 5 6 7 8 9 10; do
    n=$((100 + RANDOM % 900))
    [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] && continue
    : >"$work/display"
    Xvfb ":$n" -displayfd 3 -screen 0 "${display_screen:-1280x1024x24}" -nolisten tcp -noreset 3>"$work/display" \
      >"$work/xvfb.log" 2>&1 &
    xvfb_pid=$!
    export DISPLAY=:$n
    wait_for "the X server" display_settled
    [ -s "$work/display" ] && kill -0 "$xvfb_pid" 2>/dev/null && xdotool getdisplaygeometry >/dev/null 2>&1 && return 0
    wait "$xvfb_pid" 2>/dev/null || true
    xvfb_pid=""
  done
  cat "$work/xvfb.log" >&2
  fail "no X server could be started"
}

begin_session() {
  trap end_session EXIT
  trap 'exit 1' INT TERM HUP
  work=$(mktemp -d)
  export XDG_RUNTIME_DIR=$work/runtime HOME=$work/home XDG_CONFIG_HOME=$work/home/.config
  export XDG_CACHE_HOME=$work/home/.cache
  mkdir -m 700 "$XDG_RUNTIME_DIR"
  mkdir -p "$HOME"
  use_test_fonts
  use_no_print_service
  unset QT_QPA_PLATFORM QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_FONT_DPI QT_STYLE_OVERRIDE WAYLAND_DISPLAY
  start_display
  if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ]; then
    dbus-daemon --session --nofork --nopidfile --address="unix:path=$work/session-bus" >"$work/bus.log" 2>&1 &
    bus_pid=$!
    export DBUS_SESSION_BUS_ADDRESS=unix:path=$work/session-bus
    wait_for "the session bus" test -S "$work/session-bus"
  fi
  if [ "${1:-}" = wm ]; then
    begin_wm_session
  fi
}

viewer_window_shown() {
  window=$(xdotool search --onlyvisible --name '^Kinlook For Windows$' 2>/dev/null | head -n 1) || true
  [ -n "$window" ] && return 0
  kill -0 "$viewer_pid" 2>/dev/null || fail "the viewer ended before its window showed"
  return 1
}

# Waits for the visible main window of the viewer $viewer_pid; sets window and frame.
wait_for_viewer_window() {
  wait_for "the viewer's window" viewer_window_shown
  window_geometry "$window"
  frame="$X $Y $WIDTH $HEIGHT"
  read -r fx fy fw fh <<<"$frame"
}

start_viewer() {
  local dir=${1:-$sample}
  [ $# -gt 0 ] && shift
  (cd "$dir" && exec ${viewer_prefix[@]+"${viewer_prefix[@]}"} "$kinlook" "$@") >"$work/viewer.log" 2>&1 &
  viewer_pid=$!
  wait_for_viewer_window
}

measure_desktop_font() {
  local measured
  measured=$("$e2e_tools/desktop_font") || fail "the desktop font could not be measured (KINLOOK_E2E_TOOLS=$e2e_tools)"
  eval "$measured"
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
