#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the README's pictures of the bundled sample database with kinlook-export: the screen chart at
# six generations, the printed page (its PDF drawn as an image by pdftoppm), and a person's page of
# its web site (as headless Chromium shows it); and of the viewer itself under Xvfb and openbox, with
# the tests' fonts: the GoTo menu, and the Name dialog finding "grun". Run it again after a
# change to the chart or the page, look at the pictures, and commit docs/pictures/.
#   scripts/make_pictures.sh [BUILD_DIR]    (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
build=${1:-build}
cmake -S . -B "$build" >/dev/null
cmake --build "$build" -j"$(nproc)" --target kinlook-export kinlook >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Qt's offscreen platform, whatever the desktop: the pictures come out the same on every machine.
export QT_QPA_PLATFORM=offscreen
mkdir -m 0700 "$work/runtime"
export XDG_RUNTIME_DIR="$work/runtime"

export_tool="$build/tools/kinlook-export"
pictures=docs/pictures
mkdir -p "$pictures"
"$export_tool" examples/sample --generations 6 --size 1280x900 --png "$pictures/chart-six-generations.png"
"$export_tool" examples/sample --pdf "$work/page.pdf"
pdftoppm -png -r 100 -singlefile "$work/page.pdf" "$work/page"
mv "$work/page.png" "$pictures/printed-page.png"
"$export_tool" examples/sample --site "$work/site"
# Chromium as root has no sandbox to drop into; a profile of its own, nothing fetched.
sandbox=()
[ "$(id -u)" -eq 0 ] && sandbox=(--no-sandbox)
HOME="$work" chromium --headless "${sandbox[@]}" --disable-gpu --no-first-run --disable-background-networking \
  --disable-component-update --disable-sync --hide-scrollbars --user-data-dir="$work/chromium" \
  --window-size=1000,1500 --screenshot="$pictures/site-person-page.png" "file://$work/site/p/101.html" 2>/dev/null

# The viewer on a display of its own: the frame's corner, then a crop of the screen around it.
unset QT_QPA_PLATFORM
Xvfb -displayfd 3 -screen 0 1100x800x24 -nolisten tcp -noreset 3>"$work/display" >/dev/null 2>&1 &
xvfb_pid=$!
trap 'kill ${viewer_pid:-} ${wm_pid:-} "$xvfb_pid" 2>/dev/null; rm -rf "$work"' EXIT
until [ -s "$work/display" ]; do sleep 0.1; done
DISPLAY=:$(head -n 1 "$work/display")
export DISPLAY
openbox >/dev/null 2>&1 &
wm_pid=$!
cp -r examples/sample "$work/family"
(cd "$work/family" && FONTCONFIG_FILE="$OLDPWD/tests/support/fonts.conf" exec "$OLDPWD/$build/shell/kinlook" .) \
  >/dev/null 2>&1 &
viewer_pid=$!
until window=$(xdotool search --onlyvisible --name '^Kinlook - ' 2>/dev/null | head -n 1) && [ -n "$window" ]; do
  sleep 0.1
done
sleep 1  # the first paint and the window manager's frame
crop=$(xwininfo -id "$window" | awk '/Absolute upper-left X/ {x = $4} /Absolute upper-left Y/ {y = $4}
  /Width/ {w = $2} /Height/ {h = $2} END { printf "%dx%d+%d+%d", w + 2, h + 26, x - 1, y - 25 }')
xdotool windowactivate --sync "$window" key alt+g
sleep 0.5
import -window root -crop "$crop" +repage "$pictures/goto-menu.png"
xdotool key n
sleep 0.5
xdotool type --delay 40 grun
xdotool key Down Down
sleep 0.5
import -window root -crop "$crop" +repage "$pictures/name-dialog.png"
echo "wrote $pictures/chart-six-generations.png, $pictures/printed-page.png, $pictures/site-person-page.png,"
echo "      $pictures/goto-menu.png and $pictures/name-dialog.png"
