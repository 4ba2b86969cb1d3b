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
// Joystick binding and virtual-key code per action (entry 10 belongs to no action).
extern int32_t JoyBindings[11];
extern int32_t KeyBindings[11];

void UpdateInput(TDXInput& DXInput);
