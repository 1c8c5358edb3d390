#!/usr/bin/python3
"""Scores `trntool translate` on the English-Czech sentences beside this
script with chrF (character n-grams up to 6, recall weighted by beta 2).

Usage: bench/quality/chrf.py [--build DIR] [--worst N] [--save FILE]
                              [--analysis-off] [--reverse] [--pair SOURCE-TARGET] [TSV]

TSV defaults to the first part (en_cs.tsv, sentences written for the check);
en_cs_prose.tsv is the second part (real English prose); de_cs.tsv, with
--pair DE-CZ, real German prose for the German-Czech pair. --analysis-off runs
with the parser's analysis switched off (INFO=60 in the settings);
--reverse translates the Czech references back into English (CZ-EN) and
scores them against the English sources.

Prints the corpus score (n-gram statistics summed over all sentences, as
chrF is usually reported), the mean sentence score and the worst sentences.
--save writes "source, reference, output, sentence score" lines so that two
runs can be compared with --compare OLD.
"""
import argparse
import os
import re
import subprocess
import sys
import tempfile
from collections import Counter

MAX_N = 6
BETA = 2.0


def ngrams(text, n):
    # Spaces carry no characters of their own in chrF.
    chars = text.replace(" ", "")
    return Counter(chars[i:i + n] for i in range(len(chars) - n + 1))


def stats(hyp, ref):
    """Per n: (matched, hypothesis n-grams, reference n-grams)."""
    out = []
    for n in range(1, MAX_N + 1):
        h, r = ngrams(hyp, n), ngrams(ref, n)
        out.append((sum((h & r).values()), sum(h.values()), sum(r.values())))
    return out


def score(per_n):
    precisions, recalls = [], []
    for matched, hyp, ref in per_n:
        if hyp > 0 and ref > 0:
            precisions.append(matched / hyp)
            recalls.append(matched / ref)
        elif hyp == 0 and ref == 0:
            continue
        else:
            precisions.append(0.0)
            recalls.append(0.0)
    if not precisions:
        return 0.0
    p = sum(precisions) / len(precisions)
    r = sum(recalls) / len(recalls)
    if p == 0 and r == 0:
        return 0.0
    b2 = BETA * BETA
    return 100.0 * (1 + b2) * p * r / (b2 * p + r)


def words(text):
    return re.findall(r"\w+", text)


# Czech function words that other languages spell the same way (Spanish
# "se", French "je", English "to"): in Czech output they are the Czech word
# ("Nepodařilo se"), not a source word left untranslated.
CZECH_FUNCTION_WORDS = {"a", "i", "k", "o", "s", "v", "z", "se", "si", "je", "ne", "to", "on",
                        "na", "do", "po", "za"}


def untranslated(source, reference, output, target="CZ"):
    """Output words that are source words left as they came, whatever their
    case ("DATEI" for "Datei" counts, "SOUBOR" for "DATEI" does not), unless
    the reference keeps the word too (names, commands, abbreviations) or,
    into Czech, the word is a Czech function word. A source in Cyrillic
    reaches the output transliterated in capitals ("METKU" for "метку"):
    there a capitals word that neither the source nor the reference has
    counts as well."""
    source_lower = {w.lower() for w in words(source)}
    reference_lower = {w.lower() for w in words(reference)}
    cyrillic = re.search("[\u0400-\u04ff]", source) is not None

    def left_as_it_came(word):
        lower = word.lower()
        if word.isdigit() or lower in reference_lower:
            return False
        if target == "CZ" and lower in CZECH_FUNCTION_WORDS and not (len(word) > 1 and word.isupper()):
            return False
        return lower in source_lower or cyrillic and len(word) > 1 and word.isupper()

    return sum(1 for word in words(output) if left_as_it_came(word))


def read_pairs(path):
    pairs = []
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            source, reference = line.split("\t")
            pairs.append((source, reference))
    return pairs


