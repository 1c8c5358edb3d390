#!/usr/bin/env bash
# Times `trntool translate` over the fixed English text in bench/data and
# prints words per second. Build a release tree first, e.g.
#   cmake -S . -B build-rel -DCMAKE_BUILD_TYPE=Release && cmake --build build-rel -j3
# Usage: bench/translate_speed.sh [BUILD_DIR] [PAIR]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-rel}
pair=${2:-EN-CZ}
tool="$build/tools/trntool"
text=bench/data/english_text.txt

if [ ! -x "$tool" ]; then
  echo "translate_speed: $tool not found; build $build first" >&2
  exit 1
fi
if ! "$tool" help 2>&1 | grep -q '\btranslate\b'; then
  echo "translate_speed: this trntool has no translate command" >&2
  exit 1
fi

words=$(wc -w < "$text")
out=$(mktemp)
trap 'rm -f "$out"' EXIT
start=$(date +%s.%N)
"$tool" translate --pair "$pair" < "$text" > "$out"
end=$(date +%s.%N)

lines_in=$(wc -l < "$text")
lines_out=$(wc -l < "$out")
if [ "$lines_in" != "$lines_out" ]; then
  echo "translate_speed: $lines_in sentences in, $lines_out translations out" >&2
  exit 1
fi
awk -v w="$words" -v s="$start" -v e="$end" \
  'BEGIN { t = e - s; printf "%d words in %.2f s: %.0f words per second\n", w, t, (t > 0 ? w / t : 0) }'
