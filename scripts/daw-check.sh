#!/usr/bin/env bash
# Plays the LV2 and VST3 builds of the instrument in a real DAW (Debian's Ardour 7), headless,
# through its Lua session tool, and listens to what it exports (tests/daw/check.py says what is
# checked). Installs the DAW when missing and builds the two plug-ins first.
#   scripts/daw-check.sh [--no-build] [--work DIR] [BUILD_DIR]    (default: build)
#   --no-build   play the plug-ins already in BUILD_DIR as they are: neither configure nor build
#                it (for a build folder made from another checkout, which this one's sources
#                must not rebuild)
#   --work DIR   where the sessions, exports and the DAW's settings go (default BUILD_DIR/daw-check)
# Every run of the DAW is bounded by a timeout and run once more when it crashes or stalls.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
started=$SECONDS

build=1 work=""
while (($# > 0)); do
    case "$1" in
        --no-build) build=0; shift ;;
        --work) work="$(realpath -m "$2")"; shift 2 ;;
        *) break ;;
    esac
done

"$repo/scripts/install-deps.sh"
"$repo/scripts/install-deps.sh" --daw
echo "daw-check: packages ready after $((SECONDS - started)) s"

dir="$(realpath -m "${1:-$repo/build}")"
if ((build)); then
    configure_and_build "$dir" -- Glimmra_VST3 Glimmra_LV2
    echo "daw-check: plug-ins built after $((SECONDS - started)) s"
fi

artefacts="$dir/Glimmra_artefacts/Release"
lv2="$artefacts/LV2/Korvan Glimmra.lv2"
vst3="$artefacts/VST3/Korvan Glimmra.vst3"
for bundle in "$lv2" "$vst3"; do
    [ -d "$bundle" ] || { echo "daw-check: no plug-in at $bundle" >&2; exit 1; }
done

# check.py plays its own copies of the bundles (a rebuild cannot change a plug-in under the
# DAW); their settings, caches, sessions and exports go to this throwaway folder.
work="${work:-$dir/daw-check}"
status=0
timeout -k 10 900 /usr/bin/python3 "$repo/tests/daw/check.py" --lv2 "$lv2" --vst3 "$vst3" --work "$work" \
    || status=$?
echo "daw-check: $((SECONDS - started)) s in all, exit status $status"
exit "$status"
