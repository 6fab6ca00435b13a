#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The viewer's command line, end to end under a window manager (openbox beside Xvfb): `kinlook DIR`
# starts with the chart the Open dialog gives for DIR, `kinlook DIR/indiv2.dat` opens DIR, a
# directory without a database is refused with one line and the viewer starts empty, Qt's -display
# reaches Qt, --help and --version need no display, and a wrong option ends with status 2.
#   wm_command_line_e2e.sh KINLOOK SAMPLE_DIR VERSION
set -euo pipefail
# shellcheck source=session.sh
source "$(dirname "$0")/session.sh"
kinlook=$(realpath "$1")
sample=$(realpath "$2")
version=$3

begin_session wm

# tree/start holds no database; tree/data/sample is the sample, tree/lower a copy in lower case.
tree=$work/tree
mkdir -p "$tree/start" "$tree/data" "$tree/lower"
cp -r "$sample" "$tree/data/sample"
database=$(realpath "$tree/data/sample")
for f in "$database"/*; do cp "$f" "$tree/lower/$(basename "$f" | tr '[:upper:]' '[:lower:]')"; done
lower=$(realpath "$tree/lower")

# Starts the viewer in $viewer_dir with the arguments given, with env's options $viewer_env; its
# window is the one titled $title.
viewer_dir=$tree/start
viewer_env=()
start_viewer() {
  (cd "$viewer_dir" && exec env "${viewer_env[@]}" "$kinlook" "$@") >"$work/viewer.out" 2>"$work/viewer.err" &
  viewer_pid=$!
  window=$(find_window "$title")
  [ -n "$window" ] || { cat "$work/viewer.err" >&2; fail "no window titled $title for: kinlook $*"; }
  window_geometry "$window"
  read -r fx fy fw fh <<<"$X $Y $WIDTH $HEIGHT"
}
chart_crop() { import -window root "$work/shot.png"; convert "$work/shot.png" -crop "$((fw - 40))x$((fh - 120))+$((fx + 20))+$((fy + 40))" +repage "$@"; }
chart_ink() { chart_crop -colorspace Gray -threshold 50% -negate -format '%[fx:mean]' info:; }
# Waits until the chart holds names (more ink than the empty chart), then prints its signature.
chart_has_names() { awk -v a="$(chart_ink)" -v b="$empty_ink" 'BEGIN { exit !(a > b + 0.002) }'; }
names_signature() {
  poll chart_has_names || fail "timed out after $e2e_deadline s waiting for names on the chart: $1"
  chart_crop -format '%#' info:
}
end_viewer() { exit_by_menu || { cat "$work/viewer.err" >&2; fail "$1: Exit did not end the viewer with status 0"; }; }

# 1. --help and --version answer without a display; a wrong option or a second directory ends with 2.
out=$(env -u DISPLAY "$kinlook" --help) || fail "--help did not end with 0"
grep -q '^Usage: kinlook \[OPTION\]... \[DIRECTORY\]$' <<<"$out" || fail "--help printed: $out"
out=$(env -u DISPLAY "$kinlook" --version) || fail "--version did not end with 0"
[ "$out" = "kinlook $version" ] || fail "--version printed: $out"
for args in "--bogus" "$database $lower"; do
  status=0
  # shellcheck disable=SC2086
  "$kinlook" $args >"$work/bad.out" 2>"$work/bad.err" || status=$?
  [ "$status" -eq 2 ] || fail "kinlook $args ended with $status, not 2"
  grep -q "^kinlook: " "$work/bad.err" || fail "kinlook $args said: $(cat "$work/bad.err")"
  [ -s "$work/bad.out" ] && fail "kinlook $args wrote to standard output"
done

# 2. A directory without a database: one line on standard error, the empty viewer.
title="Kinlook For Windows"
start_viewer "$tree/start"
empty_ink=$(chart_ink)
expected="kinlook: $tree/start is not a database directory: it must hold INDIV2.DAT, MARR2.DAT and NAME2.DAT"
[ "$(cat "$work/viewer.err")" = "$expected" ] || fail "the refused directory gave: $(cat "$work/viewer.err")"

# 3. The sample opened through the Open dialog, from a viewer started in it: the chart to compare with.
end_viewer "the refused directory"
viewer_dir=$database
start_viewer
open_menu 25 || fail "the Project menu did not open"
xdotool key o
[ -n "$(find_window "Select a directory containing a PAF database")" ] || fail "the Open dialog did not show"
xdotool key Return
title="Kinlook - \\[$database\\]"
[ -n "$(find_window "$title")" ] || fail "the Open dialog did not open the sample"
by_dialog=$(names_signature "the sample opened in the Open dialog")
end_viewer "after the Open dialog"
viewer_dir=$tree/start

# 4. kinlook ../data/sample: the same title and chart from the start, and the GoTo items work.
start_viewer ../data/sample
[ -s "$work/viewer.err" ] && fail "kinlook DIR said: $(cat "$work/viewer.err")"
[ "$(names_signature "kinlook DIR")" = "$by_dialog" ] || fail "kinlook DIR shows another chart than the Open dialog"
open_menu 80 || fail "the GoTo menu did not open"
xdotool key r
[ -n "$(find_window "Goto RIN:")" ] || fail "GoTo, RIN is not enabled after kinlook DIR"
xdotool key Escape
window_gone "Goto RIN:" || fail "Escape did not cancel GoTo, RIN"
end_viewer "kinlook DIR"

# 5. kinlook DIR/indiv2.dat (lower case) opens DIR; -display, taken by Qt, finds the display.
title="Kinlook - \\[$lower\\]"
viewer_env=(-u DISPLAY)
start_viewer -display "$DISPLAY" "$lower/indiv2.dat"
names_signature "kinlook -display D DIR/indiv2.dat" >/dev/null
end_viewer "kinlook -display D DIR/indiv2.dat"
echo "window manager command line e2e passed"
