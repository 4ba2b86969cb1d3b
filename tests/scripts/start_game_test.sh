#!/usr/bin/env bash
# How run.sh ends: with the game's status, and with one line on playing without sound when the game ended
# because no sound device could be opened. A fake game stands in for the real one.
set -uo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(mktemp -d)"
trap 'rm -rf "$root"' EXIT
failures=0

for status in 0 1 2 3; do
    printf '#!/usr/bin/env bash\nexit %s\n' "$status" >"$root/game"
    chmod +x "$root/game"
    got=0
    bash -c 'set -euo pipefail; . "$0"; zarnock_start_game "$1"' "$here/../../scripts/build.sh" "$root/game" \
        >"$root/out" 2>"$root/err" || got=$?
    if [ "$got" -ne "$status" ]; then
        echo "FAILED: status $status came back as $got"
        failures=$((failures + 1))
    fi
    lines=$(grep -c "SDL_AUDIODRIVER=dummy bash run.sh" "$root/err")
    want=0
    [ "$status" -eq 3 ] && want=1
    if [ "$lines" -ne "$want" ] || [ -s "$root/out" ]; then
        echo "FAILED: status $status printed: $(cat "$root/out" "$root/err")"
        failures=$((failures + 1))
    fi
done
[ "$failures" -eq 0 ] && echo "start_game: all passed"
exit "$failures"
