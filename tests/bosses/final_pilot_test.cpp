// The final boss's pilot and the laser beaks: the pilot's drop out of reach, its landing, walk and
// turn on walk frame 0, close attack, jump or shoot at a middle distance (one jump until the next
// turn), its health report and death; the beaks' climb with exhaust puffs, their sinking launch
// animation, homing after twenty frames, the hit jolt and the jewel they leave.
#include <gtest/gtest.h>

#include "bosses/final_boss.h"
#include "bosses/final_pilot.h"
#include "late_bosses_fixture.h"
#include "support/seed_search.h"

namespace {

using namespace late_bosses_fixture;

constexpr int PilotW = 100, PilotH = 120;
constexpr int Ground = 250;
constexpr int ScrollX = 7000, ScrollY = 0;

enum { Landing = 0, Jumping = 1, Attacking = 2, Walking = 3, Turning = 4, Shooting = 5 };

class FBpilotTest : public LateBossTest {
protected:
    void SetUp() override {
        LateBossTest::SetUp();
        // Landing 8 frames of 2, jump 4 of 2, attack 6, walk 8, turn 5, shoot 6, of 1 each.
        WriteBossSet("fbpilot", "fbp",
                     {{PilotW, PilotH, 8, 2},
                      {PilotW, PilotH, 4, 2},
                      {PilotW, PilotH, 6, 1},
                      {PilotW, PilotH, 8, 1},
                      {PilotW, PilotH, 5, 1},
                      {PilotW, PilotH, 6, 1}});
        WriteBossSet("fbpilotd", "fbpd", {{24, 24, 3, 2}});
        Pilot = std::make_unique<TFBpilot>(&DXDraw, Explode.get(), Jewel.get());
        Pilot->Weapon = Weapon.get();
        Pilot->LoadSprites(Path);
        boss8::Report.BossHealth = 1;
    }
    void TearDown() override {
        boss8::Report.BossHealth = 1;
        boss8::Report.BossActive = false;
        LateBossTest::TearDown();
    }

    TFBpilotSlot& S() { return Pilot->Slots[0]; }
    // A pilot on the ground walking left from X, at walk frame Frame.
    void SpawnWalking(int x, int frame = 0) {
        Pilot->Spawn(x, Ground, Ground, 3, 2);
        S().State = Walking;
        S().Frame[Walking] = frame;
    }
    // The player's box of 10 x 10 centred DX, DY from the pilot's centre.
    void PlayerAt(int dx, int dy) {
        const int cx = S().X + S().Width[S().State] / 2, cy = S().Y + S().Height[S().State] / 2;
        PlacePlayer(cx + dx - 5, cy + dy - 5, 10, 10);
    }
    void Frames(int n, std::vector<TShotLog>* shots = nullptr) { Run(*Pilot, n, shots, nullptr, ScrollX, ScrollY); }
    // A random state whose first Random(2) gives Want.
    static uint32_t StateGiving(int want) {
        for (uint32_t s = 1; SeedInSearch(s); ++s) {
            RandomState = s;
            if (Random(2) == want) return s;
        }
        return 0;
    }

