// The frog machine and the frog man: the start of the fight, the wait until the player comes near or
// shoots, the rise, the patrol's two kinds of shots, leaving, the untouchable flight across and the
// return, the hit box by the module frame counter, the death that releases the frog man; the frog
// man's drop without contact or report, his walk on the ground toward the player, the close and wait
// states, his death; and on level 6 the boss bar's hand-over from the machine to the frog man.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "boss_fixture.h"
#include "bosses/frog_machine.h"
#include "engine/collision_map.h"
#include "multi_image_sets.h"
#include "support/enemy_fixture.h"
#include "support/level_fixture.h"

namespace {

using namespace enemy_fixture;
using boss_fixture::Block;
using boss_fixture::ExtentOf;
using boss_fixture::TExtent;

enum { Waiting = 0, Rising = 1, Patrolling = 2, Leaving = 3, Returning = 4, FlyingAcross = 5 };
enum { Walking = 0, Close = 1, Resting = 2 };

constexpr int MachineW = 360, MachineH = 200;
constexpr int FrogW = 160, FrogH = 200;
constexpr int FloorY = 900;
// Debris colours of the frog man's set.
constexpr int FallBase = 200;

class FrogMachineTest : public EnemyTest {
protected:
    void SetUp() override {
        EnemyTest::SetUp();
        multi_image_sets::WriteImages(Dir, "boss2",
                                      {{MachineW, MachineH, 1, 1},
                                       {MachineW, 160, 1, 1},
                                       {96, 96, 4, 1},
                                       {64, 48, 3, 1},
                                       {80, 60, 2, 2},
                                       {40, 40, 2, 2}});
        std::vector<multi_image_sets::TImage> pieces(9, {24, 24, 2, 2});
        multi_image_sets::WriteImages(Dir, "boss2d", pieces, 120);
        multi_image_sets::WriteImages(Dir, "frogman",
                                      {{FrogW, FrogH, 4, 1}, {FrogW, FrogH, 3, 1}, {FrogW, FrogH, 2, 1}});
        multi_image_sets::WriteImages(Dir, "frogmand", {{120, 120, 3, 2}}, FallBase);
        std::memcpy(SavedMap, CollisionMap, sizeof SavedMap);
        std::memset(CollisionMap, 0, sizeof(TCollisionBox) * CollisionMapSize);
        CollisionMap[0] = {0, FloorY, 100000, 200, 1};
        Frog = std::make_unique<TFrogman>(&DXDraw, Explode.get(), Jewel.get());
        Frog->Weapon = Weapon.get();
        Frog->LoadSprites(Path);
        Machine = std::make_unique<TBoss2>(&DXDraw, Explode.get(), Jewel.get());
        Machine->Weapon = Weapon.get();
        Machine->Frogman = Frog.get();
        Machine->LoadSprites(Path);
        boss2::FrameCounter = 0;
        SetAudioObserver([this](const char* what, int index, int) {
            if (std::string(what) == "music") Music.push_back(index);
        });
    }
    void TearDown() override {
        std::memcpy(CollisionMap, SavedMap, sizeof SavedMap);
        boss2::FrameCounter = 0;
        EnemyTest::TearDown();
    }
    // The machine at (12960, 720) with the camera at (12700, 600): it patrols at y 660.
    void SpawnMachine() { Machine->Spawn(12960, 720, 5); }
    void Engage() {
        Machine->Engaged = true;
        Machine->State = Patrolling;
        Machine->Y = 660;
    }
    void RunMachine(int frames) {
        for (int i = 0; i < frames; ++i) Machine->Process(12700, 600);
    }
    TFrogmanSlot& F() { return Frog->Slots[0]; }
    void RunFrog(int frames, int32_t scrollX = 900, int32_t scrollY = 400) {
        for (int i = 0; i < frames; ++i) Frog->Process(scrollX, scrollY);
    }
    // A frog man on the ground at (1000, 700), done with his drop.
    void LandedFrog() {
        Frog->Spawn(1000, 700, 798, 800, 3, 2);
        RunFrog(1);
        ASSERT_FALSE(F().Dropping);
    }

