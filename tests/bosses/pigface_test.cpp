// The pig-face boss: its approach and lunge, the close attack and its end, the turn both ways, the
// flight (transformation, rise, bombing run, descent, landing), the hit boxes of its forms and their
// flash, and its deaths: gone at once in the air, a burning wreck on the ground, a turn finished first.
#include <gtest/gtest.h>

#include <functional>

#include "boss_fixture.h"
#include "bosses/pigface.h"

namespace {

using namespace boss_fixture;

constexpr int ScrollX = 700;

class PigfaceTest : public BossTest {
protected:
    void SetUp() override {
        BossTest::SetUp();
        WritePigfaceSets();
        MapScrollX = ScrollX;
        Boss = Make<TPigface>();
        Player.Health = 100000;
    }
    void TearDown() override {
        boss1a::Report.BossActive = false;
        boss1a::Report.BossHealth = 1;
        BossTest::TearDown();
    }
    TPigfaceSlot& S() { return Boss->Slots[0]; }
    void Step() { Boss->Process(ScrollX, 0); }
    // Frames until the state changes (at most Limit); the frames run.
    int RunWhile(int state, int limit = 2000) {
        int n = 0;
        while (S().State == state && n < limit) {
            Step();
            ++n;
        }
        return n;
    }
    // A player box whose centre is (CX, CY).
    void PlayerCentredAt(int cx, int cy) { PlacePlayer(cx - 20, cy - 25, 40, 50); }

