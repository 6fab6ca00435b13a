#!/usr/bin/env bash
# Start-up to the first paint under its own Xvfb: the viewer against a bare Qt window (medians of
# RUNS runs each), then the peak resident memory of the real viewer with the sample database open at
# six generations.
#   bench/shell_startup.sh BUILD_DIR [RUNS]
set -euo pipefail
# shellcheck source=../tests/e2e/display_session.sh
source "$(dirname "$0")/../tests/e2e/display_session.sh"
build=$(realpath "$1")
runs=${2:-20}
sample=$(realpath "$(dirname "$0")/../examples/sample")

begin_display_session

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

: >"$work/viewer.txt"
: >"$work/minimal.txt"
for _ in $(seq "$runs"); do
  (cd "$sample" && "$build/bench/shell_startup_probe" "$(date +%s%N)") >>"$work/viewer.txt"
  "$build/bench/shell_minimal_qt_window" "$(date +%s%N)" >>"$work/minimal.txt"
done
echo "start to first paint, median of $runs:"
echo "  viewer:            $(awk '{ print $1 }' "$work/viewer.txt" | median) ms, peak resident $(awk '{ print $5 }' "$work/viewer.txt" | median) kB"
echo "  minimal Qt window: $(awk '{ print $1 }' "$work/minimal.txt" | median) ms, peak resident $(awk '{ print $5 }' "$work/minimal.txt" | median) kB"

# The real viewer: Project, Open (its dialog starts in the sample database: Enter takes it), then
# Generations, 6; then its peak resident memory.
(cd "$sample" && exec "$build/shell/kinlook") >/dev/null 2>&1 &
viewer_pid=$!
wait_for_viewer_window
xdotool mousemove $((X + 25)) $((Y + 9)) click 1
sleep 0.3
xdotool key o
sleep 0.5
xdotool key Return
sleep 0.5
xdotool search --name '^Kinlook - \[' >/dev/null || { echo "the sample database did not open" >&2; exit 1; }
xdotool mousemove $((X + 190)) $((Y + 9)) click 1
sleep 0.3
xdotool key 6
sleep 0.5
echo "viewer with the sample open at six generations: peak resident $(awk '/VmHWM/ { print $2 }' "/proc/$viewer_pid/status") kB"
