#!/usr/bin/env python3
"""Plays the instrument in a real DAW, headless, and listens to what the DAW exports.

For each plug-in build given (LV2, VST3) the DAW's Lua session tool, in separate processes:
  create     a session with a MIDI track holding the instrument (the notes are then written in),
  default    exports the default sound,
  automated  exports it under cutoff automation (not saved),
  edit       selects a factory program, sets cutoff and resonance, exports and saves,
  reopen     opens the saved session afresh, reads the two controls back and exports.
The exports are then measured: pitch of a held A4, DC, level, the spectrum before saving
against after reopening, and whether the sound's brightness follows the automation. The
latency the host reports for the instrument is checked too.

Usage: check.py [--lv2 BUNDLE] [--vst3 BUNDLE] --work DIR
"""

import argparse
import math
import os
import re
import shutil
import subprocess
import sys
import time

import numpy as np

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import session_notes  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
PLUGIN = "Korvan Glimmra"
PROGRAM = "Frost Cathedral"
RATE = 48000
EXPORT_SECONDS = 6.0
CUTOFF_HZ = 800.0
RESO = 0.6
LATENCY = 3

STEP_TIMEOUT = 60           # seconds for one run of the Lua tool (a few s; it deadlocks now and then)
STEP_ATTEMPTS = 5           # the tool now and then aborts or stalls through no fault of ours

PITCH_CENTS = 10.0          # the default patch drifts a little, like an analogue one
DC_DB = -50.0               # DC relative to the export's RMS
SILENT_DBFS = -50.0
BAND_MEAN_DB = 3.0          # two exports of one session differ by ~1.2 dB a band on average
BAND_MAX_DB = 8.0
AUTOMATION_CORRELATION = 0.85   # 0.95-0.97 for either build; -0.3 to 0 with no automation
AUTOMATION_SPAN_DB = 20.0       # ~40 dB more of the power above 1.5 kHz at the top of the sweep


class Checks:
    def __init__(self):
        self.passed, self.failed = 0, []

    def check(self, ok, what):
        print(("  ok    " if ok else "  FAIL  ") + what)
        if ok:
            self.passed += 1
        else:
            self.failed.append(what)
        return ok


# ---------------------------------------------------------------------------------------------
# Running the DAW

def lua_tool():
    for name in ("ardour7-lua", "luasession"):
        path = shutil.which(name)
        if path:
            return path
    sys.exit("the DAW's Lua session tool (ardour7-lua) is not installed")


EXPORT_LABELS = ("default", "edited", "reopened", "automated")


def run_step(env, step, session_dir, extra, log_dir):
    """Runs one step in a fresh process, again on a crash or a stall, from the session as it
    was before the failed attempt and with the step's export folders emptied. Returns the
    RESULT lines as a dict of lists."""
    backup = session_dir + ".before-" + step
    if os.path.isdir(session_dir):
        shutil.rmtree(backup, ignore_errors=True)
        shutil.copytree(session_dir, backup, symlinks=True)
    for attempt in range(1, STEP_ATTEMPTS + 1):
        if step == "create":
            shutil.rmtree(session_dir, ignore_errors=True)
        elif attempt > 1:
            shutil.rmtree(session_dir, ignore_errors=True)
            shutil.copytree(backup, session_dir, symlinks=True)
        exports = env["GLIMMRA_EXPORTS"]
        shutil.rmtree(exports, ignore_errors=True)
        for label in EXPORT_LABELS:
            os.makedirs(os.path.join(exports, label))
        step_env = dict(env, GLIMMRA_STEP=step, GLIMMRA_SESSION=session_dir, **extra)
        log_path = os.path.join(log_dir, f"{step}-{attempt}.log")
        command = ["timeout", "-k", "5", str(STEP_TIMEOUT), lua_tool(), os.path.join(HERE, "session.lua")]
        started = time.monotonic()
        with open(log_path, "w") as log:
            code = subprocess.call(command, env=step_env, stdout=log, stderr=subprocess.STDOUT,
                                   stdin=subprocess.DEVNULL)
        took = time.monotonic() - started
        with open(log_path, errors="replace") as log:
            text = log.read()
        results = {}
        for key, value in re.findall(r"^RESULT (\S+) (.*)$", text, re.M):
            results.setdefault(key, []).append(value)
        if code == 0 and results.get("done") == [step]:
            print(f"  {step}: {took:.1f} s" + (f" (attempt {attempt})" if attempt > 1 else ""))
            return results
        failure = re.findall(r"^FAIL (.*)$", text, re.M)
        reason = failure[0] if failure else ("timed out" if code in (124, 137) else f"exit status {code}")
        print(f"  {step}: attempt {attempt} failed after {took:.1f} s: {reason} (log {log_path})")
        if failure:
            break       # our own check inside the tool failed: running it again would not help
    return None


