#!/usr/bin/env python3
"""Writes english_text.txt: plain English sentences, one a line, for timing
the translator. The sentences are built from a fixed grammar and a fixed
seed, so the text is the same on every run."""
import random
import sys

SUBJECTS = ["the cat", "the dog", "my brother", "our teacher", "the old man", "a young woman",
            "the children", "the farmer", "my neighbour", "the doctor", "the little girl",
            "her father", "the students", "the driver", "his mother", "the workers", "John",
            "Mary", "the king", "the people in the village"]
PLURAL = {"the children", "the students", "the workers", "the people in the village"}
VERBS = [("sleeps", "sleep", "slept"), ("works", "work", "worked"), ("reads", "read", "read"),
         ("writes", "write", "wrote"), ("eats", "eat", "ate"), ("walks", "walk", "walked"),
         ("sings", "sing", "sang"), ("runs", "run", "ran"), ("waits", "wait", "waited"),
         ("speaks", "speak", "spoke")]
OBJECT_VERBS = [("sees", "see", "saw"), ("likes", "like", "liked"), ("buys", "buy", "bought"),
                ("finds", "find", "found"), ("opens", "open", "opened"), ("builds", "build", "built"),
                ("carries", "carry", "carried"), ("loves", "love", "loved"), ("sells", "sell", "sold"),
                ("needs", "need", "needed")]
OBJECTS = ["a book", "the house", "a red apple", "the letter", "a new car", "the old bridge",
           "some bread", "the big box", "a small table", "the window", "a long road", "the garden",
           "a cup of tea", "the door", "the newspaper", "a warm coat", "the money", "a good friend"]
PLACES = ["in the garden", "at home", "in the city", "near the river", "in the kitchen",
          "at school", "in the morning", "after dinner", "every day", "on the hill", "in winter",
          "under the tree", "by the window", "in the evening"]
ADVERBS = ["slowly", "quickly", "quietly", "often", "always", "today", "again", "very well"]
LINKS = ["and", "but", "because", "when"]


def clause(rng):
    subject = rng.choice(SUBJECTS)
    plural = subject in PLURAL
    tense = rng.choice(["present", "present", "past", "will"])
    if rng.random() < 0.5:
        forms = rng.choice(VERBS)
        tail = rng.choice(PLACES + ADVERBS)
    else:
        forms = rng.choice(OBJECT_VERBS)
        tail = rng.choice(OBJECTS)
        if rng.random() < 0.4:
            tail += " " + rng.choice(PLACES)
    if tense == "present":
        verb = forms[1] if plural else forms[0]
    elif tense == "past":
        verb = forms[2]
    else:
        verb = "will " + forms[1]
    return f"{subject} {verb} {tail}"


def sentence(rng):
    text = clause(rng)
    if rng.random() < 0.35:
        text += " " + rng.choice(LINKS) + " " + clause(rng)
    return text[0].upper() + text[1:] + "."


def main():
    target = int(sys.argv[1]) if len(sys.argv) > 1 else 10500
    rng = random.Random(16)
    words = 0
    lines = []
    while words < target:
        line = sentence(rng)
        words += len(line.split())
        lines.append(line)
    sys.stdout.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
