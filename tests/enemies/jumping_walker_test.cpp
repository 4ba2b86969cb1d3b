// The minion: its four images with their own sizes and timings, the sink back to the ground, the
// turn at the start of a walking cycle and the mirrored picture and flash after it, the timed close
// attack, the leap and its once-per-turn rule, the hit box of the current image, and its death
// effects.
#include <gtest/gtest.h>

#include <vector>

#include "enemies/jumping_walker.h"
#include "ground_kinds_fixture.h"

namespace {

using namespace ground_kinds_fixture;

// Walk, turn, attack, jump.
constexpr TKindImage Images[4] = {{96, 96, 8, 2}, {80, 96, 4, 1}, {128, 96, 3, 2}, {96, 112, 4, 3}};
constexpr int Ground = 300;

class MinionTest : public GroundKindsTest {
protected:
    void SetUp() override {
        GroundKindsTest::SetUp();
        WriteImages("minion", {Images[0], Images[1], Images[2], Images[3]});
        Minion = Make<TMinion>();
    }
    TMinionSlot& S() { return Minion->Slots[0]; }
    int CentreX() { return S().X + S().Width[S().State] / 2; }
    int CentreY() { return S().Y + S().Height[S().State] / 2; }
    // The player's centre DX px right of the minion's centre, level with it.
    void PlayerAt(int dx, int dy = 0) { PlacePlayerCentre(CentreX() + dx, CentreY() + dy); }
    void Far() { PlacePlayer(-5000, -5000, 10, 10); }
    void Step(int n = 1) {
        for (int i = 0; i < n; ++i) Minion->Process(0, 0);
    }

