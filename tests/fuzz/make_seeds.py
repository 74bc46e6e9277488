#!/usr/bin/env python3
"""Writes the seed corpus of every fuzz target (corpus/<target>/) and the dictionaries: small
inputs of each kind that reach deep into their parser, made here so that every byte of them is
the project's own. Run it again after changing it; the files it writes are committed."""

import pathlib
import re
import shutil
import struct

HERE = pathlib.Path(__file__).resolve().parent
ROOT = HERE.parent.parent


def parameter_ids():
    text = (ROOT / "src/params/ParameterIds.h").read_text()
    block = text[text.index("#define GLIMMRA_PARAMETER_LIST"):text.index("namespace glimmra")]
    return re.findall(r"X\((\w+)\)", block)


IDS = parameter_ids()


# State blocks and preset files --------------------------------------------------------------

def params_xml(entries, root_attributes=""):
    children = "".join(f'<PARAM id="{pid}" value="{value}"/>' for pid, value in entries)
    return f"<PARAMS{root_attributes}>{children}</PARAMS>"


def state_block(xml, length=None):
    text = xml.encode("utf-8")
    return struct.pack("<Ii", 0x21324356, len(text) if length is None else length) + text + b"\0"


SOUND = [("cutoff", "1800"), ("reso", "0.4"), ("aa", "0.01"), ("ar", "0.6"), ("chorus", "1"),
         ("mojo", "0.5"), ("rvbmix", "0.3"), ("echomix", "0.2"), ("out", "-6")]

STATE_SEEDS = {
    "version2": state_block(params_xml(SOUND, ' currentPreset="-1" randomPatch="0" stateVersion="2"')),
    "version1": state_block(params_xml(SOUND[:4], ' currentPreset="12" randomPatch="0"')),
    "every-parameter": state_block(params_xml([(pid, "0") for pid in IDS], ' stateVersion="2"')),
    "hostile-values": state_block(params_xml([("cutoff", "nan"), ("reso", "inf"), ("glide", "-inf"),
                                              ("uvoices", "1e38"), ("voicemode", "-7")],
                                             ' currentPreset="99999" stateVersion="x"')),
    "unknown-entries": state_block(params_xml([("cutoff", "300")]).replace(
        "</PARAMS>", '<PARAM id="future" value="1"/><EXTRA a="b"><PARAM id="reso" value="1"/></EXTRA></PARAMS>')),
    "arpeggio": state_block(params_xml([("arpon", "1"), ("arpmode", "2"), ("arpdiv", "3"), ("voicemode", "1"),
                                        ("lfoon", "1"), ("lfosync", "1"), ("async", "1")], ' stateVersion="2"')),
    "length-beyond-block": state_block(params_xml(SOUND[:2]), length=4096),
    "instance-setup": state_block(params_xml(SOUND[:3], ' stateVersion="3"').replace(
        "</PARAMS>", '<PLAYER version="1" mpe="1" lowerZone="7" upperZone="6" bendRange="24" pressureToLevel="0.25"'
        ' timbreToCutoff="1"/><MIDILEARN version="1" softTakeover="1"><MAP controller="74" parameter="cutoff"/>'
        '<MAP controller="7" parameter="mwvib"/></MIDILEARN></PARAMS>')),
    "user-preset": state_block(params_xml(SOUND[:3], ' userPresetName="Night &amp; Day" userPresetFormat="1"')),
}

PRESET_SEEDS = {
    "saved.glimmrapreset": ('<?xml version="1.0" encoding="UTF-8"?>\r\n\r\n'
                            + params_xml(SOUND, ' currentPreset="-1" randomPatch="0" userPresetName="Seed"'
                                         ' userPresetFormat="1"') + "\r\n"),
    "bare.glimmrapreset": params_xml([("cutoff", "700")]),
    "bom.glimmrapreset": "\ufeff<?xml version=\"1.0\"?>" + params_xml(SOUND[:2], ' userPresetName=" Hand "'),
    "lower-case-tag.glimmrapreset": params_xml([("reso", "0.9")]).replace("PARAMS", "params"),
    "hostile.glimmrapreset": params_xml([("cutoff", "nan"), ("out", "1e30"), ("uvoices", "-1")],
                                        ' userPresetName="&#x10FFFF;&lt;x&gt;"'),
    "nested.glimmrapreset": "<PARAMS>" + "<A>" * 40 + "</A>" * 40 + "</PARAMS>",
    "comment-cdata.glimmrapreset": '<!-- c --><PARAMS><![CDATA[text]]><PARAM id="fenv" value="0.5"/></PARAMS>',
}


