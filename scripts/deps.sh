# Installs the Debian packages the game and its tests build on, when any is missing.
# Sourced by run.sh and test.sh.
zarnock_packages="build-essential cmake pkg-config libsdl2-dev libimgui-dev libopenmpt-dev libvorbis-dev
libarchive-dev libjpeg-dev libgtest-dev libgmock-dev libbenchmark-dev clang libclang-rt-14-dev"

zarnock_install_deps() {
    local missing=""
    for p in $zarnock_packages; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
    done
    [ -z "$missing" ] && return 0
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    echo "Installing:$missing"
    $sudo apt-get update
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends $missing
}
