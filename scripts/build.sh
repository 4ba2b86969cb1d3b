# Builds the game and the test data writer into build/ (no tests, no benchmarks). Sourced by run.sh and
# tools/screenshot.sh.
zarnock_build_game() {
    local here="$1"
    cmake -S "$here" -B "$here/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZARNOCK_TESTS=OFF -DZARNOCK_BENCH=OFF >/dev/null
    cmake --build "$here/build" --target zarnock zarnock_testdata -j"$(nproc)"
}
