#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the README's pictures of the bundled sample database with kinlook-export: the screen chart at
# six generations, the printed page (its PDF drawn as an image by pdftoppm), and a person's page of
# its web site (as headless Chromium shows it). Run it again after a
# change to the chart or the page, look at the pictures, and commit docs/pictures/.
#   scripts/make_pictures.sh [BUILD_DIR]    (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
build=${1:-build}
cmake -S . -B "$build" >/dev/null
cmake --build "$build" -j"$(nproc)" --target kinlook-export >/dev/null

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
echo "wrote $pictures/chart-six-generations.png, $pictures/printed-page.png and $pictures/site-person-page.png"
