#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Full screen, ended again and again: on a private X server with a window manager (openbox), the
# real game starts in "Full Screen Mode" (Enter in the launcher) and is ended by the toolbar's
# EXIT or by SIGTERM, in turns, RUNS times in a row. Every run must end with status 0, print no
# X error and write the settings (the test removes them before each run).
#
# Usage: fullscreen_exit.sh GAME_DIR ARTIFACT_DIR [RUNS]
#   GAME_DIR      the built game folder; it is copied, never run in place
#   ARTIFACT_DIR  where the logs of every run and a picture of a failure are kept
#   RUNS          how many starts and ends (default 20, half EXIT and half SIGTERM)
# Exit status: 0 passed, 1 failed, 77 skipped (no Xvfb, openbox or xdotool).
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

for tool in Xvfb xdotool openbox xprop xwininfo; do
    if ! command -v "$tool" >/dev/null; then
        echo "SKIPPED: $tool is not installed (scripts/setup.sh installs it)"
        exit $SKIP
    fi
done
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
step="setting up"

# shellcheck disable=SC2317  # run by the EXIT trap
cleanup() {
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

fail() {
    echo "FAILED in run ${run:-0} while $step: $*" >&2
    if [[ -n ${DISPLAY:-} ]] && command -v import >/dev/null; then
        timeout 5 import -window root "$art/failure.png" 2>/dev/null
    fi
    [[ -s ${log:-} ]] && sed 's/^/    /' "$log" | tail -n 20 >&2
    exit 1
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

cp -r "$game_src" "$work/game" || fail "could not copy $game_src"
# In a sanitizer build the leak check stays on but for D-Bus, which SDL loads on a real display
# and never shuts down: its buffers outlive the program.
printf 'leak:libdbus-1.so\n' >"$work/lsan.supp"
config="$work/config/Quenmar Tolvane"
ini="$config/settings.ini"

for run in $(seq "$runs"); do
    how=exit
    ((run % 2 == 0)) && how=sigterm
    log="$art/run-$run-$how.log"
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
    sleep 1  # the window manager's answers to the switch arrive meanwhile
    if [[ $how == exit ]]; then
        step="clicking EXIT"
        geometry=$(timeout 5 xwininfo -id "$main") || fail "no geometry for the main window"
        w=$(sed -n 's/^ *Width: *//p' <<<"$geometry")
        h=$(sed -n 's/^ *Height: *//p' <<<"$geometry")
        scale=$((w / 640 < h / 480 ? w / 640 : h / 480))
        ((scale >= 1)) || scale=1
        # The EXIT button's centre, game pixel (11, 13), in the scaled and centred picture.
        x=$(((w - 640 * scale) / 2 + 11 * scale + scale / 2))
        y=$(((h - 480 * scale) / 2 + 13 * scale + scale / 2))
        xdo mousemove --window "$main" "$x" "$y" || fail "could not move the pointer"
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
