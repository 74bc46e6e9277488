"""The 69 parameters as the voicing sheets see them: order, defaults and ranges in real units."""

# (id, default, low, high), in host order.
TABLE = [
    ("o1on", 1, 0, 1), ("o2on", 1, 0, 1), ("o1shape", 0.65, 0, 1), ("o1oct", 2, 0, 4),
    ("o2shape", 0.65, 0, 1), ("o2oct", 2, 0, 4), ("o2fine", 6, -50, 50), ("oscmix", 0.35, 0, 1),
    ("sub", 0.25, 0, 1), ("noise", 0, 0, 1), ("glide", 0, 0, 0.75), ("voicemode", 0, 0, 2),
    ("uvoices", 1, 1, 7), ("udetune", 0.3, 0, 1), ("width", 0, 0, 1), ("osync", 0, 0, 1),
    ("pwidth", 0, -1, 1), ("ringmod", 0, 0, 1), ("crossmod", 0, 0, 1), ("cutoff", 9000, 30, 19000),
    ("reso", 0.15, 0, 1), ("fenv", 0.35, -1, 1), ("fdrive", 1.2, 1, 10), ("fkey", 0, 0, 1),
    ("fvel", 0, 0, 1), ("fmode", 0, 0, 3), ("fa", 0.005, 0.001, 8), ("fd", 0.4, 0.001, 8),
    ("fsus", 0.3, 0, 1), ("fr", 0.3, 0.001, 8), ("aa", 0.003, 0.001, 8), ("ad", 0.2, 0.001, 8),
    ("asus", 0.8, 0, 1), ("ar", 0.35, 0.001, 8), ("fsync", 0, 0, 1), ("async", 0, 0, 1),
    ("fadiv", 0, 0, 7), ("fddiv", 2, 0, 7), ("frdiv", 2, 0, 7), ("aadiv", 0, 0, 7),
    ("addiv", 2, 0, 7), ("ardiv", 2, 0, 7), ("fenvon", 1, 0, 1), ("lfoon", 1, 0, 1),
    ("lforate", 5, 0.05, 20), ("lfosync", 0, 0, 1), ("lfodiv", 2, 0, 7), ("lfopitch", 0, 0, 1),
    ("lfocut", 0, 0, 1), ("arpon", 0, 0, 1), ("arpmode", 0, 0, 4), ("arpdiv", 2, 0, 5),
    ("arpoct", 0, 0, 2), ("arpgate", 0.6, 0.05, 1), ("arpswing", 0, 0, 0.6), ("arpsaga", 0.25, 0, 1),
    ("bloom", 0, 0, 1), ("settle", 2, 0.05, 8), ("breath", 0, 0, 1), ("bridge", 0.5, 0, 1),
    ("age", 0.35, 0, 1), ("chorus", 0, 0, 3), ("mojo", 0, 0, 1), ("echodiv", 3, 0, 5),
    ("echofb", 0.35, 0, 0.85), ("echomix", 0, 0, 1), ("rvbsize", 0.5, 0, 1), ("rvbmix", 0, 0, 1),
    ("out", 0, -24, 6),
]

ORDER = [t[0] for t in TABLE]
DEFAULTS = {t[0]: t[1] for t in TABLE}
RANGES = {t[0]: (t[2], t[3]) for t in TABLE}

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
