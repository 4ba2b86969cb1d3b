/*
 * Connects a mixer to one SDL output device, whose id is held in Device. Once the device is open,
 * SDL's audio thread calls Callback for each buffer and the mixer fills it through Render; closing
 * releases the device first and then the audio subsystem.
 */
#include "platform/sdl/sdl_audio.h"

#include <SDL.h>

#include <cstdio>

#include "platform/mixer.h"

namespace {

SDL_AudioDeviceID Device = 0;

void Callback(void* userdata, Uint8* stream, int len) {
    auto* mixer = static_cast<TMixer*>(userdata);
    // len counts bytes and a stereo 16-bit frame takes 4, so 4096 bytes ask for 1024 frames.
    mixer->Render(reinterpret_cast<int16_t*>(stream), len / int(TMixer::Channels * sizeof(int16_t)));
}

int OpenDevice(TMixer& mixer) {
    if (Device != 0) return MixerOk;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        std::fprintf(stderr, "SDL audio: %s\n", SDL_GetError());
        return MixerErrorSubsystem;
    }
    SDL_AudioSpec want = {};
    want.freq = TMixer::SampleRate;
    want.format = AUDIO_S16SYS;
    want.channels = TMixer::Channels;
    want.samples = 1024;
    want.callback = Callback;
    want.userdata = &mixer;
    // No changes allowed: SDL converts to whatever the hardware takes.
    Device = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
    if (Device == 0) {
        std::fprintf(stderr, "SDL audio device: %s\n", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return MixerErrorDevice;
    }
    // SDL opens a device paused; no buffer is pulled before this call.
    SDL_PauseAudioDevice(Device, 0);
    return MixerOk;
}

void CloseDevice(TMixer&) {
    if (Device == 0) return;
    SDL_CloseAudioDevice(Device);
    Device = 0;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace

void InstallSdlAudio() {
    OpenAudioDevice = OpenDevice;
    CloseAudioDevice = CloseDevice;
}
