"""Place and station names of ENAMDICT (Debian package enamdict), the
dictionary of Japanese proper names, used to tell a real place name (with
the reading it has as a place) from a given name or a typo-like variant."""
import pathlib
import re

ENAMDICT = pathlib.Path("/usr/share/edict/enamdict")
ENTRY = re.compile(r"^(\S+) \[(\S+)\] /\(([a-z,]+)\)")


def places_and_stations():
    """Two sets of (display, reading): names marked as places, and the names
    of railway stations (without their 駅, えき)."""
    places, stations = set(), set()
    text = ENAMDICT.read_bytes().decode("euc_jp", errors="replace")
    for line in text.splitlines()[1:]:
        m = ENTRY.match(line)
        if not m:
            continue
        display, reading, tags = m.group(1), m.group(2), set(m.group(3).split(","))
        if "p" in tags:
            places.add((display, reading))
        if "st" in tags and display.endswith("駅") and reading.endswith("えき"):
            stations.add((display[:-1], reading[:-2]))
    return places, stations
