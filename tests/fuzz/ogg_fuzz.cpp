// An Ogg sample as the game plays it: decoded by the mixer, played on all of its voices at once with
// different volumes and pans, and mixed for a second.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/mixer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    static TMixer* mixer = new TMixer;
    const uint32_t sample = mixer->LoadSample(Data, Size);
    if (sample != 0) {
        for (int v = 0; v < TMixer::VoicesPerSample + 1; ++v) {
            const uint32_t voice = mixer->TakeVoice(sample);
            mixer->SetVoiceVolume(voice, 0.5f * float(v));
            mixer->SetVoicePan(voice, float(v - 1) / 2);
            mixer->PlayVoice(voice);
        }
        std::vector<int16_t> out(size_t(TMixer::Channels) * 4410);
        for (int i = 0; i < 10; ++i) mixer->Render(out.data(), 4410);
    }
    mixer->FreeAll();
    return 0;
}