# ---------------------------------------------------------------------------------------------
# Reading and measuring the exports

def read_wav(path):
    """A 32-bit float or 16/24-bit integer WAV file as a float array (samples, channels)."""
    with open(path, "rb") as f:
        data = f.read()
    if data[:4] != b"RIFF" or data[8:12] != b"WAVE":
        raise ValueError(f"{path} is not a WAV file")
    pos, fmt, samples = 12, None, None
    while pos + 8 <= len(data):
        cid, size = data[pos:pos + 4], int.from_bytes(data[pos + 4:pos + 8], "little")
        body = data[pos + 8:pos + 8 + size]
        if cid == b"fmt ":
            tag, channels, rate = int.from_bytes(body[0:2], "little"), int.from_bytes(body[2:4], "little"), \
                int.from_bytes(body[4:8], "little")
            bits = int.from_bytes(body[14:16], "little")
            if tag == 0xFFFE:
                tag = int.from_bytes(body[24:26], "little")
            fmt = (tag, channels, rate, bits)
        elif cid == b"data":
            samples = body
        pos += 8 + size + (size & 1)
    tag, channels, rate, bits = fmt
    if tag == 3 and bits == 32:
        x = np.frombuffer(samples, "<f4").astype(np.float64)
    elif tag == 1 and bits == 16:
        x = np.frombuffer(samples, "<i2") / 32768.0
    elif tag == 1 and bits == 24:
        b = np.frombuffer(samples, np.uint8).reshape(-1, 3).astype(np.int32)
        x = ((b[:, 0] | (b[:, 1] << 8) | (b[:, 2] << 16)) << 8 >> 8) / 8388608.0
    else:
        raise ValueError(f"{path}: unsupported sample format {fmt}")
    return x.reshape(-1, channels), rate


def export_file(folder):
    files = [f for f in os.listdir(folder) if f.endswith(".wav")] if os.path.isdir(folder) else []
    if len(files) != 1:
        raise FileNotFoundError(f"expected one WAV file in {folder}, found {files}")
    return os.path.join(folder, files[0])


def db(x):
    return 20.0 * math.log10(max(x, 1e-12))


def segment(x, rate, t0, t1):
    return x[int(t0 * rate):int(t1 * rate)]


def pitch_hz(mono, rate, low=400.0, high=480.0):
    """The strongest partial between low and high: a long Hann-windowed FFT, zero-padded,
    with a parabola through the peak bin."""
    n = 1 << 20
    spectrum = np.abs(np.fft.rfft(mono * np.hanning(len(mono)), n))
    freqs = np.fft.rfftfreq(n, 1.0 / rate)
    band = np.where((freqs >= low) & (freqs <= high))[0]
    k = band[np.argmax(spectrum[band])]
    a, b, c = np.log(spectrum[k - 1:k + 2] + 1e-30)
    return (k + 0.5 * (a - c) / (a - 2 * b + c)) * rate / n


