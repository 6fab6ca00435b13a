#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The end-to-end session (session.sh) keeps its promises: a viewer it starts has the tests' fonts
# and measures the text height that they give (the status line sits where that height puts it), it
# finds no printer and reaches no print service, even with CUPS_SERVER set to a service that takes
# connections and never answers (as a hung print service of the machine), and it is on the session's
# own bus; and at its end the viewer, the window manager, the bus, the display and the work folder
# are gone.
#   session_e2e.sh KINLOOK SAMPLE_DIR
set -euo pipefail
# shellcheck source=session.sh
source "$(dirname "$0")/session.sh"
kinlook=$(realpath "$1")
sample=$(realpath "$2")
probe=$e2e_tools/e2e_probe
fonts=$(realpath "$(dirname "$0")/../support/fonts.conf")

# The machine's print service, hung: it takes connections and never answers.
outside=$(mktemp -d)
"$e2e_tools/print_service_proxy" "$outside/port" silent >"$outside/log" 2>&1 &
hung_pid=$!
trap 'kill "$hung_pid" 2>/dev/null; rm -rf "$outside"' EXIT
port_written() { [ -s "$outside/port" ]; }
wait_for "the hung print service to listen" port_written
export CUPS_SERVER=127.0.0.1:$(cat "$outside/port")

# A session of its own in a child, as a script runs it (with no bus of its own, as ctest runs it);
# it tells what it started, then ends.
cat >"$outside/child.sh" <<'CHILD'
set -euo pipefail
source "$1/session.sh"
kinlook=$2
sample=$3
begin_session wm
measure_desktop_font
start_viewer
echo "fonts=$FONTCONFIG_FILE face='$desktop_face' text_height=$text_height"
tr '\0' '\n' <"/proc/$viewer_pid/environ" | grep -E '^(FONTCONFIG_FILE|CUPS_SERVER|DBUS_SESSION_BUS_ADDRESS)=' | sed 's/^/viewer_/'
echo "frame='$frame' work=$work pids='$xvfb_pid $bus_pid $wm_pid $viewer_pid'"
# The empty chart of four generations, its status line where the measured text height puts it.
# shellcheck disable=SC2086
chart_right() { import -window root "$work/shot.png" && convert "$work/shot.png" "$work/shot.ppm" && "$e2e_tools/e2e_probe" chart "$work/shot.ppm" $frame "$text_height" 4 2>"$work/probe.log"; }
poll chart_right || { cat "$work/probe.log" >&2; echo chart=wrong; exit 0; }
echo chart=right
# Print, Pedigree finds no printer: no printing dialog but a box that says so, and once Escape has
# answered it the window takes the next command.
print_pedigree
[ -n "$(find_focused_window Kinlook)" ] || fail "no box told that there is no printer"
xdotool key Escape
window_gone Kinlook || fail "the box of the failed print job stayed"
no_window_named "Pedigree Print" || fail "a printing dialog showed"
show_about
xdotool key Escape
window_gone "About..." || fail "the About box did not close"
echo printed=nothing
CHILD
env -u DBUS_SESSION_BUS_ADDRESS bash "$outside/child.sh" "$(dirname "$(realpath "$0")")" "$kinlook" "$sample" >"$outside/child.out" 2>"$outside/child.err" ||
  { cat "$outside/child.err" >&2; echo "FAIL: the child session failed" >&2; exit 1; }
report=$(cat "$outside/child.out")
echo "$report"
value() { sed -n "s/.*\\b$1=\\('[^']*'\\|[^ ]*\\).*/\\1/p" <<<"$report" | tr -d "'" | head -n 1; }

[ "$(value fonts)" = "$fonts" ] || fail "the session's fonts are $(value fonts), not the tests' $fonts"
[ "$(value viewer_FONTCONFIG_FILE)" = "$fonts" ] || fail "the viewer runs with the fonts $(value viewer_FONTCONFIG_FILE)"
# The tests' file makes DejaVu Sans the desktop font, whatever the machine prefers.
[ "$(value face)" = "DejaVu Sans" ] || fail "the desktop font is $(value face), not DejaVu Sans"
grep -q '^chart=right$' <<<"$report" ||
  { cat "$outside/child.err" >&2; fail "the viewer's status line is not where a text height of $(value text_height) puts it"; }
viewer_cups=$(value viewer_CUPS_SERVER)
case $viewer_cups in
  /*) [ ! -e "$viewer_cups" ] || fail "something holds the viewer's print service socket $viewer_cups" ;;
  *) fail "the viewer's print service is $viewer_cups, not a local socket nobody holds" ;;
esac
[[ "$(value viewer_DBUS_SESSION_BUS_ADDRESS)" == "unix:path=$(value work)/"* ]] ||
  fail "the viewer is not on the session's own bus: $(value viewer_DBUS_SESSION_BUS_ADDRESS)"
grep -q '^printed=nothing$' <<<"$report" || fail "Print, Pedigree did not leave the window usable"
! grep -q accepted "$outside/log" || fail "a program of the session connected to the machine's print service"

# Everything the session started has ended, and its folder is gone.
for pid in $(value pids); do
  ! kill -0 "$pid" 2>/dev/null || fail "process $pid of the session still runs"
done
[ ! -e "$(value work)" ] || fail "the session's folder $(value work) is still there"
echo "session e2e passed"
