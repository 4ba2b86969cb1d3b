// The minotaur: the start of the fight and its health report, homing missiles while walking in both
// facings, the attack choice on walk frame 18, the charge and its dust, the shooting spell, the
// state hit boxes, and a death that waits for the end of the current action before the burning wreck.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "bosses/minotaur.h"
#include "enemies/enemy_missile.h"
#include "multi_image_sets.h"
#include "support/enemy_fixture.h"
#include "support/seed_search.h"

namespace {

using namespace enemy_fixture;

enum { Charging = 0, Dying = 1, Shooting = 2, Rearing = 3, Turning = 4, Walking = 5 };

// Image sizes and timings: the walk has 20 frames so that frame 18 comes round.
const std::vector<multi_image_sets::TImage> Images = {
    {200, 160, 4, 1},   // charge
    {200, 160, 3, 2},   // dying
    {160, 160, 5, 2},   // shooting: a cycle of 10 frames
    {160, 176, 3, 1},   // rear up
    {180, 160, 4, 1},   // turn
    {180, 160, 20, 1},  // walk
};

class MinotaurTest : public EnemyTest {
protected:
    void SetUp() override {
        EnemyTest::SetUp();
        multi_image_sets::WriteImages(Dir, "minotaur", Images);
        Missiles = std::make_unique<TEHomingMissile>(&DXDraw, Explode.get());
        Missiles->Weapon = Weapon.get();
        Missiles->LoadSprites(Path);
        Boss = std::make_unique<TMinotaur>(&DXDraw, Explode.get(), Jewel.get());
        Boss->Weapon = Weapon.get();
        Boss->EHomingMissile = Missiles.get();
        Boss->LoadSprites(Path);
        SetAudioObserver([this](const char* what, int index, int) {
            if (std::string(what) == "music") Music.push_back(index);
        });
        // Far ahead of the boss on its left: no turn.
        PlacePlayer(100, 500, 20, 40);
    }
    TMinotaurSlot& S() { return Boss->Slots[0]; }
    void Run(int frames, int32_t scrollX = 0) {
        for (int i = 0; i < frames; ++i) Boss->Process(scrollX, 0);
    }
    // A state of the generator whose next Random(2) gives Want.
    static uint32_t StateGiving(int Want) {
        for (uint32_t s = 1; SeedInSearch(s); ++s) {
            RandomState = s;
            if (Random(2) == Want) return s;
        }
        return 0;
    }

