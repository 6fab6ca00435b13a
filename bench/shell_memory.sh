#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Peak resident memory of a scripted use of the viewer at window sizes of 853x682, 1920x1080 and
# 3840x2160, beside a bare Qt window painting a line and a line of text at the same size. At each
# size both run under an Xvfb of its own whose screen is half as large again, so that the viewer's
# window comes up at about that size; the script then gives each window exactly that size. The use:
# Project, Open (its dialog starts in the sample database: Enter takes it), Generations, 6; four
# jumps through GoTo, RIN (RINs 2, 5, 11 and 23); Project, Exit. The peak is what GNU time reports
# as the maximum resident set size.
#   bench/shell_memory.sh BUILD_DIR [SIZES...]
set -euo pipefail
# shellcheck source=../tests/e2e/session.sh
source "$(dirname "$0")/../tests/e2e/session.sh"
build=$(realpath "$1")
shift
sizes=("$@")
[ ${#sizes[@]} -gt 0 ] || sizes=(853x682 1920x1080 3840x2160)
sample=$(realpath "$(dirname "$0")/../examples/sample")


# Waits until window $1 has the frame size $2 x $3.
wait_for_size() {
  for _ in $(seq 200); do
    eval "$(xdotool getwindowgeometry --shell "$1")"
    [ "$WIDTH" = "$2" ] && [ "$HEIGHT" = "$3" ] && return 0
    sleep 0.05
  done
  fail "the window did not take the size $2x$3"
}

# Peak resident kB, the last line of GNU time's report.
peak() { tail -n 1 "$1"; }

viewer_use() {
  local width=$1 height=$2
  (cd "$sample" && exec /usr/bin/time -f %M -o "$work/viewer.rss" "$build/shell/kinlook") >/dev/null 2>&1 &
  viewer_pid=$!
  wait_for_viewer_window || fail "no viewer window"
  xdotool windowsize "$window" "$width" "$height"
  wait_for_size "$window" "$width" "$height"
  eval "$(xdotool getwindowgeometry --shell "$window")"
  fx=$X
  fy=$Y
  open_menu 25 || fail "no Project menu"
  xdotool key o
  [ -n "$(find_window 'Select a directory containing a PAF database')" ] || fail "no Open dialog"
  xdotool key Return
  [ -n "$(find_window "Kinlook - \\[$sample\\]")" ] || fail "the sample database did not open"
  open_menu 188 || fail "no Generations menu"
  xdotool key 6
  for rin in 2 5 11 23; do
    open_menu 80 || fail "no GoTo menu"
    xdotool key r
    [ -n "$(find_window "Goto RIN:")" ] || fail "no Go to RIN dialog"
    xdotool type "$rin"
    xdotool key Return
    window_gone "Goto RIN:" || fail "the Go to RIN dialog stayed"
  done
  exit_by_menu || fail "the viewer did not end by its menu"
}

baseline_use() {
  local width=$1 height=$2
  rm -f "$work/painted"
  /usr/bin/time -f %M -o "$work/baseline.rss" "$build/bench/shell_minimal_qt_window" --text --painted "$work/painted" &
  local pid=$!
  local found=""
  for _ in $(seq 200); do
    found=$(xdotool search --onlyvisible --name '^Baseline$' 2>/dev/null | head -n 1) || true
    [ -n "$found" ] && break
    sleep 0.05
  done
  [ -n "$found" ] || fail "no baseline window"
  xdotool windowsize "$found" "$width" "$height"
  for _ in $(seq 200); do
    [ "$(cat "$work/painted" 2>/dev/null)" = "$width $height" ] && break
    sleep 0.05
  done
  [ "$(cat "$work/painted" 2>/dev/null)" = "$width $height" ] || fail "the baseline did not paint at ${width}x$height"
  # The baseline itself, not GNU time, which reports once its child has ended.
  kill "$(pgrep -P "$pid")"
  wait "$pid" || true
}

echo "peak resident memory, kB (viewer: open, 6 generations, four jumps, exit; baseline: a Qt window painting a line and a line of text):"
printf '  %-10s %10s %10s %10s\n' size viewer baseline difference
for size in "${sizes[@]}"; do
  width=${size%x*}
  height=${size#*x}
  display_screen="$((width * 3 / 2))x$((height * 3 / 2))x24"
  begin_session
  viewer_use "$width" "$height"
  baseline_use "$width" "$height"
  v=$(peak "$work/viewer.rss")
  b=$(peak "$work/baseline.rss")
  printf '  %-10s %10s %10s %10s\n' "$size" "$v" "$b" "$((v - b))"
  end_session
done
