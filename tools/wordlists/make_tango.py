#!/usr/bin/env python3
"""Makes src/core/wordlists/data/tango.txt: 1295 everyday Japanese words.

Reads EDICT (Debian package edict) for common words (marked (P)) and their
readings, KANJIDIC (package kanjidic) for the readings and school grades of
each kanji, and the IPA dictionary (package mecab-ipadic) for how common each
word is. Each reading is split into one group per display character; words
the aligner cannot split come from tango-overrides.txt or are left out.
"""
import pathlib
import re

import edict
import ipadic
import kana
import shapefit

HERE = pathlib.Path(__file__).resolve().parent
OUT = HERE.parents[1] / "src/core/wordlists/data/tango.txt"
OVERRIDES = HERE / "tango-overrides.txt"
EXCLUDE = HERE / "tango-exclude.txt"

COUNT = 1295
KIND_QUOTA = {"kanji": 766, "kanji+hiragana": 228, "katakana": 160, "hiragana": 139, "katakana+kanji": 2}
DISPLAY_QUOTA = {1: 132, 2: 718, 3: 248, 4: 129, 5: 48, 6: 15, 7: 5}
READING_QUOTA = {1: 8, 2: 168, 3: 434, 4: 470, 5: 159, 6: 43, 7: 12, 8: 1}
GROUP_QUOTA = {1: 1925, 2: 1061, 3: 204, 4: 3}
FEATURE_QUOTA = {"n-end": 120, "n-before-na": 10, "n-before-vowel": 0, "long-vowel": 63}
DIFFERENT_KANJI = 863
SHARED_READINGS = 59  # readings that two or more entries have
POOL = 6000  # only the most common candidates may replace a chosen word

WANTED_POS = re.compile(r"^(n|v1|v5.*|vs|adj-i|adj-na|adj-no|adv|adv-to|int|conj|pn|adj-pn)$")
UNWANTED_TAGS = {"arch", "obs", "obsc", "vulg", "X", "sl", "derog", "abbr", "col", "male", "fem", "exp",
                 "n-pr", "place", "surname", "ctr", "pref", "suf", "prt", "aux", "aux-v", "n-suf", "n-pref",
                 "hon", "hum", "pol", "dated", "rare", "joc", "chn", "id", "yoji", "on-mim", "Buddh", "sens"}

# Reading characters of this list: hiragana but ぅ ぇ ゎ ゐ ゑ を, and ー.
READING_CHARS = set(chr(c) for c in range(0x3041, 0x3094)) - set("ぅぇゎゐゑを") | {"ー"}
XTU_FOLLOWERS = set("かきくけこさしすせそたちつてとぱぴぷぺぽず")
NOT_AFTER_N = set("あいうえおやゆよ")


def kind_of(display):
    has_kanji = any(kana.is_kanji(c) or c == kana.REPEAT for c in display)
    has_hira = any(kana.is_hiragana(c) for c in display)
    has_kata = any(kana.is_katakana(c) for c in display)
    if has_kanji and has_kata:
        return None if has_hira else "katakana+kanji"
    if has_kanji:
        return "kanji+hiragana" if has_hira else "kanji"
    if has_kata and not has_hira:
        return "katakana"
    if has_hira and not has_kata:
        return "hiragana"
    if all(c == kana.LONG for c in display):
        return None
    return "katakana" if has_kata else None


def edict_entries():
    """(display, reading, tags) of every common EDICT entry; a word usually
    written in kana also comes in its kana form."""
    for head, reading, tags, common in edict.entries():
        if not common:
            continue
        yield head, reading, tags
        if "uk" in tags and not any(kana.is_katakana(c) for c in reading):
            yield reading, reading, tags


def candidate(display, reading, tags, info):
    if not any(WANTED_POS.match(t) for t in tags) or tags & UNWANTED_TAGS:
        return None
    kind = kind_of(display)
    if kind is None or not 1 <= len(display) <= 7:
        return None
    if any(not (kana.is_kanji(c) or kana.is_hiragana(c) or kana.is_katakana(c) or c in (kana.LONG, kana.REPEAT))
           or c in "ヶヵヴ" for c in display):
        return None
    if any(kana.is_kanji(c) and info.get(c, (0, 99, 0))[1] > 8 for c in display):
        return None
    reading = kana.hiragana(reading)
    if not 1 <= len(reading) <= 8 or set(reading) - READING_CHARS:
        return None
    if not kana.sounds_ok(reading, XTU_FOLLOWERS, "ゃゅょぁぃぉ", NOT_AFTER_N):
        return None
    return kind, reading


def score(display, reading, kind, info, costs):
    cost = costs.get((display, kana.hiragana(reading).translate(TO_KATAKANA)), 20000)
    grade = max([info.get(c, (0, 9, 0))[1] for c in display if kana.is_kanji(c)] or [0])
    return cost + (1500 if grade > 6 else 0)


TO_KATAKANA = {c: c + 0x60 for c in range(0x3041, 0x3094)}


def sound_features(reading):
    return kana.sound_features(reading, "なにねの")




def read_list(path):
    if not path.exists():
        return set()
    return {l.split("#")[0].strip() for l in path.read_text(encoding="utf-8").splitlines()} - {""}


def main():
    info = kana.load_kanjidic(with_name_readings=False)
    aligner = kana.Aligner(info)
    costs = ipadic.word_costs()
    overrides = kana.read_overrides(OVERRIDES)
    excluded = read_list(EXCLUDE)
    candidates = {}
    for display, reading, tags in edict_entries():
        if display in candidates or display in excluded:
            continue
        found = candidate(display, reading, tags, info)
        if not found:
            continue
        kind, reading = found
        groups = overrides.get(display) or aligner.best(display, reading)
        if not groups or "".join(groups) != reading:
            continue
        entry = kana.entry_text(groups, display)
        if len(entry) > 21:
            continue
        candidates[display] = (score(display, reading, kind, info, costs), kind, reading, entry)

    ranked = sorted(candidates.values())
    chosen = shapefit.select(ranked, COUNT, KIND_QUOTA, DISPLAY_QUOTA, READING_QUOTA)
    chosen = shapefit.fit(chosen, ranked[:POOL], lambda c: c[1], shapefit.split_entry, sound_features,
                          [DISPLAY_QUOTA, READING_QUOTA, GROUP_QUOTA, FEATURE_QUOTA])
    chosen = shapefit.fit_list_wide(chosen, ranked[:POOL], shapefit.same_shape_of(sound_features),
                                    lambda c: set(ch for ch in shapefit.split_entry(c)[0] if kana.is_kanji(ch)),
                                    lambda c: c[2], DIFFERENT_KANJI, SHARED_READINGS)
    chosen.sort(key=lambda c: (kana.kana_order(c[2][0]), c[2], c[3]))
    OUT.write_text("".join(c[3] + "\n" for c in chosen), encoding="utf-8")
    print(f"{len(chosen)} entries written to {OUT} from {len(candidates)} candidates")


if __name__ == "__main__":
    main()