    TCollisionBox SavedMap[CollisionMapSize];
    std::unique_ptr<TFrogman> Frog;
    std::unique_ptr<TBoss2> Machine;
    std::vector<int> Music;
};

TEST_F(FrogMachineTest, SpawnStartsTheFightOnce) {
    EXPECT_FALSE(boss2::Report.BossActive);
    EXPECT_EQ(boss2::Report.BossHealth, 1);
    SpawnMachine();
    EXPECT_TRUE(boss2::Report.BossActive);
    EXPECT_TRUE(Machine->Active);
    EXPECT_EQ(Machine->HitPoints, 6000);
    EXPECT_EQ(Machine->Points, 18000);
    EXPECT_EQ(Machine->Width, MachineW);
    EXPECT_EQ(Machine->Height, MachineH);
    EXPECT_EQ(Machine->ImageSize[1][1], 160);
    EXPECT_EQ(Machine->PartNumFrames[0], 4);
    EXPECT_EQ(Machine->PartNumFrames[2], 2);
    EXPECT_EQ(Machine->PartFrameDelay[2], 2);
    EXPECT_EQ(Machine->State, Waiting);
    EXPECT_EQ(Machine->MissileLock, -1);
    Machine->X = 5;
    Machine->Spawn(12960, 720, 5);
    EXPECT_EQ(Machine->X, 5);
    EXPECT_EQ(Music, std::vector<int>{6});
    // The frame counter counts only the machine's live frames and outlasts a reload.
    RunMachine(3);
    EXPECT_EQ(boss2::FrameCounter, 3);
    Machine->LoadSprites(Path);
    EXPECT_FALSE(boss2::Report.BossActive);
    EXPECT_EQ(boss2::Report.BossHealth, 1);
    EXPECT_FALSE(Machine->Active);
    RunMachine(3);
    EXPECT_EQ(boss2::FrameCounter, 3);
}

TEST_F(FrogMachineTest, ItWaitsUntilThePlayerComesWithin320OrHitsIt) {
    SpawnMachine();
    // The machine's centre is at 13140.
    PlacePlayer(13140 - 321 - 10, 800, 20, 40);
    RunMachine(100);
    EXPECT_EQ(Machine->State, Waiting);
    EXPECT_EQ(Machine->Y, 720);
    PlacePlayer(13140 - 320 - 10, 800, 20, 40);
    RunMachine(1);
    EXPECT_EQ(Machine->State, Rising);
    EXPECT_EQ(Machine->Y, 719);

    Machine->Reset();
    SpawnMachine();
    PlacePlayer(-5000, 800, 20, 40);
    PutShot(13100, 760, 30);
    RunMachine(1);
    EXPECT_EQ(Machine->State, Rising);
    EXPECT_EQ(Machine->HitPoints, 5970);
    EXPECT_EQ(Machine->Variant, 1);
}

TEST_F(FrogMachineTest, ItRisesToSixtyBelowTheTopOfTheScreenThenPatrols) {
    SpawnMachine();
    Machine->State = Rising;
    RunMachine(61);
    EXPECT_EQ(Machine->Y, 659);
    EXPECT_EQ(Machine->State, Rising);
    EXPECT_EQ(Machine->PartFrame[0], 3);  // the top's animation held on its last frame
    // Above the patrol height it settles back onto it.
    RunMachine(1);
    EXPECT_TRUE(Machine->Engaged);
    EXPECT_EQ(Machine->State, Patrolling);
    EXPECT_EQ(Machine->Y, 660);
    EXPECT_EQ(Machine->X, 12960 - 3);  // the patrol runs in the frame it starts
    EXPECT_EQ(Machine->PhaseTimer, 1);
}

TEST_F(FrogMachineTest, PatrollingLeftItDropsBombsAndRightItSpraysShots) {
    struct TCase {
        bool Right;
        int32_t Counter;  // the frame counter before the frame
        int32_t Spread, Fall, Lift;
        int32_t X, Y, Image, Damage, InsetW;
    };
    const TCase cases[] = {
        {false, 8, 3, 2, 2, 166, 112, 7, 8, 4},  // frame 9: 9 mod 8 = 1
        {true, 6, 8, 4, 3, 162, -35, 5, 15, 8},  // frame 7: 7 mod 6 = 1
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Right);
        Machine->Reset();
        Weapon->Reset();
        SpawnMachine();
        Engage();
        Machine->GoingRight = c.Right;
        boss2::FrameCounter = c.Counter;
        const int32_t x = Machine->X, y = Machine->Y;
        const uint32_t start = RandomState;
        const int32_t sign = Random(2) == 1 ? -1 : 1;
        const int32_t dx = Random(c.Spread);
        const int32_t dy = Random(c.Fall) + c.Lift;
        RandomState = start;
        RunMachine(1);
        ASSERT_EQ(Weapon->EnemyShotCount, 1);
        const TEnemyShot& s = Weapon->EnemyShots[0];
        EXPECT_EQ(s.X, x + c.X);
        EXPECT_EQ(s.Y, y + c.Y);
        EXPECT_EQ(s.DX, sign * dx);
        EXPECT_EQ(s.DY, dy);
        EXPECT_EQ(s.Image, c.Image);
        EXPECT_EQ(s.Damage, c.Damage);
        EXPECT_EQ(s.InsetW, c.InsetW);
        EXPECT_EQ(Machine->X, x + (c.Right ? 3 : -3));
    }
    // It turns 60 pixels past the left edge of the screen and where its right side reaches 700.
    Machine->GoingRight = false;
    Machine->X = 12700 - 57;
    RunMachine(1);
    EXPECT_TRUE(Machine->GoingRight);
    Machine->X = 12700 + 700 - MachineW - 3;
    RunMachine(1);
    EXPECT_FALSE(Machine->GoingRight);
}

