// Playing level 1 through the real frame loop: fire, drone missiles, the head-up display, jewels, hostages.
#include <algorithm>

#include "e2e_fixture.h"
#include "frontend/game_menu.h"
#include "frontend/select_char.h"
#include "game/drone.h"
#include "game/hostages.h"
#include "game/jewels.h"
#include "game/level.h"
#include "game/panel.h"
#include "game/player.h"
#include "game/weapons.h"

namespace {

class PlayE2E : public GameE2E, public ::testing::WithParamInterface<int> {
protected:
    // The middle of the player's box in map pixels.
    static int PlayerMidX() { return Player.PlayerX + Player.PlayerW / 2; }
    static int PlayerMidY() { return Player.PlayerY + Player.PlayerH / 2; }
};

TEST_P(PlayE2E, FireSendsShotsAndDroneMissilesAndTheDisplayFollows) {
    StartLevel(1, GetParam());
    Frames(120);  // the banner and the camera settle
    const int32_t ammo = Player.DroneAmmo;
    int mostShots = 0, mostMissiles = 0;
    Key(SDL_SCANCODE_RETURN, true);
    for (int i = 0; i < 90; ++i) {
        Frame();
        mostShots = std::max(mostShots, int(Weapon->ShotCount));
        mostMissiles = std::max(mostMissiles, int(Weapon->MissileCount));
    }
    Key(SDL_SCANCODE_RETURN, false);
    Frame();
    EXPECT_GT(mostShots, 1);
    EXPECT_GT(mostMissiles, 0);
    EXPECT_LT(Player.DroneAmmo, ammo);
    // The head-up display shows the values of this frame.
    EXPECT_EQ(Panel->DroneAmmo, Player.DroneAmmo);
    EXPECT_EQ(Panel->Score, Player.Score);
    EXPECT_EQ(Panel->Health, Player.Health);
}

TEST_P(PlayE2E, JewelsAndHostagesAreCollected) {
    StartLevel(1, GetParam());
    Frames(120);  // the banner and the camera settle
    const int32_t score = Player.Score;
    Jewel->Spawn(PlayerMidX(), PlayerMidY(), 2);
    for (int i = 0; i < 120 && Player.Jewels[2] == 0; ++i) Frame();
    EXPECT_EQ(Player.Jewels[2], 1);
    EXPECT_GT(Player.Score, score);

    // A hostage put where the player stands (the level's own hostages take other slots).
    const int32_t before = Player.Score;
    bool busy[TPenguin::MaxHostages + 1];
    for (int i = 0; i <= TPenguin::MaxHostages; ++i) busy[i] = Penguin->Slots[i].Active;
    Penguin->Spawn(Player.PlayerX, Player.PlayerY);
    int slot = -1;
    for (int i = 0; i <= TPenguin::MaxHostages; ++i)
        if (Penguin->Slots[i].Active && !busy[i]) slot = i;
    ASSERT_NE(slot, -1);
    for (int i = 0; i < 120 && !Penguin->Slots[slot].Freed; ++i) Frame();
    EXPECT_EQ(Penguin->Slots[slot].Freed, 1);
    EXPECT_GE(Player.Score, before + 1000);
    Frame();
    EXPECT_EQ(Panel->Score, Player.Score);
}

INSTANTIATE_TEST_SUITE_P(BothCharacters, PlayE2E, ::testing::Values(0, 1));

}  // namespace
