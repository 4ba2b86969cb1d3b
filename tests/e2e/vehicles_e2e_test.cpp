// A transporter in the running game on level 4: flying across in front of the player it releases a
// bot into the level's own bot pool, which then drops out of it on its own.
#include "e2e_fixture.h"
#include "enemies/homing_fliers.h"
#include "enemies/vehicles.h"
#include "engine/tile_map.h"
#include "frontend/game_menu.h"
#include "game/level.h"
#include "game/player.h"
#include "game/weapons.h"

namespace {

class VehiclesE2E : public GameE2E {};

TEST_F(VehiclesE2E, ATransporterOnLevel4ReleasesABotThatDropsOutOfIt) {
    StartLevel(4);
    Frames(60);  // the banner and the camera settle
    ASSERT_NE(Trans, nullptr);
    ASSERT_NE(Bgbot, nullptr);
    ASSERT_EQ(Trans->Bgbot, Bgbot);
    int slot = 0;
    while (Trans->Slots[slot].Active) ++slot;
    // High above the player and well ahead, so that neither it nor its shots reach the player soon.
    Trans->Spawn(MapScrollX + 440, MapScrollY + 10, 1, 1);
    ASSERT_TRUE(Trans->Slots[slot].Active);

    const int32_t bots = Bgbot->Count;
    int frames = 0;
    for (; frames < 40 && Bgbot->Count == bots; ++frames) Frame();
    ASSERT_EQ(Bgbot->Count, bots + 1) << "a release within 32 frames at 1 px a frame";
    const TTransSlot& t = Trans->Slots[slot];
    EXPECT_EQ(t.X % 32, 1);
    // The newest bot sits at the bay, not yet moved: the level moves the bots before the transporter.
    int bot = -1;
    for (int i = 0; i < TBgbot::SlotCount; ++i)
        if (Bgbot->Slots[i].Active && Bgbot->Slots[i].X == t.X + 128 && Bgbot->Slots[i].Y == t.Y + 64) bot = i;
    ASSERT_GE(bot, 0);
    EXPECT_EQ(Bgbot->Slots[bot].Damage, 30);
    const int32_t y = Bgbot->Slots[bot].Y;
    Frames(5);
    EXPECT_GT(Bgbot->Slots[bot].Y, y);
}

}  // namespace
