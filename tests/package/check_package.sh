#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package from the build folder, lists it, checks that cmake --install keeps
# bin/ and share/tolvane/, runs lintian on the package (where lintian is installed), unpacks it
# with dpkg-deb -x, runs the desktop-entry and the pedantic AppStream validators on the
# unpacked files, asks the unpacked executable for its version, plays the installed-game
# scenarios against the unpacked game files and starts the unpacked executable on a private
# X server (SAVE lands in the player's folder, EXIT ends it).
#
# Usage: check_package.sh CPACK BUILD_DIR SOURCE_DIR SCENARIO_RUNNER VERSION WORK_DIR EXE GAME
#   EXE, GAME  the executable and the game's folder in the package (usr/games/tolvane and
#              usr/share/games/tolvane in Debian's layout for games)
# Exit status: 0 passed, 1 failed, 77 skipped (the packaging tools are not installed).
set -euo pipefail

readonly SKIP=77
if (($# != 8)); then
    echo "usage: $0 CPACK BUILD_DIR SOURCE_DIR SCENARIO_RUNNER VERSION WORK_DIR EXE GAME" >&2
    exit 2
fi
cpack=$1 build=$2 source=$3 runner=$4 version=$5 work=$6 exe=$7 game=$8

for tool in dpkg-deb dpkg-shlibdeps file desktop-file-validate appstreamcli; do
    if ! command -v "$tool" >/dev/null; then
        echo "SKIPPED: $tool is not installed (scripts/setup.sh test installs it)"
        exit $SKIP
    fi
done

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

rm -rf "$work"
mkdir -p "$work"

echo "== cpack -G DEB"
"$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log" >&2; fail "cpack could not make the package"; }
deb="$work/out/tolvane_${version}_$(dpkg --print-architecture).deb"
[[ -f $deb ]] || fail "no $(basename "$deb") was made: $(ls "$work/out")"

echo "== dpkg-deb --info / --contents"
dpkg-deb --info "$deb" | tee "$work/info.txt"
dpkg-deb --contents "$deb" | tee "$work/contents.txt"
depends=$(dpkg-deb --field "$deb" Depends)
[[ $depends == *libsdl2-2.0-0* && $depends == *libsqlite3-0* && $depends == *libsdl2-mixer* ]] ||
    fail "the package's dependencies miss the libraries it links: $depends"
for path in "./$exe" "./$game/data/buildings.ini" "./$game/data/objects.ini" \
    "./$game/Sounds/Error.wav" "./$game/map.mdb" "./$game/music/" \
    ./usr/share/applications/net.quenmar.tolvane.desktop \
    ./usr/share/metainfo/net.quenmar.tolvane.metainfo.xml ./usr/share/man/man6/tolvane.6.gz \
    ./usr/share/doc/tolvane/copyright ./usr/share/doc/tolvane/changelog.gz \
    ./usr/share/doc/tolvane/DejaVu-fonts-licence.txt; do
    grep -q " $path\$" "$work/contents.txt" || fail "the package lacks $path"
done
for size in 32 48 64 128 256; do
    grep -q " ./usr/share/icons/hicolor/${size}x${size}/apps/tolvane.png\$" "$work/contents.txt" ||
        fail "the package lacks the ${size} px icon"
done

echo "== cmake --install keeps its own layout"
plain="$work/plain"
cmake --install "$build" --prefix "$plain" >"$work/install.log" 2>&1 ||
    { cat "$work/install.log" >&2; fail "cmake --install failed"; }
for path in bin/tolvane share/tolvane/map.mdb share/tolvane/data/buildings.ini \
    share/doc/tolvane/copyright share/man/man6/tolvane.6.gz; do
    [[ -e $plain/$path ]] || fail "cmake --install did not install $path"
done
[[ ! -e $plain/games && ! -e $plain/share/games ]] ||
    fail "cmake --install installed the package's layout for games as well"

echo "== lintian"
if command -v lintian >/dev/null; then
    # Errors and warnings fail; what lintian only mentions (info, pedantic) is shown.
    lintian --fail-on error,warning --display-info --pedantic "$deb" | tee "$work/lintian.txt" ||
        fail "lintian found errors or warnings in the package"
else
    echo "(lintian is not installed: scripts/setup.sh test installs it)"
fi

echo "== dpkg-deb -x and the validators"
root="$work/root"
dpkg-deb -x "$deb" "$root"
desktop-file-validate "$root/usr/share/applications/net.quenmar.tolvane.desktop" ||
    fail "desktop-file-validate refused the desktop entry"
# Docks match the game's windows to the entry by their class, which the game sets to "tolvane"
# (the real-window test reads the class off the window).
grep -qx "StartupWMClass=tolvane" "$root/usr/share/applications/net.quenmar.tolvane.desktop" ||
    fail "the desktop entry has no StartupWMClass=tolvane"
# --no-net: the homepage and the screenshot are placeholders until the game has a site.
appstreamcli validate --pedantic --no-net \
    "$root/usr/share/metainfo/net.quenmar.tolvane.metainfo.xml" ||
    fail "appstreamcli refused the metainfo"
zcat "$root/usr/share/doc/tolvane/changelog.gz" | head -1 | grep -q "^tolvane ($version) " ||
    fail "the changelog's first entry is not version $version"
grep -q "^Bitstream Vera is a trademark" "$root/usr/share/doc/tolvane/DejaVu-fonts-licence.txt" ||
    fail "the DejaVu fonts' notice is not installed"
"$root/$exe" --version | head -1 | grep -qx "Quenmar Tolvane $version" ||
    fail "the unpacked executable does not answer --version with $version"
for size in 32 48 64 128 256; do
    icon="$root/usr/share/icons/hicolor/${size}x${size}/apps/tolvane.png"
    file "$icon" | grep -q "PNG image data, $size x $size" || fail "$icon is not $size px square"
done

echo "== the installed-game scenarios against the unpacked game files"
cmake -DRUNNER="$runner" -DGAME="$root/$game" \
    -DSCRIPTS="$source/tests/scenarios/installed" -DWORK="$work/scenarios" \
    -P "$source/tests/scenarios/installed/RunInstalled.cmake" ||
    fail "the installed-game scenarios failed against the unpacked package"

echo "== the unpacked executable on a private X server"
status=0
bash "$source/tests/realwindow/launch_map_exit.sh" "$root" "$work/realwindow" --installed ||
    status=$?
if ((status == SKIP)); then
    echo "(the real-window part was skipped: no Xvfb, openbox or xdotool)"
elif ((status != 0)); then
    fail "the unpacked executable did not play through (see $work/realwindow)"
fi

echo "PASSED: $(basename "$deb"), $(stat -c %s "$deb") bytes; Depends: $depends"
