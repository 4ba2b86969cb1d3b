// The tracked boss: the hit box that alternates between base and upper body, the upper body's turn
// toward the player, rolling toward a far player, the attack cycle's three windows to the side it
// faces, and the burning wreck.
#include <gtest/gtest.h>

#include <algorithm>

#include "bosses/tracked_boss.h"
#include "late_bosses_fixture.h"

namespace {

using namespace late_bosses_fixture;

constexpr int W0 = 300, H0 = 160, Frames0 = 5;  // the upper body, frames 0 (left) to 4 (right)
constexpr int W1 = 280, H1 = 120, Frames1 = 4;  // the base
constexpr int BX = 1000, BY = 400;

class TracksTest : public LateBossTest {
protected:
    void SetUp() override {
        LateBossTest::SetUp();
        WriteBossSet("bosstracks", "btracks", {{W0, H0, Frames0, 1}, {W1, H1, Frames1, 1}});
        Boss = Make<TBossTracks>();
        // Close by and out of reach: the boss neither turns nor rolls.
        PlacePlayer(BX + 100, 3000, 40, 60);
    }
    void TearDown() override {
        Boss->Reset();  // the health report back to (false, 1)
        LateBossTest::TearDown();
    }
    TBossTracksSlot& S() { return Boss->Slots[0]; }
    void Frames(int n, std::vector<TShotLog>* shots = nullptr, std::vector<TMissileLog>* missiles = nullptr) {
        Run(*Boss, n, shots, missiles);
    }

    std::unique_ptr<TBossTracks> Boss;
};

TEST_F(TracksTest, SpawnStartsTheFightWithItsConstantsAndBothImagesTables) {
    Boss->Spawn(BX, BY, 5);
    EXPECT_TRUE(boss4::Report.BossActive);
    EXPECT_EQ(Music, std::vector<int>{6});
    const TBossTracksSlot& s = S();
    EXPECT_EQ(s.Points, 21000);
    EXPECT_EQ(s.HitPoints, 7000);
    EXPECT_EQ(s.Damage, 5);
    EXPECT_TRUE(s.Chasing);
    EXPECT_EQ(s.MissileLock, -1);
    EXPECT_EQ(s.Width[0], W0);
    EXPECT_EQ(s.Height[1], H1);
    EXPECT_EQ(s.NumFrames[0], Frames0);
    EXPECT_EQ(s.NumFrames[1], Frames1);
    for (int i = 0; i < 12; ++i) Boss->Spawn(BX, BY, 5);
    EXPECT_EQ(Boss->Count, 10);
    EXPECT_EQ(Music.size(), 10u);
    Boss->Reset();
    EXPECT_FALSE(boss4::Report.BossActive);
    EXPECT_EQ(boss4::Report.BossHealth, 1);
}

// The upper body drawn 120 px above the base, the base over it, each in its own frame, as the upper body
// turns toward a player on the right and the base rolls that way.
TEST_F(TracksTest, TheUpperBodyIsDrawn120AboveTheBaseEachInItsFrame) {
    constexpr int32_t SX = BX - 200, SY = BY - 300;
    Boss->Spawn(BX, BY, 5);
    PlacePlayer(BX + W1 + 400, BY, 40, 60);
    std::vector<int32_t> UpperFrames, BaseFrames;
    for (int n = 0; n < 12; ++n) {
        SCOPED_TRACE("frame " + std::to_string(n));
        const int32_t X = S().X, Y = S().Y, Upper = S().Frame[0], Base = S().Frame[1];
        Clear();
        Run(*Boss, 1, nullptr, nullptr, SX, SY);
        EXPECT_EQ(PictureMismatches(DXDraw.Surface, {{X - SX, Y - 120 - SY, W0, H0, ImageColor(0, Upper)},
                                                     {X - SX, Y - SY, W1, H1, ImageColor(1, Base)}}),
                  0);
        UpperFrames.push_back(Upper);
        BaseFrames.push_back(Base);
    }
    // Both pictures changed frames on the way.
    EXPECT_NE(UpperFrames.front(), UpperFrames.back());
    EXPECT_NE(std::count(BaseFrames.begin(), BaseFrames.end(), BaseFrames.front()), 12);
}

TEST_F(TracksTest, TheHitBoxAlternatesBetweenTheUpperBodyAndTheBase) {
    struct TCase {
        const char* Where;
        int X, Y;
        int HitFrame;  // the first frame (1-based) on which the shot hits
    };
    // The upper body's box is (X + 90, Y - 88, W0 - 180, H0 - 64), the base's (X + 30, Y + 30,
    // W1 - 60, H1 - 60); the box of frame n is the upper body's when n is odd.
    const TCase cases[] = {{"upper body", BX + 100, BY - 60, 1}, {"base", BX + 100, BY + 60, 2}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Where);
        Boss->Reset();
        Boss->Spawn(BX, BY, 5);
        PutShot(c.X, c.Y, 10);
        for (int n = 1; n <= 2; ++n) {
            Frames(1);
            EXPECT_EQ(S().HitPoints, n < c.HitFrame ? 7000 : 6990) << n;
        }
        EXPECT_EQ(Weapon->ShotCount, 0);
    }
}

