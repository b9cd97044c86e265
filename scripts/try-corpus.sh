#!/usr/bin/env bash
# Tries vireska-translate on a folder of ΓΛΩΣΣΑ programs written elsewhere
# (a developer tool, not part of the tests), at the default language level,
# the textbook level or both. Every program is converted to Windows-1253 (or
# read with --utf8 when it holds a character the code page lacks) and
# translated under a time limit; a crash or a hang is a fault of the
# translator. The programs that translate are compiled with fpc and run on
# their inputs, and their output is set against the expected one: numbers by
# value, other items by their words. At the default level only the
# in-subset programs are run (their reals and separators are printed the
# Pascal way); at the textbook level every program with an expected output
# is. Each level ends with its figures (accepted / compiled / same output)
# and the list of its failures with their reasons.
#
# Usage: scripts/try-corpus.sh [--textbook | --both] [CORPUS_FOLDER]   (default: ../shared/corpus)
#   VIRESKA_TRANSLATE  the tool to try (default: build/translator/tool/vireska-translate)
#   TIME_LIMIT         seconds allowed to each translation and each run (default: 10)
#   VERBOSE=1          also print both outputs of every run that differs
set -uo pipefail
cd "$(dirname "$0")/.."
levels=(default)
case ${1:-} in
  --textbook) levels=(textbook); shift ;;
  --both) levels=(default textbook); shift ;;
esac
corpus=${1:-../shared/corpus}
tool=${VIRESKA_TRANSLATE:-build/translator/tool/vireska-translate}
limit=${TIME_LIMIT:-10}
verbose=${VERBOSE:-0}
export LC_ALL=C.UTF-8

[ -x "$tool" ] || { echo "try-corpus: $tool not built (run scripts/build.sh)" >&2; exit 2; }
[ -d "$corpus" ] || { echo "try-corpus: no corpus folder $corpus" >&2; exit 2; }
tool=$(realpath "$tool")
corpus=$(realpath "$corpus")
have_fpc=1; command -v fpc >/dev/null || { have_fpc=0; echo "try-corpus: fpc not found: nothing will be compiled" >&2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

declare -A count
tally() { count[$1]=$(( ${count[$1]:-0} + 1 )); }

# The words and numbers of a text, one to a line.
tokens() {
  grep -oE '[-+]?[0-9]+([.][0-9]+)?([eE][-+]?[0-9]+)?|[^[:space:][:punct:][:digit:]]+' "$1"
}

# Sets expected against actual output: prints nothing when they agree word
# for word, "separators" when they agree once the blanks between items are
# ignored (ΓΡΑΨΕ's items become one writeln, which puts nothing between
# them), or else where they part. A number matches when it equals the
# expected one to the precision the expected text was written with; Pascal's
# TRUE and FALSE stand for ΑΛΗΘΗΣ and ΨΕΥΔΗΣ.
compare_outputs() {
  tokens "$1" >"$work/expected.tokens"
  tokens "$2" | sed 's/^TRUE$/ΑΛΗΘΗΣ/; s/^FALSE$/ΨΕΥΔΗΣ/' >"$work/actual.tokens"
  local difference
  difference=$(awk '
    function isnumber(t) { return t ~ /^[-+]?[0-9]+([.][0-9]+)?([eE][-+]?[0-9]+)?$/ }
    function magnitude(t) { t = t + 0; return t < 0 ? -t : t }
    function tolerance(t,   d) {
      if (t ~ /[eE]/ || t !~ /[.]/) return 1e-9 * (magnitude(t) > 1 ? magnitude(t) : 1)
      d = t; sub(/^[^.]*[.]/, "", d); return 0.5 * 10 ^ (-length(d)) + 1e-12
    }
    function same(e, a,   diff) {
      if (isnumber(e) && isnumber(a)) { diff = (e + 0) - (a + 0); if (diff < 0) diff = -diff; return diff <= tolerance(e) }
      return e == a
    }
    NR == FNR { expected[++n] = $0; next }
    { actual[++m] = $0 }
    END {
      for (i = 1; i <= n || i <= m; i++) {
        if (i > n) { printf "extra output from word %d: «%s»\n", i, actual[i]; exit }
        if (i > m) { printf "output ends at word %d; expected «%s»\n", i, expected[i]; exit }
        if (!same(expected[i], actual[i])) { printf "word %d: expected «%s», got «%s»\n", i, expected[i], actual[i]; exit }
      }
    }' "$work/expected.tokens" "$work/actual.tokens")
  [ -z "$difference" ] && return
  if [ "$(squeeze "$1")" = "$(squeeze "$2")" ]; then echo separators; else echo "$difference"; fi
}

# A text without its blanks, Pascal's reals written short and its truth
# values in Greek: what is left when separators are set aside.
squeeze() {
  awk '{
    line = $0; out = ""
    while (match(line, /[-+]?[0-9]+[.][0-9]+E[-+][0-9]+/)) {
      out = out substr(line, 1, RSTART - 1) sprintf("%.15g", substr(line, RSTART, RLENGTH) + 0)
      line = substr(line, RSTART + RLENGTH)
    }
    out = out line; gsub(/TRUE/, "ΑΛΗΘΗΣ", out); gsub(/FALSE/, "ΨΕΥΔΗΣ", out); gsub(/[[:space:]]/, "", out)
    printf "%s", out
  }' "$1"
}

# Compiles the translated Pascal; prints the compiler's first error and the
# Pascal line it names when that fails.
compile() {
  local name=$1
  if (cd "$work" && timeout "$limit" fpc -vew -o"$name.bin" "$name.pas" >"$name.fpc" 2>&1); then return 0; fi
  local message line
  message=$(grep -m1 -E 'Error|Fatal' "$work/$name.fpc")
  line=$(sed -nE 's/^[^(]*\(([0-9]+),[0-9]+\).*/\1/p' <<<"$message")
  echo "      $message"
  [ -n "$line" ] && echo "      Pascal line $line: $(sed -n "${line}p" "$work/$name.pas")"
  return 1
}

# How a program's run ended, with Free Pascal's run-time error if it gave one.
describe_exit() {
  case $1 in
    0) echo "exit 0" ;;
    124) echo "stopped after ${limit}s" ;;
    *) echo "exit $1$(grep -m1 -o 'Runtime error [0-9]*' "$2" | sed 's/^/: /')" ;;
  esac
}

