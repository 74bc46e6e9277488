#!/usr/bin/env bash
# Plays the LV2 and VST3 builds of the instrument in a real DAW (Debian's Ardour 7), headless,
# through its Lua session tool, and listens to what it exports (tests/daw/check.py says what is
# checked). Installs the DAW when missing and builds the two plug-ins when they are not built.
#   scripts/daw-check.sh [BUILD_DIR]    (default: build)
# Every run of the DAW is bounded by a timeout and run once more when it crashes or stalls.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
started=$SECONDS

"$repo/scripts/install-deps.sh"
"$repo/scripts/install-deps.sh" --daw

dir="$(realpath -m "${1:-$repo/build}")"
configure_and_build "$dir" -- Glimmra_VST3 Glimmra_LV2

artefacts="$dir/Glimmra_artefacts/Release"
lv2="$artefacts/LV2/Korvan Glimmra.lv2"
vst3="$artefacts/VST3/Korvan Glimmra.vst3"
for bundle in "$lv2" "$vst3"; do
    [ -d "$bundle" ] || { echo "daw-check: no plug-in at $bundle" >&2; exit 1; }
done

# The DAW plays copies, so a rebuild cannot change a plug-in under it; the settings, caches and
# sessions go to a throwaway folder.
work="$dir/daw-check"
rm -rf "$work"
mkdir -p "$work/bundle-lv2" "$work/bundle-vst3"
cp -r "$lv2" "$work/bundle-lv2/"
cp -r "$vst3" "$work/bundle-vst3/"

status=0
timeout -k 10 600 /usr/bin/python3 "$repo/tests/daw/check.py" \
    --lv2 "$work/bundle-lv2/Korvan Glimmra.lv2" --vst3 "$work/bundle-vst3/Korvan Glimmra.vst3" \
    --work "$work" || status=$?
echo "daw-check: $((SECONDS - started)) s in all (install and build included), exit status $status"
exit "$status"
