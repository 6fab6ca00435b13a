#!/usr/bin/env bash
# Builds Kinlook and starts the viewer in the bundled sample database, so that Project, Open shows it at once.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)"
cd examples/sample
exec ../../build/shell/kinlook
