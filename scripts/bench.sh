#!/usr/bin/env bash
# Installs what is missing, builds the figure programs into build/ (or the
# folder named by BUILD_DIR) and prints Vireska's performance figures as one
# Markdown table. Each figure is timed side by side with a reference doing
# the same job (A, B, A, B, ...), so the ratio of the two medians holds on a
# busy machine where absolute times do not. Extra arguments (--rounds=N) go to
# every figure program. Missed goals show as "no"; a measurement that cannot
# be made fails the command.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${BUILD_DIR:-build}

bash scripts/deps.sh
cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build_dir" -j "$(nproc)" --target \
  translate_vs_compile keystroke_side_by_side window_side_by_side >/dev/null

export QT_QPA_PLATFORM=offscreen
echo "| Figure | Vireska | Reference | Ratio | Goal | Met |"
echo "|---|---:|---:|---:|---|---|"
"$build_dir/translator/bench/translate_vs_compile" "$@"
"$build_dir/editor/bench/keystroke_side_by_side" "$@"
"$build_dir/app/bench/window_side_by_side" "$@"
echo
echo "Medians of interleaved runs; $(nproc) cores, Free Pascal $(fpc -iV), $(date -u +%Y-%m-%d)."
