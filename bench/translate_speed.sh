#!/usr/bin/env bash
# Times `trntool translate` over real English prose (licence and
# documentation texts Debian ships, one sentence a line; see
# bench/data/real_english_text.py) and prints words per CPU second, system
# calls per word, peak memory and the start-up time of a one-line
# translation (the best and the median of 20 runs, in CPU time of the
# program and of any process it starts). Run it under taskset to give it a
# number of cores: long texts parse ahead on all but one of them. With
# --apertium it measures Apertium's English-Spanish pair on the same text
# beside it, when that is installed; with --analysis-off trntool translates
# with the syntactic analysis switched off (INFO=60 in the settings it
# copies). Build a release tree first, e.g.
#   cmake -S . -B build -DCMAKE_BUILD_TYPE=Release && cmake --build build -j3
# (with clang, -DCMAKE_CXX_COMPILER=clang++, the release build optimises across files)
# Usage: bench/translate_speed.sh [--apertium] [--analysis-off] [BUILD_DIR] [PAIR] [MAX_WORDS]
set -euo pipefail
cd "$(dirname "$0")/.."
apertium=0
analysis_off=0
while [ "${1:-}" = "--apertium" ] || [ "${1:-}" = "--analysis-off" ]; do
  if [ "$1" = "--apertium" ]; then apertium=1; else analysis_off=1; fi
  shift
done
build=${1:-build}
pair=${2:-EN-CZ}
max_words=${3:-30000}
tool="$build/bin/trntool"

if [ ! -x "$tool" ]; then
  echo "translate_speed: $tool not found; build $build first" >&2
  exit 1
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
if [ "$analysis_off" = 1 ]; then
  # trntool copies the user's settings from here into its private folder.
  mkdir -p "$work/config/Quenvar"
  printf '[TOOLS]\nINFO=60\n' > "$work/config/Quenvar/Zylan32.INI"
  export XDG_CONFIG_HOME="$work/config"
fi
# The sorted orders of the dictionary's indexes are kept in the user's
# cache folder; another tree's data under the same path (another build, a
# work tree) replaces them, and the next run sorts and writes them again.
# The runs here share a cache of their own, filled before the timing.
export XDG_CACHE_HOME="$work/cache"
echo "The licence is free." | "$tool" translate --pair "$pair" > /dev/null 2>&1 || true
text="$work/text.txt"
python3 bench/data/real_english_text.py "$max_words" > "$text"
words=$(wc -w < "$text")
lines_in=$(wc -l < "$text")
distinct=$(tr -cs 'A-Za-z' '\n' < "$text" | tr 'A-Z' 'a-z' | sort -u | wc -l)
if [ "$words" -eq 0 ]; then
  echo "translate_speed: none of the source texts is installed" >&2
  exit 1
fi
echo "text: $lines_in sentences, $words words, $distinct distinct words"

# measure NAME COMMAND...: runs the command on the text and prints its figures.
measure() {
  local name=$1
  shift
  /usr/bin/time -f '%U %S %M %e' -o "$work/time" "$@" < "$text" > "$work/out" 2> "$work/err" || {
    echo "translate_speed: $name failed:" >&2
    cat "$work/err" >&2
    exit 1
  }
  local lines_out
  lines_out=$(wc -l < "$work/out")
  if [ "$lines_out" -lt "$lines_in" ]; then
    echo "translate_speed: $name: $lines_in sentences in, $lines_out lines out" >&2
    exit 1
  fi
  read -r user sys peak wall < <(tail -n 1 "$work/time")
  local calls="-"
  if command -v strace > /dev/null; then
    strace -f -c -o "$work/strace" "$@" < "$text" > /dev/null 2>&1 || true
    calls=$(awk '$NF == "total" { print $(NF-2) }' "$work/strace")
  fi
  # Start-up: one-line translations, in CPU time to the millisecond (the
  # best is what a busy machine inflates least) and the best wall time.
  local best_cpu median_cpu best_wall=""
  read -r best_cpu median_cpu < <(python3 bench/one_line_cpu.py 20 "The licence is free." "$@")
  for _ in 1 2 3 4 5; do
    echo "The licence is free." | /usr/bin/time -f '%e' -o "$work/one" "$@" > /dev/null 2>&1
    local wall_ms
    wall_ms=$(awk -v w="$(tail -n 1 "$work/one")" 'BEGIN { printf "%d", w * 1000 }')
    if [ -z "$best_wall" ] || [ "$wall_ms" -lt "$best_wall" ]; then best_wall=$wall_ms; fi
  done
  awk -v n="$name" -v w="$words" -v u="$user" -v s="$sys" -v e="$wall" -v m="$peak" -v c="$calls" -v b="$best_cpu" -v mc="$median_cpu" -v bw="$best_wall" 'BEGIN {
    cpu = u + s
    printf "%-22s %8.0f words per CPU second (%.2f s user, %.2f s system)\n", n, (cpu > 0 ? w / cpu : 0), u, s
    printf "%-22s %8.0f words per wall second (%.2f s)\n", "", (e > 0 ? w / e : 0), e
    printf "%-22s %8s system calls per word\n", "", (c == "-" ? "-" : sprintf("%.2f", c / w))
    printf "%-22s %8.1f MB peak memory\n", "", m / 1024
    printf "%-22s %8.1f ms CPU to translate one line (start-up; median %.1f ms), %d ms wall\n", "", b, mc, bw
  }'
}

measure "trntool $pair" "$tool" translate --pair "$pair"
if [ "$apertium" = 1 ]; then
  if command -v apertium > /dev/null && apertium -l 2> /dev/null | grep -x " *eng-spa" > /dev/null; then
    measure "apertium eng-spa" apertium eng-spa
  else
    echo "apertium eng-spa: not installed"
  fi
fi
