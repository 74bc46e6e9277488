"""Writes the factory bank's preset files (resources/factory/) from the voicing sheets in this folder.

The sheets are the sound designer's working copy of the bank: each preset is written there as
a family base plus the values that make it itself, and this script spells each one out as a
preset file in the user preset format (".glimmrapreset"), with a value for every parameter,
checks every value against its parameter's range and refuses duplicates. The files are built
into the instrument as they are. Run it after editing a sheet:  python3 scripts/bank/bank.py

A file is named "NNN Category - Name.glimmrapreset": NNN is the preset's number (host program,
saved states), which the instrument reads from the name; the display name and the category
inside the file are the ones shown. The bank's shape is the sheets': the categories in the order
of CATEGORIES below, each with as many presets as its sheet holds, numbered on from the one
before; the instrument reads the same shape back from the files. The parameters' order, ranges
and defaults, and the preset file's root keys, come from the instrument's parameter table as
glimmra-parameters exports it (see params.py; --parameters FILE names another export). With --check nothing is written: it fails when a sheet names a parameter the table does
not have or a value outside its range, or when resources/factory/ is not what the sheets give.
"""

import argparse
import importlib
import os
import re
import sys
import unicodedata

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
OUT = os.path.join(ROOT, "resources", "factory")

sys.path.insert(0, HERE)
import params  # noqa: E402
from params import ORDER, DEFAULTS, RANGES, WHOLE, CORE, ARP  # noqa: E402
from levels import TRIMS  # noqa: E402

# The categories in bank order, each with its sheet (sheet_<module>.py). A category's presets are
# numbered on from the last of the category before it, in the order its sheet lists them.
CATEGORIES = [
    ("Bass", "bass"), ("Keys", "keys"), ("Leads", "leads"), ("Pads", "pads"), ("Strings", "strings"),
    ("Brass", "brass"), ("Plucks", "plucks"), ("Arps", "arps"), ("Bells", "bells"), ("Organ", "organ"),
    ("Ambient", "ambient"), ("FX", "fx"),
]


def number(v):
    """A value as the file stores it: at most four decimals, as the bank has always kept them."""
    s = ("%.4f" % v).rstrip("0").rstrip(".")
    if s in ("-0", ""):
        s = "0"
    if "." not in s:
        s += ".0"
    return s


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


def file_name(index, category, name):
    """The preset's file in resources/factory/: number, category and name, in plain ASCII so that
    every file system and shell takes it as it is (the display name inside may be any UTF-8)."""
    plain = unicodedata.normalize("NFKD", name).encode("ascii", "ignore").decode("ascii")
    plain = re.sub(r"[^A-Za-z0-9 -]", "", plain.replace("&", " and "))
    plain = re.sub(r" +", " ", plain).strip()
    return "%03d %s - %s%s" % (index, category, plain, params.PRESET["extension"])


def xml_attribute(text):
    return (text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")
            .replace('"', "&quot;").replace("'", "&apos;"))


def root_keys(index, category, name):
    """The root's attributes as the preset schema lists them: each key a factory file stores,
    with its value filled in."""
    schema = params.PRESET
    fields = {"number": str(index), "name": name, "category": category, "format": str(schema["format"])}
    keys = []
    for key in schema["rootKeys"]:
        if key["factory"] is not None:
            keys.append('%s="%s"' % (key["name"], xml_attribute(key["factory"].format(**fields))))
    return " ".join(keys)


def preset_text(index, category, name, entries):
    """A preset file in the user preset format: every parameter of the table, each one once. The
    preset's own list comes first in its stored order, then every parameter it leaves at its
    default, so that a default changed later can never re-voice a factory sound."""
    schema = params.PRESET
    listed = dict(entries)
    full = list(entries) + [(k, DEFAULTS[k]) for k in ORDER if k not in listed]
    lines = ['<?xml version="1.0" encoding="UTF-8"?>', "",
             "<%s %s>" % (schema["root"], root_keys(index, category, name))]
    lines += ['  <%s %s="%s" %s="%s"/>' % (schema["entry"], schema["idAttribute"], k, schema["valueAttribute"], number(v))
              for k, v in full]
    lines += ["</%s>" % schema["root"], ""]
    return "\n".join(lines)


def spell_out():
    """The bank's files as the sheets give them: {file name in resources/factory/: text}."""
    files = {}
    names = set()
    count = 0
    for category, module in CATEGORIES:
        sheet = importlib.import_module("sheet_" + module)
        presets = sheet.PRESETS
        full_lists = getattr(sheet, "FULL_LISTS", False)
        if not presets:
            raise SystemExit("sheet_%s.py: no presets" % module)
        for preset in presets:
            index = count
            where = "sheet_%s.py: %s" % (module, preset["name"])
            if preset["name"] in names:
                raise SystemExit("%s: the bank already has a preset of that name" % where)
            names.add(preset["name"])
            check_names(where, preset.get("values", {}))
            check_names("levels.py: %s" % preset["name"], TRIMS.get(preset["name"], {}))
            entries = entries_for(category, dict(preset, full=True) if full_lists else preset)
            check(where, entries)
            files[file_name(index, category, preset["name"])] = preset_text(index, category, preset["name"], entries)
            count += 1
    unknown = sorted(set(TRIMS) - names)
    if unknown:
        raise SystemExit("levels.py: %s not in the bank" % ", ".join(unknown))
    return files, count


def stored_files():
    """The preset files in resources/factory/ now: {file name: text}."""
    if not os.path.isdir(OUT):
        return {}
    found = {}
    for name in os.listdir(OUT):
        if name.endswith(params.PRESET["extension"]):
            with open(os.path.join(OUT, name), encoding="utf-8", newline="") as f:
                found[name] = f.read()
    return found


def main(argv=None):
    parser = argparse.ArgumentParser(description="Writes resources/factory/ from the voicing sheets.")
    parser.add_argument("--parameters", metavar="FILE",
                        help="the parameter table as glimmra-parameters exports it "
                             "(default: $GLIMMRA_PARAMETERS, else build/parameters.json)")
    parser.add_argument("--check", action="store_true",
                        help="write nothing; fail when a sheet disagrees with the parameter table "
                             "or resources/factory/ is not what the sheets give")
    args = parser.parse_args(argv)

    params.load(args.parameters)
    files, count = spell_out()
    stored = stored_files()
    stale = sorted(name for name in set(files) | set(stored) if files.get(name) != stored.get(name))

    if args.check:
        if stale:
            shown = ", ".join(stale[:6]) + (" and %d more" % (len(stale) - 6) if len(stale) > 6 else "")
            raise SystemExit("resources/factory/ is not what the voicing sheets give (%s); run python3 scripts/bank/bank.py"
                             % shown)
        print("%d presets: the sheets agree with the parameter table (%s) and with resources/factory/"
              % (count, params.SOURCE[0]))
        return

    os.makedirs(OUT, exist_ok=True)
    for name in stale:
        path = os.path.join(OUT, name)
        if name in files:
            with open(path, "w", encoding="utf-8", newline="") as f:
                f.write(files[name])
        else:
            os.remove(path)  # a preset renamed or moved: its old file goes
    print("%d presets, %d files written or removed" % (count, len(stale)))


if __name__ == "__main__":
    main()
