// Wandering fliers and enemy homing missiles in the running game on level 5: a missile drone that
// comes in above the player launches its pair of missiles down-left and down-right, and the
// missiles turn round onto the player, hurt it and burst there for their score.
#include <cstdlib>
#include <iterator>

#include "e2e_fixture.h"
#include "enemies/enemy_missile.h"
#include "enemies/wandering_fliers.h"
#include "engine/tile_map.h"
#include "frontend/game_menu.h"
#include "game/level.h"
#include "game/player.h"

namespace {

class FliersE2E : public GameE2E {
protected:
    // Into level 5 past its banner, with the missile drones and their missiles loaded.
    void StartLevelFive() {
        StartLevel(5);
        Frames(120);  // the banner and the camera settle
        ASSERT_NE(DroneML, nullptr);
        ASSERT_NE(EHomingMissile, nullptr);
        ASSERT_EQ(DroneML->EHomingMissile, EHomingMissile);
    }
};

TEST_F(FliersE2E, ADronesMissilesHomeOntoThePlayer) {
    StartLevelFive();
    Player.Health = 1000;  // enough to outlast whatever else the level sends
    auto freeSlot = [](const auto& pool) {
        for (int i = 0; i < int(std::size(pool.Slots)); ++i)
            if (!pool.Slots[i].Active) return i;
        return -1;
    };
    const int firstMissile = freeSlot(*EHomingMissile), drone = freeSlot(*DroneML);
    ASSERT_GE(firstMissile, 0);
    ASSERT_GE(drone, 0);
    // Above the player, the way the level brings them in.
    DroneML->Spawn(Player.PlayerX - 40, Player.PlayerY - 260, 1);
    const auto& d = DroneML->Slots[drone];
    const auto& m = EHomingMissile->Slots[firstMissile];
    for (int i = 0; i < 400 && !m.Active; ++i) Frame();
    ASSERT_TRUE(m.Active) << "the drone launches on its fifth firing pass";
    // From the drone's left tube, down-left; both have made a step since (up to 2 px for the drone,
    // 4 px each way for the missile, which the level moves after the drone).
    EXPECT_EQ(m.Direction, 20);
    EXPECT_LE(std::abs(m.X - (d.X - 14 - 4)), 2);
    EXPECT_LE(std::abs(m.Y - (d.Y + 48 + 4)), 2);
    EXPECT_EQ(m.Damage, 10);
    // Let the missiles home in.
    const int32_t health = Player.Health, score = Player.Score;
    for (int i = 0; i < 600 && m.Active; ++i) Frame();
    EXPECT_FALSE(m.Active);
    EXPECT_LE(Player.Health, health - 10);
    EXPECT_GE(Player.Score, score + 60);
}

}  // namespace
