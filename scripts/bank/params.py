"""The parameters as the voicing sheets see them: order, defaults and ranges in real units, taken
from the instrument's own parameter table, plus the sheets' own lists and short names. The same
export gives the preset file's schema (its root keys and what a factory file stores for each).

The table comes from the export that the glimmra-parameters program writes (building it writes
build/parameters.json). load() reads it: from the path it is given, else from the file named by
$GLIMMRA_PARAMETERS, else from build/parameters.json."""

import json
import os

DEFAULT_EXPORT = os.path.join(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))),
                              "build", "parameters.json")

# Filled in place by load(), so that modules which imported them see the table's values.
ORDER = []      # IDs in host order
DEFAULTS = {}   # ID -> default in real units (item index for a choice, 0 or 1 for a switch)
RANGES = {}     # ID -> (low, high)
WHOLE = set()   # IDs whose values are whole numbers: choices, switches and integers
SOURCE = []     # the export that was read, for messages
PRESET = {}     # the preset file's schema: extension, root, entry, idAttribute, valueAttribute,
                # format and rootKeys ([{name, kept, factory}] in file order)


def load(path=None):
    """Reads the exported parameter table. Exits with a message when there is none to read."""
    path = path or os.environ.get("GLIMMRA_PARAMETERS") or DEFAULT_EXPORT
    if not os.path.isfile(path):
        raise SystemExit("no parameter table at %s: build it with "
                         "'cmake --build build --target glimmra-parameters', or name an export "
                         "with --parameters FILE" % path)
    try:
        with open(path) as f:
            rows = json.load(f)["parameters"]
        table = [(r["id"], r["default"], r["start"], r["end"], r["kind"]) for r in rows]
        with open(path) as f:
            preset = json.load(f)["preset"]
        for key in ("extension", "root", "entry", "idAttribute", "valueAttribute", "format", "rootKeys"):
            preset[key]
    except (ValueError, KeyError, TypeError) as e:
        raise SystemExit("%s is not a parameter table export (%s)" % (path, e))
    ORDER[:] = [t[0] for t in table]
    DEFAULTS.clear()
    DEFAULTS.update({t[0]: t[1] for t in table})
    RANGES.clear()
    RANGES.update({t[0]: (t[2], t[3]) for t in table})
    WHOLE.clear()
    WHOLE.update(t[0] for t in table if t[4] != "float")
    SOURCE[:] = [path]
    PRESET.clear()
    PRESET.update(preset)
    for name in CORE + ARP:
        if name not in RANGES:
            raise SystemExit("params.py: %s is not in the parameter table (%s)" % (name, path))


# Named in every voiced list, so that a list reads as a complete description of the sound.
CORE = ["o1shape", "o1oct", "o2shape", "o2oct", "o2fine", "oscmix", "sub", "noise", "voicemode",
        "uvoices", "udetune", "width", "osync", "pwidth", "ringmod", "crossmod", "cutoff", "reso",
        "fenv", "fdrive", "fkey", "fvel", "fmode", "fa", "fd", "fsus", "fr", "aa", "ad", "asus",
        "ar", "lforate", "lfopitch", "lfocut", "bloom", "breath", "bridge", "age", "chorus",
        "echodiv", "echofb", "echomix", "rvbsize", "rvbmix", "out"]

ARP = ["arpon", "arpmode", "arpdiv", "arpoct", "arpgate", "arpswing", "arpsaga"]

# Short names for the choices, so the sheets read as the panel does.
OCT = {"32": 0, "16": 1, "8": 2, "4": 3, "2": 4}
POLY, MONO, LEGATO = 0, 1, 2
LP24, LP12, BP12, HP12 = 0, 1, 2, 3
SINE, TRI, TRISAW, SAW, PULSE, NARROW = 0.0, 0.3, 0.52, 0.667, 0.875, 0.97

# What the sheets take with "from voicing import *".
__all__ = ["ORDER", "DEFAULTS", "RANGES", "WHOLE", "load", "CORE", "ARP", "OCT", "POLY", "MONO", "LEGATO",
           "LP24", "LP12", "BP12", "HP12", "SINE", "TRI", "TRISAW", "SAW", "PULSE", "NARROW"]