TEST_F(TracksTest, TheUpperBodyTurnsTowardThePlayerAndTheBaseRollsOnlyWhenThePlayerIsFar) {
    struct TCase {
        const char* Where;
        int PlayerX;
        int Frame0;  // upper body frame after 6 frames
        int X;       // position after 6 frames
        int Frame1;  // base frame after 6 frames
    };
    const TCase cases[] = {
        // Right of the upper body but within 100 px of the base: it turns and stays.
        {"right, near", BX + W0 + 1, 4, BX, 0},
        // Beyond: it rolls from the frame the turn ends (frame 4), the base stepping backward, until
        // it is within reach again.
        {"right, just far", BX + W1 + 101, 4, BX + 1, 3},
        {"right, far", BX + 1000, 4, BX + 3, 1},
        // Facing left already; within 150 px it stays, beyond it rolls, the base stepping forward.
        {"left, near", BX - 150, 0, BX, 0},
        {"left, just far", BX - 151, 0, BX - 1, 1},
        {"left, far", BX - 400, 0, BX - 6, 2},
        // Between X - 50 and X + W0 nothing moves.
        {"close", BX - 50, 0, BX, 0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Where);
        Boss->Reset();
        Boss->Spawn(BX, BY, 5);
        PlacePlayer(c.PlayerX, 3000, 40, 60);
        Frames(6);
        EXPECT_EQ(S().Frame[0], c.Frame0);
        EXPECT_EQ(S().X, c.X);
        EXPECT_EQ(S().Frame[1], c.Frame1);
    }
}

TEST_F(TracksTest, MidTurnItNeitherRollsNorFires) {
    Boss->Spawn(BX, BY, 5);
    PlacePlayer(BX + 2000, 3000, 40, 60);
    Frames(2);
    ASSERT_EQ(S().Frame[0], 2);
    // The player comes close: the turn stops half way.
    PlacePlayer(BX + 100, 3000, 40, 60);
    S().CycleCounter = 100;  // level shots due on the next frame, 105 and so on
    std::vector<TShotLog> shots;
    Frames(20, &shots);
    EXPECT_EQ(S().Frame[0], 2);
    EXPECT_EQ(S().X, BX);
    EXPECT_TRUE(shots.empty());
}

TEST_F(TracksTest, ACycleFacingOneSideFires25LevelShots50HeavyShotsAnd7Missiles) {
    struct TCase {
        const char* Side;
        bool Right;
        TShotLog Level;
        int HeavyX, HeavySign;
        TMissileLog Missile;
    };
    const TCase cases[] = {
        {"left", false, {BX + 10, BY - 18, -8, 0, 7, 5, 4, 4, 4, 4}, BX + 64, -1, {BX + 20, BY - 106, 24, 10}},
        {"right", true, {BX + 214, BY - 18, 8, 0, 7, 5, 4, 4, 4, 4}, BX + 154, 1, {BX + 186, BY - 106, 8, 10}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Side);
        Boss->Reset();
        Boss->Spawn(BX, BY, 5);
        if (c.Right) S().Frame[0] = Frames0 - 1;
        std::vector<TShotLog> shots;
        std::vector<TMissileLog> missiles;
        Frames(104, &shots, &missiles);
        EXPECT_TRUE(shots.empty());
        Frames(1000, &shots, &missiles);
        EXPECT_EQ(S().X, BX);
        const std::vector<TShotLog> level = OfImage(shots, 7), heavy = OfImage(shots, 1);
        ASSERT_EQ(level.size(), 25u);
        EXPECT_EQ(level[0], c.Level);
        ASSERT_EQ(heavy.size(), 50u);
        for (const TShotLog& h : heavy) {
            EXPECT_EQ(h.X, c.HeavyX);
            EXPECT_EQ(h.Y, BY - 48);
            EXPECT_EQ(h.DX * c.HeavySign, std::abs(h.DX));
            EXPECT_GE(std::abs(h.DX), 8);
            EXPECT_LE(std::abs(h.DX), 15);
            EXPECT_GE(std::abs(h.DY), 1);
            EXPECT_LE(std::abs(h.DY), 3);
            EXPECT_EQ(h.Damage, 10);
            EXPECT_EQ(h.InsetH, 8);
        }
        ASSERT_EQ(missiles.size(), 7u);
        EXPECT_EQ(missiles[0], c.Missile);
        EXPECT_EQ(shots.size(), 75u);
    }
}

