#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the fuzz targets (clang, AddressSanitizer, UndefinedBehaviorSanitizer, libFuzzer) in
# build-fuzz and runs each for SECONDS (default 300), one after the other. Each keeps what it
# finds in build-fuzz/fuzz/found/<target>/ for the next run; a crash is written to
# build-fuzz/fuzz/crash-<hash> and ends the run with its report.
#   scripts/fuzz.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-300}
dir=$PWD/build-fuzz

CXX=clang++ cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKINLOOK_FUZZ=ON -DKINLOOK_WITH_QT=OFF \
  -DKINLOOK_BENCHMARKS=OFF -DKINLOOK_SANITIZE=ON -DCMAKE_CXX_FLAGS=-fsanitize=fuzzer-no-link >/dev/null
cmake --build "$dir" -j"$(nproc)" --target fuzz_database fuzz_gedcom fuzz_printer_dc fuzz_goto_rin

for target in fuzz_database fuzz_gedcom fuzz_printer_dc fuzz_goto_rin; do
  found=$dir/fuzz/found/$target
  log=$dir/fuzz/$target.log
  mkdir -p "$found"
  echo "== $target, $seconds s (log: $log)"
  status=0
  "$dir/fuzz/$target" "$found" "$dir/fuzz/corpus/$target" -max_total_time="$seconds" -max_len=65536 \
    -timeout=10 -artifact_prefix="$dir/fuzz/" -print_final_stats=1 >"$log" 2>&1 || status=$?
  grep -E '^(stat::(number_of_executed_units|new_units_added|peak_rss_mb)|Done)' "$log" || true
  if [ "$status" -ne 0 ]; then
    grep -E 'ERROR|SUMMARY|FUZZ_CHECK|fuzz_.*\.cpp:[0-9]+:|Test unit written' "$log" >&2 || true
    echo "$target failed" >&2
    exit 1
  fi
done