    std::unique_ptr<TFBpilot> Pilot;
};

TEST_F(FBpilotTest, SpawnFillsTheLowestFreeSlotAndKeepsItsFacing) {
    Pilot->Slots[0].FacingRight = true;
    Pilot->Spawn(7405, 94, 250, 3, 2);
    const TFBpilotSlot& s = S();
    EXPECT_TRUE(s.Active);
    EXPECT_TRUE(s.FacingRight);
    EXPECT_EQ(s.Points, 18000);
    EXPECT_EQ(s.HitPoints, 6000);
    EXPECT_EQ(s.State, Landing);
    EXPECT_EQ(s.GroundY, 94);
    EXPECT_EQ(s.LandY, 250);
    EXPECT_EQ(s.Speed, 3);
    EXPECT_EQ(s.Damage, 2);
    EXPECT_EQ(s.MissileLock, -1);
    EXPECT_EQ(s.NumFrames[Turning], 5);
    EXPECT_EQ(s.FrameDelay[Jumping], 2);
    EXPECT_EQ(s.Width[Shooting], PilotW);
    EXPECT_EQ(Music, std::vector<int>{});

    for (int i = 1; i < 12; ++i) Pilot->Spawn(0, 0, 250, 3, 2);
    EXPECT_EQ(Pilot->Count, 10);
    EXPECT_FALSE(Pilot->Slots[10].Active);

    // Its reset clears its own slots only, not the boss report.
    boss8::Report.BossActive = true;
    boss8::Report.BossHealth = 77;
    Pilot->Reset();
    EXPECT_EQ(Pilot->Count, 0);
    EXPECT_FALSE(S().FacingRight);
    EXPECT_TRUE(boss8::Report.BossActive);
    EXPECT_EQ(boss8::Report.BossHealth, 77);
}

TEST_F(FBpilotTest, ItDropsOutOfReachLandsAndIsHitFromTheFrameAfterItStartsWalking) {
    const int x = 7405;
    Pilot->Spawn(x, 94, Ground, 3, 2);
    Player.Health = 1000;
    int frame = 0;
    while (S().State == Landing) {
        ++frame;
        ASSERT_LT(frame, 100);
        // A shot and the player right on it: neither counts.
        Weapon->Reset();
        PutShot(S().X + 42, S().Y + 52, 10);
        PlacePlayer(S().X + 45, S().Y + 55, 10, 10);
        Frames(1);
        EXPECT_EQ(Weapon->ShotCount, 1) << frame;
        EXPECT_EQ(boss8::Report.BossHealth, 6000) << frame;
        // 151 px above the ground: not yet animating.
        if (frame == 1) { EXPECT_EQ(S().FrameTimer[Landing], 0); }
        if (frame == 32) { EXPECT_EQ(S().Y, Ground); }
    }
    EXPECT_EQ(Player.Health, 1000);
    EXPECT_EQ(S().HitPoints, 6000);
    // Eight frames of two, then fifteen held steps, from the second frame on.
    EXPECT_EQ(frame, 45);
    EXPECT_EQ(S().GroundY, Ground);
    // 12 px right of where it landed, then its first walking step; the walk resumed at frame 4.
    EXPECT_EQ(S().X, x + 12 - 3);
    EXPECT_EQ(S().Frame[Walking], 5);

    Weapon->Reset();
    PutShot(S().X + 42, S().Y + 52, 10);
    PlacePlayer(-5000, -5000, 10, 10);
    Frames(1);
    EXPECT_EQ(Weapon->ShotCount, 0);
    EXPECT_EQ(S().HitPoints, 5990);
    EXPECT_EQ(S().Variant, 1);
    EXPECT_EQ(boss8::Report.BossHealth, 5990);
}

TEST_F(FBpilotTest, APilotSpawnedBelowItsLandingHeightIsPutOnItAtOnce) {
    Pilot->Spawn(100, Ground + 3, Ground, 3, 2);
    Frames(1);
    EXPECT_EQ(S().Y, Ground);
    EXPECT_EQ(S().GroundY, Ground);
}

TEST_F(FBpilotTest, ItTurnsOnlyOnWalkFrameZeroOncePastThePlayerBy64) {
    SpawnWalking(1000, 5);
    S().JumpCounter = 9;
    const int x = S().X;
    // The player well behind it (to the right), too far for a jump.
    PlayerAt(400, 0);
    Frames(2);
    EXPECT_EQ(S().State, Walking);
    EXPECT_EQ(S().Frame[Walking], 7);
    Frames(1);  // walk frame 8 wraps to 0: the turn starts and its first step runs
    EXPECT_EQ(S().State, Turning);
    EXPECT_EQ(S().Frame[Turning], 1);
    EXPECT_EQ(S().X, x - 9);
    Frames(3);
    EXPECT_EQ(S().State, Turning);
    EXPECT_FALSE(S().FacingRight);
    Frames(1);
    EXPECT_EQ(S().State, Walking);
    EXPECT_TRUE(S().FacingRight);
    EXPECT_EQ(S().Frame[Walking], 6);
    EXPECT_EQ(S().Frame[Turning], 0);
    EXPECT_EQ(S().Variant, 2);
    EXPECT_EQ(S().JumpCounter, 0);
    EXPECT_EQ(S().X, x - 9);
    Frames(1);
    EXPECT_EQ(S().X, x - 6);

    // Facing right, a hit flashes the mirrored picture and it returns to the mirrored one.
    PutShot(S().X + 42, S().Y + 52, 10);
    Frames(1);
    EXPECT_EQ(S().Variant, 3);
    Frames(4);
    EXPECT_EQ(S().Variant, 2);
}

TEST_F(FBpilotTest, CloseUpAfterTwentyWalkingFramesItAttacksForAtMostSixtyFrames) {
    SpawnWalking(1000);
    // Ahead of it (to the left); it walks past the player's centre while it closes in.
    PlayerAt(-40, 0);
    Frames(20);
    EXPECT_EQ(S().State, Walking);
    Frames(1);
    EXPECT_EQ(S().State, Attacking);
    EXPECT_EQ(S().StepCount, 0);
    EXPECT_EQ(S().AttackTimer, 1);
    const int x = S().X;
    Frames(58);
    EXPECT_EQ(S().State, Attacking);
    EXPECT_EQ(S().X, x);  // it stands while it attacks
    Frames(1);
    EXPECT_EQ(S().State, Walking);
    EXPECT_EQ(S().AttackTimer, 0);
    EXPECT_EQ(S().Frame[Walking], 0);

    // An attack ends as soon as the player is 40 px away.
    Pilot->Reset();
    SpawnWalking(1000);
    PlayerAt(-40, 0);
    Frames(21);
    ASSERT_EQ(S().State, Attacking);
    PlayerAt(0, 40);
    Frames(1);
    EXPECT_EQ(S().State, Walking);
}

TEST_F(FBpilotTest, AtAMiddleDistanceItShootsOrJumpsAsRandomDecides) {
    struct TCase {
        bool FacingRight;
        int Dir;  // where the player is
    };
    for (const TCase c : {TCase{false, -1}, TCase{true, 1}}) {
        SCOPED_TRACE(c.FacingRight);
        Pilot->Reset();
        SpawnWalking(1000);
        S().FacingRight = c.FacingRight;
        PlayerAt(c.Dir * 203, 50);
        RandomState = StateGiving(1);
        std::vector<TShotLog> shots;
        Frames(1, &shots);
        EXPECT_EQ(S().State, Shooting);
        ASSERT_EQ(shots.size(), 1u);
        const int x = S().X, y = S().Y;
        if (c.FacingRight)
            EXPECT_EQ(shots[0], (TShotLog{x + 85, y + 60, 12, 0, 6, 15, 0, 0, 0, 0}));
        else
            EXPECT_EQ(shots[0], (TShotLog{x - 22, y + 60, -12, 0, 6, 15, 0, 0, 0, 0}));
        // Fifteen shots eight frames apart, standing, then it walks and may choose again at once.
        Frames(118, &shots);
        EXPECT_EQ(shots.size(), 15u);
        EXPECT_EQ(S().X, x);
        Frames(1, &shots);
        EXPECT_EQ(S().State, Walking);
        EXPECT_EQ(S().JumpCounter, 0);
    }
}

TEST_F(FBpilotTest, OneJumpUntilTheNextTurnFallingFromItsThirtiethFrameAndNeverBelowTheGround) {
    SpawnWalking(1000);
    PlayerAt(-203, 50);
    const int x = S().X;
    RandomState = StateGiving(0);
    Frames(1);
    ASSERT_EQ(S().State, Jumping);
    EXPECT_EQ(S().JumpCounter, 1);
    EXPECT_EQ(S().X, x - 3 - 6);
    EXPECT_EQ(S().Y, Ground - 2);
    // Up 2 px a frame, held at the top of its animation until a step at frame 30 or later of the
    // jump, which already comes down.
    Frames(28);
    EXPECT_FALSE(S().Falling);
    EXPECT_EQ(S().Y, Ground - 58);
    EXPECT_EQ(S().Frame[Jumping], 3);
    Frames(1);
    EXPECT_TRUE(S().Falling);
    EXPECT_EQ(S().Y, Ground - 54);
    // Down 4 px a frame and 1 more at each step back; at frame 0 it walks on, still in the air.
    Frames(5);
    EXPECT_EQ(S().State, Jumping);
    Frames(1);
    EXPECT_EQ(S().State, Walking);
    EXPECT_FALSE(S().Falling);
    EXPECT_EQ(S().Y, Ground - 27);
    EXPECT_EQ(S().X, x - 3 - 36 * 6);
    Frames(9);
    EXPECT_EQ(S().Y, Ground);
    Frames(5);
    EXPECT_EQ(S().Y, Ground);

    // At the middle distance again: no second jump and no shooting while it has not turned.
    PlayerAt(-200, 0);
    for (int i = 0; i < 20; ++i) {
        PlayerAt(-200, 0);
        Frames(1);
        EXPECT_EQ(S().State, Walking) << i;
    }
    // A turn clears the counter.
    PlayerAt(300, 0);
    for (int i = 0; i < 10 && S().State != Turning; ++i) Frames(1);
    ASSERT_EQ(S().State, Turning);
    EXPECT_NE(S().JumpCounter, 0);
    for (int i = 0; i < 10 && S().State == Turning; ++i) Frames(1);
    EXPECT_EQ(S().State, Walking);
    EXPECT_EQ(S().JumpCounter, 0);
}

TEST_F(FBpilotTest, ItsDeathScoresFlingsOnePieceBurstsAndTheStepStillRuns) {
    Player.Score = 10;
    SpawnWalking(1000);
    S().HitPoints = 5;
    const int x = S().X, y = S().Y;
    const int shot = PutShot(x + 42, y + 52, 10);
    const int shotX = Weapon->Shots[shot].X, shotY = Weapon->Shots[shot].Y;
    RandomState = 9090;
    Frames(1);
    EXPECT_FALSE(S().Active);
    EXPECT_EQ(Pilot->Count, 0);
    EXPECT_EQ(Player.Score, 10 + 18000);
    EXPECT_EQ(boss8::Report.BossHealth, -5);
    EXPECT_EQ(S().X, x - 3);  // its walking step of that frame
    EXPECT_EQ(Jewel->Count, 0);

    RandomState = 9090;
    HitSpark(RefExplode.get(), shotX, shotY);
    const int sign = RandomSign();
    const int dx = Random(6);
    const int dy = Random(8) + 6;
    RefExplode->AddExplosion(x, y, sign * dx, dy, -1, 0, Pilot->DebrisSprite.get(), 0);
    RefExplode->Burst(x - 16, y + 60, 2);
    ExpectSameEffects();

    // Skipped from the next frame; nothing writes the report any more.
    Frames(5);
    EXPECT_EQ(S().X, x - 3);
    EXPECT_EQ(boss8::Report.BossHealth, -5);
}

// ---- laser beaks ----

constexpr int BeakW = 96, BeakH = 64, LaunchFrames = 4;

class LaserbeakTest : public LateBossTest {
protected:
    void SetUp() override {
        LateBossTest::SetUp();
        WriteBossSet("lbeak", "lbk", {{BeakW, BeakH, LaunchFrames, 1}, {BeakW, BeakH, 2, 1}});
        WriteBossSet("lbeakd", "lbkd", {{24, 24, 3, 2}});
        Beaks = std::make_unique<TLaserbeak>(&DXDraw, Explode.get(), Jewel.get());
        Beaks->Weapon = Weapon.get();
        Beaks->LoadSprites(Path);
    }
    TLaserbeakSlot& S() { return Beaks->Slots[0]; }
    void Frames(int n) { Run(*Beaks, n, nullptr, nullptr, ScrollX, ScrollY); }

