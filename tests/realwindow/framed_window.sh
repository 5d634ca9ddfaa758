#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Window mode as a desktop window: on a private X server with a window manager (openbox), the
# real game in "Window Mode" shows a framed window titled "Tolvane - First Town" (the game and the town) holding the whole picture at
# twice its size, which the window manager may move and close and does not keep above others.
# Another program's window takes the focus and goes on top: the game stays shown beside it. After
# a building is placed, the frame's close box asks before the town is lost (the question shows,
# the game runs on); Esc keeps the game, Alt+F4 (the window manager's close) asks again, and
# "Don't Save" ends it with status 0.
#
# Usage: framed_window.sh GAME_DIR ARTIFACT_DIR
#   GAME_DIR      the built game folder; it is copied, never run in place
#   ARTIFACT_DIR  where the screenshots and logs are kept (look at question-*.png yourself)
# Exit status: 0 passed, 1 failed, 77 skipped (no Xvfb, openbox, xdotool or xmessage).
set -uo pipefail

readonly SKIP=77
# The main window's title: the game's name and the town's (a fresh game folder plays its first
# town).
readonly MAIN_TITLE="Tolvane - First Town"
readonly TOTAL_SECONDS=60
if (($# != 2)); then
    echo "usage: $0 GAME_DIR ARTIFACT_DIR" >&2
    exit 2
fi
game_src=$1
art=$2

for tool in Xvfb xdotool openbox xprop xwininfo xmessage; do
    if ! command -v "$tool" >/dev/null; then
        echo "SKIPPED: $tool is not installed (scripts/setup.sh installs it)"
        exit $SKIP
    fi
done
IM=$(command -v convert-im6.q16 || command -v convert || true)
CMP=$(command -v compare-im6.q16 || command -v compare || true)
if [[ -z $IM || -z $CMP ]] || ! command -v import >/dev/null; then
    echo "FAILED: ImageMagick (import, convert, compare) is missing; run scripts/setup.sh" >&2
    exit 1
fi
[[ -x $game_src/tolvane ]] || {
    echo "FAILED: no executable at $game_src/tolvane; build the tolvane target first" >&2
    exit 1
}

rm -rf "$art"
mkdir -p "$art"
work=$(mktemp -d "${TMPDIR:-/tmp}/tolvane-framed.XXXXXX")
deadline=$((SECONDS + TOTAL_SECONDS))
xvfb_pid=
wm_pid=
game_pid=
other_pid=
step="setting up"

# shellcheck disable=SC2317  # run by the EXIT trap
cleanup() {
    if [[ -n $game_pid ]] && kill -0 "$game_pid" 2>/dev/null; then
        kill -9 -- "-$game_pid" 2>/dev/null
        wait "$game_pid" 2>/dev/null
    fi
    for pid in $other_pid $wm_pid $xvfb_pid; do
        if kill -0 "$pid" 2>/dev/null; then
            kill "$pid" 2>/dev/null
            sleep 0.2
            kill -9 "$pid" 2>/dev/null
            wait "$pid" 2>/dev/null
        fi
    done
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
check_time() { ((SECONDS < deadline)) || fail "the test ran out of its $TOTAL_SECONDS s"; }
xdo() { timeout 5 xdotool "$@"; }
find_window() { xdo search --onlyvisible --name "^$1\$" 2>/dev/null | tail -n 1; }
game_alive() { kill -0 "$game_pid" 2>/dev/null; }
wait_window() {  # title seconds
    local until=$((SECONDS + $2)) id
    while ((SECONDS < until)); do
        id=$(find_window "$1")
        [[ -n $id ]] && { echo "$id"; return 0; }
        game_alive || return 1
        sleep 0.2
    done
    return 1
}
# WIN_X WIN_Y WIN_W WIN_H: the window's inner area on the screen.
window_geometry() {
    local out
    out=$(timeout 5 xwininfo -id "$1" 2>/dev/null) || return 1
    WIN_X=$(sed -n 's/^ *Absolute upper-left X: *//p' <<<"$out")
    WIN_Y=$(sed -n 's/^ *Absolute upper-left Y: *//p' <<<"$out")
    WIN_W=$(sed -n 's/^ *Width: *//p' <<<"$out")
    WIN_H=$(sed -n 's/^ *Height: *//p' <<<"$out")
    [[ -n $WIN_X && -n $WIN_Y && -n $WIN_W && -n $WIN_H ]]
}
viewable() { timeout 5 xwininfo -id "$1" 2>/dev/null | grep -q IsViewable; }
property() { timeout 5 xprop -id "$1" "$2" 2>/dev/null; }
focus_window() {
    xdo windowactivate --sync "$1" >/dev/null 2>&1 || xdo windowfocus "$1" >/dev/null 2>&1 || true
}
click_at() {  # window x y (window pixels)
    xdo mousemove --window "$1" --sync "$2" "$3" >/dev/null 2>&1 ||
        xdo mousemove --window "$1" "$2" "$3" || fail "could not move the pointer to $2,$3"
    sleep 0.1
    xdo click 1 || fail "could not click at $2,$3"
}
readonly SCALE=2
click_game() { click_at "$1" $(($2 * SCALE + SCALE / 2)) $(($3 * SCALE + SCALE / 2)); }
# The client windows from bottom to top.
stacking() { timeout 5 xprop -root _NET_CLIENT_LIST_STACKING 2>/dev/null | sed 's/.*# //; s/,//g'; }
stacked_above() {  # a b: whether a lies above b
    local ids pos=0 a=-1 b=-1 id
    read -r -a ids <<<"$(stacking)"
    for id in "${ids[@]}"; do
        ((id == $1)) && a=$pos
        ((id == $2)) && b=$pos
        pos=$((pos + 1))
    done
    ((a >= 0 && b >= 0 && a > b))
}
shot() {  # name: the screen, and the game's picture (one sample per block) beside it
    timeout 10 import -window root "$art/$1.png" 2>>"$art/imagemagick.log" ||
        fail "could not take a screenshot"
    window_geometry "$MAIN" || fail "could not read the main window's geometry"
    "$IM" "$art/$1.png" -crop "${WIN_W}x${WIN_H}+${WIN_X}+${WIN_Y}" +repage \
        -sample "$((100 / SCALE))%" "$art/$1-game.png" 2>>"$art/imagemagick.log" ||
        fail "could not crop the window from $art/$1.png"
}
# Pixels that differ between the middle of the map view in two game pictures (the question's
# place: 300 x 120 around the view's centre).
question_area_changes() {
    "$IM" "$1" -crop 300x120+170+180 +repage "$work/a.png" 2>>"$art/imagemagick.log"
    "$IM" "$2" -crop 300x120+170+180 +repage "$work/b.png" 2>>"$art/imagemagick.log"
    "$CMP" -metric AE "$work/a.png" "$work/b.png" null: 2>&1 | cut -d' ' -f1
}
wait_end() {  # seconds: sets STATUS, fails (returns 1) while the game still runs
    local until=$((SECONDS + $1))
    while game_alive && ((SECONDS < until)); do sleep 0.1; done
    game_alive && return 1
    wait "$game_pid"
    STATUS=$?
    game_pid=
}

# --- A private X server and a window manager.
step="starting Xvfb"
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp -noreset 3>"$work/display" \
    >"$art/xvfb.log" 2>&1 &
xvfb_pid=$!
display=
for _ in $(seq 100); do
    display=$(tr -dc '0-9' 2>/dev/null <"$work/display")
    [[ -n $display ]] && break
    kill -0 "$xvfb_pid" 2>/dev/null || fail "Xvfb ended at once (see $art/xvfb.log)"
    sleep 0.1
done
[[ -n $display ]] || fail "Xvfb reported no display within 10 s"
export DISPLAY=":$display"
unset WAYLAND_DISPLAY
step="starting openbox"
openbox --sm-disable >"$art/openbox.log" 2>&1 &
wm_pid=$!
for _ in $(seq 50); do
    timeout 5 xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.1
done
timeout 5 xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' ||
    fail "openbox did not take over the screen within 5 s"

# --- The game in window mode (the launcher's choice stored), Start pressed.
step="starting the game"
cp -r "$game_src" "$work/game" || fail "could not copy $game_src"
mkdir -p "$work/config/Quenmar Tolvane" "$work/data"
printf '[Settings]\nDisplayMode=0\n' >"$work/config/Quenmar Tolvane/settings.ini"
printf 'leak:libdbus-1.so\n' >"$work/lsan.supp"
SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy XDG_CONFIG_HOME="$work/config" \
    XDG_DATA_HOME="$work/data" \
    LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$work/lsan.supp" \
    setsid "$work/game/tolvane" >"$art/game.log" 2>&1 &
game_pid=$!
launcher=$(wait_window "Quenmar Tolvane" 15) || fail "no launcher within 15 s"
sleep 0.5
focus_window "$launcher"
click_game "$launcher" 447 88  # Start: the launcher opens at the main window's scale
step="waiting for the main window"
MAIN=
for _ in $(seq 100); do
    check_time
    game_alive || fail "the game ended after Start"
    MAIN=$(find_window "$MAIN_TITLE")
    if [[ -n $MAIN && -z $(find_window "Quenmar Tolvane") ]] && window_geometry "$MAIN" &&
        [[ $WIN_W == $((640 * SCALE)) && $WIN_H == $((480 * SCALE)) ]]; then
        break
    fi
    MAIN=
    sleep 0.2
done
[[ -n $MAIN ]] || fail "no 1280 x 960 window titled \"Tolvane\" within 20 s of Start"
sleep 1

# --- A frame with a title bar, the window manager's move and close, not above others.
step="checking the frame"
[[ $(property "$MAIN" WM_NAME) == *"\"$MAIN_TITLE\""* ]] || fail "the title is $(property "$MAIN" WM_NAME)"
extents=$(property "$MAIN" _NET_FRAME_EXTENTS | sed -n 's/.*= *//p')
read -r left right top bottom <<<"${extents//,/ }"
[[ -n ${top:-} ]] || fail "the window manager set no _NET_FRAME_EXTENTS"
((top >= 10)) || fail "no title bar: _NET_FRAME_EXTENTS is $extents"
echo "frame extents (left, right, top, bottom): $extents"
actions=$(property "$MAIN" _NET_WM_ALLOWED_ACTIONS)
for action in MOVE CLOSE; do
    [[ $actions == *"_NET_WM_ACTION_$action"* ]] || fail "the window manager may not $action it: $actions"
done
state=$(property "$MAIN" _NET_WM_STATE)
[[ $state != *_NET_WM_STATE_ABOVE* ]] || fail "the window is kept above others: $state"
shot 01-framed
window_geometry "$MAIN"
x0=$WIN_X y0=$WIN_Y
step="moving the window"
xdo windowmove "$MAIN" 40 30 || fail "could not ask for a move"
sleep 0.5
window_geometry "$MAIN"
[[ $WIN_X != "$x0" || $WIN_Y != "$y0" ]] || fail "the window did not move (still at $x0,$y0)"
[[ $WIN_W == $((640 * SCALE)) && $WIN_H == $((480 * SCALE)) ]] ||
    fail "the moved window is ${WIN_W}x${WIN_H}"

# --- Another program takes the focus: it goes on top, the game stays shown beside it.
step="activating another program"
xmessage -geometry 300x100+1500+100 "another program" >"$art/xmessage.log" 2>&1 &
other_pid=$!
other=
for _ in $(seq 50); do
    other=$(xdo search --onlyvisible --class Xmessage 2>/dev/null | tail -n 1)
    [[ -n $other ]] && break
    sleep 0.1
done
[[ -n $other ]] || fail "xmessage showed no window"
focus_window "$other"
sleep 1.5
[[ $(xdo getactivewindow 2>/dev/null) == "$other" ]] || fail "the other program did not get the focus"
viewable "$MAIN" || fail "the game's window is not shown while another program has the focus"
state=$(property "$MAIN" _NET_WM_STATE)
[[ $state != *_NET_WM_STATE_HIDDEN* ]] || fail "the game was minimised: $state"
stacked_above "$other" "$MAIN" || fail "the other program's window is not above the game ($(stacking))"
xdo windowmove "$other" 300 300 || true  # over the game's window
sleep 0.3
stacked_above "$other" "$MAIN" || fail "the game rose above the other program ($(stacking))"
shot 02-beside-another
game_alive || fail "the game ended"

# --- A building placed (the town changed), then the close box asks.
step="placing a building"
focus_window "$MAIN"
sleep 0.3
click_game "$MAIN" 123 13  # CONSTRUCT
sleep 0.6
click_game "$MAIN" 550 326  # the catalogue's first building
sleep 0.3
click_game "$MAIN" 288 170  # on the map
sleep 0.5
shot 03-built
step="clicking the close box"
window_geometry "$MAIN"
# openbox's default title bar ends with the close button, at its right end.
close_x=$((WIN_X + WIN_W + right - top / 2 - 2))
close_y=$((WIN_Y - top / 2))
xdo mousemove --sync "$close_x" "$close_y" || fail "could not move to the close box"
sleep 0.2
xdo click 1 || fail "could not click the close box"
sleep 1
shot question-closebox
game_alive || fail "the close box ended the game without asking"
changed=$(question_area_changes "$art/03-built-game.png" "$art/question-closebox-game.png")
[[ $changed =~ ^[0-9]+$ ]] && ((changed > 3000)) ||
    fail "no question in the view's middle after the close box (${changed:-no} pixels changed)"
step="answering Esc"
xdo key Escape || fail "could not press Esc"
sleep 0.5
game_alive || fail "Esc on the question ended the game"
shot 04-kept
changed=$(question_area_changes "$art/03-built-game.png" "$art/04-kept-game.png")
[[ $changed =~ ^[0-9]+$ ]] && ((changed < 3000)) || fail "the question stayed after Esc ($changed)"

step="closing with Alt+F4"
focus_window "$MAIN"
xdo key alt+F4 || fail "could not press Alt+F4"
sleep 1
shot question-altf4
game_alive || fail "Alt+F4 ended the game without asking"
changed=$(question_area_changes "$art/03-built-game.png" "$art/question-altf4-game.png")
[[ $changed =~ ^[0-9]+$ ]] && ((changed > 3000)) ||
    fail "no question after Alt+F4 (${changed:-no} pixels changed)"
step="answering \"Don't Save\""
click_game "$MAIN" 320 276
wait_end 15 || fail "the game still runs 15 s after \"Don't Save\""
((STATUS == 0)) || fail "the game ended with status $STATUS"

echo "PASSED in ${SECONDS}s: frame ($extents), moved, not above, shown beside another program's focus, close box and Alt+F4 ask"
echo "screenshots: $art"
exit 0
