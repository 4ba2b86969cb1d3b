// The intro and the ending through the real frame loop on the test data set: the logo ends into the intro,
// which plays to its end into the main menu; the last level won plays the ending, which leads to the
// high-score table.
#include <string>
#include <vector>

#include "bosses/final_boss.h"
#include "e2e_fixture.h"
#include "engine/audio.h"
#include "frame/zkmain.h"
#include "frontend/game_menu.h"
#include "frontend/intro.h"
#include "game/level.h"

namespace {

class IntroE2E : public GameE2E {
protected:
    void TearDown() override {
        GameE2E::TearDown();
        boss8::Report.BossActive = false;
    }
    // Runs frames while the screen state is State; the number of frames run.
    int FramesIn(int state, int limit) {
        int n = 0;
        while (ScreenState == state && n < limit && Frame()) ++n;
        return n;
    }
    // Some pixel of the rows Top to Bottom is not black.
    bool Drawn(int top, int bottom) {
        for (int y = top; y < bottom; y += 5)
            for (int x = 0; x < 640; x += 5)
                if (Screen().Pixel(x, y) != 0) return true;
        return false;
    }
};

TEST_F(IntroE2E, LogoEndsIntoTheIntroWhichPlaysToItsEndIntoTheMainMenu) {
    const int logo = FramesIn(0, 1000);
    ASSERT_EQ(ScreenState, 1);
    EXPECT_EQ(logo, 471);
    // The intro's first frame ran in the logo's last.
    ASSERT_FALSE(Music.empty());
    EXPECT_EQ(Music.back(), 4) << "the intro's music";
    EXPECT_EQ(Intro->Counter, 1);
    EXPECT_EQ(Intro->Pictures.Count(), 7);

    // The earth and its text, then the first scene's band.
    Frames(99);
    EXPECT_EQ(Intro->Counter, 100);
    EXPECT_FALSE(Drawn(0, 120));
    EXPECT_TRUE(Drawn(120, 360));
    EXPECT_TRUE(Drawn(360, 480));
    Frames(500);
    EXPECT_EQ(Intro->Phase, 1);

    // The rest plays by itself; in its 6900th frame the main menu takes over in the same frame.
    const int rest = FramesIn(1, 7000);
    EXPECT_EQ(ScreenState, 2);
    EXPECT_EQ(600 + rest, 6900);
    EXPECT_EQ(Intro->Counter, 6900);
    EXPECT_TRUE(Intro->Pictures.Empty()) << "unloaded";
    EXPECT_EQ(Intro->IntroMap, nullptr);
    EXPECT_EQ(Music.back(), 3) << "the menu's music";
    EXPECT_EQ(MenuIdleFrames, 1);
    Frames(10);
    EXPECT_EQ(ScreenState, 2);
}

TEST_F(IntroE2E, LastLevelWonPlaysTheEndingToItsEndAndThenTheHighScores) {
    // Past the logo and the intro to the main menu, then the game on level 12.
    StartLevel(12);

    // The final boss beaten: the level ends into the ending.
    Frames(10);
    boss8::Report.BossActive = true;
    boss8::Report.BossHealth = 0;
    for (int i = 0; i < 400 && ScreenState != 7; ++i) Frame();
    ASSERT_EQ(ScreenState, 7);
    EXPECT_EQ(LevelNumber, 0);
    EXPECT_EQ(Music.back(), 5) << "the ending's music";
    EXPECT_EQ(Intro->Phase, 6);
    EXPECT_EQ(Intro->Pictures.Count(), 2);

    // The pilot's fall down the shaft, drawn over the whole screen.
    Frames(100);
    EXPECT_TRUE(Drawn(0, 480));
    EXPECT_EQ(Intro->PilotY, -160 + 2 * (Intro->Counter));

    // It plays to its end; the main menu runs one frame and the high-score table follows.
    const int played = Intro->Counter + FramesIn(7, 4000);
    EXPECT_EQ(played, 3480);
    EXPECT_EQ(Intro->Counter, 3480);
    EXPECT_TRUE(Intro->Pictures.Empty()) << "unloaded";
    EXPECT_EQ(Intro->DropMap, nullptr);
    EXPECT_EQ(ScreenState, 2);
    EXPECT_EQ(Music.back(), 3);
    Frame();
    EXPECT_EQ(ScreenState, 13);
    EXPECT_TRUE(ScoresAfterGame);
}

}  // namespace
