"""Level trims from an audition: python3 scripts/bank/level.py FOLDER/audition.tsv [MORE/audition.tsv ...]

Reads the table the renderer's --audition writes and moves each preset whose level (the loudest
400 ms of a held triad, or of the bass line for Bass: loudest_400ms_lufs) lies more than TOLERANCE
from its category's median towards that median, through the control that acts most like a level
without changing what the sound is (see moved). The four fixed presets (fixed.py) are never
trimmed: one that lies far from its category's median pulls the category's target to within
FIXED_MARGIN of itself, so that the others level around it. A move never takes the preset's
integrated loudness further than INTEGRATED_LIMIT from the bank's median, which the audition
checks too. Given several auditions of the same bank, it works from each preset's mean figures,
which the voices' random start phases disturb less.

The trims go to levels.py, which bank.py applies over the sheets; run bank.py, rebuild, audition
again, repeat until it settles. A preset it has no room left to move is named at the end: such a
preset is for the sound designer, who may set a trim of another control in levels.py by hand (the
unison count is the strongest: each voice more takes a decibel or two off), which this script
keeps."""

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

TOLERANCE = 1.5          # LU from the category's target left alone (the audition allows 3)
INTEGRATED_LIMIT = 3.5   # LU from the bank's median integrated loudness (the audition allows 4)
FIXED_MARGIN = 1.5       # LU between a category's target and a fixed preset of the category


def lufs(text):
    return float(text) if text != "-inf" else -60.0


def read_tables(tables):
    """The rows of the first table, with the loudness figures of all of them averaged, and the
    sample peak and share in the knee the worst of them."""
    runs = [list(csv.DictReader(open(t), delimiter="\t")) for t in tables]
    rows = runs[0]
    if any([r["name"] for r in run] != [r["name"] for r in rows] for run in runs):
        raise SystemExit("the auditions are not of the same presets")
    for column in ("loudest_400ms_lufs", "integrated_lufs", "knee_percent", "sample_peak_dbfs"):
        for i, row in enumerate(rows):
            figures = [lufs(run[i][column]) for run in runs]
            worst = max(figures)
            row[column] = str(worst if column in ("knee_percent", "sample_peak_dbfs") else sum(figures) / len(figures))
    return rows


