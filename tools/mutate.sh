#!/usr/bin/env bash
# Makes one small change to a source file, builds, runs the tests that should hold the behaviour and
# puts the file back. Prints CAUGHT when at least one of those tests fails, MISSED when all pass.
#   tools/mutate.sh FILE PERL-SUBSTITUTION CTEST-REGEX [TARGET] [BUILD-DIR]
# The substitution is a perl s/// expression applied once to the whole file; it must change the file.
# Example:
#   tools/mutate.sh src/game/level_frame.cpp 's/MouseX - 16/MouseX - 15/' 'game\.LevelFrame' test_game
set -u
file=$1 subst=$2 regex=$3 target=${4:-} build=${5:-build-asan}
cd "$(dirname "$0")/.."
[ -f "$file" ] || { echo "no such file: $file" >&2; exit 2; }
backup=$(mktemp)
cp -p "$file" "$backup"
# The file goes back with a fresh mtime and the target is built again, so that the build directory
# never keeps the changed code.
restore() {
    cp "$backup" "$file"
    rm -f "$backup"
    cmake --build "$build" -j6 ${target:+--target "$target"} >/dev/null 2>&1 || echo "rebuild after restore failed" >&2
}
trap restore EXIT
perl -0pi -e "$subst" "$file"
if cmp -s "$file" "$backup"; then echo "UNCHANGED: $subst did not match $file" >&2; exit 2; fi
diff -u "$backup" "$file" | sed -n '3,$p' | grep '^[-+]' | head -6
if ! cmake --build "$build" -j6 ${target:+--target "$target"} >/tmp/mutate-build.$$.log 2>&1; then
    echo "BUILD FAILED (see /tmp/mutate-build.$$.log)"; exit 3
fi
rm -f /tmp/mutate-build.$$.log
if (cd "$build" && ctest -j6 -R "$regex" --output-on-failure >/tmp/mutate-test.$$.log 2>&1); then
    echo "MISSED: $(grep -c 'Test *#' /tmp/mutate-test.$$.log) tests passed"; rm -f /tmp/mutate-test.$$.log; exit 1
fi
echo "CAUGHT by:"; grep -E '\*\*\*Failed|Exception|Timeout' /tmp/mutate-test.$$.log | sed 's/^ */  /' | head -10
rm -f /tmp/mutate-test.$$.log
exit 0
