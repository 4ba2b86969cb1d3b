// A tracker module as the game plays it: loaded by the mixer, played at the music volume and mixed for a
// few seconds.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/mixer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    static TMixer* mixer = new TMixer;
    const uint32_t music = mixer->LoadMusic(Data, Size);
    if (music != 0) {
        mixer->SetMusicVolume(music, 0.5f);
        mixer->PlayMusic(music);
        std::vector<int16_t> out(size_t(TMixer::Channels) * 4410);
        for (int i = 0; i < 30 && mixer->MusicPlaying(music); ++i) mixer->Render(out.data(), 4410);
    }
    mixer->FreeAll();
    return 0;
}
