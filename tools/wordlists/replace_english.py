#!/usr/bin/env python3
"""Trades words of the committed English list for others of the same length.

    python3 tools/wordlists/replace_english.py

Each word taken out is listed in english-exclude.txt as well, so a list made
anew by make_english.py leaves it out too. A replacement has the length of the
word it replaces and takes its place in alphabetical order, so the count, the
length profile and the order of the list hold.
"""
import pathlib

LIST = pathlib.Path(__file__).resolve().parents[2] / "src/core/wordlists/data/english.txt"

# Words that do not suit a list for players of every age, and their replacements.
REPLACEMENTS = {
    "bloody": "blouse",
    "damnation": "dandelion",
    "heroin": "hiking",
    "idiot": "igloo",
    "idiotic": "iceberg",
    "lust": "loaf",
    "moron": "maple",
    "naked": "nylon",
    "pornography": "photography",
    "sex": "sew",
    "sexual": "shrimp",
    "sexuality": "sunflower",
    "sexually": "snowball",
    "suicide": "sunbeam",
}

# Entries that stand where their form with an apostrophe sorts; skipped when placing.
OUT_OF_ORDER = {"dont", "oclock", "wont"}


def main():
    words = LIST.read_text(encoding="ascii").split("\n")
    if words[-1] == "":
        words.pop()
    for old, new in REPLACEMENTS.items():
        if old not in words:
            continue
        assert len(old) == len(new), (old, new)
        assert new not in words, new
        words.remove(old)
        place = 0
        while place < len(words) and (words[place] in OUT_OF_ORDER or words[place] < new):
            place += 1
        words.insert(place, new)
    LIST.write_text("\n".join(words) + "\n", encoding="ascii")


if __name__ == "__main__":
    main()