def moved(preset, trim, delta):
    """The preset's trim moved by delta LU, or None when no control it may use has room left.

    The loudest 400 ms of a held note comes where the amplifier's envelope peaks, so the control
    that moves it depends on the envelope: the sustain when the decay reaches it within the
    window, the decay of a short strike or pluck, a quicker settling of a slow decay to a low
    sustain, and otherwise (a swell, a long ring) the brightness, the filter envelope's first and
    then the cutoff's, as the peak itself is the same for every sustain and long decay. Each trim
    stays within a band around the designed value, so that the sound keeps its shape."""
    designed = dict(DEFAULTS)
    designed.update(preset["values"])
    values = dict(designed)
    values.update(trim)
    trim = dict(trim)

    def at_bound(name, rising, low, high):
        if rising:
            return values[name] >= designed[name] * high - 1e-6
        return values[name] <= designed[name] * low + 1e-6

    def bounded(name, factor, low, high, lowest, highest):
        value = values[name] * factor
        value = min(designed[name] * high, max(designed[name] * low, value))
        return round(min(highest, max(lowest, value)), 3)

    rising = delta > 0
    sustain_counts = designed["asus"] >= 0.25 and values["ad"] <= 0.5
    sustain_has_room = values["asus"] < 0.99 if rising else values["asus"] > 0.121
    short_ring = designed["asus"] < 0.25 and designed["ad"] <= 1.0

    if rising and values["asus"] >= 0.99 and values["aa"] > 0.6 and not at_bound("aa", False, 0.5, 1.0):
        # Already at full sustain: let a slow swell reach it sooner.
        trim["aa"] = bounded("aa", 0.6, 0.5, 1.0, 0.4, 8.0)
    elif sustain_counts and sustain_has_room and not at_bound("asus", rising, 0.35, 1.0 / max(designed["asus"], 0.01)):
        trim["asus"] = bounded("asus", 10 ** (delta / 20), 0.35, 1.0 / max(designed["asus"], 0.01), 0.12, 1.0)
    elif short_ring and not at_bound("ad", rising, 0.5, 2.0):
        # Struck and plucked: a shorter or longer ring (decay, and the release that follows the
        # key), within half to twice the designed one.
        trim["ad"] = bounded("ad", 2 ** (delta / 3), 0.5, 2.0, 0.05, 8.0)
        trim["ar"] = bounded("ar", 2 ** (delta / 3), 0.5, 2.0, 0.05, 8.0)
    elif not rising and designed["asus"] >= 0.25 and values["asus"] < 0.7 and values["ad"] > 0.5 \
            and not at_bound("ad", False, 0.5, 1.0):
        # A sustain well below the peak, reached slowly: it is reached sooner, within half the
        # designed decay, so that less of the loudest moment is the peak.
        trim["ad"] = bounded("ad", 2 ** (delta / 3), 0.5, 1.0, 0.05, 8.0)
    elif designed["fenv"] > 0.05 and not at_bound("fenv", rising, 0.5, 1.5):
        # The filter envelope's opening makes the peak brighter than the sustain: from half to
        # one and a half times the designed amount.
        trim["fenv"] = bounded("fenv", 10 ** (delta / 20), 0.5, 1.5, 0.0, 1.0)
    elif values["fmode"] in (0, 1) and not at_bound("cutoff", rising, 0.5, 2.0):
        # A darker or brighter low-pass, within half to twice the designed cutoff (a bell that
        # rings as long as designed, a touch darker).
        trim["cutoff"] = round(bounded("cutoff", 2 ** (delta / 4), 0.5, 2.0, 30, 19000))
    else:
        return None
    return trim


def main(tables):
    import levels
    params.load()
    trims = {} if "--fresh" in sys.argv else dict(levels.TRIMS)
    presets = {}
    for category, module in CATEGORIES:
        for preset in importlib.import_module("sheet_" + module).PRESETS:
            presets[preset["name"]] = (category, preset)

    rows = read_tables(tables)
    bank_integrated = statistics.median(lufs(r["integrated_lufs"]) for r in rows)

    def level(row):
        return lufs(row["loudest_400ms_lufs"])

    def wanted(row, target):
        """The move the preset needs towards target, within the bank's other limits."""
        delta = target - level(row)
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
        return delta

    # Each category's target is its median level, moved if need be to within FIXED_MARGIN of a
    # fixed preset of the category, which cannot move itself.
    targets = {}
    for category in dict.fromkeys(row["category"] for row in rows):
        members = [r for r in rows if r["category"] == category]
        target = statistics.median(level(r) for r in members)
        for r in members:
            if "literal" in presets[r["name"]][1]:
                target = min(max(target, level(r) - FIXED_MARGIN), level(r) + FIXED_MARGIN)
        targets[category] = target

    stuck = []
    for row in rows:
        category, preset = presets[row["name"]]
        if "literal" in preset:
            continue
        delta = wanted(row, targets[category])
        if abs(delta) <= TOLERANCE:
            continue
        trim = moved(preset, trims.get(row["name"], {}), delta)
        if trim is None:
            stuck.append("%s (%+.1f LU)" % (row["name"], -delta))
        else:
            trims[row["name"]] = trim

    with open(os.path.join(HERE, "levels.py"), "w") as f:
        f.write('"""Level trims measured by the audition (see level.py), a few set by hand; bank.py applies them over the sheets."""\n\n')
        f.write("TRIMS = " + pprint.pformat(trims, width=100) + "\n")
    print("%d presets trimmed; targets: %s" % (len(trims), ", ".join("%s %.1f" % t for t in targets.items())))
    if stuck:
        print("no trim left to level (for the sound designer): " + ", ".join(stuck))


if __name__ == "__main__":
    main([a for a in sys.argv[1:] if a != "--fresh"])  # add --fresh to start again from the sheets
