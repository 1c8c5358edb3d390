#!/usr/bin/env bash
# Times `trntool translate-file` over a real HTML page and `trntool
# translate` over the same page's plain text, and prints words per CPU
# second of both. Build a release tree first, e.g.
#   cmake -S . -B build -DCMAKE_BUILD_TYPE=Release && cmake --build build -j3
# Usage: bench/translate_file_speed.sh [BUILD_DIR] [PAGE] [PAIR]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
page=${2:-/usr/share/doc/base-passwd/users-and-groups.html}
pair=${3:-EN-CZ}
tool="$build/bin/trntool"
for need in "$tool" "$page"; do
  if [ ! -e "$need" ]; then echo "translate_file_speed: $need not found" >&2; exit 1; fi
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The page's readable text, one paragraph a line, as the plain-text run sees it.
/usr/bin/python3 - "$page" > "$work/text.txt" <<'PY'
import sys
from lxml import html
tree = html.parse(sys.argv[1])
for bad in tree.xpath('//script|//style|//head'):
    bad.getparent().remove(bad)
text = tree.getroot().text_content()
for line in text.splitlines():
    line = ' '.join(line.split())
    if line:
        print(line)
PY
words=$(wc -w < "$work/text.txt")

# CPU seconds (user + system) of one command.
cpu() {
  /usr/bin/time -f '%U %S' -o "$work/time" "$@" > /dev/null
  awk '{ print $1 + $2 }' "$work/time"
}
page_cpu=$(cpu "$tool" translate-file --pair "$pair" "$page" "$work/out.html")
text_cpu=$(cpu sh -c "'$tool' translate --pair '$pair' < '$work/text.txt'")
awk -v w="$words" -v p="$page_cpu" -v t="$text_cpu" -v name="$(basename "$page")" 'BEGIN {
  printf "%s: %d words\n", name, w
  printf "  translate-file (HTML page): %.2f CPU s, %.0f words per CPU second\n", p, (p > 0 ? w / p : 0)
  printf "  translate (plain text):     %.2f CPU s, %.0f words per CPU second\n", t, (t > 0 ? w / t : 0)
}'
