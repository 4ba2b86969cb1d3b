// A high-score file as the game reads it at start: loaded, shown on the high-score screen for some frames,
// saved again.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "frontend/game_files.h"
#include "frontend/game_menu.h"
#include "fuzz/fuzz_common.h"
#include "platform/dx_input.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietMessages();
    if (chdir(fuzz::WorkDir().c_str()) != 0) std::perror("chdir");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    static TDXInput* input = new TDXInput;
    static TGameMenu* menu = [] {
        auto* m = new TGameMenu(&fuzz::Display(), input);
        m->LoadSprites(fuzz::WorkDir());
        return m;
    }();
    fuzz::WriteInput(HiScoresFileName, Data, Size);
    menu->LoadHiScores();
    for (int frame = 0; frame < 30; ++frame) menu->Handle_HiScores();
    menu->SaveHiScores();
    return 0;
}
