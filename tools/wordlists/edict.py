"""Entries of EDICT (Debian package edict), the Japanese-English dictionary."""
import pathlib
import re

EDICT = pathlib.Path("/usr/share/edict/edict")


def first_sense_tags(body):
    """The tags before the first gloss: part of speech, field, (uk) and the like."""
    tags = set()
    first = body.split("/")[0]
    for group in re.findall(r"\(([^()]*)\)", first):
        tags.update(t.strip() for t in group.split(","))
    return tags


def entries():
    """(headword, reading, first-sense tags, common) of every entry; common
    entries are those marked (P)."""
    text = EDICT.read_bytes().decode("euc_jp", errors="replace")
    for line in text.splitlines()[1:]:
        m = re.match(r"^(\S+)(?: \[(\S+)\])? /(.*)/$", line)
        if m:
            yield m.group(1), m.group(2) or m.group(1), first_sense_tags(m.group(3)), "/(P)/" in line


def ordinary_words():
    """Headwords whose first meaning is an ordinary word (its gloss starts in
    lower case), unlike names, whose glosses start with a capital."""
    words = set()
    text = EDICT.read_bytes().decode("euc_jp", errors="replace")
    for line in text.splitlines()[1:]:
        m = re.match(r"^(\S+)(?: \[\S+\])? /(?:\([^()]*\) ?)*([^/])", line)
        if m and m.group(2).islower():
            words.add(m.group(1))
    return words
