#!/usr/bin/python3
"""How much of everyday Czech the starter pair's morphology analyses: the
share of the running words of the counted Czech literature (the third
column of data/dict/cs_frequency.txt: novels, sketches and sayings, the
nearest to everyday prose; names and prepositions count like any word),
and the share of the most frequent word forms of all the counted prose
(literature, manual pages, office help) that analyse to a lemma.

Usage: bench/quality/czech_coverage.py [--build DIR] [--top N] [--show N]

Forms are split by Hunspell's Czech dictionary into inflecting ones (made
by a suffix rule, or a dictionary word that takes suffixes: the forms of
open-class words and pronouns) and the rest (prepositions, conjunctions,
particles, adverbs, foreign and unknown words); the share is printed for
both and for all.
"""
import argparse
import ctypes
import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.join(HERE, "..", "..")


class Hunspell:
    def __init__(self, aff, dic):
        self.lib = ctypes.CDLL("libhunspell-1.7.so.0")
        self.lib.Hunspell_create.restype = ctypes.c_void_p
        self.lib.Hunspell_create.argtypes = [ctypes.c_char_p, ctypes.c_char_p]
        self.lib.Hunspell_spell.argtypes = [ctypes.c_void_p, ctypes.c_char_p]
        self.lib.Hunspell_stem.argtypes = [ctypes.c_void_p, ctypes.POINTER(ctypes.POINTER(ctypes.c_char_p)),
                                           ctypes.c_char_p]
        self.lib.Hunspell_free_list.argtypes = [ctypes.c_void_p, ctypes.POINTER(ctypes.POINTER(ctypes.c_char_p)),
                                                ctypes.c_int]
        self.handle = self.lib.Hunspell_create(aff.encode(), dic.encode())
        self.flags = {}
        with open(dic, encoding="utf-8") as f:
            next(f)
            for line in f:
                word, _, flags = line.rstrip("\n").partition("/")
                self.flags[word] = self.flags.get(word, "") + flags

    def spell(self, word):
        return self.lib.Hunspell_spell(self.handle, word.encode()) != 0

    def stems(self, word):
        out = ctypes.POINTER(ctypes.c_char_p)()
        n = self.lib.Hunspell_stem(self.handle, ctypes.byref(out), word.encode())
        result = [out[i].decode() for i in range(n)]
        self.lib.Hunspell_free_list(self.handle, ctypes.byref(out), n)
        return result

    def inflecting(self, word):
        if not self.spell(word):
            return False
        stems = self.stems(word)
        if any(s.lower() != word for s in stems):
            return True
        return any(self.flags.get(s, "") for s in stems + [word])


def analysed(tool, morph, words):
    """The words that give at least one analysis line."""
    result = subprocess.run([tool, "morph", "--reverse", "--headed", morph, *words], capture_output=True,
                            text=True, check=True)
    found, current = set(), None
    for line in result.stdout.split("\n"):
        if line.startswith("= "):
            current = line[2:]
        elif line.count("*") >= 2 and current is not None:
            found.add(current)
    return found


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", default=os.path.join(ROOT, "build"))
    parser.add_argument("--top", type=int, default=2000)
    parser.add_argument("--show", type=int, default=40)
    args = parser.parse_args()
    tool = os.path.join(args.build, "bin", "trntool")
    morph = os.path.join(args.build, "share", "zylan32", "MORPH.DAT")
    if not os.path.exists(morph):
        sys.exit("czech_coverage: %s not found; build the release tree first" % morph)
    words = []
    literature = {}
    with open(os.path.join(ROOT, "data", "dict", "cs_frequency.txt"), encoding="utf-8") as f:
        for line in f:
            if line.startswith("#"):
                continue
            fields = line.rstrip("\n").split("\t")
            if len(words) < args.top:
                words.append(fields[1])
            if len(fields) > 2 and int(fields[2]) > 0:
                literature[fields[1]] = int(fields[2])
    running = sorted(literature)
    found_running = set()
    for i in range(0, len(running), 2000):
        found_running |= analysed(tool, morph, running[i:i + 2000])
    total_running = sum(literature.values())
    print("running words of the literature: %.1f%% analyse (%d forms)" %
          (100.0 * sum(literature[w] for w in found_running) / total_running, len(running)))
    missing = sorted((w for w in running if w not in found_running), key=lambda w: -literature[w])
    print("most frequent forms of the literature that do not analyse:")
    print(" ".join(missing[:args.show]) + "\n")
    speller = Hunspell("/usr/share/hunspell/cs_CZ.aff", "/usr/share/hunspell/cs_CZ.dic")
    groups = {True: [0, 0, []], False: [0, 0, []]}
    found_words = analysed(tool, morph, words)
    for word in words:
        group = groups[speller.inflecting(word)]
        group[0] += 1
        if word in found_words:
            group[1] += 1
        else:
            group[2].append(word)
    total = groups[True][0] + groups[False][0]
    found = groups[True][1] + groups[False][1]
    print("top %d forms: %d analyse (%.1f%%)" % (total, found, 100.0 * found / total))
    for key, name in ((True, "inflecting (open-class and pronoun forms)"), (False, "other")):
        n, ok, missing = groups[key]
        print("  %s: %d of %d (%.1f%%)" % (name, ok, n, 100.0 * ok / max(n, 1)))
    print("\nmost frequent inflecting forms that do not analyse:")
    print(" ".join(groups[True][2][:args.show]))


if __name__ == "__main__":
    main()