TEST_F(FrogMachineTest, After1200PatrolFramesItLeavesFliesAcrossUntouchableAndComesBack) {
    SpawnMachine();
    Engage();
    Machine->PhaseTimer = 1199;
    PlacePlayer(-5000, 900, 20, 40);
    RunMachine(1);
    EXPECT_EQ(Machine->State, Leaving);
    EXPECT_EQ(Machine->Y, 659);
    // Up until its bottom is 32 above the screen: y + 200 < 568.
    uint32_t before = RandomState;
    int frames = 1;
    while (Machine->State == Leaving && frames < 1000) {
        before = RandomState;
        RunMachine(1);
        ++frames;
    }
    EXPECT_EQ(frames, 1 + 659 - 367);
    ASSERT_EQ(Machine->State, FlyingAcross);
    RandomState = before;
    const int32_t expectY = 900 - 64 - Random(64);
    EXPECT_EQ(Machine->Y, expectY);
    EXPECT_EQ(Machine->X, 12700 + 640 - 4);  // the flight runs in the frame it starts

    // Across the screen neither a shot nor the player touches it; it fires left every 24 frames.
    PlacePlayer(Machine->X + 150, Machine->Y + 60, 20, 20);
    Player.Health = 100;
    Weapon->Reset();
    Weapon->ShotCount = 0;
    PutShot(Machine->X + 150, Machine->Y + 60, 10);
    boss2::FrameCounter = 24;  // frame 25: 25 mod 24 = 1
    const int32_t x = Machine->X;
    RunMachine(1);
    EXPECT_EQ(Player.Health, 100);
    EXPECT_EQ(Weapon->ShotCount, 1);
    EXPECT_EQ(Machine->HitPoints, 6000);
    ASSERT_EQ(Weapon->EnemyShotCount, 1);
    EXPECT_EQ(Weapon->EnemyShots[0].X, x + 200);
    EXPECT_EQ(Weapon->EnemyShots[0].DX, -10);
    EXPECT_EQ(Weapon->EnemyShots[0].Image, 6);
    EXPECT_EQ(Weapon->EnemyShots[0].Damage, 12);
    PlacePlayer(-5000, 900, 20, 40);
    Weapon->ShotCount = 0;
    while (Machine->State == FlyingAcross && frames < 2000) {
        RunMachine(1);
        ++frames;
    }
    ASSERT_EQ(Machine->State, Returning);
    EXPECT_EQ(Machine->X, 12700 + 150);
    EXPECT_EQ(Machine->Y, 600 - MachineH - 60);
    RunMachine(319);
    EXPECT_EQ(Machine->State, Returning);
    RunMachine(1);
    EXPECT_EQ(Machine->State, Patrolling);
    EXPECT_EQ(Machine->Y, 660);
    EXPECT_EQ(Machine->PhaseTimer, 0);
}