# MIDI files ---------------------------------------------------------------------------------

def varlen(value):
    out = [value & 0x7F]
    value >>= 7
    while value:
        out.insert(0, 0x80 | (value & 0x7F))
        value >>= 7
    return bytes(out)


def track(events):
    body = b"".join(varlen(delta) + data for delta, data in events) + b"\x00\xff\x2f\x00"
    return b"MTrk" + struct.pack(">I", len(body)) + body


def midi_file(fmt, division, tracks):
    return b"MThd" + struct.pack(">IHHh", 6, fmt, len(tracks), division) + b"".join(tracks)


TEMPO_120 = b"\xff\x51\x03\x07\xa1\x20"
TEMPO_200 = b"\xff\x51\x03\x04\x93\xe0"
FOUR_FOUR = b"\xff\x58\x04\x04\x02\x18\x08"
SEVEN_EIGHT = b"\xff\x58\x04\x07\x03\x18\x08"

CHORD = [(0, b"\x90\x3c\x64"), (0, b"\x90\x40\x64"), (0, b"\x90\x43\x64"),
         (96, b"\x80\x3c\x00"), (0, b"\x80\x40\x00"), (0, b"\x80\x43\x00")]

MIDI_SEEDS = {
    "format0.mid": midi_file(0, 96, [track([(0, TEMPO_120), (0, FOUR_FOUR)] + CHORD)]),
    "format1.mid": midi_file(1, 480, [
        track([(0, TEMPO_120), (0, FOUR_FOUR), (480, TEMPO_200), (240, SEVEN_EIGHT)]),
        track([(0, b"\xb0\x07\x64"), (0, b"\xc0\x05"), (0, b"\x91\x30\x50"), (120, b"\xe1\x00\x60"),
               (120, b"\xd1\x40"), (120, b"\xa1\x30\x20"), (120, b"\x81\x30\x40")]),
        track([(60, b"\x92\x48\x70"), (60, b"\x48\x00"), (0, b"\x92\x4c\x70"), (60, b"\x4c\x00")]),  # running status
    ]),
    "smpte.mid": midi_file(0, -(25 << 8) + 40, [track([(0, TEMPO_200)] + CHORD)]),
    "smpte-drop-frame.mid": midi_file(0, -(29 << 8) + 80, [track(CHORD)]),
    "sysex-and-meta.mid": midi_file(0, 96, [track([
        (0, b"\xf0\x05\x7e\x7f\x09\x01\xf7"), (0, b"\xff\x03\x04Seed"), (0, b"\xf7\x02\x01\x02"),
        (10, b"\x90\x24\x7f"), (10, b"\xff\x7f\x03\x00\x00\x41"), (10, b"\x90\x24\x00")])]),
    "format2.mid": midi_file(2, 96, [track(CHORD), track(CHORD)]),
}


# Processor sessions -------------------------------------------------------------------------
# The layout ProcessorOpsFuzz.cpp decodes: a rate byte and a u16 largest block, then operations.

def op_midi(position, message, sysex=False):
    return bytes([0]) + struct.pack("<H", position) + bytes([0 if sysex else 1, len(message)]) + message


def op_parameter(pid, value):
    index = IDS.index(pid)
    if isinstance(value, float):
        return bytes([2, index, 0]) + struct.pack("<f", value)  # any float
    return bytes([2, index, 1, value])  # one of the special values, by index


def op_block(size):
    return bytes([3]) + struct.pack("<H", size)


def op_blocks(count):
    return bytes([4, count - 1])


def op_prepare(rate_index, largest):
    return bytes([5, rate_index]) + struct.pack("<H", largest - 1)


def op_transport(bpm, ppq, playing=True):
    flags = 1 | 2 | 4 | (8 if playing else 0)
    return bytes([6, flags, 1, 0]) + struct.pack("<f", bpm) + bytes([1, 0]) + struct.pack("<f", ppq)


def op_reset():
    return bytes([7])


def op_preset(index):
    return bytes([8]) + struct.pack("<H", index + 20)


def session(rate_index, largest, *ops):
    return bytes([rate_index]) + struct.pack("<H", largest - 1) + b"".join(ops)


def note_on(note, velocity=100):
    return bytes([0x90, note, velocity])


def note_off(note):
    return bytes([0x80, note, 0])


