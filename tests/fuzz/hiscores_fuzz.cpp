// A high-score file as the game reads it at start: loaded, shown on the high-score screen for some frames,
// saved again.
#include <cstddef>
#include <cstdint>

#include "frontend/game_files.h"
#include "frontend/game_menu.h"
#include "fuzz/fuzz_common.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    const fuzz::TInWorkDir inWorkDir;
    TGameMenu* menu = &fuzz::Menu();
    fuzz::WriteInput(HiScoresFileName, Data, Size);
    menu->LoadHiScores();
    for (int frame = 0; frame < 30; ++frame) menu->Handle_HiScores();
    menu->SaveHiScores();
    return 0;
}
