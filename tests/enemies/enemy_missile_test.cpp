// The enemy homing missile: launch flash and sound, the full pool, its flight on the launch heading,
// the aim schedule and the one-step turns, the frame drawn from the heading, the odd headings,
// smoke, contact with the player and being shot down.
#include <gtest/gtest.h>

#include <tuple>

#include "enemies/enemy_missile.h"
#include "support/enemy_fixture.h"

namespace {

using namespace enemy_fixture;

constexpr int MissileSize = 32;

// The step per frame of every even heading h, at index h / 2.
constexpr int Steps[16][2] = {{0, -4}, {1, -4}, {4, -4}, {4, -1}, {4, 0},  {4, 1},   {4, 4},   {1, 4},
                              {0, 4},  {-1, 4}, {-4, 4}, {-4, 1}, {-4, 0}, {-4, -1}, {-4, -4}, {-1, -4}};

class MissileTest : public EnemyTest {
protected:
    void SetUp() override {
        EnemyTest::SetUp();
        // One frame per heading.
        WriteKind("enemyhm", MissileSize, MissileSize, 32, 1);
        Missiles = std::make_unique<TEHomingMissile>(&DXDraw, Explode.get());
        Missiles->Weapon = Weapon.get();
        Missiles->LoadSprites(Path);
    }
    THomingMissileSlot& Slot(int i) { return Missiles->Slots[i]; }
    int ParticlesOf(int anim) const {
        int n = 0;
        for (int i = 0; i < Explode->Count; ++i) n += Explode->Entries[i].Anim == anim;
        return n;
    }

