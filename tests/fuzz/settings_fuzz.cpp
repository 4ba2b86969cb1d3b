// A settings file as the game reads it at start: loaded, its bindings and volumes in use (the options
// screen drawn, the actions polled with keys, buttons and the joystick's directions down), saved again.
#include <cstddef>
#include <cstdint>

#include "engine/audio.h"
#include "engine/input_actions.h"
#include "engine/sprite_set.h"
#include "frontend/game_files.h"
#include "frontend/game_menu.h"
#include "fuzz/fuzz_common.h"
#include "platform/dx_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    const fuzz::TInWorkDir inWorkDir;
    TDXInput* input = &fuzz::Input();
    TGameMenu* menu = &fuzz::Menu();
    ResetInput();
    fuzz::WriteInput(SettingsFileName, Data, Size);
    menu->LoadSettings();
    ApplyMusicVolume();
    int frame = 0;
    // The joystick the settings name: its axes swing round, all its buttons down every other frame.
    TDXInput::ReadJoystick = [&frame](int, int Range) {
        return TJoystickReading{true, (frame % 3 - 1) * Range, (frame / 3 % 3 - 1) * Range, frame % 2 ? ~0u : 0u};
    };
    for (; frame < 40; ++frame) {
        for (int vk = 0; vk < 256; ++vk) input->Keys[vk] = (vk + frame) % 7 == 0;
        UpdateInput(*input);
        menu->Handle_Options();
    }
    TDXInput::ReadJoystick = nullptr;
    menu->SaveSettings();
    menu->LoadSettings();
    return 0;
}
