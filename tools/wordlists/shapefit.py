"""Brings a chosen word list closer to a wanted shape by swapping words.

A chosen word gives way to a candidate of the same kind whenever the swap
brings the display lengths, reading lengths and group lengths of the list,
and the number of words with each sound feature (a reading ending in ん, ...),
closer to their wanted numbers. Candidates are tried from the most common on,
and the chosen word given up is the least common one of its shape."""
from collections import Counter, defaultdict


def signature(display, groups, features):
    """(display length, reading length, ((group length, count), ...), features)."""
    return (len(display), len("".join(groups)), tuple(sorted(Counter(len(g) for g in groups).items())),
            tuple(features))


class Histograms:
    def __init__(self, wanted):
        self.wanted = wanted  # [display, reading, group, feature] quotas
        self.actual = [Counter(), Counter(), Counter(), Counter()]

    def apply(self, sig, sign):
        display, reading, groups, features = sig
        self.actual[0][display] += sign
        self.actual[1][reading] += sign
        for g, n in groups:
            self.actual[2][g] += sign * n
        for f in features:
            self.actual[3][f] += sign

    def deviation(self):
        return sum(abs(a.get(k, 0) - w.get(k, 0)) for a, w in zip(self.actual, self.wanted) for k in set(a) | set(w))


def split_entry(c):
    """A candidate's final entry, as (display text, reading groups)."""
    reading, display = c[3].split("\u3000")
    return display, reading.split("・")


def same_shape_of(sound_features):
    """The key under which two candidates may stand in for each other: their
    kind and the shape of their entry."""
    def same_shape(c):
        display, groups = split_entry(c)
        return c[1], signature(display, groups, sound_features(c[2]))
    return same_shape


def improve(pool, in_chosen, try_swap):
    """Offers every unchosen pool item to try_swap, sweep after sweep, until
    a whole sweep swaps nothing; try_swap(item) returns whether it swapped."""
    improved = True
    while improved:
        improved = False
        for item in pool:
            if id(item) not in in_chosen and try_swap(item):
                improved = True


def fit(chosen, pool, kind_of, split_of, features_of, wanted):
    """chosen, pool: lists of items (pool best first); kind_of(item) -> what a
    swap keeps; split_of(item) -> (display, groups); features_of(reading) ->
    the names of its sound features; wanted: the display, reading, group and
    feature quotas."""
    chosen = list(chosen)
    in_chosen = set(map(id, chosen))
    sig = {}
    for item in chosen + list(pool):
        display, groups = split_of(item)
        sig[id(item)] = signature(display, groups, features_of("".join(groups)))
    hist = Histograms(wanted)
    slots = defaultdict(list)
    for item in chosen:
        hist.apply(sig[id(item)], +1)
        slots[(kind_of(item), sig[id(item)])].append(item)

    def try_swap(item):
        kind, sig_in = kind_of(item), sig[id(item)]
        now = hist.deviation()
        best = None
        for (k, sig_out), items in slots.items():
            if k != kind or not items or sig_out == sig_in:
                continue
            hist.apply(sig_out, -1)
            hist.apply(sig_in, +1)
            after = hist.deviation()
            hist.apply(sig_in, -1)
            hist.apply(sig_out, +1)
            if after < now and (best is None or after < best[0]):
                best = (after, (k, sig_out))
        if not best:
            return False
        out = slots[best[1]].pop()
        in_chosen.discard(id(out))
        in_chosen.add(id(item))
        hist.apply(best[1][1], -1)
        hist.apply(sig_in, +1)
        slots[(kind, sig_in)].insert(0, item)
        chosen[chosen.index(out)] = item
        return True

    improve(pool, in_chosen, try_swap)
    return chosen


def select(ranked, count, kind_quota, display_quota, reading_quota):
    """ranked: (score, kind, reading, entry), most common first.
    Takes the most common words while every quota has room, the rarest
    display lengths first, then lets the reading lengths grow past their
    quotas step by step, and last the display lengths and kinds, to reach
    the count."""
    chosen, taken = [], set()
    counts = {"kind": {}, "display": {}, "reading": {}}

    def display_length(c):
        return len(c[3].split("\u3000")[1])

    def room(c, reading_slack, check_display, check_kind):
        _, kind, reading, _ = c
        ok = counts["kind"].get(kind, 0) < kind_quota[kind] or not check_kind
        if check_display:
            ok = ok and counts["display"].get(display_length(c), 0) < display_quota.get(display_length(c), 0)
        wanted = reading_quota.get(len(reading), 0)
        return ok and counts["reading"].get(len(reading), 0) < wanted * reading_slack + (reading_slack > 1)

    def take(c):
        chosen.append(c)
        taken.add(c[3])
        for key, value in (("kind", c[1]), ("display", display_length(c)), ("reading", len(c[2]))):
            counts[key][value] = counts[key].get(value, 0) + 1

    scarce_first = sorted(display_quota, key=lambda n: display_quota[n])
    passes = [(n, 1.0, True, True) for n in scarce_first]
    passes += [(None, slack, True, True) for slack in (1.1, 1.2, 1.35, 1.5, 2.0, 100.0)]
    passes += [(None, 100.0, False, True), (None, 100.0, False, False)]
    for length, reading_slack, check_display, check_kind in passes:
        for c in ranked:
            if len(chosen) == count:
                return chosen
            if length is not None and display_length(c) != length:
                continue
            if c[3] not in taken and room(c, reading_slack, check_display, check_kind):
                take(c)
    return chosen


class ListWide:
    """Counts over the whole list: different kanji shown, readings shared."""

    def __init__(self, kanji_wanted, shared_wanted):
        self.wanted = (kanji_wanted, shared_wanted)
        self.kanji = Counter()
        self.readings = Counter()
        self.distinct_kanji = 0
        self.shared_readings = 0

    def apply(self, kanji, reading, sign):
        for k in kanji:
            before = self.kanji[k]
            self.kanji[k] += sign
            self.distinct_kanji += (before == 0 and sign > 0) - (before == 1 and sign < 0)
        before = self.readings[reading]
        self.readings[reading] += sign
        self.shared_readings += (before == 1 and sign > 0) - (before == 2 and sign < 0)

    def deviation(self):
        return abs(self.distinct_kanji - self.wanted[0]) + abs(self.shared_readings - self.wanted[1])


def fit_list_wide(chosen, pool, same_shape, kanji_of, reading_of, kanji_wanted, shared_wanted):
    """Swaps words of the same kind and shape (same_shape(item) equal), so the
    shape stays as it is, to bring the number of different kanji and of
    shared readings closer to their wanted numbers."""
    chosen = list(chosen)
    in_chosen = set(map(id, chosen))
    counts = ListWide(kanji_wanted, shared_wanted)
    by_shape = defaultdict(list)
    for item in chosen:
        counts.apply(kanji_of(item), reading_of(item), +1)
        by_shape[same_shape(item)].append(item)

    def swap(out, item):
        counts.apply(kanji_of(out), reading_of(out), -1)
        counts.apply(kanji_of(item), reading_of(item), +1)

    def try_swap(item):
        now = counts.deviation()
        group = by_shape[same_shape(item)]
        for index in range(len(group) - 1, -1, -1):
            out = group[index]
            swap(out, item)
            if counts.deviation() < now:
                group[index] = item
                chosen[chosen.index(out)] = item
                in_chosen.discard(id(out))
                in_chosen.add(id(item))
                return True
            swap(item, out)
        return False

    improve(pool, in_chosen, try_swap)
    return chosen
