#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Measures how much CPU the real game takes while left alone: the launcher, then the game
# without a tool and with the information tool selected, then a living town (88 complete
# cottages in view booking their taxes on different days, loaded with LOAD from a store that
# the build's tolvane-make-living-town writes), each in 10 s windows. Runs the game folder of a
# build (default build-release) in a private X server with a window manager.
# Needs Xvfb, openbox and xdotool (scripts/setup.sh test installs them).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-release}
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
printf '[Settings]\nDisplayMode=0\n' >"$work/config/Quenmar Tolvane/settings.ini"  # window mode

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
cpu_ns() { cat /proc/"$game"/task/*/schedstat | awk '{ s += $1 } END { print s }'; }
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
main=$(find_window '^Tolvane$')
sleep 8  # past the start-up's own sleeps and the sound device's silent period
for run in 1 2 3; do measure "game, no tool, run $run" 10; done
eval "$(xdotool getwindowgeometry --shell "$main")"
scale=$((WIDTH / 640))  # the window shows the game's pixels scaled on a large screen
xdotool mousemove --window "$main" --sync $((195 * scale)) $((13 * scale)) click 1  # INFO
xdotool mousemove --window "$main" --sync $((300 * scale)) $((200 * scale))         # the map
sleep 1
for run in 1 2 3; do measure "game, information tool, run $run" 10; done

# The living town: the store replaced while the game runs, then LOAD (the town has not changed,
# so nothing is asked); the tool dropped first.
"$town_maker" "$work/game/map.mdb"
xdotool key --window "$main" Escape
xdotool mousemove --window "$main" --sync $((35 * scale)) $((13 * scale)) click 1  # LOAD
xdotool mousemove --window "$main" --sync $((630 * scale)) $((100 * scale))        # aside
sleep 8  # the load's message and pause, and the first taxes' sound settling
for run in 1 2 3; do measure "living town, no tool, run $run" 10; done
cat /proc/loadavg
