// The shared boss pieces: the frame steps of the per-state tables, the two-way turn, the burning
// wreck and the sweep table; and the health report every pool boss gives the level, checked on each
// boss: (false, 1) after a load, the flag and music at Spawn, the hit points copied every frame and
// kept after death, a score given once, and a dead boss that neither hurts nor is hit.
#include <gtest/gtest.h>

#include "boss_fixture.h"
#include "bosses/boss_common.h"
#include "bosses/pigface.h"
#include "bosses/snakehead.h"

namespace {

using namespace boss_fixture;

TEST(BossFrameSteps, LoopHoldAndBackward) {
    enum Kind { Loop, Hold, Back };
    struct TCase {
        Kind Step;
        int Frames, Delay, Start;
        std::vector<int> Expect;     // the frame after each call
        std::vector<bool> Reported;  // what the step returned (loop: wrapped; hold: reached the end)
    };
    const TCase cases[] = {
        {Loop, 3, 2, 0, {0, 1, 1, 2, 2, 0, 0}, {false, false, false, false, false, true, false}},
        {Loop, 1, 1, 0, {0, 0}, {true, true}},
        {Hold, 3, 1, 0, {1, 2, 2, 2}, {false, false, true, true}},
        {Hold, 2, 3, 0, {0, 0, 1, 1, 1, 1}, {false, false, false, false, false, true}},
        {Back, 3, 2, 2, {2, 1, 1, 0, 0, -1}, {}},
    };
    for (const TCase& c : cases) {
        TAnimTables<BossStates> A;
        A.NumFrames[4] = c.Frames;
        A.FrameDelay[4] = c.Delay;
        A.Frame[4] = c.Start;
        for (size_t i = 0; i < c.Expect.size(); ++i) {
            bool r = false;
            if (c.Step == Loop) r = StepLoop(A, 4);
            if (c.Step == Hold) r = StepHold(A, 4);
            if (c.Step == Back) StepBack(A, 4);
            EXPECT_EQ(A.Frame[4], c.Expect[i]) << "case " << &c - cases << " call " << i;
            if (!c.Reported.empty()) { EXPECT_EQ(r, c.Reported[i]) << "case " << &c - cases << " call " << i; }
        }
        // Only the stepped state moved.
        EXPECT_EQ(A.Frame[3], 0);
        EXPECT_EQ(A.FrameTimer[5], 0);
    }
}

TEST(BossFrameSteps, StatesOutsideTheTableAreLeftAlone) {
    TAnimTables<BossStates> A;
    EXPECT_FALSE(FrameTick(A, -1));
    EXPECT_FALSE(StepLoop(A, BossStates));
    EXPECT_FALSE(StepHold(A, 99));
    FillAnim(A, BossStates, nullptr, 0);
    for (int s = 0; s < BossStates; ++s) EXPECT_EQ(A.FrameTimer[s], 0);
}

TEST(BossSweepTable, SixteenStepsOfSpeedSixClockwiseFromStraightDown) {
    EXPECT_EQ(SweepTable[0].DX, 0);
    EXPECT_EQ(SweepTable[0].DY, 6);
    for (int i = 0; i < SweepSteps; ++i) {
        const TSweepStep& a = SweepTable[i];
        const TSweepStep& b = SweepTable[NextSweep(i)];
        // On the sides of the square of half-width 6, at the corners and midpoints.
        EXPECT_EQ(std::max(std::abs(a.DX), std::abs(a.DY)), 6) << i;
        EXPECT_EQ(a.DX % 3, 0) << i;
        EXPECT_EQ(a.DY % 3, 0) << i;
        // Each step turns clockwise on the screen (y grows downward).
        EXPECT_GT(a.DX * b.DY - a.DY * b.DX, 0) << i;
    }
    EXPECT_EQ(NextSweep(15), 0);
    EXPECT_EQ(NextSweep(0), 1);
}

class BossPiecesTest : public BossTest {};

TEST_F(BossPiecesTest, TheTwoWayTurn) {
    struct TCase {
        const char* Name;
        bool Right, Reverse;
        int Variant;
        std::vector<int> Frames;  // the turn's frame after each tick, up to the end
        bool EndReverse;
        int EndVariant, ResumeFrame;
    };
    // A 4-frame turn image: forward in the old facing, flipped at its end, backward to 0.
    const TCase cases[] = {
        {"to the right", true, false, 0, {1, 2, 3, 2, 1, 0}, true, 2, 10},
        {"to the right, flashing", true, false, 1, {1, 2, 3, 2, 1, 0}, true, 2, 10},
        {"to the left", false, true, 2, {1, 2, 3, 2, 1, 0}, false, 0, 7},
        {"to the left, flashing", false, true, 3, {1, 2, 3, 2, 1, 0}, false, 0, 7},
        // Facing right but drawn unmirrored: the image runs backward at once and the turn ends
        // without flipping the facing.
        {"to the left, drawn unmirrored", false, true, 0, {0}, true, 0, 7},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TBossSlot S;
        S.State = 2;
        S.NumFrames[2] = 4;
        S.FrameDelay[2] = 2;
        S.TurningRight = c.Right;
        S.TurningLeft = !c.Right;
        S.Reverse = c.Reverse;
        S.Variant = c.Variant;
        for (size_t i = 0; i < c.Frames.size(); ++i) {
            // Only every second call ticks.
            EXPECT_FALSE(TurnStep(S, 2, 0, 10, 7));
            EXPECT_EQ(S.State, 2);
            const bool ended = TurnStep(S, 2, 0, 10, 7);
            EXPECT_EQ(S.Frame[2], c.Frames[i]) << i;
            EXPECT_EQ(ended, i + 1 == c.Frames.size()) << i;
            if (i == 2) {
                EXPECT_EQ(S.Reverse, c.Reverse);
                if (c.Variant % 2 == 0) { EXPECT_EQ(S.Variant, c.Variant); }
            }
        }
        EXPECT_EQ(S.State, 0);
        EXPECT_EQ(S.Frame[0], c.ResumeFrame);
        EXPECT_FALSE(S.TurningRight);
        EXPECT_FALSE(S.TurningLeft);
        EXPECT_EQ(S.Reverse, c.EndReverse);
        EXPECT_EQ(S.Variant, c.EndVariant);
    }
}

TEST_F(BossPiecesTest, AWreckBurnsEveryThirtyFramesWithTheBurningSound) {
    int32_t timer = 0;
    RandomState = 77;
    for (int n = 1; n <= 29; ++n) EXPECT_FALSE(BurnWreck(Explode.get(), timer, 500, 300)) << n;
    EXPECT_EQ(Explode->Count, 0);
    EXPECT_TRUE(BurnWreck(Explode.get(), timer, 500, 300));
    EXPECT_EQ(timer, 0);
    EXPECT_FALSE(Explode->Burning);
    const uint32_t after = RandomState;
    RandomState = 77;
    RefExplode->Burning = true;
    RefExplode->Burst(500, 300, 0);
    ExpectSameEffects();
    EXPECT_EQ(RandomState, after);
    // The burn sound instead of the burst's own.
    ASSERT_FALSE(Sounds.empty());
    EXPECT_EQ(Sounds.front().first, 22);
    for (const auto& s : Sounds) EXPECT_NE(s.first, 3);
}

// ---- the health report of each pool boss ----

struct PigfaceBoss {
    using Boss = TPigface;
    static void Write(const BossTest& t) { t.WritePigfaceSets(); }
    static bool& Active() { return boss1a::Report.BossActive; }
    static int32_t& Health() { return boss1a::Report.BossHealth; }
    static constexpr int32_t HitPoints = 4000, Points = 12000, Y = 350;
    // A point well inside the walking box, from the top-left corner.
    static constexpr int32_t InX = 88, InY = 75;
};
struct SnakeheadBoss {
    using Boss = TSnakehead;
    static void Write(const BossTest& t) { t.WriteSnakeheadSet(); }
    static bool& Active() { return boss1b::Report.BossActive; }
    static int32_t& Health() { return boss1b::Report.BossHealth; }
    static constexpr int32_t HitPoints = 5000, Points = 15000, Y = 360;
    static constexpr int32_t InX = 55, InY = 100;
};

template <class T>
class BossHealthTest : public BossTest {
protected:
    void SetUp() override {
        BossTest::SetUp();
        T::Write(*this);
        MapScrollX = 700;
        T::Active() = true;
        T::Health() = 1234;
        Boss = Make<typename T::Boss>();
    }
    void TearDown() override {
        T::Active() = false;
        T::Health() = 1;
        BossTest::TearDown();
    }
    // The boss standing still at (1000, Y) with the screen on it.
    void SpawnStill() {
        Boss->Spawn(1000, T::Y, 0, 4);
        Step();
    }
    void Step() { Boss->Process(700, 0); }
    // A shot of the given damage over the middle of the boss's box.
    void ShootIt(int damage) { PutShot(1000 + T::InX - 8, T::Y + T::InY - 8, damage); }

