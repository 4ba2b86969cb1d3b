#!/usr/bin/env bash
# Builds the loaders' libFuzzer harnesses (tests/fuzz; clang with AddressSanitizer and
# UndefinedBehaviorSanitizer) in build-fuzz, writes the seed corpora from the test data set, runs every
# fuzzer over its seeds and its committed regression inputs (tests/fuzz/regressions/<fuzzer>/), then
# fuzzes each for a short bounded time. A crash, leak, timeout or out-of-memory report fails the script;
# the input that caused it is left in build-fuzz/fuzz-artifacts/<fuzzer>/.
#
#   scripts/fuzz.sh                          the CI check (5 s of fuzzing per fuzzer)
#   FUZZ_SECONDS=600 scripts/fuzz.sh map     one fuzzer (or several) for longer
# FUZZ_JOBS: fuzzers run at once (default: the processor count, at most 6).
# FUZZ_BUILD_JOBS: compile jobs (default: the processor count).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$here/build-fuzz"
seconds="${FUZZ_SECONDS:-5}"
cpus="$(nproc)"
jobs="${FUZZ_JOBS:-$(( cpus < 6 ? cpus : 6 ))}"
build_jobs="${FUZZ_BUILD_JOBS:-$cpus}"
limits=(-rss_limit_mb=2048 -timeout=5)

launcher=()
if command -v ccache >/dev/null; then
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi
CC=clang CXX=clang++ cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=Debug \
    -DCMAKE_CXX_FLAGS_DEBUG="-g -O1" -DCMAKE_C_FLAGS_DEBUG="-g -O1" \
    -DZARNOCK_FUZZ=ON -DZARNOCK_TESTS=OFF -DZARNOCK_BENCH=OFF "${launcher[@]}" >/dev/null
cmake --build "$build" -j"$build_jobs" --target zarnock_fuzzers

run="$build/fuzz-run"
rm -rf "$run"
mkdir -p "$run/data" "$run/corpus" "$run/tmp" "$run/logs"
"$build/zarnock_fuzz_seeds" "$run/data" "$run/corpus"
export ZARNOCK_FUZZ_DATA="$run/data" TMPDIR="$run/tmp"
# The stack of an undefined-behaviour report, as AddressSanitizer gives one.
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1}"

if [ $# -gt 0 ]; then
    fuzzers=("$@")
else
    fuzzers=()
    for f in "$build"/fuzz_*; do [ -x "$f" ] && fuzzers+=("${f##*/fuzz_}"); done
fi

# Replays the seeds and regression inputs, then fuzzes; the log tells the runs done.
fuzz_one() {
    local name="$1" exe="$build/fuzz_$1" log="$run/logs/$1.log"
    local seeds="$run/corpus/$1" regressions="$here/tests/fuzz/regressions/$1"
    local artifacts="$build/fuzz-artifacts/$name"
    mkdir -p "$seeds" "$run/new/$name" "$artifacts"
    local replay=("$seeds")
    [ -d "$regressions" ] && replay+=("$regressions")
    if ! "$exe" "${limits[@]}" -runs=0 -artifact_prefix="$artifacts/" "${replay[@]}" >"$log" 2>&1; then
        echo "FAIL $name (seeds or regression inputs): $log"
        return 1
    fi
    if ! "$exe" "${limits[@]}" -max_total_time="$seconds" -print_final_stats=1 \
        -artifact_prefix="$artifacts/" "$run/new/$name" "$seeds" >>"$log" 2>&1; then
        echo "FAIL $name: $log"
        return 1
    fi
    echo "ok   $name: $(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$') runs in ${seconds} s"
}

failed=0
running=0
for name in "${fuzzers[@]}"; do
    if [ ! -x "$build/fuzz_$name" ]; then
        echo "no fuzzer named $name"
        failed=1
        continue
    fi
    fuzz_one "$name" &
    running=$((running + 1))
    if [ "$running" -ge "$jobs" ]; then
        wait -n || failed=1
        running=$((running - 1))
    fi
done
while [ "$running" -gt 0 ]; do
    wait -n || failed=1
    running=$((running - 1))
done
if [ "$failed" -ne 0 ]; then
    for log in "$run"/logs/*.log; do
        grep -q "ERROR: \|SUMMARY: \|runtime error" "$log" && { echo "== $log"; grep -m1 -A40 "ERROR: \|runtime error" "$log"; }
    done
    echo "fuzzing found a fault"
    exit 1
fi
echo "fuzzers passed"
