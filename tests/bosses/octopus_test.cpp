// The octopus: its walk and turn, the attack choice after 200 walking frames, the volley's fans, the
// big attack's shake, rings and missile pairs and its settle, and the death that rears up before it
// collapses into the wreck of its second sprite set.
#include <gtest/gtest.h>

#include "bosses/octopus.h"
#include "late_bosses_fixture.h"
#include "support/seed_search.h"

namespace {

using namespace late_bosses_fixture;

// Image s of "octonorm.spr" is drawn in state s; all advance every frame.
constexpr int WalkW = 300, WalkH = 200, WalkFrames = 4;
constexpr int TurnW = 280, TurnH = 220, TurnFrames = 6;
constexpr int VolleyW = 320, VolleyH = 200, VolleyFrames = 4;
constexpr int AttackW = 290, AttackH = 230, AttackFrames = 2;
constexpr int DieW = 310, DieH = 180, DieFrames = 5, DieDelay = 2;
constexpr int DeathBase = 150;
constexpr int OX = 2000, OY = 140;
// The octopus 100 px into the screen.
constexpr int ScrollX = OX - 100;

class OctoTest : public LateBossTest {
protected:
    void SetUp() override {
        LateBossTest::SetUp();
        WriteBossSet("octonorm", "octon",
                     {{WalkW, WalkH, WalkFrames, 1},
                      {TurnW, TurnH, TurnFrames, 1},
                      {VolleyW, VolleyH, VolleyFrames, 1},
                      {AttackW, AttackH, AttackFrames, 1}});
        WriteBossSet("octodie", "octod", {{DieW, DieH, DieFrames, DieDelay}}, DeathBase);
        Boss = Make<TOcto>();
        PlaceNear();
    }
    void TearDown() override {
        Boss->Reset();  // the health report back to (false, 1)
        LateBossTest::TearDown();
    }
    TOctoSlot& S() { return Boss->Slots[0]; }
    // The player's centre on the walking octopus's centre: no turn.
    void PlaceNear() { PlacePlayer(OX + 60 + WalkW / 2 - 20, 3000, 40, 60); }
    // Standing still, so that the player stays in front of it.
    void SpawnStill() { Boss->Spawn(OX, OY, 0, 1); }
    void Frames(int n, std::vector<TShotLog>* shots = nullptr, std::vector<TMissileLog>* missiles = nullptr) {
        Run(*Boss, n, shots, missiles, ScrollX);
    }
    // A random state whose next Random(2) gives Coin.
    static uint32_t StateFor(int coin) {
        for (uint32_t r = 1; SeedInSearch(r); ++r) {
            RandomState = r;
            if (Random(2) == coin) return r;
        }
        return 0;
    }

