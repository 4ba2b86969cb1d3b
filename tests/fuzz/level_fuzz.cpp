// A level played for some frames with its map or its collision map replaced by the input. The first byte
// chooses the level (1 to 12), the second which file is replaced (even: the map, odd: the collision map);
// the rest is the file. The player runs right and fires, jumping now and then.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/data_access.h"
#include "engine/geometry.h"
#include "engine/input_actions.h"
#include "engine/tile_map.h"
#include "frame/zkmain.h"
#include "frontend/game_files.h"
#include "fuzz/fuzz_common.h"
#include "game/level.h"
#include "game/player.h"

namespace fs = std::filesystem;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    if (Size < 2) return 0;
    TDXDraw& dx = fuzz::Display();
    fuzz::ResetMapState();
    const int levelNo = 1 + Data[0] % 12;
    const char* ext = Data[1] % 2 ? ".col" : ".map";
    // Every level file of the kind is the input, whichever branch the level loads.
    std::vector<std::string> replaced;
    for (const auto& e : fs::directory_iterator(fuzz::DataDir())) {
        const std::string name = e.path().filename().string();
        if (name.rfind("level", 0) == 0 && e.path().extension() == ext) {
            fuzz::WriteInput(name, Data + 2, Size - 2);
            replaced.push_back(name);
        }
    }

    ArchiveName.clear();
    LoadProgress = nullptr;
    RandomState = 0;
    Player = {};
    PlayerAlive = true;
    Settings.Difficulty = Data[1] / 2 % 3;
    SelectedCharacter = Data[1] / 8 % 2;
    ResetInput();
    MouseSteerEnabled = true;
    MouseSteerActive = false;
    CompleteX = 640;
    CompleteHold = 200;
    CrosshairBlink = 0;
    {
        TLevel level(&dx);
        level.NewGame();
        level.LoadLevel(levelNo, fuzz::WorkDir());
        for (int frame = 0; frame < 5; ++frame) {
            InputPressed[3] = 1;
            InputPressed[5] = frame % 2;
            InputJustPressed[5] = frame % 2;
            InputPressed[4] = InputJustPressed[4] = frame == 2;
            level.Process();
        }
        level.UnloadLevel();
    }
    for (const std::string& name : replaced) fuzz::RestoreLink(name);
    return 0;
}
