#!/usr/bin/python3
"""Writes a real-text check from the message catalogues of Debian packages:
each sentence-length message translated into the source language, paired
with the Czech translation of the same message by Debian's translators.

Usage: bench/quality/message_pairs.py LANG OUT.tsv   (LANG: es, fr, it, ru)

The rule is fixed so that the file can be written again and come out the
same: a message is kept when its English original is one line of 5 to 25
words starting with a capital and ending in a full stop, without format
directives, markup, options or paths, and both translations are present;
at most PER_PACKAGE messages per package in the order of their English
text. The output is kept as written; the script documents how.
"""
import gettext
import os
import re
import sys

PACKAGES = ["adduser", "apt", "bash", "coreutils", "cpio", "diffutils", "dpkg", "findutils", "gawk",
            "gettext", "gnupg2", "grep", "kbd", "libidn2", "mc", "net-tools", "parted", "polkit-1",
            "tar", "texinfo", "wget"]
# Some packages ship more than one catalogue.
CATALOGUES = {"apt": ["apt", "libapt-pkg6.0"], "gettext": ["gettext-runtime", "gettext-tools"],
              "wget": ["wget", "wget-gnulib"]}
PER_PACKAGE = 20
NAMES = {"es": "Spanish", "fr": "French", "it": "Italian", "ru": "Russian"}

# Format directives, markup, options, paths, quoted names and capitalised
# acronyms in the original; format directives and markup in a translation.
UNWANTED = re.compile(r"[%<>{}\[\]$`\"=/\\_|*#@&~^]|--|\.\.|\b[A-Z]{2,}\b|\bhttps?\b")
UNWANTED_IN_TRANSLATION = re.compile(r"[%<>{}$`\\|]|--|::")


def catalogue(lang, name):
    path = "/usr/share/locale/%s/LC_MESSAGES/%s.mo" % (lang, name)
    if not os.path.exists(path):
        return {}
    with open(path, "rb") as f:
        return gettext.GNUTranslations(f)._catalog


def wanted(english, source, czech):
    if not isinstance(english, str) or "\x04" in english or "\n" in english:
        return False
    if not source or not czech or "\n" in source or "\n" in czech or "\t" in source or "\t" in czech:
        return False
    words = english.split()
    if not 5 <= len(words) <= 25 or not english[0].isupper() or not english.endswith("."):
        return False
    return not UNWANTED.search(english) and not any(UNWANTED_IN_TRANSLATION.search(t) for t in (source, czech))


def main():
    lang, out = sys.argv[1], sys.argv[2]
    seen = set()
    blocks = []
    for package in PACKAGES:
        rows = []
        for name in CATALOGUES.get(package, [package]):
            source_messages, czech_messages = catalogue(lang, name), catalogue("cs", name)
            for english in sorted(k for k in source_messages if isinstance(k, str)):
                source, czech = source_messages[english], czech_messages.get(english)
                if wanted(english, source, czech) and source not in seen:
                    seen.add(source)
                    rows.append((source.strip(), czech.strip()))
        if rows:
            blocks.append((package, rows[:PER_PACKAGE]))
    with open(out, "w", encoding="utf-8") as f:
        f.write("# The %s-Czech check on real text: messages of Debian packages as Debian's\n"
                "# translators wrote them, the %s message (file\n"
                "# /usr/share/locale/%s/LC_MESSAGES/NAME.mo of the package named above each\n"
                "# block) with the Czech message of the same original (cs/LC_MESSAGES/NAME.mo),\n"
                "# chosen by the fixed rule in message_pairs.py (UTF-8, tab-separated). No\n"
                "# language data of the pair is drawn from here.\n" % (NAMES[lang], NAMES[lang], lang))
        for package, rows in blocks:
            f.write("# %s\n" % package)
            for source, czech in rows:
                f.write("%s\t%s\n" % (source, czech))


if __name__ == "__main__":
    main()
