/*
 * Tests the mixer by ear: sounds are generated in memory, loaded for a handle, started, and the
 * mixed output is pulled as stereo frames and measured for energy on each side. Samples play
 * through voices, which are taken, set up and then played, while music is played by its own
 * handle. Time passes only as frames are rendered, so the order and length of the Listen calls
 * decide which stretch of a sound is measured. The last tests cover the replaceable device hooks
 * and a second thread that renders while commands arrive.
 */
#include "platform/mixer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <tuple>

#include "support/audio_probe.h"
#include "support/mod_writer.h"
#include "support/ogg_writer.h"

namespace {

// A sine of amplitude A has a mean square of A * A / 2.
constexpr double Silent = 1e-9;

class MixerTest : public ::testing::Test {
protected:
    TMixer Mixer;

    // The encoded bytes are often a temporary that is gone once this returns, so the tests rely on
    // the mixer not needing the caller's buffer after loading.
    uint32_t Load(const std::vector<uint8_t>& ogg) { return Mixer.LoadSample(ogg.data(), ogg.size()); }
    uint32_t Tone(double seconds = 0.5, float amplitude = 0.5f) { return Load(SineOgg(440, seconds, amplitude)); }
    // Volume and pan are set before PlayVoice so that the very first frame already has them. The
    // handle stays good for later changes until the voice ends or is taken over.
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
    // The tone has amplitude 0.5, so each side should measure 0.5 * 0.5 / 2 = 0.125.
    const TStereoEnergy e = Listen(Mixer, 0.1);
    EXPECT_NEAR(e.Left, 0.125, 0.01);
    EXPECT_NEAR(e.Right, 0.125, 0.01);
    EXPECT_TRUE(Mixer.VoiceActive(taken));