    std::unique_ptr<TLaserbeak> Beaks;
};

TEST_F(LaserbeakTest, SpawnTakesTheSizeAndCountsOfItsTwoImages) {
    Beaks->Spawn(7410, 84, 1);
    const TLaserbeakSlot& s = S();
    EXPECT_TRUE(s.Active);
    EXPECT_EQ(s.Points, 120);
    EXPECT_EQ(s.HitPoints, 30);
    EXPECT_EQ(s.Damage, 1);
    EXPECT_EQ(s.Width, BeakW);
    EXPECT_EQ(s.Height, BeakH);
    EXPECT_EQ(s.NumFrames[0], LaunchFrames);
    EXPECT_EQ(s.NumFrames[1], 2);
    EXPECT_EQ(s.FrameDelay, 1);
    EXPECT_EQ(s.Image, 0);
    EXPECT_EQ(s.Direction, 0);
    EXPECT_EQ(s.MissileLock, -1);
    for (int i = 1; i < 20; ++i) Beaks->Spawn(0, 0, 1);
    EXPECT_EQ(Beaks->Count, 16);
    EXPECT_FALSE(Beaks->Slots[16].Active);
}

TEST_F(LaserbeakTest, ItClimbsWithFivePuffsThenSinksWhileItsLaunchAnimationPlays) {
    const int x = 7410, y = 300;
    Beaks->Spawn(x, y, 1);
    RandomState = 1717;
    Frames(5);
    EXPECT_EQ(S().Y, y - 25);
    EXPECT_EQ(S().PuffCount, 5);
    EXPECT_EQ(S().RiseSteps, 5);
    EXPECT_EQ(S().Frame, 0);

    RandomState = 1717;
    for (int k = 1; k <= 5; ++k) {
        const int py = y - 5 * (k - 1);
        if (k % 2 == 1) {
            const int r = Random(10);
            RefExplode->AddExplosion(x + 24 + r, py + 32, 0, 1, 3, 0, nullptr, 0);
        } else {
            const int a = Random(4);
            const int b = Random(16);
            const int c = Random(32);
            RefExplode->AddExplosion(x + 20 + c, py + 26 + b, 0, 1, 4, a, nullptr, 0);
        }
        if (k == 1)
            for (int dy : {0, 1, 1}) {
                const int r = Random(10);
                RefExplode->AddExplosion(x + 24 + r, py + 32, 0, dy, 0, 0, nullptr, 0);
            }
    }
    ExpectSameEffects();

    // Then 2 px down a frame while image 0 plays; at its end it homes with image 1.
    Frames(3);
    EXPECT_EQ(S().Image, 0);
    EXPECT_EQ(S().Y, y - 25 + 6);
    EXPECT_EQ(S().Frame, 3);
    const int particles = Explode->Count;
    Frames(1);
    EXPECT_EQ(S().Image, 1);
    EXPECT_EQ(S().Frame, 0);
    // The same frame's homing step: heading 0, a third of 8 px up.
    EXPECT_EQ(S().Y, y - 25 + 8 - 2);
    EXPECT_EQ(S().AimTimer, 1);
    EXPECT_EQ(Explode->Count, particles);
}

TEST_F(LaserbeakTest, ItKeepsHeadingUpForTwentyHomingFramesThenAimsEveryTwenty) {
    Beaks->Spawn(7410, 300, 1);
    S().Image = 1;
    // The player far to its right.
    PlacePlayer(7410 + 600, 300, 10, 10);
    for (int i = 1; i <= 20; ++i) {
        const int y = S().Y;
        Frames(1);
        EXPECT_EQ(S().Direction, 0) << i;
        EXPECT_EQ(S().Y, y - 2) << i;
    }
    EXPECT_EQ(S().WantDirection, 0);
    // The first aim, then one heading a frame; an odd heading keeps the last step.
    // (The aim's rays reach 320 px across.)
    PlacePlayer(S().X + BeakW / 2 + 190, S().Y + BeakH / 2 - 10, 20, 20);
    int x = S().X, y = S().Y;
    Frames(1);
    EXPECT_EQ(S().WantDirection, 8);
    EXPECT_EQ(S().Direction, 1);
    EXPECT_EQ(S().X, x);
    EXPECT_EQ(S().Y, y - 2);
    x = S().X;
    y = S().Y;
    Frames(1);
    EXPECT_EQ(S().Direction, 2);
    EXPECT_EQ(S().X, x + 1);  // (3, -8): half across, a third up
    EXPECT_EQ(S().Y, y - 2);
    Frames(6);
    EXPECT_EQ(S().Direction, 8);
    x = S().X;
    y = S().Y;
    Frames(1);
    EXPECT_EQ(S().X, x + 4);
    EXPECT_EQ(S().Y, y);
    // The next aim 20 homing frames after the first: the player now straight below.
    Frames(11);
    EXPECT_EQ(S().WantDirection, 8);
    PlacePlayer(S().X + BeakW / 2 - 10, S().Y + BeakH / 2 + 190, 20, 20);
    Frames(1);
    EXPECT_EQ(S().WantDirection, 16);
}

TEST_F(LaserbeakTest, HitsJoltItAndItsDeathLeavesDebrisABurstAndAJewel) {
    Player.Score = 0;
    Beaks->Spawn(7410, 300, 1);
    S().Image = 1;
    S().AimTimer = -1000;  // no aim during the test
    const int x0 = S().X, y0 = S().Y;
    int shot = PutShot(x0 + 40, y0 + 24, 10);
    int shotX = Weapon->Shots[shot].X, shotY = Weapon->Shots[shot].Y;
    RandomState = 321;
    Frames(1);
    EXPECT_EQ(S().HitPoints, 20);
    EXPECT_EQ(S().Variant, 1);
    RandomState = 321;
    HitSpark(RefExplode.get(), shotX, shotY);
    int jx = x0, jy = y0;
    HitShake(jx, jy);
    EXPECT_EQ(S().X, jx);
    EXPECT_EQ(S().Y, jy - 2);  // and its homing step up
    EXPECT_EQ(S().FlashTimer, 3);

    const int x1 = S().X, y1 = S().Y;
    shot = PutShot(x1 + 40, y1 + 24, 25);
    shotX = Weapon->Shots[shot].X;
    shotY = Weapon->Shots[shot].Y;
    RandomState = 654;
    Frames(1);
    EXPECT_FALSE(S().Active);
    EXPECT_EQ(Beaks->Count, 0);
    EXPECT_EQ(Player.Score, 120);
    RandomState = 654;
    HitSpark(RefExplode.get(), shotX, shotY);
    jx = x1;
    jy = y1;
    HitShake(jx, jy);
    const int sign = RandomSign();
    const int dx = Random(4);
    const int dy = Random(6) + 6;
    RefExplode->AddExplosion(jx, jy, sign * dx, dy, -1, 0, Beaks->DebrisSprite.get(), 0);
    RefExplode->Burst(jx + 16, jy, 0);
    const int type = Random(5);
    RefJewel->Spawn(jx + 52, jy + 24, type);
    ExpectSameEffects();
    EXPECT_EQ(Jewel->Count, 1);
    EXPECT_EQ(S().Y, jy - 2);  // the step still ran
}

}  // namespace