    std::unique_ptr<typename T::Boss> Boss;
};

using PoolBosses = testing::Types<PigfaceBoss, SnakeheadBoss>;
TYPED_TEST_SUITE(BossHealthTest, PoolBosses);

TYPED_TEST(BossHealthTest, ALoadResetsTheReportAndSpawnStartsTheFight) {
    EXPECT_FALSE(TypeParam::Active());
    EXPECT_EQ(TypeParam::Health(), 1);
    this->Boss->Spawn(1000, TypeParam::Y, 0, 4);
    EXPECT_TRUE(TypeParam::Active());
    EXPECT_EQ(this->Music, std::vector<int>{MusicBoss});
    EXPECT_EQ(TypeParam::Health(), 1);  // nothing copied before the first frame
    this->Step();
    EXPECT_EQ(TypeParam::Health(), TypeParam::HitPoints);
    EXPECT_EQ(this->Boss->Slots[0].MissileLock, -1);
    // Reset (as on the next level's load) clears the record and the report.
    this->Boss->LoadSprites(this->Path);
    EXPECT_FALSE(TypeParam::Active());
    EXPECT_EQ(TypeParam::Health(), 1);
    EXPECT_EQ(this->Boss->Count, 0);
    this->Step();
    EXPECT_EQ(TypeParam::Health(), 1);
}

TYPED_TEST(BossHealthTest, AFullPoolIgnoresTheSpawnWithoutMusicOrFlag) {
    for (int i = 0; i < BossLimit; ++i) this->Boss->Spawn(1000, TypeParam::Y, 0, 4);
    EXPECT_EQ(this->Boss->Count, BossLimit);
    EXPECT_EQ(this->Music.size(), size_t(BossLimit));
    TypeParam::Active() = false;
    this->Music.clear();
    this->Boss->Spawn(1000, TypeParam::Y, 0, 4);
    EXPECT_EQ(this->Boss->Count, BossLimit);
    EXPECT_FALSE(this->Boss->Slots[BossLimit].Active);
    EXPECT_FALSE(TypeParam::Active());
    EXPECT_TRUE(this->Music.empty());
}

TYPED_TEST(BossHealthTest, TheKillingFrameWritesTheHitPointsBelowZeroAndTheyStay) {
    this->SpawnStill();
    this->Boss->Slots[0].HitPoints = 3;
    this->ShootIt(10);
    this->Step();
    EXPECT_EQ(TypeParam::Health(), -7);
    EXPECT_EQ(this->Weapon->ShotCount, 0);
    EXPECT_TRUE(TypeParam::Active());
    // The wreck stays; the report keeps the value.
    for (int n = 0; n < 50; ++n) this->Step();
    EXPECT_TRUE(this->Boss->Slots[0].Active);
    EXPECT_EQ(TypeParam::Health(), -7);
    EXPECT_TRUE(TypeParam::Active());
    EXPECT_EQ(Player.Score, TypeParam::Points);
}

TYPED_TEST(BossHealthTest, AMissileAndAShotInTheKillingFrameScoreOnce) {
    this->SpawnStill();
    this->Boss->Slots[0].HitPoints = 15;
    this->ShootIt(10);
    this->PutMissile(3, 1000 + TypeParam::InX - 16, TypeParam::Y + TypeParam::InY - 16, 20);
    this->Step();
    const auto& S = this->Boss->Slots[0];
    EXPECT_EQ(TypeParam::Health(), -15);
    // The missile's flash, set over the shot's and counted down once in the frame.
    EXPECT_EQ(S.FlashTimer, 15);
    EXPECT_EQ(S.Variant, 1);
    EXPECT_FALSE(this->Weapon->Missiles[3].Active);
    EXPECT_EQ(this->Weapon->MissileCount, 0);
    for (int n = 0; n < 40; ++n) this->Step();
    EXPECT_EQ(Player.Score, TypeParam::Points);
}

TYPED_TEST(BossHealthTest, ADeadBossNeitherHurtsNorIsHitAndLetsItsMissileGo) {
    this->SpawnStill();
    this->PutMissile(5, 200, 200);
    this->Step();
    EXPECT_EQ(this->Weapon->Missiles[5].Lock, 5);
    EXPECT_EQ(this->Boss->Slots[0].MissileLock, 5);
    // Standing in the boss hurts.
    this->PlacePlayer(1000 + TypeParam::InX - 5, TypeParam::Y + TypeParam::InY - 5, 10, 10);
    Player.Health = 100;
    this->Step();
    EXPECT_EQ(Player.Health, 96);
    EXPECT_TRUE(Player.Hurt);
    this->Boss->Slots[0].HitPoints = 0;
    this->Step();
    EXPECT_EQ(this->Weapon->Missiles[5].Lock, -1);
    Player.Hurt = false;
    Player.Health = 100;
    this->ShootIt(10);
    for (int n = 0; n < 5; ++n) this->Step();
    EXPECT_EQ(Player.Health, 100);
    EXPECT_FALSE(Player.Hurt);
    EXPECT_EQ(this->Weapon->ShotCount, 1);
    EXPECT_EQ(TypeParam::Health(), 0);
}

}  // namespace
