#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Plays the real executable on a private X server with a window manager (openbox) and real
# input. First run: the launcher at twice its size on a 1920 x 1080 screen, "Window Mode",
# Start, the map at twice its size, the arrow keys, the main window moved aside, the About window
# (at twice its size, centred on the moved main window, above it, with the focus, closed with
# Esc, the focus back on the main window, which still takes clicks: the scaled Construct
# button), then the toolbar's EXIT and
# the settings it leaves behind. Second run: SIGTERM while the About window is open ends the
# game cleanly, settings written. Third run: a start-up failure shows its message in a window
# (the system's box or the game's own, which opens at twice its size too).
# With --installed it plays an installed tree (usr/games/tolvane with usr/share/games/tolvane/, the
# Debian package's layout, or usr/bin/tolvane with usr/share/tolvane/), presses
# SAVE before About and checks that the map landed in the player's own data folder.
#
# Usage: launch_map_exit.sh GAME_DIR ARTIFACT_DIR [--installed]
#   GAME_DIR      the built game folder (tolvane, data/, Sounds/, music/, map.mdb), or with
#                 --installed the root of an installed tree (an unpacked package); it is copied,
#                 never run in place
#   ARTIFACT_DIR  where the screenshots, logs and the written settings are kept for debugging
# Exit status: 0 passed, 1 failed, 77 skipped (no Xvfb, openbox or xdotool).
set -uo pipefail

readonly SKIP=77
# The main window's title: the game's name and the town's (a fresh game folder plays its first
# town).
readonly MAIN_TITLE="Tolvane - First Town"
readonly TOTAL_SECONDS=85  # the whole run, including the game's own start-ups and shut-downs

