#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What a user waits for, timed from outside the programs under an Xvfb of its own by
# bench/user_wait_driver (input through XTest, to the X server's Damage report), the viewer beside
# a bare Qt window doing the same (bench/shell_minimal_qt_window), the two taking turns round after
# round. Prints the medians and the viewer's ratios:
#   start     fork to the first drawing: the viewer with no database, with the 65,535-person
#             database named on the command line, and the bare window painting a line of text
#             (each at its own first size: on this large screen the viewer's is the larger;
#             bench/shell_startup.sh compares them on a screen of 1280x1024)
#   click     a click on the father's band to the new six-generation chart, windows of 1920x1080
#             and 3840x2160, against the bare window repainting all of itself on a click
#   dialog    Project, Open... in a folder of 10,000 entries to the dialog drawn, against the bare
#             window opening a dialog with a list of 10,000 entries
#   resize    the window resized between 2560x1440 and 3840x2160: the wall time to the drawing and
#             the program's CPU time, per frame
# The sizes are those of the whole windows, the viewer's menu bar in them.
#   bench/user_waits.sh BUILD_DIR [ROUNDS [WHAT...]]      (ROUNDS 5; all four unless named)
set -euo pipefail
# shellcheck source=../tests/e2e/session.sh
source "$(dirname "$0")/../tests/e2e/session.sh"
build=$(realpath "$1")
rounds=${2:-5}
shift $(($# > 1 ? 2 : 1))
what=${*:-start click dialog resize}
driver=$build/bench/user_wait_driver
minimal=$build/bench/shell_minimal_qt_window
kinlook=$build/shell/kinlook
clicks=10

display_screen=3900x2300x24
begin_session

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }

"$build/tools/kinlook-mkdb" --full 65535 "$work/db" >/dev/null
mkdir "$work/start" "$work/big"
(
  cd "$work/big"
  for i in $(seq 0 9999); do
    if [ $((i % 10)) = 9 ]; then mkdir "$(printf 'sub%06d' "$i")"; else : >"$(printf 'P%06d.DAT' "$i")"; fi
  done
  cp "$work/db"/*.DAT .
)

idle_windows=$(visible_windows)
program_pid=""
program_window=""
# Starts a program in the background in DIR and waits for its visible window.
launch() {
  local dir=$1
  shift
  (cd "$dir" && exec "$@") >>"$work/programs.log" 2>&1 &
  program_pid=$!
  wait_for "the window of $1" program_window_shown
}
program_window_shown() {
  program_window=$(xdotool search --onlyvisible --pid "$program_pid" 2>/dev/null | head -n 1) || true
  [ -n "$program_window" ]
}
end_program() {
  kill "$program_pid" 2>/dev/null || true
  wait "$program_pid" 2>/dev/null || true
}
at_session_end end_program

# The window at exactly WIDTH x HEIGHT, drawn.
size_window() {
  xdotool windowsize "$program_window" "$1" "$2"
  wait_for "the window at $1x$2" window_sized "$1" "$2"
}
window_sized() {
  window_geometry "$program_window" && [ "$WIDTH" = "$1" ] && [ "$HEIGHT" = "$2" ]
}

# Generations, 6 (its menu 190 pixels from the left, its item's mnemonic 6).
six_generations() {
  window_geometry "$program_window"
  fx=$X
  fy=$Y
  open_menu 190 || fail "the Generations menu did not open"
  xdotool key 6
}

# The display as it was before any program: the programs of the last run have all gone.
no_windows() { [ "$(visible_windows)" -eq "$idle_windows" ]; }

# The window's drawing the same in two looks in a row: the new chart is drawn whole.
drawing_settled() {
  import -window "$program_window" -depth 8 "ppm:$work/now.ppm" 2>/dev/null || return 1
  cmp -s "$work/now.ppm" "$work/last.ppm" && return 0
  mv "$work/now.ppm" "$work/last.ppm"
  return 1
}

# The menu bar takes clicks a little after the window shows: Project opens on a click, and closes.
menu_bar_ready() {
  window_geometry "$program_window"
  fx=$X
  fy=$Y
  local before
  before=$(visible_windows)
  open_menu 25 || fail "the Project menu did not open"
  xdotool key Escape
  wait_for "the Project menu to close" windows_are "$before"
}
windows_are() { [ "$(visible_windows)" -eq "$1" ]; }

# The father's line: the first black pixel down the middle of the second generation's column, which
# holds nothing above it but the father's name in blue.
father_point() {
  local width=$1 column
  column=$(((width - 10) / 6 + 5 + 10))
  local row
  row=$(import -window "$program_window" -crop "1x${2}+${column}+0" txt:- 2>/dev/null |
    awk -F'[,:]' '/#000000/ { print $2; exit }')
  [ -n "$row" ] || fail "no father's line in the viewer's chart"
  echo "$column $((row - 3))"
}

report() {  # TITLE VIEWER_FILE FLOOR_FILE FLOOR_NAME
  local v f
  v=$(median <"$2")
  f=$(median <"$3")
  printf '  %-34s viewer %8s ms   %s %8s ms   (%sx)\n' "$1" "$v" "$4" "$f" "$(ratio "$v" "$f")"
}

for part in $what; do
  case $part in
  start)
    : >"$work/start-viewer" && : >"$work/start-database" && : >"$work/start-floor"
    # No run starts while the last one's windows are still on the display.
    for _ in $(seq "$rounds"); do
      wait_for "the last run's windows to go" no_windows
      (cd "$work/start" && "$driver" start "$kinlook") >>"$work/start-viewer"
      wait_for "the last run's windows to go" no_windows
      (cd "$work/start" && "$driver" start "$kinlook" "$work/db") >>"$work/start-database"
      wait_for "the last run's windows to go" no_windows
      "$driver" start "$minimal" --text >>"$work/start-floor"
    done
    echo "fork to first drawing, median of $rounds rounds:"
    report "viewer" "$work/start-viewer" "$work/start-floor" "bare Qt window with text"
    report "viewer with a database named" "$work/start-database" "$work/start-floor" "bare Qt window with text"
    ;;
  click)
    echo "click on the father's band to the new chart, median of $rounds rounds of $clicks clicks:"
    for size in 1920x1080 3840x2160; do
      w=${size%x*}
      h=${size#*x}
      : >"$work/click-viewer" && : >"$work/click-floor"
      for _ in $(seq "$rounds"); do
        launch "$work/start" "$kinlook" "$work/db"
        size_window "$w" "$h"
        windows=$(visible_windows)
        six_generations
        wait_for "the Generations menu to close" windows_are "$windows"
        rm -f "$work/last.ppm"
        wait_for "the chart of six generations" drawing_settled
        read -r px py <<<"$(father_point "$w" "$h")"
        "$driver" click "$program_window" "$px" "$py" "$clicks" >>"$work/click-viewer"
        end_program
        launch "$work/start" "$minimal" --text
        size_window "$w" "$h"
        "$driver" click "$program_window" 200 200 "$clicks" >>"$work/click-floor"
        end_program
      done
      report "window $size" "$work/click-viewer" "$work/click-floor" "bare Qt window repainting"
    done
    ;;
  dialog)
    : >"$work/dialog-viewer" && : >"$work/dialog-floor"
    for _ in $(seq "$rounds"); do
      launch "$work/big" "$kinlook"
      menu_bar_ready
      "$driver" key "$program_window" click:25,9 o Escape 5 >>"$work/dialog-viewer"
      end_program
      launch "$work/big" "$minimal" --text --dialog 10000
      "$driver" key "$program_window" click:200,200 o Escape 5 >>"$work/dialog-floor"
      end_program
    done
    echo "key to the dialog drawn, 10,000 entries, median of $rounds rounds of 5:"
    report "Project, Open..." "$work/dialog-viewer" "$work/dialog-floor" "bare Qt dialog with a list"
    ;;
  resize)
    : >"$work/resize-viewer" && : >"$work/resize-floor"
    for _ in $(seq "$rounds"); do
      launch "$work/start" "$kinlook" "$work/db"
      size_window 2560 1440
      six_generations
      "$driver" resize "$program_window" "$program_pid" 2560x1440 3840x2160 10 >>"$work/resize-viewer"
      end_program
      launch "$work/start" "$minimal" --text
      "$driver" resize "$program_window" "$program_pid" 2560x1440 3840x2160 10 >>"$work/resize-floor"
      end_program
    done
    echo "resizing between 2560x1440 and 3840x2160, per frame, median of $rounds rounds of 10:"
    report "wall time to the drawing" "$work/resize-viewer" "$work/resize-floor" "bare Qt window"
    # The kernel counts CPU time in ticks of 10 ms: the mean of many frames, not a median.
    v=$(awk '{ s += $2 } END { printf "%.1f", s / NR }' "$work/resize-viewer")
    f=$(awk '{ s += $2 } END { printf "%.1f", s / NR }' "$work/resize-floor")
    printf '  %-34s viewer %8s ms   %s %8s ms   (%sx)\n' "CPU time (mean)" "$v" "bare Qt window" "$f" "$(ratio "$v" "$f")"
    ;;
  *) fail "no benchmark \"$part\" (start, click, dialog, resize)" ;;
  esac
done
