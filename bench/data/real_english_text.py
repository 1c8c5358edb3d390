#!/usr/bin/env python3
"""Prints English prose, one sentence a line, taken from licence and
documentation texts that Debian ships, for timing the translator on a
natural vocabulary. Files that are missing are passed over; the same files
give the same text.

Usage: real_english_text.py [MAX_WORDS]"""
import gzip
import re
import sys

SOURCES = [
    "/usr/share/common-licenses/GPL-3",
    "/usr/share/doc/libjpeg62-turbo-dev/libjpeg.txt.gz",
    "/usr/share/common-licenses/Apache-2.0",
    "/usr/share/doc/sed/sedfaq.txt.gz",
    "/usr/share/common-licenses/MPL-2.0",
    "/usr/share/doc/libpng16-16/libpng-manual.txt.gz",
    "/usr/share/common-licenses/GFDL-1.3",
    "/usr/share/doc/lsof/00FAQ.gz",
    "/usr/share/common-licenses/GPL-2",
    "/usr/share/common-licenses/LGPL-2.1",
    "/usr/share/common-licenses/Artistic",
]


def read(path):
    try:
        if path.endswith(".gz"):
            with gzip.open(path, "rt", encoding="utf-8", errors="replace") as f:
                return f.read()
        with open(path, encoding="utf-8", errors="replace") as f:
            return f.read()
    except OSError:
        return ""


def sentences(text):
    # Paragraphs of running text only: tables, code and headings carry few
    # letters for their length.
    for paragraph in re.split(r"\n\s*\n", text):
        joined = " ".join(line.strip() for line in paragraph.splitlines() if line.strip())
        if not joined:
            continue
        letters = sum(c.isalpha() or c.isspace() for c in joined)
        if letters < 0.9 * len(joined):
            continue
        joined = re.sub(r"\s+", " ", joined)
        for sentence in re.split(r"(?<=[.!?])\s+(?=[A-Z\"(])", joined):
            words = sentence.split()
            if 4 <= len(words) <= 60 and sentence[0].isupper() and sentence[-1] in ".!?":
                yield sentence


def main():
    limit = int(sys.argv[1]) if len(sys.argv) > 1 else 0
    # One sentence from each text in turn, so that a short run still meets
    # the vocabulary of all of them.
    texts = [list(sentences(read(path))) for path in SOURCES]
    seen = set()
    total = 0
    out = []
    for i in range(max((len(t) for t in texts), default=0)):
        for text in texts:
            if i >= len(text) or text[i] in seen:
                continue
            seen.add(text[i])
            out.append(text[i])
            total += len(text[i].split())
            if limit and total >= limit:
                break
        if limit and total >= limit:
            break
    sys.stdout.write("".join(s + "\n" for s in out))


if __name__ == "__main__":
    main()
