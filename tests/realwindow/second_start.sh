#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A second start on the same data folder, on a private X server with a window manager (openbox):
# the first game plays in window mode and another program (xmessage) takes the focus over it;
# the second start shows a message instead of a game, ends with status 0 once the message is
# closed, and the first game's window is then shown, above the other program, with the focus.
# Also: the game's window class is the desktop entry's StartupWMClass.
#
# Usage: second_start.sh GAME_DIR DESKTOP_ENTRY ARTIFACT_DIR
#   GAME_DIR       the built game folder (tolvane, data/, Sounds/, music/, map.mdb); copied
#   DESKTOP_ENTRY  the desktop entry whose StartupWMClass the window's class must match
#   ARTIFACT_DIR   where the screenshots and logs are kept for debugging
# Exit status: 0 passed, 1 failed, 77 skipped (no Xvfb, openbox, xdotool, xprop or xmessage).
set -uo pipefail

readonly SKIP=77
# The main window's title: the game's name and the town's (a fresh game folder plays its first
# town).
readonly MAIN_TITLE="Tolvane - First Town"
readonly TOTAL_SECONDS=100

if (($# != 3)); then
    echo "usage: $0 GAME_DIR DESKTOP_ENTRY ARTIFACT_DIR" >&2
    exit 2
fi
game_src=$1
desktop_entry=$2
art=$3

for tool in Xvfb xdotool openbox xprop xwininfo xmessage; do
    if ! command -v "$tool" >/dev/null; then
        echo "SKIPPED: $tool is not installed (scripts/setup.sh installs it)"
        exit $SKIP
    fi
done
[[ -x $game_src/tolvane ]] || { echo "FAILED: no executable at $game_src/tolvane" >&2; exit 1; }

rm -rf "$art"
mkdir -p "$art"
work=$(mktemp -d "${TMPDIR:-/tmp}/tolvane-second.XXXXXX")
deadline=$((SECONDS + TOTAL_SECONDS))
pids=()
step="setting up"

# shellcheck disable=SC2317  # run by the EXIT trap
cleanup() {
    local pid
    for pid in "${pids[@]}"; do
        kill -- "-$pid" 2>/dev/null || kill "$pid" 2>/dev/null
    done
    sleep 0.3
    for pid in "${pids[@]}"; do
        kill -9 -- "-$pid" 2>/dev/null || kill -9 "$pid" 2>/dev/null
        wait "$pid" 2>/dev/null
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
    local log
    for log in "$art"/*.log; do
        [[ -s $log ]] || continue
        echo "  $log:" >&2
        tail -n 10 "$log" | sed 's/^/    /' >&2
    done
    exit 1
}
check_time() { ((SECONDS < deadline)) || fail "the test ran out of its $TOTAL_SECONDS s"; }
xdo() { timeout 5 xdotool "$@"; }
# The ids (decimal) of the windows titled exactly so. xwininfo, since xdotool cannot read a
# UTF-8 title (the game's message window has one).
find_window() {
    local id
    for id in $(timeout 5 xwininfo -root -tree 2>/dev/null | sed -n "s/^ *\(0x[0-9a-f]*\) \"$1\": .*/\1/p"); do
        echo $((id))
    done
}
viewable() { timeout 5 xwininfo -id "$1" 2>/dev/null | grep -q IsViewable; }
inner_size() {
    timeout 5 xwininfo -id "$1" 2>/dev/null |
        awk '/^ *Width:/ { w = $2 } /^ *Height:/ { h = $2 } END { print w "x" h }'
}
stacking() { timeout 5 xprop -root _NET_CLIENT_LIST_STACKING 2>/dev/null | sed 's/.*# //; s/,//g'; }
# The client (managed top-level) window that holds the given window: ids in the stacking list
# are the clients, which may be the window itself or, for SDL, the window as it is.
stacked_above() {  # id-a id-b: whether a is stacked above b
    local ids pos=0 a=-1 b=-1 id
    read -r -a ids <<<"$(stacking)"
    for id in "${ids[@]}"; do
        ((id == $1)) && a=$pos
        ((id == $2)) && b=$pos
        pos=$((pos + 1))
    done
    ((a >= 0 && b >= 0 && a > b))
}
# In a sanitizer build: SDL never frees D-Bus's buffers on a real display, as the other
# real-window tests know.
printf 'leak:libdbus-1.so\n' >"$work/lsan.supp"
start_game() {  # log-name: starts the copied game in window mode; sets LAST_PID
    SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy XDG_CONFIG_HOME="$work/config" \
        LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$work/lsan.supp" \
        setsid "$work/game/tolvane" --window >"$art/$1" 2>&1 &
    LAST_PID=$!
    pids+=("$LAST_PID")
}

# --- A private X server and a window manager.
step="starting Xvfb"
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp -noreset 3>"$work/display" \
    >"$art/xvfb.log" 2>&1 &
pids+=($!)
display=
for _ in $(seq 100); do
    display=$(tr -dc '0-9' 2>/dev/null <"$work/display")
    [[ -n $display ]] && break
    sleep 0.1
done
[[ -n $display ]] || fail "Xvfb reported no display within 10 s"
export DISPLAY=":$display"
unset WAYLAND_DISPLAY
step="starting openbox"
openbox --sm-disable >"$art/openbox.log" 2>&1 &
pids+=($!)
for _ in $(seq 50); do
    timeout 5 xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.1
done
timeout 5 xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' ||
    fail "openbox did not take over the screen within 5 s"

cp -r "$game_src" "$work/game" || fail "could not copy $game_src"
mkdir -p "$work/config"

# --- The first game, in window mode (2 x on this screen).
step="starting the first game"
start_game first.log
first_pid=$LAST_PID
main=
for _ in $(seq 150); do
    check_time
    for id in $(find_window "$MAIN_TITLE"); do
        viewable "$id" && [[ $(inner_size "$id") == 1280x960 ]] && main=$id
    done
    [[ -n $main ]] && break
    kill -0 "$first_pid" 2>/dev/null || fail "the first game ended at once"
    sleep 0.2
done
[[ -n $main ]] || fail "no 1280 x 960 window titled Tolvane within 30 s"
first_shown=$SECONDS
sleep 1

step="reading the window's class"
want=$(sed -n 's/^StartupWMClass=//p' "$desktop_entry")
[[ -n $want ]] || fail "$desktop_entry has no StartupWMClass"
class=$(timeout 5 xprop -id "$main" WM_CLASS 2>/dev/null)
[[ $class == *"\"$want\", \"$want\""* ]] ||
    fail "the window's class is \"$class\"; the desktop entry's StartupWMClass is $want"

# --- Another program takes the focus over the game.
step="starting another program"
xmessage -geometry 900x700+200+150 -name other "Another program" >"$art/xmessage.log" 2>&1 &
pids+=($!)
other=
for _ in $(seq 50); do
    other=$(xdo search --onlyvisible --class xmessage 2>/dev/null | tail -n 1)
    [[ -n $other ]] && break
    sleep 0.1
done
[[ -n $other ]] || fail "xmessage showed no window"
xdo windowactivate --sync "$other" >/dev/null 2>&1 || true
sleep 1
[[ $(xdo getactivewindow 2>/dev/null) == "$other" ]] || fail "xmessage did not get the focus"
viewable "$main" && stacked_above "$main" "$other" &&
    fail "the game is still in front of the program that has the focus; the test shows nothing"

# --- The second start on the same folder.
step="starting the second game"
start_game second.log
second_pid=$LAST_PID
box=
for _ in $(seq 100); do
    check_time
    for id in $(find_window Tolvane); do
        [[ $id != "$main" ]] && viewable "$id" && box=$id
    done
    [[ -n $box ]] && break
    kill -0 "$second_pid" 2>/dev/null || break
    sleep 0.2
done
[[ -n $box ]] || fail "the second start showed no message (it $(kill -0 "$second_pid" 2>/dev/null &&
    echo 'still runs' || echo 'ended'))"
