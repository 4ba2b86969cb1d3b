// The ten input actions polled once a frame from keyboard, joystick and mouse.
#pragma once
#include <cstdint>

class TDXInput;

constexpr int ActionCount = 10;
extern uint8_t InputPressed[ActionCount];
extern uint8_t InputJustPressed[ActionCount];
extern int32_t InputHoldFrames[ActionCount];
extern bool MouseLeftDown, MouseRightDown;
extern int32_t SteerMouseX, SteerMouseY;
extern bool MouseSteerEnabled;
extern bool MouseSteerActive;

void UpdateInput(TDXInput& DXInput);
