// The options screen, the information page and the high-score table.
#include <cstring>

#include "menu_fixture.h"
#include "platform/mixer.h"
#include "support/audio_probe.h"
#include "support/mod_writer.h"

namespace menutest {
namespace {

// Calls the menu's screen handlers directly, so one call stands for one frame. A screen's position
// and chosen entry live in globals, which lets a test set OptionsSlide or OptionsItem instead of
// playing its way there.
class ScreensTest : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        Load();
    }
    // The options panel in place (55 frames of sliding).
    void OptionsInPlace() {
        // The slide starts at 480 and loses 8 a call, so 480 - 8 * 55 = 40. A failed ASSERT here
        // ends only this helper, and the calling test runs on.
        for (int i = 0; i < 55; ++i) ASSERT_EQ(Menu.Handle_Options(), StateOptions);
        ASSERT_EQ(OptionsSlide, 40);
        Sounds.clear();
        Menu.Texts.clear();
    }
    // Runs one frame and then wipes the input, so a pressed flag must be set again before each
    // call. Tests that check whether the handler itself consumed a flag call Handle_Options
    // directly, because ClearInput would hide the answer.
    int Options() {
        const int r = Menu.Handle_Options();
        ClearInput();  // as the next frame's input poll would
        return r;
    }
    bool HasText(const TTextCall& t) const {
        return std::find(Menu.Texts.begin(), Menu.Texts.end(), t) != Menu.Texts.end();
    }
};

// A frame draws the panel first and steps after: call 55 leaves OptionsSlide at 40 but paints the
// panel at 48, and call 56 is the first to paint it at 40 and to show the arrow and the name.
TEST_F(ScreensTest, OptionsPanelRisesIn55FramesThenShowsArrowNameAndBars) {
    for (int i = 1; i <= 55; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Menu.Handle_Options(), StateOptions);
        EXPECT_EQ(OptionsSlide, 480 - 8 * i);
        EXPECT_EQ(Px(0, 0), Pix(BackgroundColor));
        EXPECT_EQ(Px(80, 107), 0) << "no arrow while the panel rises";
    }
    EXPECT_TRUE(Menu.Texts.empty());
    EXPECT_EQ(Px(160, 48), Pix(PanelColor)) << "panel drawn at (160, 48) on frame 55";

    Settings.Difficulty = 2;
    EXPECT_EQ(Menu.Handle_Options(), StateOptions);
    EXPECT_EQ(OptionsSlide, 40);
    EXPECT_EQ(Px(160, 40), Pix(PanelColor));
    EXPECT_EQ(Px(80, 107), Pix(ArrowFrame0));
    EXPECT_EQ(Menu.Texts, (std::vector<TTextCall>{{366, 124, "HARD"}}));
    EXPECT_EQ(Px(367, 124), Pix(GlyphColor)) << "the name is drawn with the menu font";
}

// A full bar is 300 by 15 pixels, at x 166 to 465, with the music bar at y 230 to 244 and the
// sound bar at y 300 to 314. Volume 50 whitens 150 columns, 166 to 315, so 316 is the first navy
// one.
TEST_F(ScreensTest, VolumeBarsAreNavyFramesFilledWhiteByThreePixelsAPoint) {
    Settings.MusicVolume = 50;
    Settings.SoundVolume = 0;
    OptionsInPlace();
    Options();
    const uint16_t navy = Pix(RGBColor(0, 0, 128)), white = Pix(RGBColor(255, 255, 255));
    EXPECT_EQ(Px(166, 230), white);
    EXPECT_EQ(Px(315, 244), white);
    EXPECT_EQ(Px(316, 230), navy);
    EXPECT_EQ(Px(465, 244), navy);
    EXPECT_NE(Px(466, 230), navy);
    EXPECT_NE(Px(166, 245), navy);
    EXPECT_NE(Px(165, 230), navy);
    EXPECT_EQ(Px(166, 300), navy) << "volume 0 has no white";
    EXPECT_EQ(Px(465, 314), navy);

    Settings.SoundVolume = 100;
    Options();
    EXPECT_EQ(Px(465, 314), white);
    EXPECT_NE(Px(466, 314), white);
}