[[ $(inner_size "$box") == 1280x960 ]] && fail "the second start opened a game window"
grep -q "already running" "$art/second.log" || fail "the second start did not say the game runs"
timeout 10 import -window root "$art/message.png" 2>/dev/null

step="closing the message"
xdo windowactivate --sync "$box" >/dev/null 2>&1 || xdo windowfocus "$box" >/dev/null 2>&1
xdo key Return || fail "could not press Return"
for _ in $(seq 50); do
    kill -0 "$second_pid" 2>/dev/null || break
    sleep 0.2
done
kill -0 "$second_pid" 2>/dev/null && fail "the second start still runs 10 s after its message"
wait "$second_pid"
status=$?
((status == 0)) || fail "the second start ended with status $status"

step="waiting for the first game to come to the front"
front=0
for _ in $(seq 50); do
    check_time
    if viewable "$main" && stacked_above "$main" "$other" &&
        [[ $(xdo getactivewindow 2>/dev/null) == "$main" ]]; then
        front=1
        break
    fi
    sleep 0.1
done
timeout 10 import -window root "$art/front.png" 2>/dev/null
((front)) || fail "the first game's window is not in front with the focus (viewable: $(
    viewable "$main" && echo yes || echo no), active: $(xdo getactivewindow 2>/dev/null), game: $main)"
games=0
for id in $(find_window "$MAIN_TITLE"); do
    viewable "$id" && [[ $(inner_size "$id") == 1280x960 ]] && games=$((games + 1))
done
((games == 1)) || fail "$games game windows are shown"
kill -0 "$first_pid" 2>/dev/null || fail "the first game ended"

step="ending the first game"
kill -TERM "$first_pid"
for _ in $(seq 100); do
    kill -0 "$first_pid" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$first_pid" 2>/dev/null && fail "the first game still runs 10 s after SIGTERM"
wait "$first_pid"
status=$?
((status == 0)) || fail "the first game ended with status $status"

echo "first game shown after ${first_shown}s"
echo "PASSED in ${SECONDS}s: window class $want; second start said so, ended 0; first game in front"
exit 0
