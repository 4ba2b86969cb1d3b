#!/usr/bin/env bash
# Takes the README's screenshot: the game on the test data set, a few seconds into level 1 with the
# character firing and the head-up display, on a virtual X display of its own.
#   bash tools/screenshot.sh [OUT.png] [SECONDS_OF_PLAY]
# Needs Xvfb, xdotool and imagemagick. Builds build/ as run.sh does; leaves nothing behind but OUT.png.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
out="$(realpath -m "${1:-$here/docs/screenshot.png}")"
play="${2:-6}"
. "$here/scripts/build.sh"
zarnock_build_game "$here" >/dev/null

work="$(mktemp -d)"
xvfb="" game=""
cleanup() {
    [ -z "$game" ] || kill -TERM "$game" 2>/dev/null || true
    [ -z "$game" ] || wait "$game" 2>/dev/null || true
    [ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# A display of our own: Xvfb picks a free number and tells it.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/display")"

"$here/build/zarnock_testdata" "$work/game/data"
(cd "$work/game" && SDL_AUDIODRIVER=dummy exec "$here/build/zarnock") >"$work/game.log" 2>&1 &
game=$!
window="$(timeout 20 xdotool search --sync --onlyvisible --name '^ZarNock$' | head -1)"
# No window manager here: give the window the keyboard (the game runs its frames only while it has it).
xdotool windowfocus --sync "$window"

# The game reads the keys once a frame: each is held for a few frames.
tap() {
    xdotool keydown "$1"
    sleep 0.15
    xdotool keyup "$1"
}
sleep 1
tap Escape     # logo -> intro
sleep 0.5
tap Escape     # intro -> main menu
sleep 2.5      # the menu slides in
tap Return     # START -> character select
sleep 2
tap Return     # the character on offer -> level 1
sleep 3        # the level's banner
xdotool keydown Right keydown Return
sleep "$play"

# The window holds the 19-pixel menu bar over the 640x480 picture.
import -window "$window" "$work/window.png"
xdotool keyup Return keyup Right
mkdir -p "$(dirname "$out")"
convert "$work/window.png" -gravity South -crop 640x480+0+0 +repage -resize 480x360 -strip -colors 128 "$out"
echo "Wrote $out ($(stat -c %s "$out") bytes)"