def third_octave_levels(mono, rate):
    """Power in each third-octave band from 50 Hz to 16 kHz, in dB, averaged over 8192-sample frames."""
    size = 8192
    window = np.hanning(size)
    frames = [mono[i:i + size] * window for i in range(0, len(mono) - size, size // 2)]
    power = np.mean([np.abs(np.fft.rfft(f)) ** 2 for f in frames], axis=0)
    freqs = np.fft.rfftfreq(size, 1.0 / rate)
    centres = [1000.0 * 2 ** (k / 3.0) for k in range(-13, 13)]
    levels = []
    for fc in centres:
        sel = (freqs >= fc * 2 ** (-1 / 6)) & (freqs < fc * 2 ** (1 / 6))
        levels.append(10 * math.log10(power[sel].sum() + 1e-30))
    return np.array(centres), np.array(levels)


def band_difference(a, b, rate):
    """Mean and largest absolute difference per band, over bands within 60 dB of the loudest."""
    _, la = third_octave_levels(a, rate)
    _, lb = third_octave_levels(b, rate)
    used = np.maximum(la, lb) > max(la.max(), lb.max()) - 60.0
    diff = np.abs(la - lb)[used]
    return float(diff.mean()), float(diff.max())


def brightness(mono, rate, times, width=0.1, split=1500.0):
    """Share of the power above split Hz in a window around each time, in dB."""
    out = []
    for t in times:
        frame = segment(mono, rate, t - width / 2, t + width / 2)
        power = np.abs(np.fft.rfft(frame * np.hanning(len(frame)))) ** 2
        freqs = np.fft.rfftfreq(len(frame), 1.0 / rate)
        out.append(10 * math.log10(power[freqs > split].sum() / max(power.sum(), 1e-30) + 1e-12))
    return np.array(out)


# ---------------------------------------------------------------------------------------------
# Parameter units

def ttl_range(bundle, symbol):
    """(default, minimum, maximum) of a parameter from the LV2 bundle's description."""
    with open(os.path.join(bundle, "dsp.ttl")) as f:
        ttl = f.read()
    block = re.search(r"plug:%s\s+a lv2:Parameter ;(.*?)\.\s*\n" % re.escape(symbol), ttl, re.S)
    if not block:
        raise ValueError(f"{symbol} is not described in dsp.ttl")
    get = lambda key: float(re.search(r"lv2:%s\s+([-0-9.eE]+)" % key, block.group(1)).group(1))
    return get("default"), get("minimum"), get("maximum")


class Mapping:
    """Plain value <-> the 0..1 value the VST3 build shows, as a skewed range
    normalised = ((plain - min) / (max - min)) ^ skew, the skew found from where the
    default sits in each."""

    def __init__(self, default, low, high, normalised_default):
        self.low, self.high = low, high
        proportion = (default - low) / (high - low)
        self.skew = 1.0 if abs(proportion - normalised_default) < 1e-6 else \
            math.log(normalised_default) / math.log(proportion)

    def to_normalised(self, plain):
        return ((plain - self.low) / (self.high - self.low)) ** self.skew

    def to_plain(self, normalised):
        return self.low + (self.high - self.low) * max(normalised, 0.0) ** (1.0 / self.skew)


# ---------------------------------------------------------------------------------------------

def check_format(fmt, bundle, work, env, checks, figures):
    print(f"\n== {fmt}: {bundle}")
    root = os.path.join(work, fmt.lower())
    shutil.rmtree(root, ignore_errors=True)
    os.makedirs(root)
    session_dir = os.path.join(root, "glimmra-" + fmt.lower())
    exports = os.path.join(root, "exports")
    env = dict(env, GLIMMRA_FORMAT=fmt, GLIMMRA_PLUGIN=PLUGIN, GLIMMRA_END=str(int(EXPORT_SECONDS * RATE)))

    def step(name, **extra):
        return run_step(dict(env, GLIMMRA_EXPORTS=os.path.join(exports, name)), name, session_dir, extra, root)

    created = step("create")
    if not checks.check(created is not None, f"{fmt}: the host makes a track with the instrument"):
        return
    session_notes.add_region(session_dir, "Glimmra")

    cutoff_ttl, reso_ttl = ttl_range(lv2_bundle_for_ranges, "cutoff"), ttl_range(lv2_bundle_for_ranges, "reso")
    if fmt == "VST3":
        normal = lambda key: float(created[key + "_range"][0].split(":")[2])
        cutoff_map = Mapping(*cutoff_ttl, normal("cutoff"))
        reso_map = Mapping(*reso_ttl, normal("resonance"))
        cutoff_value, reso_value = cutoff_map.to_normalised(CUTOFF_HZ), reso_map.to_normalised(RESO)
        ramp_value = cutoff_map.to_normalised
    else:
        cutoff_map = reso_map = None
        cutoff_value, reso_value = CUTOFF_HZ, RESO
        ramp_value = lambda hz: hz

    # Cutoff automation on the default sound: up from 150 Hz to 6 kHz over the held A4, back
    # down over the chord, evenly in pitch. The host draws a straight line between two points
    # in the parameter's own units, which are Hz for the LV2 build and a skewed 0..1 for the
    # VST3 one: a line from 150 Hz to 6 kHz in Hz would spend most of its time far above the
    # notes' partials. So the curve is given as a point every 50 ms, and both builds follow
    # the same sweep.
    ramp = ramp_points()
    ramp_text = ",".join(f"{int(round(t * RATE))}:{ramp_value(hz):.6f}" for t, hz in ramp)
    default = step("default")
    if not checks.check(default is not None, f"{fmt}: the new session exports the default sound"):
        return
    automated = step("automated", GLIMMRA_RAMP=ramp_text)
    if not checks.check(automated is not None, f"{fmt}: the default sound exports under cutoff automation"):
        return
    edited = step("edit", GLIMMRA_PROGRAM=PROGRAM, GLIMMRA_CUTOFF=f"{cutoff_value:.6f}", GLIMMRA_RESO=f"{reso_value:.6f}")
    if not checks.check(edited is not None, f"{fmt}: program change, edit, export and save"):
        return
    if fmt == "LV2":
        saved = lv2_saved_parameters(session_dir)
        edited["cutoff"], edited["resonance"] = [str(saved["cutoff"])], [str(saved["reso"])]

    reopened = step("reopen")
    if not checks.check(reopened is not None, f"{fmt}: the saved session reopens in a new process and exports"):
        return
    if fmt == "LV2":
        saved = lv2_saved_parameters(session_dir)
        reopened["cutoff"], reopened["resonance"] = [str(saved["cutoff"])], [str(saved["reso"])]

    # 1. The default sound: level, pitch, DC.
    x, rate = read_wav(find_export(exports, "default"))
    mono = x.mean(axis=1)
    held = segment(mono, rate, 0.3, 1.9)
    chord = segment(mono, rate, 2.7, 3.9)
    level = db(np.sqrt(np.mean(held ** 2)))
    checks.check(level > SILENT_DBFS and db(np.sqrt(np.mean(chord ** 2))) > SILENT_DBFS,
                 f"{fmt}: the export is not silent (held A4 at {level:.1f} dBFS RMS)")
    f0 = pitch_hz(held, rate)
    cents = 1200 * math.log2(f0 / 440.0)
    figures[fmt + " A4"] = f"{f0:.2f} Hz ({cents:+.1f} cents)"
    checks.check(abs(cents) <= PITCH_CENTS, f"{fmt}: A4 plays at {f0:.2f} Hz, {cents:+.1f} cents from 440 Hz")
    whole = segment(mono, rate, 0.0, 4.5)
    dc = db(abs(whole.mean())) - db(np.sqrt(np.mean(whole ** 2)))
    figures[fmt + " DC"] = f"{dc:.1f} dB below RMS"
    checks.check(dc < DC_DB, f"{fmt}: DC is {dc:.1f} dB relative to the signal's RMS")

    # 2. The edited program survives saving and reopening.
    def read_back(results):
        return float(results["cutoff"][-1]), float(results["resonance"][-1])

    set_cutoff, set_reso = read_back(edited)
    got_cutoff, got_reso = read_back(reopened)
    if fmt == "VST3":
        text = (f"cutoff {got_cutoff:.4f} ({cutoff_map.to_plain(got_cutoff):.0f} Hz), "
                f"resonance {got_reso:.4f} ({reso_map.to_plain(got_reso):.3f}); set {cutoff_value:.4f}, {reso_value:.4f}")
    else:
        text = f"cutoff {got_cutoff:.1f} Hz, resonance {got_reso:.4f}; set {cutoff_value:.1f} Hz, {reso_value:.4f}"
    figures[fmt + " read back"] = text
    close = lambda a, b: abs(a - b) <= 1e-3 * max(1.0, abs(b))
    checks.check(close(set_cutoff, cutoff_value) and close(set_reso, reso_value),
                 f"{fmt}: the edits hold before saving ({set_cutoff:.4f}, {set_reso:.4f})")
    checks.check(close(got_cutoff, cutoff_value) and close(got_reso, reso_value),
                 f"{fmt}: the edits read back after reopening: {text}")

    before, _ = read_wav(find_export(exports, "edited"))
    after, _ = read_wav(find_export(exports, "reopened"))
    mean_diff, max_diff = band_difference(before.mean(axis=1), after.mean(axis=1), rate)
    figures[fmt + " A/B bands"] = f"mean {mean_diff:.2f} dB, max {max_diff:.2f} dB"
    checks.check(mean_diff < BAND_MEAN_DB and max_diff < BAND_MAX_DB,
                 f"{fmt}: the reopened session sounds as saved: third-octave bands differ by "
                 f"{mean_diff:.2f} dB on average, {max_diff:.2f} dB at most")

    # 3. Brightness follows the cutoff automation (the default sound).
    auto, _ = read_wav(find_export(exports, "automated"))
    mono = auto.mean(axis=1)
    times = np.concatenate([np.arange(0.2, 1.9, 0.05), np.arange(2.7, 3.9, 0.05)])
    curve = np.interp(times, [t for t, _ in ramp], [math.log(hz) for _, hz in ramp])
    bright = brightness(mono, rate, times)
    r = float(np.corrcoef(curve, bright)[0, 1])
    low, high = bright[:4].mean(), bright[30:34].mean()     # 0.2-0.35 s (150-230 Hz), 1.7-1.85 s (3.4-4.6 kHz)
    figures[fmt + " automation"] = (f"correlation {r:.3f} of the power above 1.5 kHz with the cutoff curve "
                                    f"(from {low:.0f} dB at the start to {high:.0f} dB near the top of the sweep)")
    checks.check(r > AUTOMATION_CORRELATION and high - low > AUTOMATION_SPAN_DB,
                 f"{fmt}: the sound's brightness follows the cutoff automation (r = {r:.3f}, "
                 f"{high - low:.0f} dB brighter near the top of the sweep)")

    # 4. Latency as the host reports it, in the new session and after reopening.
    latencies = [int(v) for v in default.get("plugin_latency", []) + reopened.get("plugin_latency", [])]
    figures[fmt + " latency"] = f"{latencies} samples"
    checks.check(len(latencies) == 2 and all(v == LATENCY for v in latencies),
                 f"{fmt}: the host reports {latencies} samples of latency (expected {LATENCY})")


RAMP_KEYS = [(0.0, 150.0), (2.0, 6000.0), (2.5, 6000.0), (4.0, 150.0)]


def ramp_points(step=0.05):
    """The cutoff automation as (seconds, Hz), a point every step, straight lines in log Hz
    between the key points."""
    times = np.arange(0.0, RAMP_KEYS[-1][0] + step / 2, step)
    return [(float(t), float(math.exp(np.interp(t, [k for k, _ in RAMP_KEYS],
                                                   [math.log(hz) for _, hz in RAMP_KEYS]))))
            for t in times]


def find_export(exports, name):
    return export_file(os.path.join(exports, {"default": "default", "automated": "automated", "edited": "edit",
                                              "reopened": "reopen"}[name], name))


JUCE_BASE64 = ".ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+"


def lv2_saved_parameters(session_dir):
    """The instrument's own parameter values from the newest LV2 state the DAW saved in the
    session: the state string is "<size>.<text>", six bits a character, least significant
    first, holding a 4-byte tag, a 4-byte size and the parameters as XML."""
    folders = [os.path.join(root, d) for root, dirs, _ in os.walk(os.path.join(session_dir, "plugins"))
               for d in dirs if re.fullmatch(r"state\d+", d)]
    newest = max(folders, key=lambda d: int(re.search(r"(\d+)$", d).group(1)))
    with open(os.path.join(newest, "state.ttl")) as f:
        found = re.search(r'StateString>\s+"(\d+)\.([^"]*)"', f.read())
    size, text = int(found.group(1)), found.group(2)
    bits = 0
    for i, ch in enumerate(text):
        bits |= JUCE_BASE64.index(ch) << (6 * i)
    xml = (bits & ((1 << (8 * size)) - 1)).to_bytes(size, "little")[8:].decode("utf-8", "replace")
    return {key: float(value) for key, value in re.findall(r'<PARAM id="(\w+)" value="([^"]*)"', xml)}


lv2_bundle_for_ranges = None


def scan_vst3(bundle, home, env):
    """Puts the VST3 bundle where the DAW looks (~/.vst3) and runs the DAW's scanner on it.
    When the session tool starts it lists a VST3 plug-in only from a scanner cache file whose
    time stamp, in whole seconds, is later than the module's; a module copied within the
    second before the scan would count as changed since and go unlisted. So the copy's time
    stamps are put a minute back first, and the cache is checked to be valid afterwards."""
    os.makedirs(os.path.join(home, ".vst3"))
    link = os.path.join(home, ".vst3", os.path.basename(bundle))
    os.symlink(bundle, link)
    past = time.time() - 60
    for root, _, files in os.walk(bundle):
        for name in files:
            os.utime(os.path.join(root, name), (past, past))
    modules = [os.path.join(root, f) for root, _, files in os.walk(os.path.join(bundle, "Contents"))
               for f in files if f.endswith(".so")]
    scanner_env = dict(env, LD_LIBRARY_PATH="/usr/lib/ardour7")
    subprocess.call(["timeout", "-k", "5", "120", "/usr/lib/ardour7/ardour-vst3-scanner", "-q", link],
                    env=scanner_env, stdin=subprocess.DEVNULL)
    cache_dir = os.path.join(home, ".cache", "ardour7", "vst")
    caches = [os.path.join(cache_dir, f) for f in os.listdir(cache_dir)] if os.path.isdir(cache_dir) else []
    if len(modules) != 1 or len(caches) != 1 or \
            int(os.stat(caches[0]).st_mtime) <= int(os.stat(modules[0]).st_mtime):
        sys.exit(f"the DAW's VST3 scanner left no valid cache for {bundle} (modules {modules}, caches {caches})")


def main():
    global lv2_bundle_for_ranges
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--lv2")
    parser.add_argument("--vst3")
    parser.add_argument("--work", required=True)
    args = parser.parse_args()
    started = time.monotonic()
    work = os.path.abspath(args.work)
    if not args.lv2:
        sys.exit("the LV2 bundle is needed: its description gives the parameters' ranges")
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)

    # The DAW plays copies, so that a rebuild cannot change a plug-in under it.
    bundles = {}
    for fmt, bundle in (("LV2", args.lv2), ("VST3", args.vst3)):
        if bundle:
            copy = os.path.join(work, "bundle-" + fmt.lower(), os.path.basename(os.path.normpath(bundle)))
            shutil.copytree(os.path.abspath(bundle), copy, symlinks=True)
            bundles[fmt] = copy
    lv2_bundle_for_ranges = bundles["LV2"]

    # A throwaway home: the DAW's settings, caches and plug-in scan stay inside the work folder.
    home = os.path.join(work, "home")
    export_presets = os.path.join(home, ".config", "ardour7", "export")
    os.makedirs(export_presets)
    for name in os.listdir(os.path.join(HERE, "export")):
        shutil.copy(os.path.join(HERE, "export", name), export_presets)
    env = {k: v for k, v in os.environ.items() if not k.startswith(("LV2_", "VST3_", "JACK_", "PULSE_"))}
    env.update(HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config"),
               XDG_CACHE_HOME=os.path.join(home, ".cache"),
               LV2_PATH=os.path.dirname(bundles["LV2"]) + ":/usr/lib/lv2")

    if "VST3" in bundles:
        scan_vst3(bundles["VST3"], home, env)
    checks, figures = Checks(), {}
    for fmt, bundle in bundles.items():
        format_started = time.monotonic()
        try:
            check_format(fmt, bundle, work, env, checks, figures)
        except (OSError, ValueError, KeyError, IndexError) as error:
            checks.check(False, f"{fmt}: could not measure the exports: {error!r}")
        figures[fmt + " time"] = f"{time.monotonic() - format_started:.0f} s"

    took = time.monotonic() - started
    print("\n== DAW check figures")
    for key, value in figures.items():
        print(f"  {key}: {value}")
    print(f"  time: {took:.0f} s")
    for failure in checks.failed:
        print(f"  failed: {failure}")
    print(f"daw: {checks.passed} passed, {len(checks.failed)} failed")
    return 1 if checks.failed else 0


if __name__ == "__main__":
    sys.exit(main())
