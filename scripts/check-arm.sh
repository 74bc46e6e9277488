#!/usr/bin/env bash
# The vector kernels on 64-bit ARM (NEON), checked from this machine: builds the unison-stack
# check (tests/lanes/StackLaneCheck.cpp) with a cross compiler and runs it under emulation, where
# the stacks side by side must give the very samples of their copies one at a time; then compiles
# every source of the voices, effects and lanes for ARM with the flags of the Release build.
#   scripts/check-arm.sh
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

"$repo/scripts/install-deps.sh" --arm

# The Release build's compile commands (configured, and the framework's generated headers made).
configure_and_build "$repo/build" -- glimmra_engine >/dev/null

out="$repo/build-arm"
rm -rf "$out"
mkdir -p "$out"
cross=aarch64-linux-gnu-g++
flags=(-std=c++17 -O3 -ffp-contract=off -fno-math-errno -fno-trapping-math -Wall -Wextra -Wno-psabi)

echo "Building the stack check for 64-bit ARM"
"$cross" "${flags[@]}" -static -I"$repo/src" "$repo/tests/lanes/StackLaneCheck.cpp" "$repo/src/voice/StackLanes.cpp" \
    "$repo/src/voice/SuperOsc.cpp" "$repo/src/dsp/Lanes.cpp" -o "$out/stack_lane_check"
qemu-aarch64 "$out/stack_lane_check"

echo "Compiling the voices, effects and lanes for 64-bit ARM"
python3 - "$repo" "$out" "$cross" "$jobs" <<'PY'
import json, os, shlex, subprocess, sys
from concurrent.futures import ThreadPoolExecutor

repo, out, cross, jobs = sys.argv[1], sys.argv[2], sys.argv[3], int(sys.argv[4])
folders = [os.path.join(repo, "src", name) + os.sep for name in ("voice", "effects", "dsp")]
entries = json.load(open(os.path.join(repo, "build", "compile_commands.json")))
commands = []

for entry in entries:
    source = os.path.realpath(entry["file"])
    if not any(source.startswith(folder) for folder in folders) or "glimmra_engine" not in entry.get("output", entry["command"]):
        continue
    words = shlex.split(entry["command"])
    words[0] = cross
    words[words.index("-o") + 1] = os.path.join(out, os.path.basename(source) + ".o")
    commands.append((source, words, entry["directory"]))

def compile_one(job):
    source, words, directory = job
    result = subprocess.run(words, cwd=directory, capture_output=True, text=True)
    return source, result

failed = 0
with ThreadPoolExecutor(max_workers=jobs) as pool:
    for source, result in pool.map(compile_one, commands):
        if result.returncode != 0:
            failed += 1
            print("FAILED:", os.path.relpath(source, repo))
            print(result.stderr[-4000:])

print(f"{len(commands) - failed} of {len(commands)} sources compile for 64-bit ARM")
sys.exit(1 if failed or not commands else 0)
PY
