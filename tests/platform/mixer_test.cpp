#include "platform/mixer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <thread>

#include "support/audio_probe.h"
#include "support/mod_writer.h"
#include "support/ogg_writer.h"

namespace {

// A sine of amplitude A has a mean square of A * A / 2.
constexpr double Silent = 1e-9;

class MixerTest : public ::testing::Test {
protected:
    TMixer Mixer;

    uint32_t Load(const std::vector<uint8_t>& ogg) { return Mixer.LoadSample(ogg.data(), ogg.size()); }
    uint32_t Tone(double seconds = 0.5, float amplitude = 0.5f) { return Load(SineOgg(440, seconds, amplitude)); }
    uint32_t Play(uint32_t sample, float volume = 1, float pan = 0) {
        const uint32_t voice = Mixer.TakeVoice(sample);
        Mixer.SetVoiceVolume(voice, volume);
        Mixer.SetVoicePan(voice, pan);
        Mixer.PlayVoice(voice);
        return voice;
    }
    uint32_t Music(const TModule& module) {
        const std::vector<uint8_t> bytes = WriteMod(module);
        return Mixer.LoadMusic(bytes.data(), bytes.size());
    }
};

// Two ticks (40 ms) a row: four rows of a note, then eight silent rows (0.16 s of sound, 0.32 s of silence).
TModule ShortTune() { return TuneModule({12, 12, 12, 12, -1, -1, -1, -1, -1, -1, -1, -1}, 2); }

TEST_F(MixerTest, SamplePlaysOnceAndFreesItsVoice) {
    const uint32_t sample = Tone(0.2);
    ASSERT_NE(sample, 0u);
    EXPECT_LT(Listen(Mixer, 0.05).Total(), Silent);

    const uint32_t taken = Mixer.TakeVoice(sample);
    ASSERT_NE(taken, 0u);
    EXPECT_LT(Listen(Mixer, 0.05).Total(), Silent) << "a taken voice sounds only once played";
    Mixer.PlayVoice(taken);
    const TStereoEnergy e = Listen(Mixer, 0.1);
    EXPECT_NEAR(e.Left, 0.125, 0.01);
    EXPECT_NEAR(e.Right, 0.125, 0.01);
    EXPECT_TRUE(Mixer.VoiceActive(taken));

    Listen(Mixer, 0.2);
    EXPECT_FALSE(Mixer.VoiceActive(taken));
    EXPECT_EQ(Mixer.ActiveVoices(sample), 0);
    EXPECT_LT(Listen(Mixer, 0.05).Total(), Silent);
}

TEST_F(MixerTest, UnreadableDataGivesHandleZero) {
    const std::vector<uint8_t> ogg = SineOgg(440, 0.1);
    const std::vector<uint8_t> garbage(4000, 0x5A);
    const std::vector<uint8_t> truncated(ogg.begin(), ogg.begin() + 40);
    for (const auto* bytes : {&garbage, &truncated}) {
        EXPECT_EQ(Mixer.LoadSample(bytes->data(), bytes->size()), 0u);
        EXPECT_EQ(Mixer.LoadMusic(bytes->data(), bytes->size()), 0u);
    }
    EXPECT_EQ(Mixer.LoadSample(nullptr, 0), 0u);
    EXPECT_EQ(Mixer.LoadMusic(ogg.data(), 0), 0u);
    // Handle 0 and handles that were never given do nothing.
    EXPECT_EQ(Mixer.TakeVoice(0), 0u);
    EXPECT_EQ(Mixer.TakeVoice(12345), 0u);
    Mixer.PlayVoice(0);
    Mixer.PlayMusic(0);
    Mixer.SetMusicVolume(99, 1);
    EXPECT_LT(Listen(Mixer, 0.05).Total(), Silent);
}

TEST_F(MixerTest, SampleAtAnotherRateKeepsItsLength) {
    const uint32_t sample = Load(WriteOgg(SinePcm(440, 0.2, 0.5f, 2, 22050)));
    ASSERT_NE(sample, 0u);
    const uint32_t voice = Play(sample);
    EXPECT_NEAR(Listen(Mixer, 0.15).Left, 0.125, 0.01);
    EXPECT_TRUE(Mixer.VoiceActive(voice));
    Listen(Mixer, 0.1);
    EXPECT_FALSE(Mixer.VoiceActive(voice));
}

TEST_F(MixerTest, FourthPlayTakesOverTheOldestVoice) {
    const uint32_t sample = Tone(0.5);
    // The oldest voice alone is on the left; the others are on the right.
    const uint32_t a = Play(sample, 1, -1);
    Listen(Mixer, 0.02);
    const uint32_t b = Play(sample, 1, 1);
    Listen(Mixer, 0.02);
    const uint32_t c = Play(sample, 1, 1);
    Listen(Mixer, 0.02);
    EXPECT_GT(Listen(Mixer, 0.02).Left, 0.1);
    EXPECT_EQ(Mixer.ActiveVoices(sample), 3);

    const uint32_t d = Play(sample, 1, 1);
    EXPECT_NE(d, 0u);
    EXPECT_FALSE(Mixer.VoiceActive(a));
    EXPECT_TRUE(Mixer.VoiceActive(b));
    EXPECT_TRUE(Mixer.VoiceActive(c));
    EXPECT_EQ(Mixer.ActiveVoices(sample), 3);
    const TStereoEnergy e = Listen(Mixer, 0.05);
    EXPECT_LT(e.Left, Silent);
    EXPECT_GT(e.Right, 0.01);
    // The old handle no longer reaches the voice that took its place.
    Mixer.SetVoicePan(a, -1);
    EXPECT_LT(Listen(Mixer, 0.02).Left, Silent);
}

TEST_F(MixerTest, VoicesOfOtherSamplesAreNotTakenOver) {
    const uint32_t first = Tone(0.5), second = Tone(0.5);
    const uint32_t kept = Play(first, 1, -1);
    for (int i = 0; i < 5; ++i) Play(second, 1, 1);
    EXPECT_TRUE(Mixer.VoiceActive(kept));
    EXPECT_GT(Listen(Mixer, 0.05).Left, 0.1);
}

TEST_F(MixerTest, VolumeAndPanReachEachSide) {
    struct Case {
        float Volume, Pan;
        double LeftGain, RightGain;
    };
    const Case cases[] = {
        {1, 0, 1, 1},       {0.5f, 0, 0.5, 0.5}, {1, 0.5f, 0.5, 1}, {1, -0.59f, 1, 0.41},
        {1, 1, 0, 1},       {1, -1, 1, 0},       {0, 0.3f, 0, 0},   {1.5f, 0, 1.5, 1.5},
        {0.5f, 2, 0, 0.5},  // pan is held to -1..1
    };
    const uint32_t sample = Tone(0.5, 0.3f);
    const double full = 0.3 * 0.3 / 2;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "volume " << c.Volume << " pan " << c.Pan);
        const uint32_t voice = Play(sample, c.Volume, c.Pan);
        const TStereoEnergy e = Listen(Mixer, 0.1);
        EXPECT_NEAR(e.Left, full * c.LeftGain * c.LeftGain, full * 0.03);
        EXPECT_NEAR(e.Right, full * c.RightGain * c.RightGain, full * 0.03);
        Mixer.SetVoiceVolume(voice, 0);
    }
}

