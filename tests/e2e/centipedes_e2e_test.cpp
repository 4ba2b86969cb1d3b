// A centipede in the running game on level 3: put ahead of the player, it undulates along the wave,
// and shot at it dies whole, with a jewel at every other piece.
#include "e2e_fixture.h"
#include "enemies/centipedes.h"
#include "engine/tile_map.h"
#include "frontend/game_menu.h"
#include "game/jewels.h"
#include "game/level.h"
#include "game/player.h"

namespace {

class CentipedesE2E : public GameE2E {};

TEST_F(CentipedesE2E, ACentipedeAheadOfThePlayerIsShotDownWhole) {
    StartLevel(3);
    Frames(60);  // the banner and the camera settle
    ASSERT_NE(Centipede, nullptr);
    int slot = 0;
    while (Centipede->Slots[slot].Active) ++slot;
    // Standing still ahead of the player, its leading piece across the player's middle.
    const int h = Centipede->Sprite->ImageHeight(0);
    ASSERT_GT(h, 0);
    Centipede->Spawn(Player.PlayerX + 200, Player.PlayerY + Player.PlayerH / 2 - h / 2, 0, 16, 1);
    const TCentipedeSlot& c = Centipede->Slots[slot];
    ASSERT_TRUE(c.Active);
    // The pieces ride the wave at their own places: the body is not straight.
    int low = 1 << 30, high = -(1 << 30);
    for (int j = 0; j < 16; ++j) {
        const int w = WaveValue(c.Phase + 30 * j, Centipede->WavePeriod, Centipede->WaveTable);
        low = std::min(low, w);
        high = std::max(high, w);
    }
    EXPECT_GT(high - low, 20);

    const int32_t score = Player.Score;
    // Aim at the leading piece: the player fires toward the pointer.
    const int w0 = WaveValue(c.Phase, Centipede->WavePeriod, Centipede->WaveTable);
    MoveTo(c.X + c.Width / 2 - MapScrollX, c.Y + w0 + c.Height / 2 - MapScrollY);
    Frame();
    Key(SDL_SCANCODE_RETURN, true);
    bool flashed = false;
    int hitPoints = c.HitPoints;
    int frames = 0;
    for (; frames < 900 && c.Active; ++frames) {
        Frame();
        flashed = flashed || c.Variant == 1;
        if (c.Active) hitPoints = c.HitPoints;
    }
    Key(SDL_SCANCODE_RETURN, false);
    EXPECT_FALSE(c.Active) << "hit points left " << hitPoints;
    EXPECT_TRUE(flashed);
    EXPECT_GE(Player.Score, score + 500);
    EXPECT_GE(Jewel->Count, 8);
}

}  // namespace
