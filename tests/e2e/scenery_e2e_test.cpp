// The tunnel of level 7, the sea of level 9 and the helicopter of level 8 in the real game on the test data
// set: picked in the Levels menu, the backdrops move behind the map frame after frame, and the spawn script
// brings a helicopter that crosses the screen firing.
#include <string>
#include <vector>

#include "e2e_fixture.h"
#include "frontend/game_menu.h"
#include "game/level.h"
#include "game/player.h"
#include "game/scenery.h"
#include "game/weapons.h"

namespace {

class SceneryE2E : public GameE2E {
protected:
    // The screen rows Y0 to Y1 over the whole width.
    std::vector<uint16_t> Rows(int y0, int y1) {
        std::vector<uint16_t> out;
        for (int y = y0; y < y1; ++y)
            for (int x = 0; x < 640; ++x) out.push_back(Screen().Pixel(x, y));
        return out;
    }
};

TEST_F(SceneryE2E, TheTrainSpeedsUpAndTheTunnelMovesOnLevel7) {
    StartLevel(7);
    ASSERT_NE(Subway, nullptr);
    EXPECT_EQ(Subway->Speed0, 6);
    Frames(250);
    ASSERT_EQ(Level->LevelNo, 7);
    EXPECT_GE(Subway->Speed0, 8);
    EXPECT_EQ(Subway->Speed4, Subway->Speed0);
    const std::vector<uint16_t> before = Rows(80, 130);
    Frame();
    EXPECT_NE(Rows(80, 130), before) << "the far wall scrolls";
}

TEST_F(SceneryE2E, TheSeaRollsUnderTheBridgeOnLevel9) {
    StartLevel(9);
    ASSERT_NE(ScrollingSea, nullptr);
    Frames(100);
    ASSERT_EQ(Level->LevelNo, 9);
    EXPECT_GT(ScrollingSea->RowPos[19], 0);
    EXPECT_EQ(ScrollingSea->RowPos[20], 0);
    const std::vector<uint16_t> before = Rows(400, 470);
    Frames(3);
    EXPECT_NE(Rows(400, 470), before) << "the near bands move";
}

TEST_F(SceneryE2E, AHelicopterCrossesLevel8AndRainsShots) {
    StartLevel(8);
    ASSERT_NE(Apache, nullptr);
    int waited = 0;
    for (; waited < 1200 && Apache->Count == 0 && Level->LevelNo == 8; ++waited) Frame();
    ASSERT_EQ(Apache->Count, 1) << "after " << waited << " frames";
    const TApacheSlot& heli = Apache->Slots[0];
    EXPECT_EQ(heli.Speed, 8);
    EXPECT_LT(heli.Y, Player.PlayerY - 549);
    // It processed once in the frame of its spawn; each later frame it fires in starts its count again.
    // A new shot has made its first step by the end of the frame; those fired off the screen, as it comes
    // in and goes out, are dropped at once.
    int shots = 0, frames = 0, found = 0;
    for (; frames < 200 && heli.Active; ++frames) {
        Frame();
        if (heli.FireTimer != 0) continue;
        ++shots;
        for (int i = 0; i < Weapon->EnemyShotCount; ++i) {
            const TEnemyShot& s = Weapon->EnemyShots[i];
            found += s.Image == 7 && s.X == heli.X + 200 - 16 && s.Y == heli.Y + 440 + 10;
        }
    }
    EXPECT_FALSE(heli.Active) << "gone past the left edge";
    EXPECT_GT(frames, 80) << "a screen and its width at 8 px a frame";
    EXPECT_EQ(shots, (frames + 1) / 12);
    EXPECT_GT(found, shots / 2);
    EXPECT_LT(found, shots);
}

}  // namespace
