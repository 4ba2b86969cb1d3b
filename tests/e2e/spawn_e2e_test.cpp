// The spawn script in the real game on the test data set: level 1 places its hostages on its first
// frame and, with the player standing at the start, sends its first worm and bat mech in together.
#include <string>
#include <vector>

#include "e2e_fixture.h"
#include "enemies/straight_walkers.h"
#include "frontend/game_menu.h"
#include "game/hostages.h"
#include "game/level.h"
#include "game/spawn_script.h"

namespace {

class SpawnE2E : public GameE2E {
protected:
    void TearDown() override {
        SetSpawnTrace(nullptr);
        GameE2E::TearDown();
    }
};

TEST_F(SpawnE2E, Level1PlacesItsHostagesAtOnceAndSendsItsFirstWormFromTheRightEdge) {
    struct Seen {
        int32_t Frame;
        std::string Kind;
    };
    std::vector<Seen> Calls;
    // The level counts its frame after the script: the script of frame N sees N - 1.
    SetSpawnTrace([&](const TSpawnCall& c) { Calls.push_back({Level->FrameNo + 1, c.Kind}); });
    StartLevel(1);
    // The first worm and bat mech come from the start's short zones, 120 frames on NORMAL.
    const int32_t First = Level->ScaleByDifficulty(120);
    for (int i = 0; i < 400 && Level->LevelNo == 1 && Level->FrameNo < First; ++i) Frame();
    ASSERT_EQ(Level->FrameNo, First);

    int Hostages = 0;
    for (const Seen& s : Calls) Hostages += s.Kind == "Penguin";
    EXPECT_EQ(Hostages, 11);
    EXPECT_EQ(Penguin->Count, 11);
    ASSERT_FALSE(Calls.empty());
    EXPECT_EQ(Calls.front().Frame, 1);

    std::vector<std::string> Later;
    for (const Seen& s : Calls)
        if (s.Frame > 1) Later.push_back(std::to_string(s.Frame) + " " + s.Kind);
    const std::string At = std::to_string(First) + " ";
    EXPECT_EQ(Later, (std::vector<std::string>{At + "BatMech", At + "Worm"}));
    ASSERT_NE(Worm, nullptr);
    EXPECT_EQ(Worm->Count, 1);
    // It has made its first step in from the right edge of the screen.
    EXPECT_GT(Worm->Slots[0].X, Level->ScrollX + 600);
    EXPECT_LE(Worm->Slots[0].X, Level->ScrollX + 640);
}

}  // namespace
