/*
 * Merges keyboard, joystick and mouse into per-action arrays of pressed, just-pressed and
 * hold-count values. UpdateInput drives it: it polls the device component, settles whether mouse
 * steering is in effect, then asks IsActionDown about each action and rewrites the arrays from the
 * answers. The binding tables are read at each query, so a changed binding counts from the next
 * one. The pointer, button and SteerBox globals have to be current before UpdateInput runs.
 */
#include "engine/input_actions.h"

#include <algorithm>

#include "platform/dx_input.h"

uint8_t InputPressed[ActionCount];
uint8_t InputJustPressed[ActionCount];
int32_t InputHoldFrames[ActionCount];
bool MouseLeftDown, MouseRightDown;
int32_t SteerMouseX, SteerMouseY;
TSteerBox SteerBox;
bool MouseSteerEnabled = true;
bool MouseSteerActive = true;

const int32_t DefaultJoyBindings[BindingCount] = {0, 1, 2, 3, 5, 7, 4, 6, 8, 9, 0};
const int32_t DefaultKeyBindings[BindingCount] = {38, 40, 37, 39, 32, 13, 98, 99, 100, 101, 0};
int32_t JoyBindings[BindingCount] = {0, 1, 2, 3, 5, 7, 4, 6, 8, 9, 0};
int32_t KeyBindings[BindingCount] = {38, 40, 37, 39, 32, 13, 98, 99, 100, 101, 0};

namespace {

constexpr int FirstButtonBinding = 4;

// The binding of a direction names a state of the component's merged set.
bool DirectionBound(const TDXInput& in, int a) { return in.StateDown(JoyBindings[a]) || in.KeyDown(KeyBindings[a]); }

// The other actions bind a button of the joystick device itself (not the merged set).
bool ButtonBound(const TDXInput& in, int a) {
    const int32_t b = JoyBindings[a];
    // Button bindings are offset by 4, so binding 5 tests joystick button 1. A value outside the
    // range skips the joystick and leaves the key to decide.
    const bool button = b >= FirstButtonBinding && b < FirstButtonBinding + TDXInput::ButtonCount &&
                        in.JoyButton(b - FirstButtonBinding);
    return button || in.KeyDown(KeyBindings[a]);
}

// Pointer outside the steering box toward the action's direction; the edges steer nowhere.
bool SteersToward(int a) {
    // Mend (docs/fixes.md#wide-sums): the box's edges in 64 bits.
    const int64_t x = SteerMouseX, y = SteerMouseY;
    // With X = 300 and W = 40, pointer x 299 steers left, 300 to 340 steers neither way and 341
    // steers right.
    switch (a) {
        case 0: return y < SteerBox.Y;
        case 1: return y > int64_t(SteerBox.Y) + SteerBox.H;
        case 2: return x < SteerBox.X;
        case 3: return x > int64_t(SteerBox.X) + SteerBox.W;
        default: return false;
    }
}

}  // namespace

bool KeyBindingUsable(int32_t Code) { return Code >= 8 && Code <= 254; }

bool JoyBindingUsable(int Entry, int32_t Binding) {
    const int32_t lowest = Entry >= 4 && Entry < ActionCount ? FirstButtonBinding : 0;
    return Binding >= lowest && Binding < FirstButtonBinding + TDXInput::ButtonCount;
}

void DefaultUnusableBindings(int32_t (&Joy)[BindingCount], int32_t (&Key)[BindingCount]) {
    for (int i = 0; i < BindingCount; ++i) {
        if (!JoyBindingUsable(i, Joy[i])) Joy[i] = DefaultJoyBindings[i];
        // Entry 10's default key, 0, fails this test too, so a 0 there is simply rewritten as 0.
        if (!KeyBindingUsable(Key[i])) Key[i] = DefaultKeyBindings[i];
    }
}

bool IsActionDown(const TDXInput& DXInput, int Action) {
    if (Action < 0 || Action >= ActionCount) return false;
    const bool steering = MouseSteerEnabled && MouseSteerActive;
    if (Action < 4) return DirectionBound(DXInput, Action) || (steering && SteersToward(Action));
    if (ButtonBound(DXInput, Action)) return true;
    if (!steering) return false;
    if (Action == 4) return MouseRightDown;
    if (Action == 5) return MouseLeftDown;
    return false;
}

void UpdateInput(TDXInput& DXInput) {
    // The poll comes first because the direction test below and IsActionDown read the component's
    // state.
    DXInput.Update();
    if (MouseLeftDown || MouseRightDown) MouseSteerActive = true;
    // A direction from key or joystick ends steering at once, even with a button held.
    for (int a = 0; a < 4; ++a)
        if (DirectionBound(DXInput, a)) MouseSteerActive = false;
    for (int a = 0; a < ActionCount; ++a) {
        if (IsActionDown(DXInput, a)) {
            InputPressed[a] = 1;
            ++InputHoldFrames[a];
        } else {
            InputPressed[a] = 0;
            InputHoldFrames[a] = 0;
        }
        // The count is 1 only in the first frame down, so an entry cleared by a consumer stays 0
        // until the action is released and pressed again.
        InputJustPressed[a] = InputPressed[a] == 1 && InputHoldFrames[a] == 1;
    }
}

void ResetInput() {
    std::copy(std::begin(DefaultJoyBindings), std::end(DefaultJoyBindings), JoyBindings);
    std::copy(std::begin(DefaultKeyBindings), std::end(DefaultKeyBindings), KeyBindings);
    std::fill(std::begin(InputPressed), std::end(InputPressed), 0);
    std::fill(std::begin(InputJustPressed), std::end(InputJustPressed), 0);
    // With the counts at 0, a key still held at the next UpdateInput counts as newly pressed.
    std::fill(std::begin(InputHoldFrames), std::end(InputHoldFrames), 0);
    MouseLeftDown = MouseRightDown = false;
    SteerMouseX = SteerMouseY = 0;
    SteerBox = TSteerBox{};
    MouseSteerEnabled = true;
    MouseSteerActive = true;
}
