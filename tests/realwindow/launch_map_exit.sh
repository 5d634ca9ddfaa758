#!/usr/bin/env bash
# Plays the real executable on a private X server with real input: the launcher, "Window Mode",
# Start, the map, the arrow keys, then the toolbar's EXIT; checks the settings it leaves behind.
# With --installed it plays an installed tree (usr/bin/tolvane, usr/share/tolvane/), presses
# SAVE before EXIT and checks that the map landed in the player's own data folder.
#
# Usage: launch_map_exit.sh GAME_DIR ARTIFACT_DIR [--installed]
#   GAME_DIR      the built game folder (tolvane, data/, Sounds/, music/, map.mdb), or with
#                 --installed the root of an installed tree (an unpacked package); it is copied,
#                 never run in place
#   ARTIFACT_DIR  where the screenshots, logs and the written settings are kept for debugging
# Exit status: 0 passed, 1 failed, 77 skipped (no Xvfb or xdotool).
set -uo pipefail

readonly SKIP=77
readonly TOTAL_SECONDS=45  # the whole run, including the game's own start-up and shut-down

if (($# < 2 || $# > 3)) || { (($# == 3)) && [[ $3 != --installed ]]; }; then
    echo "usage: $0 GAME_DIR ARTIFACT_DIR [--installed]" >&2
    exit 2
fi
game_src=$1
art=$2
installed=0
exe=tolvane
if (($# == 3)); then
    installed=1
    exe=usr/bin/tolvane
fi

for tool in Xvfb xdotool; do
    if ! command -v "$tool" >/dev/null; then
        echo "SKIPPED: $tool is not installed (scripts/setup.sh installs it)"
        exit $SKIP
    fi
done
# ImageMagick reads the screenshots; prefer the real convert over any wrapper in front of it.
IM=$(command -v convert-im6.q16 || command -v convert || true)
CMP=$(command -v compare-im6.q16 || command -v compare || true)
if [[ -z $IM || -z $CMP ]] || ! command -v import >/dev/null; then
    echo "FAILED: ImageMagick (import, convert, compare) is missing; run scripts/setup.sh" >&2
    exit 1
fi
if [[ ! -x $game_src/$exe ]]; then
    echo "FAILED: no executable at $game_src/$exe; build the tolvane target first" >&2
    exit 1
fi
if ((installed)) && ! command -v sqlite3 >/dev/null; then
    echo "FAILED: sqlite3 is missing; run scripts/setup.sh test" >&2
    exit 1
fi

rm -rf "$art"
mkdir -p "$art"
work=$(mktemp -d "${TMPDIR:-/tmp}/tolvane-realwindow.XXXXXX")
deadline=$((SECONDS + TOTAL_SECONDS))
xvfb_pid=
game_pid=
step="setting up"

# shellcheck disable=SC2317  # run by the EXIT trap
cleanup() {
    if [[ -n $game_pid ]]; then
        if kill -0 "$game_pid" 2>/dev/null; then
            kill -- "-$game_pid" 2>/dev/null
            sleep 0.5
        fi
        kill -9 -- "-$game_pid" 2>/dev/null
        wait "$game_pid" 2>/dev/null
    fi
    if [[ -n $xvfb_pid ]] && kill -0 "$xvfb_pid" 2>/dev/null; then
        kill "$xvfb_pid" 2>/dev/null
        for _ in 1 2 3 4 5 6 7 8 9 10; do
            kill -0 "$xvfb_pid" 2>/dev/null || break
            sleep 0.1
        done
        kill -9 "$xvfb_pid" 2>/dev/null
        wait "$xvfb_pid" 2>/dev/null
    fi
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

fail() {
    echo "FAILED while $step: $*" >&2
    if [[ -n ${DISPLAY:-} ]]; then
        timeout 5 import -window root "$art/failure.png" 2>/dev/null &&
            echo "  screen at the failure: $art/failure.png" >&2
    fi
    if [[ -s $art/game.log ]]; then
        echo "  the game's output ($art/game.log):" >&2
        sed 's/^/    /' "$art/game.log" | tail -n 20 >&2
    fi
    exit 1
}

time_left() { ((SECONDS < deadline)); }
check_time() { time_left || fail "the test ran out of its $TOTAL_SECONDS s"; }

# xdotool, bounded: a call that hangs on a broken server must not hang the test.
xdo() { timeout 5 xdotool "$@"; }

# The id of the shown window whose title matches the pattern exactly, or nothing.
find_window() { xdo search --onlyvisible --name "^$1\$" 2>/dev/null | tail -n 1; }

# Waits until a window with that title is shown, up to the given seconds; prints its id.
wait_window() {
    local title=$1 until=$((SECONDS + $2)) id
    while ((SECONDS < until)); do
        id=$(find_window "$title")
        if [[ -n $id ]]; then
            echo "$id"
            return 0
        fi
        game_alive || return 1
        sleep 0.2
    done
    return 1
}

game_alive() { kill -0 "$game_pid" 2>/dev/null; }

# "TITLE" (WxH) of a shown message box of the game (a window with the program's or the game's
# title that is neither the launcher nor the main window), or nothing. xdotool cannot read their
# UTF-8 titles: xwininfo.
message_box() {
    local line id size
    while read -r line; do
        id=${line%% *}
        size=$(sed -n 's/.*: ([^)]*) *\([0-9]*x[0-9]*\)[-+].*/\1/p' <<<"$line")
        [[ $size == 555x185 || $size == 640x480 ]] && continue
        if timeout 5 xwininfo -id "$id" 2>/dev/null | grep -q IsViewable; then
            echo "${line#* }" | sed 's/^\("[^"]*"\).*/\1/' | tr -d '\n'
            echo " ($size)"
            return
        fi
    done < <(timeout 5 xwininfo -root -children 2>/dev/null | grep -E '"(Quenmar Tolvane|Tolvane)"')
}

# Sets WIN_X WIN_Y WIN_W WIN_H: the window's inner area on the screen.
window_geometry() {
    local out
    out=$(xdo getwindowgeometry --shell "$1") || return 1
    WIN_X=$(sed -n 's/^X=//p' <<<"$out")
    WIN_Y=$(sed -n 's/^Y=//p' <<<"$out")
    WIN_W=$(sed -n 's/^WIDTH=//p' <<<"$out")
    WIN_H=$(sed -n 's/^HEIGHT=//p' <<<"$out")
    [[ -n $WIN_X && -n $WIN_Y && -n $WIN_W && -n $WIN_H ]]
}

# Gives the window the input focus: through the window manager where there is one, else
# directly (without a window manager nothing else would move it).
focus_window() {
    xdo windowactivate --sync "$1" >/dev/null 2>&1 || xdo windowfocus "$1" >/dev/null 2>&1 || true
}

# A real left click at window pixel (x, y): the pointer moves there, then button 1 is pressed
# and released through the XTEST extension, as a mouse would.
click_at() {
    local id=$1 x=$2 y=$3
    xdo mousemove --window "$id" --sync "$x" "$y" >/dev/null 2>&1 ||
        xdo mousemove --window "$id" "$x" "$y" || fail "could not move the pointer to $x,$y"
    sleep 0.1
    xdo click 1 || fail "could not click at $x,$y"
}

# Takes a screenshot of the whole screen into the file and crops the window from it beside it
# (NAME.png and NAME-window.png); uses WIN_X/WIN_Y/WIN_W/WIN_H.
shot() {
    local name=$1
    timeout 10 import -window root "$art/$name.png" 2>>"$art/imagemagick.log" ||
        fail "could not take a screenshot ($art/imagemagick.log)"
    "$IM" "$art/$name.png" -crop "${WIN_W}x${WIN_H}+${WIN_X}+${WIN_Y}" +repage \
        "$art/$name-window.png" 2>>"$art/imagemagick.log" ||
        fail "could not crop the window from $art/$name.png"
}

# Prints "r g b" per pixel of a region of a window picture, shrunk to cols x rows samples.
region_pixels() {  # image x y w h cols rows
    "$IM" "$1" -alpha off -crop "${4}x${5}+${2}+${3}" +repage -sample "${6}x${7}!" -depth 8 \
        txt:- 2>>"$art/imagemagick.log" |
        sed -n 's/^[0-9]*,[0-9]*: *(\([0-9]*\),\([0-9]*\),\([0-9]*\)).*/\1 \2 \3/p'
}

# Percentage (0-100) of the sampled pixels of a region for which the awk condition on r, g, b
# holds.
percent_where() {  # condition image x y w h cols rows
    local cond=$1
    shift
    region_pixels "$@" | awk '{ r = $1; g = $2; b = $3; n++; if ('"$cond"') m++ }
        END { print (n ? int(100 * m / n) : 0) }'
}

# Number of distinct colours in a region of a window picture.
colours_in() {  # image x y w h
    "$IM" "$1" -alpha off -crop "${4}x${5}+${2}+${3}" +repage -format '%k' info: \
        2>>"$art/imagemagick.log"
}

readonly FACE='r == 192 && g == 192 && b == 192'  # the launcher's button-face grey
readonly GRASS='g >= 60 && g > r + 15 && g > b + 30'
readonly TOOLBAR='r == 132 && g == 132 && b == 132'

# --- A private X server on a free display (Xvfb picks it and reports it on fd 3).
step="starting Xvfb"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$work/display" \
    >"$art/xvfb.log" 2>&1 &
xvfb_pid=$!
display=
for _ in $(seq 100); do
    display=$(tr -dc '0-9' 2>/dev/null <"$work/display")
    [[ -n $display ]] && break
    kill -0 "$xvfb_pid" 2>/dev/null || fail "Xvfb ended at once (see $art/xvfb.log)"
    sleep 0.1
done
[[ -n $display ]] || fail "Xvfb reported no display within 10 s (see $art/xvfb.log)"
export DISPLAY=":$display"
unset WAYLAND_DISPLAY
xdo getdisplaygeometry >/dev/null 2>&1 || fail "the X server on $DISPLAY does not answer"
echo "Xvfb on $DISPLAY"

# --- The game, from a fresh copy of its folder with a fresh settings store.
step="starting the game"
cp -r "$game_src" "$work/game" || fail "could not copy $game_src"
mkdir -p "$work/config" "$work/data"
# Its own session, so that the cleanup ends it together with any helper process it started.
# In a sanitizer build the leak check stays on but for D-Bus, which SDL loads on a real display
# and never shuts down: its buffers outlive the program.
printf 'leak:libdbus-1.so\n' >"$work/lsan.supp"
SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy XDG_CONFIG_HOME="$work/config" \
    XDG_DATA_HOME="$work/data" \
    LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$work/lsan.supp" \
    setsid "$work/game/$exe" >"$art/game.log" 2>&1 &
game_pid=$!

# --- The launcher.
step="waiting for the launcher"
launcher=$(wait_window "Quenmar Tolvane" 15) ||
    fail "no window titled \"Quenmar Tolvane\" was shown within 15 s$(game_alive || echo ' (the game ended)')"
sleep 0.5  # let it present its first picture
launcher=$(find_window "Quenmar Tolvane")
[[ -n $launcher ]] || fail "the launcher window went away"
window_geometry "$launcher" || fail "could not read the launcher's geometry"
[[ $WIN_W == 555 && $WIN_H == 185 ]] ||
    fail "the launcher's inner size is ${WIN_W}x${WIN_H}, expected 555x185 (561x191 outside)"

step="checking the launcher's picture"
shot 01-launcher
pic=$art/01-launcher-window.png
logo_colours=$(colours_in "$pic" 7 13 220 165)
((logo_colours >= 100)) || fail "the logo region shows only ${logo_colours:-no} colours (flat: no logo)"
face=$(percent_where "$FACE" "$pic" 400 112 140 36 28 8)
((face >= 95)) || fail "only $face% of the launcher's empty area is the grey button face"
closed=$(percent_where "$FACE" "$pic" 243 102 130 24 26 6)
((closed >= 95)) || fail "the display-mode list looks open before any click ($closed% grey)"

# --- "Window Mode" from the drop-down list, with real clicks: open it, click the first entry.
step="opening the display-mode list"
focus_window "$launcher"
opened=0
for _ in 1 2; do
    click_at "$launcher" 300 88
    for _ in $(seq 15); do
        check_time
        sleep 0.2
        shot 02-list-open
        grey=$(percent_where "$FACE" "$art/02-list-open-window.png" 243 102 130 24 26 6)
        if ((grey <= 5)); then
            opened=1
            break 2
        fi
    done
done
((opened)) || fail "clicking the display-mode field did not open its list (its area stays grey)"

step="choosing \"Window Mode\""
# The list opens below the 21-pixel field at y 78; its first row starts at y 100.
click_at "$launcher" 300 105
closed=0
for _ in $(seq 15); do
    check_time
    sleep 0.2
    shot 03-window-mode
    grey=$(percent_where "$FACE" "$art/03-window-mode-window.png" 243 102 130 24 26 6)
    if ((grey >= 95)); then
        closed=1
        break
    fi
done
((closed)) || fail "the display-mode list did not close after clicking \"Window Mode\""

# --- Start, then the main window with the map.
step="pressing Start"
click_at "$launcher" 447 88
step="waiting for the map"
main=
map_ok=0
until_map=$((SECONDS + 25))
while ((SECONDS < until_map)); do
    check_time
    if ! game_alive; then
        wait "$game_pid"
        status=$?
        game_pid=
        fail "the game ended after Start with status $status"
    fi
    box=$(message_box)
    [[ -z $box ]] || fail "a message box $box is shown instead of the map"
    main=$(find_window "Tolvane")
    if [[ -n $main && -z $(find_window "Quenmar Tolvane") ]] && window_geometry "$main" &&
        [[ $WIN_W == 640 && $WIN_H == 480 ]]; then
        shot 04-map
        grass=$(percent_where "$GRASS" "$art/04-map-window.png" 0 90 640 350 64 35)
        if ((grass >= 90)); then
            map_ok=1
            break
        fi
    fi
    sleep 0.3
done
if ((!map_ok)); then
    box=$(message_box)
    if [[ -n $box ]]; then
        fail "a message box $box is shown instead of the map"
    fi
    if [[ -n $(find_window "Quenmar Tolvane") ]]; then
        fail "the launcher is still shown 25 s after Start"
    fi
    if [[ -z $main ]]; then
        fail "no 640x480 window titled \"Tolvane\" was shown within 25 s of Start"
    fi
    fail "the main window shows no map: ${grass:-0}% grass green in its map area (want 90%)"
fi
step="checking the main window's picture"
pic=$art/04-map-window.png
toolbar=$(percent_where "$TOOLBAR" "$pic" 300 4 320 18 64 6)
((toolbar >= 95)) || fail "the toolbar's right part is not its grey (132,132,132): $toolbar%"
exit_icon=$(colours_in "$pic" 3 5 16 16)
((exit_icon >= 5)) || fail "no EXIT icon at the toolbar's left end (${exit_icon:-no} colours)"

# --- Real key presses: the arrow keys scroll the view 10 pixels each (the view starts at the
# map's top-left corner, so right and down are open).
step="scrolling with the arrow keys"
focus_window "$main"
"$IM" "$pic" -crop 380x300+0+90 +repage "$work/before.png"
xdo key --delay 30 Right Right Right Down Down || fail "could not press the arrow keys"
scrolled=0
for _ in $(seq 15); do
    check_time
    sleep 0.2
    shot 05-scrolled
    "$IM" "$art/05-scrolled-window.png" -crop 380x300+0+90 +repage "$work/after.png"
    changed=$("$CMP" -metric AE "$work/before.png" "$work/after.png" null: 2>&1 | cut -d' ' -f1)
    # Most of a textured picture changes when it moves by 30 x 20 pixels.
    if [[ $changed =~ ^[0-9]+$ ]] && ((changed > 380 * 300 / 2)); then
        scrolled=1
        break
    fi
done
((scrolled)) || fail "the arrow keys did not scroll the map (${changed:-no} pixels changed)"

# --- An installed game saves into the player's own folder, never into its shipped store.
if ((installed)); then
    step="saving the map"
    own="$work/data/Quenmar Tolvane"
    [[ -d $own/music ]] || fail "the first start did not make \$XDG_DATA_HOME/Quenmar Tolvane/music"
    focus_window "$main"
    click_at "$main" 59 13
    saved=0
    for _ in $(seq 25); do
        check_time
        sleep 0.2
        records=$(sqlite3 "$own/map.mdb" "SELECT COUNT(*) FROM [Information]" 2>/dev/null)
        if [[ $records == 1 ]]; then
            saved=1
            break
        fi
    done
    ((saved)) || fail "SAVE wrote no map into \$XDG_DATA_HOME/Quenmar Tolvane/map.mdb"
    cmp -s "$game_src/usr/share/tolvane/map.mdb" "$work/game/usr/share/tolvane/map.mdb" ||
        fail "SAVE changed the shipped map store"
    shot 06-saved
fi

# --- The toolbar's first button (EXIT, left edge 0, top 2, 22 x 22) ends the game.
step="clicking EXIT"
focus_window "$main"
click_at "$main" 11 13
step="waiting for the game to end"
until_exit=$((SECONDS + 15))
while game_alive && ((SECONDS < until_exit)); do
    check_time
    sleep 0.2
done
game_alive && fail "the game is still running 15 s after clicking EXIT"
wait "$game_pid"
status=$?
game_pid=
((status == 0)) || fail "the game ended with status $status"
[[ -z $(find_window "Tolvane") ]] || fail "the main window is still shown after the game ended"

# --- The settings written at exit.
step="checking the settings"
ini="$work/config/Quenmar Tolvane/settings.ini"
[[ -f $ini ]] || fail "no settings file at \$XDG_CONFIG_HOME/Quenmar Tolvane/settings.ini"
cp "$ini" "$art/settings.ini"
setting() { awk -F= -v key="$1" '/^\[/ { s = ($0 == "[Settings]") } s && $1 == key { print $2 }' \
    "$ini" | tr -d '\r'; }
[[ $(setting DisplayMode) == 0 ]] ||
    fail "DisplayMode is \"$(setting DisplayMode)\", expected 0 after choosing \"Window Mode\""
for key in Music Volume Sounds; do
    [[ -n $(setting "$key") ]] || fail "the key \"$key\" is missing from section [Settings]"
done
[[ $(setting Music) =~ ^(True|False)$ ]] || fail "Music is \"$(setting Music)\", not True/False"
[[ $(setting Sounds) =~ ^(True|False)$ ]] || fail "Sounds is \"$(setting Sounds)\", not True/False"
[[ $(setting Volume) =~ ^[0-9]+$ ]] || fail "Volume is \"$(setting Volume)\", not a whole number"

echo "PASSED in ${SECONDS}s: launcher, \"Window Mode\", map, arrow keys,$( ((installed)) &&
    echo ' SAVE into the data folder,') EXIT, settings"
echo "screenshots and logs: $art"
exit 0