def translate(tool, sources, pair="EN-CZ", analysis_off=False):
    env = dict(os.environ)
    with tempfile.TemporaryDirectory() as config:
        # trntool copies the user's settings from here into its private folder.
        if analysis_off:
            os.makedirs(os.path.join(config, "Quenvar"))
            with open(os.path.join(config, "Quenvar", "Zylan32.INI"), "w") as f:
                f.write("[TOOLS]\nINFO=60\n")
            env["XDG_CONFIG_HOME"] = config
        result = subprocess.run([tool, "translate", "--pair", pair], input="\n".join(sources) + "\n", env=env,
                                capture_output=True, text=True, encoding="utf-8", errors="replace")
    if result.returncode != 0:
        sys.exit("chrf: trntool translate failed:\n" + result.stderr)
    outputs = result.stdout.split("\n")
    if outputs and outputs[-1] == "":
        outputs.pop()
    if len(outputs) != len(sources):
        sys.exit("chrf: %d sentences in, %d out" % (len(sources), len(outputs)))
    return outputs


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser()
    parser.add_argument("tsv", nargs="?", default=os.path.join(here, "en_cs.tsv"))
    parser.add_argument("--build", default=os.path.join(here, "..", "..", "build"))
    parser.add_argument("--worst", type=int, default=15)
    parser.add_argument("--save")
    parser.add_argument("--compare", help="a file written by --save on an earlier run")
    parser.add_argument("--analysis-off", action="store_true", help="translate with INFO=60")
    parser.add_argument("--reverse", action="store_true", help="score Czech->English on the references")
    parser.add_argument("--pair", default="EN-CZ", help="the pair the sentences are in, e.g. DE-CZ for de_cs.tsv")
    args = parser.parse_args()

    tool = os.path.join(args.build, "bin", "trntool")
    if not os.access(tool, os.X_OK):
        sys.exit("chrf: %s not found; build the release tree first" % tool)
    pairs = read_pairs(args.tsv)
    if args.reverse:
        pairs = [(reference, source) for source, reference in pairs]
    pair = "-".join(reversed(args.pair.split("-"))) if args.reverse else args.pair
    outputs = translate(tool, [s for s, _ in pairs], pair, args.analysis_off)

    total = [[0, 0, 0] for _ in range(MAX_N)]
    rows = []
    for (source, reference), output in zip(pairs, outputs):
        per_n = stats(output, reference)
        for n, values in enumerate(per_n):
            for k in range(3):
                total[n][k] += values[k]
        rows.append((score(per_n), source, reference, output))

    corpus = score(total)
    mean = sum(r[0] for r in rows) / len(rows)
    print("chrF (corpus): %.2f   mean sentence chrF: %.2f   sentences: %d" % (corpus, mean, len(rows)))
    target = pair.split("-")[-1]
    left = sum(untranslated(source, reference, output, target) for _, source, reference, output in rows)
    source_words = sum(len(words(source)) for _, source, _, _ in rows)
    print("untranslated words: %d of %d source words (%.1f%%)" % (left, source_words, 100.0 * left / source_words))
    print("\nworst sentences:")
    for s, source, reference, output in sorted(rows, key=lambda r: r[0])[:args.worst]:
        print("%6.1f  %s\n        ref: %s\n        out: %s" % (s, source, reference, output))

    if args.compare:
        old = {}
        with open(args.compare, encoding="utf-8") as f:
            for line in f:
                source, _, output, s = line.rstrip("\n").split("\t")
                old[source] = (float(s), output)
        changes = [(s - old[src][0], src, old[src][1], out, s) for s, src, _, out in rows if src in old]
        changes.sort(key=lambda c: c[0])
        print("\nchanged most (old score -> new score):")
        for delta, source, before, after, s in changes[-args.worst:][::-1] + changes[:5]:
            if delta == 0:
                continue
            print("%+6.1f  %s\n        was: %s\n        now: %s" % (delta, source, before, after))
        same = sum(1 for c in changes if c[0] == 0)
        print("\n%d sentences unchanged in score, %d better, %d worse" %
              (same, sum(1 for c in changes if c[0] > 0), sum(1 for c in changes if c[0] < 0)))

    if args.save:
        with open(args.save, "w", encoding="utf-8") as f:
            for s, source, reference, output in rows:
                f.write("%s\t%s\t%s\t%.2f\n" % (source, reference, output, s))


if __name__ == "__main__":
    main()
