/*
 * Checks the game's audio layer without a sound card: both device hooks are cleared, and the tests
 * pull output straight from GameMixer() with Listen, which advances playback and returns the
 * energy per channel. Files written to a temporary directory go through InitAudio into the handle
 * tables, which PlayMusic and PlaySound then use by index. Expected loudness is computed from a
 * known sine, and the random pan is fixed by setting RandomState first. Settings, RandomState, the
 * device hooks and the message box handler are global, so the fixture saves or resets them around
 * each test.
 */
#include "engine/audio.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "engine/geometry.h"
#include "frontend/game_files.h"
#include "platform/message_box.h"
#include "platform/mixer.h"
#include "support/audio_probe.h"
#include "support/mod_writer.h"
#include "support/ogg_writer.h"
#include "support/seed_search.h"
#include "support/temp_dir.h"

namespace {

// Upper bound for energy that counts as silence. A tone at full volume measures about 0.045 per
// channel, far above it.
constexpr double Silent = 1e-9;

// The position in this table is the index given to PlayMusic, so the order matters: menu.mo3 is 3
// and music1.mo3 is 7.
const char* const Modules[15] = {
    "logo.mo3",   "gameover.mo3", "levelcomplete.mo3", "menu.mo3",   "intro.mo3",
    "endtro.mo3", "boss.mo3",     "music1.mo3",        "music2.mo3", "music3.mo3",
    "music4.mo3", "music5.mo3",   "music6.mo3",        "music7.mo3", "music8.mo3",
};
// The position is the index given to PlaySound: hit.ogg is 2 and explarge.ogg is 5.
const char* const Samples[28] = {
    "laser.ogg",    "missile.ogg",  "hit.ogg",        "expsmall.ogg", "expmed.ogg",   "explarge.ogg", "jewel.ogg",
    "penguin.ogg",  "rocket.ogg",   "life.ogg",       "ouch.ogg",     "die.ogg",      "mkrocket.ogg", "mklife.ogg",
    "weaponc.ogg",  "elaser01.ogg", "elaser02.ogg",   "elaser03.ogg", "elaser04.ogg", "elaser05.ogg", "elaser06.ogg",
    "emissile.ogg", "burn.ogg",     "robotservo.ogg", "clamp.ogg",    "chopper.ogg",  "browse.ogg",   "select.ogg",
};

// Half a second of a 440 Hz sine with amplitude 0.3. Its mean energy is 0.3 * 0.3 / 2 = 0.045, the
// full level the volume and pan tests compare with. Built once and shared.
const std::vector<uint8_t>& ToneOgg() {
    static const std::vector<uint8_t> bytes = SineOgg(440, 0.5, 0.3f);
    return bytes;
}

// Two ticks a row: 0.16 s of a note, then 0.32 s of silence.
const std::vector<uint8_t>& TuneMod() {
    static const std::vector<uint8_t> bytes = WriteMod(TuneModule({12, 12, 12, 12, -1, -1, -1, -1, -1, -1, -1, -1}, 2));
    return bytes;
}

// A generator state from which PlaySound draws side S and pan P.
uint32_t StateFor(int S, int P) {
    // Tries states in turn until the two draws, in the order PlaySound makes them, give S and P.
    // The draws move RandomState on, so a caller must assign the returned state before playing.
    // Returns 0 if the search range ends without a match.
    for (uint32_t state = 0; SeedInSearch(state, 0); ++state) {
        RandomState = state;
        const int32_t s = Random(2);
        const int32_t p = Random(60);
        if (s == S && p == P) return state;
    }
    return 0;
}

// Members are initialised before SetUp runs, so the saved settings and hooks hold the values from
// before the test changed them.
class AudioTest : public ::testing::Test {
protected:
    TempDir Dir;
    std::string Path = Dir.Path() + "/";
    TSettings SavedSettings = Settings;
    std::function<int(TMixer&)> SavedOpen = OpenAudioDevice;
    std::function<void(TMixer&)> SavedClose = CloseAudioDevice;
    std::vector<std::pair<std::string, std::string>> Messages;
    std::function<void(const std::string&, const std::string&)> SavedBox;

