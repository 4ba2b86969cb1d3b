// Shared set-up of the loader fuzzers: the test data set, a private data directory per process in which
// the input is written under the name a loader reads, and a headless display. Every fuzzer starts
// (LLVMFuzzerInitialize, in fuzz_common.cpp) with the loaders' messages silenced: they are expected with
// broken files.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/dx_draw.h"

class TDXInput;
class TGameMenu;

namespace fuzz {

// A directory of this process that links every file of the test data set (ZARNOCK_FUZZ_DATA, or a set
// written once into a temporary directory). Ends in "/": it is used as the loaders' DataPath.
const std::string& WorkDir();
// Writes Bytes as WorkDir() + Name, replacing what stood there (a file or a link to the test data).
void WriteInput(const std::string& Name, const uint8_t* Bytes, size_t Size);
// Puts the test data set's file back under Name.
void RestoreLink(const std::string& Name);
// The test data set's directory, ending in "/".
const std::string& DataDir();

// While it lives, WorkDir() is the working directory, where the game keeps its own files.
class TInWorkDir {
public:
    TInWorkDir();
    ~TInWorkDir();
    TInWorkDir(const TInWorkDir&) = delete;
    TInWorkDir& operator=(const TInWorkDir&) = delete;

private:
    std::string FOld;
};

// A headless display with the scratch surfaces, made once.
TDXDraw& Display();

// The maps' shared state as at program start: the tile-set table read last, the animation clock, the scroll
// lock, so that each input runs as it would first.
void ResetMapState();

// The input component and the menu (its sprites loaded from WorkDir()), made once.
TDXInput& Input();
TGameMenu& Menu();

}  // namespace fuzz
