#!/usr/bin/env bash
# Only src/platform/ includes the headers of SDL, Dear ImGui, libopenmpt, vorbisfile, libarchive and
# libjpeg: every other file of src/ reaches them through the platform layer. The check is first run over
# a table of include lines in a fixture tree (which it must flag and which not), then over src/.
set -uo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
src="$here/../../src"

# The include lines of the libraries' headers, as extended regular expressions over a whole line.
library='^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]('
library+='SDL[^/">]*\.h|SDL2/[^">]*'
library+='|imgui[^/">]*\.h|imgui/[^">]*'
library+='|libopenmpt/[^">]*'
library+='|vorbis/[^">]*|ogg/[^">]*'
library+='|archive\.h|archive_entry\.h'
library+='|jpeglib\.h|jerror\.h|jconfig\.h|jmorecfg\.h'
library+=')[>"]'

# Prints "file:line:text" for every library include in a source tree outside its platform/ folder.
library_includes() { # library_includes ROOT
    (cd "$1" && grep -rEn --include='*.cpp' --include='*.h' --include='*.hpp' --include='*.c' \
        --exclude-dir=platform "$library" .)
}

root="$(mktemp -d)"
trap 'rm -rf "$root"' EXIT
failures=0
passes=0

# Each line: expected (flag/keep) | include line. Each is put in a game file of its own; the flagged
# ones are also put under platform/, where they are allowed.
while IFS='|' read -r expect line; do
    [ -z "$expect" ] && continue
    rm -rf "$root/src"
    mkdir -p "$root/src/game" "$root/src/platform/sdl"
    printf '%s\n' "$line" >"$root/src/game/case.cpp"
    printf '%s\n' "$line" >"$root/src/platform/sdl/case.cpp"
    found="$(library_includes "$root/src")"
    if [ "$expect" = flag ] && [ "$found" != "./game/case.cpp:1:$line" ]; then
        failures=$((failures + 1))
        echo "FAILED: not flagged in game/ alone: $line (found: $found)"
    elif [ "$expect" = keep ] && [ -n "$found" ]; then
        failures=$((failures + 1))
        echo "FAILED: flagged: $line"
    else
        passes=$((passes + 1))
    fi
done <<'CASES'
flag|#include <SDL.h>
flag|#include <SDL_events.h>
flag|#include <SDL2/SDL.h>
flag|#include "SDL.h"
flag|  #  include <SDL_keycode.h>
flag|#include <imgui.h>
flag|#include <imgui_impl_sdlrenderer.h>
flag|#include <imgui/imgui.h>
flag|#include <libopenmpt/libopenmpt.hpp>
flag|#include <vorbis/vorbisfile.h>
flag|#include <ogg/ogg.h>
flag|#include <archive.h>
flag|#include <archive_entry.h>
flag|#include <jpeglib.h>
flag|#include <jerror.h>
keep|#include "platform/archive.h"
keep|#include "platform/jpeg.h"
keep|#include "platform/sdl/sdl_window.h"
keep|#include "app/dialog_view.h"
keep|#include <string>
keep|// the window layer's SDL.h is not included here
CASES

# The source tree itself, src/main.cpp included.
found="$(library_includes "$src")"
if [ -n "$found" ]; then
    failures=$((failures + 1))
    echo "FAILED: library headers included outside src/platform/:"
    echo "$found"
else
    passes=$((passes + 1))
fi

echo "$passes passed, $failures failed"
[ "$failures" -eq 0 ]
