"""Brings a chosen word list closer to a wanted shape by swapping words.

A chosen word gives way to a candidate of the same kind whenever the swap
brings the display lengths, reading lengths and group lengths of the list
closer to their wanted numbers. Candidates are tried from the most common on,
and the chosen word given up is the least common one of its shape."""
from collections import Counter, defaultdict


def signature(display, groups):
    """(display length, reading length, (group length, count)...)."""
    return (len(display), len("".join(groups)), tuple(sorted(Counter(len(g) for g in groups).items())))


class Histograms:
    def __init__(self, wanted):
        self.wanted = wanted  # [display, reading, group] quotas
        self.actual = [Counter(), Counter(), Counter()]

    def apply(self, sig, sign):
        display, reading, groups = sig
        self.actual[0][display] += sign
        self.actual[1][reading] += sign
        for g, n in groups:
            self.actual[2][g] += sign * n

    def deviation(self):
        return sum(abs(a.get(k, 0) - w.get(k, 0)) for a, w in zip(self.actual, self.wanted) for k in set(a) | set(w))


def fit(chosen, pool, kind_of, split_of, wanted):
    """chosen, pool: lists of items (pool best first); kind_of(item) -> what a
    swap keeps; split_of(item) -> (display, groups); wanted: the display,
    reading and group quotas."""
    chosen = list(chosen)
    in_chosen = set(map(id, chosen))
    sig = {id(item): signature(*split_of(item)) for item in chosen + list(pool)}
    hist = Histograms(wanted)
    slots = defaultdict(list)
    for item in chosen:
        hist.apply(sig[id(item)], +1)
        slots[(kind_of(item), sig[id(item)])].append(item)

    improved = True
    while improved:
        improved = False
        for item in pool:
            if id(item) in in_chosen:
                continue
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
            if best:
                out = slots[best[1]].pop()
                in_chosen.discard(id(out))
                in_chosen.add(id(item))
                hist.apply(best[1][1], -1)
                hist.apply(sig_in, +1)
                slots[(kind, sig_in)].insert(0, item)
                chosen[chosen.index(out)] = item
                improved = True
    return chosen
