// The ten input actions polled once a frame from keyboard, joystick and mouse.
// Actions: 0 up, 1 down, 2 left, 3 right, 4 jump, 5 fire, 6..9 spare.
#pragma once
#include <cstdint>

class TDXInput;

constexpr int ActionCount = 10;
constexpr int BindingCount = 11;

// 1 while the action is down this frame.
extern uint8_t InputPressed[ActionCount];
// 1 only in the frame the action went down; a consumer that acts on it clears it.
extern uint8_t InputJustPressed[ActionCount];
// Frames the action has been down without a break (0 when up).
extern int32_t InputHoldFrames[ActionCount];

// Mouse buttons held over the display and the pointer, written by the main window.
extern bool MouseLeftDown, MouseRightDown;
extern int32_t SteerMouseX, SteerMouseY;

// The screen box around the player that steering compares the pointer with.
struct TSteerBox {
    int32_t X = 0, Y = 0, W = 0, H = 0;
};
extern TSteerBox SteerBox;
// Steering allowed (the level sets it, the front end clears it) and steering in effect.
extern bool MouseSteerEnabled;
extern bool MouseSteerActive;

// Per action: joystick binding and virtual-key code; entry 10 belongs to no action and is
// saved with the others. Directions bind a state 0..39 of the input component, actions 4..9
// bind 4 + a joystick button index (0..31).
extern int32_t JoyBindings[BindingCount];
extern int32_t KeyBindings[BindingCount];
extern const int32_t DefaultJoyBindings[BindingCount];
extern const int32_t DefaultKeyBindings[BindingCount];

// Whether a key or the joystick can give a binding: a key code 8 to 254 (the codes the input dialog binds;
// below 8 are the mouse buttons), a joystick state 0 to 35 (the directions and the 32 buttons' states) for
// the directions and for entry 10, and 4 plus a button index 0 to 31 for actions 4 to 9.
bool KeyBindingUsable(int32_t Code);
bool JoyBindingUsable(int Entry, int32_t Binding);
// Replaces each binding no key or button can give by its default (a settings file from elsewhere may hold
// anything; a direction that nothing can press would leave only mouse steering).
void DefaultUnusableBindings(int32_t (&Joy)[BindingCount], int32_t (&Key)[BindingCount]);

// Polls the input component and rewrites the action arrays; once a frame.
void UpdateInput(TDXInput& DXInput);
// Whether action 0..9 is down by the component's last poll, the bindings and steering.
bool IsActionDown(const TDXInput& DXInput, int Action);

// Back to the state at program start: default bindings, actions up, steering on, mouse idle.
void ResetInput();
