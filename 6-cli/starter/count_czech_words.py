#!/usr/bin/python3
"""Counts the word forms of Czech prose that Debian ships and writes them,
most frequent first, as "frequency<TAB>form<TAB>literature" lines (UTF-8,
lower case). The frequency is per ten million words, averaged over the
three kinds of prose so that the large help texts do not outweigh the
literature; the last column is the rate in the literature alone, the
nearest to everyday language (manuals say "viz", see, far more often than
"vidět").

Sources: the Czech fortune files (literature: novels, sketches, sayings;
the Slovak file left out), the Czech manual pages and the Czech help of the
office suite. Install them with
  apt-get install fortunes-cs manpages-cs libreoffice-help-cs
Usage: count_czech_words.py [--limit N] OUT
The list ranks the senses of the dictionary and measures how much of
everyday Czech the morphology analyses; it is not rebuilt with the data.
"""
import argparse
import glob
import gzip
import html
import os
import re
import sys
from collections import Counter

WORD = re.compile(r"[a-záčďéěíňóřšťúůýž]+", re.IGNORECASE)
CZECH_LETTER = re.compile(r"[áčďéěíňóřšťúůýž]", re.IGNORECASE)


def fortunes():
    for path in sorted(glob.glob("/usr/share/games/fortunes/cs/*.u8")):
        if os.path.basename(path).startswith("klasik-sk"):
            continue
        with open(path, encoding="utf-8", errors="replace") as f:
            yield f.read()


ROFF_ESCAPE = re.compile(r"\\f[BIRP]|\\f\(..|\\\(..|\\[-&e|^]|\\s[-+]?\d")


def manual_pages():
    for path in sorted(glob.glob("/usr/share/man/cs/man*/*.gz")):
        with gzip.open(path, "rt", encoding="utf-8", errors="replace") as f:
            lines = []
            for line in f:
                if line.startswith((".", "'")):
                    # Macro lines: keep the text of headings and font macros.
                    parts = line.split(None, 1)
                    if len(parts) == 2 and parts[0] in (".SH", ".SS", ".B", ".I", ".BR", ".IR", ".BI", ".RB", ".IP", ".TP"):
                        lines.append(parts[1])
                    continue
                lines.append(line)
            yield ROFF_ESCAPE.sub("", "".join(lines))


TAG = re.compile(r"<[^>]*>")
# The help's own text stands in paragraphs and headings; the rest of a page
# is navigation, scripts and debugging blocks.
PARAGRAPH = re.compile(r"<(p|h[1-6])\b[^>]*>(.*?)</\1>", re.DOTALL | re.IGNORECASE)


def office_help():
    for path in sorted(glob.glob("/usr/share/libreoffice/help/cs/text/**/*.html", recursive=True)):
        with open(path, encoding="utf-8", errors="replace") as f:
            page = f.read().split("<footer", 1)[0]
            yield html.unescape(" ".join(TAG.sub(" ", m.group(2)) for m in PARAGRAPH.finditer(page)))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--limit", type=int, default=40000)
    parser.add_argument("out")
    args = parser.parse_args()
    counts = Counter()
    rates = Counter()
    literature = Counter()
    kinds = (("fortunes", fortunes()), ("manual pages", manual_pages()), ("office help", office_help()))
    for name, texts in kinds:
        own = Counter()
        for text in texts:
            for word in WORD.findall(text):
                own[word.lower()] += 1
        total = sum(own.values())
        print("%s: %d words" % (name, total), file=sys.stderr)
        if total == 0:
            sys.exit("count_czech_words: no %s installed" % name)
        counts.update(own)
        for word, n in own.items():
            rates[word] += n * 1e7 / total / len(kinds)
            if name == "fortunes":
                literature[word] = round(n * 1e7 / total)
    # A form seen once is as likely a typing error as a word.
    ranked = sorted(((round(rates[w]), w) for w, n in counts.items() if n > 1), key=lambda x: (-x[0], x[1]))
    with open(args.out, "w", encoding="utf-8") as f:
        f.write("# Word forms of Czech prose shipped by Debian (fortunes-cs, manpages-cs,\n"
                "# libreoffice-help-cs), most frequent first: frequency per ten million\n"
                "# words averaged over the three kinds of prose, form, the same in the\n"
                "# literature alone. Written by\n"
                "# 6-cli/starter/count_czech_words.py.\n")
        for n, w in ranked[:args.limit]:
            f.write("%d\t%s\t%d\n" % (n, w, literature[w]))


if __name__ == "__main__":
    main()
