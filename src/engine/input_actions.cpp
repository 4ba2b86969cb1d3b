#include "engine/input_actions.h"

#include "platform/dx_input.h"

uint8_t InputPressed[ActionCount];
uint8_t InputJustPressed[ActionCount];
int32_t InputHoldFrames[ActionCount];
bool MouseLeftDown, MouseRightDown;
int32_t SteerMouseX, SteerMouseY;
bool MouseSteerEnabled = true;
bool MouseSteerActive = true;
int32_t JoyBindings[11] = {0, 1, 2, 3, 5, 7, 4, 6, 8, 9, 0};
int32_t KeyBindings[11] = {38, 40, 37, 39, 32, 13, 98, 99, 100, 101, 0};

void UpdateInput(TDXInput& DXInput) {
    DXInput.Update();
    for (int a = 0; a < ActionCount; ++a) {
        const bool down = DXInput.KeyDown(KeyBindings[a]);
        InputPressed[a] = down;
        InputHoldFrames[a] = down ? InputHoldFrames[a] + 1 : 0;
        InputJustPressed[a] = down && InputHoldFrames[a] == 1;
    }
}
