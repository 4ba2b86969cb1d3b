# Builds the game and the test data writer into build/ (no tests, no benchmarks). Sourced by run.sh and
# tools/screenshot.sh.
zarnock_build_game() {
    local here="$1"
    cmake -S "$here" -B "$here/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZARNOCK_TESTS=OFF -DZARNOCK_BENCH=OFF >/dev/null
    cmake --build "$here/build" --target zarnock zarnock_testdata -j"$(nproc)"
}

# Runs the game binary GAME in the current directory and ends with its status. When the game ended because
# no sound device could be opened (status 3, after its "Error initializing audio!" box), says how to play
# without sound.
zarnock_start_game() {
    local game="$1" status=0
    "$game" || status=$?
    if [ "$status" -eq 3 ]; then
        echo "No sound device could be opened: to play without sound, run SDL_AUDIODRIVER=dummy bash run.sh" >&2
    fi
    return "$status"
}