    std::unique_ptr<TMinion> Minion;
};

TEST_F(MinionTest, SpawnTakesEachImagesSizeAndTimingAndFacesLeft) {
    for (int i = 0; i < 15; ++i) Minion->Spawn(200, Ground, 2, 3);
    EXPECT_EQ(Minion->Count, 10);
    EXPECT_FALSE(Minion->Slots[10].Active);
    const TMinionSlot& s = S();
    EXPECT_EQ(s.Points, 120);
    EXPECT_EQ(s.HitPoints, 30);
    EXPECT_EQ(s.GroundY, Ground);
    EXPECT_EQ(s.MissileLock, -1);
    EXPECT_FALSE(s.Reverse);
    EXPECT_EQ(s.Variant, 0);
    for (int j = 0; j < 4; ++j) {
        SCOPED_TRACE(j);
        EXPECT_EQ(s.Width[j], Images[j].W);
        EXPECT_EQ(s.Height[j], Images[j].H);
        EXPECT_EQ(s.NumFrames[j], Images[j].Frames);
        EXPECT_EQ(s.FrameDelay[j], Images[j].Delay);
    }
    // Drawn unmirrored: frame 0 of the mirrored strip would show the last frame's colour.
    Minion->Reset();
    Minion->Spawn(200, 150, 0, 3);
    Far();
    Clear();
    Step();
    EXPECT_EQ(At(205, 155), Pix(KindColor(0, 0)));
}

TEST_F(MinionTest, ItSinksBackToWhereItWasSpawnedAndNeverLower) {
    Minion->Spawn(1000, Ground, 2, 3);
    Far();
    S().Y = Ground - 10;
    std::vector<int> ys;
    for (int n = 0; n < 5; ++n) {
        Step();
        ys.push_back(S().Y);
    }
    EXPECT_EQ(ys, (std::vector<int>{Ground - 7, Ground - 4, Ground - 1, Ground, Ground}));
    EXPECT_EQ(S().X, 990);
    // It never leaves: far left of the screen it is still there.
    Step(600);
    EXPECT_TRUE(S().Active);
    EXPECT_LT(S().X, -100);
}

TEST_F(MinionTest, ItTurnsOnlyAtTheStartOfAWalkingCycleAndWalksOnFromFrameSix) {
    Minion->Spawn(1000, Ground, 2, 3);
    S().Frame[0] = 3;
    // The player 65 px behind it (to its right: it faces left).
    int frames = 0;
    while (S().State == 0 && frames < 50) {
        PlayerAt(65 + 2);
        const int before = S().Frame[0], timer = S().FrameTimer[0];
        Step();
        ++frames;
        if (S().State != 0) {
            EXPECT_EQ(before, Images[0].Frames - 1) << "only as the cycle starts again";
            EXPECT_EQ(timer, Images[0].Delay - 1);
        }
    }
    ASSERT_EQ(S().State, 1);
    EXPECT_EQ(frames, (Images[0].Frames - 3) * Images[0].Delay);
    EXPECT_EQ(S().WalkTimer, 0);
    // The turn runs its image through, then the walk goes on the other way from frame 6.
    const int x = S().X;
    Step(Images[1].Frames - 2);
    EXPECT_EQ(S().State, 1);
    EXPECT_EQ(S().X, x);
    Step();
    EXPECT_EQ(S().State, 0);
    EXPECT_TRUE(S().Reverse);
    EXPECT_EQ(S().Frame[0], 6);
    EXPECT_EQ(S().Variant, 2);
    Far();
    Step();
    EXPECT_EQ(S().X, x + 2);
}

TEST_F(MinionTest, ATurnedMinionIsDrawnMirroredAndFlashesMirrored) {
    // Turned about by the player behind it, it walks on facing right: drawn from the mirrored strip
    // (frame f shows the colour of frame 7 - f), tinted while the flash of a hit in its second frame
    // runs, then mirrored again.
    Minion->Spawn(300, Ground, 0, 3);
    S().Frame[0] = Images[0].Frames - 1;
    S().FrameTimer[0] = Images[0].Delay - 1;
    PlayerAt(67);
    for (int i = 0; i < 20 && !S().Reverse; ++i) Step();
    ASSERT_TRUE(S().Reverse);
    ASSERT_EQ(S().State, 0);
    PlayerAt(400);  // far in front: no turn, attack or leap
    for (int n = 0; n < 7; ++n) {
        SCOPED_TRACE(n);
        const int frame = S().Frame[0];
        if (n == 1) PutShot(300 + 40, Ground + 40, 5);
        Clear();
        Step();
        ASSERT_EQ(S().State, 0);
        const uint32_t mirrored = KindColor(0, Images[0].Frames - 1 - frame);
        const bool flashing = n >= 1 && n <= 4;
        EXPECT_EQ(At(300 + 10, Ground + 10), Pix(flashing ? FlashTinted(mirrored) : mirrored));
        EXPECT_EQ(S().Variant, flashing && n < 4 ? 3 : 2);
    }
    EXPECT_EQ(S().HitPoints, 25);
}

TEST_F(MinionTest, TheCloseAttackNeedsMoreThanTwentyWalkingFramesAndLastsAtMostSixty) {
    Minion->Spawn(1000, Ground, 0, 1);
    std::vector<int> starts, ends;
    int state = 0;
    for (int n = 1; n <= 110; ++n) {
        PlayerAt(0);
        Step();
        if (state != 2 && S().State == 2) starts.push_back(n);
        if (state == 2 && S().State != 2) ends.push_back(n);
        state = S().State;
    }
    // Attacks from frame 21 to 80, then 21 more walking frames before the next.
    EXPECT_EQ(starts, (std::vector<int>{21, 101}));
    EXPECT_EQ(ends, (std::vector<int>{80}));
}

TEST_F(MinionTest, TheAttackEndsWhenThePlayerStepsAwayMeasuredWithTheAttackImagesSize) {
    for (int away : {39, 40}) {
        SCOPED_TRACE(away);
        Minion->Reset();
        Minion->Spawn(1000, Ground, 0, 1);
        S().WalkTimer = 20;
        PlayerAt(0);
        Step();
        ASSERT_EQ(S().State, 2);
        // The attack image is wider: its centre lies further right than the walking one's.
        PlayerAt(away);
        Step();
        EXPECT_EQ(S().State, away < 40 ? 2 : 0);
        if (S().State == 0) {
            EXPECT_EQ(S().Frame[0], 0);
            EXPECT_EQ(S().AttackTimer, 0);
        }
    }
}

TEST_F(MinionTest, ALeapRisesThenFallsBackToTheGroundCarryingItForward) {
    const int speed = 2;
    Minion->Spawn(1000, Ground, speed, 1);
    // 160 px ahead of it (to its left) once it has taken this frame's step.
    PlayerAt(-160 - speed);
    Step();
    ASSERT_EQ(S().State, 3);
    EXPECT_EQ(S().X, 1000 - speed - (speed + 2));
    EXPECT_EQ(S().Y, Ground - 2);
    // Wherever the player goes now, the leap runs its course.
    PlayerAt(300);
    std::vector<int> ys{S().Y};
    int x = S().X, frames = 1;
    while (S().State == 3 && frames < 200) {
        Step();
        ++frames;
        ys.push_back(S().Y);
        ASSERT_EQ(S().X, x - (speed + 2));
        x = S().X;
    }
    ASSERT_EQ(S().State, 0);
    // Delay 3, four frames: the last rising frame is held from frame 12, and the fall begins at the
    // first frame step once 30 frames have passed (frame 30); the fall runs the frames back down at
    // frames 33, 36 and 39, adding 1 px at each.
    EXPECT_EQ(frames, 39);
    for (int f = 1; f < 29; ++f) EXPECT_EQ(ys[f], ys[f - 1] - 2) << f;
    for (int f = 29; f < 39; ++f) {
        const int step = (f + 1) % 3 == 0 && f + 1 > 30 ? 5 : 4;
        EXPECT_EQ(ys[f], ys[f - 1] + step) << f;
    }
    EXPECT_EQ(ys.back(), Ground - 58 + 43);
    // Then it sinks the rest of the way at 3 px a frame.
    Step(5);
    EXPECT_EQ(S().Y, Ground);
}

TEST_F(MinionTest, ALeapNeverTakesItBelowTheGround) {
    Minion->Spawn(1000, Ground, 2, 1);
    PlayerAt(-162);
    Step();
    ASSERT_EQ(S().State, 3);
    // Lowered by hand near the ground, the fall stops at it.
    S().Falling = true;
    S().Frame[3] = 2;
    S().Y = Ground - 3;
    Step();
    EXPECT_EQ(S().Y, Ground);
    Step(20);
    EXPECT_LE(S().Y, Ground);
    EXPECT_EQ(S().State, 0);
}

TEST_F(MinionTest, ItLeapsAtMostOnceBetweenTwoTurns) {
    Minion->Spawn(1000, Ground, 0, 1);
    PlayerAt(-165);
    Step();
    ASSERT_EQ(S().State, 3);
    while (S().State == 3) Step();
    EXPECT_GT(S().JumpCounter, 0);
    // At leaping distance again: it walks on.
    for (int n = 0; n < 30; ++n) {
        PlayerAt(-165);
        Step();
        ASSERT_EQ(S().State, 0);
    }
    // A completed turn clears the count; facing right, the player behind it at leaping distance.
    S().Frame[0] = 0;
    S().FrameTimer[0] = 0;
    PlayerAt(165);
    Step();
    ASSERT_EQ(S().State, 1);
    while (S().State == 1) Step();
    EXPECT_EQ(S().JumpCounter, 0);
    PlayerAt(165);
    Step();
    EXPECT_EQ(S().State, 3);
}

TEST_F(MinionTest, ALeapOverridesATurnBegunInTheSameFrame) {
    // Facing right with the player 160 px to its left: behind it, and at leaping distance.
    Minion->Spawn(1000, Ground, 2, 1);
    S().Reverse = true;
    S().Variant = 2;
    PlayerAt(-160 + 2);
    Step();
    EXPECT_EQ(S().State, 3);
    EXPECT_TRUE(S().Reverse);
    EXPECT_EQ(S().X, 1000 + 2 + 4) << "it leaps the way it faces";
}

TEST_F(MinionTest, TheHitBoxHasTheSizeOfTheCurrentImage) {
    // At X 1000: walking the box spans x 1030 to 1066, attacking 1030 to 1098.
    struct TCase {
        int State;
        bool Hit;
    };
    const TCase cases[] = {{0, false}, {2, true}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.State);
        Minion->Reset();
        Weapon->Reset();
        Minion->Spawn(1000, Ground, 0, 1);
        S().State = c.State;
        Far();
        PutShot(1070, Ground + 40, 5);
        Step();
        EXPECT_EQ(S().HitPoints, c.Hit ? 25 : 30);
    }
}

