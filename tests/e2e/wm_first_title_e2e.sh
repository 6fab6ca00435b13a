#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# `kinlook DIR` under fluxbox, whose title bar can keep a title changed just after the window shows:
# in each of ten starts the main window is shown with the database's title, and keeps it.
#   wm_first_title_e2e.sh KINLOOK SAMPLE_DIR
set -euo pipefail
# shellcheck source=session.sh
source "$(dirname "$0")/session.sh"
# shellcheck source=wm_any.sh
source "$(dirname "$0")/wm_any.sh"
kinlook=$(realpath "$1")
sample=$(realpath "$2")
probe=$e2e_tools/e2e_probe

begin_session
begin_named_wm fluxbox

expected="Kinlook - [$sample]"
probe_ready() { grep -q '^ready$' "$work/titles"; }
probe_done() { [ "$(wc -l <"$work/titles")" -ge 2 ]; }
for start in $(seq 10); do
  "$probe" first-title "Kinlook" >"$work/titles" &
  probe_pid=$!
  wait_for "the title probe" probe_ready
  (cd "$work" && exec "$kinlook" "$sample") >"$work/viewer.log" 2>&1 &
  viewer_pid=$!
  wait_for "the main window of start $start" probe_done
  probe_status=0
  wait "$probe_pid" || probe_status=$?
  first=$(sed -n 2p "$work/titles")
  [ "$probe_status" -eq 0 ] && [ "$first" = "$expected" ] ||
    fail "start $start: the window was shown titled \"$first\", not \"$expected\""
  window=$(find_window "Kinlook - \\[$sample\\]")
  [ -n "$window" ] || fail "start $start: no window titled $expected"
  "$probe" close "$window"
  wait_for_viewer_end
  [ "$status" -eq 0 ] || fail "start $start: the viewer ended with $status"
done
echo "first title under fluxbox e2e passed"
