#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real viewer under its own Xvfb, driven with xdotool: the first screen, the menu help in the
# status line, six generations, and the two ways to end the program.
#   chart_e2e.sh KINLOOK E2E_PROBE SAMPLE_DIR
set -euo pipefail
# shellcheck source=display_session.sh
source "$(dirname "$0")/display_session.sh"
# shellcheck source=viewer_input.sh
source "$(dirname "$0")/viewer_input.sh"

kinlook=$(realpath "$1")
probe=$(realpath "$2")
sample=$(realpath "$3")
# The desktop's UI font (DejaVu Sans 9 pt): 14 px high, no leading.
text_height=14

fail() { echo "FAIL: $*" >&2; exit 1; }

begin_display_session || fail "no display"

start_viewer() {
  (cd "$sample" && exec "$kinlook") >"$work/viewer.log" 2>&1 &
  viewer_pid=$!
  wait_for_viewer_window || { cat "$work/viewer.log" >&2; fail "no viewer window"; }
}

screenshot() {
  shot=$(find "$work" -maxdepth 1 -name 'shot*.png' | wc -l)
  import -window root "$work/shot$shot.png"
  convert "$work/shot$shot.png" "$work/shot$shot.ppm"
  [ -n "${KINLOOK_E2E_KEEP:-}" ] && cp "$work/shot$shot.png" "$KINLOOK_E2E_KEEP/shot$shot.png"
  echo "$work/shot$shot.ppm"
}

# Waits until the chart of $1 generations is on the screen.
expect_chart() {
  for _ in $(seq 40); do
    image=$(screenshot)
    # shellcheck disable=SC2086
    "$probe" chart "$image" $frame $text_height "$1" 2>"$work/probe.log" && return 0
    sleep 0.1
  done
  cat "$work/probe.log" >&2
  fail "the chart of $1 generations is not on the screen"
}

status_box() {
  # shellcheck disable=SC2086
  "$probe" status "$(screenshot)" $frame $text_height
}

# Waits until the status box's checksum satisfies the test $1 against $2.
expect_status() {
  for _ in $(seq 40); do
    now=$(status_box)
    if [ "$1" = same ] && [ "$now" = "$2" ]; then return 0; fi
    if [ "$1" = changed ] && [ "$now" != "$2" ]; then return 0; fi
    sleep 0.1
  done
  fail "the status box is not $1 ($3)"
}

expect_exit_zero() {
  for _ in $(seq 100); do kill -0 "$viewer_pid" 2>/dev/null || break; sleep 0.05; done
  set +e
  wait "$viewer_pid"
  status=$?
  set -e
  viewer_pid=""
  [ "$status" -eq 0 ] || fail "$1 ended the viewer with status $status"
}

# 1. The first screen: the empty chart of four generations and the banner.
start_viewer
expect_chart 4
banner=$(status_box)

# 2. Hovering Project, Open... shows its help; closing the menu brings the banner back.
read -r fx fy _ _ <<<"$frame"
open_menu 25 || fail "the Project menu did not open"
xdotool mousemove $((fx + 40)) $((fy + 32))
expect_status changed "$banner" "help text of Open"
# A click beside the menu, on no ancestor's band, closes it.
xdotool mousemove $((fx + 400)) $((fy + 60)) click 1
expect_status same "$banner" "banner after the menu closed"

# 3. Generations, 6: the chart of 63 slots.
# (GoTo and Generations share the mnemonic G: open the popup with a click, then its item's "6".)
open_menu 190 || fail "the Generations menu did not open"
xdotool key 6
expect_chart 6

# 4. Project, Exit ends the program with status 0.
open_menu 25 || fail "the Project menu did not open for Exit"
xdotool key e
expect_exit_zero "Project, Exit"

# 5. The frame's close button (WM_DELETE_WINDOW, as a window manager sends it) ends it with 0 too.
start_viewer
expect_chart 4
"$probe" close "$window"
expect_exit_zero "the frame's close button"
echo "chart e2e passed"