    // 0.1 s of the 0.2 s tone has been heard; another 0.2 s runs well past its end, and the voice
    // must then free itself.
    Listen(Mixer, 0.2);
    EXPECT_FALSE(Mixer.VoiceActive(taken));
    EXPECT_EQ(Mixer.ActiveVoices(sample), 0);
    EXPECT_LT(Listen(Mixer, 0.05).Total(), Silent);
}

TEST_F(MixerTest, UnreadableDataGivesHandleZero) {
    const std::vector<uint8_t> ogg = SineOgg(440, 0.1);
    const std::vector<uint8_t> garbage(4000, 0x5A);
    // The first 40 bytes of a real stream: the start is genuine, but there is nothing complete to
    // decode.
    const std::vector<uint8_t> truncated(ogg.begin(), ogg.begin() + 40);
    for (const auto* bytes : {&garbage, &truncated}) {
        EXPECT_EQ(Mixer.LoadSample(bytes->data(), bytes->size()), 0u);
        EXPECT_EQ(Mixer.LoadMusic(bytes->data(), bytes->size()), 0u);
    }
    EXPECT_EQ(Mixer.LoadSample(nullptr, 0), 0u);
    // A valid pointer with length zero must be refused as well, just like the null pointer above.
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
    // Half the output rate. Played without resampling, the 0.2 s tone would be over after 0.1 s;
    // instead it must still sound through 0.15 s and be finished by 0.25 s.
    const uint32_t sample = Load(WriteOgg(SinePcm(440, 0.2, 0.5f, 2, 22050)));
    ASSERT_NE(sample, 0u);
    const uint32_t voice = Play(sample);
    EXPECT_NEAR(Listen(Mixer, 0.15).Left, 0.125, 0.01);
    EXPECT_TRUE(Mixer.VoiceActive(voice));
    Listen(Mixer, 0.1);
    EXPECT_FALSE(Mixer.VoiceActive(voice));
}

TEST_F(MixerTest, ChainedStreamPlaysEveryLinkInItsOwnFormat) {
    // A stereo link has its tone on the left only; a mono link sounds on both sides.
    struct Link {
        int Channels, Rate;
        double Seconds;
    };
    struct Case {
        const char* Name;
        std::vector<Link> Links;
    };
    const Case cases[] = {
        {"stereo then mono", {{2, 44100, 0.2}, {1, 44100, 0.2}}},
        {"stereo then mono at half the rate", {{2, 44100, 0.2}, {1, 22050, 0.2}}},
        {"mono at the lowest rate then stereo at a high one", {{1, 8000, 0.2}, {2, 96000, 0.2}}},
        {"three links", {{1, 22050, 0.15}, {2, 48000, 0.15}, {1, 32000, 0.15}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        std::vector<std::vector<uint8_t>> links;
        double total = 0;
        for (const Link& l : c.Links) {
            TPcm pcm = SinePcm(440, l.Seconds, 0.5f, l.Channels, l.Rate);
            // Stereo samples are interleaved left, right, so clearing the odd indexes silences the
            // right side. A link decoded with the wrong channel count then shows up as sound on
            // the wrong side.
            if (l.Channels == 2)
                for (size_t i = 1; i < pcm.Samples.size(); i += 2) pcm.Samples[i] = 0;
            links.push_back(WriteOgg(pcm));
            total += l.Seconds;
        }
        const uint32_t sample = Load(ChainOgg(links));
        ASSERT_NE(sample, 0u);
        Play(sample);
        // The extra 0.1 s gives the final check a stretch after the last link in which to find
        // silence.
        const std::vector<int16_t> mix = RenderFrames(Mixer, FramesOf(total + 0.1));
        // Cuts out a time span in seconds; frame positions are doubled because each frame holds
        // two samples.
        const auto window = [&](double from, double to) {
            return Measure(std::vector<int16_t>(mix.begin() + FramesOf(from) * 2, mix.begin() + FramesOf(to) * 2));
        };
        double at = 0;
        for (const Link& l : c.Links) {
            SCOPED_TRACE(testing::Message() << "the link at " << at << " s");
            // 20 ms is left off both ends of the link so that the change from one link to the next
            // does not disturb the measurement.
            const TStereoEnergy e = window(at + 0.02, at + l.Seconds - 0.02);
            EXPECT_NEAR(e.Left, 0.125, 0.015);
            if (l.Channels == 1)
                EXPECT_NEAR(e.Right, 0.125, 0.015);
            else
                EXPECT_LT(e.Right, 0.002);
            at += l.Seconds;
        }
        EXPECT_LT(window(total + 0.01, total + 0.1).Total(), Silent) << "it ends with its last link";
        Mixer.FreeSample(sample);
    }
}

TEST_F(MixerTest, SampleRateOutOfBoundsInAnyLinkGivesHandleZero) {
    struct Case {
        std::vector<uint32_t> Rates;  // the rate each link's header declares
        bool Loads;
    };
    // Both bounds are allowed: 8000 and 192000 load, 7999 and 192001 do not. One bad link refuses
    // the whole chain, even when the first link is fine.
    const Case cases[] = {
        {{44100}, true},          {{8000}, true},
        {{192000}, true},         {{1}, false},
        {{7999}, false},          {{192001}, false},
        {{0xFFFFFFFF}, false},    {{44100, 1}, false},
        {{44100, 192001}, false}, {{22050, 8000, 192000}, true},
    };
    const std::vector<uint8_t> tone = SineOgg(440, 0.02);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.Rates));
        std::vector<std::vector<uint8_t>> links;
        for (uint32_t rate : c.Rates) {
            links.push_back(tone);
            // Only the declared rate in the header is changed, so extreme values can be tried
            // without encoding audio at them.
            PatchOggRate(links.back(), rate);
        }
        EXPECT_EQ(Load(ChainOgg(links)) != 0, c.Loads);
    }
}