TEST_F(FrogMachineTest, TheHitBoxFollowsTheFrameCounter) {
    enum { Middle, LeftDrive, RightDrive };
    struct TCase {
        int32_t Frame;  // the counter in the frame
        int Box;
    };
    const TCase cases[] = {{2, Middle}, {3, LeftDrive}, {4, RightDrive}, {6, Middle}, {7, RightDrive}, {9, LeftDrive}};
    // A point in each box and in no other.
    const int points[3][2] = {{150, 30}, {20, 60}, {300, 60}};
    for (const TCase& c : cases) {
        for (int b = 0; b < 3; ++b) {
            SCOPED_TRACE(std::to_string(c.Frame) + " " + std::to_string(b));
            Machine->Reset();
            SpawnMachine();
            Machine->Engaged = true;  // standing still
            boss2::FrameCounter = c.Frame - 1;
            PlacePlayer(12960 + points[b][0], 720 + points[b][1], 2, 2);
            Player.Health = 100;
            RunMachine(1);
            EXPECT_EQ(Player.Health, b == c.Box ? 95 : 100);
        }
    }
}

TEST_F(FrogMachineTest, DestroyedTheMachineGoesWithNineDebrisPiecesAndReleasesTheFrogMan) {
    SpawnMachine();
    Machine->HitPoints = 5;
    Player.Score = 0;
    boss2::FrameCounter = 1;  // frame 2: the middle box
    PutShot(13100, 760, 10);
    const uint32_t start = RandomState;
    RunMachine(1);
    RandomState = start;
    HitSpark(RefExplode.get(), 13100, 760);
    int32_t x = 12960, y = 720;
    HitShake(x, y);
    const int32_t offsets[9][2] = {{108, 8}, {60, 32},   {200, 32}, {147, 100}, {132, -50},
                                   {108, 0}, {140, 120}, {0, 0},    {200, 0}};
    for (int k = 0; k < 9; ++k) {
        int32_t dx;
        if (k == 1 || k == 7) {
            dx = -Random(5);
        } else if (k == 2 || k == 8) {
            dx = Random(5);
        } else {
            const int32_t sign = RandomSign();
            dx = sign * Random(5);
        }
        const int32_t dy = Random(5) + 6;
        RefExplode->AddExplosion(x + offsets[k][0], y + offsets[k][1], dx, dy, -1, 0, Machine->DebrisSprite.get(), k);
    }
    RefExplode->Burst(x + 110, y + 16, 2);
    RefExplode->Burst(x, y + 32, 1);
    RefExplode->Burst(x + 220, y + 32, 1);
    ExpectSameEffects();
    EXPECT_FALSE(Machine->Active);
    EXPECT_EQ(Machine->HitPoints, -5);
    EXPECT_EQ(Player.Score, 18000);
    EXPECT_TRUE(boss2::Report.BossActive);
    ASSERT_EQ(Frog->Count, 1);
    EXPECT_EQ(F().X, x + 120);
    EXPECT_EQ(F().Y, 700);
    EXPECT_EQ(F().DropY, y - 50);
    EXPECT_EQ(F().DropEndY, 800);
    EXPECT_EQ(F().Speed, 3);
    EXPECT_EQ(F().Damage, 2);
    EXPECT_TRUE(F().Dropping);
    EXPECT_EQ(F().HitPoints, 2000);
    EXPECT_EQ(F().Points, 6000);
    EXPECT_EQ(F().RestTime, 100);
    EXPECT_EQ(Music, std::vector<int>{6});
    // Gone: nothing more of it runs.
    const int particles = Explode->Count;
    RunMachine(5);
    EXPECT_EQ(Explode->Count, particles);
    EXPECT_EQ(boss2::FrameCounter, 2);
}

