#!/usr/bin/env bash
# Builds the game and starts it in the current directory.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
. "$here/scripts/deps.sh"
zarnock_install_deps
cmake -S "$here" -B "$here/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZARNOCK_TESTS=OFF -DZARNOCK_BENCH=OFF >/dev/null
cmake --build "$here/build" --target zarnock -j"$(nproc)"
exec "$here/build/zarnock"
