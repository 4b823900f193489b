#!/usr/bin/env python3
"""Makes src/core/wordlists/data/english.txt: 4954 everyday English words.

Reads SCOWL's word lists (Debian package scowl, /usr/share/dict/scowl), takes
the base forms of the most common size levels first, fills a quota of words for
each word length, and writes the words in alphabetical order, one per line.
"""
import fnmatch
import hashlib
import pathlib
import re

SCOWL = pathlib.Path("/usr/share/dict/scowl")
HERE = pathlib.Path(__file__).resolve().parent
OUT = HERE.parents[1] / "src/core/wordlists/data/english.txt"

LEVELS = [10, 20, 35, 40, 50, 55, 60]
# Words wanted of each length 1 to 16; they add up to 4954.
QUOTA = {1: 2, 2: 38, 3: 272, 4: 797, 5: 836, 6: 815, 7: 708, 8: 555,
         9: 383, 10: 274, 11: 143, 12: 75, 13: 38, 14: 15, 15: 1, 16: 2}
ONE_LETTER_WORDS = {"a", "i"}


def read_lines(path):
    return [line.strip() for line in path.read_text(encoding="utf-8", errors="replace").splitlines()]


def load_levels():
    level_of = {}
    for level in LEVELS:
        for kind in ("english-words", "american-words"):
            path = SCOWL / f"{kind}.{level}"
            if not path.exists():
                continue
            for word in read_lines(path):
                if re.fullmatch(r"[a-z]+", word) and word not in level_of:
                    level_of[word] = level
    return level_of


def is_inflection(word, words):
    """True for plurals, past forms, -ing forms and superlatives of a word in the list."""
    def has(base):
        return base in words and base != word
    if word.endswith("ies") and has(word[:-3] + "y"):
        return True
    if word.endswith("es") and has(word[:-2]):
        return True
    if word.endswith("s") and not word.endswith("ss") and has(word[:-1]):
        return True
    for ending in ("ed", "ing", "est", "er"):
        if not word.endswith(ending):
            continue
        stem = word[: -len(ending)]
        if ending in ("ed", "er", "est") and stem.endswith("i") and has(stem[:-1] + "y"):
            return True
        if has(stem) and (ending != "er" or stem + "est" in words):
            return True
        if ending != "ing" and has(stem + "e") and (ending != "er" or stem + "est" in words):
            return True
        if ending == "ing" and has(stem + "e"):
            return True
        if len(stem) > 2 and stem[-1] == stem[-2] and has(stem[:-1]) and (ending != "er" or stem + "est" in words):
            return True
    return False


def stable_order(word):
    return hashlib.sha1(word.encode()).hexdigest()


def read_word_file(name):
    path = HERE / name
    return [w for w in read_lines(path) if w and not w.startswith("#")]


def is_excluded(word, patterns):
    return any(fnmatch.fnmatchcase(word, p) for p in patterns)


def main():
    level_of = load_levels()
    words = set(level_of)
    excluded = read_word_file("english-exclude.txt")  # words or fnmatch patterns
    extras = read_word_file("english-extra.txt")  # forms SCOWL lacks: hyphens, full stops, no apostrophe
    candidates = [w for w in words
                  if not is_excluded(w, excluded) and not is_inflection(w, words)
                  and (len(w) > 1 or w in ONE_LETTER_WORDS)]
    chosen = list(dict.fromkeys(extras))
    by_length = {}
    for w in chosen:
        by_length[len(w)] = by_length.get(len(w), 0) + 1
    pool = sorted(candidates, key=lambda w: (level_of[w], stable_order(w)))
    for w in pool:
        n = len(w)
        if w in chosen or by_length.get(n, 0) >= QUOTA.get(n, 0):
            continue
        chosen.append(w)
        by_length[n] = by_length.get(n, 0) + 1
    for n, want in QUOTA.items():
        if by_length.get(n, 0) != want:
            raise SystemExit(f"length {n}: {by_length.get(n, 0)} words, {want} wanted")
    chosen.sort()
    OUT.write_text("".join(w + "\n" for w in chosen), encoding="utf-8")
    print(f"{len(chosen)} words written to {OUT}")


if __name__ == "__main__":
    main()
