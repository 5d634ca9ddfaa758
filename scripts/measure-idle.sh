#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Measures how much CPU the real game takes while left alone: the launcher, then the game
# without a tool and with the information tool selected, each in 10 s windows; then while the
# player scrolls the map by dragging with the right button; then a living town (88 complete
# cottages in view booking their taxes on different days, loaded with LOAD from a store that the
# build's tolvane-make-living-town writes). Runs the game folder of a build (default
# build-release) in a private X server at 1920 x 1080 with a window manager, in window mode
# (shown at scale 2) or, with --fullscreen, in full screen (the desktop, scaled 2 x).
# Needs Xvfb, openbox and xdotool (scripts/setup.sh test installs them); ImageMagick's import
# and compare, where present, confirm that the drag really scrolls.
#
# Usage: measure-idle.sh [BUILD_DIR] [--fullscreen]
set -euo pipefail
cd "$(dirname "$0")/.."
build=build-release
mode=0
for arg in "$@"; do
    case $arg in
        --fullscreen) mode=1 ;;
        *) build=$arg ;;
    esac
done
[ -x "$build/game/tolvane" ] || { echo "no game in $build/game; build it first" >&2; exit 1; }
town_maker=$build/bench/tolvane-make-living-town
[ -x "$town_maker" ] || { echo "no $town_maker; build that target first" >&2; exit 1; }

work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
cp -r "$build/game" "$work/game"
mkdir -p "$work/config/Quenmar Tolvane"
printf '[Settings]\nDisplayMode=%s\n' "$mode" >"$work/config/Quenmar Tolvane/settings.ini"

Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
pids+=($!)
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=:$(tr -dc 0-9 <"$work/display")
openbox >/dev/null 2>&1 &
pids+=($!)
sleep 1
SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy XDG_CONFIG_HOME="$work/config" \
    "$work/game/tolvane" >"$work/game.log" 2>&1 &
game=$!
pids=("$game" "${pids[@]}")

# CPU time of every thread of the game, in nanoseconds.
cpu_ns() { cat /proc/"$game"/task/*/schedstat | awk '{ s += $1 } END { printf "%.0f\n", s }'; }
measure() {  # label seconds
    local c0 s0 c1 s1
    c0=$(cpu_ns) s0=$(date +%s.%N)
    sleep "$2"
    c1=$(cpu_ns) s1=$(date +%s.%N)
    awk -v c="$((c1 - c0))" -v s0="$s0" -v s1="$s1" -v l="$1" 'BEGIN {
        printf "%s: %.1f ms CPU in %.2f s: %.3f %% of one core\n", l, c / 1e6, s1 - s0,
            100 * c / 1e9 / (s1 - s0) }'
}
find_window() {  # title; gives up after 30 s
    local id
    for _ in $(seq 150); do
        id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | tail -n1)
        [ -n "$id" ] && { echo "$id"; return; }
        sleep 0.2
    done
    echo "no window titled $1 appeared; the game's output:" >&2
    cat "$work/game.log" >&2
    exit 1
}

cat /proc/loadavg
launcher=$(find_window '^Quenmar Tolvane$')
sleep 2
measure "launcher" 10
xdotool windowactivate --sync "$launcher" 2>/dev/null || true
xdotool key --window "$launcher" Return  # Start
main=$(find_window '^Tolvane - ')
sleep 8  # past the start-up's own sleeps and the sound device's silent period
for run in 1 2 3; do measure "game, no tool, run $run" 10; done
eval "$(xdotool getwindowgeometry --shell "$main")"
# The window shows the game's pixels scaled on a large screen (centred on black in full screen).
scale=$((WIDTH / 640 < HEIGHT / 480 ? WIDTH / 640 : HEIGHT / 480))
left=$(((WIDTH - 640 * scale) / 2)) top=$(((HEIGHT - 480 * scale) / 2))
at() { xdotool mousemove --window "$main" --sync $((left + $1 * scale)) $((top + $2 * scale)); }
at 195 13 && xdotool click 1  # INFO
at 300 200                    # the map
sleep 1
for run in 1 2 3; do measure "game, information tool, run $run" 10; done
at 195 13 && xdotool click 1  # INFO again: no tool
at 320 240
sleep 1

# Right-drag scrolling: the button held at the view's middle and the pointer pulled 100 game
# pixels right and 20 down (5 and 1 pixels a step, 64 steps a second), then as far the other
# way, each for a second: the view keeps moving across the map and back. It starts 160 pixels
# right and 60 down of the map's corner (the arrow keys move it 10 a press), so that a second's
# pull (320 and 64 pixels) never takes it to an edge, where it would stop; between the windows the
# pointer rests at the anchor and the view with it.
xdotool key --delay 30 Right Right Right Right Right Right Right Right Right Right Right Right \
    Right Right Right Right Down Down Down Down Down Down
sleep 0.5
pull() {  # seconds
    local until=$((SECONDS + $1))
    while ((SECONDS < until)); do
        at 420 260
        sleep 1
        at 220 220
        sleep 1
    done
}
# Two screenshots 0.3 s apart in the middle of the first window confirm that the view moves.
check_moving() {
    command -v import >/dev/null && command -v compare >/dev/null || return 0
    sleep 4.3
    import -window "$main" "$work/drag1.png"
    sleep 0.3
    import -window "$main" "$work/drag2.png"
}
xdotool mousedown 3
for run in 1 2 3; do
    pull 10 &
    mover=$!
    checker=
    if ((run == 1)); then
        check_moving &
        checker=$!
    fi
    measure "game, right-drag scrolling, run $run" 10
    wait "$mover"
    [ -z "$checker" ] || wait "$checker"
    at 320 240
done
xdotool mouseup 3
if [ -s "$work/drag2.png" ]; then
    # compare's status says only whether the pictures differ.
    moved=$({ compare -metric AE "$work/drag1.png" "$work/drag2.png" null: 2>&1 || true; } |
        cut -d' ' -f1)
    echo "while dragging, $moved of the window's $((WIDTH * HEIGHT)) pixels changed in 0.3 s"
fi

# The living town: the store replaced while the game runs, then LOAD (the town has not changed,
# so nothing is asked).
"$town_maker" "$work/game/map.mdb"
at 35 13 && xdotool click 1  # LOAD
at 630 100                   # aside
sleep 8  # the load's message and pause, and the first taxes' sound settling
for run in 1 2 3; do measure "living town, no tool, run $run" 10; done
cat /proc/loadavg