TEST_F(MixerTest, SoundPastTheLengthCapGivesHandleZero) {
    // Whole seconds at 8 kHz: the cap's worth loads and lasts that long; a second more does not
    // load, in one link or spread over many.
    const int cap = TMixer::MaxSampleSeconds;
    struct Case {
        int Links, SecondsEach;
        bool Loads;
    };
    // The second and third cases have the same total length, one second over the cap, reached by
    // many links and by a single one. This shows that the cap applies to the sum and not to each
    // link.
    for (const Case c : {Case{cap, 1, true}, Case{cap + 1, 1, false}, Case{1, cap + 1, false}}) {
        SCOPED_TRACE(testing::Message() << c.Links << " links of " << c.SecondsEach << " s");
        const std::vector<uint8_t> link = WriteOgg(SinePcm(440, c.SecondsEach, 0.5f, 1, 8000));
        const uint32_t sample = Load(ChainOgg(std::vector<std::vector<uint8_t>>(size_t(c.Links), link)));
        ASSERT_EQ(sample != 0, c.Loads);
        if (!sample) continue;
        const uint32_t voice = Play(sample);
        // Stops 50 ms before the end. The next 40 ms must still sound, and the 20 ms after that
        // cross the end, so the length is pinned to within 10 ms on either side.
        RenderFrames(Mixer, FramesOf(cap - 0.05));
        EXPECT_TRUE(Mixer.VoiceActive(voice));
        EXPECT_GT(Listen(Mixer, 0.04).Total(), 0.1);
        Listen(Mixer, 0.02);
        EXPECT_FALSE(Mixer.VoiceActive(voice));
        Mixer.FreeSample(sample);
    }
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
    // Five plays are two more than the three voices a sample may have, so takeovers do happen
    // here, but only among the voices of the second sample.
    for (int i = 0; i < 5; ++i) Play(second, 1, 1);
    EXPECT_TRUE(Mixer.VoiceActive(kept));
    EXPECT_GT(Listen(Mixer, 0.05).Left, 0.1);
}

TEST_F(MixerTest, VolumeAndPanReachEachSide) {
    struct Case {
        float Volume, Pan;
        double LeftGain, RightGain;
    };
    // Pan only lowers the side it moves away from: 0.5 halves the left and leaves the right whole,
    // and -0.59 leaves the right at 1 - 0.59 = 0.41. Volume then scales both sides, and may go
    // above 1.
    const Case cases[] = {
        {1, 0, 1, 1},  {0.5f, 0, 0.5, 0.5}, {1, 0.5f, 0.5, 1},   {1, -0.59f, 1, 0.41}, {1, 1, 0, 1},
        {1, -1, 1, 0}, {0, 0.3f, 0, 0},     {1.5f, 0, 1.5, 1.5}, {0.5f, 2, 0, 0.5},  // pan is held to -1..1
    };
    const uint32_t sample = Tone(0.5, 0.3f);
    // Energy grows with the square of the gain: at volume 0.5 a full 0.045 becomes 0.045 * 0.25 =
    // 0.01125. The tone is quiet enough that volume 1.5 peaks at 0.45 and is not clamped.
    const double full = 0.3 * 0.3 / 2;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "volume " << c.Volume << " pan " << c.Pan);
        const uint32_t voice = Play(sample, c.Volume, c.Pan);
        const TStereoEnergy e = Listen(Mixer, 0.1);
        EXPECT_NEAR(e.Left, full * c.LeftGain * c.LeftGain, full * 0.03);
        EXPECT_NEAR(e.Right, full * c.RightGain * c.RightGain, full * 0.03);
        // Muted so that this voice, which is still running, adds nothing to the next case.
        Mixer.SetVoiceVolume(voice, 0);
    }
}