    std::unique_ptr<TOcto> Boss;
};

TEST_F(OctoTest, SpawnStartsTheFightFacingLeftWithTablesFromBothSets) {
    Boss->Spawn(7200, 140, 2, 1);
    EXPECT_TRUE(boss5::Report.BossActive);
    EXPECT_EQ(Music, std::vector<int>{6});
    const TOctoSlot& s = S();
    EXPECT_EQ(s.Points, 24000);
    EXPECT_EQ(s.HitPoints, 8000);
    EXPECT_EQ(s.Speed, 2);
    EXPECT_EQ(s.Damage, 1);
    EXPECT_FALSE(s.Reverse);
    EXPECT_EQ(s.Variant, 0);
    EXPECT_EQ(s.State, 0);
    EXPECT_EQ(s.MissileLock, -1);
    const int widths[5] = {WalkW, TurnW, VolleyW, AttackW, DieW};
    const int counts[5] = {WalkFrames, TurnFrames, VolleyFrames, AttackFrames, DieFrames};
    for (int st = 0; st < 5; ++st) {
        EXPECT_EQ(s.Width[st], widths[st]) << st;
        EXPECT_EQ(s.NumFrames[st], counts[st]) << st;
    }
    EXPECT_EQ(s.FrameDelay[4], DieDelay);
    for (int i = 0; i < 12; ++i) Boss->Spawn(7200, 140, 2, 1);
    EXPECT_EQ(Boss->Count, 10);
    Boss->Reset();
    EXPECT_FALSE(boss5::Report.BossActive);
    EXPECT_EQ(boss5::Report.BossHealth, 1);
}

TEST_F(OctoTest, ItTurnsRoundOncePastThePlayerAndWalksBackMirrored) {
    Boss->Spawn(OX, OY, 2, 1);
    // The player more than 64 px right of its centre.
    PlacePlayer(OX + 60 + WalkW / 2 + 65, 3000, 0, 60);
    Frames(1);
    // Turned at once: the turn block runs in the same frame.
    EXPECT_EQ(S().State, 1);
    EXPECT_TRUE(S().TurningRight);
    EXPECT_EQ(S().Frame[1], 1);
    EXPECT_EQ(S().X, OX - 2);
    Frames(5);  // up to the image's end: mirrored, and back from frame 4
    EXPECT_TRUE(S().Reverse);
    EXPECT_EQ(S().Variant, 2);
    EXPECT_EQ(S().Frame[1], 4);
    Frames(4);
    EXPECT_EQ(S().State, 0);
    EXPECT_FALSE(S().TurningRight);
    EXPECT_EQ(S().X, OX - 2);
    Frames(1);
    EXPECT_EQ(S().X, OX);
    // Drawn mirrored, 60 px right of X: the mirrored strip shows its patterns in reverse order.
    Clear();
    Frames(1);
    EXPECT_EQ(At(OX + 60 - ScrollX, OY + 10), Pix(ImageColor(0, WalkFrames - 1 - 1)));
    EXPECT_EQ(At(OX + 59 - ScrollX, OY + 10), Background);
}

TEST_F(OctoTest, AfterTwoHundredWalkingFramesTheChoiceWaitsForWalkFrameOne) {
    SpawnStill();
    Frames(200);  // walk frame 0 on the 200th frame
    EXPECT_EQ(S().State, 0);
    EXPECT_EQ(S().WalkTimer, 200);
    RandomState = StateFor(0);
    Frames(1);
    EXPECT_EQ(S().State, 2);
    EXPECT_EQ(S().WalkTimer, 0);
}

TEST_F(OctoTest, TheVolleyFiresAFanAtEachEndOfItsAnimationForAHundredFrames) {
    SpawnStill();
    Frames(200);
    RandomState = StateFor(0);
    std::vector<TShotLog> shots;
    Frames(1, &shots);
    ASSERT_EQ(S().State, 2);
    Frames(99, &shots);
    EXPECT_EQ(S().State, 0);
    EXPECT_EQ(S().Frame[0], 0);
    ASSERT_EQ(shots.size(), 100u);
    const std::vector<TShotLog> fan{{OX + 90, OY + 10, -6, -3, 5, 15, 4, 4, 8, 8},
                                    {OX + 60, OY + 60, -6, -2, 5, 15, 4, 4, 8, 8},
                                    {OX + 60, OY + 120, -6, 2, 5, 15, 4, 4, 8, 8},
                                    {OX + 90, OY + 170, -6, 3, 5, 15, 4, 4, 8, 8}};
    EXPECT_EQ(std::vector<TShotLog>(shots.begin(), shots.begin() + 4), fan);
    // Facing right, the fan leaves the other side.
    Boss->Reset();
    SpawnStill();
    S().Reverse = true;
    S().Variant = 2;
    S().State = 2;
    shots.clear();
    Frames(4, &shots);
    ASSERT_EQ(shots.size(), 4u);
    EXPECT_EQ(shots[0], (TShotLog{OX + 165, OY + 10, 6, -3, 5, 15, 4, 4, 8, 8}));
    EXPECT_EQ(shots[3], (TShotLog{OX + 165, OY + 170, 6, 3, 5, 15, 4, 4, 8, 8}));
}

TEST_F(OctoTest, TheBigAttackShakesAndThrowsSevenRingsAndFiveMissilePairsThenSettles) {
    SpawnStill();
    Frames(200);
    RandomState = StateFor(1);
    std::vector<TShotLog> shots;
    std::vector<TMissileLog> missiles;
    Frames(3, &shots, &missiles);  // rearing up: frames 1, 2, 3 of the turn image
    EXPECT_EQ(S().State, 1);
    EXPECT_TRUE(S().BigAttack);
    EXPECT_EQ(S().Frame[1], 3);
    Frames(1, &shots, &missiles);  // frame 4: the attack starts in the same frame
    EXPECT_EQ(S().State, 3);
    EXPECT_EQ(S().AttackTimer, 1);
    ASSERT_EQ(shots.size(), 24u);
    const std::vector<TShotLog> first(shots.begin(), shots.begin() + 3);
    const std::vector<TShotLog> ring{{OX + 52, OY + 45, -4, -4, 7, 5, 4, 4, 8, 8},
                                     {OX + 212, OY + 45, 4, -4, 7, 5, 4, 4, 8, 8},
                                     {OX + 60, OY + 60, -5, -4, 7, 5, 4, 4, 8, 8}};
    EXPECT_EQ(first, ring);
    EXPECT_EQ(shots[23], (TShotLog{OX + 192, OY + 123, 5, 3, 7, 5, 4, 4, 8, 8}));
    const std::vector<TMissileLog> pair{{OX + 82, OY - 8, 0, 10}, {OX + 160, OY - 8, 0, 10}};
    EXPECT_EQ(missiles, pair);

    // Two shake draws on a frame that fires nothing.
    const uint32_t before = RandomState;
    Frames(1, &shots, &missiles);
    const uint32_t after = RandomState;
    RandomState = before;
    const int32_t sx = Random(4);
    const int32_t sy = Random(3);
    EXPECT_EQ(S().ShakeX, sx);
    EXPECT_EQ(S().ShakeY, sy);
    EXPECT_EQ(RandomState, after);

    Frames(198, &shots, &missiles);
    EXPECT_EQ(S().State, 1);  // settling from frame 4, still facing left
    EXPECT_TRUE(S().TurningLeft);
    EXPECT_FALSE(S().BigAttack);
    EXPECT_EQ(S().ShakeX, 0);
    EXPECT_EQ(OfImage(shots, 7).size(), 7u * 24);
    EXPECT_EQ(missiles.size(), 10u);
    Frames(4);
    EXPECT_EQ(S().State, 0);
    EXPECT_FALSE(S().Reverse);
    EXPECT_FALSE(S().TurningLeft);
}

TEST_F(OctoTest, KilledWhileWalkingItRearsUpUnhittableThenCollapsesAndScores) {
    Player.Score = 0;
    Boss->Spawn(OX, OY, 2, 1);
    S().HitPoints = 0;
    RandomState = 77;
    Frames(4);
    EXPECT_EQ(S().State, 1);
    EXPECT_EQ(S().Frame[1], 4);
    EXPECT_EQ(S().X, OX);
    EXPECT_EQ(Player.Score, 0);
    EXPECT_EQ(Explode->Count, 0);
    // Not hit while it rears up.
    PutShot(OX + 140, OY + 100, 10);
    Frames(1);
    EXPECT_EQ(S().HitPoints, 0);
    EXPECT_EQ(S().State, 4);
    EXPECT_EQ(Player.Score, 24000);
    EXPECT_EQ(boss5::Report.BossHealth, 0);
    RandomState = 77;
    RefExplode->Burst(OX + 80, OY + 20, 1);
    RefExplode->Burst(OX + 80, OY + 80, 2);
    ExpectSameEffects();
    // The wreck is drawn from the second set, unmirrored, not shifted.
    Clear();
    Frames(1);
    EXPECT_EQ(At(OX - ScrollX, OY), Pix(ImageColor(0, 0, DeathBase)));
    EXPECT_EQ(At(OX - 1 - ScrollX, OY), Background);
    // It burns from the death on: the 30th frame of it.
    const uint32_t before = RandomState;
    const int particles = Explode->Count;
    Frames(23);
    EXPECT_EQ(Explode->Count, particles);
    Frames(1);
    RandomState = before;
    RefExplode->Reset();
    RefExplode->Burning = true;
    RefExplode->Burst(OX + 30, OY + 100, 0);
    RefExplode->Quiet = true;
    RefExplode->Burst(OX + 100, OY + 60, 0);
    RefExplode->Quiet = true;
    RefExplode->Burst(OX + 150, OY + 100, 0);
    EXPECT_EQ(Explode->Count - particles, RefExplode->Count);
    EXPECT_EQ(Player.Score, 24000);
    EXPECT_EQ(S().Frame[4], DieFrames - 1);
}

// Killed in a volley it rears up like a walking one; killed in a turn it collapses when the turn shows
// frame 4, and one killed after the turn has passed frame 4 on its way back finishes the turn, rears up
// anew and collapses at frame 4 of that. It scores only as it collapses, and fires nothing meanwhile.
TEST_F(OctoTest, KilledInAVolleyOrAnywhereInATurnItCollapsesAtFrameFourOfARearUp) {
    struct TCase {
        const char* Name;
        int State, Frame;
        bool Reverse, TurningRight, TurningLeft;
        int CollapsesOn;  // the frame of the collapse, counted from the first after the death
    };
    const TCase Cases[] = {
        {"volley facing left", 2, 2, false, false, false, 5},
        {"volley facing right", 2, 3, true, false, false, 5},
        {"turning right, forward at frame 5", 1, 5, false, true, false, 2},
        {"turning right, back at frame 4", 1, 4, true, true, false, 1},
        {"turning right, back at frame 3", 1, 3, true, true, false, 8},
        {"turning left, back at frame 2", 1, 2, false, false, true, 7},
    };
    for (const TCase& c : Cases) {
        SCOPED_TRACE(c.Name);
        Boss->Reset();
        SpawnStill();
        Player.Score = 0;
        TOctoSlot& O = S();
        O.State = c.State;
        O.Frame[c.State] = c.Frame;
        O.Reverse = c.Reverse;
        O.Variant = c.Reverse ? 2 : 0;
        O.TurningRight = c.TurningRight;
        O.TurningLeft = c.TurningLeft;
        O.VolleyTimer = 50;
        O.HitPoints = 0;
        std::vector<TShotLog> Shots;
        int Frame = 0;
        while (S().State != 4 && Frame < 50) {
            EXPECT_EQ(Player.Score, 0) << "frame " << Frame;
            Frames(1, &Shots);
            ++Frame;
        }
        EXPECT_EQ(Frame, c.CollapsesOn);
        EXPECT_EQ(Player.Score, 24000);
        EXPECT_TRUE(Shots.empty());
        EXPECT_EQ(S().X, OX);
    }
}

TEST_F(OctoTest, KilledDuringTheBigAttackItCollapsesAtOnce) {
    Player.Score = 0;
    SpawnStill();
    S().State = 3;
    S().AttackTimer = 10;
    S().HitPoints = 0;
    Frames(1);
    EXPECT_EQ(S().State, 4);
    EXPECT_EQ(S().Frame[3], 0);
    EXPECT_EQ(Player.Score, 24000);
}

}  // namespace
