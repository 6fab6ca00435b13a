#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Kinlook and runs the whole test suite twice: as built normally and under
# AddressSanitizer and UndefinedBehaviorSanitizer; then runs each fuzz target briefly
# (scripts/fuzz.sh runs them for longer). Every stage runs even when one before it failed; the
# end is a summary of what failed, and the status is not zero when anything did. A group of
# tests that skipped says why in one line.
set -uo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh || { echo "scripts/setup.sh failed: the packages the tests need are not all installed" >&2; exit 1; }
jobs=$(nproc)
failed=()

# The reasons the skipped tests of a build folder gave, one line each with how many gave it.
report_skips() {
  local log=$1/Testing/Temporary/LastTest.log
  [ -f "$log" ] || return 0
  sed -n 's/^SKIP: //p' "$log" | sort | uniq -c | while read -r count reason; do
    echo "skipped: $count test(s): $reason"
  done
}

# run_stage NAME BUILD_DIR CTEST_OPTIONS -- CMAKE_OPTIONS...; BUILD_TARGETS in the environment
# builds only those.
run_stage() {
  local name=$1 dir=$2 ctest_options=$3
  shift 4
  echo "=== $name"
  if ! cmake -S . -B "$dir" "$@" >/dev/null; then
    failed+=("$name: configure")
    return
  fi
  local targets=()
  for t in ${BUILD_TARGETS:-}; do targets+=(--target "$t"); done
  if ! cmake --build "$dir" -j"$jobs" "${targets[@]}"; then
    failed+=("$name: build")
    return
  fi
  # shellcheck disable=SC2086  # the options are a word list
  (cd "$dir" && ctest --output-on-failure -j"$jobs" --timeout 300 $ctest_options)
  local status=$?
  report_skips "$dir"
  if [ "$status" -ne 0 ]; then
    local tests
    tests=$(cut -d: -f2 "$dir/Testing/Temporary/LastTestsFailed.log" 2>/dev/null | tr '\n' ' ')
    failed+=("$name: ${tests:-ctest failed}")
  fi
}

run_stage "normal build" build "" -- -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON
run_stage "sanitizer build" build-sanitize "" -- -DCMAKE_BUILD_TYPE=Debug -DKINLOOK_SANITIZE=ON \
  -DKINLOOK_BENCHMARKS=OFF -DBUILD_TESTING=ON
# The fuzz targets, built with clang, each run a fixed number of times from its seeds.
CXX=clang++ BUILD_TARGETS="fuzz_database fuzz_gedcom fuzz_printer_dc fuzz_goto_rin" \
  run_stage "fuzz targets" build-fuzz "-L fuzz" -- -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKINLOOK_FUZZ=ON \
  -DKINLOOK_WITH_QT=OFF -DKINLOOK_BENCHMARKS=OFF -DBUILD_TESTING=ON -DKINLOOK_SANITIZE=ON \
  -DCMAKE_CXX_FLAGS=-fsanitize=fuzzer-no-link

echo "=== summary"
if [ ${#failed[@]} -eq 0 ]; then
  echo "all stages passed: normal build, sanitizer build, fuzz targets"
  exit 0
fi
for f in "${failed[@]}"; do echo "FAILED: $f"; done
exit 1
