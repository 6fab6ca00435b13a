#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up to the first drawing on the window, under an Xvfb of its own: the viewer against two bare
# Qt windows, one painting a line and one painting a line and a line of text (the floor for any
# window with text: it sets up fonts). Each run is timed by bench/user_wait_driver start from the fork
# to the first change of the window's pixels (the X server's Damage report). The three programs take
# turns, run after run, with a pause of PAUSE seconds before each run so that no run starts while the
# last one's X resources are still being freed. Prints the medians and the viewer's ratios.
#   bench/shell_startup.sh BUILD_DIR [RUNS [PAUSE]]      (RUNS 20, PAUSE 0.3)
set -euo pipefail
# shellcheck source=../tests/e2e/session.sh
source "$(dirname "$0")/../tests/e2e/session.sh"
build=$(realpath "$1")
runs=${2:-20}
pause=${3:-0.3}
timer=("$build/bench/user_wait_driver" start)
minimal=$build/bench/shell_minimal_qt_window

begin_session

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

: >"$work/viewer.txt"
: >"$work/line.txt"
: >"$work/text.txt"
# The viewer starts in a folder without a database, as from a desktop menu.
mkdir "$work/start"
for _ in $(seq "$runs"); do
  sleep "$pause"
  (cd "$work/start" && "${timer[@]}" "$build/shell/kinlook") >>"$work/viewer.txt"
  sleep "$pause"
  "${timer[@]}" "$minimal" >>"$work/line.txt"
  sleep "$pause"
  "${timer[@]}" "$minimal" --text >>"$work/text.txt"
done
viewer=$(median <"$work/viewer.txt")
line=$(median <"$work/line.txt")
text=$(median <"$work/text.txt")
echo "fork to first drawing, median of $runs alternating runs, ${pause} s pause before each:"
echo "  viewer:                          $viewer ms"
echo "  Qt window painting a line:       $line ms   (viewer $(awk -v a="$viewer" -v b="$line" 'BEGIN { printf "%.2f", a / b }')x)"
echo "  Qt window with a line of text:   $text ms   (viewer $(awk -v a="$viewer" -v b="$text" 'BEGIN { printf "%.2f", a / b }')x)"