TEST_F(MixerTest, LoudMixIsClampedOnceWithoutWrapping) {
    const uint32_t sample = Tone(0.5, 0.9f);
    // Two voices of 0.9 at volume 2 add up to 3.6 times full scale, so much of the wave has to be
    // clamped.
    Play(sample, 2);
    Play(sample, 2);
    const std::vector<int16_t> mix = RenderFrames(Mixer, FramesOf(0.05));
    // The peak is a magnitude: 32768 is reached only by the lowest 16-bit value, -32768.
    EXPECT_EQ(Measure(mix).Peak, 32768);
    // Every clamped sample keeps the sign of the tone: a wrap would flip it.
    const std::vector<uint8_t> ogg = SineOgg(440, 0.5, 0.9f);
    TMixer alone;
    const uint32_t single = alone.LoadSample(ogg.data(), ogg.size());
    const uint32_t v = alone.TakeVoice(single);
    alone.PlayVoice(v);
    const std::vector<int16_t> reference = RenderFrames(alone, FramesOf(0.05));
    // The same tone at normal volume gives the expected signs. Samples near a zero crossing,
    // within 2000 of zero, are skipped because a tiny difference can change their sign.
    for (size_t i = 0; i < mix.size(); ++i)
        if (std::abs(reference[i]) > 2000) { ASSERT_EQ(mix[i] > 0, reference[i] > 0) << "at " << i; }
}

TEST_F(MixerTest, ModulePlaysFromMemoryOnceThrough) {
    const uint32_t music = Music(ShortTune());
    ASSERT_NE(music, 0u);
    EXPECT_FALSE(Mixer.MusicPlaying(music));
    EXPECT_LT(Listen(Mixer, 0.05).Total(), Silent);
    Mixer.PlayMusic(music);
    EXPECT_GT(Listen(Mixer, 0.1).Total(), 0.01);
    Listen(Mixer, 0.1);
    // 0.2 s have been played, so this covers 0.2 to 0.4 s, inside the silence that lasts from 0.16
    // to 0.48 s.
    EXPECT_LT(Listen(Mixer, 0.2).Total(), Silent) << "the tune's silent rows";
    Listen(Mixer, 0.5);
    EXPECT_FALSE(Mixer.MusicPlaying(music)) << "no jump back: the song ends";
    EXPECT_LT(Listen(Mixer, 0.1).Total(), Silent);
}

// A section of SectionModule: 8 rows of two ticks, 882 frames a tick at the default tempo.
constexpr int SectionFrames = 8 * 2 * 882;

// Hears a song section by section: 'L' for a sounding section, '.' for a silent one, measured
// away from the section's edges.
std::string HearSections(TMixer& Mixer, int Count) {
    std::string heard;
    const size_t edge = size_t(FramesOf(0.04)) * 2;
    for (int i = 0; i < Count; ++i) {
        const std::vector<int16_t> mix = RenderFrames(Mixer, SectionFrames);
        const TStereoEnergy e = Measure(std::vector<int16_t>(mix.begin() + edge, mix.end() - edge));
        // A question mark stands for a level between silence and sound. No expected string
        // contains it, so such a section fails the comparison.
        heard += e.Total() > 0.01 ? 'L' : e.Total() < Silent ? '.' : '?';
    }
    return heard;
}

