# Installs the Debian packages the game and its tests build on, when any is missing.
# Sourced by run.sh (the game's list) and test.sh (both lists).

# The game and the test data set writer.
zarnock_game_packages="build-essential cmake pkg-config libsdl2-dev libimgui-dev libopenmpt-dev libvorbis-dev
libarchive-dev libjpeg-dev"
# The tests, the benchmarks, the loaders' fuzzers (clang with libFuzzer), the format check and the
# focused build of HACKING.md (ccache), on top of the game's.
zarnock_test_packages="libgtest-dev libgmock-dev libbenchmark-dev clang libclang-rt-14-dev clang-format ccache"

zarnock_install_deps() { # zarnock_install_deps game|tests...
    local missing="" list p
    for list in "$@"; do
        case "$list" in
        game) list="$zarnock_game_packages" ;;
        tests) list="$zarnock_test_packages" ;;
        *) echo "zarnock_install_deps: no package list \"$list\"" >&2; return 1 ;;
        esac
        for p in $list; do
            dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
        done
    done
    [ -z "$missing" ] && return 0
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    echo "Installing:$missing"
    $sudo apt-get update
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends $missing
}
