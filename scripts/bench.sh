#!/usr/bin/env bash
# Installs what is missing, builds the figure programs into build/ (or the
# folder named by BUILD_DIR) and prints Vireska's performance figures as one
# Markdown table. Each figure is timed side by side with a reference doing
# the same job (A, B, A, B, ...), so the ratio of the two medians holds on a
# busy machine where absolute times do not. Extra arguments (--rounds=N) go to
# every figure program. A missed goal shows as "no"; a build or a measurement
# that fails prints its log and fails the command.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${BUILD_DIR:-build}

bash scripts/deps.sh
mkdir -p "$build_dir"
log=$build_dir/bench.log
: >"$log"

# Runs a step with its output in the log; shows the log if the step fails.
quietly() {
  if ! "$@" >>"$log" 2>&1; then
    echo "bench: failed: $*" >&2
    tail -n 40 "$log" >&2
    exit 1
  fi
}

# Runs a figure program: its table rows on standard output, the rest logged.
figure() {
  if ! "$@" 2>>"$log"; then
    echo "bench: failed: $*" >&2
    tail -n 20 "$log" >&2
    exit 1
  fi
}

quietly cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo
quietly cmake --build "$build_dir" -j "$(nproc)" --target \
  translate_vs_compile keystroke_side_by_side window_side_by_side \
  trace_vs_plain trace_table_side_by_side

export QT_QPA_PLATFORM=offscreen
echo "| Figure | Vireska | Reference | Ratio | Goal | Met |"
echo "|---|---:|---:|---:|---|---|"
figure "$build_dir/translator/bench/translate_vs_compile" "$@"
figure "$build_dir/editor/bench/keystroke_side_by_side" "$@"
figure "$build_dir/app/bench/window_side_by_side" "$@"
figure "$build_dir/trace/trace_vs_plain" "$@"
figure "$build_dir/app/bench/trace_table_side_by_side" "$@"
echo
echo "Medians of runs taken in turns; $(nproc) cores, Free Pascal $(fpc -iV), $(date -u +%Y-%m-%d)."