SESSION_SEEDS = {
    "chord": session(0, 512, op_midi(0, note_on(48)), op_midi(10, note_on(60)), op_midi(20, note_on(67)),
                     op_blocks(8), op_midi(5, note_off(48)), op_midi(5, note_off(60)), op_midi(5, note_off(67)),
                     op_blocks(8)),
    "hostile-parameters": session(1, 256, op_midi(0, note_on(57)), op_parameter("cutoff", 0),
                                  op_parameter("reso", 1), op_parameter("glide", 3.0e38),
                                  op_parameter("uvoices", -1.0), op_parameter("out", 2), op_blocks(4),
                                  op_parameter("echofb", 1.5), op_parameter("rvbsize", float("nan")), op_blocks(4)),
    "arpeggio-at-96k": session(2, 4096, op_parameter("arpon", 1.0), op_parameter("lfosync", 1.0),
                               op_transport(140.0, 3.5), op_midi(0, note_on(60)), op_midi(0, note_on(64)),
                               op_blocks(3), op_prepare(4, 64), op_transport(float("inf"), -1.0e9), op_blocks(8)),
    "malformed-midi": session(0, 128, op_midi(0, b"\x90"), op_midi(1, b"\x90\x3c"), op_midi(2, b"\xb0\x78"),
                              op_midi(3, b"\xf0\x7d\x01\x02\x03", sysex=True), op_midi(4, b"\x3c\x40"),
                              op_midi(5, b"\xe0\x7f\x7f"), op_midi(6, b"\xff\x2f\x00"), op_block(0), op_block(1),
                              op_midi(0, note_on(60, 1)), op_block(128), op_midi(7, b"\xb0\x7b\x00"), op_blocks(2)),
    "presets-and-reset": session(3, 300, op_preset(0), op_midi(0, note_on(45)), op_blocks(3), op_preset(120),
                                 op_blocks(2), op_reset(), op_preset(344), op_midi(0, note_on(80)), op_blocks(3),
                                 op_preset(-5), op_blocks(1)),
}


# Dictionaries -------------------------------------------------------------------------------

def dictionary(entries):
    def quoted(token):
        return '"' + "".join(c if 32 <= ord(c) < 127 and c not in '"\\' else f"\\x{ord(c):02X}"
                             for c in token) + '"'
    return "".join(quoted(token) + "\n" for token in entries)


XML_TOKENS = ["<PARAMS", "</PARAMS>", "<PARAM", "/>", " id=\"", " value=\"", "stateVersion=\"",
              "currentPreset=\"", "randomPatch=\"", "userPresetName=\"", "userPresetFormat=\"",
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>", "<!--", "-->", "<![CDATA[", "]]>", "&amp;",
              "&#x", "\r\n", "nan", "inf", "-inf", "1e38", "\xef\xbb\xbf"] + [f'"{pid}"' for pid in IDS]

STATE_TOKENS = ["VC2!", "\x00\x00\x00\x00", "\xff\xff\xff\x7f", "<PLAYER", "<MIDILEARN", "</MIDILEARN>", "<MAP",
                " controller=\"", " parameter=\"", " mpe=\"", " lowerZone=\"", " upperZone=\"", " bendRange=\"",
                " pressureToLevel=\"", " softTakeover=\""] + XML_TOKENS

MIDI_TOKENS = ["MThd", "MTrk", "\x00\x00\x00\x06", "\x00\x01", "\x00\x02", "\xff\x51\x03", "\xff\x58\x04",
               "\xff\x2f\x00", "\xf0", "\xf7", "\x90", "\x80", "\xb0", "\xe0", "\x7f", "\xe7\x28", "\xff\xff\xff\x7f"]


def write_corpus(name, seeds, mode="b"):
    folder = HERE / "corpus" / name
    shutil.rmtree(folder, ignore_errors=True)
    folder.mkdir(parents=True)
    for file_name, content in seeds.items():
        data = content.encode("utf-8") if isinstance(content, str) else content
        (folder / file_name).write_bytes(data)


def main():
    write_corpus("state_block", STATE_SEEDS)
    write_corpus("user_preset", PRESET_SEEDS)
    write_corpus("midi_file", MIDI_SEEDS)
    write_corpus("processor_ops", SESSION_SEEDS)
    (HERE / "xml.dict").write_text("# Tokens of the instrument's XML documents.\n" + dictionary(XML_TOKENS))
    (HERE / "state.dict").write_text("# Tokens of the instrument's state blocks.\n" + dictionary(STATE_TOKENS))
    (HERE / "midi.dict").write_text("# Tokens of Standard MIDI Files.\n" + dictionary(MIDI_TOKENS))


if __name__ == "__main__":
    main()
