// The bosses of level 6 in the running game: the frog machine, started near the player, rises with
// its music and bar; shot down, it releases the frog man, during whose fall the bar holds; the frog
// man's landing re-scales the bar to his health, and his death completes the level, which loads
// level 7.
#include <string>
#include <vector>

#include "bosses/frog_machine.h"
#include "e2e_fixture.h"
#include "engine/audio.h"
#include "engine/tile_map.h"
#include "frontend/game_menu.h"
#include "game/level.h"
#include "game/player.h"

namespace {

class FrogMachineE2E : public GameE2E {
protected:
    void TearDown() override {
        GameE2E::TearDown();
        boss2::Report.BossActive = false;
        boss2::Report.BossHealth = 1;
    }

    // Into level 6 past its banner, with both its bosses loaded.
    void StartLevelSix() {
        StartLevel(6);
        Frames(120);  // the banner and the camera settle
        ASSERT_NE(Boss2, nullptr);
        ASSERT_NE(Frogman, nullptr);
    }
};

TEST_F(FrogMachineE2E, TheMachineFallsTheFrogManLandsAndHisDeathCompletesTheLevel) {
    StartLevelSix();
    EXPECT_EQ(Level->GetBossHealth(), -1);
    Player.Health = 100000;
    // Near the player, low in the scene: it rises at once.
    Boss2->Spawn(Player.PlayerX - 100, MapScrollY + 250, 5);
    ASSERT_TRUE(Boss2->Active);
    ASSERT_FALSE(Music.empty());
    EXPECT_EQ(Music.back(), 6);
    Frame();
    EXPECT_EQ(Boss2->State, 1);
    EXPECT_EQ(Level->GetBossHealth(), TBoss2::StartHitPoints);
    for (int i = 0; i < 400 && !Boss2->Engaged; ++i) Frame();
    ASSERT_TRUE(Boss2->Engaged);

    // Weakened, then shot at its middle until it goes.
    Boss2->HitPoints = 40;
    const int32_t score = Player.Score;
    Key(SDL_SCANCODE_RETURN, true);
    for (int i = 0; i < 600 && Boss2->Active; ++i) {
        MoveTo(Boss2->X + Boss2->Width / 2 - MapScrollX, Boss2->Y + 60 - MapScrollY);
        Frame();
    }
    Key(SDL_SCANCODE_RETURN, false);
    ASSERT_FALSE(Boss2->Active);
    EXPECT_GE(Player.Score, score + TBoss2::StartPoints);
    ASSERT_EQ(Frogman->Count, 1);
    const TFrogmanSlot& f = Frogman->Slots[0];

    // While he falls the bar holds at 1 with no scale; his first reading sets the new full mark.
    int falling = 0;
    for (int i = 0; i < 600 && f.Dropping; ++i) {
        EXPECT_EQ(Level->GetBossHealth(), 1);
        EXPECT_EQ(Level->BossMaxHealth, -1);
        EXPECT_NE(Level->LevelNo, 7);
        Frame();
        ++falling;
    }
    ASSERT_FALSE(f.Dropping);
    EXPECT_GT(falling, 0);
    Frame();
    EXPECT_EQ(Level->GetBossHealth(), TFrogman::StartHitPoints);
    EXPECT_EQ(Level->BossMaxHealth, TFrogman::StartHitPoints);
    EXPECT_EQ(Level->LevelNo, 6);

    // Weakened and shot down, he completes the level.
    Frogman->Slots[0].HitPoints = 30;
    Key(SDL_SCANCODE_RETURN, true);
    for (int i = 0; i < 600 && Frogman->Slots[0].Active; ++i) {
        MoveTo(f.X + f.Width / 2 - MapScrollX, f.Y + f.Height / 2 - MapScrollY);
        Frame();
    }
    Key(SDL_SCANCODE_RETURN, false);
    ASSERT_FALSE(Frogman->Slots[0].Active);
    EXPECT_EQ(Level->GetBossHealth(), 0);
    for (int i = 0; i < 400 && Level->LevelNo == 6; ++i) Frame();
    ASSERT_EQ(Level->LevelNo, 7);
    EXPECT_EQ(Boss2, nullptr);
}

}  // namespace
