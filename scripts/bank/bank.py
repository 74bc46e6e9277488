"""Writes the factory bank's C++ tables (src/presets/) from the voicing sheets in this folder.

The sheets are the sound designer's working copy of the bank: each preset is written there as
a family base plus the values that make it itself, and this script only spells them out as the
flat value lists the instrument loads, checks every value against its parameter's range and
refuses duplicates. Run it after editing a sheet:  python3 scripts/bank/bank.py
"""

import importlib
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
OUT = os.path.join(ROOT, "src", "presets")

sys.path.insert(0, HERE)
from params import ORDER, DEFAULTS, RANGES, CORE, ARP  # noqa: E402
from levels import TRIMS  # noqa: E402

CATEGORIES = [
    ("Bass", "bass", 0, 38), ("Keys", "keys", 39, 68), ("Leads", "leads", 69, 110),
    ("Pads", "pads", 111, 145), ("Strings", "strings", 146, 172), ("Brass", "brass", 173, 197),
    ("Plucks", "plucks", 198, 223), ("Arps", "arps", 224, 259), ("Bells", "bells", 260, 281),
    ("Organ", "organ", 282, 302), ("Ambient", "ambient", 303, 316), ("FX", "fx", 317, 344),
]


def fmt(v):
    s = ("%.4f" % v).rstrip("0").rstrip(".")
    if s in ("-0", ""):
        s = "0"
    if "." not in s:
        s += ".0"
    return s + "f"


def entries_for(category, preset):
    """The stored list: a literal list is kept as written; otherwise every parameter that
    differs from its default, the core set, and the arpeggiator group in the Arps category."""
    if "literal" in preset:
        return preset["literal"]
    values = dict(DEFAULTS)
    values.update(preset["values"])
    values.update(TRIMS.get(preset["name"], {}))
    names = set(CORE)
    if category == "Arps":
        names |= set(ARP)
    if preset.get("full"):
        names = set(ORDER)
    names |= {k for k in ORDER if values[k] != DEFAULTS[k]}
    return [(k, values[k]) for k in ORDER if k in names]


def check(name, entries):
    seen = set()
    for k, v in entries:
        if k not in RANGES:
            raise SystemExit("%s: unknown parameter %s" % (name, k))
        if k in seen:
            raise SystemExit("%s: %s named twice" % (name, k))
        seen.add(k)
        lo, hi = RANGES[k]
        if not (lo <= v <= hi):
            raise SystemExit("%s: %s = %r outside %r..%r" % (name, k, v, lo, hi))
    if dict(entries).get("out", 0) != 0:
        raise SystemExit("%s: out must be 0" % name)
    if not (35 <= len(entries) <= 69):
        raise SystemExit("%s: %d entries" % (name, len(entries)))


def cpp_string(s):
    return '"' + s.replace("\\", "\\\\").replace('"', '\\"') + '"'


def main():
    rows = []
    for category, module, first, last in CATEGORIES:
        sheet = importlib.import_module("sheet_" + module)
        presets = sheet.PRESETS
        spell_out = getattr(sheet, "FULL_LISTS", False)
        if len(presets) != last - first + 1:
            raise SystemExit("%s: %d presets, expected %d" % (category, len(presets), last - first + 1))
        lines = ["// " + category + " presets, rows %d to %d of the factory bank." % (first, last),
                 "// Spelled out from scripts/bank/sheet_%s.py by scripts/bank/bank.py; edit the sheet." % module,
                 "", "#pragma once", "", '#include "presets/FactoryBank.h"', "", "namespace glimmra", "{"]
        for offset, preset in enumerate(presets):
            index = first + offset
            entries = entries_for(category, dict(preset, full=True) if spell_out else preset)
            check(preset["name"], entries)
            lines.append("// %d %s" % (index, preset["name"]))
            lines.append("inline constexpr PresetValue p%d[] = {" % index)
            body = ", ".join("{ ids::%s, %s }" % (k, fmt(v)) for k, v in entries)
            # Wrap at about 110 columns.
            row = "    "
            for item in body.split(", { "):
                piece = item if item.startswith("{") else "{ " + item
                if len(row) + len(piece) + 2 > 112 and row.strip():
                    lines.append(row.rstrip())
                    row = "    "
                row += piece + ", "
            lines.append(row.rstrip().rstrip(","))
            lines.append("};")
            rows.append((index, preset["name"], category))
        lines += ["} // namespace glimmra", ""]
        with open(os.path.join(OUT, category + "Presets.h"), "w") as f:
            f.write("\n".join(lines))

    cat_index = {c[0]: i for i, c in enumerate(CATEGORIES)}
    out = ["// The factory bank's rows: name, category and value list of every preset.",
           "// Spelled out by scripts/bank/bank.py from the voicing sheets; edit the sheets.", "",
           '#include "presets/FactoryBank.h"', ""]
    out += ['#include "presets/%sPresets.h"' % c[0] for c in CATEGORIES]
    out += ["", "#include <iterator>", "", "namespace glimmra", "{",
            "const char* const kCategories[kNumCategories] = { "
            + ", ".join(cpp_string(c[0]) for c in CATEGORIES) + " };", "",
            "const int kCategoryStart[kNumCategories + 1] = { "
            + ", ".join(str(c[2]) for c in CATEGORIES) + ", kNumPresets };", "",
            "#define GLIMMRA_ROW(n, name, category) { name, kCategories[category], p##n, static_cast<int> (std::size (p##n)) }",
            "", "const FactoryPreset kPresets[kNumPresets] = {"]
    for index, name, category in rows:
        out.append("    GLIMMRA_ROW (%d, %s, %d)," % (index, cpp_string(name), cat_index[category]))
    out += ["};", "", "#undef GLIMMRA_ROW", "} // namespace glimmra", ""]
    with open(os.path.join(OUT, "FactoryBank.cpp"), "w") as f:
        f.write("\n".join(out))
    print("wrote %d presets" % len(rows))


if __name__ == "__main__":
    main()
