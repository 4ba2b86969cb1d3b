#!/usr/bin/env bash
# Builds the game and its tests with AddressSanitizer and UndefinedBehaviorSanitizer and runs every test,
# then runs the loaders' fuzzers over their seeds and for a short while (scripts/fuzz.sh, in build-fuzz).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
. "$here/scripts/deps.sh"
zarnock_install_deps game tests
cmake -S "$here" -B "$here/build-asan" -DCMAKE_BUILD_TYPE=Debug -DZARNOCK_SANITIZE=ON >/dev/null
cmake --build "$here/build-asan" -j"$(nproc)"
cd "$here/build-asan"
ctest --output-on-failure -j"$(nproc)"
bash "$here/scripts/fuzz.sh"
