// The patrollers: the rhino man's walk, stand, turn and attack with their overrides, its attack box,
// images and facings; the crab's pacing; both never leaving; each kind's death effects.
#include <gtest/gtest.h>

#include <algorithm>

#include "enemies/patrollers.h"
#include "ground_kinds_fixture.h"

namespace {

using namespace ground_kinds_fixture;

constexpr int RhinoW = 128, RhinoH = 128, RhinoFrames = 8, RhinoDelay = 2;
constexpr int CrabW = 80, CrabH = 48, CrabFrames = 4, CrabDelay = 2;

class PatrollersTest : public GroundKindsTest {
protected:
    void SetUp() override {
        GroundKindsTest::SetUp();
        // The turn and attack images have timings of their own, which the rhino man ignores.
        WriteImages("rhinoman2", {{RhinoW, RhinoH, RhinoFrames, RhinoDelay},
                                  {RhinoW, RhinoH, RhinoFrames, 5},
                                  {RhinoW, RhinoH, RhinoFrames, 3}});
        WriteImages("rhinoman", {{96, 96, 1, 1}});  // its debris set is the plain rhino man's
        WriteImages("seacrab", {{CrabW, CrabH, CrabFrames, CrabDelay}});
        Rhino = Make<TRhinoman2>();
        Crab = Make<TSeaCrab>();
    }
    // The player's centre DX px right of the rhino man's centre (at its current X), level with it.
    void PlayerBeside(int dx) {
        const TRhinoman2Slot& s = Rhino->Slots[0];
        PlacePlayerCentre(s.X + RhinoW / 2 + dx, s.Y + RhinoH / 2);
    }
    void Far() { PlacePlayer(-5000, -5000, 10, 10); }

