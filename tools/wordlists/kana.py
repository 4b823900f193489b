"""Kana helpers and the reading aligner shared by the Japanese generators.

The aligner splits a word's kana reading into one group per display
character: a kana reads as itself, "々" repeats the kanji before it (voiced
where the word voices it), and a kanji takes one of its readings from
KANJIDIC, voiced at the start of a later character or ending in "っ" before
the next consonant, as compounds do.
"""
import pathlib
import re

KANJIDIC = pathlib.Path("/usr/share/edict/kanjidic")
KANA_DRILLS = pathlib.Path(__file__).resolve().parents[2] / "src/core/wordlists/kanadrills.cpp"

KANA_TABLE = "あいうえおかきくけこさしすせそたちつてとなにぬねのはひふへほまみむめもやゆよらりるれろわをん"
SMALL = "ぁぃぅぇぉっゃゅょゎ"
SMALL_BASE = "あいうえおつやゆよわ"
UNVOICED = "かきくけこさしすせそたちつてとはひふへほ"
VOICED = "がぎぐげござじずぜぞだぢづでどばびぶべぼ"
SEMIVOICED = "ぱぴぷぺぽ"
REPEAT = "々"
LONG = "ー"


def is_hiragana(c):
    return "\u3041" <= c <= "\u3093"


def is_katakana(c):
    return "\u30a1" <= c <= "\u30f6"


def is_kanji(c):
    return "\u4e00" <= c <= "\u9fff" or "\u3400" <= c <= "\u4dbf"


def hiragana(text):
    """Katakana become the hiragana of the same sound; other characters stay."""
    return "".join(chr(ord(c) - 0x60) if "\u30a1" <= c <= "\u30f4" else c for c in text)


def voiced_forms(group):
    """The group with its first kana voiced (and semi-voiced for the は row)."""
    if not group or group[0] not in UNVOICED:
        return []
    k = UNVOICED.index(group[0])
    forms = [VOICED[k] + group[1:]]
    if k >= 15:
        forms.append(SEMIVOICED[k - 15] + group[1:])
    return forms


def kana_order(c):
    """Place of a kana in the kana table: unvoiced before voiced before
    semi-voiced, full-size before small; the checker sorts the same way."""
    small = 0
    if c in SMALL:
        c = SMALL_BASE[SMALL.index(c)]
        small = 1
    voicing = 0
    if c in VOICED:
        c = UNVOICED[VOICED.index(c)]
        voicing = 1
    elif c in SEMIVOICED:
        c = UNVOICED[15 + SEMIVOICED.index(c)]
        voicing = 2
    if c not in KANA_TABLE:
        return 10000 + ord(c)
    return (KANA_TABLE.index(c) * 3 + voicing) * 2 + small


def load_kanjidic(with_name_readings):
    """Kanji -> ({reading in hiragana: cost}, grade or 99, frequency rank or 9999)."""
    info = {}
    text = KANJIDIC.read_bytes().decode("euc_jp", errors="replace")
    for line in text.splitlines():
        if line.startswith("#") or not line.strip():
            continue
        fields = line.split(" ")
        kanji = fields[0]
        grade, freq, readings = 99, 9999, {}
        section = 0
        for f in fields[2:]:
            if f.startswith("{"):
                break
            if f in ("T1", "T2"):
                section = int(f[1])
                continue
            if f[0] == "G" and f[1:].isdigit():
                grade = int(f[1:])
            elif f[0] == "F" and f[1:].isdigit():
                freq = int(f[1:])
            elif is_katakana(f[0]) or is_hiragana(f[0]) or f[0] == "-":
                if section == 2 or (section == 1 and not with_name_readings):
                    continue
                r = hiragana(f.replace("-", ""))
                stem = r.split(".")[0]
                if stem:
                    readings[stem] = 0
                # A reading with its kana ending (あか.い) fits a word less often.
                readings.setdefault(r.replace(".", ""), 1)
        info[kanji] = (readings, grade, freq)
    return info


GEMINATING = "つちくき"
DOUBLED_NEXT = set("かきくけこさしすせそたちつてとぱぴぷぺぽ")


