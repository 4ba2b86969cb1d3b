#!/usr/bin/env bash
# The place run.sh keeps the generated test data set in: found from XDG_DATA_HOME or HOME, written once,
# written anew when the writer changes, the game's own files kept through a rewrite, a failed write leaving
# the old set, and nothing left in TMPDIR. A fake writer stands in for the real one.
set -uo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
script="$here/../../scripts/data_place.sh"

root="$(mktemp -d)"
trap 'rm -rf "$root"' EXIT
failures=0
passes=0

check() { # check DESCRIPTION COMMAND...
    local what="$1"
    shift
    if "$@"; then
        passes=$((passes + 1))
    else
        failures=$((failures + 1))
        echo "FAILED: $what"
    fi
}

# Runs one of the script's functions as run.sh does, in its own shell, with HOME, XDG_DATA_HOME and TMPDIR
# of the fixture and a umask of 022.
run() { # run XDG_DATA_HOME FUNCTION ARGS...
    local xdg="$1"
    shift
    env -u XDG_DATA_HOME HOME="$root/home" TMPDIR="$root/tmp" ${xdg:+XDG_DATA_HOME="$xdg"} \
        bash -c 'set -euo pipefail; umask 022; . "$0"; "$@"' "$script" "$@"
}

# A writer whose hash follows VERSION; it logs each call and, with FAIL, stops halfway with an error.
writer="$root/bin/zarnock_testdata"
make_writer() { # make_writer VERSION [FAIL]
    mkdir -p "$root/bin"
    cat >"$writer" <<EOF
#!/usr/bin/env bash
set -e
echo call >>"$root/writer.log"
mkdir -p "\$1"
echo "$1" >"\$1/version.txt"
echo "only in $1" >"\$1/$1.spr"
${2:+exit 1}
EOF
    chmod +x "$writer"
}
calls() { wc -l <"$root/writer.log" 2>/dev/null || echo 0; }
hash_of() { sha256sum <"$1" | cut -d' ' -f1; }
leftovers() { find "$1" -maxdepth 1 \( -name '.data-*' -o -name '*.new' \) | grep -q .; }

mkdir -p "$root/home" "$root/tmp"
place="$root/home/.local/share/zarnock/testdata"

# --- where the place is ---
check "the place lies under HOME without XDG_DATA_HOME" \
    test "$(run "" zarnock_data_place)" = "$place"
check "the place lies under XDG_DATA_HOME when it is set" \
    test "$(run "$root/xdg" zarnock_data_place)" = "$root/xdg/zarnock/testdata"
check "a relative XDG_DATA_HOME is ignored" \
    test "$(run "rel/dir" zarnock_data_place)" = "$place"
check "without HOME and XDG_DATA_HOME there is no place" \
    bash -c 'unset HOME XDG_DATA_HOME; . "$0"; ! zarnock_data_place 2>/dev/null' "$script"

# --- first run writes the set, the second keeps it ---
make_writer v1
check "the first run succeeds" run "" zarnock_prepare_data_place "$writer" "$place" >/dev/null
check "the first run writes the set" test "$(cat "$place/data/version.txt" 2>/dev/null)" = v1
check "the stamp is the writer's hash" test "$(cat "$place/testdata.stamp" 2>/dev/null)" = "$(hash_of "$writer")"
check "the writer ran once" test "$(calls)" = 1
check "the set's directory is made under the umask, readable by all" test "$(stat -c %a "$place/data")" = 755

# The game writes its files in the place, as it does in its working directory.
printf 'settings bytes' >"$place/zarnock.cnf"
printf 'score bytes' >"$place/zarnock.hof"
touch -d '2001-01-01' "$place/data/version.txt"
check "the second run succeeds" run "" zarnock_prepare_data_place "$writer" "$place" >/dev/null
check "the second run does not write the set again" test "$(calls)" = 1
check "the second run leaves the set's files as they were" \
    test "$(date -r "$place/data/version.txt" +%Y)" = 2001

# --- a changed writer writes the set anew, the game's files stay ---
make_writer v2
check "a run with a changed writer succeeds" run "" zarnock_prepare_data_place "$writer" "$place" >/dev/null
check "a changed writer writes the set anew" test "$(cat "$place/data/version.txt" 2>/dev/null)" = v2
check "nothing of the old set is left" test ! -e "$place/data/v1.spr"
check "the stamp follows the new writer" test "$(cat "$place/testdata.stamp")" = "$(hash_of "$writer")"
check "the settings survive the rewrite" test "$(cat "$place/zarnock.cnf" 2>/dev/null)" = 'settings bytes'
check "the high scores survive the rewrite" test "$(cat "$place/zarnock.hof" 2>/dev/null)" = 'score bytes'
check "no half-written or old set is left in the place" eval '! leftovers "$place"'

# --- a failing writer leaves the old set ---
good_stamp="$(cat "$place/testdata.stamp")"
make_writer v3 fail
check "a failed write is reported" eval '! run "" zarnock_prepare_data_place "$writer" "$place" >/dev/null 2>&1'
check "a failed write keeps the old set" test "$(cat "$place/data/version.txt")" = v2
check "a failed write keeps the old stamp" test "$(cat "$place/testdata.stamp")" = "$good_stamp"
check "a failed write leaves no part of its set" eval '! leftovers "$place"'
check "a failed write keeps the settings" test "$(cat "$place/zarnock.cnf")" = 'settings bytes'

# --- a set removed by hand, or one left half-written by a stopped run, is written again ---
make_writer v2
rm -rf "$place/data"
mkdir "$place/.data-new.stopped"
before="$(calls)"
check "a run after the set was removed succeeds" run "" zarnock_prepare_data_place "$writer" "$place" >/dev/null
check "a removed set is written again" test "$(cat "$place/data/version.txt" 2>/dev/null)" = v2
check "the writer ran for it" test "$(calls)" = $((before + 1))
check "what a stopped run left is cleared" eval '! leftovers "$place"'

check "no writer, no set" eval '! run "" zarnock_prepare_data_place "$root/none" "$place" 2>/dev/null'
check "nothing was left in TMPDIR" test -z "$(ls -A "$root/tmp")"

# --- what counts as game data in the working directory ---
# name|kind (f file, d directory, - nothing)|found
while IFS='|' read -r name kind found; do
    dir="$(mktemp -d "$root/cwd.XXXXXX")"
    case "$kind" in
        f) : >"$dir/$name" ;;
        d) mkdir "$dir/$name" ;;
    esac
    if [ "$found" = yes ]; then
        check "game data: $name ($kind) is found" bash -c '. "$0"; cd "$1"; zarnock_has_game_data' "$script" "$dir"
    else
        check "game data: $name ($kind) is not found" bash -c '. "$0"; ! zarnock_has_game_data "$1"' "$script" "$dir"
    fi
done <<'EOF'
-|-|no
zarnock.dat|f|yes
ZarNock.DAT|f|yes
data|d|yes
Data|d|yes
DATA|d|yes
data|f|no
zarnock.dat|d|no
zarnock.dat.bak|f|no
data2|d|no
EOF

echo "$passes passed, $failures failed"
[ "$failures" -eq 0 ]
