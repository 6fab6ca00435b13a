#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs benchmarks of the build under an Xvfb of their own, with a screen large enough for a
# 3840 x 2160 client area and its menu bar. Benchmark options pass through.
#   bench/x_benchmarks.sh BUILD_DIR [OPTIONS...]             chart_paint_bench, shell_click_bench
#   BENCHMARKS="dialogs_open_dialog_bench" bench/x_benchmarks.sh BUILD_DIR [OPTIONS...]
set -euo pipefail
# shellcheck source=../tests/e2e/session.sh
source "$(dirname "$0")/../tests/e2e/session.sh"
build=$(realpath "$1")
shift
display_screen=3900x2300x24
begin_session
for bench in ${BENCHMARKS:-chart_paint_bench shell_click_bench}; do
  "$build/bench/$bench" "$@"
done
