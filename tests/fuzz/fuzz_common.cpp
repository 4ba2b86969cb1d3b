/*
 * Gives the fuzzers one environment per process, built on demand: each accessor makes its object
 * on the first call and returns the same one from then on. WorkDir() takes its files from
 * DataDir() as links; WriteInput() swaps a link for a real file and RestoreLink() swaps it back.
 * Menu() fetches the display, the input component and the directory itself, so callers need no set
 * order.
 */
#include "fuzz/fuzz_common.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/sprite_set.h"
#include "engine/tile_map.h"
#include "frontend/game_menu.h"
#include "platform/dx_input.h"
#include "platform/message_box.h"
#include "testdata.h"

namespace fs = std::filesystem;

namespace fuzz {

namespace {

std::string MakeTempDir(const char* Prefix) {
    // mkdtemp overwrites the six X's in place, so the pattern is a writable string that then holds
    // the real name.
    std::string pattern = (fs::temp_directory_path() / (std::string(Prefix) + "XXXXXX")).string();
    if (!mkdtemp(pattern.data())) {
        std::perror("mkdtemp");
        std::abort();
    }
    return pattern;
}

}  // namespace

const std::string& DataDir() {
    static const std::string dir = [] {
        // A variable set to nothing counts as unset.
        if (const char* given = std::getenv("ZARNOCK_FUZZ_DATA"); given && *given) {
            std::string d = given;
            if (d.back() != '/') d += '/';
            return d;
        }
        const std::string d = MakeTempDir("zarnock-fuzz-data-");
        WriteTestData(d);
        return d + "/";
    }();
    return dir;
}

const std::string& WorkDir() {
    // Kept past the static destructors: the exit handler removes the directory.
    static const std::string* dir = [] {
        const std::string data = DataDir();
        const std::string d = MakeTempDir("zarnock-fuzz-work-");
        // Link targets are made absolute because a relative one would be resolved from the link's
        // own directory.
        for (const auto& e : fs::directory_iterator(data))
            fs::create_symlink(fs::absolute(e.path()), fs::path(d) / e.path().filename());
        std::atexit([] {
            std::error_code ec;
            fs::remove_all(fs::path(WorkDir()), ec);
        });
        return new std::string(d + "/");
    }();
    return *dir;
}

void WriteInput(const std::string& Name, const uint8_t* Bytes, size_t Size) {
    const fs::path path = WorkDir() + Name;
    std::error_code ec;
    // Without this removal the stream would follow the link and truncate the data set's file.
    fs::remove(path, ec);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(Bytes), std::streamsize(Size));
}

void RestoreLink(const std::string& Name) {
    const fs::path path = WorkDir() + Name;
    std::error_code ec;
    fs::remove(path, ec);
    // A name the data set lacks just stays removed.
    if (fs::exists(DataDir() + Name)) fs::create_symlink(fs::absolute(DataDir() + Name), path, ec);
}

TInWorkDir::TInWorkDir() : FOld(fs::current_path().string()) {
    if (chdir(WorkDir().c_str()) != 0) {
        std::perror("chdir");
        std::abort();
    }
}

TInWorkDir::~TInWorkDir() {
    if (chdir(FOld.c_str()) != 0) std::perror("chdir");
}

TDXDraw& Display() {
    static TDXDraw* dx = [] {
        auto* d = new TDXDraw;
        // Initialized before the scratch surfaces are made from it; never deleted, so no
        // destructor runs at exit.
        d->Initialize();
        CreateScratchSurfaces(*d);
        return d;
    }();
    return *dx;
}

void ResetMapState() {
    for (TTileSetRecord& r : TileSetBuffer) r = TTileSetRecord{};
    MapFrameCounter = 0;
    MapScrollX = MapScrollY = 0;
    ScrollLockX = 0;
    ScrollLocked = false;
}

TDXInput& Input() {
    static TDXInput* input = new TDXInput;
    return *input;
}

TGameMenu& Menu() {
    static TGameMenu* menu = [] {
        auto* m = new TGameMenu(&Display(), &Input());
        m->LoadSprites(WorkDir());
        return m;
    }();
    return *menu;
}

}  // namespace fuzz

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    SetMessageBoxHandler([](const std::string&, const std::string&) {});
    return 0;
}