    std::unique_ptr<TRhinoman2> Rhino;
    std::unique_ptr<TSeaCrab> Crab;
};

TEST_F(PatrollersTest, SpawnConstantsAndPoolLimits) {
    for (int i = 0; i < 40; ++i) {
        Rhino->Spawn(100, 0, 3, 80, 1, i % 2);
        Crab->Spawn(100, 0, 4, 70, 10, 1);
    }
    EXPECT_EQ(Rhino->Count, 32);
    EXPECT_FALSE(Rhino->Slots[32].Active);
    EXPECT_EQ(Crab->Count, 32);
    EXPECT_FALSE(Crab->Slots[32].Active);
    const TRhinoman2Slot& r = Rhino->Slots[1];
    EXPECT_EQ(r.Points, 320);
    EXPECT_EQ(r.HitPoints, 80);
    EXPECT_EQ(r.Range, 80);
    EXPECT_EQ(r.Steps, 0);
    EXPECT_EQ(r.State, 0);
    EXPECT_TRUE(r.Reverse);
    EXPECT_EQ(r.Variant, 2);
    EXPECT_EQ(Rhino->Slots[0].Variant, 0);
    EXPECT_EQ(r.NumFrames, RhinoFrames);
    EXPECT_EQ(r.FrameDelay, RhinoDelay);
    const TSeaCrabSlot& c = Crab->Slots[0];
    EXPECT_EQ(c.Points, 200);
    EXPECT_EQ(c.HitPoints, 50);
    EXPECT_TRUE(c.Reverse);
    EXPECT_EQ(c.Variant, 0) << "the crab is never drawn mirrored";
}

TEST_F(PatrollersTest, TheRhinoManWalksItsRangeStandsTurnsAndWalksBack) {
    Rhino->Spawn(1000, 300, 3, 5, 1, 0);
    TRhinoman2Slot& s = Rhino->Slots[0];
    // Five steps left; walking frame 2 is showing by then.
    for (int n = 0; n < 5; ++n) Rhino->Process(0, 0);
    EXPECT_EQ(s.X, 985);
    EXPECT_EQ(s.Steps, 5);
    EXPECT_EQ(s.Frame, 2);
    // It stands until walking frame 3, where the turn begins (and already shows its first step).
    Rhino->Process(0, 0);
    EXPECT_EQ(s.X, 985);
    EXPECT_EQ(s.State, 1);
    EXPECT_EQ(s.Steps, 0);
    EXPECT_EQ(s.Frame, 1);
    // The turn steps a frame every frame, whatever the delay, to the end of the cycle.
    for (int n = 0; n < RhinoFrames - 2; ++n) Rhino->Process(0, 0);
    EXPECT_EQ(s.State, 1);
    EXPECT_EQ(s.Frame, RhinoFrames - 1);
    Rhino->Process(0, 0);
    EXPECT_EQ(s.State, 0);
    EXPECT_TRUE(s.Reverse);
    EXPECT_EQ(s.Frame, 2) << "the walk resumes at frame 2";
    EXPECT_EQ(s.Variant, 2);
    // Back to the right over the same stretch.
    int most = s.X;
    for (int n = 0; n < 12; ++n) {
        Rhino->Process(0, 0);
        most = std::max(most, s.X);
    }
    EXPECT_EQ(most, 1000);
}

TEST_F(PatrollersTest, ARhinoManWithRangeZeroTurnsOnTheSpot) {
    Rhino->Spawn(1000, 300, 3, 0, 1, 0);
    TRhinoman2Slot& s = Rhino->Slots[0];
    int turns = 0;
    bool facing = s.Reverse;
    for (int n = 0; n < 100; ++n) {
        const int state = s.State, frame = s.Frame, timer = s.FrameTimer;
        Rhino->Process(0, 0);
        ASSERT_EQ(s.X, 1000);
        // A turn begins only as the walking animation reaches frame 3.
        if (state == 0 && s.State == 1) { EXPECT_TRUE(frame == 2 && timer == RhinoDelay - 1) << n; }
        if (s.Reverse != facing) ++turns, facing = s.Reverse;
    }
    EXPECT_GE(turns, 10);
}

TEST_F(PatrollersTest, TheRhinoManAttacksInPlaceWhileThePlayerIsClose) {
    Rhino->Spawn(1000, 300, 3, 100, 1, 0);
    TRhinoman2Slot& s = Rhino->Slots[0];
    // 50 px from its centre once it has taken this frame's step.
    PlacePlayerCentre(1000 - 3 + RhinoW / 2 - 50, 300 + RhinoH / 2 + 50);
    Rhino->Process(0, 0);
    EXPECT_EQ(s.State, 2);
    EXPECT_EQ(s.X, 997);
    EXPECT_EQ(s.Frame, 1) << "the attack runs its first frame in the frame it begins";
    // Within 60 px it goes on attacking, without moving, frame after frame.
    PlayerBeside(59);
    for (int n = 0; n < 100; ++n) {
        Rhino->Process(0, 0);
        ASSERT_EQ(s.State, 2);
        ASSERT_EQ(s.X, 997);
        ASSERT_EQ(s.Frame, (n + 2) % RhinoFrames);
    }
    PlayerBeside(-59);
    Rhino->Process(0, 0);
    EXPECT_EQ(s.State, 2);
    // 60 px away in either axis it walks again from its first frame.
    PlacePlayerCentre(s.X + RhinoW / 2, s.Y + RhinoH / 2 - 60);
    Rhino->Process(0, 0);
    EXPECT_EQ(s.State, 0);
    EXPECT_EQ(s.Frame, 0);
    Rhino->Process(0, 0);
    EXPECT_EQ(s.X, 994);
}

TEST_F(PatrollersTest, OnOddAttackFramesTheRhinoManSwingsWideAndLow) {
    // At X 1000: on odd attack frames the box is (1010, 348, 108, 32), otherwise (1030, 326, 68, 82).
    Rhino->Spawn(1000, 300, 0, 100, 1, 0);
    TRhinoman2Slot& s = Rhino->Slots[0];
    PlayerBeside(0);
    Rhino->Process(0, 0);
    ASSERT_EQ(s.State, 2);
    Far();
    s.Frame = 0;  // held in reach by hand: the player is away
    struct TCase {
        int Frame, ShotX, ShotY;
        bool Hit;
    };
    const TCase cases[] = {
        {1, 1008, 354, true},
        {0, 1008, 354, false},  // the wide reach, odd frames only
        {1, 1060, 320, false},
        {2, 1060, 320, true},  // the top of the standing box
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "frame " << c.Frame << " shot at " << c.ShotX << ", " << c.ShotY);
        s.State = 2;
        s.Frame = c.Frame;
        s.HitPoints = 80;
        Weapon->Reset();
        PutShot(c.ShotX, c.ShotY, 5);
        Rhino->Process(0, 0);
        EXPECT_EQ(s.HitPoints, c.Hit ? 75 : 80);
    }
}

