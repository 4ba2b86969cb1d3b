# Where run.sh keeps the generated test data set when the working directory has no game data. The game
# runs in that place, so its settings ("zarnock.cnf") and high scores ("zarnock.hof") are kept there from
# one run to the next. Sourced by run.sh and by its test.
#
# The place holds:
#   data/             the test data set, as the writer made it
#   testdata.stamp    the hash of the writer that made data/; another writer makes the set anew
#   zarnock.cnf, zarnock.hof and whatever else the game writes: never touched here

# True when DIR (default: the current directory) holds game data as the game looks for it: the archive
# "zarnock.dat" or the directory "data", either name in any case.
zarnock_has_game_data() {
    local dir="${1:-.}" entry name
    for entry in "$dir"/*; do
        name="${entry##*/}"
        name="${name,,}"
        if [ "$name" = zarnock.dat ] && [ -f "$entry" ]; then return 0; fi
        if [ "$name" = data ] && [ -d "$entry" ]; then return 0; fi
    done
    return 1
}

# Prints the place: ${XDG_DATA_HOME:-$HOME/.local/share}/zarnock/testdata (a relative XDG_DATA_HOME is
# ignored, as the XDG base directories ask).
zarnock_data_place() {
    local base="${XDG_DATA_HOME:-}"
    case "$base" in
        /*) ;;
        *) base="" ;;
    esac
    if [ -z "$base" ]; then
        if [ -z "${HOME:-}" ]; then
            echo "Neither XDG_DATA_HOME nor HOME is set: no place for the test data set" >&2
            return 1
        fi
        base="$HOME/.local/share"
    fi
    printf '%s\n' "$base/zarnock/testdata"
}

# zarnock_prepare_data_place WRITER PLACE
# Makes PLACE/data the set that WRITER writes. A set written by the same writer (same hash) is kept as it is;
# otherwise the writer writes a new set beside the old one, which then takes the old one's name. A failed
# write leaves the old set and its stamp in place. Nothing is written outside PLACE.
zarnock_prepare_data_place() {
    local writer="$1" place="$2" stamp
    if [ ! -x "$writer" ]; then
        echo "No test data writer at $writer" >&2
        return 1
    fi
    mkdir -p "$place" || return 1
    stamp="$(sha256sum <"$writer")" || return 1
    stamp="${stamp%% *}"
    (
        # One run at a time rewrites the set (two starts at once would swap directories under each other).
        flock 9 || exit 1
        if [ -d "$place/data" ] && [ "$(cat "$place/testdata.stamp" 2>/dev/null)" = "$stamp" ]; then
            exit 0
        fi
        # Left by a run that was stopped while writing.
        rm -rf "$place"/.data-new.* "$place"/.data-old.* "$place/testdata.stamp.new"
        echo "Writing the test data set into $place/data"
        # Made under the umask (as the set's files are), not private as a temporary directory would be.
        new="$place/.data-new.$$"
        mkdir "$new" || exit 1
        if ! "$writer" "$new"; then
            rm -rf "$new"
            echo "The test data writer failed; $place is left as it was" >&2
            exit 1
        fi
        old=""
        if [ -e "$place/data" ]; then
            old="$place/.data-old.$$"
            mv "$place/data" "$old" || exit 1
        fi
        mv "$new" "$place/data" || exit 1
        # The stamp follows the set: a run stopped before this line writes the set again next time.
        printf '%s\n' "$stamp" >"$place/testdata.stamp.new" || exit 1
        mv "$place/testdata.stamp.new" "$place/testdata.stamp" || exit 1
        [ -z "$old" ] || rm -rf "$old"
    ) 9>"$place/.lock"
}
