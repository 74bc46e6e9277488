"""Writes the factory bank's C++ tables (src/presets/) from the voicing sheets in this folder.

The sheets are the sound designer's working copy of the bank: each preset is written there as
a family base plus the values that make it itself, and this script only spells them out as the
flat value lists the instrument loads, checks every value against its parameter's range and
refuses duplicates. Run it after editing a sheet:  python3 scripts/bank/bank.py

The parameters' order, ranges and defaults come from the instrument's parameter table as
glimmra-parameters exports it (see params.py; --parameters FILE names another export). With
--check nothing is written: it fails when a sheet names a parameter the table does not have or a
value outside its range, or when the files in src/presets/ are not what the sheets give.
"""

import argparse
import importlib
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
OUT = os.path.join(ROOT, "src", "presets")

sys.path.insert(0, HERE)
import params  # noqa: E402
from params import ORDER, DEFAULTS, RANGES, WHOLE, CORE, ARP  # noqa: E402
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


def check_names(where, names):
    """Every parameter a sheet or a trim names must be one of the instrument's."""
    unknown = sorted(k for k in names if k not in RANGES)
    if unknown:
        raise SystemExit("%s: %s not in the parameter table (%s)" % (where, ", ".join(unknown), params.SOURCE[0]))


def check(name, entries):
    seen = set()
    for k, v in entries:
        check_names(name, [k])
        if k in seen:
            raise SystemExit("%s: %s named twice" % (name, k))
        seen.add(k)
        lo, hi = RANGES[k]
        if not (lo <= v <= hi):
            raise SystemExit("%s: %s = %r outside %r..%r, its range in the parameter table" % (name, k, v, lo, hi))
        if k in WHOLE and v != int(v):
            raise SystemExit("%s: %s = %r is not a whole number (a choice, switch or count)" % (name, k, v))
    if dict(entries).get("out", 0) != 0:
        raise SystemExit("%s: out must be 0" % name)
    if not (35 <= len(entries) <= len(ORDER)):
        raise SystemExit("%s: %d entries" % (name, len(entries)))


def cpp_string(s):
    return '"' + s.replace("\\", "\\\\").replace('"', '\\"') + '"'


def spell_out():
    """The bank's files as the sheets give them: {file name in src/presets/: text}."""
    files = {}
    rows = []
    for category, module, first, last in CATEGORIES:
        sheet = importlib.import_module("sheet_" + module)
        presets = sheet.PRESETS
        full_lists = getattr(sheet, "FULL_LISTS", False)
        if len(presets) != last - first + 1:
            raise SystemExit("%s: %d presets, expected %d" % (category, len(presets), last - first + 1))
        lines = ["// " + category + " presets, rows %d to %d of the factory bank." % (first, last),
                 "// Spelled out from scripts/bank/sheet_%s.py by scripts/bank/bank.py; edit the sheet." % module,
                 "", "#pragma once", "", '#include "presets/FactoryBank.h"', "", "namespace glimmra", "{"]
        for offset, preset in enumerate(presets):
            index = first + offset
            where = "sheet_%s.py: %s" % (module, preset["name"])
            check_names(where, preset.get("values", {}))
            check_names("levels.py: %s" % preset["name"], TRIMS.get(preset["name"], {}))
            entries = entries_for(category, dict(preset, full=True) if full_lists else preset)
            check(where, entries)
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
        files[category + "Presets.h"] = "\n".join(lines)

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
    files["FactoryBank.cpp"] = "\n".join(out)
    return files, len(rows)


def main(argv=None):
    parser = argparse.ArgumentParser(description="Writes src/presets/ from the voicing sheets.")
    parser.add_argument("--parameters", metavar="FILE",
                        help="the parameter table as glimmra-parameters exports it "
                             "(default: $GLIMMRA_PARAMETERS, else build/parameters.json)")
    parser.add_argument("--check", action="store_true",
                        help="write nothing; fail when a sheet disagrees with the parameter table "
                             "or src/presets/ is not what the sheets give")
    args = parser.parse_args(argv)

    params.load(args.parameters)
    files, count = spell_out()

    if args.check:
        stale = []
        for name, text in sorted(files.items()):
            path = os.path.join(OUT, name)
            if not os.path.isfile(path) or open(path, newline="").read() != text:
                stale.append(name)
        if stale:
            raise SystemExit("src/presets/ is not what the voicing sheets give (%s); run python3 scripts/bank/bank.py"
                             % ", ".join(stale))
        print("%d presets: the sheets agree with the parameter table (%s) and with src/presets/"
              % (count, params.SOURCE[0]))
        return

    for name, text in files.items():
        with open(os.path.join(OUT, name), "w") as f:
            f.write(text)
    print("wrote %d presets" % count)


if __name__ == "__main__":
    main()
