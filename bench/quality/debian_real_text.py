#!/usr/bin/python3
"""Writes en_cs_debian.tsv: English sentences with the Czech translations
Debian's translators made of them, by one fixed rule, so that the check
measures text a user really translates.

Two kinds of block:
- program messages: msgid -> msgstr of the Czech message catalogues
  (/usr/share/locale/cs/LC_MESSAGES/<domain>.mo) of the packages named in
  DOMAINS (cpio and gawk ship no Czech catalogue; parted's comes with
  libparted-i18n, mc's with mc-data);
- prose: paragraphs of the Debian installation guide
  (installation-guide-amd64, /usr/share/doc/installation-guide-amd64/en and
  cs), paired paragraph by paragraph in the pages whose two languages have
  the same number of paragraphs, then sentence by sentence where both
  paragraphs split into the same number of sentences.

The rule: a message or sentence is taken when both sides are free of format
strings, markup, paths and hot-key marks, the English side starts with a
capital letter and has MIN_WORDS to MAX_WORDS words, and the Czech side
has a letter with a Czech diacritic (a sentence left in English has none); of the sentences a
source gives, every k-th (in their order in the source) is kept so that no
catalogue gives more than PER_CATALOGUE and the guide no more than
PROSE_SENTENCES. The file is written once and kept as it is.

Usage: debian_real_text.py > en_cs_debian.tsv
"""
import glob
import os
import re
import struct
import sys
from html.parser import HTMLParser

LOCALE = "/usr/share/locale/cs/LC_MESSAGES"
# Domains of the packages adduser, apt, bash, coreutils, cpio, diffutils,
# dpkg, findutils, gawk, gettext, gnupg2, grep, kbd, libidn2, mc, net-tools,
# parted, polkit-1, tar, texinfo and wget.
DOMAINS = ["adduser", "apt", "bash", "coreutils", "cpio", "diffutils", "dpkg", "findutils", "gawk",
           "gettext-runtime", "gettext-tools", "gnupg2", "grep", "kbd", "libidn2", "mc", "net-tools",
           "parted", "polkit-1", "tar", "texinfo", "wget"]
GUIDE = "/usr/share/doc/installation-guide-amd64"
MIN_WORDS = 5
MAX_WORDS = 25
PER_CATALOGUE = 30
PROSE_SENTENCES = 250

# Format strings, markup, paths, hot keys, options and quoting of code.
UNWANTED = re.compile(r"[%$<>{}\[\]\\/|=@#_&*`~^]|--|\t|\n|\.\.\.|\s-\w")
# A Czech sentence of five words has one of these; a side without any is
# text the translators left in English.
CZECH_LETTER = re.compile("[áčďéěíňóřšťúůýžÁČĎÉĚÍŇÓŘŠŤÚŮÝŽ]")


def read_mo(path):
    """The (msgid, msgstr) pairs of a compiled message catalogue, without
    the header and without plural entries."""
    with open(path, "rb") as f:
        data = f.read()
    magic = struct.unpack("<I", data[:4])[0]
    order = "<" if magic == 0x950412DE else ">"
    _, count, originals, translations = struct.unpack(order + "4I", data[4:20])
    pairs = []
    for i in range(count):
        length, offset = struct.unpack(order + "2I", data[originals + 8 * i:originals + 8 * i + 8])
        msgid = data[offset:offset + length]
        length, offset = struct.unpack(order + "2I", data[translations + 8 * i:translations + 8 * i + 8])
        msgstr = data[offset:offset + length]
        if not msgid or b"\0" in msgid or b"\x04" in msgid or b"\0" in msgstr:
            continue
        pairs.append((msgid.decode("utf-8", "replace"), msgstr.decode("utf-8", "replace")))
    return pairs


def wanted(english, czech):
    if UNWANTED.search(english) or UNWANTED.search(czech):
        return False
    if not english[:1].isupper() or not CZECH_LETTER.search(czech):
        return False
    words = len(english.split())
    return MIN_WORDS <= words <= MAX_WORDS and english.strip() == english and czech.strip() == czech


def every_kth(items, limit):
    if len(items) <= limit:
        return items
    step = -(-len(items) // limit)
    return items[::step][:limit]


class Paragraphs(HTMLParser):
    def __init__(self):
        super().__init__()
        self.paragraphs = []
        self.current = None

    def handle_starttag(self, tag, attrs):
        if tag == "p":
            self.current = []

    def handle_endtag(self, tag):
        if tag == "p" and self.current is not None:
            self.paragraphs.append(re.sub(r"\s+", " ", "".join(self.current)).strip())
            self.current = None

    def handle_data(self, data):
        if self.current is not None:
            self.current.append(data)


def paragraphs(path):
    parser = Paragraphs()
    with open(path, encoding="utf-8") as f:
        parser.feed(f.read())
    return parser.paragraphs


def sentences(paragraph):
    return [s for s in re.split(r"(?<=[.!?])\s+(?=[A-ZÁČĎÉĚÍŇÓŘŠŤÚŮÝŽ])", paragraph) if s]


def main():
    out = sys.stdout
    out.write("# Real-text check: English sentences with the Czech translations Debian's\n"
              "# translators made of them, chosen by the fixed rule in debian_real_text.py\n"
              "# (UTF-8, tab-separated). Each block names its source.\n")
    for domain in DOMAINS:
        path = os.path.join(LOCALE, domain + ".mo")
        if not os.path.exists(path):
            continue
        pairs = [(e, c) for e, c in read_mo(path) if wanted(e, c)]
        pairs = every_kth(pairs, PER_CATALOGUE)
        if not pairs:
            continue
        out.write("# messages: %s\n" % path)
        for english, czech in pairs:
            out.write("%s\t%s\n" % (english, czech))

    prose = []
    for czech_page in sorted(glob.glob(os.path.join(GUIDE, "cs", "*.html"))):
        english_page = os.path.join(GUIDE, "en", os.path.basename(czech_page))
        if not os.path.exists(english_page):
            continue
        english_paragraphs, czech_paragraphs = paragraphs(english_page), paragraphs(czech_page)
        if len(english_paragraphs) != len(czech_paragraphs):
            continue
        for english, czech in zip(english_paragraphs, czech_paragraphs):
            english_sentences, czech_sentences = sentences(english), sentences(czech)
            if len(english_sentences) != len(czech_sentences):
                continue
            for e, c in zip(english_sentences, czech_sentences):
                if wanted(e, c):
                    prose.append((e, c))
    seen = set()
    prose = [p for p in prose if not (p[0] in seen or seen.add(p[0]))]
    out.write("# prose: Debian installation guide, %s/en/*.html with %s/cs/*.html\n" % (GUIDE, GUIDE))
    for english, czech in every_kth(prose, PROSE_SENTENCES):
        out.write("%s\t%s\n" % (english, czech))


if __name__ == "__main__":
    main()
