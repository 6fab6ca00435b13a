#!/usr/bin/env bash
# Builds Kinlook and shows the bundled sample database's ancestor table.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)"
exec build/tools/kinlook-export examples/sample --list "$@"
