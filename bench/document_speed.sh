#!/usr/bin/env bash
# Translates 10,000 words of real English prose (see
# bench/data/real_english_text.py) through the translation document
# offscreen and through `trntool translate`, and prints the words per CPU
# second of both, so that the cost of the document beyond the engine shows.
# Build a release tree with benchmarks first, e.g.
#   cmake -S . -B build -DCMAKE_BUILD_TYPE=Release && cmake --build build -j3
# Usage: bench/document_speed.sh [BUILD_DIR] [MAX_WORDS]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
max_words=${2:-10000}
tool="$build/bin/trntool"
bench="$build/bench/document_bench"
for program in "$tool" "$bench"; do
  if [ ! -x "$program" ]; then
    echo "document_speed: $program not found; build $build first" >&2
    exit 1
  fi
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
text="$work/text.txt"
python3 bench/data/real_english_text.py "$max_words" > "$text"
words=$(wc -w < "$text")
if [ "$words" -eq 0 ]; then
  echo "document_speed: none of the source texts is installed" >&2
  exit 1
fi
echo "text: $(wc -l < "$text") sentences, $words words"

/usr/bin/time -f '%U %S' -o "$work/time" "$tool" translate --pair EN-CZ < "$text" > /dev/null
read -r user sys < <(tail -n 1 "$work/time")
awk -v w="$words" -v u="$user" -v s="$sys" \
  'BEGIN { printf "%-24s %8.0f words per CPU second (%.2f s)\n", "trntool translate", w / (u + s), u + s }'

TRN_DATA_DIR="$build/share/zylan32/" TRN_BENCH_TEXT="$text" QT_QPA_PLATFORM=offscreen \
  /usr/bin/time -f '%U %S' -o "$work/time" "$bench" --benchmark_format=console > "$work/bench" 2>&1 || {
  cat "$work/bench" >&2
  exit 1
}
read -r user sys < <(tail -n 1 "$work/time")
grep -E 'DocumentTranslateAll' "$work/bench" || true
awk -v w="$words" -v u="$user" -v s="$sys" \
  'BEGIN { printf "%-24s %8.0f words per CPU second (%.2f s, start-up and text set-up included)\n", "document (offscreen)", w / (u + s), u + s }'
