// The input component: keyboard state by Windows virtual-key code, the fixed direction keys
// merged into its state set, and one joystick chosen by number.
#pragma once
#include <cstdint>
#include <functional>

// One reading of the joystick as the device layer gives it.
struct TJoystickReading {
    bool Present = false;
    int X = 0, Y = 0;      // axes 0 and 1 scaled to -Range .. +Range
    uint32_t Buttons = 0;  // bit i: button i down
};

// Virtual-key codes the component itself refers to.
namespace VK {
enum : int {
    Shift = 16,
    Control = 17,
    Menu = 18,  // Alt
    Left = 37,
    Up = 38,
    Right = 39,
    Down = 40,
    Numpad2 = 98,
    Numpad4 = 100,
    Numpad6 = 102,
    Numpad8 = 104,
    LShift = 160,
    RShift = 161,
    LControl = 162,
    RControl = 163,
    LMenu = 164,
    RMenu = 165,
};
}  // namespace VK

class TDXInput {
public:
    // States 0 up, 1 down, 2 left, 3 right, 4 + i joystick button i (i = 0..31); 36..39 stay up.
    static constexpr int StateCount = 40;
    static constexpr int ButtonCount = 32;

    // Key state per virtual-key code, written by the window layer. The window writes the
    // left/right codes of Shift, Ctrl and Alt; Update sets the shared codes 16, 17, 18 from them.
    bool Keys[256] = {};
    int JoystickID = 0;
    // Per cent of Range on each side of the centre that gives no direction.
    int DeadZone = 50;
    int Range = 1000;
    // Merged states after Update.
    bool States[StateCount] = {};
    // The joystick as read by the last Update.
    TJoystickReading Joystick;

    // Reads the joystick numbered id with its axes scaled to -range..range; installed by the
    // device layer. Without it there is no joystick.
    static inline std::function<TJoystickReading(int id, int range)> ReadJoystick;

    // Polls the joystick and merges keys and joystick into States.
    void Update();
    // Code 1..255 and down.
    bool KeyDown(int vk) const { return vk >= 1 && vk <= 255 && Keys[vk]; }
    // State 0..39 of the merged set; any other number is never down.
    bool StateDown(int state) const { return state >= 0 && state < StateCount && States[state]; }
    // Button 0..31 of the device itself; any other index is never down.
    bool JoyButton(int index) const { return index >= 0 && index < ButtonCount && ((Joystick.Buttons >> index) & 1u); }
    void ClearKeys();
};
