// A settings file as the game reads it at start: loaded, its bindings and volumes in use (the options
// screen drawn, the actions polled with keys, buttons and the joystick's directions down), saved again.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>

#include "engine/audio.h"
#include "engine/input_actions.h"
#include "engine/sprite_set.h"
#include "frontend/game_files.h"
#include "frontend/game_menu.h"
#include "fuzz/fuzz_common.h"
#include "platform/dx_input.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietMessages();
    // The settings file lives in the working directory.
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
    ResetInput();
    fuzz::WriteInput(SettingsFileName, Data, Size);
    menu->LoadSettings();
    ApplyMusicVolume();
    for (int frame = 0; frame < 40; ++frame) {
        for (int vk = 0; vk < 256; ++vk) input->Keys[vk] = (vk + frame) % 7 == 0;
        input->Joystick.Buttons = frame % 2 ? 0xFFFFFFFFu : 0u;
        UpdateInput(*input);
        menu->Handle_Options();
    }
    menu->SaveSettings();
    menu->LoadSettings();
    return 0;
}
