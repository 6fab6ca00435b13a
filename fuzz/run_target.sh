#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs one fuzz target a fixed number of times from its seeds. What it adds to the corpus is
# thrown away; a crashing input is kept in the working directory as crash-<hash>.
#   run_target.sh TARGET SEED_DIR RUNS
set -euo pipefail
target=$1 seeds=$2 runs=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Absolute paths: the database target changes the working directory.
"$target" "$work" "$(realpath "$seeds")" -runs="$runs" -seed=1 -max_len=65536 -timeout=10 \
  -artifact_prefix="$PWD/" -print_final_stats=1
