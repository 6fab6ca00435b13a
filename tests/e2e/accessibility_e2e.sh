#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real viewer on a desktop's buses: with a private session bus and the accessibility bus beside
# it, the viewer joins the session bus with one connection, its window joins the accessibility bus
# (where screen readers find it), and what a screen reader reads there is right: the chart's people by
# name and RIN with their detail lines over their bands, the focus moved by Right and announced (and
# the dotted focus mark on the screen around that band, absent before the first key), the
# status bar's help for a highlighted menu item, the Open dialog's named field and lists. Project,
# Exit still ends it with status 0 and nothing said.
#
#   accessibility_e2e.sh KINLOOK KINLOOK_EXPORT SAMPLE_DIR      (run under dbus-run-session)
set -euo pipefail

# shellcheck source=session.sh
source "$(dirname "$0")/session.sh"
kinlook=$(realpath "$1")
export_tool=$(realpath "$2")
sample=$(realpath "$3")
# Reads the accessible tree as a screen reader does; its waits have the session's deadline.
tree="$(dirname "$0")/accessible_tree.py"
export KINLOOK_E2E_DEADLINE=$e2e_deadline

[ -n "${DBUS_SESSION_BUS_ADDRESS:-}" ] || fail "no session bus: run under dbus-run-session"
launcher=/usr/libexec/at-spi-bus-launcher
[ -x "$launcher" ] || fail "no $launcher (at-spi2-core)"

launcher_pid=""
begin_session
at_session_end '[ -n "$launcher_pid" ] && kill "$launcher_pid"'

export LSAN_OPTIONS=${LSAN_OPTIONS:+$LSAN_OPTIONS:}print_suppressions=0

# bus_call BUS METHOD [ARGUMENTS...]: a call to the bus itself, its reply's values on one line.
bus_call() {
  local bus=$1 method=$2
  shift 2
  dbus-send --bus="$bus" --print-reply=literal --dest=org.freedesktop.DBus / "org.freedesktop.DBus.$method" "$@"
}

# connections_of BUS PID: how many connections process PID holds on BUS.
connections_of() {
  local count=0 name
  for name in $(bus_call "$1" ListNames | tr ' ' '\n' | grep '^:'); do
    [ "$(bus_call "$1" GetConnectionUnixProcessID "string:$name" 2>/dev/null | awk '{ print $2 }')" = "$2" ] &&
      count=$((count + 1))
  done
  echo "$count"
}

"$launcher" >"$work/launcher.log" 2>&1 &
launcher_pid=$!
a11y_bus_owned() { bus_call "$DBUS_SESSION_BUS_ADDRESS" NameHasOwner string:org.a11y.Bus | grep -q true; }
wait_for "the accessibility bus" a11y_bus_owned
a11y_bus=$(dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress | tr -d ' ') ||
  fail "the accessibility bus did not start"

# As with a screen reader running: Qt's bridge joins the accessibility bus at once.
viewer_prefix=(env QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1)
start_viewer

joined=0
viewer_joined() { joined=$(connections_of "$a11y_bus" "$viewer_pid"); [ "$joined" -ge 1 ]; }
poll viewer_joined || true
[ "$joined" -eq 1 ] || fail "the viewer holds $joined connections on the accessibility bus, not 1"
session=$(connections_of "$DBUS_SESSION_BUS_ADDRESS" "$viewer_pid")
[ "$session" -eq 1 ] || fail "the viewer holds $session connections on the session bus, not 1"

# What a screen reader reads, through the accessibility bus.
open_sample
"$tree" chart "$viewer_pid" "$export_tool" "$sample" || fail "the chart reads wrong"
# The focus mark shows only once a key of the chart is pressed. (Absent: one look at the screen.)
"$tree" mark "$viewer_pid" "Friedericke QUELLENBROCKART, RIN 1" absent || fail "the focus mark shows before any key"
# The sample's RIN 1 has RIN 101 as father.
"$tree" focus "$viewer_pid" "Samuel QUELLENBROCKART, RIN 101" xdotool key Right || fail "Right moved no focus"
"$tree" mark "$viewer_pid" "Samuel QUELLENBROCKART, RIN 101" shown || fail "no focus mark after Right"
open_menu 25 || fail "the Project menu did not open"
xdotool key Down
"$tree" status "$viewer_pid" "Allows you to search for a PAF database and open it for viewing" ||
  fail "the status bar does not read the menu help"
xdotool key Escape Escape
"$tree" status "$viewer_pid" "Kinlook for Windows by Quellenbrockart" || fail "the status bar does not read the banner"
open_menu 25 || fail "the Project menu did not open"
xdotool key o
[ -n "$(find_focused_window "Select a directory containing a PAF database")" ] || fail "no Open dialog"
"$tree" open-dialog "$viewer_pid" || fail "the Open dialog reads wrong"
# Back on the chart, the focused person is announced again.
"$tree" focus "$viewer_pid" "Samuel QUELLENBROCKART, RIN 101" xdotool key Escape ||
  fail "the focused person was not announced when the chart took the focus back"
window_gone "Select a directory containing a PAF database" || fail "the Open dialog did not close"

exit_by_menu || fail "Project, Exit did not end the viewer with status 0"
[ ! -s "$work/viewer.log" ] || fail "the viewer said something"
echo "PASS"
