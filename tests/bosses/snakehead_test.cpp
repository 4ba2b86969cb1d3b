// The snake-head boss: its hit boxes in both facings, the checks of its crawl (spray, bite, turn,
// spit) and how a later one overrides an earlier, the bite's shift, the timing of the spit and the
// spray with its random drift, the turn, and its death into a sinking, burning wreck.
#include <gtest/gtest.h>

#include <functional>

#include "boss_fixture.h"
#include "bosses/snakehead.h"

namespace {

using namespace boss_fixture;

constexpr int ScrollX = 700;

class SnakeheadTest : public BossTest {
protected:
    void SetUp() override {
        BossTest::SetUp();
        WriteSnakeheadSet();
        MapScrollX = ScrollX;
        Boss = Make<TSnakehead>();
        Player.Health = 100000;
    }
    void TearDown() override {
        boss1b::Report.BossActive = false;
        boss1b::Report.BossHealth = 1;
        BossTest::TearDown();
    }
    TSnakeheadSlot& S() { return Boss->Slots[0]; }
    void Step() { Boss->Process(ScrollX, 0); }
    void Spawn(bool reverse, int speed = 2) {
        Boss->Reset();
        Boss->Spawn(1000, 360, speed, 4);
        S().Reverse = reverse;
        S().Variant = reverse ? 2 : 0;
    }
    // A player box whose centre is (CX, CY).
    void PlayerCentredAt(int cx, int cy) { PlacePlayer(cx - 20, cy - 20, 40, 40); }
    // The next crawling frame is the 240th and shows crawl frame 0.
    void LongCrawl() {
        S().WalkTimer = 239;
        S().Frame[0] = SnakeCrawl.Frames - 1;
    }