TEST_F(PatrollersTest, AnAttackOverridesATurnBegunInTheSameFrame) {
    // Range 2: it stands from its second step and turns at walking frame 3, in its sixth frame.
    Rhino->Spawn(1000, 300, 3, 2, 1, 0);
    TRhinoman2Slot& s = Rhino->Slots[0];
    for (int n = 0; n < 5; ++n) Rhino->Process(0, 0);
    ASSERT_EQ(s.X, 994);
    ASSERT_EQ(s.State, 0);
    PlayerBeside(50);
    Rhino->Process(0, 0);
    EXPECT_EQ(s.State, 2);
    EXPECT_EQ(s.Steps, 0) << "the turn is dropped, its count already cleared";
    EXPECT_FALSE(s.Reverse);
    Far();
    Rhino->Process(0, 0);
    ASSERT_EQ(s.State, 0);
    // So it walks a whole range further the old way before it turns.
    int least = s.X;
    while (s.State == 0) {
        Rhino->Process(0, 0);
        least = std::min(least, s.X);
    }
    EXPECT_EQ(least, 988);
}

TEST_F(PatrollersTest, AnAttackAtTheEndOfTheRangeResumesStandingAndTurnsAtFrameThree) {
    Rhino->Spawn(1000, 300, 3, 2, 1, 0);
    TRhinoman2Slot& s = Rhino->Slots[0];
    for (int n = 0; n < 3; ++n) Rhino->Process(0, 0);
    ASSERT_EQ(s.Steps, 2);
    PlayerBeside(0);
    Rhino->Process(0, 0);
    ASSERT_EQ(s.State, 2);
    Far();
    Rhino->Process(0, 0);
    ASSERT_EQ(s.State, 0);
    EXPECT_EQ(s.Steps, 2);
    // Standing from walking frame 0, it turns once frame 3 comes up.
    int frames = 0;
    while (s.State == 0 && frames < 50) {
        Rhino->Process(0, 0);
        ++frames;
        ASSERT_EQ(s.X, 994);
    }
    EXPECT_EQ(s.State, 1);
    EXPECT_EQ(frames, 3 * RhinoDelay);
}

TEST_F(PatrollersTest, ATurnCutsAHitFlashShort) {
    Rhino->Spawn(1000, 300, 0, 10, 1, 0);
    TRhinoman2Slot& s = Rhino->Slots[0];
    s.State = 1;
    s.Frame = RhinoFrames - 1;
    s.Variant = 1;
    s.FlashTimer = 10;
    Rhino->Process(0, 0);
    EXPECT_EQ(s.State, 0);
    EXPECT_TRUE(s.Reverse);
    EXPECT_EQ(s.Variant, 2);
    EXPECT_EQ(s.FlashTimer, 9);
    for (int n = 0; n < 12; ++n) {
        Rhino->Process(0, 0);
        ASSERT_EQ(s.Variant, 2);
    }
    // A hit while reversed tints the mirrored picture.
    PutShot(s.X + 50, s.Y + 50, 1);
    Rhino->Process(0, 0);
    EXPECT_EQ(s.Variant, 3);
}

TEST_F(PatrollersTest, TheRhinoManShowsTheImageOfItsStateTheRightWayRound) {
    struct TCase {
        int State;
        bool Reverse;
        uint32_t Color;
    };
    // The whole strip is mirrored: the mirrored frame 0 shows the last frame's colour.
    const TCase cases[] = {
        {0, false, KindColor(0, 0)},
        {1, false, KindColor(1, 0)},
        {2, false, KindColor(2, 0)},
        {0, true, KindColor(0, RhinoFrames - 1)},
        {2, true, KindColor(2, RhinoFrames - 1)},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "state " << c.State << (c.Reverse ? " reversed" : ""));
        Rhino->Reset();
        Rhino->Spawn(200, 150, 0, 10, 1, c.Reverse);
        Rhino->Slots[0].State = c.State;
        Clear();
        Rhino->Process(0, 0);
        EXPECT_EQ(At(210, 160), Pix(c.Color));
    }
}

