#include "platform/sdl/sdl_joystick.h"

#include <SDL.h>

#include <algorithm>

#include "platform/dx_input.h"

namespace {

// The device number the reader last tried and the device it found there. The open device is
// looked up by its instance each time, so nothing dangles once SDL has closed it. A device
// that cannot be opened is tried again only when the number or the device list changes.
int TriedIndex = -1;
SDL_JoystickID TriedInstance = -1;
bool IsOpen = false;

SDL_Joystick* OpenedJoystick() { return IsOpen ? SDL_JoystickFromInstanceID(TriedInstance) : nullptr; }

void Close() {
    if (SDL_Joystick* j = OpenedJoystick()) SDL_JoystickClose(j);
    IsOpen = false;
    TriedIndex = -1;
    TriedInstance = -1;
}

// -32768..32767 to -range..range.
int ScaleAxis(Sint16 value, int range) {
    const int64_t scaled = int64_t(value) * range / 32767;
    return int(std::clamp<int64_t>(scaled, -int64_t(range), range));
}

TJoystickReading Read(int id, int range) {
    if (!SDL_WasInit(SDL_INIT_JOYSTICK)) return {};
    // Brings the device list and the open device's state up to date.
    SDL_JoystickUpdate();
    const SDL_JoystickID want =
        id >= 0 && id < SDL_NumJoysticks() ? SDL_JoystickGetDeviceInstanceID(id) : SDL_JoystickID(-1);
    // Another number, a device added or removed before it, or the device gone: start again.
    if (id != TriedIndex || want != TriedInstance) {
        Close();
        TriedIndex = id;
        TriedInstance = want;
        IsOpen = want != -1 && SDL_JoystickOpen(id) != nullptr;
    }
    SDL_Joystick* j = OpenedJoystick();
    if (!j || !SDL_JoystickGetAttached(j)) return {};

    TJoystickReading r;
    r.Present = true;
    const int axes = SDL_JoystickNumAxes(j);
    if (axes > 0) r.X = ScaleAxis(SDL_JoystickGetAxis(j, 0), range);
    if (axes > 1) r.Y = ScaleAxis(SDL_JoystickGetAxis(j, 1), range);
    const int buttons = std::min(SDL_JoystickNumButtons(j), TDXInput::ButtonCount);
    for (int b = 0; b < buttons; ++b)
        if (SDL_JoystickGetButton(j, b)) r.Buttons |= 1u << b;
    return r;
}

}  // namespace

void InstallSdlJoystick() { TDXInput::ReadJoystick = Read; }

void CloseSdlJoystick() { Close(); }