// The difficulty goes 0, 1, 2 and back to 0. The click cases start from entries 3, 2 and 0 and
// must end on entry 0, while fire acts on the chosen entry and so starts on 0.
TEST_F(ScreensTest, DifficultyStepsAndWrapsByClickOrFire) {
    struct Case {
        bool click;
        int item;
        int before, after;
    } cases[] = {
        {true, 3, 0, 1}, {true, 2, 1, 2}, {true, 0, 2, 0}, {false, 0, 0, 1}, {false, 0, 1, 2}, {false, 0, 2, 0},
    };
    const char* names[] = {"EASY", "NORMAL", "HARD"};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.click ? "click " : "fire ") + std::to_string(c.before));
        OptionsSlide = 40;
        OptionsItem = c.item;
        Settings.Difficulty = c.before;
        Sounds.clear();
        if (c.click) {
            PointAt(480, 156);  // the box's far corner
            Clicked = true;
        } else {
            InputJustPressed[5] = 1;
        }
        // Called directly so that the cleared flags checked below are the handler's work and not
        // ClearInput's.
        EXPECT_EQ(Menu.Handle_Options(), StateOptions);
        EXPECT_EQ(Settings.Difficulty, c.after);
        EXPECT_EQ(OptionsItem, 0);
        EXPECT_EQ(Sounds, std::vector<int>{27});
        EXPECT_FALSE(Clicked);
        EXPECT_FALSE(InputJustPressed[5]);
        Menu.Texts.clear();
        Options();
        EXPECT_EQ(Menu.Texts, (std::vector<TTextCall>{{366, 124, names[c.after]}}));
    }
}

TEST_F(ScreensTest, FireOnAVolumeEntryDoesNothing) {
    OptionsInPlace();
    for (int item : {1, 2}) {
        OptionsItem = item;
        InputJustPressed[5] = 1;
        EXPECT_EQ(Menu.Handle_Options(), StateOptions);
        EXPECT_EQ(Settings.Difficulty, 0);
        EXPECT_TRUE(InputJustPressed[5]) << "nobody took it";
        // The handler leaves the flag set, so it has to be wiped here or the next entry would
        // start with an old press.
        ClearInput();
    }
    EXPECT_TRUE(Sounds.empty());
}

