#!/usr/bin/env bash
# A longer run of the "accepted ⇒ compiles" check: generates COUNT valid and
# COUNT damaged programs per language level (default 500), translates them,
# and compiles every accepted one with Free Pascal. Each run uses a new seed
# unless SEED is given; the seed is printed so a failure can be repeated.
#
# Usage: scripts/compile-generated.sh [COUNT]
set -euo pipefail
cd "$(dirname "$0")/.."
count=${1:-500}
seed=${SEED:-$RANDOM$RANDOM}
[ -d build ] || cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target accepted_programs_compile_tests -j "$(nproc)" >/dev/null
echo "compile-generated: $count programs per level and kind, seed $seed"
VIRESKA_GENERATED_PROGRAMS=$count VIRESKA_GENERATED_SEED=$seed \
  build/translator/e2e/accepted_programs_compile_tests --gtest_brief=1
