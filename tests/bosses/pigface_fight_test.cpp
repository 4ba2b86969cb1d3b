// A whole pig-face fight from its spawn at the right screen edge to its wreck: the walk in, the
// transformation, the rise, the bombing run back and forth, the descent and landing, a turn, a close
// attack, the killing shot and the wreck burning to the end, each frame held against what the screen
// shows; and its hit boxes in every state, facing both ways.
#include <gtest/gtest.h>

#include <functional>

#include "bosses/pigface.h"
#include "fight_fixture_a.h"

namespace {

using namespace fight_fixture_a;

constexpr int ScrollX = 700;

class PigfaceFightTest : public FightTest {
protected:
    void SetUp() override {
        FightTest::SetUp();
        WritePigfaceSets();
        MapScrollX = ScrollX;
        Boss = Make<TPigface>();
        Player.Health = 100000;
        Player.Score = 0;
    }
    void TearDown() override {
        boss1a::Report.BossActive = false;
        boss1a::Report.BossHealth = 1;
        BossTest::TearDown();
    }
    TPigfaceSlot& S() { return Boss->Slots[0]; }
    void PlayerCentredAt(int cx, int cy) { PlacePlayer(cx - 20, cy - 25, 40, 50); }
    std::unique_ptr<TPigface> Boss;
};

TEST_F(PigfaceFightTest, AWholeFightFromTheScreenEdgeToTheBurningWreck) {
    const TLook Walk = LookOf(0, PigWalk), Attack = LookOf(1, PigAttack), Turn = LookOf(2, PigTurn),
                Die = LookOf(3, PigDie), Morph = LookOf(4, PigMorph), Air = LookOf(0, PigAir);
    // Spawned at the right screen edge (700 + 640, 350), walking left 2 a frame; on the first walk frame 5
    // after 240 walking frames (its 245th frame) it transforms, the wider picture kept centred (16 to the
    // left). The rise opens the wings, then climbs 4 a frame to 58; the flight goes left to the screen
    // edge, right to 640 - 160 from it, left and right again for 300 frames; it comes down 4 a frame to
    // 350, folds its wings at home, lands (16 back) and walks on. A player behind it turns it (the image
    // forward, then mirrored and backward); one in front within 60 makes it lunge 10 into the close
    // attack, whose last frame after 120 frames of attack undoes the lunge; a shot kills it while walking.
    const std::vector<TRun> runs = {
        {"walk in", Walk, 245, Seq(0, 11), true, false, 1340, -2, 350, 0},
        {"transform", Morph, 7, {0, 1, 1, 2, 2, 3, 3}, false, false, 834, 0, 350, 0},
        {"rise, wings opening", Air, 5, {0, 1, 1, 2, 2}, false, false, 834, 0, 350, 0},
        {"rise, climbing", Air, 72, {3}, false, false, 834, 0, 346, -4},
        {"fly left", Air, 34, {3}, false, false, 830, -4, 58, 0},
        {"fly right", Air, 121, {3}, false, false, 702, 4, 58, 0},
        {"fly left", Air, 121, {3}, false, false, 1178, -4, 58, 0},
        {"fly right", Air, 23, {3}, false, false, 702, 4, 58, 0},
        {"descend", Air, 73, {3}, false, false, 794, 0, 62, 4},
        {"fold the wings", Air, 4, {2, 2, 1, 1}, false, false, 794, 0, 350, 0},
        {"land", Morph, 5, {3, 2, 2, 1, 1}, false, false, 794, 0, 350, 0},
        {"walk", Walk, 1, {0}, false, false, 810, 0, 350, 0},
        {"turn right", Turn, 11, std::vector<int>{0} + Seq(1, 5, 2), false, false, 808, 0, 350, 0},
        {"turn right, mirrored", Turn, 8, Seq(4, 1, 2), false, true, 808, 0, 350, 0},
        {"walk right", Walk, 1, {10}, false, true, 808, 0, 350, 0},
        {"close attack", Attack, 124, {1, 2, 3, 4, 5, 0}, true, true, 820, 0, 350, 0},
        {"walk right", Walk, 5, Seq(6, 10), false, true, 810, 2, 350, 0},
        {"dying, then the wreck", Die, 121, {0, 1, 1, 2, 2, 3}, false, true, 818, 0, 350, 0},
    };
    uint32_t beforeKill = 0;
    const std::map<int, std::function<void()>> script = {
        // Far below its line, to its left: neither a lunge nor a turn.
        {1, [&] { PlayerCentredAt(760, 625); }},
        // Behind it once it walks again.
        {711, [&] { PlayerCentredAt(1100, 625); }},
        // 60 in front of its centre after its next step, on its line.
        {731, [&] { PlayerCentredAt(958, 425); }},
        {856,
         [&] {
             PlayerCentredAt(958, 625);
             S().HitPoints = 3;
         }},
        {860,
         [&] {
             beforeKill = RandomState;
             PutShot(890, 410, 10);
         }},
    };
    EXPECT_FALSE(boss1a::Report.BossActive);
    EXPECT_EQ(boss1a::Report.BossHealth, 1);
    Boss->Spawn(ScrollX + 640, 350, 2, 4);
    EXPECT_TRUE(boss1a::Report.BossActive);
    EXPECT_EQ(Music, std::vector<int>{6});

    std::vector<TShotSeen> shots;
    int health = Player.Health;
    PlayFight(
        runs, script, {860, 861, 862, 863}, ScrollX, 0, [&] { Boss->Process(ScrollX, 0); },
        [&](int p) {
            TakeShots(p, shots);
            EXPECT_TRUE(boss1a::Report.BossActive);
            ASSERT_EQ(boss1a::Report.BossHealth, p < 856 ? 4000 : p < 860 ? 3 : -7) << p;
            ASSERT_EQ(Player.Score, p < 860 ? 0 : 12000) << p;
            // Contact costs 4 a frame: from the step that brings the player within the walking box through
            // the close attack.
            ASSERT_EQ(health - Player.Health, p >= 731 && p <= 855 ? 4 : 0) << p;
            health = Player.Health;
            ASSERT_TRUE(S().Active) << p;
        });
    // 15 pairs of bombs, every 20 frames of flight from its first, 34 and 114 right of its left edge and
    // 114 below its top, falling 6 a frame (image 5, damage 10).
    const int bombLeftX[15] = {830, 750, 726, 806, 886, 966, 1046, 1126, 1158, 1078, 998, 918, 838, 758, 718};
    std::vector<TShotSeen> bombs;
    for (int j = 0; j < 15; ++j)
        for (const int dx : {34, 114}) bombs.push_back({329 + 20 * j, bombLeftX[j] + dx, 58 + 114, 0, 6, 5, 10});
    EXPECT_EQ(shots, bombs);

    // The killing shot's spark, the large burst at (X, Y + 48), then a small burning burst at (X + 8, Y + 12)
    // every 30 frames of the wreck.
    RandomState = beforeKill;
    HitSpark(RefExplode.get(), 890, 410);
    RefExplode->Burst(818, 398, 2);
    for (int n = 0; n < 4; ++n) {
        RefExplode->Burning = true;
        RefExplode->Burst(826, 362, 0);
    }
    ExpectSameEffects();
    EXPECT_EQ(S().BurnTimer, 2);  // 122 burning frames from the killing one
    EXPECT_EQ(Boss->Count, 1);
}

TEST_F(PigfaceFightTest, HitBoxesOfEveryStateFacingBothWays) {
    struct TCase {
        const char* Name;
        std::function<void(TPigfaceSlot&)> Setup;
        int BX, BY, BW, BH;  // the box of a boss at (1000, 350); (0, 0, 0, 0): none
    };
    // Widths: walk, attack, turn and dying 176 x 150, the transformation 208 x 150, the air form 160 x 128.
    const TCase cases[] = {
        {"walk", [](TPigfaceSlot&) {}, 1032, 382, 112, 86},
        {"attack, odd frame", [](TPigfaceSlot& s) { s.State = 1, s.AttackTimer = 1; }, 1000, 414, 176, 22},
        {"attack, even frame", [](TPigfaceSlot& s) { s.State = 1, s.AttackTimer = 2; }, 1032, 382, 112, 86},
        {"turn", [](TPigfaceSlot& s) { s.State = 2, s.TurningLeft = s.Reverse, s.TurningRight = !s.Reverse; }, 1032,
         382, 112, 86},
        {"dying", [](TPigfaceSlot& s) { s.State = 3; }, 1032, 382, 112, 86},
        {"transform", [](TPigfaceSlot& s) { s.State = 4, s.FrameTimer[4] = 1; }, 1048, 398, 112, 54},
        {"transform, timer at 0", [](TPigfaceSlot& s) { s.State = 4; }, 1016, 382, 176, 16},
        {"rise", [](TPigfaceSlot& s) { s.State = 5, s.FrameTimer[5] = 1; }, 1048, 398, 64, 32},
        {"rise, timer at 0", [](TPigfaceSlot& s) { s.State = 5; }, 1016, 382, 128, 16},
        {"fly, even", [](TPigfaceSlot& s) { s.State = 9, s.FlyTimer = 2; }, 1048, 398, 64, 32},
        {"fly, odd", [](TPigfaceSlot& s) { s.State = 9, s.FlyTimer = 1, s.FrameTimer[9] = 1; }, 1016, 382, 128, 16},
        {"descend", [](TPigfaceSlot& s) { s.State = 7, s.FrameTimer[7] = 1, s.Y = 10; }, 1048, 58, 64, 32},
        {"descend, timer at 0", [](TPigfaceSlot& s) { s.State = 7, s.Y = 10; }, 1016, 42, 128, 16},
        {"land", [](TPigfaceSlot& s) { s.State = 8, s.FrameTimer[8] = 1, s.Frame[8] = 3; }, 1048, 398, 112, 54},
        {"dead", [](TPigfaceSlot& s) { s.State = 3, s.HitPoints = 0; }, 0, 0, 0, 0},
    };
    auto touches = [&](const TCase& c, bool reverse, int x, int y) {
        Boss->Reset();
        Boss->Spawn(1000, 350, 0, 4);
        S().Reverse = reverse;
        S().Variant = reverse ? 2 : 0;
        c.Setup(S());
        PlacePlayer(x, y, 2, 2);
        Player.Health = 50;
        Boss->Process(ScrollX, 0);
        return Player.Health == 46;
    };
    for (const TCase& c : cases)
        for (const bool reverse : {false, true}) {
            SCOPED_TRACE(std::string(c.Name) + (reverse ? ", facing right" : ", facing left"));
            if (c.BW == 0) {
                for (const int x : {1000, 1080, 1170})
                    for (const int y : {350, 420, 490}) EXPECT_FALSE(touches(c, reverse, x, y));
                continue;
            }
            const int inX[2] = {c.BX - 1, c.BX + c.BW - 1}, outX[2] = {c.BX - 2, c.BX + c.BW};
            const int inY[2] = {c.BY - 1, c.BY + c.BH - 1}, outY[2] = {c.BY - 2, c.BY + c.BH};
            for (int corner = 0; corner < 4; ++corner) {
                const int h = corner % 2, v = corner / 2;
                EXPECT_TRUE(touches(c, reverse, inX[h], inY[v])) << "corner " << corner;
                EXPECT_FALSE(touches(c, reverse, outX[h], inY[v])) << "corner " << corner;
                EXPECT_FALSE(touches(c, reverse, inX[h], outY[v])) << "corner " << corner;
            }
        }
}

}  // namespace