# Runs a compiled program on each of its inputs and compares the outputs.
run_cases() {
  local name=$1 folder=$2 prefix=$3 input expected result outcome label
  local inputs=()
  [ -f "$folder/$name.in" ] && inputs+=("$folder/$name.in")
  for input in "$folder/$name".case*.in; do [ -f "$input" ] && inputs+=("$input"); done
  if [ ${#inputs[@]} -eq 0 ]; then
    # Nothing to type in and nothing to compare with: not run.
    if [ ! -f "$folder/$name.out" ] && [ ! -f "$folder/$name.err" ]; then
      tally "$prefix: not run (no input, no expected output)"
      return
    fi
    inputs=(/dev/null)
  fi
  for input in "${inputs[@]}"; do
    expected=${input%.in}.out
    [ "$input" = /dev/null ] && expected=$folder/$name.out
    label="run $(basename "$input")"
    [ "$input" = /dev/null ] && label="run without input"
    (cd "$work" && timeout "$limit" "./$name.bin" <"$input" >"$name.run" 2>&1)
    result=$?
    if [ -f "$folder/$name.err" ]; then
      if [ $result -ne 0 ]; then tally "$prefix: run: failed, as meant"; else tally "$prefix: run: ran, though meant to fail"; fi
      echo "      $label: $(describe_exit $result "$work/$name.run") (meant to fail: $(head -c 90 "$folder/$name.err"))"
      continue
    fi
    if [ $result -ne 0 ]; then
      tally "$prefix: run: failed"
      echo "      $label: $(describe_exit $result "$work/$name.run")"
      continue
    fi
    if [ ! -f "$expected" ]; then tally "$prefix: run: no expected output"; continue; fi
    outcome=$(compare_outputs "$expected" "$work/$name.run")
    if [ -z "$outcome" ]; then
      tally "$prefix: run: same output"
    elif [ "$outcome" = separators ]; then
      tally "$prefix: run: same apart from separators"
      echo "      $label: same numbers and words, run together (no blanks between items)"
    else
      tally "$prefix: run: different output"
      echo "      $label: $outcome"
      if [ "$verbose" = 1 ]; then
        echo "      expected:"; sed 's/^/        /' "$expected"
        echo "      got:"; sed 's/^/        /' "$work/$name.run"
      fi
    fi
  done
}

# Translates, compiles and runs the corpus at one level.
try_level() {
  local level=$1 group glo name arguments status message
  local options=()
  [ "$level" = textbook ] && options=(--textbook)
  echo "==== $level level"
  "$tool" "${options[@]}" - </dev/null >/dev/null 2>&1
  if [ $? -eq 2 ]; then
    echo "  this vireska-translate has no $level level"
    return
  fi
  for group in in-subset out-of-subset; do
  [ -d "$corpus/$group" ] || continue
  echo "== $group"
  for glo in "$corpus/$group"/*.glo; do
    name=$(basename "$glo" .glo)
    tally "$level $group: programs"
    if iconv -f UTF-8 -t WINDOWS-1253 "$glo" >"$work/$name.glo" 2>/dev/null; then
      arguments=("$work/$name.glo")
    else
      arguments=(--utf8 "$glo")
    fi
    timeout "$limit" "$tool" "${options[@]}" "${arguments[@]}" >"$work/$name.pas" 2>"$work/$name.msg"
    status=$?
    case $status in
      0) tally "$level $group: translated"; echo "  $name: translated" ;;
      1) tally "$level $group: rejected"
         message=$(head -n1 "$work/$name.msg")
         echo "  $name: rejected: $message"
         sed -E 's/^[^(]*\([0-9]+\) Σφάλμα: //' <<<"$message" >>"$work/reasons.$level"
         echo "$group/$name: rejected: $message" >>"$work/failures.$level" ;;
      2) tally "$level $group: unreadable"; echo "  $name: not read: $(head -n1 "$work/$name.msg")" ;;
      124) tally "$level $group: HANG"; echo "  $name: HANG (no answer in ${limit}s)" ;;
      *) tally "$level $group: CRASH"; echo "  $name: CRASH (exit $status)"; sed 's/^/      /' "$work/$name.msg" | head -5 ;;
    esac
    # At the default level programs beyond the subset are compiled too (a
    # translation that Free Pascal refuses is worth knowing about) but not run.
    if [ $status -eq 0 ] && [ $have_fpc = 1 ]; then
      if compile "$name" >"$work/compile.log"; then
        tally "$level $group: compiled"
        if [ "$group" = in-subset ] || [ "$level" = textbook ]; then
          run_cases "$name" "$corpus/$group" "$level $group" >"$work/run.log"
          cat "$work/run.log"
          sed "s|^ *|$group/$name: |" "$work/run.log" | grep -v ': same numbers and words' >>"$work/failures.$level"
        fi
      else
        tally "$level $group: compile failed"
        cat "$work/compile.log"
        echo "$group/$name: compile failed: $(head -n1 "$work/compile.log" | sed 's/^ *//')" >>"$work/failures.$level"
      fi
    fi
  done
done
}

for level in "${levels[@]}"; do try_level "$level"; done

echo
echo "== Summary"
for key in $(printf '%s\n' "${!count[@]}" | sed 's/ /~/g' | sort); do
  printf '  %-40s %d\n' "${key//\~/ }" "${count[${key//\~/ }]}"
done
for level in "${levels[@]}"; do
  programs=0; accepted=0; compiled=0; same=0; runs=0
  for group in in-subset out-of-subset; do
    programs=$(( programs + ${count[$level $group: programs]:-0} ))
    accepted=$(( accepted + ${count[$level $group: translated]:-0} ))
    compiled=$(( compiled + ${count[$level $group: compiled]:-0} ))
    same=$(( same + ${count[$level $group: run: same output]:-0} ))
    for outcome in "same output" "same apart from separators" "different output" "failed"; do
      runs=$(( runs + ${count[$level $group: run: $outcome]:-0} ))
    done
  done
  echo "== $level level: $accepted of $programs programs accepted, $compiled compiled, $same of $runs runs with the expected output"
  if [ -s "$work/failures.$level" ]; then
    echo "   failures:"
    sed 's/^/     /' "$work/failures.$level"
  fi
  if [ -s "$work/reasons.$level" ]; then
    echo "   reasons for rejection (first error of each rejected program):"
    sort "$work/reasons.$level" | uniq -c | sort -rn | sed 's/^/     /'
  fi
done
crashes=
for key in "${!count[@]}"; do case $key in *CRASH*|*HANG*) crashes=1 ;; esac; done
[ -z "$crashes" ]
