#!/usr/bin/env bash
# Builds the instrument (unless --no-build) and installs it for the user who runs it:
#   the VST3 bundle into ~/.vst3, the LV2 bundle into ~/.lv2, the standalone app into
#   ~/.local/bin/korvan-glimmra, with a desktop entry and an icon under ~/.local/share.
#   --system     installs for every user instead: /usr/local/lib/vst3, /usr/local/lib/lv2,
#                /usr/local/bin and /usr/local/share (run it as root, for example with sudo).
#   --no-build   installs what the last build left in build/ instead of building first.
# A bundle that is already installed is replaced as a whole; the script says where each part went.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

system=false
build=true

for argument in "$@"; do
    case "$argument" in
        --system) system=true ;;
        --no-build) build=false ;;
        -h | --help)
            sed -n '2,8p' "${BASH_SOURCE[0]}" | sed 's/^# \{0,1\}//'
            exit 0
            ;;
        *)
            echo "install.sh: unknown option '$argument' (use --system, --no-build or --help)" >&2
            exit 2
            ;;
    esac
done

if $system; then
    if [ "$(id -u)" -ne 0 ]; then
        echo "install.sh: --system writes under /usr/local and needs root: run it with sudo" >&2
        exit 1
    fi
    vst3_dir=/usr/local/lib/vst3
    lv2_dir=/usr/local/lib/lv2
    bin_dir=/usr/local/bin
    share_dir=/usr/local/share
else
    if [ -z "${HOME:-}" ] || [ ! -d "$HOME" ]; then
        echo "install.sh: HOME is not set to an existing folder; set it, or use --system" >&2
        exit 1
    fi
    vst3_dir="$HOME/.vst3"
    lv2_dir="$HOME/.lv2"
    bin_dir="$HOME/.local/bin"
    share_dir="${XDG_DATA_HOME:-$HOME/.local/share}"
fi

if $build; then
    "$repo/scripts/install-deps.sh"
    configure_and_build "$repo/build" -- Glimmra_VST3 Glimmra_LV2 Glimmra_Standalone
fi

artefacts="$repo/build/Glimmra_artefacts/Release"
vst3_bundle="$artefacts/VST3/Korvan Glimmra.vst3"
lv2_bundle="$artefacts/LV2/Korvan Glimmra.lv2"
app="$artefacts/Standalone/Korvan Glimmra"

for part in "$vst3_bundle" "$lv2_bundle" "$app"; do
    if [ ! -e "$part" ]; then
        echo "install.sh: '$part' has not been built; run scripts/install.sh without --no-build" >&2
        exit 1
    fi
done

# Copies a bundle folder next to its destination first and then swaps it in, so that a host
# scanning the folder meanwhile never sees half a bundle.
install_bundle() {
    local source="$1" folder="$2" name
    name="$(basename "$source")"
    mkdir -p "$folder"
    local staging
    staging="$(mktemp -d "$folder/.glimmra-install.XXXXXX")"
    cp -R "$source" "$staging/"
    rm -rf "${folder:?}/$name"
    mv "$staging/$name" "$folder/$name"
    rmdir "$staging"
    echo "  $folder/$name"
}

echo "Installing Korvan Glimmra:"
install_bundle "$vst3_bundle" "$vst3_dir"
install_bundle "$lv2_bundle" "$lv2_dir"

mkdir -p "$bin_dir"
install -m 755 "$app" "$bin_dir/korvan-glimmra"
echo "  $bin_dir/korvan-glimmra"

icon_dir="$share_dir/icons/hicolor/512x512/apps"
mkdir -p "$icon_dir"
install -m 644 "$repo/resources/mojo_medallion.png" "$icon_dir/korvan-glimmra.png"
echo "  $icon_dir/korvan-glimmra.png"

applications="$share_dir/applications"
mkdir -p "$applications"
desktop="$applications/korvan-glimmra.desktop"

# The app's path as a quoted argument of the entry's Exec key: inside the quotes a backslash,
# double quote, backquote or dollar sign is escaped with a backslash, and the key's value then
# escapes every backslash once more.
if [[ "$bin_dir" == *$'\n'* ]]; then
    echo "install.sh: the folder '$bin_dir' has a line break in its name; the desktop entry cannot name it" >&2
    exit 1
fi
exec_path="$(printf '%s' "$bin_dir/korvan-glimmra" | sed -e 's/[\\"`$]/\\&/g' -e 's/\\/\\\\/g')"

cat >"$desktop.tmp" <<EOF
[Desktop Entry]
Type=Application
Name=Korvan Glimmra
GenericName=Synthesizer
Comment=Eight-voice polyphonic subtractive synthesiser
Exec="$exec_path"
Icon=korvan-glimmra
Terminal=false
Categories=AudioVideo;Audio;Midi;
EOF
chmod 644 "$desktop.tmp"
mv "$desktop.tmp" "$desktop"
echo "  $desktop"

if ! $system && [[ ":$PATH:" != *":$bin_dir:"* ]]; then
    echo "Note: $bin_dir is not on your PATH; start the app from your desktop's menu or by its full path."
fi
