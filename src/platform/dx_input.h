// The input component: keyboard state by Windows virtual-key code, the fixed direction keys
// merged into its state set, and one joystick chosen by number.
#pragma once
#include <cstdint>
#include <functional>

// Joystick readings as the device layer gives them.
struct TJoystickReading {
    bool Present = false;
    int X = 0, Y = 0;           // axes scaled to -Range .. +Range
    uint32_t Buttons = 0;       // bit i: button i down
};

class TDXInput {
public:
    static constexpr int StateCount = 40;
    // Key state per virtual-key code, written by the window layer.
    bool Keys[256] = {};
    int JoystickID = 0;
    int DeadZone = 50;          // percent of Range... see Update
    int Range = 1000;
    // Merged states (0 up, 1 down, 2 left, 3 right, 4.. buttons) after Update.
    bool States[StateCount] = {};
    TJoystickReading Joystick;

    // Reads the joystick numbered JoystickID; installed by the device layer.
    static inline std::function<TJoystickReading(int id, int range)> ReadJoystick;

    void Update();
    bool KeyDown(int vk) const { return vk >= 1 && vk <= 255 && Keys[vk]; }
    bool JoyButton(int index) const { return index >= 0 && index < 32 && ((Joystick.Buttons >> index) & 1u); }
    void ClearKeys();
};
