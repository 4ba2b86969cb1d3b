#include "engine/input_actions.h"

#include "platform/dx_input.h"

uint8_t InputPressed[ActionCount];
uint8_t InputJustPressed[ActionCount];
int32_t InputHoldFrames[ActionCount];
bool MouseLeftDown, MouseRightDown;
int32_t SteerMouseX, SteerMouseY;
bool MouseSteerEnabled = true;
bool MouseSteerActive = true;

void UpdateInput(TDXInput& DXInput) { DXInput.Update(); }