TEST_F(FrogMachineTest, TheFrogManFallsTwoAFrameUntouchedAndUnreported) {
    Frog->Spawn(1000, 700, 600, 800, 3, 2);
    PlacePlayer(1040, 620, 40, 40);
    Player.Health = 100;
    PutShot(1040, 620, 10);
    RunFrog(1);
    // The falling picture at the drop height.
    EXPECT_EQ(At(1000 - 900 + 5, 600 - 400 + 5), Pix(StripColor(FallBase, 0)));
    EXPECT_EQ(F().DropY, 602);
    RunFrog(98);
    EXPECT_TRUE(F().Dropping);
    EXPECT_EQ(Player.Health, 100);
    EXPECT_EQ(Weapon->ShotCount, 1);
    EXPECT_EQ(boss2::Report.BossHealth, 1);
    RunFrog(1);
    EXPECT_FALSE(F().Dropping);
    EXPECT_EQ(F().Frame[0], 0);
    EXPECT_EQ(F().Y, 700);
    // On the ground the next frame: snapped onto the floor and reporting.
    PlacePlayer(-5000, 800, 20, 40);
    RunFrog(1);
    EXPECT_EQ(F().Y, FloorY - (FrogH - 16));
    EXPECT_EQ(boss2::Report.BossHealth, 2000);
}

TEST_F(FrogMachineTest, TheFrogManWalksAtThePlayerTurningAsHePasses) {
    PlacePlayer(500, 700, 20, 40);
    LandedFrog();
    const int32_t x = F().X;
    RunFrog(1);
    EXPECT_EQ(F().X, x - 3);
    EXPECT_FALSE(F().Reverse);
    // The player on his right: he turns, the picture shifting 16 right, and walks right mirrored.
    PlacePlayer(2000, 700, 20, 40);
    RunFrog(1);
    EXPECT_TRUE(F().Reverse);
    EXPECT_EQ(F().Variant, 2);
    EXPECT_EQ(F().X, x - 3 + 16 + 3);
    // And back: 16 left again.
    PlacePlayer(0, 700, 20, 40);
    RunFrog(1);
    EXPECT_FALSE(F().Reverse);
    EXPECT_EQ(F().Variant, 0);
    EXPECT_EQ(F().X, x - 3 + 16 + 3 - 16 - 3);
}

TEST_F(FrogMachineTest, CloseToThePlayerHeStrikesThenWaitsUntilTheTimeOrAHit) {
    LandedFrog();
    // Centre 1080 - 3 after the step; the player's centre 30 away.
    PlacePlayer(1080 - 3 - 30 - 10, 700, 20, 40);
    const uint32_t start = RandomState;
    RunFrog(1);
    ASSERT_EQ(F().State, Close);
    RandomState = start;
    EXPECT_EQ(F().RestTime, 30 + Random(210));
    // More than 50 away: the wait.
    PlacePlayer(1077 - 51 - 10, 700, 20, 40);
    RunFrog(1);
    EXPECT_EQ(F().State, Resting);
    EXPECT_EQ(F().RestTimer, 1);
    const int32_t x = F().X;
    F().RestTime = 5;
    RunFrog(3);
    EXPECT_EQ(F().State, Resting);
    EXPECT_EQ(F().X, x);
    RunFrog(1);
    EXPECT_EQ(F().State, Walking);
    EXPECT_EQ(F().RestTimer, 0);

    // A hit ends a long wait in the same frame.
    F().State = Resting;
    F().RestTime = 200;
    F().RestTimer = 0;
    PlacePlayer(-5000, 700, 20, 40);
    PutShot(F().X + 80, F().Y + 80, 10);
    RunFrog(1);
    EXPECT_EQ(F().HitPoints, 1990);
    EXPECT_EQ(F().RestTime, 0);
    EXPECT_EQ(F().State, Walking);
    EXPECT_EQ(F().Variant, 1);
}

TEST_F(FrogMachineTest, DestroyedTheFrogManLeavesOnePieceAndALargeBurst) {
    LandedFrog();
    PlacePlayer(-5000, 700, 20, 40);
    F().HitPoints = 4;
    Player.Score = 0;
    const int32_t x = F().X, y = F().Y;
    PutShot(x + 80, y + 80, 10);
    const uint32_t start = RandomState;
    RunFrog(1);
    RandomState = start;
    HitSpark(RefExplode.get(), x + 80, y + 80);
    int32_t sx = x, sy = y;
    HitShake(sx, sy);
    int32_t gx = sx, gy = sy;
    SnapToGround(gx, gy, FrogW, FrogH - 16);
    const int32_t sign = RandomSign();
    const int32_t dx = Random(3);
    const int32_t dy = Random(5);
    RefExplode->AddExplosion(gx + 8, gy - 8, sign * dx, dy + 7, -1, 0, Frog->DebrisSprite.get(), 0);
    RefExplode->Burst(gx, gy + 16, 2);
    ExpectSameEffects();
    EXPECT_FALSE(F().Active);
    EXPECT_EQ(Frog->Count, 0);
    EXPECT_EQ(Player.Score, 6000);
    EXPECT_EQ(boss2::Report.BossHealth, -6);
}

