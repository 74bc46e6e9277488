"""The notes the host check plays, as a Standard MIDI File and as a region in a saved session.

The DAW's Lua tool can make tracks but not MIDI regions, so the region is written into the
saved session file between two runs of the tool: a source naming a MIDI file in the
session's interchange folder, its whole-file region, and a copy of that region in the
instrument track's playlist.
"""

import os
import re
import struct

TEMPO_BPM = 120
HOST_TICKS_PER_BEAT = 1920      # the DAW's musical time unit
SMF_TICKS_PER_BEAT = 480

# (start beat, length in beats, MIDI note): a held A4 for two seconds, a rest, then a
# C major triad for one and a half seconds.
NOTES = [(0.0, 4.0, 69), (5.0, 3.0, 60), (5.0, 3.0, 64), (5.0, 3.0, 67)]
REGION_BEATS = 8
VELOCITY = 100


def seconds(beats):
    return beats * 60.0 / TEMPO_BPM


def _varlen(value):
    out = [value & 0x7F]
    value >>= 7
    while value:
        out.append(0x80 | (value & 0x7F))
        value >>= 7
    return bytes(reversed(out))


def midi_file_bytes():
    events = []
    for start, length, note in NOTES:
        on = round(start * SMF_TICKS_PER_BEAT)
        off = round((start + length) * SMF_TICKS_PER_BEAT)
        events.append((on, 1, bytes([0x90, note, VELOCITY])))
        events.append((off, 0, bytes([0x80, note, 0])))
    events.sort(key=lambda e: (e[0], e[1]))

    microseconds_per_beat = round(60_000_000 / TEMPO_BPM)
    track = b"\x00\xff\x51\x03" + microseconds_per_beat.to_bytes(3, "big")
    now = 0
    for tick, _, message in events:
        track += _varlen(tick - now) + message
        now = tick
    end = REGION_BEATS * SMF_TICKS_PER_BEAT
    track += _varlen(end - now) + b"\xff\x2f\x00"

    header = b"MThd" + struct.pack(">IHHH", 6, 0, 1, SMF_TICKS_PER_BEAT)
    return header + b"MTrk" + struct.pack(">I", len(track)) + track


def add_region(session_dir, track_name):
    """Writes the MIDI file into the session and the region onto the track's playlist."""
    name = os.path.basename(os.path.normpath(session_dir))
    state_path = os.path.join(session_dir, name + ".ardour")
    midi_dir = os.path.join(session_dir, "interchange", name, "midifiles")
    os.makedirs(midi_dir, exist_ok=True)
    file_name = "glimmra-notes.mid"
    with open(os.path.join(midi_dir, file_name), "wb") as f:
        f.write(midi_file_bytes())

    with open(state_path, encoding="utf-8") as f:
        state = f.read()

    counter = re.search(r'id-counter="(\d+)"', state)
    if not counter:
        raise RuntimeError("the session file has no id counter")
    first_id = int(counter.group(1)) + 1000
    source_id, whole_id, region_id = first_id, first_id + 1, first_id + 2
    state = state.replace(counter.group(0), f'id-counter="{first_id + 10}"', 1)

    source = (f'<Source name="{file_name}" type="midi" flags="" id="{source_id}" '
              f'take-id="" natural-position="b0" origin=""/>')
    length = f'b{REGION_BEATS * HOST_TICKS_PER_BEAT}@b0'

    def region(region_id, whole_file):
        return (f'<Region name="glimmra-notes" muted="0" opaque="1" locked="0" video-locked="0" '
                f'automatic="0" whole-file="{whole_file}" import="0" external="0" sync-marked="0" '
                f'left-of-split="0" right-of-split="0" hidden="0" position-locked="0" '
                f'valid-transients="0" start="b0" length="{length}" sync-position="b0" '
                f'ancestral-start="b0" ancestral-length="b0@b0" stretch="1" shift="1" '
                f'layering-index="0" tags="" contents="0" id="{region_id}" type="midi" '
                f'first-edit="nothing" source-0="{source_id}" master-source-0="{source_id}"/>')

    if "<Sources/>" not in state or "<Regions/>" not in state:
        raise RuntimeError("the session already holds sources or regions")
    state = state.replace("<Sources/>", f"<Sources>{source}</Sources>", 1)
    state = state.replace("<Regions/>", f"<Regions>{region(whole_id, 1)}</Regions>", 1)

    playlist = re.search(r'<Playlist [^>]*name="%s" type="midi"[^>]*/>' % re.escape(track_name), state)
    if not playlist:
        raise RuntimeError("the track's MIDI playlist is not in the session file")
    opened = playlist.group(0)[:-2] + ">"
    state = state.replace(playlist.group(0), opened + region(region_id, 0) + "</Playlist>", 1)

    with open(state_path, "w", encoding="utf-8") as f:
        f.write(state)
