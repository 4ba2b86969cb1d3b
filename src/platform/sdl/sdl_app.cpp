#include "platform/sdl/sdl_app.h"

#include <SDL.h>

#include <csignal>
#include <cstdio>

static volatile std::sig_atomic_t Terminate = 0;

static void OnSignal(int) { Terminate = 1; }

bool PlatformInit() {
    // Keeps SDL from installing its own SIGINT and SIGTERM handlers; it must be set before
    // SDL_Init.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "SDL_Init: %s\n", SDL_GetError());
        return false;
    }
    // Without a joystick the game still runs. Without a sound device it does not: the audio start fails and
    // the game ends with "Error initializing audio!" (SDL_AUDIODRIVER=dummy gives it a silent device).
    SDL_InitSubSystem(SDL_INIT_JOYSTICK);
    return true;
}

void PlatformQuit() { SDL_Quit(); }

uint64_t PlatformClockMicros() {
    static const uint64_t freq = SDL_GetPerformanceFrequency();
    const uint64_t c = SDL_GetPerformanceCounter();
    // Seconds and remainder are scaled apart so that c * 1000000 cannot overflow: freq 1000 and c
    // 2500 give 2000000 + 500000.
    return (c / freq) * 1000000 + (c % freq) * 1000000 / freq;
}

void InstallTerminationSignals() {
    struct sigaction sa = {};
    sa.sa_handler = OnSignal;
    sigemptyset(&sa.sa_mask);
    sigaction(SIGINT, &sa, nullptr);
    sigaction(SIGTERM, &sa, nullptr);
}

bool TerminationRequested() { return Terminate != 0; }
