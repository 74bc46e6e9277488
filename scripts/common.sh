# Shared by the scripts: where the project lives and how it is configured and built.
# shellcheck shell=bash

repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
jobs="$(nproc 2>/dev/null || echo 2)"

# configure_and_build BUILD_DIR [cmake options...] -- [targets...]
configure_and_build() {
    local dir="$1"; shift
    local options=() targets=()
    while (($# > 0)) && [ "$1" != "--" ]; do options+=("$1"); shift; done
    if (($# > 0)); then shift; targets=("$@"); fi

    cmake -S "$repo" -B "$dir" -DCMAKE_BUILD_TYPE=Release "${options[@]}"

    if ((${#targets[@]} > 0)); then
        cmake --build "$dir" -j "$jobs" --target "${targets[@]}"
    else
        cmake --build "$dir" -j "$jobs"
    fi
}
