#!/usr/bin/env python3
"""Writes the ending tune data/data/gekkou.mid of a fresh start: a short
original waltz in A minor ("moonlight"), piano melody over string arpeggios,
as a Standard MIDI File (format 0). The game embeds the result from
src/core/game/assets/.

    python3 tools/assets/make_gekkou_mid.py [output.mid]
"""
import pathlib
import struct
import sys

TICKS_PER_BEAT = 480
TEMPO_US_PER_BEAT = 700_000  # about 86 beats a minute

# Melody, one bar of three beats per row: (MIDI note, beats).
MELODY = [
    [(69, 1), (72, 1), (76, 1)],
    [(74, 2), (72, 1)],
    [(71, 1), (67, 1), (71, 1)],
    [(69, 3)],
    [(76, 1), (77, 1), (76, 1)],
    [(74, 1.5), (72, 0.5), (71, 1)],
    [(72, 1), (69, 1), (72, 1)],
    [(76, 3)],
    [(77, 1), (76, 1), (74, 1)],
    [(72, 2), (69, 1)],
    [(71, 1), (72, 1), (74, 1)],
    [(76, 3)],
    [(81, 1.5), (79, 0.5), (76, 1)],
    [(77, 1), (74, 1), (71, 1)],
    [(72, 1), (71, 1), (68, 1)],
    [(69, 3)],
]

# One chord per bar (root, third, fifth), played as rising eighths.
CHORDS = [
    (45, 48, 52), (50, 53, 57), (43, 47, 50), (45, 48, 52),
    (45, 48, 52), (43, 47, 50), (45, 48, 52), (40, 44, 47),
    (50, 53, 57), (45, 48, 52), (43, 47, 50), (40, 44, 47),
    (41, 45, 48), (50, 53, 57), (40, 44, 47), (45, 48, 52),
]

MELODY_CHANNEL, HARMONY_CHANNEL = 0, 1
PIANO, STRINGS = 0, 48


def variable_length(number):
    out = [number & 0x7F]
    number >>= 7
    while number:
        out.append((number & 0x7F) | 0x80)
        number >>= 7
    return bytes(reversed(out))


def note_events():
    events = []  # (tick, order, bytes): note-offs sort before note-ons at the same tick
    tick = 0
    for bar in MELODY:
        for note, beats in bar:
            length = int(beats * TICKS_PER_BEAT)
            events.append((tick, 1, bytes([0x90 | MELODY_CHANNEL, note, 96])))
            events.append((tick + length - 20, 0, bytes([0x80 | MELODY_CHANNEL, note, 0])))
            tick += length
    eighth = TICKS_PER_BEAT // 2
    for bar_index, (root, third, fifth) in enumerate(CHORDS):
        start = bar_index * 3 * TICKS_PER_BEAT
        pattern = [root, fifth, third + 12, fifth, third + 12, fifth]
        for step, note in enumerate(pattern):
            at = start + step * eighth
            events.append((at, 1, bytes([0x90 | HARMONY_CHANNEL, note, 56])))
            events.append((at + eighth, 0, bytes([0x80 | HARMONY_CHANNEL, note, 0])))
    return sorted(events, key=lambda e: (e[0], e[1]))


def track_data():
    data = bytearray()
    data += variable_length(0) + b"\xff\x51\x03" + TEMPO_US_PER_BEAT.to_bytes(3, "big")
    data += variable_length(0) + b"\xff\x58\x04" + bytes([3, 2, 24, 8])  # 3/4
    data += variable_length(0) + bytes([0xC0 | MELODY_CHANNEL, PIANO])
    data += variable_length(0) + bytes([0xC0 | HARMONY_CHANNEL, STRINGS])
    now = 0
    for tick, _, message in note_events():
        data += variable_length(tick - now) + message
        now = tick
    data += variable_length(TICKS_PER_BEAT) + b"\xff\x2f\x00"
    return bytes(data)


def midi_file():
    track = track_data()
    header = b"MThd" + struct.pack(">IHHH", 6, 0, 1, TICKS_PER_BEAT)
    return header + b"MTrk" + struct.pack(">I", len(track)) + track


def main():
    default = pathlib.Path(__file__).resolve().parents[2] / "src/core/game/assets/gekkou.mid"
    out = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else default
    out.write_bytes(midi_file())
    print(f"wrote {out}")


if __name__ == "__main__":
    main()
