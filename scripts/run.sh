#!/usr/bin/env bash
# Builds the instrument and starts it: the standalone app when a display is present; without
# one, it renders the built-in demo phrase to a WAV file and says where it is.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

"$repo/scripts/install-deps.sh"
configure_and_build "$repo/build" -- Glimmra_Standalone glimmra-render

app="$repo/build/Glimmra_artefacts/Release/Standalone/Korvan Glimmra"

if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    exec "$app"
fi

mkdir -p "$repo/out"
demo="$repo/out/glimmra-demo.wav"
echo "No display found: rendering the demo phrase instead of opening the window."
"$repo/build/render/glimmra-render" --bits 32 --output "$demo"
echo "Demo written to $demo"