// The frog man's two boxes in both facings, tried with shots whose tested middle is one pixel: a pixel
// inside each edge hits, one outside misses. Facing right the boxes sit further left in the picture,
// which itself moves 16 right as he turns that way; turning left, the boxes of that frame stay where
// the picture was.
TEST_F(FrogMachineTest, TheFrogMansBoxesInBothFacings) {
    LandedFrog();
    struct TCase {
        const char* Name;
        bool WasFacingRight, PlayerOnTheRight;
        int State;
        int32_t DX, DY, W, H;  // the box from the X before the frame
    };
    const TCase Cases[] = {
        {"facing left, walking", false, false, Walking, 54, 12, FrogW - 80, FrogH - 32},
        {"facing left, close", false, false, Close, 4, 40, FrogW - 32, FrogH - 128},
        {"turning right, walking", false, true, Walking, 16 + 26, 12, FrogW - 80, FrogH - 32},
        {"turning right, close", false, true, Close, 16 + 28, 40, FrogW - 32, FrogH - 128},
        {"facing right, walking", true, true, Walking, 26, 12, FrogW - 80, FrogH - 32},
        {"facing right, close", true, true, Close, 28, 40, FrogW - 32, FrogH - 128},
        {"turning left, walking", true, false, Walking, 54, 12, FrogW - 80, FrogH - 32},
        {"turning left, close", true, false, Close, 4, 40, FrogW - 32, FrogH - 128},
    };
    const int32_t X = 1000, Y = FloorY - (FrogH - 16);
    for (const TCase& c : Cases) {
        SCOPED_TRACE(c.Name);
        PlacePlayer(c.PlayerOnTheRight ? 5000 : -5000, 700, 20, 40);
        const int32_t L = X + c.DX, T = Y + c.DY;
        struct TProbe {
            int32_t PX, PY;
            bool Hits;
        };
        const TProbe Probes[] = {
            {L, T + c.H / 2, true},           {L - 1, T + c.H / 2, false},   {L + c.W - 1, T + c.H / 2, true},
            {L + c.W, T + c.H / 2, false},    {L + c.W / 2, T, true},        {L + c.W / 2, T - 1, false},
            {L + c.W / 2, T + c.H - 1, true}, {L + c.W / 2, T + c.H, false},
        };
        for (const TProbe& p : Probes) {
            TFrogmanSlot& S = F();
            S.X = X;
            S.Y = Y;
            S.Reverse = c.WasFacingRight;
            S.Variant = c.WasFacingRight ? 2 : 0;
            S.State = c.State;
            S.FlashTimer = 0;
            S.HitPoints = 2000;
            S.RestTime = 1000;
            Weapon->ShotCount = 0;
            for (TShot& Shot : Weapon->Shots) Shot = TShot{};
            PutShot(p.PX - 4, p.PY - 4, 10, 9, 9);
            RunFrog(1);
            EXPECT_EQ(F().HitPoints < 2000, p.Hits) << "shot at (" << p.PX << ", " << p.PY << ")";
        }
    }
}

