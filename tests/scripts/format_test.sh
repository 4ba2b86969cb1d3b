#!/usr/bin/env bash
# Every C++ file of src/ and tests/ is as clang-format (with the project's .clang-format) would write it.
# Prints the files that are not and fails; `clang-format -i FILE` puts one right.
set -uo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
cd "$root"
format="$(command -v clang-format-14 || command -v clang-format || true)"
if [ -z "$format" ]; then
    echo "clang-format is not installed (bash test.sh installs it)"
    exit 1
fi
mapfile -d '' files < <(find src tests -type f \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z)
report="$("$format" --style=file --dry-run -Werror "${files[@]}" 2>&1)"
status=$?
bad="$(printf '%s\n' "$report" | sed -n 's/^\([^:]*\):[0-9]*:[0-9]*: error: code should be clang-formatted.*/\1/p' | sort -u)"
if [ "$status" -ne 0 ] || [ -n "$bad" ]; then
    if [ -n "$bad" ]; then
        printf 'not formatted: %s\n' $bad
    else
        printf '%s\n' "$report"
    fi
    exit 1
fi
echo "format: all ${#files[@]} files as clang-format writes them"
