#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real viewer on a display of its own, driven with xdotool: the first screen, the menu help in
# the status line, six generations, and the two ways to end the program.
#   chart_e2e.sh KINLOOK SAMPLE_DIR
set -euo pipefail
# shellcheck source=session.sh
source "$(dirname "$0")/session.sh"
kinlook=$(realpath "$1")
sample=$(realpath "$2")
probe=$e2e_tools/e2e_probe

begin_session
measure_desktop_font

screenshot() {
  shot=$(find "$work" -maxdepth 1 -name 'shot*.png' | wc -l)
  import -window root "$work/shot$shot.png"
  convert "$work/shot$shot.png" "$work/shot$shot.ppm"
  [ -n "${KINLOOK_E2E_KEEP:-}" ] && cp "$work/shot$shot.png" "$KINLOOK_E2E_KEEP/shot$shot.png"
  echo "$work/shot$shot.ppm"
}

# shellcheck disable=SC2086
chart_shown() { "$probe" chart "$(screenshot)" $frame "$text_height" "$1" 2>"$work/probe.log"; }

# Waits until the chart of $1 generations is on the screen.
expect_chart() {
  poll chart_shown "$1" && return 0
  cat "$work/probe.log" >&2
  fail "timed out after $e2e_deadline s waiting for the chart of $1 generations"
}

status_box() {
  # shellcheck disable=SC2086
  "$probe" status "$(screenshot)" $frame "$text_height"
}

# The status box's checksum is (same) or is not (changed) $2.
status_is() {
  local now
  now=$(status_box)
  if [ "$1" = same ]; then [ "$now" = "$2" ]; else [ "$now" != "$2" ]; fi
}

# 1. The first screen: the empty chart of four generations and the banner.
start_viewer
expect_chart 4
banner=$(status_box)

# 2. Hovering Project, Open... shows its help; closing the menu brings the banner back.
open_menu 25 || fail "the Project menu did not open"
xdotool mousemove $((fx + 40)) $((fy + 32))
wait_for "the help text of Open in the status box" status_is changed "$banner"
# A click beside the menu, on no ancestor's band, closes it.
xdotool mousemove $((fx + 400)) $((fy + 60)) click 1
wait_for "the banner after the menu closed" status_is same "$banner"

# 3. Generations, 6: the chart of 63 slots.
# (GoTo and Generations share the mnemonic G: open the popup with a click, then its item's "6".)
open_menu 190 || fail "the Generations menu did not open"
xdotool key 6
expect_chart 6

# 4. Project, Exit ends the program with status 0.
exit_by_menu || fail "Project, Exit ended the viewer with status $status"

# 5. The frame's close button (WM_DELETE_WINDOW, as a window manager sends it) ends it with 0 too.
start_viewer
expect_chart 4
"$probe" close "$window"
wait_for_viewer_end
[ "$status" -eq 0 ] || fail "the frame's close button ended the viewer with status $status"
echo "chart e2e passed"