TEST_F(MinionTest, ItDrawsTheImageAndFrameOfItsState) {
    Minion->Spawn(200, 150, 0, 1);
    S().State = 2;
    S().Frame[2] = 1;
    S().Frame[0] = 5;
    Far();
    Clear();
    Step();
    EXPECT_EQ(At(205, 155), Pix(KindColor(2, 1)));
}

TEST_F(MinionTest, TheMinionsDeath) {
    Minion->Spawn(400, Ground, 0, 1);
    S().HitPoints = 0;
    Far();
    RandomState = 2468;
    Step();
    EXPECT_FALSE(S().Active);
    EXPECT_EQ(Minion->Count, 0);
    EXPECT_EQ(Player.Score, 120);
    const uint32_t after = RandomState;
    RandomState = 2468;
    const int32_t sign = RefSign();
    const int32_t dx = Random(6);
    const int32_t dy = Random(8);
    RefDebris(*Minion, 400, Ground, sign * dx, dy + 6, 0);
    RefExplode->Burst(384, Ground + 16, 1);
    RefJewelAt(432, Ground + 32);
    RefJewelAt(432, Ground + 48);
    RefJewelAt(432, Ground + 64);
    ExpectSameEffects();
    EXPECT_EQ(RandomState, after);
}

}  // namespace