TEST_F(PatrollersTest, PatrollersLeftFarBehindKeepPacing) {
    Rhino->Spawn(-3000, 300, 3, 4, 1, 0);
    Crab->Spawn(-3000, 300, 4, 4, 1, 0);
    for (int n = 0; n < 300; ++n) {
        Rhino->Process(2000, 0);
        Crab->Process(2000, 0);
    }
    EXPECT_TRUE(Rhino->Slots[0].Active);
    EXPECT_TRUE(Crab->Slots[0].Active);
    EXPECT_GE(Rhino->Slots[0].X, -3012);
    EXPECT_LE(Rhino->Slots[0].X, -3000);
}

TEST_F(PatrollersTest, TheCrabPacesItsRangeAndBackWithoutTurning) {
    struct TCase {
        int Reverse, Least, Most;
    };
    const TCase cases[] = {{0, 488, 500}, {1, 500, 512}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Reverse);
        Crab->Reset();
        Crab->Spawn(500, 300, 4, 3, 1, c.Reverse);
        TSeaCrabSlot& s = Crab->Slots[0];
        for (int n = 0; n < 3; ++n) Crab->Process(0, 0);
        EXPECT_EQ(s.X, c.Reverse ? c.Most : c.Least);
        EXPECT_EQ(s.Steps, 0);
        EXPECT_EQ(s.Reverse, !c.Reverse) << "it reverses as it takes its last step";
        int least = s.X, most = s.X;
        for (int n = 0; n < 60; ++n) {
            Crab->Process(0, 0);
            least = std::min(least, s.X);
            most = std::max(most, s.X);
            ASSERT_EQ(s.Variant, 0);
        }
        EXPECT_EQ(least, c.Least);
        EXPECT_EQ(most, c.Most);
    }
}

TEST_F(PatrollersTest, AReversedCrabIsDrawnUnmirroredAndFlashesThePlainTint) {
    Crab->Spawn(200, 150, 0, 3, 1, 1);
    Clear();
    Crab->Process(0, 0);
    EXPECT_EQ(At(205, 155), Pix(KindColor(0, 0)));
    PutShot(Crab->Slots[0].X + 30, 160, 1);
    Crab->Process(0, 0);
    EXPECT_EQ(Crab->Slots[0].Variant, 1);
    for (int n = 0; n < 4; ++n) Crab->Process(0, 0);
    EXPECT_EQ(Crab->Slots[0].Variant, 0);
}

TEST_F(PatrollersTest, TheRhinoMansDeath) {
    Rhino->Spawn(400, 300, 3, 10, 1, 1);
    Rhino->Slots[0].HitPoints = 0;
    RandomState = 777;
    Rhino->Process(0, 0);
    EXPECT_FALSE(Rhino->Slots[0].Active);
    EXPECT_EQ(Rhino->Count, 0);
    EXPECT_EQ(Player.Score, 320);
    const uint32_t after = RandomState;
    RandomState = 777;
    RefDebris(*Rhino, 400, 300, 0, 8, 0);
    RefExplode->Burst(384, 284, 1);
    RefJewelAt(448, 348);
    ExpectSameEffects();
    EXPECT_EQ(RandomState, after);
}

TEST_F(PatrollersTest, TheCrabsDeath) {
    Crab->Spawn(400, 300, 4, 10, 1, 0);
    Crab->Slots[0].HitPoints = -1;
    RandomState = 321;
    Crab->Process(0, 0);
    EXPECT_EQ(Player.Score, 200);
    const uint32_t after = RandomState;
    RandomState = 321;
    const int32_t sign = RefSign();
    const int32_t dx = Random(2);
    const int32_t dy = Random(4);
    RefDebris(*Crab, 400, 300, sign * (dx + 2), dy + 6, 0);
    RefExplode->Burst(380, 252, 1);
    RefJewelAt(424, 316);
    RefJewelAt(432, 316);
    RefJewelAt(440, 316);
    ExpectSameEffects();
    EXPECT_EQ(RandomState, after);
}

}  // namespace
