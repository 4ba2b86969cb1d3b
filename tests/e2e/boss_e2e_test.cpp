// The boss of level 1 in the running game: it arrives at the right edge of the screen with its music
// and bar, is shot down by the player into a burning wreck, and its death brings the level-complete
// sign and then level 2 with a fresh boss report.
#include <string>
#include <vector>

#include "bosses/pigface.h"
#include "bosses/snakehead.h"
#include "e2e_fixture.h"
#include "engine/audio.h"
#include "engine/tile_map.h"
#include "frontend/game_menu.h"
#include "game/level.h"
#include "game/player.h"

namespace {

class BossE2E : public GameE2E {
protected:
    void TearDown() override {
        GameE2E::TearDown();
        boss1a::Report.BossActive = boss1b::Report.BossActive = false;
        boss1a::Report.BossHealth = boss1b::Report.BossHealth = 1;
    }

    // Into level 1 past its banner, with its boss loaded.
    void StartLevelOne() {
        StartLevel(1);
        Frames(120);  // the banner and the camera settle
        ASSERT_NE(Pigface, nullptr);
    }
};

TEST_F(BossE2E, LevelOnesBossShotDownCompletesTheLevelAndLoadsLevelTwo) {
    StartLevelOne();
    EXPECT_FALSE(boss1a::Report.BossActive);
    EXPECT_EQ(Level->GetBossHealth(), -1);
    // Where the spawn script starts it: the right edge of the screen, on the ground.
    Pigface->Spawn(MapScrollX + 640, 350, 2, 4);
    ASSERT_TRUE(Pigface->Slots[0].Active);
    ASSERT_FALSE(Music.empty());
    EXPECT_EQ(Music.back(), 6);
    Frame();
    EXPECT_TRUE(boss1a::Report.BossActive);
    EXPECT_EQ(Level->GetBossHealth(), TPigface::StartHitPoints);
    EXPECT_EQ(boss1a::Report.BossHealth, TPigface::StartHitPoints);

    // Weakened, then shot at its middle until it falls.
    Pigface->Slots[0].HitPoints = 40;
    const int32_t score = Player.Score;
    Player.Health = 100000;
    bool flashed = false;
    Key(SDL_SCANCODE_RETURN, true);
    for (int i = 0; i < 600 && boss1a::Report.BossHealth > 0; ++i) {
        const TPigfaceSlot& b = Pigface->Slots[0];
        MoveTo(b.X + b.Width[b.State] / 2 - MapScrollX, b.Y + b.Height[b.State] / 2 - MapScrollY);
        Frame();
        flashed = flashed || b.Variant == 1 || b.Variant == 3;
    }
    Key(SDL_SCANCODE_RETURN, false);
    ASSERT_LE(boss1a::Report.BossHealth, 0);
    EXPECT_TRUE(flashed);
    EXPECT_GE(Player.Score, score + TPigface::StartPoints);
    EXPECT_EQ(Level->GetBossHealth(), 0);
    // Died walking or attacking: a wreck that stays.
    EXPECT_TRUE(Pigface->Slots[0].Active);
    EXPECT_EQ(Pigface->Slots[0].State, 3);
    EXPECT_TRUE(boss1a::Report.BossActive);

    // The level-complete sign, then the next level.
    bool signMusic = false;
    for (int i = 0; i < 400 && LevelNumber == 1; ++i) {
        Frame();
        signMusic = signMusic || (!Music.empty() && Music.back() == 2);
    }
    EXPECT_TRUE(signMusic);
    ASSERT_EQ(LevelNumber, 2);
    EXPECT_EQ(Level->LevelNo, 2);
    EXPECT_EQ(Pigface, nullptr);
    ASSERT_NE(Snakehead, nullptr);
    EXPECT_FALSE(boss1b::Report.BossActive);
    EXPECT_EQ(boss1b::Report.BossHealth, 1);
    EXPECT_EQ(Snakehead->Count, 0);
    Frames(30);
    EXPECT_EQ(LevelNumber, 2);
    EXPECT_EQ(Level->GetBossHealth(), -1);
}

}  // namespace
