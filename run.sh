#!/usr/bin/env bash
# Builds the game and starts it in the current directory. Without game data there ("zarnock.dat" or "data/"),
# it starts the game on the generated test data set in one fixed place (scripts/data_place.sh), written there
# once, where the game's settings and high scores are kept from run to run.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
. "$here/scripts/deps.sh"
. "$here/scripts/data_place.sh"
. "$here/scripts/build.sh"
place=""
if ! zarnock_has_game_data .; then
    place="$(zarnock_data_place)"
    echo "No game data in $(pwd): running on the generated test data set in $place (settings and high scores are kept there)"
fi
zarnock_install_deps game
zarnock_build_game "$here"
if [ -n "$place" ]; then
    zarnock_prepare_data_place "$here/build/zarnock_testdata" "$place"
    cd "$place"
fi
zarnock_start_game "$here/build/zarnock"
