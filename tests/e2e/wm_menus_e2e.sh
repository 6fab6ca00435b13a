#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The viewer's menus from the keyboard and the pointer under a real window manager (openbox beside
# Xvfb): Alt+P, O opens the Open dialog every time; F10 activates the bar on its first title, which
# shows highlighted, and Return opens it; Escape out of a popup leaves its title highlighted; the
# pointer on a separator clears the status box.
#   wm_menus_e2e.sh KINLOOK SAMPLE_DIR
set -euo pipefail
# shellcheck source=session.sh
source "$(dirname "$0")/session.sh"
kinlook=$(realpath "$1")
sample=$(realpath "$2")
probe=$e2e_tools/e2e_probe

begin_session wm
measure_desktop_font

start_viewer
open_title="Select a directory containing a PAF database"

screenshot() {
  import -window root "$work/shot.png"
  convert "$work/shot.png" "$work/shot.ppm"
  echo "$work/shot.ppm"
}
# shellcheck disable=SC2086
status_box() { "$probe" status "$(screenshot)" $frame "$text_height"; }
# A checksum of the menu bar's pixels.
menu_bar() {
  import -window root "$work/bar.png"
  convert "$work/bar.png" -crop "$((fw - 4))x16+$((fx + 2))+$((fy + 1))" +repage -format '%#' info:
}

# The checksum that $1 prints is (same) or is not (changed) $3.
checksum_is() {
  local now
  now=$($1)
  if [ "$2" = same ]; then [ "$now" = "$3" ]; else [ "$now" != "$3" ]; fi
}
# Waits until the checksum that $1 prints is (same) or is not (changed) $3; else fails with $4.
expect() { poll checksum_is "$1" "$2" "$3" || fail "timed out after $e2e_deadline s: $4"; }

windows_are() { [ "$(visible_windows)" -eq "$1" ]; }
# Waits for as many shown windows as $1 (one more than idle: a popup).
expect_windows() {
  poll windows_are "$1" || fail "timed out after $e2e_deadline s: $2 (windows: $(visible_windows), not $1)"
}

# The idle screen: the banner and no title highlighted. The window takes the keyboard once it is
# active, which a click on its chart makes sure of.
xdotool mousemove $((fx + fw - 40)) $((fy + 200)) click 1
banner=$(status_box)
idle_bar=$(menu_bar)
idle=$(visible_windows)

# 1. Alt+P, O opens the Open dialog three times in a row (Project, never Print in turn).
for round in 1 2 3; do
  xdotool key alt+p
  expect_windows $((idle + 1)) "Alt+P opened no popup (round $round)"
  xdotool key o
  [ -n "$(find_window "$open_title")" ] || fail "Alt+P, O did not open the Open dialog (round $round)"
  xdotool key Escape
  window_gone "$open_title" || fail "Escape did not close the Open dialog (round $round)"
  expect status_box same "$banner" "the banner did not come back after the Open dialog (round $round)"
done

# 2. F10 activates the bar with Project highlighted, without a popup; Return opens Project, whose
# O is Open; a second F10 leaves the bar.
xdotool key F10
expect menu_bar changed "$idle_bar" "F10 highlighted no title"
f10_bar=$(menu_bar)
[ "$(visible_windows)" -eq "$idle" ] || fail "F10 opened a popup"
xdotool key F10
expect menu_bar same "$idle_bar" "a second F10 left a title highlighted"
xdotool key F10
expect menu_bar same "$f10_bar" "F10 did not activate the bar again"
xdotool key Return
expect_windows $((idle + 1)) "Return on the active bar opened no popup"
xdotool key o
[ -n "$(find_window "$open_title")" ] || fail "F10, Return, O did not open the Open dialog"
xdotool key Escape
window_gone "$open_title" || fail "Escape did not close the Open dialog"

# 3. Escape out of the popup leaves Project highlighted as F10 does; a second Escape leaves the bar.
xdotool key alt+p
expect_windows $((idle + 1)) "Alt+P opened no popup"
xdotool key Escape
expect_windows "$idle" "Escape did not close the popup"
expect menu_bar same "$f10_bar" "Escape out of the popup left Project not highlighted"
xdotool key Escape
expect menu_bar same "$idle_bar" "a second Escape left a title highlighted"
expect status_box same "$banner" "the banner did not come back after the menu closed"

# 4. The pointer on Open shows its help; on the separator below it, the box is cleared, as for the
# popup's title when the pointer has not reached an item yet.
xdotool mousemove $((fx + 25)) $((fy + 9)) click 1
expect_windows $((idle + 1)) "a click on Project opened no popup"
expect status_box changed "$banner" "opening Project did not clear the status box"
cleared=$(status_box)
# The popup: the shown override-redirect window below the bar (Qt keeps a 1 x 1 one off the screen).
popup=""
for id in $(xdotool search --onlyvisible --name '' 2>/dev/null); do
  [ "$id" != "$window" ] && [[ "$(xwininfo -id "$id")" == *"Override Redirect State: yes"* ]] || continue
  window_geometry "$id"
  [ "$Y" -gt "$fy" ] && [ "$WIDTH" -gt 20 ] && { popup=$id; break; }
done
[ -n "$popup" ] || fail "the popup's window was not found"
# The separators are the rows of the popup's right part that differ from its background (no item is
# highlighted yet); the first group of them is the separator below Open.
import -window root "$work/popup.png"
column=$((X + WIDTH - 8))
background=""
separator=""
while read -r row colour; do
  [ -z "$background" ] && { background=$colour; continue; }
  [ "$colour" != "$background" ] && { separator=$row; break; }
done < <(convert "$work/popup.png" -crop "1x$((HEIGHT - 8))+${column}+$((Y + 4))" +repage txt:- |
  sed -n 's/^0,\([0-9]*\): .* \(#[0-9A-F]*\) .*/\1 \2/p')
[ -n "$separator" ] || fail "no separator was found in the Project popup"
separator_y=$((Y + 4 + separator))
xdotool mousemove $((X + WIDTH / 2)) $(((Y + separator_y) / 2))
expect status_box changed "$cleared" "the pointer on Open showed no help text"
xdotool mousemove $((X + WIDTH / 2)) "$separator_y"
expect status_box same "$cleared" "the pointer on the separator did not clear the status box"
xdotool key Escape Escape
expect status_box same "$banner" "the banner did not come back after the menu closed"

exit_by_menu || { cat "$work/viewer.log" >&2; fail "Exit did not end the viewer with status 0"; }
echo "window manager menus e2e passed"