class Aligner:
    def __init__(self, kanji_info, extra_kana_readings=None, linking_kana=""):
        self.kanji_info = kanji_info
        # Kana shown in a name but read another way (ケ as か or が, ...).
        self.extra = extra_kana_readings or {}
        # Kana that names say between two kanji without writing them
        # (一関 いちのせき); the group of the kanji before takes them.
        self.linking = linking_kana

    def kanji_readings(self, kanji, position, count):
        base = self.kanji_info.get(kanji, ({}, 0, 0))[0]
        found = {}

        def offer(reading, cost):
            if cost < found.get(reading, cost + 1):
                found[reading] = cost

        for r, cost in sorted(base.items()):
            offer(r, cost)
            if position > 0:
                for v in voiced_forms(r):
                    offer(v, cost + 1)
            if position < count - 1 and len(r) >= 2 and r[-1] in GEMINATING:
                offer(r[:-1] + "っ", cost + 1)
                if position > 0:
                    for v in voiced_forms(r[:-1] + "っ"):
                        offer(v, cost + 2)
        return found

    def align(self, display, reading, max_group=4):
        """Every way of splitting `reading` into one group per display
        character, as (cost, groups); cost counts voiced or shortened readings."""
        results = []

        def step(i, j, groups, cost):
            if len(results) > 20:
                return
            if i == len(display):
                if j == len(reading):
                    results.append((cost, list(groups)))
                return
            d = display[i]
            options = {}
            if d in self.extra:
                options = {r: 0 for r in self.extra[d]}
            elif d == REPEAT:
                if i > 0 and is_kanji(display[i - 1]):
                    options = {groups[-1]: 0}
                    for v in voiced_forms(groups[-1]):
                        options[v] = 0
            elif is_hiragana(d) or d == LONG or d.isdigit():
                options = {d: 0}
            elif is_katakana(d):
                options = {hiragana(d): 0}
            elif is_kanji(d):
                options = self.kanji_readings(d, i, len(display))
                if i < len(display) - 1:
                    for r, c in list(options.items()):
                        for link in self.linking:
                            options.setdefault(r + link, c + 1)
            for r, extra_cost in options.items():
                if not r or len(r) > max_group or not reading.startswith(r, j):
                    continue
                if r.endswith("っ") and (j + len(r) >= len(reading) or reading[j + len(r)] not in DOUBLED_NEXT):
                    continue
                groups.append(r)
                step(i + 1, j + len(r), groups, cost + extra_cost)
                groups.pop()

        step(0, 0, [], 0)
        results.sort()
        return results

    def best(self, display, reading, max_group=4):
        found = self.align(display, reading, max_group)
        return found[0][1] if found else None


def entry_text(groups, display):
    return "・".join(groups) + "\u3000" + display


def read_overrides(path):
    """Hand-split entries: lines "reading・groups<U+3000>display"; # starts a comment."""
    entries = {}
    if path.exists():
        for line in path.read_text(encoding="utf-8").splitlines():
            line = line.split("#")[0].strip()
            if line:
                reading, display = line.split("\u3000")
                entries[display] = reading.split("・")
    return entries


def kana_pairs():
    """The kana pairs the romaji engine types as one unit."""
    text = KANA_DRILLS.read_text(encoding="utf-8")
    block = text[text.index("u\"きゃ"):text.index(".split")]
    return {w for w in re.findall(r"[\u3041-\u30f4]+", block) if len(w) == 2}


PAIRS = kana_pairs()


def sounds_ok(reading, xtu_followers, small_paired, not_after_n=""):
    """っ stands before a consonant that can be doubled, ん not before the
    kana given, and every small kana completes a kana pair of the engine."""
    for i, c in enumerate(reading):
        nxt = reading[i + 1] if i + 1 < len(reading) else None
        if c == "っ" and (nxt is None or nxt not in xtu_followers):
            return False
        if c == "ん" and nxt is not None and nxt in not_after_n:
            return False
        if c in small_paired and (i == 0 or reading[i - 1:i + 1] not in PAIRS):
            return False
    return True


def sound_features(reading, before_n_row):
    """Which of the counted sound features a reading has: ん at its end,
    ん before a kana of `before_n_row`, ん before a vowel or the や row, ー."""
    features = []
    if reading.endswith("ん"):
        features.append("n-end")
    pairs = [reading[i:i + 2] for i in range(len(reading) - 1) if reading[i] == "ん"]
    if any(p[1] in before_n_row for p in pairs):
        features.append("n-before-na")
    if any(p[1] in "あいうえおやゆよ" for p in pairs):
        features.append("n-before-vowel")
    if "ー" in reading:
        features.append("long-vowel")
    return features
