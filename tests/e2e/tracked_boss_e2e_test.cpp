// The boss of level 8 in the running game: started where the spawn script starts it, it brings its
// music and bar, turns toward the player and fires; shot down, it stays as a burning wreck and its
// death completes the level, which loads level 9 with a fresh boss report.
#include <string>
#include <vector>

#include "bosses/octopus.h"
#include "bosses/tracked_boss.h"
#include "e2e_fixture.h"
#include "engine/audio.h"
#include "engine/tile_map.h"
#include "frontend/game_menu.h"
#include "game/level.h"
#include "game/player.h"
#include "game/weapons.h"

namespace {

class TrackedBossE2E : public GameE2E {
protected:
    void TearDown() override {
        GameE2E::TearDown();
        boss4::Report.BossActive = boss5::Report.BossActive = false;
        boss4::Report.BossHealth = boss5::Report.BossHealth = 1;
    }

    // Into level 8 past its banner, with its boss loaded.
    void StartLevelEight() {
        StartLevel(8);
        Frames(120);  // the banner and the camera settle
        ASSERT_NE(BossTracks, nullptr);
    }
};

TEST_F(TrackedBossE2E, LevelEightsBossTurnsFiresAndShotDownCompletesTheLevel) {
    StartLevelEight();
    EXPECT_FALSE(boss4::Report.BossActive);
    EXPECT_EQ(Level->GetBossHealth(), -1);
    Player.Health = 100000;
    // As the spawn script starts it: at the right edge of the screen.
    BossTracks->Spawn(MapScrollX + 640, 400, 5);
    ASSERT_TRUE(BossTracks->Slots[0].Active);
    ASSERT_FALSE(Music.empty());
    EXPECT_EQ(Music.back(), 6);
    Frame();
    EXPECT_TRUE(boss4::Report.BossActive);
    EXPECT_EQ(Level->GetBossHealth(), TBossTracks::StartHitPoints);

    // The player is to its left: it keeps facing left, rolls in and fires level shots that way.
    const TBossTracksSlot& b = BossTracks->Slots[0];
    const int32_t x0 = b.X;
    bool leftShot = false;
    for (int i = 0; i < 200; ++i) {
        Frame();
        for (int s = 0; s < Weapon->EnemyShotCount; ++s)
            leftShot = leftShot || (Weapon->EnemyShots[s].Image == 7 && Weapon->EnemyShots[s].DX < 0);
    }
    EXPECT_TRUE(leftShot);
    EXPECT_LT(b.X, x0);
    EXPECT_EQ(b.Frame[0], 0);

    // Weakened, then shot at its upper body until it falls.
    BossTracks->Slots[0].HitPoints = 40;
    const int32_t score = Player.Score;
    bool flashed = false;
    Key(SDL_SCANCODE_RETURN, true);
    for (int i = 0; i < 600 && boss4::Report.BossHealth > 0; ++i) {
        MoveTo(b.X + b.Width[0] / 2 - MapScrollX, b.Y - 120 + b.Height[0] / 2 - MapScrollY);
        Frame();
        flashed = flashed || b.Variant == 1;
    }
    Key(SDL_SCANCODE_RETURN, false);
    ASSERT_LE(boss4::Report.BossHealth, 0);
    EXPECT_TRUE(flashed);
    EXPECT_GE(Player.Score, score + TBossTracks::StartPoints);
    EXPECT_EQ(Level->GetBossHealth(), 0);
    EXPECT_TRUE(BossTracks->Slots[0].Active);
    EXPECT_EQ(BossTracks->Slots[0].Wrecked, 1);

    // The level-complete sign, then the next level.
    for (int i = 0; i < 400 && Level->LevelNo == 8; ++i) Frame();
    ASSERT_EQ(Level->LevelNo, 9);
    EXPECT_EQ(BossTracks, nullptr);
    ASSERT_NE(Octo, nullptr);
    EXPECT_FALSE(boss5::Report.BossActive);
    EXPECT_EQ(boss5::Report.BossHealth, 1);
}

}  // namespace
