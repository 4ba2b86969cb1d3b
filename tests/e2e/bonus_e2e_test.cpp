// The bonus carrier in the running game: a full set of jewels brings it on level 1, the player's fire
// brings it down, and the bonus it drops is picked up.
#include "e2e_fixture.h"
#include "engine/geometry.h"
#include "engine/tile_map.h"
#include "frontend/game_menu.h"
#include "frontend/select_char.h"
#include "game/bonus.h"
#include "game/level.h"
#include "game/player.h"
#include "game/weapons.h"

namespace {

class BonusE2E : public GameE2E {};

TEST_F(BonusE2E, AFullSetOfJewelsBringsTheCarrierWhoseBonusIsPickedUp) {
    StartLevel(1);
    Frames(120);  // the banner and the camera settle
    for (int32_t& n : Player.Jewels) n = 5;
    // The carrier's zone offers it every 300 frames.
    for (int i = 0; i < 320 && !DropBot->Slot.Active; ++i) Frame();
    ASSERT_TRUE(DropBot->Slot.Active);
    for (int32_t n : Player.Jewels) EXPECT_EQ(n, 0);
    EXPECT_EQ(DropBot->Slot.X, MapScrollX + 640 - 1) << "in from the right edge, one frame flown";

    // Fire, and bring the carrier into the line of fire ahead of the player.
    Player.Health = 100000;  // whatever else walks in meanwhile
    Key(SDL_SCANCODE_RETURN, true);
    for (int i = 0; i < 30 && Weapon->ShotCount == 0; ++i) Frame();
    ASSERT_GT(Weapon->ShotCount, 0);
    // Hovering still, its hit box centred on the path of the shots, 12 steps ahead.
    const TShot shot = Weapon->Shots[0];
    const int aimX = shot.X + shot.Width / 2 + 12 * shot.DX, aimY = shot.Y + shot.Height / 2 + 12 * shot.DY;
    TDropBotSlot& bot = DropBot->Slot;
    bot.Speed = 0;
    bot.X = aimX - (8 + (bot.Width - 32) / 2);
    bot.Y = aimY - WaveValue(bot.Phase, DropBot->WavePeriod, DropBot->WaveTable) - (12 + (bot.Height - 22) / 2);
    const int32_t score = Player.Score;
    for (int i = 0; i < 300 && DropBot->Slot.Active; ++i) Frame();
    Key(SDL_SCANCODE_RETURN, false);
    ASSERT_FALSE(DropBot->Slot.Active) << "shot down";
    EXPECT_GE(Player.Score, score + 500);
    ASSERT_EQ(Bonus->Count, 1);

    // Let the last shots fly by, then bring the bonus to the player.
    Frames(40);
    ASSERT_EQ(Bonus->Count, 1);
    TBonusSlot* slot = nullptr;
    for (TBonusSlot& s : Bonus->Slots)
        if (s.Active) slot = &s;
    ASSERT_NE(slot, nullptr);
    const int32_t kind = slot->Kind;
    const TPlayerState before = Player;
    slot->X = Player.PlayerX;
    slot->Y = Player.PlayerY;
    Frame();
    EXPECT_EQ(Bonus->Count, 0);
    EXPECT_GE(Player.Score, before.Score + 200);
    if (kind == 0) {
        EXPECT_GE(Player.Health, before.Health + 1200 - 100);
    } else if (kind == 1) {
        EXPECT_EQ(Player.DroneAmmo, before.DroneAmmo + 1000);
    } else {
        EXPECT_EQ(Player.WeaponType, kind - 2);
    }
}

}  // namespace
