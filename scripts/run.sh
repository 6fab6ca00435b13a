#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the viewer and kinlook-export, without the tests, and starts the viewer in the bundled sample
# database, so that Project, Open shows it at once.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh run
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF >/dev/null
cmake --build build -j"$(nproc)" --target kinlook kinlook-export
cd examples/sample
exec ../../build/shell/kinlook
