#!/usr/bin/env bash
# Installs the built bundles and app into a throwaway home folder (whose name has a space and a
# dollar sign in it) as scripts/install.sh does for a user, twice, and checks what arrived.
set -euo pipefail
repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
home="$scratch/home of \$user"
mkdir -p "$home"

fail() { echo "FAIL: $*" >&2; exit 1; }

install_once() { env -u XDG_DATA_HOME HOME="$home" PATH="/usr/bin:/bin" bash "$repo/scripts/install.sh" --no-build; }

first="$(install_once)"
second="$(install_once)" # a second install replaces the first as a whole

for path in "$home/.vst3/Korvan Glimmra.vst3" "$home/.lv2/Korvan Glimmra.lv2" "$home/.local/bin/korvan-glimmra" \
            "$home/.local/share/applications/korvan-glimmra.desktop" \
            "$home/.local/share/icons/hicolor/512x512/apps/korvan-glimmra.png"; do
    [ -e "$path" ] || fail "nothing at $path"
    grep -qF "$path" <<<"$second" || fail "the script did not say it installed $path"
done

[ -x "$home/.local/bin/korvan-glimmra" ] || fail "the app is not executable"
[ -f "$home/.lv2/Korvan Glimmra.lv2/manifest.ttl" ] || fail "the LV2 bundle has no manifest"
ls "$home/.vst3/Korvan Glimmra.vst3/Contents/"*-linux/*.so >/dev/null || fail "the VST3 bundle has no library"
cmp -s "$repo/build/Glimmra_artefacts/Release/Standalone/Korvan Glimmra" "$home/.local/bin/korvan-glimmra" || fail "the app differs from the build"

# Nothing left over from the staging, nothing nested from the second install.
if find "$home" -name '.glimmra-install.*' | grep -q .; then fail "a staging folder was left behind"; fi
[ ! -e "$home/.vst3/Korvan Glimmra.vst3/Korvan Glimmra.vst3" ] || fail "the second install nested the bundle"

# The desktop entry names the app with its dollar sign escaped as the entry format asks.
grep -qxF 'Exec="'"$scratch"'/home of \\$user/.local/bin/korvan-glimmra"' "$home/.local/share/applications/korvan-glimmra.desktop" \
    || fail "unexpected Exec line: $(grep '^Exec=' "$home/.local/share/applications/korvan-glimmra.desktop")"
grep -q "not on your PATH" <<<"$first" || fail "no note that the app's folder is not on the PATH"

# An unknown option changes nothing and says why.
set +e
message="$(HOME="$home" bash "$repo/scripts/install.sh" --sytem 2>&1)"
status=$?
set -e
[ "$status" -eq 2 ] || fail "an unknown option gave status $status"
grep -q "unknown option '--sytem'" <<<"$message" || fail "unclear message for an unknown option: $message"

echo "install.sh: bundles, app, icon and desktop entry installed and replaced cleanly"
