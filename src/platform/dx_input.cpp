#include "platform/dx_input.h"

#include <algorithm>

void TDXInput::ClearKeys() { std::fill(std::begin(Keys), std::end(Keys), false); }

void TDXInput::Update() {
    // The shared modifier codes are down while either side is.
    Keys[VK::Shift] = Keys[VK::LShift] || Keys[VK::RShift];
    Keys[VK::Control] = Keys[VK::LControl] || Keys[VK::RControl];
    Keys[VK::Menu] = Keys[VK::LMenu] || Keys[VK::RMenu];

    Joystick = ReadJoystick ? ReadJoystick(JoystickID, Range) : TJoystickReading{};
    if (!Joystick.Present) Joystick = TJoystickReading{};

    std::fill(std::begin(States), std::end(States), false);
    // The fixed key assignments of the four directions.
    States[0] = KeyDown('K') || KeyDown(VK::Up) || KeyDown(VK::Numpad8);
    States[1] = KeyDown('J') || KeyDown(VK::Down) || KeyDown(VK::Numpad2);
    States[2] = KeyDown('H') || KeyDown(VK::Left) || KeyDown(VK::Numpad4);
    States[3] = KeyDown('L') || KeyDown(VK::Right) || KeyDown(VK::Numpad6);

    if (!Joystick.Present) return;
    // An axis gives a direction only beyond the dead zone.
    const int64_t dead = int64_t(Range) * DeadZone / 100;
    if (Joystick.Y < -dead) States[0] = true;
    if (Joystick.Y > dead) States[1] = true;
    if (Joystick.X < -dead) States[2] = true;
    if (Joystick.X > dead) States[3] = true;
    for (int b = 0; b < ButtonCount; ++b)
        if (JoyButton(b)) States[4 + b] = true;
}