TEST_F(MixerTest, LoudMixIsClampedOnceWithoutWrapping) {
    const uint32_t sample = Tone(0.5, 0.9f);
    Play(sample, 2);
    Play(sample, 2);
    const std::vector<int16_t> mix = RenderFrames(Mixer, FramesOf(0.05));
    EXPECT_EQ(Measure(mix).Peak, 32768);
    // Every clamped sample keeps the sign of the tone: a wrap would flip it.
    const std::vector<uint8_t> ogg = SineOgg(440, 0.5, 0.9f);
    TMixer alone;
    const uint32_t single = alone.LoadSample(ogg.data(), ogg.size());
    const uint32_t v = alone.TakeVoice(single);
    alone.PlayVoice(v);
    const std::vector<int16_t> reference = RenderFrames(alone, FramesOf(0.05));
    for (size_t i = 0; i < mix.size(); ++i)
        if (std::abs(reference[i]) > 2000) {
            ASSERT_EQ(mix[i] > 0, reference[i] > 0) << "at " << i;
        }
}

TEST_F(MixerTest, ModulePlaysFromMemoryOnceThrough) {
    const uint32_t music = Music(ShortTune());
    ASSERT_NE(music, 0u);
    EXPECT_FALSE(Mixer.MusicPlaying(music));
    EXPECT_LT(Listen(Mixer, 0.05).Total(), Silent);
    Mixer.PlayMusic(music);
    EXPECT_GT(Listen(Mixer, 0.1).Total(), 0.01);
    Listen(Mixer, 0.1);
    EXPECT_LT(Listen(Mixer, 0.2).Total(), Silent) << "the tune's silent rows";
    Listen(Mixer, 0.5);
    EXPECT_FALSE(Mixer.MusicPlaying(music)) << "no loop: the song ends";
    EXPECT_LT(Listen(Mixer, 0.1).Total(), Silent);
}

