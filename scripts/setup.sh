#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages that are missing; quiet when all are there.
#   scripts/setup.sh play   what building and playing the game need (scripts/play.sh)
#   scripts/setup.sh test   that and what the tests, the sanitizer build, the real-window test
#                           and the package test need (scripts/test.sh; the default)
set -euo pipefail

play_packages=(
    build-essential cmake pkg-config
    libsdl2-dev libsdl2-mixer-dev libsdl2-ttf-dev libsdl2-image-dev
    libsqlite3-dev nlohmann-json3-dev fonts-dejavu-core
)
test_packages=(
    clang libclang-rt-14-dev sqlite3 libgtest-dev libgmock-dev libbenchmark-dev
    xvfb xdotool x11-utils imagemagick openbox
    desktop-file-utils appstream dpkg-dev file lintian
)

case "${1:-test}" in
    play) packages=("${play_packages[@]}") ;;
    test) packages=("${play_packages[@]}" "${test_packages[@]}") ;;
    *) echo "usage: scripts/setup.sh [play|test]" >&2; exit 2 ;;
esac

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done

if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}"
    sudo_cmd=()
    if [[ $(id -u) -ne 0 ]]; then sudo_cmd=(sudo); fi
    export DEBIAN_FRONTEND=noninteractive
    "${sudo_cmd[@]}" apt-get update -qq
    "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
