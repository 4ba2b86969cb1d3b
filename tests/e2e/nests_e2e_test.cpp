// A hive in the running game on level 1: put in front of the player it sends out dragonflies, and
// shot down it stays where it stood as a smouldering wreck that scored once.
#include "e2e_fixture.h"
#include "enemies/homing_fliers.h"
#include "enemies/nests.h"
#include "engine/tile_map.h"
#include "frontend/game_menu.h"
#include "frontend/select_char.h"
#include "game/explode.h"
#include "game/level.h"
#include "game/player.h"

namespace {

class NestsE2E : public GameE2E {
protected:
    // Into level 1 past its banner, with the hives and the dragonflies loaded.
    void StartLevelOne() {
        StartLevel(1);
        Frames(120);  // the banner and the camera settle
        ASSERT_NE(Hive, nullptr);
        ASSERT_NE(Dfly, nullptr);
    }
};

TEST_F(NestsE2E, AHiveReleasesDragonfliesAndIsShotIntoALastingWreck) {
    StartLevelOne();
    int slot = -1;
    for (int i = 0; i < THive::SlotCount && slot < 0; ++i)
        if (!Hive->Slots[i].Active) slot = i;
    ASSERT_GE(slot, 0);
    const int h = Hive->Sprite->ImageHeight(0);
    Hive->Spawn(Player.PlayerX + 220, Player.PlayerY + Player.PlayerH / 2 - h / 2, 1);
    const THiveSlot& s = Hive->Slots[slot];
    ASSERT_TRUE(s.Active);
    ASSERT_LT(Dfly->Count, 14);
    const int32_t flies = Dfly->Count;
    Frames(45);
    EXPECT_GT(Dfly->Count, flies);

    // Fewer hit points so that a short burst of fire brings it down.
    Hive->Slots[slot].HitPoints = 30;
    const int32_t score = Player.Score;
    MoveTo(s.X + s.Width / 2 - MapScrollX, s.Y + s.Height / 2 - MapScrollY);
    Frame();
    Key(SDL_SCANCODE_RETURN, true);
    for (int i = 0; i < 240 && !s.Wrecked; ++i) Frame();
    Key(SDL_SCANCODE_RETURN, false);
    ASSERT_TRUE(s.Wrecked);
    EXPECT_GE(Player.Score, score + 900);
    const int32_t wrecked = Player.Score;
    const int32_t x = s.X, y = s.Y;
    // It keeps its slot and place, and smoulders: every 30 frames a small burst goes off above it.
    auto smouldering = [&] {
        for (int p = 0; p < Explode->Count; ++p) {
            const TParticle& e = Explode->Entries[p];
            if (e.Active && e.Anim == 1 && e.X == x - 8 && e.Y == y - 24) return true;
        }
        return false;
    };
    int bursts = 0;
    bool was = smouldering();
    for (int i = 0; i < 90; ++i) {
        Frame();
        const bool is = smouldering();
        if (is && !was) ++bursts;
        was = is;
    }
    EXPECT_TRUE(s.Active);
    EXPECT_EQ(s.X, x);
    EXPECT_EQ(s.Y, y);
    EXPECT_EQ(bursts, 3);
    // Scored once: whatever else the player hit since, the hive gave no second 900.
    EXPECT_LT(Player.Score, wrecked + 900);
}

}  // namespace
