#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A configure with BUILD_TESTING=OFF succeeds and looks at no file of a test-only package: one that
# scripts/setup.sh installs for the tests alone, and that the packages for building and running (and
# what they pull in) do not bring. The same configure with the tests on must look at some of them,
# or the check itself sees nothing.
#   configure_without_tests_test.sh SOURCE_DIR CXX_COMPILER
set -euo pipefail
source=$(realpath "$1")
compiler=$2

fail() { echo "FAIL: $*" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The test-only packages, and every file (not folder) they hold, as real paths.
"$source/scripts/setup.sh" --list package | LC_ALL=C sort -u >"$work/build-packages"
"$source/scripts/setup.sh" --list test | LC_ALL=C sort -u >"$work/all-packages"
# shellcheck disable=SC2046
apt-cache depends --recurse --installed --no-recommends --no-suggests --no-conflicts --no-breaks \
    --no-replaces --no-enhances $(cat "$work/build-packages") |
  grep -v '^ ' | sed 's/:.*//' | LC_ALL=C sort -u >"$work/build-closure"
LC_ALL=C comm -23 "$work/all-packages" "$work/build-closure" >"$work/test-only"
[ -s "$work/test-only" ] || fail "no test-only package found"
while read -r package; do
  dpkg -L "$package" 2>/dev/null || fail "$package is not installed"
done <"$work/test-only" >"$work/listed"
while read -r path; do
  [ -d "$path" ] || [ ! -e "$path" ] || realpath "$path"
done <"$work/listed" | LC_ALL=C sort -u >"$work/test-only-files"

# configure ON|OFF: the real paths of the test-only files that the configure looked for: those CMake
# itself touched, and the .pc files of the modules it asked pkg-config for (pkg-config itself, like
# the compiler, reads whole folders, so what those touch says nothing).
configure() {
  local testing=$1 build="$work/build-$1" trace="$work/trace-$1"
  strace -f -qq -s 1024 -e trace=%file -o "$trace" \
    cmake -S "$source" -B "$build" -DBUILD_TESTING="$testing" -DCMAKE_CXX_COMPILER="$compiler" \
      >"$work/configure-$testing.log" 2>&1 || { cat "$work/configure-$testing.log" >&2; fail "configure with BUILD_TESTING=$testing failed"; }
  local cmake_pid
  cmake_pid=$(head -n 1 "$trace" | cut -d' ' -f1)
  {
    sed -n "s/^$cmake_pid *[a-z0-9_]*([^\"]*\"\([^\"]*\)\".*/\1/p" "$trace"
    grep -E '^[0-9]+ +execve\("[^"]*/pkg-config", \[' "$trace" | sed 's/^[^[]*\[\([^]]*\)\].*/\1/' | tr ',' '\n' |
      sed -n 's/^ *"\([^"-][^" ]*\).*/\1/p' | grep -v '/pkg-config$' | LC_ALL=C sort -u |
      while read -r module; do
        for dir in $(pkg-config --variable pc_path pkg-config | tr ':' ' '); do echo "$dir/$module.pc"; done
      done
  } | LC_ALL=C sort -u | while read -r path; do if [ -e "$path" ]; then realpath "$path"; fi; done | LC_ALL=C sort -u |
    LC_ALL=C comm -12 - "$work/test-only-files"
}

configure OFF >"$work/seen-off"
if [ -s "$work/seen-off" ]; then
  while read -r path; do echo "  $path ($(dpkg -S "$path" 2>/dev/null | cut -d: -f1 | head -n 1))"; done <"$work/seen-off" >&2
  fail "the configure without tests looked at test-only files"
fi
configure ON >"$work/seen-on"
[ -s "$work/seen-on" ] || fail "the configure with tests looked at no test-only file: the check sees nothing"
echo "without tests, no test-only file of $(wc -l <"$work/test-only") packages looked at; with them, $(wc -l <"$work/seen-on")"