TEST_F(TracksTest, AHeavyShotDrawsItsSignThenItsSpeedsAndATurningBossOnlyTheSign) {
    Boss->Spawn(BX, BY, 5);
    S().CycleCounter = 400;
    RandomState = 4321;
    std::vector<TShotLog> shots;
    Frames(1, &shots);
    const uint32_t after = RandomState;
    RandomState = 4321;
    const int32_t sign = Random(2) == 1 ? -1 : 1;
    const int32_t a = Random(8);
    const int32_t b = Random(3);
    Random(2);  // the shot's sound
    Random(60);
    EXPECT_EQ(RandomState, after);
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_EQ(shots[0], (TShotLog{BX + 64, BY - 48, -(a + 8), (b + 1) * sign, 1, 10, 4, 4, 8, 8}));

    // Mid-turn the shot is skipped, its sign still drawn.
    S().CycleCounter = 400;
    S().Frame[0] = 2;
    RandomState = 4321;
    Frames(1, &shots);
    EXPECT_EQ(shots.size(), 1u);
    const uint32_t turning = RandomState;
    RandomState = 4321;
    Random(2);
    EXPECT_EQ(RandomState, turning);
}

TEST_F(TracksTest, AWreckScoresOnceBurnsEvery30FramesAndKeepsReportingItsHealth) {
    Player.Score = 0;
    Boss->Spawn(BX, BY, 5);
    PlacePlayer(BX + 2000, 3000, 40, 60);  // would turn it, were it alive
    S().HitPoints = 3;
    PutShot(BX + 100, BY - 60, 10);
    RandomState = 555;
    Frames(1);
    EXPECT_EQ(boss4::Report.BossHealth, -7);
    EXPECT_EQ(Player.Score, 21000);
    EXPECT_EQ(S().Wrecked, 1);
    EXPECT_TRUE(S().Active);
    EXPECT_EQ(Boss->Count, 1);

    boss4::Report.BossHealth = 50;
    Frames(29);
    EXPECT_EQ(boss4::Report.BossHealth, -7);
    EXPECT_EQ(Player.Score, 21000);
    EXPECT_EQ(S().Frame[0], 0);
    EXPECT_EQ(S().X, BX);
    EXPECT_EQ(S().CycleCounter, 30);

    // The spark, the two death bursts, then on the 30th frame the three small ones.
    RandomState = 555;
    HitSpark(RefExplode.get(), BX + 100, BY - 60);
    RefExplode->Burst(BX + 50, BY, 2);
    RefExplode->Burst(BX + 60, BY - 80, 1);
    RefExplode->Burning = true;
    RefExplode->Burst(BX + 8, BY + 12, 0);
    RefExplode->Quiet = true;
    RefExplode->Burst(BX + 110, BY + 12, 0);
    RefExplode->Quiet = true;
    RefExplode->Burst(BX + 60, BY - 70, 0);
    ExpectSameEffects();

    // Shot at, the wreck is not hit, and its cycle fires nothing.
    PutShot(BX + 100, BY - 60, 10);
    std::vector<TShotLog> shots;
    std::vector<TMissileLog> missiles;
    Frames(1000, &shots, &missiles);
    EXPECT_EQ(Weapon->ShotCount, 1);
    EXPECT_TRUE(shots.empty());
    EXPECT_TRUE(missiles.empty());
    EXPECT_EQ(Player.Score, 21000);
}

}  // namespace
