#include "platform/dx_input.h"

#include <algorithm>

void TDXInput::ClearKeys() { std::fill(std::begin(Keys), std::end(Keys), false); }

void TDXInput::Update() {
    Joystick = ReadJoystick ? ReadJoystick(JoystickID, Range) : TJoystickReading{};
    std::fill(std::begin(States), std::end(States), false);
    // Fixed key assignments: K/up/num 8, J/down/num 2, H/left/num 4, L/right/num 6.
    States[0] = KeyDown('K') || KeyDown(38) || KeyDown(104);
    States[1] = KeyDown('J') || KeyDown(40) || KeyDown(98);
    States[2] = KeyDown('H') || KeyDown(37) || KeyDown(100);
    States[3] = KeyDown('L') || KeyDown(39) || KeyDown(102);
    if (Joystick.Present) {
        const int dead = Range * DeadZone / 100;
        if (Joystick.Y < -dead) States[0] = true;
        if (Joystick.Y > dead) States[1] = true;
        if (Joystick.X < -dead) States[2] = true;
        if (Joystick.X > dead) States[3] = true;
        for (int b = 0; b < 32 && 4 + b < StateCount; ++b)
            if (JoyButton(b)) States[4 + b] = true;
    }
}
