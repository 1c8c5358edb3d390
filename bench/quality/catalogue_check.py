#!/usr/bin/python3
"""Writes a quality check of message pairs from the installed message
catalogues of a fixed list of Debian packages: for German-Czech the German
and the Czech translation of the same message, for English-Slovak the
English message with its Slovak translation.

Usage: bench/quality/catalogue_check.py de cs > bench/quality/de_cs_catalogues.tsv
       bench/quality/catalogue_check.py en sk > bench/quality/en_sk_catalogues.tsv

The choice is a fixed rule, not a hand pick: one-line messages that start
with a capital, end with a full stop, hold 6 to 20 words and no markup,
digits, quotes or format directives; per package the first PER_PACKAGE of
them in the order of their source text's MD5. The files it wrote are kept
as they stand; the script is here to show how they were made.
"""
import hashlib
import os
import re
import struct
import sys

PACKAGES = ["adduser", "apt", "bash", "coreutils", "cpio", "diffutils", "dpkg",
            "findutils", "gawk", "gettext", "gnupg2", "grep", "kbd", "libidn2",
            "mc", "net-tools", "parted", "polkit-1", "tar", "texinfo", "wget"]
PER_PACKAGE = 12
LOCALE = "/usr/share/locale"
SHUNNED = set(":;»«„“”‚‘’\"'`<>/\\=_{}[]|*$#@&~^%\t\n\r()0123456789+")


def read_mo(path):
    data = open(path, "rb").read()
    order = "<" if struct.unpack("<I", data[:4])[0] == 0x950412de else ">"
    count, ids_at, strs_at = struct.unpack(order + "3I", data[8:20])
    raw = {}
    for i in range(count):
        length, at = struct.unpack(order + "2I", data[ids_at + 8 * i:ids_at + 8 * i + 8])
        key = data[at:at + length]
        length, at = struct.unpack(order + "2I", data[strs_at + 8 * i:strs_at + 8 * i + 8])
        raw[key] = data[at:at + length]
    charset = "utf-8"
    found = re.search(rb"charset=([\w-]+)", raw.get(b"", b""))
    if found:
        charset = found.group(1).decode()
    messages = {}
    for key, value in raw.items():
        # Skip the header, plural forms and messages with a context.
        if not key or b"\x00" in key or b"\x04" in key or b"\x00" in value:
            continue
        try:
            messages[key.decode("utf-8")] = value.decode(charset)
        except (UnicodeDecodeError, LookupError):
            pass
    return messages


def usable(text):
    if not text or SHUNNED & set(text) or "--" in text or ".." in text:
        return False
    if not text[0].isupper() or not text.endswith("."):
        return False
    return 6 <= len(text.split()) <= 20


def catalogues(package, source, target):
    folder = os.path.join(LOCALE, target, "LC_MESSAGES")
    if not os.path.isdir(folder):
        return []
    pattern = re.compile(r"^" + re.escape(package) + r"([-_].+)?\.mo$")
    names = sorted(n for n in os.listdir(folder) if pattern.match(n))
    if source != "en":
        names = [n for n in names
                 if os.path.exists(os.path.join(LOCALE, source, "LC_MESSAGES", n))]
    return names


def pairs(package, source, target):
    found = []
    for name in catalogues(package, source, target):
        target_messages = read_mo(os.path.join(LOCALE, target, "LC_MESSAGES", name))
        if source == "en":
            source_messages = {key: key for key in target_messages}
        else:
            source_messages = read_mo(os.path.join(LOCALE, source, "LC_MESSAGES", name))
        for key in sorted(target_messages):
            text, reference = source_messages.get(key, "").strip(), target_messages[key].strip()
            if key in source_messages and usable(text) and usable(reference) and text != reference:
                found.append((text, reference))
    return found


def main():
    source, target = sys.argv[1], sys.argv[2]
    print(f"# Real-text check from Debian's message catalogues: the {source} text and the")
    print(f"# {target} translation of the same message, as Debian's translators wrote them,")
    print("# from /usr/share/locale/LANG/LC_MESSAGES/NAME.mo of the package named above")
    print("# each block; chosen by a fixed rule (catalogue_check.py beside this file).")
    print("# No language data of the pair is drawn from here (UTF-8, tab-separated).")
    seen = set()
    for package in PACKAGES:
        chosen = []
        for text, reference in sorted(pairs(package, source, target),
                                      key=lambda p: hashlib.md5(p[0].encode()).hexdigest()):
            if text in seen:
                continue
            seen.add(text)
            chosen.append((text, reference))
            if len(chosen) == PER_PACKAGE:
                break
        if chosen:
            print(f"# {package}")
            for text, reference in chosen:
                print(f"{text}\t{reference}")


if __name__ == "__main__":
    main()
