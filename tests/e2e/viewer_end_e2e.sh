#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# How the real viewer ends when the display goes away, when there is none, and when another client
# destroys its window; and that it starts with closed standard descriptors on /dev/null.
#
#   viewer_end_e2e.sh MODE KINLOOK E2E_PROBE SAMPLE_DIR
#
#   lost-SEQUENCE   the viewer runs SEQUENCE, then its X server is killed: one line, status 1, no
#                   signal. SEQUENCE: start (nothing), open (Open dialog shown and taken), about (the
#                   About box left open), print (a print job, on a private print service).
#   windowkill      the About box open, xdotool windowkill takes the viewer's connection: the same.
#   destroyed       another client destroys the main window: the viewer ends as on Project, Exit
#                   (status 0, nothing on standard error).
#   no-display      DISPLAY unset, a display nobody serves, a platform plugin that does not exist:
#                   one clear line each, status 1, no abort.
#   closed-fds      started with descriptors 0 to 2 closed, it has them on /dev/null.
#
# Exits 77 (skipped) for lost-print where the print service cannot run (it needs root).
set -euo pipefail

mode=$1
kinlook=$(realpath "$2")
probe=$(realpath "$3")
sample=$(realpath "$4")
# shellcheck source=display_session.sh
source "$(dirname "$0")/display_session.sh"
# shellcheck source=viewer_input.sh
source "$(dirname "$0")/viewer_input.sh"
# shellcheck source=cups_service.sh
source "$(dirname "$0")/cups_service.sh"

fail() {
  echo "FAIL: $*" >&2
  [ -f "${work:-}/viewer.log" ] && sed 's/^/viewer: /' "$work/viewer.log" >&2
  exit 1
}

# Under LeakSanitizer its summary of suppressed system-library allocations is no word of the viewer's.
export LSAN_OPTIONS=${LSAN_OPTIONS:+$LSAN_OPTIONS:}print_suppressions=0

work=""
trap 'stop_print_service; stop_display_session' EXIT
trap 'exit 1' INT TERM HUP

start_viewer() {
  (cd "$sample" && exec "$kinlook") >"$work/viewer.log" 2>&1 &
  viewer_pid=$!
  wait_for_viewer_window || fail "the viewer's window did not come"
  read -r fx fy _ _ <<<"$frame"
}

# The viewer's end: sets status (128 + N for signal N). Fails when it does not end within 10 s.
wait_for_end() {
  for _ in $(seq 200); do
    kill -0 "$viewer_pid" 2>/dev/null || break
    sleep 0.05
  done
  kill -0 "$viewer_pid" 2>/dev/null && fail "the viewer is still running"
  status=0
  wait "$viewer_pid" || status=$?
  viewer_pid=""
}

expect_lost_display_end() {
  wait_for_end
  [ "$status" -eq 1 ] || fail "the viewer ended with status $status, not 1"
  [ "$(cat "$work/viewer.log")" = "kinlook: the connection to the display was lost" ] ||
    fail "the viewer did not say in one line that the display was lost"
}

# Print, Pedigree, until the service has completed the job.
print_to_completion() {
  print_pedigree
  for _ in $(seq 300); do
    [ "$(lpstat -W all -o 2>/dev/null | grep -c .)" -ge 1 ] && break
    sleep 0.1
  done
  wait_for_print_queue_empty || fail "the print job did not finish"
  [ -n "$(lpstat -W completed -o PDF 2>/dev/null)" ] || fail "the print job did not complete"
}

kill_display() {
  kill "$xvfb_pid"
  wait "$xvfb_pid" 2>/dev/null || true
  xvfb_pid=""
}

case $mode in
  lost-start | lost-open | lost-about | lost-print)
    if [ "$mode" = lost-print ]; then
      print_service_usable || { echo "SKIP: no private print service can run here" >&2; exit 77; }
      start_print_service A4 yes || fail "the print service did not start"
    fi
    begin_private_display || fail "no display could be started"
    start_viewer
    case $mode in
      lost-open) open_sample ;;
      lost-about) open_sample; show_about ;;
      lost-print) open_sample; print_to_completion; show_about ;;
    esac
    kill_display
    expect_lost_display_end
    ;;
  windowkill)
    begin_private_display || fail "no display could be started"
    start_viewer
    show_about
    xdotool windowkill "$window"
    expect_lost_display_end
    ;;
  destroyed)
    begin_private_display || fail "no display could be started"
    start_viewer
    open_sample
    "$probe" destroy "$window" || fail "the window could not be destroyed"
    wait_for_end
    [ "$status" -eq 0 ] || fail "the viewer ended with status $status, not 0 as on Project, Exit"
    # Qt may still have drawn on the window the other client destroyed: the server's errors for it
    # are all it may say.
    ! grep -v "^qt.qpa.xcb: QXcbConnection: XCB error" "$work/viewer.log" || fail "the viewer wrote to standard error"
    ;;
  no-display)
    work=$(mktemp -d)
    export XDG_RUNTIME_DIR=$work/runtime
    mkdir -m 700 "$XDG_RUNTIME_DIR"
    # A display number no server here holds.
    unused=4242
    while [ -e "/tmp/.X11-unix/X$unused" ] || [ -e "/tmp/.X$unused-lock" ]; do unused=$((unused + 1)); done
    while IFS='|' read -r expected setting arguments; do
      status=0
      # shellcheck disable=SC2086  # the setting and the arguments are word lists
      env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM $setting "$kinlook" $arguments >"$work/viewer.log" 2>&1 || status=$?
      [ "$status" -eq 1 ] || fail "with $setting the viewer ended with status $status, not 1"
      [ "$(cat "$work/viewer.log")" = "kinlook: $expected" ] ||
        fail "with $setting the viewer did not say: $expected"
    done <<EOF
no display to show the window on: DISPLAY is not set|-u DISPLAY|
cannot open the display ":$unused"|DISPLAY=:$unused|
cannot open the display ":$unused"|-u DISPLAY|-display :$unused
cannot start on the platform "nonesuch"|QT_QPA_PLATFORM=nonesuch|
cannot start on the platform "nonesuch"|-u DISPLAY|-platform nonesuch
EOF
    ;;
  closed-fds)
    begin_private_display || fail "no display could be started"
    (cd "$sample" && exec "$kinlook" <&- >&- 2>&-) &
    viewer_pid=$!
    if ! wait_for_viewer_window; then
      status=0
      wait "$viewer_pid" || status=$?
      viewer_pid=""
      fail "the viewer's window did not come (it ended with status $status)"
    fi
    read -r fx fy _ _ <<<"$frame"
    open_sample
    for fd in 0 1 2; do
      [ "$(readlink "/proc/$viewer_pid/fd/$fd")" = /dev/null ] || fail "descriptor $fd is not /dev/null"
    done
    exit_by_menu || fail "the viewer did not end with status 0 on Project, Exit"
    ;;
  *)
    fail "unknown mode $mode"
    ;;
esac
echo "PASS: $mode"