    std::unique_ptr<TSnakehead> Boss;
};

TEST_F(SnakeheadTest, SpawnTakesItsConstantsAndTheTablesOfItsSixImages) {
    Boss->Spawn(6240, 360, 2, 4);
    const TSnakeheadSlot& s = S();
    EXPECT_EQ(s.Points, 15000);
    EXPECT_EQ(s.HitPoints, 5000);
    EXPECT_EQ(s.AnimStep, 1);
    EXPECT_EQ(s.X, 6240);
    EXPECT_EQ(s.Y, 360);
    EXPECT_FALSE(s.Reverse);
    const TBossImage images[6] = {SnakeCrawl, SnakeSpit, SnakeSpray, SnakeTurn, SnakeDie, SnakeBite};
    for (int st = 0; st < 6; ++st) {
        EXPECT_EQ(s.Width[st], images[st].W) << st;
        EXPECT_EQ(s.Height[st], images[st].H) << st;
        EXPECT_EQ(s.NumFrames[st], images[st].Frames) << st;
        EXPECT_EQ(s.FrameDelay[st], images[st].Delay) << st;
    }
    EXPECT_EQ(s.Width[6], 0);
}

TEST_F(SnakeheadTest, HitBoxesFacingLeftAndMirroredFacingRight) {
    struct TCase {
        const char* Name;
        int State, BiteFrame;
        int BX, BY, BW, BH;  // facing left, for a snake at (1000, 360)
        int MirroredX;       // the box's left edge facing right
    };
    const TCase cases[] = {
        {"crawl", 0, 0, 1032, 376, 46, 168, 1098}, {"spit", 1, 0, 1054, 440, 46, 100, 1076},
        {"spray", 2, 0, 1062, 376, 46, 168, 1068}, {"turn", 3, 0, 1032, 376, 46, 168, 1098},
        {"bite 0", 5, 0, 1048, 408, 64, 64, 1144}, {"bite 1", 5, 1, 1040, 424, 64, 64, 1152},
        {"bite 2", 5, 2, 1032, 440, 64, 64, 1160}, {"bite 3", 5, 3, 1024, 456, 64, 64, 1168},
        {"bite 4", 5, 4, 1048, 408, 64, 64, 1144},
    };
    auto touches = [&](const TCase& c, bool reverse, int x, int y) {
        Spawn(reverse, 0);
        S().State = c.State;
        S().Frame[5] = c.BiteFrame;
        PlacePlayer(x, y, 2, 2);
        Player.Health = 50;
        Step();
        return Player.Health == 46;
    };
    for (const TCase& c : cases) {
        for (const bool reverse : {false, true}) {
            SCOPED_TRACE(std::string(c.Name) + (reverse ? " facing right" : " facing left"));
            const int bx = reverse ? c.MirroredX : c.BX;
            const int inX[2] = {bx - 1, bx + c.BW - 1}, outX[2] = {bx - 2, bx + c.BW};
            const int inY[2] = {c.BY - 1, c.BY + c.BH - 1}, outY[2] = {c.BY - 2, c.BY + c.BH};
            for (int corner = 0; corner < 4; ++corner) {
                const int h = corner % 2, v = corner / 2;
                EXPECT_TRUE(touches(c, reverse, inX[h], inY[v])) << "corner " << corner;
                EXPECT_FALSE(touches(c, reverse, outX[h], inY[v])) << "corner " << corner;
                EXPECT_FALSE(touches(c, reverse, inX[h], outY[v])) << "corner " << corner;
            }
        }
    }
}

TEST_F(SnakeheadTest, TheCrawlChecksSprayThenBiteEachSeeingTheOneBefore) {
    struct TCase {
        const char* Name;
        bool Reverse;
        int PX, PY;  // the player's centre; after its step the snake's centre is (X + 88, 460)
        int State, X;
    };
    const TCase cases[] = {
        {"over the head: spray", false, 1086, 320, 2, 998},
        {"on the head's top and in front: the bite takes over", false, 1080, 360, 5, 918},
        {"close in front, below the head's top: bite", false, 1060, 361, 5, 918},
        {"close behind: nothing", false, 1120, 361, 0, 998},
        {"in front facing right: bite without the shift", true, 1130, 420, 5, 1002},
        {"too far in front", false, 945, 420, 0, 998},
        {"too high in front", false, 1000, 359, 0, 998},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Spawn(c.Reverse);
        PlayerCentredAt(c.PX, c.PY);
        Step();
        EXPECT_EQ(S().State, c.State);
        EXPECT_EQ(S().X, c.X);
        if (c.State != 0) { EXPECT_EQ(S().WalkTimer, 1); }
    }
}

// The spray's edges, with the player behind the head so the bite cannot take over: within 32 of the
// centre across and no lower than the head's top.
TEST_F(SnakeheadTest, TheSprayNeedsThePlayerWithin32AcrossAndNoLowerThanTheHeadsTop) {
    struct TCase {
        bool Reverse;
        int DX, PY;  // the player's centre from the snake's after its step, and its height
        bool Sprays;
    };
    const TCase cases[] = {
        {false, 32, 360, true}, {false, 33, 360, false}, {false, 32, 361, false}, {false, 0, 200, true},
        {true, -32, 360, true}, {true, -33, 360, false}, {true, -32, 361, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::string(c.Reverse ? "facing right" : "facing left") + " dx " + std::to_string(c.DX) + " y " +
                     std::to_string(c.PY));
        Spawn(c.Reverse);
        // After its step the centre is at 998 + 88 facing left, 1002 + 88 facing right.
        PlayerCentredAt((c.Reverse ? 1090 : 1086) + c.DX, c.PY);
        Step();
        EXPECT_EQ(S().State, c.Sprays ? 2 : 0);
    }
}

TEST_F(SnakeheadTest, TheBiteKeepsTheBodyInPlaceAndEndsAfterOneSecond) {
    for (const bool reverse : {false, true}) {
        SCOPED_TRACE(reverse);
        Spawn(reverse);
        PlayerCentredAt(reverse ? 1130 : 1050, 440);
        Step();
        ASSERT_EQ(S().State, 5);
        const int x = S().X;
        EXPECT_EQ(x, reverse ? 1002 : 918);
        while (S().State == 5 && S().AttackTimer < 200) {
            Step();
            ASSERT_EQ(S().X, S().State == 5 ? x : (reverse ? 1002 : 998));
        }
        // Five frames forward and back take 9 frames a swing; the swing ending after frame 60 ends it.
        EXPECT_EQ(S().AttackTimer, 63);
        EXPECT_EQ(S().State, 0);
        EXPECT_EQ(S().Frame[0], 0);
        EXPECT_EQ(S().AnimStep, 1);
    }
}

TEST_F(SnakeheadTest, TheSpitFiresEveryTwentyFramesWhileItHolds) {
    for (const bool reverse : {false, true}) {
        SCOPED_TRACE(reverse);
        Weapon->Reset();
        Spawn(reverse);
        // Far in front and low.
        PlacePlayer(reverse ? 9000 : -9000, 400, 40, 40);
        LongCrawl();
        Step();
        ASSERT_EQ(S().State, 1);
        const int x = S().X;
        std::vector<int> shotAt;
        while (S().State == 1 && S().SpitTimer < 300) {
            const int before = EnemyShots();
            Step();
            if (EnemyShots() == before) continue;
            ASSERT_EQ(EnemyShots(), before + 1);
            shotAt.push_back(S().SpitTimer);
            // Only while holding the last frame.
            EXPECT_EQ(S().Frame[1], SnakeSpit.Frames - 1);
            const TEnemyShot& s = EnemyShot(before);
            EXPECT_EQ(s.X, x + (reverse ? 128 : 30));
            EXPECT_EQ(s.Y, 360 + 132);
            EXPECT_EQ(s.DX, reverse ? 6 : -6);
            EXPECT_EQ(s.DY, 0);
            EXPECT_EQ(s.Image, 4);
            EXPECT_EQ(s.Damage, 10);
            EXPECT_EQ(s.InsetW, 8);
        }
        EXPECT_EQ(shotAt, (std::vector<int>{21, 41, 61, 81, 101, 121}));
        // Back down the three frames after frame 120.
        EXPECT_EQ(S().SpitTimer, 124);
        EXPECT_EQ(S().State, 0);
        EXPECT_EQ(S().X, x);
    }
    // Not while the player is above the snake's top.
    Spawn(false);
    PlacePlayer(-9000, 359, 40, 40);
    LongCrawl();
    Step();
    EXPECT_EQ(S().State, 0);
    EXPECT_EQ(S().WalkTimer, 240);
}

TEST_F(SnakeheadTest, TheSprayIsAFountainOfShotsOnOddFramesWithTheSignDrawnFirst) {
    Spawn(false);
    PlayerCentredAt(1086, 320);
    Step();
    ASSERT_EQ(S().State, 2);
    std::vector<int> shotAt;
    RandomState = 31337;
    while (S().State == 2 && S().SprayTimer < 300) {
        const int before = EnemyShots();
        const uint32_t seed = RandomState;
        Step();
        if (EnemyShots() == before) {
            EXPECT_EQ(RandomState, seed);
            continue;
        }
        shotAt.push_back(S().SprayTimer);
        const uint32_t after = RandomState;
        RandomState = seed;
        const int32_t sign = Random(2) == 1 ? -1 : 1;
        const int32_t dx = Random(5);
        Random(2);  // the shot's sound
        Random(2);
        EXPECT_EQ(RandomState, after);
        RandomState = after;
        const TEnemyShot& s = EnemyShot(before);
        EXPECT_EQ(s.DX, sign * dx);
        EXPECT_EQ(s.X, 998 + 82);
        EXPECT_EQ(s.Y, 360 - 12);
        EXPECT_EQ(s.DY, -12);
        EXPECT_EQ(s.Image, 7);
        EXPECT_EQ(s.Damage, 5);
        EXPECT_EQ(s.InsetW, 4);
        EXPECT_EQ(s.InsetH, 4);
    }
    // Holding from the fourth frame: every odd frame from 5 to 121.
    ASSERT_EQ(shotAt.size(), 59u);
    for (size_t i = 0; i < shotAt.size(); ++i) EXPECT_EQ(shotAt[i], 5 + 2 * int(i));
    EXPECT_EQ(S().State, 0);
}

TEST_F(SnakeheadTest, ItTurnsWhenThePlayerIsMoreThanEightyBehindAndCrawlsOnFromFrameZero) {
    for (const bool reverse : {false, true}) {
        SCOPED_TRACE(reverse);
        Spawn(reverse);
        // Its centre after the step: 1086 facing left, 1090 facing right.
        PlayerCentredAt(reverse ? 1009 : 1167, 440);
        Step();
        ASSERT_EQ(S().State, 3);
        const int x = S().X;
        int n = 0;
        while (S().State == 3 && n < 100) {
            Step();
            ++n;
        }
        // Four frames forward, the flip, two back at a delay of 2.
        EXPECT_EQ(n, 11);
        EXPECT_EQ(S().Reverse, !reverse);
        EXPECT_EQ(S().Frame[0], 0);
        EXPECT_EQ(S().X, x);
        EXPECT_FALSE(S().TurningLeft || S().TurningRight);
    }
    // Exactly 80 behind: no turn.
    Spawn(false);
    PlayerCentredAt(1166, 440);
    Step();
    EXPECT_EQ(S().State, 0);
}

TEST_F(SnakeheadTest, ASpitThatReplacesATurnBegunInTheSameFrameClearsItsFlag) {
    Spawn(false);
    // Behind it and low, in the frame its long crawl ends.
    PlayerCentredAt(1300, 440);
    LongCrawl();
    Step();
    EXPECT_EQ(S().State, 1);
    EXPECT_FALSE(S().TurningRight);
    // After the spit it still turns toward the player.
    int n = 0;
    while (S().State == 1 && n < 300) {
        Step();
        ++n;
    }
    ASSERT_EQ(S().State, 0);
    Step();
    EXPECT_EQ(S().State, 3);
    while (S().State == 3 && n < 600) {
        Step();
        ++n;
    }
    EXPECT_TRUE(S().Reverse);
}

TEST_F(SnakeheadTest, DeathIntoASinkingBurningWreck) {
    for (const int state : {0, 1, 2, 5}) {
        for (const bool reverse : {false, true}) {
            SCOPED_TRACE(std::to_string(state) + (reverse ? " facing right" : " facing left"));
            Explode->Reset();
            RefExplode->Reset();
            Player.Score = 0;
            Spawn(reverse, 0);
            S().State = state;
            S().Frame[state] = 1;
            S().HitPoints = 0;
            RandomState = 555;
            Step();
            EXPECT_EQ(S().State, 4);
            EXPECT_EQ(S().Frame[state], 0);
            EXPECT_EQ(Player.Score, 15000);
            for (int n = 1; n < 30; ++n) Step();
            EXPECT_TRUE(S().Active);
            EXPECT_EQ(S().Y, 370);
            EXPECT_EQ(S().Frame[4], SnakeDie.Frames - 1);
            const uint32_t after = RandomState;
            RandomState = 555;
            RefExplode->Burst(reverse ? 1064 : 1000, 420, 2);
            RefExplode->Burning = true;
            RefExplode->Burst(reverse ? 1090 : 1008, 370 + 60, 0);
            ExpectSameEffects();
            EXPECT_EQ(RandomState, after);
            EXPECT_EQ(Player.Score, 15000);
        }
    }
}

// The wreck sinks a pixel a frame while its picture plays, down to y 370 at most.
TEST_F(SnakeheadTest, TheWreckSinksWhileItPlaysButNotBelow370) {
    struct TCase {
        int32_t StartY, EndY;
    };
    // Ten frames of sinking before the picture holds its last frame.
    for (const TCase c : {TCase{300, 310}, TCase{365, 370}, TCase{369, 370}, TCase{370, 370}, TCase{380, 380}}) {
        SCOPED_TRACE(c.StartY);
        Spawn(false, 0);
        S().Y = c.StartY;
        S().HitPoints = 0;
        for (int n = 0; n < 40; ++n) Step();
        ASSERT_EQ(S().State, 4);
        EXPECT_EQ(S().Frame[4], SnakeDie.Frames - 1);
        EXPECT_EQ(S().Y, c.EndY);
    }
}

TEST_F(SnakeheadTest, KilledWhileTurningItScoresOnlyAfterTheTurn) {
    Spawn(false);
    PlayerCentredAt(1167, 440);
    Step();
    ASSERT_EQ(S().State, 3);
    S().HitPoints = -20;
    int n = 0;
    while (S().State == 3 && n < 100) {
        Step();
        ++n;
    }
    EXPECT_EQ(S().State, 0);
    EXPECT_EQ(Player.Score, 0);
    EXPECT_EQ(S().BurnTimer, n);
    Step();
    EXPECT_EQ(S().State, 4);
    EXPECT_EQ(Player.Score, 15000);
}

}  // namespace