TEST_F(MixerTest, PlayMusicStartsFromTheBeginning) {
    const uint32_t music = Music(ShortTune());
    Mixer.PlayMusic(music);
    const TStereoEnergy first = Listen(Mixer, 0.1);
    Listen(Mixer, 0.1);
    // While playing (in its silent rows) and after it has ended.
    for (double wait : {0.0, 1.0}) {
        Listen(Mixer, wait);
        Mixer.PlayMusic(music);
        EXPECT_TRUE(Mixer.MusicPlaying(music));
        EXPECT_NEAR(Listen(Mixer, 0.1).Total(), first.Total(), first.Total() * 0.01);
    }
}

TEST_F(MixerTest, MusicVolumeAndStop) {
    const uint32_t music = Music(ShortTune());
    Mixer.PlayMusic(music);
    const double full = Listen(Mixer, 0.05).Total();
    Mixer.PlayMusic(music);
    Mixer.SetMusicVolume(music, 0.5);
    EXPECT_NEAR(Listen(Mixer, 0.05).Total(), full / 4, full * 0.01);
    Mixer.SetMusicVolume(music, 0);
    EXPECT_LT(Listen(Mixer, 0.02).Total(), Silent);
    Mixer.SetMusicVolume(music, 1);
    EXPECT_GT(Listen(Mixer, 0.02).Total(), 0.01) << "a volume change is heard at once";
    Mixer.StopMusic(music);
    EXPECT_FALSE(Mixer.MusicPlaying(music));
    EXPECT_LT(Listen(Mixer, 0.02).Total(), Silent);
}

TEST_F(MixerTest, FreedSoundsStopAndTheirHandlesDie) {
    const uint32_t music = Music(ShortTune());
    const uint32_t sample = Tone();
    Mixer.PlayMusic(music);
    const uint32_t voice = Play(sample);
    Mixer.FreeMusic(music);
    Mixer.FreeSample(sample);
    EXPECT_FALSE(Mixer.VoiceActive(voice));
    EXPECT_EQ(Mixer.TakeVoice(sample), 0u);
    EXPECT_LT(Listen(Mixer, 0.05).Total(), Silent);

    const uint32_t again = Tone();
    EXPECT_NE(again, sample) << "handles are not reused";
    Play(again);
    Mixer.FreeAll();
    EXPECT_LT(Listen(Mixer, 0.05).Total(), Silent);
}

TEST_F(MixerTest, StartReportsTheDeviceError) {
    auto savedOpen = OpenAudioDevice;
    auto savedClose = CloseAudioDevice;
    int closes = 0;
    CloseAudioDevice = [&](TMixer&) { ++closes; };

    OpenAudioDevice = nullptr;
    EXPECT_EQ(Mixer.Start(), MixerOk) << "without a device the mixer runs by pulls";
    EXPECT_TRUE(Mixer.Started());

    OpenAudioDevice = [](TMixer&) { return 7; };
    EXPECT_EQ(Mixer.Start(), 7);
    EXPECT_EQ(Mixer.ErrorCode(), 7);
    EXPECT_FALSE(Mixer.Started());
    Mixer.Stop();
    EXPECT_EQ(closes, 0) << "a failed start opened nothing to close";

    TMixer* opened = nullptr;
    OpenAudioDevice = [&](TMixer& m) {
        opened = &m;
        return int(MixerOk);
    };
    EXPECT_EQ(Mixer.Start(), MixerOk);
    EXPECT_EQ(Mixer.ErrorCode(), MixerOk);
    EXPECT_EQ(opened, &Mixer);
    Mixer.Stop();
    Mixer.Stop();
    EXPECT_EQ(closes, 1);

    OpenAudioDevice = savedOpen;
    CloseAudioDevice = savedClose;
}

TEST_F(MixerTest, CommandsWhileAnotherThreadRenders) {
    const std::vector<uint8_t> ogg = SineOgg(440, 0.05);
    const std::vector<uint8_t> mod = WriteMod(ShortTune());
    std::atomic<bool> done{false};
    std::thread device([&] {
        int16_t buffer[256 * 2];
        while (!done) {
            Mixer.Render(buffer, 256);
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    });
    for (int i = 0; i < 200; ++i) {
        const uint32_t sample = Mixer.LoadSample(ogg.data(), ogg.size());
        const uint32_t music = Mixer.LoadMusic(mod.data(), mod.size());
        Mixer.PlayMusic(music);
        for (int j = 0; j < 4; ++j) Play(sample, 0.5f, float(j) / 4);
        if (i % 2) Mixer.FreeSample(sample);
        Mixer.FreeMusic(music);
    }
    done = true;
    device.join();
    Mixer.FreeAll();
    EXPECT_LT(Listen(Mixer, 0.01).Total(), Silent);
}

}  // namespace
