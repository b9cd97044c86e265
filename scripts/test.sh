#!/usr/bin/env bash
# Installs what is missing, builds Vireska and runs every test headless:
#   1. the whole suite in the ordinary build (build/);
#   2. the whole suite again under AddressSanitizer and UndefinedBehaviorSanitizer (build-asan/);
#   3. a one-minute libFuzzer run on the translator (build-fuzz/).
# Any failure or sanitizer report fails the command, and so does a compiler
# warning in the first two builds (VIRESKA_WERROR). A failing test is run
# once more before it counts: a few window tests drive real terminals and
# compilers, and on a loaded machine one of them can lose a race with a
# process that is still ending.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)

bash scripts/deps.sh

export QT_QPA_PLATFORM=offscreen

echo "== Build and test"
bash scripts/build.sh -DVIRESKA_WERROR=ON
ctest --test-dir build --output-on-failure --repeat until-pass:2 -j "$jobs"

echo "== Build and test under AddressSanitizer and UndefinedBehaviorSanitizer"
BUILD_DIR=build-asan bash scripts/build.sh -DCMAKE_BUILD_TYPE=Debug -DVIRESKA_SANITIZE=ON -DVIRESKA_WERROR=ON \
  -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
LSAN_OPTIONS=suppressions=$PWD/scripts/lsan.supp:print_suppressions=0 \
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build-asan --output-on-failure --repeat until-pass:2 -j "$jobs"

echo "== Fuzz the translator for ${FUZZ_SECONDS:-60} seconds"
bash scripts/fuzz.sh "${FUZZ_SECONDS:-60}"
