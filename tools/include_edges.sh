#!/usr/bin/env bash
# Lists the include edges between the folders of src/: "count from -> to", one line an edge. A file's
# folder is its first folder under src/ (platform/sdl/ counts as platform); a file at the top of src/
# (main.cpp) is an end of its own. Only includes of the project's headers ("folder/name.h") count.
# Usage: tools/include_edges.sh [project root]
set -euo pipefail
cd "${1:-.}/src"
grep -rHo '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^"]*"' --include='*.cpp' --include='*.h' . |
    sed -E 's#^\./##; s#:[^"]*"#:#; s#"$##' |
    awk -F: '{
        from = $1; n = index(from, "/"); if (n) from = substr(from, 1, n - 1)
        to = $2; m = index(to, "/"); if (!m) next; to = substr(to, 1, m - 1)
        if (from != to) print from " -> " to
    }' |
    sort | uniq -c | sort -k2
