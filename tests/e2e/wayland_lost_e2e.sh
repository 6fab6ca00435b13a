#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The viewer on a Wayland compositor (weston, headless) that goes away: one line of its own,
# "kinlook: the connection to the display was lost", and status 1, as on X.
#   wayland_lost_e2e.sh KINLOOK SAMPLE_DIR
set -euo pipefail
# shellcheck source=session.sh
source "$(dirname "$0")/session.sh"
kinlook=$(realpath "$1")
sample=$(realpath "$2")

begin_session
command -v weston >/dev/null || fail "weston is not installed"
weston --backend=headless-backend.so --socket=kinlook-wayland --idle-time=0 >"$work/weston.log" 2>&1 &
weston_pid=$!
at_session_end 'kill "$weston_pid" 2>/dev/null; wait "$weston_pid" 2>/dev/null'
wait_for "the compositor's socket" test -S "$XDG_RUNTIME_DIR/kinlook-wayland"

# The protocol log shows when the window's surface is first committed: the viewer is up.
(cd "$sample" && exec env -u DISPLAY QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=kinlook-wayland WAYLAND_DEBUG=client \
  "$kinlook") >"$work/viewer.out" 2>"$work/viewer.err" &
viewer_pid=$!
window_committed() {
  kill -0 "$viewer_pid" 2>/dev/null || fail "the viewer ended on the compositor: $(grep -v '^\[' "$work/viewer.err")"
  grep -q 'xdg_toplevel@[0-9]*\.set_title' "$work/viewer.err" && grep -q 'wl_surface@[0-9]*\.commit' "$work/viewer.err"
}
wait_for "the viewer's window on the compositor" window_committed
kill "$weston_pid"
wait "$weston_pid" 2>/dev/null || true
wait_for_viewer_end
[ "$status" -eq 1 ] || fail "the viewer ended with $status, not 1"
# The protocol log's lines begin with a time in brackets, and its threads may write into the middle
# of one of them: what the viewer said is every "kinlook:" and what follows it on its line.
said=$(grep -o 'kinlook: .*' "$work/viewer.err" || true)
[ "$said" = "kinlook: the connection to the display was lost" ] || fail "the viewer said: $said"
echo "wayland lost e2e passed"