// Cases run past the limits: music from 3 goes 2, 1, 0 and stays there for the rest of its six
// frames. The panel is not put in place first, and the 27 frames in all are fewer than the 55 of
// its rise, so the keys must work while it is still moving.
TEST_F(ScreensTest, HeldKeysChangeTheChosenVolumeByOneAFrameWithin0To100) {
    struct Case {
        const char* name;
        int item;
        bool left, right;
        int start, frames, music, sound;
    } cases[] = {
        {"music down to 0", 1, true, false, 3, 6, 0, 12},
        {"music up to 100", 1, false, true, 97, 6, 100, 12},
        {"music both held", 1, true, true, 40, 3, 40, 12},
        {"sound down to 0", 2, true, false, 2, 5, 50, 0},
        {"sound up to 100", 2, false, true, 99, 4, 50, 100},
        {"difficulty entry ignores them", 0, false, true, 30, 3, 50, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Resets both volumes, so the one that a case does not touch is expected at its default,
        // 50 for music or 12 for sound.
        DefaultSettings(Settings, 0);
        if (c.item == 1) Settings.MusicVolume = c.start;
        if (c.item == 2) Settings.SoundVolume = c.start;
        OptionsItem = c.item;
        for (int f = 0; f < c.frames; ++f) {
            InputPressed[2] = c.left;
            InputPressed[3] = c.right;
            EXPECT_EQ(Options(), StateOptions);
        }
        EXPECT_EQ(Settings.MusicVolume, c.music);
        EXPECT_EQ(Settings.SoundVolume, c.sound);
        EXPECT_EQ(OptionsItem, c.item);
    }
    EXPECT_TRUE(Sounds.empty());
}

// The points pin the boxes' edges: 165, 192 and 400, 226 count as inside the music box and x 401
// as outside, while 165, 262 and 410, 296 count as inside the sound box. Left lowers and right
// raises the volume by one a frame, and doing so also chooses that box's entry.
TEST_F(ScreensTest, HeldButtonsOverTheBoxesChangeTheVolumesWithin0To100) {
    struct Case {
        const char* name;
        int x, y;
        bool left, right;
        int start, frames, music, sound, item;
    } cases[] = {
        {"left over music", 165, 192, true, false, 3, 6, 0, 12, 1},
        {"right over music", 400, 226, false, true, 98, 5, 100, 12, 1},
        {"left over sound", 165, 262, true, false, 4, 8, 50, 0, 2},
        {"right over sound", 410, 296, false, true, 95, 9, 50, 100, 2},
        {"no button over music", 200, 200, false, false, 50, 3, 50, 12, 4},
        {"beside the music box", 401, 200, true, false, 50, 3, 50, 12, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DefaultSettings(Settings, 0);
        (c.y < 250 ? Settings.MusicVolume : Settings.SoundVolume) = c.start;
        OptionsItem = 4;
        PointAt(c.x, c.y);
        // Set once for all frames: these flags survive the ClearInput in Options, so the test must
        // release them itself at the end.
        LeftHeld = c.left;
        RightHeld = c.right;
        for (int f = 0; f < c.frames; ++f) Options();
        EXPECT_EQ(Settings.MusicVolume, c.music);
        EXPECT_EQ(Settings.SoundVolume, c.sound);
        EXPECT_EQ(OptionsItem, c.item);
    }
    LeftHeld = RightHeld = false;
}

// The pointer is over the music box with the button down and a click pending. The first call
// spends itself on the click and leaves 50; the second, with the button still held, lowers it to
// 49.
TEST_F(ScreensTest, AClickTakesTheFrameFromTheHeldButton) {
    Settings.MusicVolume = 50;
    PointAt(200, 200);
    LeftHeld = true;
    Clicked = true;
    EXPECT_EQ(Menu.Handle_Options(), StateOptions);
    EXPECT_FALSE(Clicked);
    EXPECT_EQ(Settings.MusicVolume, 50);
    EXPECT_EQ(Menu.Handle_Options(), StateOptions);
    EXPECT_EQ(Settings.MusicVolume, 49);
}

// The music heard while the options screen runs, through the game's mixer.
class MusicVolumeTest : public ScreensTest {
protected:
    uint32_t Tune = 0;
    void SetUp() override {
        ScreensTest::SetUp();
        const std::vector<uint8_t> bytes = WriteMod(TuneModule(std::vector<int>(64, 12), 6));
        Tune = GameMixer().LoadMusic(bytes.data(), bytes.size());
        ASSERT_NE(Tune, 0u);
        MusicHandles[3] = Tune;
        // The volume is set before the tune starts, so that Full is measured at 100 and the tests
        // can compare against it.
        Settings.MusicVolume = 100;
        PlayMusic(3);
        Full = Heard();
        ASSERT_GT(Full, 1e-4);
    }
    // Frees the tune and empties its slot before the base class tears down, so that no later
    // PlayMusic finds a freed handle in slot 3.
    void TearDown() override {
        GameMixer().FreeMusic(Tune);
        MusicHandles[3] = 0;
        LeftHeld = RightHeld = false;
        ScreensTest::TearDown();
    }
    double Heard() { return Listen(GameMixer(), 0.02).Total(); }
    double Full = 0;
};

// Fifty frames take 100 to 50, and half the amplitude gives 0.5 * 0.5 = 0.25 of the energy. Sixty
// more reach 0 after fifty and must stay there for the last ten.
TEST_F(MusicVolumeTest, HeldButtonOverTheMusicBoxIsHeardAtOnceAndStopsAtZero) {
    PointAt(300, 210);
    LeftHeld = true;
    for (int f = 0; f < 50; ++f) Options();
    EXPECT_EQ(Settings.MusicVolume, 50);
    const double half = Heard();
    EXPECT_NEAR(half / Full, 0.25, 0.05) << "half the volume, a quarter of the energy";
    for (int f = 0; f < 60; ++f) Options();
    EXPECT_EQ(Settings.MusicVolume, 0);
    EXPECT_LT(Heard(), 1e-9);

    // Every frame with the pointer in the box applies the volume, button or not.
    LeftHeld = false;
    // Writing the setting alone changes nothing audible; the frame with the pointer in the box
    // passes it to the mixer.
    Settings.MusicVolume = 100;
    Options();
    EXPECT_NEAR(Heard() / Full, 1, 0.05);
    Settings.MusicVolume = 0;
    PointAt(300, 250);
    Options();
    EXPECT_NEAR(Heard() / Full, 1, 0.05) << "outside the box nothing is applied";
}

TEST_F(MusicVolumeTest, HeldKeysOnTheMusicEntryAreHeardAtOnce) {
    Settings.MusicVolume = 3;
    OptionsItem = 1;
    // Keeps the pointer off the music box, where each frame would apply the volume anyway and hide
    // a missing update from the keys.
    PointAt(0, 0);
    for (int f = 0; f < 5; ++f) {
        InputPressed[2] = 1;
        Options();
    }
    EXPECT_EQ(Settings.MusicVolume, 0);
    EXPECT_LT(Heard(), 1e-9);
    for (int f = 0; f < 100; ++f) {
        InputPressed[3] = 1;
        Options();
    }
    EXPECT_EQ(Settings.MusicVolume, 100);
    EXPECT_NEAR(Heard() / Full, 1, 0.05);
}

// Entries run from 0, the difficulty, to 4, back. Browsing stops at both ends but still plays
// sound 26. Leaving puts OptionsSlide back to 480 for the next visit. Down is handled before fire,
// so both in one frame move from 3 to 4 and leave at once with sounds 26 and 27. Leaving by fire
// on back resets the choice to 0, while a click on back leaves it on 4.
TEST_F(ScreensTest, OptionsEntriesBrowseAndLeave) {
    struct Case {
        const char* name;
        int item;
        int clickX, clickY;  // -1: no click
        bool up, down, fire;
        int result, itemAfter, slide;
        std::vector<int> sounds;
        bool holds;
    } cases[] = {
        {"down", 0, -1, -1, false, true, false, StateOptions, 1, 40, {26}, false},
        {"down on back", 4, -1, -1, false, true, false, StateOptions, 4, 40, {26}, false},
        {"up on difficulty", 0, -1, -1, true, false, false, StateOptions, 0, 40, {26}, false},
        {"click on high scores", 1, 165, 332, false, false, false, StateHiScores, 3, 480, {27}, false},
        {"click on back", 1, 232, 436, false, false, false, StateMainMenu, 4, 480, {27}, true},
        {"fire on high scores", 3, -1, -1, false, false, true, StateHiScores, 3, 480, {27}, false},
        {"fire on back", 4, -1, -1, false, false, true, StateMainMenu, 0, 480, {27}, true},
        {"down to back and fire", 3, -1, -1, false, true, true, StateMainMenu, 0, 480, {26, 27}, true},
        {"click beside the boxes", 2, 351, 340, false, false, false, StateOptions, 2, 40, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OptionsSlide = 40;
        OptionsItem = c.item;
        Sounds.clear();
        if (c.clickX >= 0) {
            PointAt(c.clickX, c.clickY);
            Clicked = true;
        }
        InputJustPressed[0] = c.up;
        InputJustPressed[1] = c.down;
        InputJustPressed[5] = c.fire;
        const long flips = DXDraw.FlipCount();
        EXPECT_EQ(Menu.Handle_Options(), c.result);
        EXPECT_EQ(OptionsItem, c.itemAfter);
        EXPECT_EQ(OptionsSlide, c.slide);
        EXPECT_EQ(Sounds, c.sounds);
        EXPECT_EQ(DXDraw.FlipCount() - flips, c.holds ? 9 : 0) << "the picture is held before the main menu";
        EXPECT_FALSE(Clicked);
        EXPECT_FALSE(InputJustPressed[0] || InputJustPressed[1] || InputJustPressed[5]);
        ClearInput();
    }
}

TEST_F(ScreensTest, InformationPageRisesIn220FramesAndLeavesOnFireOrClickAtAnyTime) {
    for (int i = 1; i <= 230; ++i) EXPECT_EQ(Menu.Handle_Info(), StateInfo) << i;
    EXPECT_EQ(InfoSlide, 40);
    EXPECT_EQ(Px(160, 40), Pix(InfoColor));
    EXPECT_EQ(Px(160, 39), 0) << "it stops at 40";
    EXPECT_EQ(Px(0, 0), Pix(BackgroundColor));
    EXPECT_TRUE(Sounds.empty());

    struct Case {
        const char* name;
        int calls;  // from arrival; the last one has the input
        bool click, fire;
    } cases[] = {{"click at once", 1, true, false},
                 {"fire at once", 1, false, true},
                 {"fire midway", 100, false, true},
                 {"click at rest", 300, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InfoSlide = 480;
        Sounds.clear();
        // Uses up the calls without input, so the last call of the case is the one that leaves;
        // 300 calls put it well after the page has come to rest.
        for (int i = 1; i < c.calls; ++i) ASSERT_EQ(Menu.Handle_Info(), StateInfo);
        Clicked = c.click;
        InputJustPressed[5] = c.fire;
        const long flips = DXDraw.FlipCount();
        EXPECT_EQ(Menu.Handle_Info(), StateMainMenu);
        EXPECT_EQ(DXDraw.FlipCount() - flips, 9);
        EXPECT_EQ(InfoSlide, 480);
        EXPECT_FALSE(Clicked);
        EXPECT_FALSE(InputJustPressed[5]);
        EXPECT_EQ(Sounds, std::vector<int>{27});
    }
}

// Fills the table with different names, Aname to Jname, and scores falling from 90000 to 81000, so
// a swapped or repeated row would show. The fifth name is then overwritten.
class HiScoresTest : public ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        for (int i = 0; i < 10; ++i) {
            SetHiScoreName(HiScores.Names[i], std::string(1, char('A' + i)) + "name");
            HiScores.Scores[i] = 90000 - 1000 * i;
        }
        // A slot whose length byte says 200 shows its 32 characters.
        std::memset(HiScores.Names[4].Text, 'Q', 32);
        HiScores.Names[4].Length = 200;
    }
};

TEST_F(HiScoresTest, TableRisesIn115FramesWithRowsEvery40Pixels) {
    for (int i = 1; i <= 115; ++i) EXPECT_EQ(Menu.Handle_HiScores(), StateHiScores);
    EXPECT_EQ(HiSlide, 20);
    // Call 1 draws 21 texts: the title, then a name and a score for each of ten rows. They stand
    // at the position before the step, the title at 480 and the first row 40 below it.
    const std::vector<TTextCall> first(Menu.Texts.begin(), Menu.Texts.begin() + 21);
    EXPECT_EQ(first.front(), (TTextCall{220, 480, "TOP SCORERS"})) << "drawn where the title stood";
    EXPECT_EQ(first[1].Y, 520);

    Menu.Texts.clear();
    EXPECT_EQ(Menu.Handle_HiScores(), StateHiScores);
    EXPECT_EQ(HiSlide, 20);
    std::vector<TTextCall> expected{{220, 20, "TOP SCORERS"}};
    for (int i = 0; i < 10; ++i) {
        const int y = 20 + 40 * (i + 1);
        const std::string name = i == 4 ? std::string(32, 'Q') : std::string(1, char('A' + i)) + "name";
        // Row 10, whose number has two digits, starts 17 pixels further left than the others.
        expected.push_back({i == 9 ? 23 : 40, y, std::to_string(i + 1) + ".  " + name});
        expected.push_back({450, y, std::to_string(90000 - 1000 * i)});
    }
    EXPECT_EQ(Menu.Texts, expected);
    // The texts reach the picture through the menu font over the background.
    EXPECT_EQ(Px(221, 20), Pix(GlyphColor));
    EXPECT_EQ(Px(24, 420), Pix(GlyphColor));
    EXPECT_EQ(Px(451, 420), Pix(GlyphColor));
    EXPECT_EQ(Px(0, 0), Pix(BackgroundColor));
}

TEST_F(HiScoresTest, FireOrClickLeavesEvenWhileTheTableRises) {
    for (const bool click : {true, false}) {
        for (const int calls : {1, 50, 200}) {
            SCOPED_TRACE(std::string(click ? "click" : "fire") + " on call " + std::to_string(calls));
            HiSlide = 480;
            Sounds.clear();
            for (int i = 1; i < calls; ++i) ASSERT_EQ(Menu.Handle_HiScores(), StateHiScores);
            Clicked = click;
            InputJustPressed[5] = !click;
            const long flips = DXDraw.FlipCount();
            EXPECT_EQ(Menu.Handle_HiScores(), StateOptions);
            EXPECT_EQ(HiSlide, 480);
            EXPECT_FALSE(Clicked);
            EXPECT_FALSE(InputJustPressed[5]);
            EXPECT_EQ(Sounds, std::vector<int>{27});
            EXPECT_EQ(DXDraw.FlipCount(), flips) << "the frame loop holds the picture when it needs to";
        }
    }
}

}  // namespace
}  // namespace menutest
