#!/usr/bin/env bash
# Measures the game's peak resident memory on a data directory whose every picture declares a huge size:
# through the logo into the intro, then into a level. Prints the peak (VmHWM) after the intro and after the
# level, in MB.
#   bash tools/picture_memory.sh GAME_EXE DATA_WRITER HUGE_WRITER [SIDE] [LEVEL]
# GAME_EXE the game, DATA_WRITER build/zarnock_testdata, HUGE_WRITER build/zarnock_huge_pictures,
# SIDE the declared picture side (8192; 0 keeps the pictures as written), LEVEL 1 to 12 (chosen in the hidden Levels menu).
# Needs Xvfb and xdotool. Leaves nothing behind.
set -euo pipefail
game_exe="$(realpath "$1")" writer="$(realpath "$2")" huge="$(realpath "$3")"
side="${4:-8192}" level="${5:-1}"

work="$(mktemp -d)"
xvfb="" game=""
cleanup() {
    [ -z "$game" ] || kill -TERM "$game" 2>/dev/null || true
    [ -z "$game" ] || wait "$game" 2>/dev/null || true
    [ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

"$writer" "$work/game/data"
[ "$side" = 0 ] || "$huge" "$work/game/data" "$side" >/dev/null

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/display")"

(cd "$work/game" && SDL_AUDIODRIVER=dummy exec "$game_exe") >"$work/game.log" 2>&1 &
game=$!
window="$(timeout 20 xdotool search --sync --onlyvisible --name '^ZarNock$' | head -1)"
xdotool windowfocus --sync "$window"

tap() {
    xdotool keydown "$@"
    sleep 0.15
    xdotool keyup "$@"
}
peak() { awk '/VmHWM/ { print int($2 / 1024) }' "/proc/$game/status"; }
# Bytes the game has read so far, in MB (a level load reads its maps, collision maps and sounds).
reads() { awk '/^rchar/ { printf "%.1f", $2 / 1048576 }' "/proc/$game/io"; }
# Waits until the peak has not grown for 4 seconds (a load of huge pictures takes a while).
settle() {
    local last=-1 now same=0
    while [ "$same" -lt 4 ]; do
        sleep 1
        now="$(peak)"
        if [ "$now" = "$last" ]; then same=$((same + 1)); else same=0; last="$now"; fi
    done
}
# Boxes that say a file could not be loaded are closed with Return.
close_boxes() {
    local box
    for box in $(xdotool search --onlyvisible --name '^Error!$' 2>/dev/null); do
        xdotool windowfocus --sync "$box" key Return 2>/dev/null || true
    done
    xdotool windowfocus --sync "$window" 2>/dev/null || true
}

sleep 1
if [ "$level" != 1 ]; then
    # Ctrl+Shift shows the Levels menu in the menu bar ("Levels" at x 190 of the 19-pixel bar, its items
    # 17 pixels apart).
    tap ctrl+shift
    sleep 0.5
fi
tap Escape     # logo -> intro (its pictures are loaded here)
settle; close_boxes; settle
echo "intro: peak $(peak) MB, read $(reads) MB"
if [ "$level" != 1 ]; then
    xdotool mousemove --window "$window" "${LEVELS_X:-190}" 9 click 1
    sleep 0.5
    [ -z "${SHOT:-}" ] || import -window "$window" "${SHOT%.png}-menu.png"
    xdotool mousemove --window "$window" "${LEVELS_X:-190}" $((16 + 17 * level)) click 1
    sleep 0.5
    xdotool windowfocus --sync "$window"
fi
tap Escape     # intro -> main menu
settle; sleep 2.5
[ -z "${VERBOSE:-}" ] || echo "menu: peak $(peak) MB, read $(reads) MB"
tap Return     # START -> character select
settle; sleep 2
[ -z "${VERBOSE:-}" ] || echo "select: peak $(peak) MB, read $(reads) MB"
tap Return     # -> the level
settle; close_boxes; settle
[ -z "${SHOT:-}" ] || import -window "$window" "$SHOT"
echo "level $level: peak $(peak) MB, read $(reads) MB, resident now $(awk '/VmRSS/ { print int($2 / 1024) }' "/proc/$game/status") MB"
