// Straight walkers in the running game on level 1: a rhino man put in front of the player is shot
// down for its score and jewel, and one walking into the player hurts it.
#include "e2e_fixture.h"
#include "enemies/straight_walkers.h"
#include "engine/tile_map.h"
#include "frontend/game_menu.h"
#include "frontend/select_char.h"
#include "game/jewels.h"
#include "game/level.h"
#include "game/player.h"

namespace {

class WalkersE2E : public GameE2E {
protected:
    // Into level 1 past its banner, with the rhino men loaded.
    void StartLevelOne() {
        StartLevel(1);
        Frames(120);  // the banner and the camera settle
        ASSERT_NE(Rhinoman, nullptr);
    }

    // The free slot a spawn will take, for following that one instance.
    static int NextFreeSlot() {
        for (int i = 0; i < TRhinoman::SlotCount; ++i)
            if (!Rhinoman->Slots[i].Active) return i;
        return -1;
    }
};

TEST_F(WalkersE2E, ARhinoManInFrontOfThePlayerIsShotDown) {
    StartLevelOne();
    const int slot = NextFreeSlot();
    ASSERT_GE(slot, 0);
    // Its hit box (X + 30, Y + 26, Width - 60, Height - 46) across the player's middle, ahead of it.
    const int h = Rhinoman->Sprite->ImageHeight(0);
    Rhinoman->Spawn(Player.PlayerX + 220, Player.PlayerY + Player.PlayerH / 2 - h / 2, 0, 1, false);
    ASSERT_TRUE(Rhinoman->Slots[slot].Active);
    const int32_t score = Player.Score;
    const int32_t jewels = Jewel->Count;
    // Aim at it: the player fires toward the pointer.
    const auto& r = Rhinoman->Slots[slot];
    MoveTo(r.X + r.Width / 2 - MapScrollX, r.Y + r.Height / 2 - MapScrollY);
    Frame();
    Key(SDL_SCANCODE_RETURN, true);
    bool flashed = false;
    for (int i = 0; i < 240 && Rhinoman->Slots[slot].Active; ++i) {
        Frame();
        flashed = flashed || Rhinoman->Slots[slot].Variant == 1;
    }
    Key(SDL_SCANCODE_RETURN, false);
    Frame();
    EXPECT_FALSE(Rhinoman->Slots[slot].Active);
    EXPECT_TRUE(flashed);
    EXPECT_GE(Player.Score, score + 100);
    EXPECT_GT(Jewel->Count, jewels);
}

TEST_F(WalkersE2E, ARhinoManWalkingIntoThePlayerHurtsIt) {
    StartLevelOne();
    const int slot = NextFreeSlot();
    ASSERT_GE(slot, 0);
    const int h = Rhinoman->Sprite->ImageHeight(0);
    Rhinoman->Spawn(Player.PlayerX + 120, Player.PlayerY + Player.PlayerH / 2 - h / 2, 2, 5, false);
    const int32_t health = Player.Health;
    for (int i = 0; i < 120 && Player.Health == health; ++i) Frame();
    EXPECT_LT(Player.Health, health);
    EXPECT_TRUE(Rhinoman->Slots[slot].Active);  // contact costs the walker nothing
}

}  // namespace