    std::unique_ptr<TEHomingMissile> Missiles;
    std::unique_ptr<TMinotaur> Boss;
    std::vector<int> Music;
};

TEST_F(MinotaurTest, SpawnStartsTheFightAndEveryFrameReportsTheHealth) {
    EXPECT_FALSE(boss2a::Report.BossActive);
    EXPECT_EQ(boss2a::Report.BossHealth, 1);
    Boss->Spawn(1000, 400, 1, 10);
    EXPECT_TRUE(boss2a::Report.BossActive);
    EXPECT_EQ(Music, std::vector<int>{6});
    EXPECT_EQ(S().HitPoints, 5000);
    EXPECT_EQ(S().Points, 15000);
    EXPECT_EQ(S().State, Walking);
    EXPECT_FALSE(S().Reverse);
    EXPECT_EQ(S().Width[Rearing], 160);
    EXPECT_EQ(S().Height[Rearing], 176);
    EXPECT_EQ(S().NumFrames[Walking], 20);
    EXPECT_EQ(S().MissileLock, -1);
    S().HitPoints = 4321;
    Run(1);
    EXPECT_EQ(boss2a::Report.BossHealth, 4321);
    // A new level load starts over.
    Boss->LoadSprites(Path);
    EXPECT_FALSE(boss2a::Report.BossActive);
    EXPECT_EQ(boss2a::Report.BossHealth, 1);
    EXPECT_EQ(Boss->Count, 0);
}

TEST_F(MinotaurTest, HomingMissilesEvery24WalkingFramesUpAndForward) {
    Boss->Spawn(1000, 400, 1, 10);
    Run(1);
    EXPECT_EQ(Missiles->Count, 0);
    // The first on the second walking frame, from over its head before that frame's step.
    Run(1);
    ASSERT_EQ(Missiles->Count, 1);
    EXPECT_EQ(Missiles->Slots[0].X, 999 + 50);
    EXPECT_EQ(Missiles->Slots[0].Y, 400 - 8);
    EXPECT_EQ(Missiles->Slots[0].Direction, 28);
    EXPECT_EQ(Missiles->Slots[0].Damage, 10);
    Run(23);
    EXPECT_EQ(Missiles->Count, 1);
    Run(1);
    ASSERT_EQ(Missiles->Count, 2);
    EXPECT_EQ(Missiles->Slots[1].X, 1000 - 25 + 50);

    // Facing right: from the other side of the head, up and to the right.
    Boss->Reset();
    Missiles->Reset();
    Boss->Spawn(1000, 400, 1, 10);
    S().Reverse = true;
    S().Variant = 2;
    PlacePlayer(2000, 500, 20, 40);
    Run(2);
    ASSERT_EQ(Missiles->Count, 1);
    EXPECT_EQ(Missiles->Slots[0].X, 1001 + 30);
    EXPECT_EQ(Missiles->Slots[0].Direction, 4);
    EXPECT_EQ(S().X, 1002);
}

TEST_F(MinotaurTest, APlayerFarBehindTurnsItAndItWalksTheOtherWay) {
    Boss->Spawn(1000, 400, 1, 10);
    // Boss centre 1090; the player's centre 1170 is more than 64 behind.
    PlacePlayer(1160, 500, 20, 40);
    Run(1);
    EXPECT_EQ(S().State, Turning);
    EXPECT_TRUE(S().TurningRight);
    int frames = 1;
    while (S().State == Turning && frames < 50) {
        Run(1);
        ++frames;
    }
    // Forward to frames 1, 2, 3 and the count (back to 2, mirrored), then 1 and 0.
    EXPECT_EQ(frames, 6);
    EXPECT_EQ(S().State, Walking);
    EXPECT_TRUE(S().Reverse);
    EXPECT_EQ(S().Variant, 2);
    EXPECT_FALSE(S().TurningRight);
    const int32_t x = S().X;
    Run(1);
    EXPECT_EQ(S().X, x + 1);
}

TEST_F(MinotaurTest, AfterThreeSecondsOfWalkingWalkFrame18ChoosesRearUpOrCharge) {
    for (int want : {1, 0}) {
        SCOPED_TRACE(want);
        Boss->Reset();
        Boss->Spawn(1000, 400, 1, 10);
        // Walking timer above 179 and walk frame 18 first meet in frame 197.
        Run(197);
        EXPECT_EQ(S().State, Walking);
        RandomState = StateGiving(want);
        Run(1);
        EXPECT_EQ(S().WalkTimer, 0);
        if (want == 1) {
            EXPECT_EQ(S().State, Rearing);
            EXPECT_FALSE(S().Lowering);
            // The rear-up runs its own block in the frame it was chosen.
            EXPECT_EQ(S().Frame[Rearing], 1);
        } else {
            EXPECT_EQ(S().State, Charging);
            EXPECT_EQ(S().Speed, 5);
            EXPECT_EQ(S().SavedSpeed, 1);
            EXPECT_EQ(S().Frame[Charging], 1);
        }
    }
}

// The choice waits for more than 179 walking frames and walk frame 18 together.
TEST_F(MinotaurTest, TheAttackChoiceComesOnTheWalkFrameAfter179WalkingFrames) {
    struct TCase {
        int32_t WalkTimer, Frame;  // before the frame, whose step adds one to each
        bool Chooses;
    };
    for (const TCase c : {TCase{179, 17, true}, TCase{178, 17, false}, TCase{179, 16, false}, TCase{179, 18, false},
                          TCase{400, 17, true}}) {
        SCOPED_TRACE(std::to_string(c.WalkTimer) + " walking frames, walk frame " + std::to_string(c.Frame));
        Boss->Reset();
        Boss->Spawn(1000, 400, 1, 10);
        S().WalkTimer = c.WalkTimer;
        S().Frame[Walking] = c.Frame;
        Run(1);
        EXPECT_EQ(S().State != Walking, c.Chooses);
        EXPECT_EQ(S().WalkTimer, c.Chooses ? 0 : c.WalkTimer + 1);
    }
}

TEST_F(MinotaurTest, TheShootingSpellFiresEvery24FramesAndEndsAtACycleEndAfter180) {
    Boss->Spawn(1000, 400, 1, 10);
    S().State = Rearing;
    S().Frame[Rearing] = 0;
    Run(3);  // frames 1, 2, then 3 = the count: shooting starts and fires in that frame
    ASSERT_EQ(S().State, Shooting);
    EXPECT_EQ(S().ShootTimer, 1);
    ASSERT_EQ(Weapon->EnemyShotCount, 1);
    const TEnemyShot& first = Weapon->EnemyShots[0];
    EXPECT_EQ(first.X, 1000 + 10);
    EXPECT_EQ(first.Y, 400 + 73);
    EXPECT_EQ(first.DX, -6);
    EXPECT_EQ(first.DY, 0);
    EXPECT_EQ(first.Image, 4);
    EXPECT_EQ(first.Damage, 10);
    EXPECT_EQ(first.InsetW, 8);
    int frames = 1;
    while (S().State == Shooting && frames < 400) {
        Run(1);
        ++frames;
    }
    // Frame 4 of the cycle shows at spell frames 8-9, 18-19, ...: the first after 180 is 188.
    EXPECT_EQ(frames, 188);
    EXPECT_EQ(Weapon->EnemyShotCount, 8);  // spell frames 1, 25, ..., 169
    EXPECT_TRUE(S().Lowering);
    EXPECT_EQ(S().Frame[Rearing], 2);
    Run(2);
    EXPECT_EQ(S().State, Walking);
    EXPECT_EQ(S().Frame[Walking], 4);
    EXPECT_EQ(S().WalkTimer, 0);
    EXPECT_EQ(S().X, 1000);  // it stood still the whole time
}

TEST_F(MinotaurTest, TheChargeRunsFiveAFrameWithDustAndStopsAfter100Frames) {
    Boss->Spawn(1000, 400, 1, 10);
    S().State = Charging;
    S().SavedSpeed = 1;
    S().Speed = 5;
    Run(1);
    EXPECT_EQ(S().X, 995);
    ASSERT_EQ(Explode->Count, 1);
    const TParticle& dust = Explode->Entries[0];
    EXPECT_EQ(dust.Anim, 6);
    EXPECT_EQ(dust.X, 995 + 8);
    EXPECT_EQ(dust.Y, 400 + 140);
    EXPECT_EQ(dust.DX, 1);
    EXPECT_EQ(dust.DY, -1);
    Run(99);
    EXPECT_TRUE(S().ChargeEnding);
    EXPECT_EQ(S().X, 500);
    EXPECT_EQ(S().Frame[Charging], 3);  // held on the last frame
    // Back through frames 2, 1, 0, then walking again from walk frame 3 at its own speed.
    Run(3);
    EXPECT_EQ(S().State, Walking);
    EXPECT_EQ(S().Frame[Walking], 3);
    EXPECT_EQ(S().Speed, 1);
    EXPECT_EQ(S().WalkTimer, 0);
}

TEST_F(MinotaurTest, AChargeReachingTheScreenEdgeItFacesEndsThere) {
    struct TCase {
        bool Reverse;
        int32_t X;
        bool Ends;
    };
    // Left edge at scroll 2000; the right edge for a 200-wide charge image is 2440. One step of 5 short
    // of the edge, the charge goes on.
    for (const TCase c :
         {TCase{false, 2004, true}, TCase{false, 2006, false}, TCase{true, 2436, true}, TCase{true, 2434, false}}) {
        SCOPED_TRACE(testing::Message() << c.Reverse << " " << c.X);
        Boss->Reset();
        Boss->Spawn(c.X, 400, 1, 10);
        S().Reverse = c.Reverse;
        S().Variant = c.Reverse ? 2 : 0;
        S().State = Charging;
        S().SavedSpeed = 1;
        S().Speed = 5;
        PlacePlayer(c.Reverse ? 3000 : 1000, 500, 20, 40);
        Run(1, 2000);
        EXPECT_EQ(S().ChargeEnding, c.Ends);
        if (!c.Ends) continue;
        Run(1, 2000);
        EXPECT_EQ(S().State, Walking);
    }
}

TEST_F(MinotaurTest, HitBoxOfEachState) {
    struct TCase {
        int State;
        int X, Y, W, H;  // the box of a boss at (1000, 400)
    };
    const TCase cases[] = {
        {Walking, 1040, 432, 180 - 80, 160 - 64},
        {Charging, 1032, 448, 200 - 64, 160 - 80},
        {Shooting, 1044, 448, 160 - 88, 160 - 80},
        {Rearing, 1040, 432, 160 - 80, 176 - 64},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.State);
        // A 2 x 2 player box one pixel inside each corner touches; one pixel further out does not.
        auto touches = [&](int x, int y) {
            Boss->Reset();
            Boss->Spawn(1000, 400, 0, 10);
            S().State = c.State;
            S().SavedSpeed = 0;
            S().Speed = 0;
            PlacePlayer(x, y, 2, 2);
            Player.Health = 100;
            Run(1);
            return Player.Health == 90;
        };
        EXPECT_TRUE(touches(c.X - 1, c.Y - 1));
        EXPECT_FALSE(touches(c.X - 2, c.Y - 1));
        EXPECT_FALSE(touches(c.X - 1, c.Y - 2));
        EXPECT_TRUE(touches(c.X + c.W - 1, c.Y + c.H - 1));
        EXPECT_FALSE(touches(c.X + c.W, c.Y + c.H - 1));
        EXPECT_FALSE(touches(c.X + c.W - 1, c.Y + c.H));
    }
}

