// A game on the test data set through the real frame loop: level 1 runs, is left back to the front end,
// a beaten boss leads to the next level, and the last level's boss to the ending.
#include <string>
#include <vector>

#include "bosses/final_boss.h"
#include "bosses/pigface.h"
#include "e2e_fixture.h"
#include "engine/audio.h"
#include "frontend/game_menu.h"
#include "game/level.h"
#include "game/panel.h"
#include "game/player.h"

namespace {

// Runs whole levels on the real frame loop and checks what each way out of one leaves behind: the
// level number, the music and the boss objects. Boss fights are skipped by writing the boss's
// global report directly, so TearDown clears the active flags, which would otherwise outlive the
// test.
class LevelE2E : public GameE2E {
protected:
    void TearDown() override {
        GameE2E::TearDown();
        boss1a::Report.BossActive = boss8::Report.BossActive = false;
    }
};

TEST_F(LevelE2E, LevelOneRunsAndIsLeftForTheFrontEnd) {
    StartLevel(1);
    EXPECT_EQ(Panel->StageName, "The Forest - PigFace");
    ASSERT_FALSE(Music.empty());
    EXPECT_EQ(Music.back(), 7);
    EXPECT_NE(Pigface, nullptr);
    Frames(400);
    ASSERT_EQ(LevelNumber, 1);
    // Ten frames of slack, so the level's own counter need not match the 400 frames run.
    EXPECT_GE(Level->FrameNo, 390);
    EXPECT_FALSE(Level->BannerActive);
    EXPECT_GT(Player.Health, 0);

    // One frame must be enough to unload the level and start the menu music.
    Level->ExitLevel = true;
    Frame();
    EXPECT_EQ(LevelNumber, 0);
    EXPECT_EQ(Level->LevelNo, -1);
    EXPECT_EQ(Pigface, nullptr);
    EXPECT_EQ(Level->Maps, nullptr);
    EXPECT_EQ(Music.back(), 3) << "the menu music";
    Frames(100);
    EXPECT_EQ(LevelNumber, 0);
    EXPECT_TRUE(Running);
}

TEST_F(LevelE2E, BeatenBossLoadsTheNextLevel) {
    StartLevel(1);
    Frames(10);
    Player.Score = 1234;
    // An active boss with 0 health counts as beaten, so no shot is needed.
    boss1a::Report.BossActive = true;
    boss1a::Report.BossHealth = 0;
    Frames(330);
    ASSERT_EQ(LevelNumber, 2);
    EXPECT_EQ(Level->LevelNo, 2);
    EXPECT_EQ(Panel->StageName, "The Forest - SnakeHead");
    EXPECT_EQ(Pigface, nullptr);
    EXPECT_NE(Snakehead, nullptr);
    EXPECT_EQ(Player.Score, 1234) << "the player carries over";
    // Level 2 must hold, not be completed in turn by the first boss's defeat.
    Frames(30);
    EXPECT_EQ(LevelNumber, 2);
}

TEST_F(LevelE2E, LastBossBeatenRunsTheEnding) {
    StartLevel(12);
    Frames(10);
    // A score of 0 should miss the high-score table, whose name entry would wait for a key before
    // the ending.
    Player.Score = 0;
    boss8::Report.BossActive = true;
    boss8::Report.BossHealth = 0;
    bool ending = false;
    // Stops at the ending's first frame, so the checks below see the state right after the switch.
    for (int i = 0; i < 330 && !ending; ++i) {
        Frame();
        ending = ScreenState == 7;
    }
    EXPECT_TRUE(ending);
    EXPECT_EQ(LevelNumber, 0);
    EXPECT_EQ(Music.back(), 5) << "the ending's music";
    EXPECT_EQ(Level->LevelNo, -1);
    EXPECT_FALSE(Level->GameFinished);
}

}  // namespace
