"""Level trims from an audition: python3 scripts/bank/level.py FOLDER/audition.tsv

Reads the table the renderer's --audition writes and moves each preset whose level (the loudest
400 ms of a held triad, or of the bass line for Bass: loudest_400ms_lufs) lies more than TOLERANCE
from its category's median towards that median, through the control that acts most like a level
without changing what the sound is: the amplifier's sustain for sounds that sustain (and, once
that is full, a quicker swell or a slightly more open filter), the amplifier's decay (a longer or
shorter ring) for struck and plucked sounds. A move never takes the preset's integrated loudness
further than INTEGRATED_LIMIT from the bank's median, which the audition checks too. The trims go
to levels.py, which bank.py applies over the sheets; run bank.py, rebuild, audition again,
repeat until it settles. The four fixed presets (fixed.py) are never trimmed: a category levels
around them."""

import csv
import importlib
import os
import pprint
import statistics
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import params  # noqa: E402
from params import DEFAULTS  # noqa: E402
from bank import CATEGORIES  # noqa: E402

TOLERANCE = 1.5          # LU from the category's median left alone (the audition allows 3)
INTEGRATED_LIMIT = 3.5   # LU from the bank's median integrated loudness (the audition allows 4)


def lufs(text):
    return float(text) if text != "-inf" else -60.0


def main(table):
    import levels
    params.load()
    trims = {} if "--fresh" in sys.argv else dict(levels.TRIMS)
    presets = {}
    for category, module, first, last in CATEGORIES:
        for preset in importlib.import_module("sheet_" + module).PRESETS:
            presets[preset["name"]] = (category, preset)

    rows = list(csv.DictReader(open(table), delimiter="\t"))
    medians = {}
    for category in {row["category"] for row in rows}:
        medians[category] = statistics.median(lufs(r["loudest_400ms_lufs"]) for r in rows if r["category"] == category)
    bank_integrated = statistics.median(lufs(r["integrated_lufs"]) for r in rows)

    for row in rows:
        category, preset = presets[row["name"]]
        if "literal" in preset:
            continue
        delta = medians[category] - lufs(row["loudest_400ms_lufs"])
        # The move may not take the integrated loudness out of the bank's band.
        integrated = lufs(row["integrated_lufs"])
        delta = min(delta, bank_integrated + INTEGRATED_LIMIT - integrated)
        delta = max(delta, bank_integrated - INTEGRATED_LIMIT - integrated)
        # A sound that spends much time in the output ceiling's knee is being levelled by the
        # ceiling: bring it down at least a little, whatever its loudness.
        if float(row["knee_percent"]) > 2.0:
            delta = min(delta, -1.5)
        # Nor may a peak pass full scale.
        if float(row["sample_peak_dbfs"]) > -0.5:
            delta = min(delta, -1.0)
        if abs(delta) <= TOLERANCE:
            continue
        designed = dict(DEFAULTS)
        designed.update(preset["values"])
        values = dict(designed)
        values.update(trims.get(row["name"], {}))
        trim = dict(trims.get(row["name"], {}))

        def at_bound(name, factor, low, high):
            # Whether the trim would move no further than it already has.
            value = values[name] * factor
            return (factor < 1 and value <= designed[name] * low + 1e-6) or (factor > 1 and value >= designed[name] * high - 1e-6)

        def bounded(name, factor, low, high, lowest, highest):
            # A trim stays within a band around the designed value, so the sound keeps its shape.
            value = values[name] * factor
            value = min(designed[name] * high, max(designed[name] * low, value))
            return round(min(highest, max(lowest, value)), 3)

        if delta > 0 and values["asus"] >= 0.99 and values["aa"] > 0.6:
            # Already at full sustain: let a slow swell reach it sooner.
            trim["aa"] = bounded("aa", 0.6, 0.5, 1.0, 0.4, 8.0)
        elif delta > 0 and values["asus"] >= 0.99 and values["fmode"] in (0, 1):
            # Already at full sustain: open the low-pass filter a little.
            trim["cutoff"] = round(bounded("cutoff", 2 ** (delta / 6), 1.0, 1.5, 30, 12000))
        elif delta > 0 and values["asus"] >= 0.99:
            continue  # full, and a band- or high-pass filter: left to the sound designer
        elif designed["asus"] >= 0.25 and not at_bound("asus", 10 ** (delta / 20), 0.35, 1.0 / max(designed["asus"], 0.01)):
            trim["asus"] = bounded("asus", 10 ** (delta / 20), 0.35, 1.0 / max(designed["asus"], 0.01), 0.12, 1.0)
        elif designed["asus"] < 0.25 and not at_bound("ad", 2 ** (delta / 3), 0.5, 2.0):
            # Struck and plucked: a shorter or longer ring (decay, and the release that follows the
            # key), within half to twice the designed one.
            trim["ad"] = bounded("ad", 2 ** (delta / 3), 0.5, 2.0, 0.05, 8.0)
            trim["ar"] = bounded("ar", 2 ** (delta / 3), 0.5, 2.0, 0.05, 8.0)
        elif values["fmode"] in (0, 1):
            # The envelope trim is used up: a darker or brighter low-pass, within half to twice the
            # designed cutoff (a bell that rings as long as designed, a touch darker).
            trim["cutoff"] = round(bounded("cutoff", 2 ** (delta / 4), 0.5, 2.0, 30, 19000))
        else:
            continue
        trims[row["name"]] = trim

    with open(os.path.join(HERE, "levels.py"), "w") as f:
        f.write('"""Level trims measured by the audition (see level.py); bank.py applies them over the sheets."""\n\n')
        f.write("TRIMS = " + pprint.pformat(trims, width=100) + "\n")
    print("%d presets trimmed" % len(trims))


if __name__ == "__main__":
    main(sys.argv[1])  # add --fresh to start again from the sheets