// He stands on the ground under the middle of his feet: the whole width facing left, 32 less facing right.
TEST_F(FrogMachineTest, TheFrogManStandsOnTheGroundUnderTheMiddleOfHisFeet) {
    LandedFrog();
    // A high floor from x 1070 on, a lower one 50 further down everywhere.
    CollisionMap[0] = {1070, FloorY, 100000, 200, 1};
    CollisionMap[1] = {0, FloorY + 50, 100000, 200, 1};
    for (bool FacingRight : {false, true}) {
        SCOPED_TRACE(FacingRight ? "facing right" : "facing left");
        PlacePlayer(FacingRight ? 5000 : -5000, 700, 20, 40);
        TFrogmanSlot& S = F();
        S.X = 1000;
        S.Y = FloorY - (FrogH - 16);
        S.Reverse = FacingRight;
        S.State = Resting;
        S.RestTime = 1000;
        RunFrog(1);
        // Feet middle at X + 80 (on the high floor), or X + 64 (past its edge).
        EXPECT_EQ(F().X, 1000);
        EXPECT_EQ(F().Y, (FacingRight ? FloorY + 50 : FloorY) - (FrogH - 16));
    }
}

// At the end of a wait he walks on, or strikes again at once when the player is within 30 pixels.
TEST_F(FrogMachineTest, AtTheEndOfAWaitHeStrikesAtOnceWhenThePlayerIsClose) {
    LandedFrog();
    for (int32_t Away : {30, 31}) {
        SCOPED_TRACE(Away);
        TFrogmanSlot& S = F();
        S.X = 1000;
        S.Reverse = false;
        S.State = Resting;
        S.RestTime = 20;
        S.RestTimer = 19;
        // His centre 1080, the player's 30 or 31 to the left.
        PlacePlayer(1080 - Away - 10, 700, 20, 40);
        const uint32_t Before = RandomState;
        RunFrog(1);
        EXPECT_EQ(F().State, Away <= 30 ? Close : Walking);
        EXPECT_EQ(F().RestTimer, 0);
        EXPECT_EQ(F().X, 1000) << "no walking step in that frame";
        EXPECT_EQ(F().RestTime, 20) << "the wait's length is drawn only when a walk brings him close";
        EXPECT_EQ(RandomState, Before);
    }
}