TEST_F(MixerTest, MusicPlaysAsItsJumpsSay) {
    const bool L = true, _ = false;
    struct Case {
        const char* Name;
        std::vector<bool> Sections;
        std::vector<std::tuple<size_t, size_t, uint8_t>> Jumps;  // order (and pattern), row, target
        std::string Heard;
        bool PlayingAfter;
    };
    // In the third case orders 0 and 2 sound, then 2 jumps to 1, which is silent and runs on into
    // 2 again: LL.L.L and so on. The song loops although no jump leads back to where it started.
    // The last case puts its jump on row 20, while the section is left after row 7.
    const Case cases[] = {
        {"jump back to the first order", {L, _}, {{1, 7, 0}}, "L.L.L.L.L.L.L.", true},
        {"jump back past an intro", {_, L, _}, {{2, 7, 1}}, ".L.L.L.L.L.L.L", true},
        {"a loop closed by running into a section already played",
         {L, _, L},
         {{0, 7, 2}, {2, 7, 1}},
         "LL.L.L.L.L.L.L",
         true},
        {"no jump: runs off the end of the order list", {L, _, L}, {}, "L.L...........", false},
        {"a jump forward, then off the end", {L, _, L}, {{0, 7, 2}}, "LL............", false},
        {"a jump past the last order", {L, _}, {{0, 7, 9}}, "L.............", false},
        {"a jump back after the break, never reached", {L, _}, {{1, 20, 0}}, "L.............", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TModule module = SectionModule(c.Sections);
        for (const auto& [order, row, target] : c.Jumps) PositionJump(module, order, row, target);
        const uint32_t music = Music(module);
        ASSERT_NE(music, 0u);
        Mixer.PlayMusic(music);
        EXPECT_EQ(HearSections(Mixer, int(c.Heard.size())), c.Heard);
        EXPECT_EQ(Mixer.MusicPlaying(music), c.PlayingAfter);
        // Played again, it starts over from its beginning.
        Mixer.PlayMusic(music);
        // For the tune with an intro this must be .L.L again; restarting at the loop's target
        // would give L.L. instead.
        EXPECT_EQ(HearSections(Mixer, 4), c.Heard.substr(0, 4));
        Mixer.FreeMusic(music);
    }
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
    // Played again so that both volumes are measured over the same first 50 ms of the tune. Half
    // the volume gives a quarter of the energy.
    Mixer.PlayMusic(music);
    Mixer.SetMusicVolume(music, 0.5);
    EXPECT_NEAR(Listen(Mixer, 0.05).Total(), full / 4, full * 0.01);
    Mixer.SetMusicVolume(music, 0);
    EXPECT_LT(Listen(Mixer, 0.02).Total(), Silent);
    Mixer.SetMusicVolume(music, 1);
    EXPECT_GT(Listen(Mixer, 0.02).Total(), 0.01) << "a volume change is heard at once";
    Mixer.StopMusic(music);
    EXPECT_FALSE(Mixer.MusicPlaying(music));
    // Only 0.11 s of the tune has gone by since it was restarted, and its notes last 0.16 s, so
    // this silence comes from StopMusic and not from the tune's own silent rows.
    EXPECT_LT(Listen(Mixer, 0.02).Total(), Silent);
}

TEST_F(MixerTest, FreedSoundsStopAndTheirHandlesDie) {
    const uint32_t music = Music(ShortTune());
    const uint32_t sample = Tone();
    Mixer.PlayMusic(music);
    const uint32_t voice = Play(sample);
    // Both are freed while still sounding, without being stopped first.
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
    // The device hooks are shared by the whole program, so they are put back at the end. The
    // checks in between are all EXPECT, which do not leave the test early and skip that step.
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
    // The second Stop finds nothing open, so the count of closes stays at one.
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
            // 256 frames last almost 6 ms at 44100 Hz, but the thread asks again after about 0.2
            // ms, so renders fall between and during the commands far more often than with a real
            // device.
            Mixer.Render(buffer, 256);
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    });
    for (int i = 0; i < 200; ++i) {
        const uint32_t sample = Mixer.LoadSample(ogg.data(), ogg.size());
        const uint32_t music = Mixer.LoadMusic(mod.data(), mod.size());
        Mixer.PlayMusic(music);
        // The fourth play exceeds the three voices of a sample, so a takeover also happens in each
        // round while the other thread renders.
        for (int j = 0; j < 4; ++j) Play(sample, 0.5f, float(j) / 4);
        // Every other sample is kept, so loaded samples pile up and FreeAll has 100 of them left
        // to release.
        if (i % 2) Mixer.FreeSample(sample);
        Mixer.FreeMusic(music);
    }
    done = true;
    // The thread uses both Mixer and done by reference, so it has to finish before the checks pull
    // frames themselves and before the test returns.
    device.join();
    Mixer.FreeAll();
    EXPECT_LT(Listen(Mixer, 0.01).Total(), Silent);
}

}  // namespace
