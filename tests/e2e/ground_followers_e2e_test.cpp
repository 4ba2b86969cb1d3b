// A ground follower in the running game on level 4: a mine robot dropped ahead of the player lands
// on the level's ground, crawls along it into the player and goes off, for its score and a jewel.
#include "e2e_fixture.h"
#include "enemies/ground_followers.h"
#include "engine/collision_map.h"
#include "frontend/game_menu.h"
#include "game/jewels.h"
#include "game/level.h"
#include "game/player.h"

namespace {

class GroundFollowersE2E : public GameE2E {
protected:
    // Into level 4 past its banner, with the mine robots loaded.
    void StartLevelFour() {
        StartLevel(4);
        Frames(120);  // the banner and the camera settle
        ASSERT_NE(Minebot, nullptr);
    }

    static int NextFreeSlot() {
        for (int i = 0; i < TMinebot::SlotCount; ++i)
            if (!Minebot->Slots[i].Active) return i;
        return -1;
    }
};

TEST_F(GroundFollowersE2E, AMineRobotLandsCrawlsIntoThePlayerAndGoesOff) {
    StartLevelFour();
    const int slot = NextFreeSlot();
    ASSERT_GE(slot, 0);
    const int w = Minebot->Sprite->ImageWidth(0), h = Minebot->Sprite->ImageHeight(0);
    ASSERT_GT(h, 0);
    // 40 px above the ground the player stands on, 200 px ahead of it.
    const int feet = Player.PlayerY + Player.PlayerH;
    Minebot->Spawn(Player.PlayerX + 200, feet - h - 40, 2, 9);
    const auto& m = Minebot->Slots[slot];
    const int startY = m.Y;
    Frame();
    ASSERT_TRUE(m.Active);
    EXPECT_GT(m.Y, startY) << "it drops onto the ground";
    EXPECT_NE(TestCollision(m.X + w / 2, m.Y + h), 0) << "and stands on it";
    // Jewels floating or already picked up: it drops one where the player stands.
    auto jewels = [] {
        int n = Jewel->Count;
        for (int32_t j : Player.Jewels) n += j;
        return n;
    };
    const int32_t health = Player.Health, score = Player.Score, before = jewels();
    for (int i = 0; i < 300 && m.Active; ++i) Frame();
    EXPECT_FALSE(m.Active);
    EXPECT_LE(Player.Health, health - 9);
    EXPECT_GE(Player.Score, score + 120);
    Frames(5);
    EXPECT_GT(jewels(), before);
}

}  // namespace
