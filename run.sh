#!/usr/bin/env bash
# Builds the game and starts it in the current directory. Without game data there ("zarnock.dat" or
# "data/"), it writes the test data set into a scratch directory and starts the game there.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
. "$here/scripts/deps.sh"
zarnock_install_deps
cmake -S "$here" -B "$here/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZARNOCK_TESTS=OFF -DZARNOCK_BENCH=OFF >/dev/null
cmake --build "$here/build" --target zarnock zarnock_testdata -j"$(nproc)"
# The game finds both in any letter case ("ZARNOCK.DAT", "Data/"), and so does this check.
if [ -z "$(find -L . -maxdepth 1 \( -iname zarnock.dat -type f -o -iname data -type d \) -print -quit)" ]; then
    scratch="$(mktemp -d "${TMPDIR:-/tmp}/zarnock-XXXXXX")"
    "$here/build/zarnock_testdata" "$scratch/data"
    echo "No game data in $(pwd): running on the generated test data set in $scratch"
    cd "$scratch"
fi
exec "$here/build/zarnock"
