// A whole walking-robot fight from its spawn to its wreck at rest: it stands for its first 301 frames,
// walks eight steps left one part at a time, reaches out its claws and snaps them; its arm guns slide
// out every 300 frames and sweep mirrored shots; a killing shot on the body scores once, and the wreck
// sinks with its claws bouncing to rest.
#include <gtest/gtest.h>

#include <map>

#include "bosses/walking_robot.h"
#include "fight_fixture_a.h"
#include "multi_image_sets.h"
#include "walking_robot_fixture.h"

namespace {

using namespace walking_robot_fixture;

using namespace fight_fixture_a;
using boss_fixture::Sweep;

constexpr int SpawnX = 9600, SpawnY = 620;

class WalkingRobotFightTest : public FightTest {
protected:
    void SetUp() override {
        FightTest::SetUp();
        WriteRobotSets(Dir);
        ResetModuleCounters();
        Boss = std::make_unique<TBoss1>(&DXDraw, Explode.get(), Jewel.get());
        Boss->Weapon = Weapon.get();
        Boss->LoadSprites(Path);
        MapScrollX = 9300;
        MapScrollY = 400;
        Player.Score = 0;
        PlacePlayer(-5000, -5000, 10, 10);
    }
    void TearDown() override {
        ResetModuleCounters();
        BossTest::TearDown();
    }
    std::unique_ptr<TBoss1> Boss;
};

TEST_F(WalkingRobotFightTest, AWholeFightFromItsSpawnToTheWreckAtRest) {
    EXPECT_FALSE(Boss->Active);
    Boss->Spawn(SpawnX, SpawnY, 5);
    EXPECT_TRUE(Boss->Active);
    EXPECT_EQ(Music, std::vector<int>{6});

    struct TPos {
        int X, Y;
        bool operator==(const TPos&) const = default;
    };
    auto at = [](const TRobotPart& p) { return TPos{p.X, p.Y}; };
    // Where the moving parts stand after the frames listed: at spawn; after each phase of the first step
    // (left foot, then body and claws, then right foot, 40 frames each from frame 302); after the eighth
    // step (480 to the left); and once the claws have reached out (26 frames of 4 across and 4 down).
    struct TPose {
        int Frame;
        TPos Body, LeftClaw, RightClaw, LeftFoot, RightFoot;
    };
    const TPose poses[] = {
        {0, {9600, 620}, {9496, 700}, {9794, 700}, {9544, 780}, {9706, 780}},
        {301, {9600, 620}, {9496, 700}, {9794, 700}, {9544, 780}, {9706, 780}},
        {341, {9600, 620}, {9496, 700}, {9794, 700}, {9484, 780}, {9706, 780}},
        {381, {9540, 620}, {9436, 700}, {9734, 700}, {9484, 780}, {9706, 780}},
        {421, {9540, 620}, {9436, 700}, {9734, 700}, {9484, 780}, {9646, 780}},
        // The claws' first step out comes in the frame the walk ends.
        {1261, {9120, 620}, {9020, 704}, {9310, 704}, {9064, 780}, {9226, 780}},
        {1286, {9120, 620}, {9120, 804}, {9210, 804}, {9064, 780}, {9226, 780}},
    };
    std::map<int, TPose> want;
    for (const TPose& p : poses) want[p.Frame] = p;

    constexpr int Kill = 1400;
    std::vector<TShotSeen> shots;
    std::vector<int> armOut;  // frames on which the arm guns came fully out
    int volleys = 0;          // volleys of the current spell
    int servo = 0, clamp = 0;
    for (int p = 0; p <= Kill + 400; ++p) {
        SCOPED_TRACE("frame " + std::to_string(p));
        if (p > 0) {
            if (p == Kill - 10) Boss->HitPoints = 3;
            // In the body box (X + 36, Y + 16, 200 - 72, 200 - 64).
            if (p == Kill) PutShot(Boss->X + 90, Boss->Y + 60, 10);
            const int bodyX = Boss->X, bodyY = Boss->Y, wasSlide = Boss->LeftArmGun.Slide;
            Sounds.clear();
            Boss->Process();
            for (const auto& s : Sounds) servo += s.first == 23, clamp += s.first == 24;
            if (Boss->LeftArmGun.Slide == -64 && wasSlide != -64) armOut.push_back(p);
            const int before = int(shots.size());
            TakeShots(p, shots);
            // Each volley: the left gun from (X + 8, Y + Slide + 5), the right from (X + 10, ...), image 3,
            // damage 8, the two sweeping the mirror way of each other.
            for (int i = before; i < int(shots.size()); i += 2) {
                const int a = volleys++ % 16;
                EXPECT_EQ(shots[i],
                          (TShotSeen{p, bodyX + 10 + 8, bodyY + 32 - 64 + 5, Sweep[a].DX, Sweep[a].DY, 3, 8}));
                ASSERT_LT(i + 1, int(shots.size()));
                EXPECT_EQ(shots[i + 1], (TShotSeen{p, bodyX + 128 + 10, bodyY + 32 - 64 + 5, Sweep[15 - a].DX,
                                                   Sweep[15 - a].DY, 3, 8}));
            }
            if (Boss->LeftArmGun.Slide != -64) volleys = 0;
            ASSERT_EQ(Boss->HitPoints, p < Kill - 10 ? 5000 : p < Kill ? 3 : -7);
            // The score comes with the death explosions, which start on the frame after the hit.
            ASSERT_EQ(Player.Score, p <= Kill ? 0 : 15000);
            ASSERT_TRUE(Boss->Active);
        }
        const auto w = want.find(p);
        if (w != want.end()) {
            EXPECT_EQ((TPos{Boss->X, Boss->Y}), w->second.Body);
            EXPECT_EQ(at(Boss->LeftClaw), w->second.LeftClaw);
            EXPECT_EQ(at(Boss->RightClaw), w->second.RightClaw);
            EXPECT_EQ(at(Boss->LeftFoot), w->second.LeftFoot);
            EXPECT_EQ(at(Boss->RightFoot), w->second.RightFoot);
        }
    }
    // The arm guns: out from frame 301 (the attack clock past 299), 64 frames of sliding; in again 300
    // later, out again 300 after that; dead, they stay in.
    EXPECT_EQ(armOut, (std::vector<int>{365, 965}));
    // A volley every 4 frames while fully out: 365 to 601, and from 965 to 1201; the shot clock is kept
    // while the guns are in, so the second spell's first volley comes a frame sooner.
    ASSERT_EQ(shots.size(), 2u * (59 + 59));
    EXPECT_EQ(shots.front().Frame, 368);
    EXPECT_EQ(shots[2 * 58].Frame, 600);
    EXPECT_EQ(shots[2 * 59].Frame, 967);
    // A servo sound for each foot phase: 2 feet x 8 steps.
    EXPECT_EQ(servo, 16);
    EXPECT_GT(clamp, 0);

    // The wreck at rest: the body down to 700, the feet left at 780, the claws bounced down to 880.
    EXPECT_EQ(Boss->Y, 700);
    EXPECT_EQ(Boss->LeftFoot.Y, 780);
    EXPECT_EQ(Boss->RightFoot.Y, 780);
    EXPECT_GE(Boss->LeftClaw.Y, 880);
    EXPECT_GE(Boss->RightClaw.Y, 880);
    EXPECT_EQ(boss1::ClawBounce[0], 0);
    EXPECT_EQ(boss1::ClawBounce[1], 0);
    EXPECT_EQ(Boss->DeathTimer, 400);
    EXPECT_EQ(Boss->Gun.Slide, 0);
}

}  // namespace
