// The game's audio mixer: tracker modules and decoded samples mixed into 44.1 kHz stereo.
// It owns no device: a device (or a test) pulls the mix with Render. Every call is safe from
// any thread; the game thread sends commands while the device's thread renders.
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

// Error codes of a failed start (shown to the player).
enum TMixerError : int {
    MixerOk = 0,
    MixerErrorSubsystem = 1,  // the sound system could not be started
    MixerErrorDevice = 2,     // no output device could be opened
};

class TMixer;

// Starting and stopping the output device. The window layer installs these; when none is
// installed the mixer runs without a device and is heard only through Render.
// OpenAudioDevice returns 0 or an error code.
extern std::function<int(TMixer&)> OpenAudioDevice;
extern std::function<void(TMixer&)> CloseAudioDevice;

class TMixer {
public:
    static constexpr int SampleRate = 44100;
    static constexpr int Channels = 2;
    static constexpr int VoicesPerSample = 3;
    // Bounds on an Ogg sample: the rate of every link, and the whole sound's length (far above
    // any of the game's sounds, and what a start-up loading all of them can hold).
    static constexpr long MinSampleRate = 8000;
    static constexpr long MaxSampleRate = 192000;
    static constexpr int MaxSampleSeconds = 30;

    TMixer();
    ~TMixer();
    TMixer(const TMixer&) = delete;
    TMixer& operator=(const TMixer&) = delete;

    // Opens the output device through OpenAudioDevice. Returns 0 or the error code, which
    // ErrorCode keeps until the next start.
    int Start();
    // Closes a device opened by Start.
    void Stop();
    int ErrorCode() const;
    bool Started() const;

    // Modules (any format the tracker library reads). Handle 0 when the data cannot be read.
    uint32_t LoadMusic(const void* Data, size_t Size);
    void FreeMusic(uint32_t Music);
    // Plays from the beginning, whether or not it was playing. It plays as the module's own
    // jumps say: a module that jumps back to an earlier order plays on; one that runs past the
    // end of its order list stops there.
    void PlayMusic(uint32_t Music);
    void StopMusic(uint32_t Music);
    void SetMusicVolume(uint32_t Music, float Volume);
    bool MusicPlaying(uint32_t Music) const;

    // Ogg Vorbis samples, decoded once (every link of a chained stream). Handle 0 when the data
    // cannot be decoded or is out of the bounds above.
    uint32_t LoadSample(const void* Data, size_t Size);
    void FreeSample(uint32_t Sample);
    // Takes a voice of the sample: a free one, or the one that has played longest when all are
    // busy. The voice starts at the beginning with volume 1 and centre pan and sounds once
    // PlayVoice is called. Returns 0 for an unknown sample.
    uint32_t TakeVoice(uint32_t Sample);
    // Volume 0 and up (above 1 amplifies); pan -1 (left) to +1 (right).
    void SetVoiceVolume(uint32_t Voice, float Volume);
    void SetVoicePan(uint32_t Voice, float Pan);
    void PlayVoice(uint32_t Voice);
    // True while the voice is taken and has not finished or been taken over.
    bool VoiceActive(uint32_t Voice) const;
    int ActiveVoices(uint32_t Sample) const;

    // Frees every module and sample.
    void FreeAll();

    // Renders Frames stereo frames (left, right interleaved) of the current mix.
    void Render(int16_t* Out, int Frames);

private:
    struct TMusic;
    struct TSample;
    struct TVoice;

    TMusic* FindMusic(uint32_t Music) const;
    TVoice* FindVoice(uint32_t Voice) const;
    void MixMusic(TMusic& M, float* Acc, int Frames);
    void MixVoice(TSample& S, TVoice& V, float* Acc, int Frames);

    mutable std::mutex Lock;
    std::vector<std::unique_ptr<TMusic>> Musics;
    std::vector<std::unique_ptr<TSample>> Samples;
    uint32_t NextHandle = 1;
    uint64_t NextStamp = 1;
    std::vector<float> Acc;
    std::vector<float> Scratch;
    int LastError = MixerOk;
    bool FStarted = false;
};