TEST_F(MinotaurTest, AHitFlashesInTheVariantOfItsFacing) {
    Boss->Spawn(1000, 400, 0, 10);
    S().Reverse = true;
    S().Variant = 2;
    PlacePlayer(3000, 500, 20, 40);
    PutShot(1100, 480, 7);
    Run(1);
    EXPECT_EQ(S().HitPoints, 4993);
    EXPECT_EQ(S().Variant, 3);
    EXPECT_EQ(Weapon->ShotCount, 0);
    Run(3);
    EXPECT_EQ(S().Variant, 2);
}

TEST_F(MinotaurTest, KilledWhileWalkingItScoresOnceAndBurnsAsAWreck) {
    Boss->Spawn(1000, 400, 0, 10);
    S().HitPoints = 3;
    Player.Score = 0;
    PutShot(1100, 480, 10);
    PutMissile(2, 1100, 470, 20);
    const uint32_t start = RandomState;
    Run(1);
    // The spark of the shot, the spark and burst of the missile, then the large burst of the death.
    RandomState = start;
    HitSpark(RefExplode.get(), 1100, 480);
    HitSpark(RefExplode.get(), 1100, 470);
    MissileBurst(RefExplode.get(), 1100, 470);
    RefExplode->Burst(1000, 400 + 48, 2);
    ExpectSameEffects();
    EXPECT_EQ(boss2a::Report.BossHealth, 3 - 10 - 20);
    EXPECT_EQ(Player.Score, 15000);
    EXPECT_EQ(S().State, Dying);
    EXPECT_TRUE(S().Active);

    // The wreck: no box, no more score, a small burning burst every 30 frames.
    const int particles = Explode->Count;
    PutShot(1100, 480, 10);
    PlacePlayer(1100, 480, 20, 20);
    Player.Health = 100;
    Run(28);
    EXPECT_EQ(Weapon->ShotCount, 1);
    EXPECT_EQ(Player.Health, 100);
    EXPECT_EQ(Explode->Count, particles);
    Run(1);
    EXPECT_GT(Explode->Count, particles);
    EXPECT_EQ(Player.Score, 15000);
    EXPECT_EQ(boss2a::Report.BossHealth, -27);
    EXPECT_EQ(S().Frame[Dying], 2);  // played once and held
}

TEST_F(MinotaurTest, KilledWhileShootingItLowersAtTheCycleEndAndDiesWhenWalking) {
    Boss->Spawn(1000, 400, 0, 10);
    S().State = Shooting;
    S().ShootTimer = 10;
    S().HitPoints = 1;
    Player.Score = 0;
    PutShot(1100, 480, 10);
    Run(1);
    EXPECT_EQ(S().HitPoints, -9);
    EXPECT_EQ(Player.Score, 0);
    std::vector<int> states;
    for (int n = 0; n < 30 && S().State != Dying; ++n) {
        if (states.empty() || states.back() != S().State) states.push_back(S().State);
        Run(1);
    }
    EXPECT_EQ(states, (std::vector<int>{Shooting, Rearing, Walking}));
    EXPECT_EQ(S().State, Dying);
    EXPECT_EQ(Player.Score, 15000);
}

}  // namespace
