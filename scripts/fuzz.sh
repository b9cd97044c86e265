#!/usr/bin/env bash
# Builds the translator's libFuzzer target with clang (build-fuzz/) and runs
# it for the given number of seconds (default 60). The corpus grows in
# build-fuzz/corpus; a crash or a broken invariant stops the run, leaves the
# input as build-fuzz/crash-* and fails the command.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DVIRESKA_GUI=OFF -DVIRESKA_FUZZ=ON \
  -DVIRESKA_SANITIZE=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-fuzz --target translator_fuzz -j "$(nproc)"
mkdir -p build-fuzz/corpus
cd build-fuzz
./translator/fuzz/translator_fuzz corpus -max_total_time="$seconds" -timeout=5 \
  -rss_limit_mb=2048 -artifact_prefix=./ -print_final_stats=1 2>&1 | tail -n 12
