#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Full screen, ended again and again: on a private X server with a window manager (openbox), the
# real game starts in "Full Screen Mode" (Enter in the launcher) and is ended by the toolbar's
# EXIT or by SIGTERM, in turns, RUNS times in a row. Every run must first show the game in full
# screen with the focus and its picture drawn (waited for, however busy the machine), then end
# with status 0, print no X error and write the settings (the test removes them before each run).
# A failure keeps a screenshot, the state of the game's windows, the active window's changes in
# that run and, when the game still runs, where its threads are.
#
# Usage: fullscreen_exit.sh GAME_DIR ARTIFACT_DIR [RUNS]
#   GAME_DIR      the built game folder; it is copied, never run in place
#   ARTIFACT_DIR  where the logs of every run and a picture of a failure are kept
#   RUNS          how many starts and ends (default 20, half EXIT and half SIGTERM)
# Exit status: 0 passed, 1 failed, 77 skipped (no Xvfb, openbox, xdotool, xprop, xwininfo or
# xmessage).
set -uo pipefail

readonly SKIP=77
# The main window's title: the game's name and the town's (a fresh game folder plays its first
# town).
readonly MAIN_TITLE="Tolvane - First Town"
if (($# < 2 || $# > 3)); then
    echo "usage: $0 GAME_DIR ARTIFACT_DIR [RUNS]" >&2
    exit 2
fi
game_src=$1
art=$2
runs=${3:-20}

for tool in Xvfb xdotool openbox xprop xwininfo xmessage; do
    if ! command -v "$tool" >/dev/null; then
        echo "SKIPPED: $tool is not installed (scripts/setup.sh installs it)"
        exit $SKIP
    fi
done
# ImageMagick looks at the picture before the click; prefer the real convert over any wrapper.
IM=$(command -v convert-im6.q16 || command -v convert || true)
if [[ -z $IM ]] || ! command -v import >/dev/null; then
    echo "FAILED: ImageMagick (import, convert) is missing; run scripts/setup.sh" >&2
    exit 1
fi
[[ -x $game_src/tolvane ]] || {
    echo "FAILED: no executable at $game_src/tolvane; build the tolvane target first" >&2
    exit 1
}

rm -rf "$art"
mkdir -p "$art"
work=$(mktemp -d "${TMPDIR:-/tmp}/tolvane-fullscreen.XXXXXX")
xvfb_pid=
wm_pid=
game_pid=
spy_pid=
step="setting up"

# shellcheck disable=SC2317  # run by the EXIT trap
cleanup() {
    stop_focus_log
    if [[ -n $game_pid ]] && kill -0 "$game_pid" 2>/dev/null; then
        kill -9 -- "-$game_pid" 2>/dev/null
        wait "$game_pid" 2>/dev/null
    fi
    for pid in $wm_pid $xvfb_pid; do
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

# What the window system thinks of the game's windows: the input focus, the active window, and
# for every window titled as one of the game's its map state, place and window-manager state
# (_NET_WM_STATE shows hidden, i.e. minimised, full screen and above).
describe_windows() {
    echo "  input focus: $(timeout 5 xdotool getwindowfocus 2>&1)"
    echo "  $(timeout 5 xprop -root _NET_ACTIVE_WINDOW 2>&1)"
    local id
    for id in $(timeout 5 xwininfo -root -tree 2>/dev/null |
        sed -n 's/^ *\(0x[0-9a-f]*\) "\(Quenmar Tolvane\|Tolvane[^"]*\)": .*/\1/p'); do
        echo "  window $id:"
        timeout 5 xwininfo -id "$id" 2>&1 |
            grep -E 'xwininfo: Window id|Absolute upper-left|Width|Height|Map State' |
            sed 's/^ */    /'
        timeout 5 xprop -id "$id" WM_STATE _NET_WM_STATE 2>&1 | sed 's/^/    /'
    done
}

# Where a game that should have ended is: its threads' states and, where gdb is installed,
# their stacks (into the artifacts).
describe_game() {
    [[ -n ${game_pid:-} ]] && game_alive || return 0
    echo "  the game still runs; its threads:"
    ps -L -o tid=,stat=,wchan:32=,comm= -p "$game_pid" 2>&1 | sed 's/^/    /'
    if command -v gdb >/dev/null; then
        timeout 60 gdb -p "$game_pid" -batch -ex 'thread apply all bt' \
            >"$art/failure-stacks.txt" 2>&1
        echo "  their stacks: $art/failure-stacks.txt"
    fi
}

fail() {
    echo "FAILED in run ${run:-0} while $step: $*" >&2
    if [[ -n ${DISPLAY:-} ]]; then
        timeout 5 import -window root "$art/failure.png" 2>/dev/null
        describe_windows >"$art/failure-windows.txt" 2>&1
        sed 's/^/    /' "$art/failure-windows.txt" >&2
    fi
    describe_game 2>&1 | sed 's/^/    /' >&2
    if [[ -s ${focus_log:-} ]]; then
        echo "    the active window in this run:"
        sed 's/^/      /' "$focus_log"
    fi >&2
    [[ -s ${log:-} ]] && sed 's/^/    /' "$log" | tail -n 20 >&2
    exit 1
}

# Writes every change of the active window, with the time, to focus_log until stop_focus_log.
start_focus_log() {
    # shellcheck disable=SC2016  # expanded by the inner shell, line by line
    setsid bash -c 'xprop -spy -root _NET_ACTIVE_WINDOW 2>&1 |
        while IFS= read -r line; do echo "$(date +%T.%3N) $line"; done' >"$focus_log" &
    spy_pid=$!
}
stop_focus_log() {
    if [[ -n $spy_pid ]]; then
        kill -- "-$spy_pid" 2>/dev/null
        wait "$spy_pid" 2>/dev/null
        spy_pid=
    fi
}

xdo() { timeout 5 xdotool "$@"; }
find_window() { xdo search --onlyvisible --name "^$1\$" 2>/dev/null | tail -n 1; }
game_alive() { kill -0 "$game_pid" 2>/dev/null; }
wait_window() {  # title seconds
    local until=$((SECONDS + $2)) id
    while ((SECONDS < until)); do
        id=$(find_window "$1")
        [[ -n $id ]] && { echo "$id"; return 0; }
        game_alive || return 1
        sleep 0.1
    done
    return 1
}
# Whether the full-screen game shows what the test clicks on: the main window viewable and
# covering the screen in the window manager's full-screen state, the active window, and its
# picture drawn where its scale puts it (the toolbar's grey, the EXIT button not black). Sets
# EXIT_X and EXIT_Y (the EXIT button's centre in the window) or NOT_READY (what is missing).
full_screen_ready() {  # window
    local id=$1 info w h scale ox oy active
    NOT_READY="the main window is gone"
    info=$(timeout 5 xwininfo -id "$id" 2>/dev/null) || return 1
    NOT_READY="the main window is not viewable (minimised or hidden)"
    grep -q 'Map State: IsViewable' <<<"$info" || return 1
    w=$(sed -n 's/^ *Width: *//p' <<<"$info")
    h=$(sed -n 's/^ *Height: *//p' <<<"$info")
    NOT_READY="the main window is ${w}x$h, not the screen's ${screen_w}x$screen_h"
    ((w == screen_w && h == screen_h)) || return 1
    NOT_READY="the window manager does not hold the main window in full screen"
    timeout 5 xprop -id "$id" _NET_WM_STATE 2>/dev/null | grep -q _NET_WM_STATE_FULLSCREEN ||
        return 1
    active=$(timeout 5 xprop -root _NET_ACTIVE_WINDOW 2>/dev/null | sed -n 's/.*# *//p')
    NOT_READY="the main window is not the active window (${active:-none} is)"
    [[ $active == 0x* ]] && ((active == id)) || return 1
    scale=$((w / 640 < h / 480 ? w / 640 : h / 480))
    ((scale >= 1)) || scale=1
    ox=$(((w - 640 * scale) / 2))
    oy=$(((h - 480 * scale) / 2))
    # The EXIT button's centre, game pixel (11, 13), in the scaled and centred picture.
    EXIT_X=$((ox + 11 * scale + scale / 2))
    EXIT_Y=$((oy + 13 * scale + scale / 2))
    NOT_READY="no picture of the main window"
    timeout 10 import -window "$id" "$work/ready.png" 2>/dev/null || return 1
    NOT_READY="the toolbar is not drawn (black or elsewhere)"
    [[ $(pixel "$work/ready.png" $((ox + 600 * scale)) $((oy + 4 * scale))) == "132 132 132" ]] ||
        return 1
    [[ $(pixel "$work/ready.png" "$EXIT_X" "$EXIT_Y") != "0 0 0" ]] || return 1
    NOT_READY=
}
pixel() {  # image x y: "r g b"
    "$IM" "$1" -alpha off -crop "1x1+$2+$3" +repage -depth 8 txt:- 2>/dev/null |
        sed -n 's/^0,0: *(\([0-9]*\),\([0-9]*\),\([0-9]*\)).*/\1 \2 \3/p'
}
# Waits up to the given seconds for full_screen_ready, the game running.
wait_full_screen_ready() {  # window seconds
    local until=$((SECONDS + $2))
    while ((SECONDS < until)); do
        full_screen_ready "$1" && return 0
        game_alive || { NOT_READY="the game ended"; return 1; }
        sleep 0.2
    done
    return 1
}

# Another program takes the focus for a second, as a message popping up would, and closes; the
# window manager then gives the focus back to the game's window.
another_program_for_a_second() {  # the game's window
    local game_window=$1 other until=$((SECONDS + 10)) active
    xmessage "Another program" >/dev/null 2>&1 &
    other=$!
    while ((SECONDS < until)); do
        active=$(timeout 5 xprop -root _NET_ACTIVE_WINDOW 2>/dev/null | sed -n 's/.*# *//p')
        [[ $active == 0x* ]] && ((active != 0 && active != game_window)) && break
        sleep 0.1
    done
    sleep 1
    kill "$other" 2>/dev/null
    wait "$other" 2>/dev/null
}

# Waits for the game to end (up to the given seconds); sets STATUS.
wait_end() {
    local until=$((SECONDS + $1))
    while game_alive && ((SECONDS < until)); do sleep 0.1; done
    game_alive && return 1
    wait "$game_pid"
    STATUS=$?
    game_pid=
}

step="starting Xvfb"
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp -noreset 3>"$work/display" \
    >"$art/xvfb.log" 2>&1 &
xvfb_pid=$!
display=
for _ in $(seq 100); do
    display=$(tr -dc '0-9' 2>/dev/null <"$work/display")
    [[ -n $display ]] && break
    sleep 0.1
done
[[ -n $display ]] || fail "Xvfb reported no display"
export DISPLAY=":$display"
unset WAYLAND_DISPLAY
step="starting openbox"
openbox --sm-disable >"$art/openbox.log" 2>&1 &
wm_pid=$!
for _ in $(seq 50); do
    timeout 5 xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.1
done

root_info=$(timeout 5 xwininfo -root) || fail "no size for the screen"
screen_w=$(sed -n 's/^ *Width: *//p' <<<"$root_info")
screen_h=$(sed -n 's/^ *Height: *//p' <<<"$root_info")

cp -r "$game_src" "$work/game" || fail "could not copy $game_src"
# In a sanitizer build the leak check stays on but for D-Bus, which SDL loads on a real display
# and never shuts down: its buffers outlive the program.
printf 'leak:libdbus-1.so\n' >"$work/lsan.supp"
config="$work/config/Quenmar Tolvane"
ini="$config/settings.ini"

for run in $(seq "$runs"); do
    how="exit"
    ((run % 2 == 0)) && how=sigterm
    log="$art/run-$run-$how.log"
    focus_log="$art/run-$run-$how-focus.log"
    stop_focus_log
    start_focus_log
    step="starting the game"
    # The autosave the last SIGTERM wrote would make this start ask first whether to continue
    # from it; each run starts from the saved town.
    rm -rf "$work/game/towns"
    mkdir -p "$config"
    # Full screen preselected; "Music" is written only by the game's own end.
    printf '[Settings]\nDisplayMode=1\n' >"$ini"
    SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy XDG_CONFIG_HOME="$work/config" \
        XDG_DATA_HOME="$work/data" \
        LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$work/lsan.supp" \
        setsid "$work/game/tolvane" >"$log" 2>&1 &
    game_pid=$!
    step="waiting for the launcher"
    launcher=$(wait_window "Quenmar Tolvane" 20) || fail "no launcher"
    sleep 0.3
    xdo windowactivate --sync "$launcher" >/dev/null 2>&1 || xdo windowfocus "$launcher"
    xdo key Return || fail "could not press Return"
    step="waiting for the full-screen map"
    main=
    for _ in $(seq 150); do
        main=$(find_window "$MAIN_TITLE")
        [[ -n $main && -z $(find_window "Quenmar Tolvane") ]] && break
        main=
        game_alive || fail "the game ended after Start"
        sleep 0.1
    done
    [[ -n $main ]] || fail "no main window 15 s after Start"
    # The window manager's answers to the switch take their time, the longer the busier the
    # machine: the game must end up in full screen with the focus, its picture drawn, and only
    # then is there something to click on.
    step="waiting for the full-screen game to show"
    wait_full_screen_ready "$main" 20 ||
        fail "not ready 20 s after the main window showed: $NOT_READY"
    if ((run <= 2)); then
        # The game gives the desktop back while another program has the focus, and must take it
        # again once the focus is back, not stay minimised (black, EXIT clicked on nothing).
        step="showing another program for a second"
        another_program_for_a_second "$main"
        step="waiting for the game to take the screen again"
        wait_full_screen_ready "$main" 20 ||
            fail "not back 20 s after another program had the focus for a second: $NOT_READY"
    fi
    if [[ $how == exit ]]; then
        step="clicking EXIT"
        xdo mousemove --window "$main" "$EXIT_X" "$EXIT_Y" || fail "could not move the pointer"
        sleep 0.1
        xdo click 1 || fail "could not click"
    else
        step="sending SIGTERM"
        kill -TERM "$game_pid" || fail "could not signal the game"
    fi
    step="waiting for the end"
    wait_end 20 || fail "the game still runs 20 s after $how"
    ((STATUS == 0)) || fail "the game ended with status $STATUS after $how"
    ! grep -q 'X Error\|BadWindow' "$log" || fail "an X error was printed after $how"
    grep -q '^Music=' "$ini" || fail "the settings were not written after $how"
    grep -q '^DisplayMode=1' "$ini" || fail "DisplayMode is not 1 after $how"
    if [[ $how == sigterm ]]; then
        # Days passed since the start, which no save holds: the game autosaved before it ended.
        compgen -G "$work/game/towns/autosave/.first/*.mdb" >/dev/null ||
            fail "no autosave was written before the game ended by SIGTERM"
    fi
    echo "run $run ($how): status 0, settings written"
done
echo "PASSED: $runs full-screen runs ended cleanly (EXIT and SIGTERM in turns)"
exit 0
