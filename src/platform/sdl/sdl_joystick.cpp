#include "platform/sdl/sdl_joystick.h"

#include <SDL.h>

#include <algorithm>
#include <vector>

#include "platform/dx_input.h"

namespace {

// A device number that has been read and the device found there. The main window and the
// input dialog each read their own number, so every number read keeps its own entry. The open
// device is looked up by its instance each time, so nothing dangles once SDL has closed it; a
// device that cannot be opened is tried again only when the device at its number changes.
struct TOpened {
    int Index;
    SDL_JoystickID Instance;
    bool IsOpen;
};
std::vector<TOpened> Entries;

SDL_Joystick* JoystickOf(const TOpened& e) { return e.IsOpen ? SDL_JoystickFromInstanceID(e.Instance) : nullptr; }

void Release(TOpened& e) {
    if (SDL_Joystick* j = JoystickOf(e)) SDL_JoystickClose(j);
    e.IsOpen = false;
}

// -32768..32767 to -range..range.
int ScaleAxis(Sint16 value, int range) {
    const int64_t scaled = int64_t(value) * range / 32767;
    return int(std::clamp<int64_t>(scaled, -int64_t(range), range));
}

TJoystickReading Read(int id, int range) {
    if (!SDL_WasInit(SDL_INIT_JOYSTICK)) return {};
    // Brings the device list and the open devices' state up to date.
    SDL_JoystickUpdate();
    const SDL_JoystickID want =
        id >= 0 && id < SDL_NumJoysticks() ? SDL_JoystickGetDeviceInstanceID(id) : SDL_JoystickID(-1);
    auto it = std::find_if(Entries.begin(), Entries.end(), [id](const TOpened& e) { return e.Index == id; });
    if (it == Entries.end()) {
        if (want == -1) return {};
        it = Entries.insert(Entries.end(), TOpened{id, SDL_JoystickID(-1), false});
    }
    // A device added or removed before this number, or the device gone: open what is there now.
    if (it->Instance != want) {
        Release(*it);
        it->Instance = want;
        it->IsOpen = want != -1 && SDL_JoystickOpen(id) != nullptr;
    }
    SDL_Joystick* j = JoystickOf(*it);
    if (want == -1) Entries.erase(it);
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

void CloseSdlJoystick() {
    for (TOpened& e : Entries) Release(e);
    Entries.clear();
}