    std::unique_ptr<TEHomingMissile> Missiles;
};

TEST_F(MissileTest, ALaunchFlashesAndSoundsUnlessSixteenAreLive) {
    RandomState = 77;
    Missiles->Spawn(300, 200, 16, 10);
    const THomingMissileSlot& s = Slot(0);
    EXPECT_TRUE(s.Active);
    EXPECT_EQ(s.MissileLock, -1);
    EXPECT_EQ(s.Points, 60);
    EXPECT_EQ(s.HitPoints, 15);
    EXPECT_EQ(s.Damage, 10);
    EXPECT_EQ(s.Direction, 16);
    EXPECT_EQ(s.WantDirection, 16);
    EXPECT_EQ(s.Frame, 0);
    EXPECT_EQ(s.Width, MissileSize);
    EXPECT_EQ(s.NumFrames, 32);
    ASSERT_EQ(Sounds.size(), 1u);
    EXPECT_EQ(Sounds[0], std::make_pair(21, 0));
    const uint32_t after = RandomState;
    RandomState = 77;
    RefExplode->AddExplosion(288, 192, 0, 0, 0, 0, nullptr, 0);
    Random(2);  // the sound's two draws
    Random(2);
    ExpectSameEffects();
    EXPECT_EQ(RandomState, after);

    for (int i = 1; i < 16; ++i) Missiles->Spawn(300, 200, 16, 10);
    EXPECT_EQ(Missiles->Count, 16);
    const uint32_t full = RandomState;
    const int particles = Explode->Count;
    Missiles->Spawn(300, 200, 16, 10);
    EXPECT_EQ(Missiles->Count, 16);
    EXPECT_FALSE(Slot(16).Active);
    EXPECT_EQ(RandomState, full);
    EXPECT_EQ(Explode->Count, particles);
    EXPECT_EQ(Sounds.size(), 16u);
}

TEST_F(MissileTest, ItKeepsItsLaunchHeadingUntilItsThirtiethFrameThenTurnsAStepAFrame) {
    // The player above the path, within reach of the aim's rays from where the missile is then.
    PlacePlayer(250, 40, 200, 100);
    Missiles->Spawn(300, 200, 16, 10);
    int x = 300, y = 200;
    int dx = 0, dy = 4;
    for (int n = 1; n <= 44; ++n) {
        Missiles->Process(0, 0);
        // A turn of 16 steps from down to up, one a frame from the 30th.
        const int heading = n < 30 ? 16 : 16 - (n - 29);
        ASSERT_EQ(Slot(0).Direction, heading) << n;
        ASSERT_EQ(Slot(0).WantDirection, n < 30 ? 16 : 0) << n;
        // An odd heading goes on with the step of the last even one.
        if (heading % 2 == 0) {
            dx = Steps[heading / 2][0];
            dy = Steps[heading / 2][1];
        }
        x += dx;
        y += dy;
        ASSERT_EQ(Slot(0).X, x) << n;
        ASSERT_EQ(Slot(0).Y, y) << n;
    }
}

TEST_F(MissileTest, ItAimsAgainEveryFifteenFrames) {
    Missiles->Spawn(300, 300, 0, 10);
    // To the right, level with the missile's centre.
    PlacePlayer(460, 300, 40, 32);
    for (int n = 1; n < 30; ++n) Missiles->Process(0, 0);
    EXPECT_EQ(Slot(0).WantDirection, 0);
    Missiles->Process(0, 0);
    const int right = Slot(0).WantDirection;
    EXPECT_GT(right, 0);
    EXPECT_LT(right, 16);
    // The player moves to the left: the missile holds its aim until its 45th frame.
    PlacePlayer(Slot(0).X - 200, Slot(0).Y, 40, 32);
    for (int n = 31; n < 45; ++n) {
        Missiles->Process(0, 0);
        PlacePlayer(Slot(0).X - 200, Slot(0).Y, 40, 32);
        ASSERT_EQ(Slot(0).WantDirection, right) << n;
    }
    Missiles->Process(0, 0);
    EXPECT_GT(Slot(0).WantDirection, 16);
}

TEST_F(MissileTest, ItShowsTheHeadingThatThePreviousFramesTurnReached) {
    Missiles->Spawn(100, 100, 8, 10);
    Missiles->Process(0, 0);
    EXPECT_EQ(At(116, 116), Pix(StripColor(KindBase, 0)));
    Clear();
    Missiles->Process(0, 0);
    EXPECT_EQ(At(120, 116), Pix(StripColor(KindBase, 8)));
}

TEST_F(MissileTest, AnOddLaunchHeadingStaysPutUntilATurnMakesItEven) {
    Missiles->Spawn(300, 300, 5, 10);
    PlacePlayer(480, 290, 40, 40);  // to the right: the first aim turns it toward heading 8
    for (int n = 1; n < 30; ++n) Missiles->Process(0, 0);
    EXPECT_EQ(Slot(0).X, 300);
    EXPECT_EQ(Slot(0).Y, 300);
    EXPECT_EQ(Slot(0).Frame, 5);
    Missiles->Process(0, 0);
    EXPECT_EQ(Slot(0).Direction, 6);
    EXPECT_EQ(Slot(0).X, 304);
    EXPECT_EQ(Slot(0).Y, 299);
}

TEST_F(MissileTest, ItPuffsSmokeEveryFifthFrame) {
    Missiles->Spawn(200, 300, 16, 10);
    for (int n = 1; n < 5; ++n) Missiles->Process(0, 0);
    EXPECT_EQ(ParticlesOf(6), 0);
    Missiles->Process(0, 0);
    ASSERT_EQ(ParticlesOf(6), 1);
    const TParticle& puff = Explode->Entries[Explode->Count - 1];
    EXPECT_EQ(puff.X, 203);
    EXPECT_EQ(puff.Y, 300 + 4 * 4 + 3);
    for (int n = 6; n < 10; ++n) Missiles->Process(0, 0);
    EXPECT_EQ(ParticlesOf(6), 1);
    Missiles->Process(0, 0);
    EXPECT_EQ(ParticlesOf(6), 2);
}

TEST_F(MissileTest, TouchingThePlayerCostsTheDamageOnceAndStillScores) {
    Player.Health = 100;
    Missiles->Spawn(300, 200, 16, 10);
    PlacePlayer(310, 210, 20, 20);
    Explode->Reset();
    RandomState = 4242;
    Missiles->Process(0, 0);
    EXPECT_EQ(Player.Health, 90);
    EXPECT_TRUE(Player.Hurt);
    EXPECT_FALSE(Slot(0).Active);
    EXPECT_EQ(Missiles->Count, 0);
    EXPECT_EQ(Player.Score, 60);
    const uint32_t after = RandomState;
    RandomState = 4242;
    RefExplode->Burst(268, 168, 0);
    ExpectSameEffects();
    EXPECT_EQ(RandomState, after);
    Missiles->Process(0, 0);
    EXPECT_EQ(Player.Health, 90);
}

TEST_F(MissileTest, ItsHitBoxIsItsPictureLessEightPixelsEachSide) {
    // The 32 x 32 missile at (300, 200): its box is (308, 208) to (323, 223). A 1 x 1 player just
    // inside each corner is touched, one just outside is not; a missile is offered the same box.
    struct TCase {
        int X, Y;
        bool Touched;
    };
    const TCase cases[] = {
        {308, 208, true},  {323, 223, true},  {308, 223, true},  {323, 208, true},
        {307, 208, false}, {308, 207, false}, {324, 223, false}, {323, 224, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.X << "," << c.Y);
        Missiles->Reset();
        Weapon->Reset();
        Missiles->Spawn(300, 200, 16, 10);
        PutMissile(0, 600, 20);
        PlacePlayer(c.X, c.Y, 1, 1);
        Player.Health = 100;
        Missiles->Process(0, 0);
        EXPECT_EQ(Player.Health, c.Touched ? 90 : 100);
        EXPECT_EQ(Slot(0).Active, !c.Touched);
        const TMissile& m = Weapon->Missiles[0];
        EXPECT_EQ(std::tuple(m.TargetX, m.TargetY, m.TargetW, m.TargetH), std::tuple(308, 208, 16, 16));
    }
}

TEST_F(MissileTest, ShotDownItBurstsWithoutDebrisOrJewel) {
    Missiles->Spawn(300, 200, 16, 10);
    Explode->Reset();
    PutShot(306, 206, 15);
    RandomState = 99;
    Missiles->Process(0, 0);
    EXPECT_FALSE(Slot(0).Active);
    EXPECT_EQ(Player.Score, 60);
    EXPECT_EQ(Weapon->ShotCount, 0);
    const uint32_t after = RandomState;
    RandomState = 99;
    const int a = Random(50);
    const int b = Random(50);
    RefExplode->AddExplosion(306 - b, 206 - a, 0, 0, 5, 0, nullptr, 0);
    // The hit shake, then the burst up and left of the shaken corner.
    int x = 300, y = 200;
    x += Random(4);
    y += Random(4);
    x -= Random(4);
    y -= Random(4);
    RefExplode->Burst(x - 32, y - 32, 0);
    ExpectSameEffects();
    EXPECT_EQ(Jewel->Count, 0);
    EXPECT_EQ(RandomState, after);
}

TEST_F(MissileTest, WhileThePlayerIsDeadItFliesOnUntouched) {
    Player.Health = 100;
    Missiles->Spawn(300, 200, 16, 10);
    PlacePlayer(300, 200, 32, 32);
    PutShot(306, 206, 15);
    PlayerAlive = false;
    Missiles->Process(0, 0);
    EXPECT_TRUE(Slot(0).Active);
    EXPECT_EQ(Slot(0).HitPoints, 15);
    EXPECT_EQ(Player.Health, 100);
    EXPECT_EQ(Weapon->ShotCount, 1);
    EXPECT_EQ(Slot(0).Y, 204);
}

}  // namespace
