"""Word costs of the IPA dictionary (Debian package mecab-ipadic), used as a
rough measure of how common a word is: the lower the cost, the more often
MeCab's model expects the word."""
import pathlib

IPADIC = pathlib.Path("/usr/share/mecab/dic/ipadic")


def rows(files):
    for name in files:
        text = (IPADIC / name).read_bytes().decode("euc_jp", errors="replace")
        for line in text.splitlines():
            fields = line.split(",")
            if len(fields) >= 12:
                yield fields


def word_costs():
    """(surface, reading in katakana) -> lowest cost over every part of speech."""
    costs = {}
    for f in rows(p.name for p in IPADIC.glob("*.csv")):
        key = (f[0], f[11])
        cost = int(f[3])
        if cost < costs.get(key, 1 << 30):
            costs[key] = cost
    return costs
