#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# How the real viewer ends when the display goes away, when there is none, and when another client
# destroys its window; and that it starts with closed standard descriptors on /dev/null.
#
#   viewer_end_e2e.sh MODE KINLOOK SAMPLE_DIR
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

# shellcheck source=session.sh
source "$(dirname "$0")/session.sh"
# shellcheck source=cups_service.sh
source "$(dirname "$0")/cups_service.sh"
mode=$1
kinlook=$(realpath "$2")
sample=$(realpath "$3")
probe=$e2e_tools/e2e_probe

# Under LeakSanitizer its summary of suppressed system-library allocations is no word of the viewer's.
export LSAN_OPTIONS=${LSAN_OPTIONS:+$LSAN_OPTIONS:}print_suppressions=0

expect_lost_display_end() {
  wait_for_viewer_end
  [ "$status" -eq 1 ] || fail "the viewer ended with status $status, not 1"
  [ "$(cat "$work/viewer.log")" = "kinlook: the connection to the display was lost" ] ||
    fail "the viewer did not say in one line that the display was lost"
}

# Print, Pedigree, until the service has completed the job.
print_to_completion() {
  print_pedigree
  job_done() { [ "$(lpstat -W all -o 2>/dev/null | grep -c .)" -ge 1 ] && print_queue_empty; }
  wait_for "the print job to finish" job_done
  [ -n "$(lpstat -W completed -o PDF 2>/dev/null)" ] || fail "the print job did not complete"
}

kill_display() {
  kill "$xvfb_pid"
  wait "$xvfb_pid" 2>/dev/null || true
  xvfb_pid=""
}

case $mode in
  lost-start | lost-open | lost-about | lost-print)
    [ "$mode" = lost-print ] && skip_unless_print_service_usable
    begin_session
    if [ "$mode" = lost-print ]; then
      at_session_end stop_print_service
      start_print_service A4 yes || fail "the print service did not start"
    fi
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
    begin_session
    start_viewer
    show_about
    xdotool windowkill "$window"
    expect_lost_display_end
    ;;
  destroyed)
    begin_session
    start_viewer
    open_sample
    "$probe" destroy "$window" || fail "the window could not be destroyed"
    wait_for_viewer_end
    [ "$status" -eq 0 ] || fail "the viewer ended with status $status, not 0 as on Project, Exit"
    # Qt may still have drawn on the window the other client destroyed: the server's errors for it
    # are all it may say.
    ! grep -v "^qt.qpa.xcb: QXcbConnection: XCB error" "$work/viewer.log" || fail "the viewer wrote to standard error"
    ;;
  no-display)
    # The session's display stays unused: each case names another or none.
    begin_session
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
cannot open the Wayland display "nosuch"|-u DISPLAY WAYLAND_DISPLAY=nosuch|
cannot open the Wayland display "nosuch"|QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=nosuch|
no Wayland display to show the window on: WAYLAND_DISPLAY is not set|QT_QPA_PLATFORM=wayland|
EOF
    ;;
  closed-fds)
    begin_session
    (cd "$sample" && exec "$kinlook" <&- >&- 2>&-) &
    viewer_pid=$!
    wait_for_viewer_window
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