    std::unique_ptr<TPigface> Boss;
};

TEST_F(PigfaceTest, SpawnTakesItsConstantsAndTheTablesOfEachStatesImage) {
    Boss->Spawn(6400, 350, 2, 4);
    const TPigfaceSlot& s = S();
    EXPECT_EQ(s.Points, 12000);
    EXPECT_EQ(s.HitPoints, 4000);
    EXPECT_EQ(s.HomeX, 6400);
    EXPECT_EQ(s.HomeY, 350);
    EXPECT_EQ(s.Speed, 2);
    EXPECT_EQ(s.Damage, 4);
    EXPECT_EQ(s.State, 0);
    EXPECT_FALSE(s.Reverse);
    const TBossImage expected[BossStates] = {PigWalk, PigAttack,    PigTurn, PigDie,   PigMorph,
                                             PigAir,  {0, 0, 0, 0}, PigAir,  PigMorph, PigAir};
    for (int st = 0; st < BossStates; ++st) {
        SCOPED_TRACE("state " + std::to_string(st));
        EXPECT_EQ(s.Width[st], expected[st].W);
        EXPECT_EQ(s.Height[st], expected[st].H);
        EXPECT_EQ(s.NumFrames[st], expected[st].Frames);
        EXPECT_EQ(s.FrameDelay[st], expected[st].Delay);
    }
}

TEST_F(PigfaceTest, ItWalksUpToThePlayerAndLungesWithinSixtyByThirty) {
    struct TCase {
        int OffY;  // the player's centre below the boss's
        bool Lunges;
    };
    for (const TCase c : {TCase{30, true}, TCase{31, false}, TCase{-30, true}}) {
        SCOPED_TRACE(c.OffY);
        Boss->Reset();
        Boss->Spawn(600, 350, 2, 4);
        // Boss centre (X + 88, 425); the player's at x 520.
        PlayerCentredAt(520, 425 + c.OffY);
        for (int n = 1; n < 54; ++n) {
            Step();
            ASSERT_EQ(S().X, 600 - 2 * n) << n;
            ASSERT_EQ(S().State, 0) << n;
        }
        // At X 492 the centres are 60 apart.
        Step();
        if (c.Lunges) {
            EXPECT_EQ(S().X, 482);
            EXPECT_EQ(S().State, 1);
            EXPECT_EQ(S().AttackTimer, 1);
            EXPECT_EQ(S().WalkTimer, 1);  // cleared by the lunge, counted after it
        } else {
            EXPECT_EQ(S().X, 492);
            EXPECT_EQ(S().State, 0);
        }
    }
}

TEST_F(PigfaceTest, TheCloseAttackEndsAfterTwoSecondsOrWhenThePlayerGetsAway) {
    struct TCase {
        int MoveAwayAt;  // attack frame after which the player steps 160 px away (0: never)
        int EndsAt;      // the attack frame of the last frame of a cycle on which it ends
    };
    // The attack image has 6 frames of delay 1: its last frame shows on attack frames 5, 11, 17, ...
    for (const TCase c : {TCase{0, 125}, TCase{20, 23}}) {
        SCOPED_TRACE(c.MoveAwayAt);
        Boss->Reset();
        Boss->Spawn(494, 350, 2, 4);
        PlayerCentredAt(520, 425);
        Step();
        ASSERT_EQ(S().State, 1);
        ASSERT_EQ(S().X, 482);
        while (S().State == 1 && S().AttackTimer < 200) {
            if (S().AttackTimer == c.MoveAwayAt) PlayerCentredAt(482 + 88 + 160, 425);
            Step();
        }
        EXPECT_EQ(S().AttackTimer, c.EndsAt);
        EXPECT_EQ(S().State, 0);
        EXPECT_EQ(S().X, 492);  // the lunge undone
        EXPECT_EQ(S().Frame[0], 6);
    }
}

TEST_F(PigfaceTest, ItTurnsWhenThePlayerIsMoreThanSixtyFourBehind) {
    struct TCase {
        const char* Name;
        bool Reverse;
        int PlayerCX;
        int ResumeFrame;
        int Step;  // its walking step after the turn
    };
    const TCase cases[] = {
        {"to the right", false, 1220, 10, 2},
        {"to the left", true, 920, 7, -2},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Boss->Reset();
        Boss->Spawn(1000, 350, 2, 4);
        S().Reverse = c.Reverse;
        S().Variant = c.Reverse ? 2 : 0;
        PlayerCentredAt(c.PlayerCX, 425);
        Step();
        ASSERT_EQ(S().State, 2);
        const int x = S().X;
        // Six frames forward, the flip, four back, at a delay of 2 from the turn's first frame.
        EXPECT_EQ(RunWhile(2), 19);
        EXPECT_EQ(S().X, x);
        EXPECT_EQ(S().Reverse, !c.Reverse);
        EXPECT_EQ(S().Variant, c.Reverse ? 0 : 2);
        EXPECT_EQ(S().Frame[0], c.ResumeFrame);
        EXPECT_FALSE(S().TurningLeft || S().TurningRight);
        Step();
        EXPECT_EQ(S().X, x + c.Step);
        EXPECT_EQ(S().Frame[0], c.ResumeFrame + 1);
    }
}

TEST_F(PigfaceTest, AFlightAfterTwoHundredFortyWalkingFrames) {
    Boss->Spawn(1000, 350, 2, 4);
    // The next walking frame is the 240th and shows walk frame 5.
    S().WalkTimer = 239;
    S().Frame[0] = 4;
    Step();
    ASSERT_EQ(S().State, 4);
    // The wider transformation image stays centred on the body.
    EXPECT_EQ(S().X, 998 - (PigMorph.W - PigWalk.W) / 2);
    const int x = S().X;

    std::vector<int> states{0, 4};
    int bombs = 0, flown = 0, lastY = S().Y;
    bool firstMove = true;
    for (int n = 0; n < 2000 && !(S().State == 0 && states.size() > 2); ++n) {
        const int before = EnemyShots(), beforeX = S().X;
        Step();
        if (S().State != states.back()) states.push_back(S().State);
        if (S().State == 5 || S().State == 4) {
            // Rising 4 pixels a frame once the rise image holds its last frame; no sideways move.
            EXPECT_TRUE(S().Y == lastY || S().Y == lastY - 4) << n;
            EXPECT_EQ(S().X, x);
        }
        if (S().State == 9) {
            ++flown;
            if (firstMove) { EXPECT_EQ(S().X, beforeX - 4); }
            firstMove = false;
            EXPECT_GE(S().X, ScrollX - 4);
            EXPECT_LE(S().X, ScrollX + 640 - PigAir.W + 4);
            if (flown == 1) { EXPECT_LE(S().Y, 60); }
        }
        if (EnemyShots() != before) {
            ASSERT_EQ(EnemyShots(), before + 2);
            ASSERT_EQ(S().State, 9);
            EXPECT_EQ(S().FlyTimer % 20, 1);
            const TEnemyShot& a = EnemyShot(before);
            const TEnemyShot& b = EnemyShot(before + 1);
            EXPECT_EQ(a.X, S().X + 34);
            EXPECT_EQ(b.X, S().X + 114);
            EXPECT_EQ(a.Y, S().Y + 114);
            EXPECT_EQ(b.Y, S().Y + 114);
            for (const TEnemyShot* s : {&a, &b}) {
                EXPECT_EQ(s->DX, 0);
                EXPECT_EQ(s->DY, 6);
                EXPECT_EQ(s->Image, 5);
                EXPECT_EQ(s->Damage, 10);
                EXPECT_EQ(s->InsetW, 8);
            }
            bombs += 2;
        }
        lastY = S().Y;
    }
    EXPECT_EQ(states, (std::vector<int>{0, 4, 5, 9, 7, 8, 0}));
    // The state-9 frames of the flight: 299 counted here, the 300th ending it in state 7.
    EXPECT_EQ(flown, 299);
    EXPECT_EQ(bombs, 30);
    EXPECT_EQ(S().Y, 350);
    EXPECT_EQ(S().WalkTimer, 0);
    EXPECT_EQ(S().Frame[0], 0);
}

// Frame by frame through a flight: the climb starts only once the rise picture is fully out, the wings
// fold only once it is back at its home height, and the landing puts the walking picture back under
// the wider one's middle.
TEST_F(PigfaceTest, TheFlightClimbsOnceTheWingsAreOutAndFoldsThemOnlyBackHome) {
    Boss->Spawn(1000, 350, 2, 4);
    S().WalkTimer = 239;
    S().Frame[0] = 4;
    Step();
    ASSERT_EQ(S().State, 4);
    const int32_t Last = PigAir.Frames - 1;
    int Climbing = 0, Descending = 0, FoldingAtHome = 0;
    bool Landed = false;
    for (int n = 0; n < 2000 && !Landed; ++n) {
        SCOPED_TRACE("flight frame " + std::to_string(n));
        const int StateBefore = S().State;
        const int32_t XBefore = S().X, YBefore = S().Y, FoldBefore = S().Frame[7];
        Step();
        if (StateBefore == 5) {
            // Up 4 a frame while the picture holds its last frame, and not before.
            const bool Out = S().Frame[5] == Last;
            EXPECT_EQ(S().Y, Out && YBefore > 60 ? YBefore - 4 : YBefore) << "rise frame " << S().Frame[5];
            Climbing += S().Y != YBefore;
        }
        if (StateBefore == 7) {
            if (YBefore < S().HomeY) {
                EXPECT_EQ(S().Frame[7], Last) << "wings still out on the way down";
                EXPECT_EQ(S().Y, YBefore + 4);
                ++Descending;
            } else {
                EXPECT_EQ(S().Y, YBefore);
                FoldingAtHome += S().Frame[7] != FoldBefore;
            }
        }
        if (StateBefore == 8 && S().State == 0) {
            EXPECT_EQ(S().X, XBefore + (PigMorph.W - PigWalk.W) / 2);
            Landed = true;
        } else if (StateBefore == 8) {
            EXPECT_EQ(S().X, XBefore);
        }
    }
    ASSERT_TRUE(Landed);
    // From 350 to 58 and back, 4 a frame (the first step down comes in the frame the flight ends); the
    // wings fold frame by frame at home.
    EXPECT_EQ(Climbing, 73);
    EXPECT_EQ(Descending, 72);
    EXPECT_EQ(FoldingAtHome, Last);
    EXPECT_EQ(S().Y, 350);
}

TEST_F(PigfaceTest, HitBoxesOfItsForms) {
    struct TCase {
        const char* Name;
        std::function<void(TPigfaceSlot&)> Setup;
        int BX, BY, BW, BH;  // the box of a boss at (1000, 350)
    };
    const TCase cases[] = {
        {"walking", [](TPigfaceSlot&) {}, 1032, 382, 112, 86},
        {"attack, odd frame", [](TPigfaceSlot& s) { s.State = 1, s.AttackTimer = 3; }, 1000, 414, 176, 22},
        {"attack, even frame", [](TPigfaceSlot& s) { s.State = 1, s.AttackTimer = 4; }, 1032, 382, 112, 86},
        {"transforming", [](TPigfaceSlot& s) { s.State = 4, s.FrameTimer[4] = 1; }, 1048, 398, 112, 54},
        {"transforming, first frame", [](TPigfaceSlot& s) { s.State = 4; }, 1016, 382, 176, 16},
        {"flying, even frame", [](TPigfaceSlot& s) { s.State = 9, s.FlyTimer = 8; }, 1048, 398, 64, 32},
        {"flying, odd frame", [](TPigfaceSlot& s) { s.State = 9, s.FlyTimer = 7; }, 1016, 382, 128, 16},
    };
    auto touches = [&](const TCase& c, int x, int y) {
        Boss->Reset();
        Boss->Spawn(1000, 350, 0, 4);
        c.Setup(S());
        PlacePlayer(x, y, 2, 2);
        Player.Health = 50;
        Step();
        return Player.Health == 46;
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const int inX[2] = {c.BX - 1, c.BX + c.BW - 1}, outX[2] = {c.BX - 2, c.BX + c.BW};
        const int inY[2] = {c.BY - 1, c.BY + c.BH - 1}, outY[2] = {c.BY - 2, c.BY + c.BH};
        for (int corner = 0; corner < 4; ++corner) {
            const int h = corner % 2, v = corner / 2;
            EXPECT_TRUE(touches(c, inX[h], inY[v])) << "corner " << corner;
            EXPECT_FALSE(touches(c, outX[h], inY[v])) << "corner " << corner;
            EXPECT_FALSE(touches(c, inX[h], outY[v])) << "corner " << corner;
        }
    }
}

TEST_F(PigfaceTest, TheAirFormFlashesUnmirrored) {
    struct TCase {
        int State;
        bool Reverse;
        int Flash, Rest;
    };
    for (const TCase c : {TCase{0, false, 1, 0}, TCase{0, true, 3, 2}, TCase{9, true, 1, 0}}) {
        SCOPED_TRACE(c.State * 10 + c.Reverse);
        Boss->Reset();
        Boss->Spawn(1000, 350, 0, 4);
        S().State = c.State;
        S().Reverse = c.Reverse;
        S().FlyTimer = 8;
        S().Y = c.State == 9 ? 58 : 350;
        const int y = S().Y;
        PutShot(1000 + 60 - 4, y + 44 - 4);
        Step();
        EXPECT_EQ(S().HitPoints, 3990);
        EXPECT_EQ(S().Variant, c.Flash);
        for (int n = 0; n < 3; ++n) Step();
        EXPECT_EQ(S().Variant, c.Rest);
    }
}

TEST_F(PigfaceTest, DestroyedInTheAirItIsGoneAtOnceWithOneDebrisPiece) {
    for (const int state : {9, 4}) {
        SCOPED_TRACE(state);
        Boss->Reset();
        Explode->Reset();
        RefExplode->Reset();
        Player.Score = 0;
        Boss->Spawn(1000, 350, 2, 4);
        S().State = state;
        S().Frame[state] = 2;
        S().FlyTimer = state == 9 ? 44 : 0;
        S().Y = state == 9 ? 58 : 350;
        S().HitPoints = 5;
        const int x = S().X, y = S().Y;
        // Inside both the body and the strip.
        PutShot(x + 56, y + 40);
        RandomState = 4242;
        Step();
        EXPECT_FALSE(S().Active);
        EXPECT_EQ(Boss->Count, 0);
        EXPECT_EQ(Player.Score, 12000);
        EXPECT_EQ(boss1a::Report.BossHealth, -5);
        const uint32_t after = RandomState;
        RandomState = 4242;
        HitSpark(RefExplode.get(), x + 56, y + 40);
        const int32_t sign = Random(2) == 0 ? -1 : 1;
        const int32_t dx = Random(2);
        const int32_t dy = Random(4);
        RefExplode->AddExplosion(x, y, sign * dx, dy + 4, -1, 0, Boss->DebrisSprite.get(), 0);
        RefExplode->Burst(x, y + 16, 2);
        ExpectSameEffects();
        EXPECT_EQ(RandomState, after);
        // Nothing is left to process or report.
        Step();
        EXPECT_EQ(Explode->Count, RefExplode->Count);
        EXPECT_EQ(boss1a::Report.BossHealth, -5);
    }
}

TEST_F(PigfaceTest, DestroyedOnTheGroundItLeavesABurningWreck) {
    for (const int state : {0, 1}) {
        SCOPED_TRACE(state);
        Boss->Reset();
        Explode->Reset();
        RefExplode->Reset();
        Player.Score = 0;
        Boss->Spawn(1000, 350, 0, 4);
        S().State = state;
        S().AttackTimer = 2;
        S().HitPoints = 5;
        PutShot(1000 + 88 - 8, 350 + 75 - 8);
        RandomState = 99;
        Step();
        EXPECT_EQ(S().State, 3);
        EXPECT_EQ(Player.Score, 12000);
        for (int n = 1; n < 30; ++n) Step();
        EXPECT_TRUE(S().Active);
        EXPECT_EQ(S().Frame[3], PigDie.Frames - 1);
        const uint32_t after = RandomState;
        RandomState = 99;
        HitSpark(RefExplode.get(), 1000 + 88 - 8, 350 + 75 - 8);
        RefExplode->Burst(1000, 350 + 48, 2);
        RefExplode->Burning = true;
        RefExplode->Burst(1008, 362, 0);
        ExpectSameEffects();
        EXPECT_EQ(RandomState, after);
        EXPECT_EQ(Player.Score, 12000);
    }
}

TEST_F(PigfaceTest, DestroyedWhileTurningItScoresOnlyWhenTheTurnHasEnded) {
    Boss->Spawn(1000, 350, 2, 4);
    PlayerCentredAt(1220, 425);
    Step();
    ASSERT_EQ(S().State, 2);
    for (int n = 0; n < 5; ++n) Step();
    S().HitPoints = 0;
    const int frames = RunWhile(2);
    EXPECT_GT(frames, 1);
    EXPECT_EQ(S().State, 0);
    EXPECT_TRUE(S().Reverse);
    EXPECT_EQ(Player.Score, 0);
    Step();
    EXPECT_EQ(S().State, 3);
    EXPECT_EQ(Player.Score, 12000);
}

}  // namespace