    void SetUp() override {
        // With no open hook InitAudio still succeeds, and sound is only produced when a test calls
        // Listen.
        OpenAudioDevice = nullptr;
        CloseAudioDevice = nullptr;
        // The handler captures this fixture, so TearDown must put the previous one back before the
        // fixture is destroyed.
        SavedBox = SetMessageBoxHandler(
            [this](const std::string& text, const std::string& caption) { Messages.emplace_back(text, caption); });
        Settings.MusicVolume = 100;
        Settings.SoundVolume = 100;
        RandomState = 0;
    }
    void TearDown() override {
        // Runs first, while the test's own close hook is still installed, so the saved hook is not
        // called for a device this test opened.
        FreeAudio();
        SetAudioObserver(nullptr);
        SetMessageBoxHandler(SavedBox);
        OpenAudioDevice = SavedOpen;
        CloseAudioDevice = SavedClose;
        Settings = SavedSettings;
        RandomState = 0;
    }

    void WriteAll() {
        for (const char* name : Modules) Dir.Write(name, TuneMod());
        for (const char* name : Samples) Dir.Write(name, ToneOgg());
    }
};

// Each round offers a single file in a fresh directory, so exactly one handle may be set. For i =
// 17 the file is hit.ogg: SoundHandles[2] must be non-zero and everything else zero. The loops
// cover all 17 and 65 slots, including those with no file name.
TEST_F(AudioTest, LoadsEachFileOfTheTablesAtItsIndex) {
    for (int i = 0; i < 15 + 28; ++i) {
        const bool music = i < 15;
        const std::string name = music ? Modules[i] : Samples[i - 15];
        SCOPED_TRACE(name);
        TempDir only;
        only.Write(name, music ? TuneMod() : ToneOgg());
        ASSERT_TRUE(InitAudio(only.Path() + "/"));
        for (int m = 0; m < 17; ++m) EXPECT_EQ(MusicHandles[m] != 0, music && m == i) << "music " << m;
        for (int s = 0; s < 65; ++s) EXPECT_EQ(SoundHandles[s] != 0, !music && s == i - 15) << "sound " << s;
        FreeAudio();
    }
    EXPECT_TRUE(Messages.empty());
}

TEST_F(AudioTest, UnreadableFilesLeaveHandleZero) {
    Dir.Write("menu.mo3", std::string("not a module at all, just some text"));
    Dir.Write("laser.ogg", std::string("OggS but nothing else"));
    Dir.Write("hit.ogg", ToneOgg());
    ASSERT_TRUE(InitAudio(Path));
    EXPECT_EQ(MusicHandles[3], 0u);
    EXPECT_EQ(SoundHandles[0], 0u);
    EXPECT_NE(SoundHandles[2], 0u);
    EXPECT_TRUE(Messages.empty()) << "a missing or bad file reports nothing";
}

TEST_F(AudioTest, CraftedSamplesLoadAsHandleZeroAndTheGameStarts) {
    WriteAll();
    // WriteAll has already stored good files; these writes replace three of them. Sample 0 claims
    // a rate of 1 Hz and sample 5 is a second longer than the mixer's limit, so both must be
    // refused while the rest load.
    std::vector<uint8_t> oneHertz = SineOgg(440, 0.02);
    PatchOggRate(oneHertz, 1);
    Dir.Write("laser.ogg", oneHertz);
    Dir.Write("explarge.ogg", WriteOgg(SinePcm(440, TMixer::MaxSampleSeconds + 1, 0.3f, 1, 8000)));
    // A stereo link, then a mono one at another rate: it loads and plays.
    Dir.Write("hit.ogg", ChainOgg({SineOgg(440, 0.1, 0.3f, 2), SineOgg(440, 0.1, 0.3f, 1, 22050)}));
    ASSERT_TRUE(InitAudio(Path));
    for (int s = 0; s < SoundCount; ++s) EXPECT_EQ(SoundHandles[s] != 0, s != 0 && s != 5) << Samples[s];
    for (int m = 0; m < MusicCount; ++m) EXPECT_NE(MusicHandles[m], 0u) << Modules[m];
    EXPECT_TRUE(Messages.empty());

    RandomState = StateFor(0, 0);
    PlaySound(2, 0);
    // The two links last 0.1 s each. Listening for 0.19 s spans both but stops before the end, so
    // silence after the sample does not lower the average of 0.045.
    const TStereoEnergy e = Listen(GameMixer(), 0.19);
    EXPECT_NEAR(e.Left, 0.3 * 0.3 / 2, 0.005);
    EXPECT_NEAR(e.Right, 0.3 * 0.3 / 2, 0.005);
    PlaySound(0, 0);
    PlaySound(5, 0);
    // Lets the last hundredth of a second of hit.ogg run out, so the next measurement would only
    // hear samples 0 and 5.
    Listen(GameMixer(), 0.1);
    EXPECT_LT(Listen(GameMixer(), 0.1).Total(), Silent);
}

// The generator state is shared, so a call that skipped its draws because nothing is audible would
// shift every later random number.
TEST_F(AudioTest, EveryPlaySoundDrawsTwoNumbers) {
    Dir.Write("hit.ogg", ToneOgg());
    ASSERT_TRUE(InitAudio(Path));
    struct Case {
        int Index, Adjust, SoundVolume;
    };
    // Loaded, missing, outside the table, silent by volume, silent by adjust.
    for (const Case c :
         {Case{2, 0, 100}, Case{0, 0, 100}, Case{70, 0, 100}, Case{-1, 0, 100}, Case{2, 50, 0}, Case{2, -100, 100}}) {
        SCOPED_TRACE(testing::Message() << "index " << c.Index << " adjust " << c.Adjust);
        Settings.SoundVolume = c.SoundVolume;
        RandomState = 1234567;
        // Only the number of draws matters here: the range passed to Random does not affect how
        // the state advances, so two calls with 1 stand for the side and pan draws.
        Random(1);
        Random(1);
        const uint32_t expected = RandomState;
        RandomState = 1234567;
        PlaySound(c.Index, c.Adjust);
        EXPECT_EQ(RandomState, expected);
    }
}

TEST_F(AudioTest, MissingOrSilentSoundsPlayNothing) {
    Dir.Write("hit.ogg", ToneOgg());
    ASSERT_TRUE(InitAudio(Path));
    PlaySound(0, 0);   // not loaded
    PlaySound(70, 0);  // outside the table
    EXPECT_LT(Listen(GameMixer(), 0.05).Total(), Silent);
}

// The gain is volume / 100 * (1 + adjust / 100), not below zero. Volume 50 with adjust 50 gives
// 0.5 * 1.5 = 0.75. Energy goes with the square of the gain, so that case expects 0.5625 * 0.045,
// about 0.0253, per channel.
TEST_F(AudioTest, VolumeComesFromSettingsAndAdjust) {
    Dir.Write("hit.ogg", ToneOgg());
    ASSERT_TRUE(InitAudio(Path));
    // Pan 0 leaves both channels at the same level, so left and right can share one expected
    // value.
    const uint32_t centre = StateFor(0, 0);
    const double full = 0.3 * 0.3 / 2;
    struct Case {
        int SoundVolume, Adjust;
        double Gain;
    };
    // Adjust -150 would give a gain of -0.5 without the lower bound, which is an audible inverted
    // tone rather than silence.
    const Case cases[] = {
        {100, 0, 1},    {100, -60, 0.4}, {50, 50, 0.75}, {100, 50, 1.5}, {40, 0, 0.4},
        {100, -100, 0}, {100, -150, 0},  {0, 50, 0},     {0, -50, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "volume " << c.SoundVolume << " adjust " << c.Adjust);
        Settings.SoundVolume = c.SoundVolume;
        RandomState = centre;
        PlaySound(2, c.Adjust);
        const TStereoEnergy e = Listen(GameMixer(), 0.05);
        EXPECT_NEAR(e.Left, full * c.Gain * c.Gain, full * 0.03);
        EXPECT_NEAR(e.Right, full * c.Gain * c.Gain, full * 0.03);
        // A volume change applies from the next sound: the one playing keeps its volume.
        Settings.SoundVolume = 100 - c.SoundVolume;
        const TStereoEnergy later = Listen(GameMixer(), 0.05);
        EXPECT_NEAR(later.Left, e.Left, full * 0.03);
        // Plays out the remaining 0.4 s of the tone, so it does not add to the next case.
        Listen(GameMixer(), 0.5);
    }
}

TEST_F(AudioTest, PanFollowsTheTwoDraws) {
    Dir.Write("hit.ogg", ToneOgg());
    ASSERT_TRUE(InitAudio(Path));
    const double full = 0.3 * 0.3 / 2;
    // The first draw picks the side (1: left), the second how far (in hundredths).
    for (const auto& [side, pan] : {std::pair{0, 59}, std::pair{1, 59}, std::pair{0, 25}, std::pair{1, 10}}) {
        SCOPED_TRACE(testing::Message() << "side " << side << " pan " << pan);
        RandomState = StateFor(side, pan);
        PlaySound(2, 0);
        const TStereoEnergy e = Listen(GameMixer(), 0.05);
        // Only the far channel is reduced; the near one stays at full level. Pan 59 leaves 0.41 of
        // the amplitude there, so 0.1681 of the energy.
        const double far = (1 - pan / 100.0) * (1 - pan / 100.0) * full;
        EXPECT_NEAR(side == 1 ? e.Left : e.Right, full, full * 0.03);
        EXPECT_NEAR(side == 1 ? e.Right : e.Left, far, full * 0.03);
        Listen(GameMixer(), 0.5);
    }
}

TEST_F(AudioTest, FourthSoundTakesOverTheOldest) {
    Dir.Write("hit.ogg", ToneOgg());
    ASSERT_TRUE(InitAudio(Path));
    // The four starts span just 0.04 s of a half-second tone, so none ends by itself. Three
    // remaining voices mean the fourth start replaced one.
    for (int i = 0; i < 4; ++i) {
        PlaySound(2, 0);
        Listen(GameMixer(), 0.01);
    }
    EXPECT_EQ(GameMixer().ActiveVoices(SoundHandles[2]), 3);
}

TEST_F(AudioTest, PlayMusicStopsTheOtherAndRestarts) {
    WriteAll();
    ASSERT_TRUE(InitAudio(Path));
    PlayMusic(0);
    const double first = Listen(GameMixer(), 0.1).Total();
    EXPECT_GT(first, 0.01);
    PlayMusic(3);
    EXPECT_FALSE(GameMixer().MusicPlaying(MusicHandles[0]));
    EXPECT_TRUE(GameMixer().MusicPlaying(MusicHandles[3]));
    // All modules hold the same tune, so equal energy proves a clean switch: a leftover first tune
    // would add to it, and a start other than the beginning would reach the silent part sooner.
    EXPECT_NEAR(Listen(GameMixer(), 0.1).Total(), first, first * 0.01) << "one tune alone, from its start";
    Listen(GameMixer(), 0.1);
    // This window covers 0.2 to 0.3 s of the tune, after its note ended at 0.16 s. The restart
    // below must therefore bring the note back.
    EXPECT_LT(Listen(GameMixer(), 0.1).Total(), Silent);
    PlayMusic(3);
    EXPECT_NEAR(Listen(GameMixer(), 0.1).Total(), first, first * 0.01) << "restarted while playing";
    StopMusic();
    EXPECT_FALSE(GameMixer().MusicPlaying(MusicHandles[3]));
    EXPECT_LT(Listen(GameMixer(), 0.05).Total(), Silent);
    // Index 16 is a slot in the table without a file, and 40 lies beyond the table. Neither may
    // start anything.
    PlayMusic(16);  // no module there
    PlayMusic(40);
    EXPECT_LT(Listen(GameMixer(), 0.05).Total(), Silent);
}

TEST_F(AudioTest, LevelMusicRepeatsByItsJumpsAndAJingleEnds) {
    // Two sections of 0.32 s, a note then silence; the level music jumps back to its start.
    TModule level = SectionModule({true, false});
    PositionJump(level, 1, 7, 0);
    Dir.Write("music1.mo3", WriteMod(level));
    Dir.Write("levelcomplete.mo3", WriteMod(SectionModule({true, false})));
    ASSERT_TRUE(InitAudio(Path));

    PlayMusic(7);
    // One pass takes 0.64 s, so this skips five passes and the next 0.2 s falls within the note of
    // the sixth.
    Listen(GameMixer(), 0.64 * 5);
    EXPECT_GT(Listen(GameMixer(), 0.2).Total(), 0.01) << "the sixth pass sounds";
    EXPECT_TRUE(GameMixer().MusicPlaying(MusicHandles[7]));

    PlayMusic(2);
    EXPECT_GT(Listen(GameMixer(), 0.2).Total(), 0.01);
    // Together with the 0.2 s above this is 0.84 s, past the jingle's single pass of 0.64 s.
    Listen(GameMixer(), 0.64);
    EXPECT_FALSE(GameMixer().MusicPlaying(MusicHandles[2]));
    EXPECT_LT(Listen(GameMixer(), 0.64).Total(), Silent);
}

TEST_F(AudioTest, MusicVolumeFromSettingsIsHeardAtOnce) {
    Dir.Write("menu.mo3", TuneMod());
    ASSERT_TRUE(InitAudio(Path));
    PlayMusic(3);
    const double full = Listen(GameMixer(), 0.05).Total();
    Settings.MusicVolume = 50;
    PlayMusic(3);
    // Half the volume halves the amplitude, which leaves a quarter of the energy. Restarting the
    // tune makes both measurements cover the same 0.05 s.
    EXPECT_NEAR(Listen(GameMixer(), 0.05).Total(), full / 4, full * 0.01);
    Settings.MusicVolume = 0;
    // Applies the setting to the tune already playing, without restarting it. Volume 0 must mute
    // and not stop, since raising it again has to bring the note back. All windows up to there
    // total 0.09 s, within the 0.16 s note.
    ApplyMusicVolume();
    EXPECT_LT(Listen(GameMixer(), 0.02).Total(), Silent);
    Settings.MusicVolume = 100;
    ApplyMusicVolume();
    EXPECT_GT(Listen(GameMixer(), 0.02).Total(), 0.01);
    Settings.MusicVolume = 0;
    PlayMusic(3);
    EXPECT_LT(Listen(GameMixer(), 0.05).Total(), Silent);
}

TEST_F(AudioTest, FailedStartShowsTheErrorCode) {
    WriteAll();
    // A non-zero result from the hook makes InitAudio fail and appears in the message as the error
    // code. The files are all present, so the zero handles below come from the failed start.
    OpenAudioDevice = [](TMixer&) { return 23; };
    EXPECT_FALSE(InitAudio(Path));
    ASSERT_EQ(Messages.size(), 1u);
    EXPECT_EQ(Messages[0].first, "Error initializing audio!\r\n(Error code: 23)");
    EXPECT_EQ(Messages[0].second, "");
    EXPECT_EQ(MusicHandles[0], 0u);
    EXPECT_EQ(SoundHandles[0], 0u);
    FreeAudio();  // the main window still frees audio on its way out
}

TEST_F(AudioTest, FreeAudioReleasesEverythingAndClosesTheDevice) {
    WriteAll();
    int opens = 0, closes = 0;
    OpenAudioDevice = [&](TMixer&) {
        ++opens;
        return 0;
    };
    CloseAudioDevice = [&](TMixer&) { ++closes; };
    ASSERT_TRUE(InitAudio(Path));
    EXPECT_EQ(opens, 1);
    PlayMusic(0);
    PlaySound(5, 0);
    // Kept aside because FreeAudio clears the table. The old handle must no longer obtain a voice
    // afterwards.
    const uint32_t sample = SoundHandles[5];
    FreeAudio();
    EXPECT_EQ(closes, 1);
    for (uint32_t h : MusicHandles) EXPECT_EQ(h, 0u);
    for (uint32_t h : SoundHandles) EXPECT_EQ(h, 0u);
    EXPECT_EQ(GameMixer().TakeVoice(sample), 0u);
    EXPECT_LT(Listen(GameMixer(), 0.05).Total(), Silent);
    PlayMusic(0);
    PlaySound(5, 0);
    EXPECT_LT(Listen(GameMixer(), 0.05).Total(), Silent);
    // A repeated call must not close the device twice; TearDown relies on this, as it calls
    // FreeAudio once more.
    FreeAudio();
    EXPECT_EQ(closes, 1);
}

// InitAudio is not called here: the observer is told of a request even when nothing is loaded, and
// gets the index unchanged, even 70. Music reports an adjust of 0.
TEST_F(AudioTest, ObserverSeesEveryCall) {
    std::vector<std::tuple<std::string, int, int>> calls;
    SetAudioObserver([&](const char* what, int index, int adjust) { calls.emplace_back(what, index, adjust); });
    PlayMusic(3);
    PlaySound(7, -60);
    PlaySound(70, 10);
    EXPECT_EQ(calls,
              (std::vector<std::tuple<std::string, int, int>>{{"music", 3, 0}, {"sound", 7, -60}, {"sound", 70, 10}}));
}

}  // namespace
