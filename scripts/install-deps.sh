#!/usr/bin/env bash
# Installs the Debian 12 packages that building, running and testing the instrument need,
# and only when one of them is missing.
#   --fuzz   also the compiler and runtime that coverage-guided fuzzing needs (scripts/fuzz.sh)
#   --arm    also a cross compiler for 64-bit ARM and its emulator (scripts/check-arm.sh)
#   --daw    also the DAW the host check drives headless, and numpy for its measurements
#            (scripts/daw-check.sh)
set -euo pipefail

packages=(
    g++ cmake make pkgconf
    juce-modules-source libxcursor-dev libxcomposite-dev libfontconfig1-dev
    libgtest-dev libbenchmark-dev
    lv2-dev lilv-utils liblilv-dev
    xvfb xauth openbox
    python3
)

if [ "${1:-}" = "--fuzz" ]; then
    packages+=(clang-19 libclang-rt-19-dev llvm-19)
elif [ "${1:-}" = "--arm" ]; then
    packages+=(g++-aarch64-linux-gnu qemu-user)
elif [ "${1:-}" = "--daw" ]; then
    packages+=(ardour python3-numpy)
fi

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$package")
    fi
done

if ((${#missing[@]} > 0)); then
    echo "Installing: ${missing[*]}"
    sudo=""
    if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
