#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the README's pictures of the bundled sample database with kinlook-export: the screen chart at
# six generations, and the printed page (its PDF drawn as an image by pdftoppm). Run it again after a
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
echo "wrote $pictures/chart-six-generations.png and $pictures/printed-page.png"