// The machine's parts, drawn with its main pictures made see-through: two drives under it, the top
// part above it and the bottom part below, each in its own animation frame; flying across, the
// exhaust behind it in the drives' frame.
TEST_F(FrogMachineTest, TheMachinesPartsAreDrawnAroundIt) {
    // boss2.spr again, images 0 and 1 all key colour.
    const multi_image_sets::TImage Images[6] = {{MachineW, MachineH, 1, 1},
                                                {MachineW, 160, 1, 1},
                                                {96, 96, 4, 1},
                                                {64, 48, 3, 1},
                                                {80, 60, 2, 2},
                                                {40, 40, 2, 2}};
    TSprDesc Desc;
    Desc.Mirrored = true;
    Desc.Flash = true;
    for (int i = 0; i < 6; ++i) {
        const multi_image_sets::TImage& m = Images[i];
        std::vector<uint8_t> Indices(size_t(m.W) * m.Frames * m.H);
        for (int y = 0; y < m.H; ++y)
            for (int x = 0; x < m.W * m.Frames; ++x) Indices[size_t(y) * m.W * m.Frames + x] = uint8_t(1 + x / m.W);
        std::vector<uint32_t> Palette{0};
        for (int f = 0; f < m.Frames; ++f)
            Palette.push_back(i < 2 ? RGBColor(255, 0, 255) : StripColor(60 + 10 * i, f));
        const std::string Bmp = "seethrough_" + std::to_string(i) + ".bmp";
        Dir.Write(Bmp, WriteBmp8(m.W * m.Frames, m.H, Indices, Palette));
        TSprImageDesc D = Img(Bmp, m.W, m.H, m.Frames, m.Delay);
        D.Transparent = i < 2;
        D.TransparentColor = RGBColor(255, 0, 255);
        Desc.Images.push_back(D);
    }
    Dir.Write("boss2.spr", WriteSpr(Desc));
    Machine->LoadSprites(Path);
    SpawnMachine();
    PlacePlayer(-5000, 700, 20, 40);
    auto Part = [&](int Image, int Frame) { return ExtentOf(DXDraw.Surface, Pix(StripColor(60 + 10 * Image, Frame))); };
    // Machine at screen (260, 120).
    for (int n = 0; n < 6; ++n) {
        SCOPED_TRACE("waiting frame " + std::to_string(n));
        const int32_t Drive = Machine->PartFrame[2], Top = Machine->PartFrame[0], Bottom = Machine->PartFrame[1];
        Clear();
        RunMachine(1);
        ASSERT_EQ(Machine->State, Waiting);
        // Both drives in one frame: one box around the two.
        TExtent Drives = Part(4, Drive);
        EXPECT_EQ(Drives, (TExtent{260 + 56, 120 + 90, 226 - 56 + 80, 60, 2 * 80 * 60}));
        EXPECT_EQ(Part(4, 1 - Drive).Count, 0);
        EXPECT_EQ(Part(2, Top), Block(260 + 132, 120 - 85, 96, 96));
        EXPECT_EQ(Part(3, Bottom), Block(260 + 147, 120 + 100, 64, 48));
        EXPECT_EQ(Part(5, 0).Count + Part(5, 1).Count, 0);
    }
    // Rising, the top part plays; patrolling, the bottom part: each drawn in the frame it had.
    for (int Phase : {Rising, Patrolling}) {
        if (Phase == Patrolling) {
            Engage();
            Machine->Y = 600 + 150;
        } else {
            Machine->State = Rising;
        }
        std::vector<int32_t> Frames;
        for (int n = 0; n < 4; ++n) {
            SCOPED_TRACE("frame " + std::to_string(n) + " of state " + std::to_string(Phase));
            const int32_t Top = Machine->PartFrame[0], Bottom = Machine->PartFrame[1];
            const int32_t X = Machine->X - 12700, Y = Machine->Y - 600;
            Clear();
            RunMachine(1);
            EXPECT_EQ(Part(2, Top), Block(X + 132, Y - 85, 96, 96));
            EXPECT_EQ(Part(3, Bottom), Block(X + 147, Y + 100, 64, 48));
            Frames.push_back(Phase == Rising ? Top : Bottom);
        }
        EXPECT_NE(std::count(Frames.begin(), Frames.end(), Frames.front()), 4) << "the part played";
    }
    // Flying across: only the exhaust, in the drives' frame.
    Machine->Engaged = true;
    Machine->State = FlyingAcross;
    Machine->X = 12700 + 100;
    Machine->Y = 600 + 150;
    for (int n = 0; n < 4; ++n) {
        SCOPED_TRACE("flying frame " + std::to_string(n));
        const int32_t Drive = Machine->PartFrame[2];
        const int32_t X = Machine->X - 12700, Y = Machine->Y - 600;
        Clear();
        RunMachine(1);
        ASSERT_EQ(Machine->State, FlyingAcross);
        EXPECT_EQ(Part(5, Drive), Block(X + 320, Y + 64, 40, 40));
        EXPECT_EQ(Part(4, 0).Count + Part(4, 1).Count + Part(2, Machine->PartFrame[0]).Count, 0);
    }
}

// On level 6 itself: the boss bar follows the machine, reads 1 while the frog man falls and takes
// his 2000 as its new full mark when he lands.
class FrogLevelTest : public level_fixture::LevelTest {};

TEST_F(FrogLevelTest, TheBossBarHandsOverFromTheMachineToTheFrogMan) {
    Start(6);
    ASSERT_NE(Boss2, nullptr);
    ASSERT_EQ(Boss2->Frogman, Frogman);
    EXPECT_EQ(Level->GetBossHealth(), -1);
    Boss2->Spawn(12960, 720, 5);
    EXPECT_EQ(Level->GetBossHealth(), 6000);
    EXPECT_EQ(Level->BossMaxHealth, 6000);
    Boss2->HitPoints = 0;
    Boss2->Process(12700, 600);
    ASSERT_FALSE(Boss2->Active);
    ASSERT_EQ(Frogman->Count, 1);
    int frames = 0;
    while (Frogman->Slots[0].Dropping && frames < 500) {
        EXPECT_EQ(Level->GetBossHealth(), 1);
        EXPECT_EQ(Level->BossMaxHealth, -1);
        Frogman->Process(12700, 600);
        ++frames;
    }
    EXPECT_EQ(frames, (800 - 670) / 2);
    EXPECT_EQ(Level->GetBossHealth(), 1);
    Frogman->Process(12700, 600);
    EXPECT_EQ(Level->GetBossHealth(), 2000);
    EXPECT_EQ(Level->BossMaxHealth, 2000);
    Level->UnloadLevel();
}

}  // namespace