if (($# < 2 || $# > 3)) || { (($# == 3)) && [[ $3 != --installed ]]; }; then
    echo "usage: $0 GAME_DIR ARTIFACT_DIR [--installed]" >&2
    exit 2
fi
game_src=$1
art=$2
installed=0
exe=tolvane
shared=.  # the game's data files, relative to GAME_DIR
if (($# == 3)); then
    installed=1
    exe=usr/bin/tolvane
    shared=usr/share/tolvane
    if [[ -e $game_src/usr/games/tolvane ]]; then
        exe=usr/games/tolvane
        shared=usr/share/games/tolvane
    fi
fi

for tool in Xvfb xdotool openbox xprop; do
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
wm_pid=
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
    if [[ -n $wm_pid ]] && kill -0 "$wm_pid" 2>/dev/null; then
        kill "$wm_pid" 2>/dev/null
        wait "$wm_pid" 2>/dev/null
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
        [[ $size == 555x185 || $size == 1110x370 || $size == 640x480 || $size == 1280x960 ]] &&
            continue
        if timeout 5 xwininfo -id "$id" 2>/dev/null | grep -q IsViewable; then
            echo "${line#* }" | sed 's/^\("[^"]*"\).*/\1/' | tr -d '\n'
            echo " ($size)"
            return
        fi
    done < <(timeout 5 xwininfo -root -children 2>/dev/null | grep -E '"(Quenmar Tolvane|Tolvane)"')
}

# Sets WIN_X WIN_Y WIN_W WIN_H: the window's inner area on the screen. xwininfo, since
# xdotool counts a window manager's frame twice.
window_geometry() {
    local out
    out=$(timeout 5 xwininfo -id "$1" 2>/dev/null) || return 1
    WIN_X=$(sed -n 's/^ *Absolute upper-left X: *//p' <<<"$out")
    WIN_Y=$(sed -n 's/^ *Absolute upper-left Y: *//p' <<<"$out")
    WIN_W=$(sed -n 's/^ *Width: *//p' <<<"$out")
    WIN_H=$(sed -n 's/^ *Height: *//p' <<<"$out")
    [[ -n $WIN_X && -n $WIN_Y && -n $WIN_W && -n $WIN_H ]]
}

# Sets OUT_X OUT_Y OUT_W OUT_H from WIN_*: the window with the window manager's frame around it.
outer_geometry() {
    local left right top bottom
    IFS=', ' read -r left right top bottom < <(timeout 5 xprop -id "$1" _NET_FRAME_EXTENTS \
        2>/dev/null | sed -n 's/.* = //p')
    OUT_X=$((WIN_X - ${left:-0})) OUT_Y=$((WIN_Y - ${top:-0}))
    OUT_W=$((WIN_W + ${left:-0} + ${right:-0})) OUT_H=$((WIN_H + ${top:-0} + ${bottom:-0}))
}

# Whether the window whose frame is OUT_* (inner size WIN_*) is centred on a rectangle, give or
# take its frame (whether the window system centres the frame or the inner area) and a pixel.
centred_on() {  # x y w h
    local dx=$((2 * OUT_X + OUT_W - 2 * $1 - $3)) dy=$((2 * OUT_Y + OUT_H - 2 * $2 - $4))
    ((dx * dx <= (OUT_W - WIN_W + 2) ** 2 && dy * dy <= (OUT_H - WIN_H + 2) ** 2))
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
readonly SCALE=2  # 640 x 480 on a 1920 x 1080 screen: the largest whole scale that fits
readonly CATALOGUE='r == 104 && g == 124 && b == 76'  # the building catalogue's background
readonly GRASS='g >= 60 && g > r + 15 && g > b + 30'
readonly TOOLBAR='r == 132 && g == 132 && b == 132'

# --- A private X server on a free display (Xvfb picks it and reports it on fd 3).
step="starting Xvfb"
# Only the server's built-in core fonts, as on many desktops today: the system's own message box
# cannot draw its text there, so the game's failure message must come in a window of its own.
Xvfb -displayfd 3 -screen 0 1920x1080x24 -fp built-ins -nolisten tcp -noreset 3>"$work/display" \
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

# --- A window manager, as players have one: it stacks, focuses and decorates the windows.
step="starting openbox"
openbox --sm-disable >"$art/openbox.log" 2>&1 &
wm_pid=$!
for _ in $(seq 50); do
    timeout 5 xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    kill -0 "$wm_pid" 2>/dev/null || fail "openbox ended at once (see $art/openbox.log)"
    sleep 0.1
done
timeout 5 xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' ||
    fail "openbox did not take over the screen within 5 s"

# Crops the game's 640 x 480 picture out of a window screenshot shown at SCALE (one sample per
# block), and says whether every block is one colour (crisp, nearest-neighbour scaling).
unscale() {  # window-picture game-picture
    "$IM" "$1" -sample "$((100 / SCALE))%" "$2" 2>>"$art/imagemagick.log"
}
crisp() {  # window-picture: the number of pixels that differ from their block's first pixel
    "$IM" "$1" -sample "$((100 / SCALE))%" -sample "$((100 * SCALE))%" "$work/blocks.png" \
        2>>"$art/imagemagick.log"
    "$CMP" -metric AE "$1" "$work/blocks.png" null: 2>&1 | cut -d' ' -f1
}

# A click at game pixel (x, y) of a window shown at SCALE: the centre of that pixel's block.
click_game() { click_at "$1" $(($2 * SCALE + SCALE / 2)) $(($3 * SCALE + SCALE / 2)); }

# The id of the window that has the focus, as the window manager says.
active_window() { xdo getactivewindow 2>/dev/null; }

# The client windows from bottom to top, as the window manager stacks them.
stacking() {
    timeout 5 xprop -root _NET_CLIENT_LIST_STACKING 2>/dev/null | sed 's/.*# //; s/,//g'
}
# Whether window $1 is stacked above window $2 (ids in decimal, as xdotool gives them).
stacked_above() {
    local ids pos=0 a=-1 b=-1 id
    read -r -a ids <<<"$(stacking)"
    for id in "${ids[@]}"; do
        ((id == $1)) && a=$pos
        ((id == $2)) && b=$pos
        pos=$((pos + 1))
    done
    ((a >= 0 && b >= 0 && a > b))
}

# Starts the game from the copied folder with the settings folder; its output goes to the log.
start_game() {  # log-name
    # Its own session, so that the cleanup ends it together with any helper process it started.
    # In a sanitizer build the leak check stays on but for D-Bus, which SDL loads on a real
    # display and never shuts down: its buffers outlive the program.
    SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy XDG_CONFIG_HOME="$work/config" \
        XDG_DATA_HOME="$work/data" \
        LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$work/lsan.supp" \
        setsid "$work/game/$exe" >"$art/$1" 2>&1 &
    game_pid=$!
}

# Waits for the game to end (up to the given seconds) and sets STATUS to its exit status; fails
# (returns 1) when it is still running. Not in a subshell: only this shell can wait for it.
wait_end() {
    local until=$((SECONDS + $1))
    while game_alive && ((SECONDS < until)); do
        check_time
        sleep 0.1
    done
    game_alive && return 1
    wait "$game_pid"
    STATUS=$?
    game_pid=
}

# Waits for the launcher, presses Start and waits for the main window at SCALE showing the map;
# sets MAIN to its id and leaves its geometry in WIN_*.
start_to_map() {  # shot-name
    local launcher until_map grass box
    step="waiting for the launcher"
    launcher=$(wait_window "Quenmar Tolvane" 15) ||
        fail "no launcher within 15 s$(game_alive || echo ' (the game ended)')"
    sleep 0.3
    step="pressing Start"
    focus_window "$launcher"
    click_game "$launcher" 447 88
    step="waiting for the map"
    MAIN=
    until_map=$((SECONDS + 25))
    while ((SECONDS < until_map)); do
        check_time
        if ! game_alive; then
            wait_end 1
            fail "the game ended after Start with status $STATUS"
        fi
        box=$(message_box)
        [[ -z $box ]] || fail "a message box $box is shown instead of the map"
        MAIN=$(find_window "$MAIN_TITLE")
        if [[ -n $MAIN && -z $(find_window "Quenmar Tolvane") ]] && window_geometry "$MAIN" &&
            [[ $WIN_W == $((640 * SCALE)) && $WIN_H == $((480 * SCALE)) ]]; then
            shot "$1"
            unscale "$art/$1-window.png" "$art/$1-game.png"
            grass=$(percent_where "$GRASS" "$art/$1-game.png" 0 90 640 350 64 35)
            ((grass >= 90)) && return 0
        fi
        sleep 0.3
    done
    [[ -n $(find_window "Quenmar Tolvane") ]] && fail "the launcher is still shown 25 s after Start"
    [[ -z $MAIN ]] && fail "no window titled \"Tolvane\" was shown within 25 s of Start"
    window_geometry "$MAIN"
    fail "the main window is ${WIN_W}x${WIN_H} (want $((640 * SCALE))x$((480 * SCALE))) or shows no map (${grass:-0}% grass)"
}

# Clicks ABOUT and waits for the About window; sets ABOUT to its id.
open_about() {
    step="opening the About window"
    focus_window "$MAIN"
    click_game "$MAIN" 275 13
    ABOUT=$(wait_window "Quenmar Tolvane" 10) || fail "ABOUT showed no About window within 10 s"
    sleep 0.5  # let the window manager settle its stacking and focus
}

step="copying the game"
cp -r "$game_src" "$work/game" || fail "could not copy $game_src"
mkdir -p "$work/config" "$work/data"
printf 'leak:libdbus-1.so\n' >"$work/lsan.supp"
ini="$work/config/Quenmar Tolvane/settings.ini"
setting() { awk -F= -v key="$1" '/^\[/ { s = ($0 == "[Settings]") } s && $1 == key { print $2 }' \
    "$ini" | tr -d '\r'; }

# === First run ==================================================================================
start_game game.log
step="waiting for the launcher"
launcher=$(wait_window "Quenmar Tolvane" 15) ||
    fail "no window titled \"Quenmar Tolvane\" was shown within 15 s$(game_alive || echo ' (the game ended)')"
sleep 0.5  # let it present its first picture
launcher=$(find_window "Quenmar Tolvane")
[[ -n $launcher ]] || fail "the launcher window went away"
window_geometry "$launcher" || fail "could not read the launcher's geometry"
[[ $WIN_W == $((555 * SCALE)) && $WIN_H == $((185 * SCALE)) ]] ||
    fail "the launcher's inner size is ${WIN_W}x${WIN_H}, expected $((555 * SCALE))x$((185 * SCALE)) (555 x 185 at scale $SCALE)"
outer_geometry "$launcher"
centred_on 0 0 1920 1080 ||
    fail "the launcher is not centred on the screen: ${OUT_W}x${OUT_H} at $OUT_X,$OUT_Y with its frame"

step="checking the launcher's picture"
shot 01-launcher
blurred=$(crisp "$art/01-launcher-window.png")
[[ $blurred == 0 ]] || fail "the launcher is not scaled in whole blocks: $blurred pixels differ from their block"
unscale "$art/01-launcher-window.png" "$art/01-launcher-game.png"
pic=$art/01-launcher-game.png
logo_colours=$(colours_in "$pic" 7 13 220 165)
((logo_colours >= 100)) || fail "the logo region shows only ${logo_colours:-no} colours (flat: no logo)"
# Between the list and the "Towns…" button, above the town's name.
face=$(percent_where "$FACE" "$pic" 400 104 80 24 20 6)
((face >= 95)) || fail "only $face% of the launcher's empty area is the grey button face"
closed=$(percent_where "$FACE" "$pic" 243 102 130 24 26 6)
((closed >= 95)) || fail "the display-mode list looks open before any click ($closed% grey)"

# --- "Window Mode" from the drop-down list, with real clicks: open it, click the first entry.
step="opening the display-mode list"
focus_window "$launcher"
opened=0
for _ in 1 2; do
    click_game "$launcher" 300 88
    for _ in $(seq 15); do
        check_time
        sleep 0.2
        shot 02-list-open
        unscale "$art/02-list-open-window.png" "$art/02-list-open-game.png"
        grey=$(percent_where "$FACE" "$art/02-list-open-game.png" 243 102 130 24 26 6)
        if ((grey <= 5)); then
            opened=1
            break 2
        fi
    done
done
((opened)) || fail "clicking the display-mode field did not open its list (its area stays grey)"

step="choosing \"Window Mode\""
# The list opens below the 21-pixel field at y 78; its first row starts at y 100.
click_game "$launcher" 300 105
closed=0
for _ in $(seq 15); do
    check_time
    sleep 0.2
    shot 03-window-mode
    unscale "$art/03-window-mode-window.png" "$art/03-window-mode-game.png"
    grey=$(percent_where "$FACE" "$art/03-window-mode-game.png" 243 102 130 24 26 6)
    if ((grey >= 95)); then
        closed=1
        break
    fi
done
((closed)) || fail "the display-mode list did not close after clicking \"Window Mode\""

# --- Start, then the main window with the map, at twice its size on the 1920 x 1080 screen.
start_to_map 04-map
step="checking the main window's picture"
pic=$art/04-map-game.png
toolbar=$(percent_where "$TOOLBAR" "$pic" 300 4 320 18 64 6)
((toolbar >= 95)) || fail "the toolbar's right part is not its grey (132,132,132): $toolbar%"
exit_icon=$(colours_in "$pic" 3 5 16 16)
((exit_icon >= 5)) || fail "no EXIT icon at the toolbar's left end (${exit_icon:-no} colours)"
blurred=$(crisp "$art/04-map-window.png")
[[ $blurred == 0 ]] || fail "the picture is not scaled in whole blocks: $blurred pixels differ from their block"

# --- Real key presses: the arrow keys scroll the view 10 pixels each (the view starts at the
# map's top-left corner, so right and down are open).
step="scrolling with the arrow keys"
focus_window "$MAIN"
"$IM" "$pic" -crop 380x300+0+90 +repage "$work/before.png"
xdo key --delay 30 Right Right Right Down Down || fail "could not press the arrow keys"
scrolled=0
for _ in $(seq 15); do
    check_time
    sleep 0.2
    shot 05-scrolled
    unscale "$art/05-scrolled-window.png" "$art/05-scrolled-game.png"
    "$IM" "$art/05-scrolled-game.png" -crop 380x300+0+90 +repage "$work/after.png"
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
    focus_window "$MAIN"
    click_game "$MAIN" 59 13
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
    cmp -s "$game_src/$shared/map.mdb" "$work/game/$shared/map.mdb" ||
        fail "SAVE changed the shipped map store"
    shot 06-saved
fi

# --- The player moves the main window off the middle of the screen; the About window opens
# centred on it all the same.
step="moving the main window"
window_geometry "$MAIN" || fail "could not read the main window's geometry"
x0=$WIN_X y0=$WIN_Y
xdo windowmove "$MAIN" 40 30 || fail "could not ask the window manager to move the main window"
for _ in $(seq 25); do
    check_time
    window_geometry "$MAIN" && [[ $WIN_X != "$x0" || $WIN_Y != "$y0" ]] && break
    sleep 0.2
done
[[ $WIN_X != "$x0" || $WIN_Y != "$y0" ]] || fail "the main window did not move (still at $x0,$y0)"
sleep 0.3

# --- The About window: above the main window and with the focus; Esc closes it and hands the
# focus back.
open_about
step="checking the About window"
active=$(active_window)
[[ $active == "$ABOUT" ]] || fail "the About window does not have the focus (active: ${active:-none}, About: $ABOUT)"
stacked_above "$ABOUT" "$MAIN" || fail "the About window is stacked below the main window ($(stacking))"
window_geometry "$MAIN" || fail "could not read the main window's geometry"
outer_geometry "$MAIN"
main_outer=("$OUT_X" "$OUT_Y" "$OUT_W" "$OUT_H")
window_geometry "$ABOUT" || fail "could not read the About window's geometry"
[[ $WIN_W == $((555 * SCALE)) && $WIN_H == $((185 * SCALE)) ]] ||
    fail "the About window's inner size is ${WIN_W}x${WIN_H}, expected $((555 * SCALE))x$((185 * SCALE))"
outer_geometry "$ABOUT"
centred_on "${main_outer[@]}" ||
    fail "the About window (${OUT_W}x${OUT_H} at $OUT_X,$OUT_Y with its frame) is not centred on the main window (${main_outer[*]})"
# The inner areas' centres, in half pixels: within two pixels of each other.
about_inner=("$WIN_X" "$WIN_Y" "$WIN_W" "$WIN_H")
window_geometry "$MAIN" || fail "could not read the main window's geometry"
dx=$((2 * about_inner[0] + about_inner[2] - 2 * WIN_X - WIN_W))
dy=$((2 * about_inner[1] + about_inner[3] - 2 * WIN_Y - WIN_H))
((dx * dx <= 16 && dy * dy <= 16)) ||
    fail "the About window's centre is $((dx / 2)),$((dy / 2)) pixels off the main window's (About ${about_inner[*]}, main $WIN_X $WIN_Y $WIN_W $WIN_H)"
window_geometry "$ABOUT" || fail "could not read the About window's geometry"
shot 06-about
blurred=$(crisp "$art/06-about-window.png")
[[ $blurred == 0 ]] || fail "the About window is not scaled in whole blocks: $blurred pixels differ from their block"
unscale "$art/06-about-window.png" "$art/06-about-game.png"
face=$(percent_where "$FACE" "$art/06-about-game.png" 400 158 140 20 28 8)
((face >= 95)) || fail "the About window is not visible on the screen ($face% of its face grey)"
step="closing the About window with Esc"
xdo key Escape || fail "could not press Esc"
for _ in $(seq 25); do
    check_time
    [[ -z $(find_window "Quenmar Tolvane") ]] && break
    sleep 0.2
done
[[ -z $(find_window "Quenmar Tolvane") ]] || fail "Esc did not close the About window"
sleep 0.5
active=$(active_window)
[[ $active == "$MAIN" ]] || fail "the main window is not active after the About window closed (active: ${active:-none})"
timeout 5 xwininfo -id "$MAIN" | grep -q IsViewable || fail "the main window is not shown after the About window closed"
window_geometry "$MAIN" || fail "could not read the main window's geometry"
[[ $WIN_W == $((640 * SCALE)) ]] || fail "the main window is ${WIN_W} wide after About, not $((640 * SCALE))"

# --- The main window still takes clicks: the Construct button at its scaled place (game pixels
# 112..134 x 2..24) is pressed and opens the catalogue.
step="clicking the scaled Construct button"
shot 07-before-construct
unscale "$art/07-before-construct-window.png" "$art/07-before-construct-game.png"
"$IM" "$art/07-before-construct-game.png" -crop 22x22+112+2 +repage "$work/button-up.png"
click_game "$MAIN" 123 13
pressed=0
for _ in $(seq 15); do
    check_time
    sleep 0.2
    shot 08-construct
    unscale "$art/08-construct-window.png" "$art/08-construct-game.png"
    "$IM" "$art/08-construct-game.png" -crop 22x22+112+2 +repage "$work/button-down.png"
    changed=$("$CMP" -metric AE "$work/button-up.png" "$work/button-down.png" null: 2>&1 | cut -d' ' -f1)
    catalogue=$(percent_where "$CATALOGUE" "$art/08-construct-game.png" 310 250 190 20 38 4)
    if [[ $changed =~ ^[0-9]+$ ]] && ((changed > 20 && catalogue >= 50)); then
        pressed=1
        break
    fi
done
((pressed)) || fail "the Construct button did not show pressed with its catalogue (${changed:-no} pixels of the button changed, ${catalogue:-0}% catalogue)"

# --- The toolbar's first button, EXIT, ends the game.
step="clicking EXIT"
focus_window "$MAIN"
click_game "$MAIN" 11 13
step="waiting for the game to end"
wait_end 15 || fail "the game is still running 15 s after clicking EXIT"
((STATUS == 0)) || fail "the game ended with status $STATUS"
[[ -z $(find_window "$MAIN_TITLE") ]] || fail "the main window is still shown after the game ended"

step="checking the settings"
[[ -f $ini ]] || fail "no settings file at \$XDG_CONFIG_HOME/Quenmar Tolvane/settings.ini"
cp "$ini" "$art/settings.ini"
[[ $(setting DisplayMode) == 0 ]] ||
    fail "DisplayMode is \"$(setting DisplayMode)\", expected 0 after choosing \"Window Mode\""
for key in Music Volume Sounds WindowScale; do
    [[ -n $(setting "$key") ]] || fail "the key \"$key\" is missing from section [Settings]"
done
[[ $(setting Music) =~ ^(True|False)$ ]] || fail "Music is \"$(setting Music)\", not True/False"
[[ $(setting Sounds) == True ]] || fail "Sounds is \"$(setting Sounds)\", expected True"
[[ $(setting Volume) =~ ^[0-9]+$ ]] || fail "Volume is \"$(setting Volume)\", not a whole number"
[[ $(setting WindowScale) == 0 ]] || fail "WindowScale is \"$(setting WindowScale)\", expected 0"

# === Second run: SIGTERM with the About window open ends the game as EXIT does =================
step="starting the game again"
start_game game-sigterm.log
start_to_map 09-map-again
open_about
step="unticking \"Sound Effects\" in the About window"
click_game "$ABOUT" 246 84
sleep 0.3
step="sending SIGTERM"
kill -TERM "$game_pid" || fail "could not signal the game"
wait_end 10 || fail "the game is still running 10 s after SIGTERM with the About window open"
((STATUS == 0)) || fail "the game ended with status $STATUS after SIGTERM"
cp "$ini" "$art/settings-sigterm.ini"
[[ $(setting Sounds) == False ]] ||
    fail "Sounds is \"$(setting Sounds)\" after SIGTERM; the unticked box should have been saved as False"

# === Third run: a start-up failure says so in a window (the system's box or the game's own) ====
step="starting without the building catalogue"
rm -f "$work/game/$shared/data/buildings.ini"
start_game game-failure.log
launcher=$(wait_window "Quenmar Tolvane" 15) || fail "no launcher in the third run"
sleep 0.3
focus_window "$launcher"
click_game "$launcher" 447 88
step="waiting for the failure message"
box=
for _ in $(seq 50); do
    check_time
    box=$(find_window "Tolvane")
    if [[ -n $box ]] && window_geometry "$box" && [[ $WIN_W != $((640 * SCALE)) ]]; then
        break
    fi
    box=
    game_alive || break
    sleep 0.2
done
[[ -n $box ]] || fail "no message window titled \"Tolvane\" appeared for the missing catalogue$(
    [[ -n $(message_box) ]] && echo " (the system's box $(message_box) came after all)")"
sleep 0.5
shot 10-failure-message
face=$(percent_where "$FACE" "$art/10-failure-message-window.png" 0 0 "$WIN_W" "$WIN_H" 40 20)
ink=$(percent_where 'r < 60 && g < 60 && b < 60' "$art/10-failure-message-window.png" 10 10 \
    $((WIN_W - 20)) $((WIN_H / 2)) 200 40)
((face >= 60 && ink >= 2)) || fail "the message window shows no text on its face ($face% face, $ink% ink)"
# The fonts above leave the system's box unable to draw: the game's own window shows it, at the
# scale its main window would have.
((WIN_W % SCALE == 0 && WIN_H % SCALE == 0)) &&
    [[ $(crisp "$art/10-failure-message-window.png") == 0 ]] ||
    fail "the message window (${WIN_W}x${WIN_H}) is not shown at scale $SCALE in whole blocks"
game_alive || fail "the game ended before the message was closed"
focus_window "$box"
xdo key Return || fail "could not press Return"
wait_end 10 || fail "the game is still running 10 s after Return on its message"
((STATUS == 1)) || fail "the game ended with status $STATUS after a failed start-up, expected 1"
grep -q 'buildings.ini' "$art/game-failure.log" ||
    fail "standard error does not name the missing file ($art/game-failure.log)"

echo "PASSED in ${SECONDS}s: launcher, map at scale $SCALE, arrow keys,$( ((installed)) &&
    echo ' SAVE into the data folder,') About (above, focused, Esc), Construct, EXIT, settings; SIGTERM with About; failure message"
echo "screenshots and logs: $art"
exit 0
