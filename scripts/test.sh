#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Kinlook and runs the whole test suite twice: as built normally and under
# AddressSanitizer and UndefinedBehaviorSanitizer; then runs each fuzz target briefly
# (scripts/fuzz.sh runs them for longer).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
jobs=$(nproc)

run_suite() {
  local dir=$1; shift
  cmake -S . -B "$dir" "$@" >/dev/null
  cmake --build "$dir" -j"$jobs"
  (cd "$dir" && ctest --output-on-failure -j"$jobs" --timeout 300)
}

run_suite build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON
run_suite build-sanitize -DCMAKE_BUILD_TYPE=Debug -DKINLOOK_SANITIZE=ON -DKINLOOK_BENCHMARKS=OFF -DBUILD_TESTING=ON

# The fuzz targets, built with clang, each run a fixed number of times from its seeds.
fuzz_dir=build-fuzz
CXX=clang++ cmake -S . -B "$fuzz_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKINLOOK_FUZZ=ON -DKINLOOK_WITH_QT=OFF \
  -DKINLOOK_BENCHMARKS=OFF -DBUILD_TESTING=ON -DKINLOOK_SANITIZE=ON -DCMAKE_CXX_FLAGS=-fsanitize=fuzzer-no-link >/dev/null
cmake --build "$fuzz_dir" -j"$jobs" --target fuzz_database fuzz_gedcom fuzz_printer_dc fuzz_goto_rin
(cd "$fuzz_dir" && ctest --output-on-failure -L fuzz --timeout 300)
