#!/usr/bin/env bash
# Types the words of real English prose (bench/data/real_english_text.py)
# letter by letter into the dictionary window's word line, offscreen on the
# starter pair with look-up while typing on, and prints the time per
# keystroke (mean, 99th percentile, worst), the same look-up and refill
# without the window, and a look-up with Enter.
# Build a release tree with benchmarks first, e.g.
#   cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DTRN_BUILD_BENCH=ON && cmake --build build -j3
# Usage: bench/dictionary_window_speed.sh [BUILD_DIR] [MAX_WORDS]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
max_words=${2:-3000}
bench="$build/bench/dictionary_window_bench"
if [ ! -x "$bench" ]; then
  echo "dictionary_window_speed: $bench not found; build $build with TRN_BUILD_BENCH=ON first" >&2
  exit 1
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
python3 bench/data/real_english_text.py "$max_words" > "$work/text.txt"
echo "text: $(wc -w < "$work/text.txt") words"
TRN_DATA_DIR="$build/share/zylan32/" TRN_BENCH_TEXT="$work/text.txt" QT_QPA_PLATFORM=offscreen \
  "$bench" --benchmark_format=console 2>&1 | grep -v 'This plugin does not support'
