// The armoured car: the hit box that rotates between hull, raised weapon and lower hull, rolling
// toward a far player, the weapon cycle with its rising and sinking mount, each weapon's fire, and
// the burning wreck.
#include <gtest/gtest.h>

#include <cstdlib>

#include "bosses/armoured_car.h"
#include "late_bosses_fixture.h"

namespace {

using namespace late_bosses_fixture;

constexpr int W0 = 420, H0 = 120;  // the hull
constexpr int W1 = 80, H1 = 60;    // the mount
constexpr int WT = 100, HT = 80;   // the twin gun and the launcher (image 3 the same size)
constexpr int WH = 120, HH = 90;   // the heavy gun
constexpr int WheelFrames = 4;
constexpr int CX = 7680, CY = 290;
constexpr int ScrollX = CX - 100, ScrollY = 0;

class APCTest : public LateBossTest {
protected:
    void SetUp() override {
        LateBossTest::SetUp();
        ClearGuns();
        WriteBossSet(
            "apc", "apc",
            {{W0, H0, 1, 1}, {W1, H1, 1, 1}, {WT, HT, 1, 1}, {WT, HT, 1, 1}, {WH, HH, 1, 1}, {40, 40, WheelFrames, 1}});
        Boss = Make<TBossAPC>();
        PlaceNear();
    }
    void TearDown() override {
        Boss->Reset();  // the health report back to (false, 1)
        ClearGuns();
        LateBossTest::TearDown();
    }
    static void ClearGuns() { boss6::TwinGunCount = boss6::HeavyGunCount = boss6::SweepIndex = 0; }
    TBossAPCSlot& S() { return Boss->Slots[0]; }
    // Over the hull, out of reach: it does not roll.
    void PlaceNear() { PlacePlayer(CX + 200, 3000, 40, 60); }
    void Frames(int n, std::vector<TShotLog>* shots = nullptr, std::vector<TMissileLog>* missiles = nullptr) {
        Run(*Boss, n, shots, missiles, ScrollX, ScrollY);
    }
    // Weapon Image fully up and ready, as the mount leaves it.
    void Raised(int image) {
        S().TurretImage = image;
        S().Raising = true;
        S().TurretReady = 1;
        S().MountLift = 10 - H1;
        S().GunLift = 10 - (image == 4 ? HH : HT);
        S().CycleCounter = image == 2 ? 600 : image == 3 ? 1500 : 2500;
    }

    std::unique_ptr<TBossAPC> Boss;
};

TEST_F(APCTest, SpawnStartsTheFightWithTheMountAtRest) {
    Boss->Spawn(CX, CY, 1);
    EXPECT_TRUE(boss6::Report.BossActive);
    EXPECT_EQ(Music, std::vector<int>{6});
    const TBossAPCSlot& s = S();
    EXPECT_EQ(s.Points, 30000);
    EXPECT_EQ(s.HitPoints, 10000);
    EXPECT_EQ(s.GunLift, -50);
    EXPECT_EQ(s.GunRest, -50);
    EXPECT_EQ(s.MountLift, 60);
    EXPECT_EQ(s.MountRest, 60);
    EXPECT_TRUE(s.Chasing);
    EXPECT_FALSE(s.Raising);
    EXPECT_EQ(s.TurretImage, 0);
    EXPECT_EQ(s.MissileLock, -1);
    const int widths[6] = {W0, W1, WT, WT, WH, 40};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(s.Width[i], widths[i]) << i;
    EXPECT_EQ(s.Height[4], HH);
    EXPECT_EQ(s.NumFrames, WheelFrames);
    for (int i = 0; i < 12; ++i) Boss->Spawn(CX, CY, 1);
    EXPECT_EQ(Boss->Count, 10);
    boss6::SweepIndex = 7;
    Boss->Reset();
    EXPECT_FALSE(boss6::Report.BossActive);
    EXPECT_EQ(boss6::Report.BossHealth, 1);
    EXPECT_EQ(boss6::SweepIndex, 7);
}

// The car drawn: the raised weapon on its mount (centred on it), the hull over both, then the four
// wheels in their frame; the weapon's map X is kept for its hit box.
TEST_F(APCTest, TheMountWeaponHullAndWheelsAreDrawnInPlace) {
    struct TCase {
        const char* Name;
        int Weapon;    // 0: none raised
        bool Rolling;  // the player far to the right
        int32_t WeaponW;
    };
    const TCase Cases[] = {
        {"hull only, rolling", 0, true, 0},
        {"twin gun up", 2, false, WT},
        {"launcher up, rolling", 3, true, WT},
        {"heavy gun up", 4, false, WH},
    };
    for (const TCase& c : Cases) {
        SCOPED_TRACE(c.Name);
        Boss->Reset();
        Boss->Spawn(CX, CY, 1);
        if (c.Weapon) Raised(c.Weapon);
        if (c.Rolling) {
            PlacePlayer(CX + W0 + 300, 3000, 40, 60);
        } else {
            PlaceNear();
        }
        std::vector<int32_t> WheelFrames;
        for (int n = 0; n < 6; ++n) {
            SCOPED_TRACE("frame " + std::to_string(n));
            const TBossAPCSlot P = S();
            Clear();
            Frames(1);
            std::vector<TPiece> Pieces;
            const int32_t sx = P.X - ScrollX + 195, sy = P.Y - ScrollY + P.MountLift;
            const int32_t tx = sx - std::abs(c.WeaponW / 2 - W1 / 2);
            if (c.Weapon) {
                Pieces.push_back({sx, sy, W1, H1, ImageColor(1, 0)});
                Pieces.push_back({tx, sy + P.GunLift, c.WeaponW, c.Weapon == 4 ? HH : HT, ImageColor(c.Weapon, 0)});
                EXPECT_EQ(S().TurretX, ScrollX + tx);
            }
            Pieces.push_back({P.X - ScrollX, P.Y - ScrollY, W0, H0, ImageColor(0, 0)});
            for (int32_t WX : {82, 160, 267, 345})
                Pieces.push_back({P.X - ScrollX + WX, P.Y - ScrollY + 87, 40, 40, ImageColor(5, P.Frame)});
            EXPECT_EQ(PictureMismatches(DXDraw.Surface, Pieces), 0);
            WheelFrames.push_back(P.Frame);
        }
        if (c.Rolling) { EXPECT_NE(WheelFrames.front(), WheelFrames.back()) << "the wheels turned"; }
    }
}

TEST_F(APCTest, TheHitBoxRotatesBetweenHullRaisedWeaponAndLowerHull) {
    struct TCase {
        const char* Where;
        int X, Y;     // a 16 x 16 shot over that part only
        bool Hit[6];  // by BoxToggle 0 to 5
    };
    const TCase cases[] = {
        // The weapon raised above the hull: (TurretX + 20, Y - 100, WT - 40, HT - 40).
        {"weapon", CX + 220, CY - 90, {false, false, false, true, false, true}},
        {"lower hull", CX + 50, CY + 84, {false, true, false, false, true, false}},
        {"hull", CX + 300, CY + 30, {true, false, true, false, false, false}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Where);
        Boss->Reset();
        Boss->Spawn(CX, CY, 1);
        Raised(2);
        // Where the weapon was drawn the frame before: 195 px in, less half the width difference.
        S().TurretX = CX + 195 - (WT / 2 - W1 / 2);
        for (int b = 0; b < 6; ++b) {
            const int before = S().HitPoints;
            PutShot(c.X, c.Y, 10);
            Frames(1);
            EXPECT_EQ(S().HitPoints < before, c.Hit[b]) << b;
            Weapon->Reset();
        }
    }
}

TEST_F(APCTest, ItRollsTowardAFarPlayerWithItsWheelsTurning) {
    struct TCase {
        const char* Where;
        int PlayerX;
        int X, Frame;  // after 5 frames
    };
    const TCase cases[] = {
        {"far right", CX + 2000, CX + 5, 1},
        {"right, within 50 px", CX + W0 + 50, CX, 0},
        {"far left", CX - 2000, CX - 5, 3},
        {"left, within 100 px", CX - 100, CX, 0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Where);
        Boss->Reset();
        Boss->Spawn(CX, CY, 1);
        PlacePlayer(c.PlayerX, 3000, 40, 60);
        Frames(5);
        EXPECT_EQ(S().X, c.X);
        EXPECT_EQ(S().Frame, c.Frame);
    }
}

TEST_F(APCTest, TheWeaponCycleSwapsTheImageOnTheMountAndWrapsToTheFirstWeapon) {
    Boss->Spawn(CX, CY, 1);
    struct TCheck {
        int Frame, Image;
        bool Raising;
    };
    const TCheck checks[] = {{399, 0, false},  {400, 2, true},   {999, 2, true},   {1000, 2, false},
                             {1199, 2, false}, {1200, 3, true},  {2000, 3, false}, {2200, 4, true},
                             {3000, 4, false}, {3199, 4, false}, {3200, 0, false}, {3201, 2, true}};
    int done = 0;
    for (const TCheck& c : checks) {
        Frames(c.Frame - done);
        done = c.Frame;
        EXPECT_EQ(S().TurretImage, c.Image) << c.Frame;
        EXPECT_EQ(S().Raising, c.Raising) << c.Frame;
    }
    EXPECT_EQ(S().CycleCounter, 400);
}

TEST_F(APCTest, TheTwinGunFiresFromTheMountBeingUpUntilItStartsToSink) {
    Boss->Spawn(CX, CY, 1);
    std::vector<TShotLog> shots;
    // The mount rises a pixel a frame from 60 to 10 - H1 (frames 401 to 510), ready on 511.
    Frames(510, &shots);
    EXPECT_EQ(S().MountLift, 10 - H1);
    EXPECT_EQ(S().GunLift, 10 - HT);
    EXPECT_EQ(S().TurretReady, 0);
    EXPECT_TRUE(shots.empty());
    Frames(3, &shots);
    EXPECT_EQ(S().TurretReady, 1);
    EXPECT_TRUE(shots.empty());
    Frames(1, &shots);  // frame 514: the fourth ready frame
    const std::vector<TShotLog> pair{{CX + 180, CY - 130, 0, 6, 4, 12, 8, 8, 8, 8},
                                     {CX + 300, CY - 130, 3, 6, 4, 12, 8, 8, 8, 8}};
    EXPECT_EQ(shots, pair);
    Frames(486, &shots);  // up to frame 1000, where it starts to sink
    ASSERT_EQ(shots.size(), 2u * 122);
    EXPECT_EQ(shots[2].DX, SweepTable[1].DX);
    EXPECT_EQ(shots[3].DX, SweepTable[14].DX);
    EXPECT_EQ(S().TurretReady, 0);
    EXPECT_EQ(boss6::SweepIndex, 0);
    // The weapon stays on the mount while it sinks, and in the box rotation.
    Frames(100, &shots);
    EXPECT_EQ(shots.size(), 2u * 122);
    EXPECT_EQ(S().TurretImage, 2);
}

TEST_F(APCTest, TheLauncherFiresOnItsSecondReadyFrameAndLaterPhasesGoOnCounting) {
    Boss->Spawn(CX, CY, 1);
    std::vector<TMissileLog> missiles;
    // Weapon 3 rises at 1200 from a mount back at rest: ready on frame 1311.
    Frames(1311, nullptr, &missiles);
    EXPECT_EQ(S().TurretImage, 3);
    EXPECT_EQ(S().TurretReady, 1);
    EXPECT_TRUE(missiles.empty());
    Frames(1, nullptr, &missiles);
    ASSERT_EQ(missiles.size(), 1u);
    EXPECT_EQ(missiles[0], (TMissileLog{CX + 150, CY - 102, 24, 10}));
    Frames(20, nullptr, &missiles);
    ASSERT_EQ(missiles.size(), 2u);
    EXPECT_EQ(missiles[1], (TMissileLog{CX + 150, CY - 132, 24, 10}));
    // Every 20 ready frames up to frame 1999.
    Frames(2000 - 1332, nullptr, &missiles);
    EXPECT_EQ(missiles.size(), 35u);
    EXPECT_EQ(S().MissileTimer, 689);
    // The next launcher phase, a cycle of 2801 frames later (counter values 400 to 3200): the first
    // launch when the count reaches 701, on its 13th ready frame.
    missiles.clear();
    Frames(1311 + 2801 - 2000 + 11, nullptr, &missiles);
    EXPECT_TRUE(missiles.empty());
    Frames(1, nullptr, &missiles);
    EXPECT_EQ(missiles.size(), 1u);
}

TEST_F(APCTest, TheHeavyGunSweepsAndThrowsTwoSideShotsDrawingDropThenHeight) {
    Boss->Spawn(CX, CY, 1);
    Raised(4);
    boss6::HeavyGunCount = 5;
    boss6::SweepIndex = 3;
    RandomState = 2024;
    std::vector<TShotLog> shots;
    Frames(1, &shots);
    const uint32_t after = RandomState;
    RandomState = 2024;
    Random(2);  // the heavy shot's sound
    Random(60);
    const int32_t a = Random(8);
    const int32_t b = Random(30);
    Random(2);
    Random(60);
    const int32_t a2 = Random(8);
    const int32_t b2 = Random(30);
    Random(2);
    Random(60);
    EXPECT_EQ(RandomState, after);
    const std::vector<TShotLog> expected{{CX + 226, CY - 148, SweepTable[3].DX, SweepTable[3].DY, 2, 16, 8, 8, 8, 8},
                                         {CX + 175, CY - 145 + b, -6, a + 4, 7, 5, 4, 4, 4, 4},
                                         {CX + 310, CY - 145 + b2, 6, a2 + 4, 7, 5, 4, 4, 4, 4}};
    EXPECT_EQ(shots, expected);
    EXPECT_EQ(boss6::SweepIndex, 4);
    EXPECT_EQ(boss6::HeavyGunCount, 0);
    Frames(5, &shots);
    EXPECT_EQ(shots.size(), 3u);
    Frames(1, &shots);
    EXPECT_EQ(shots.size(), 6u);
}

TEST_F(APCTest, AWreckScoresOnceBurnsWithNineBurstsAndDoesNothingElse) {
    Player.Score = 0;
    Boss->Spawn(CX, CY, 1);
    Raised(2);
    PlacePlayer(CX - 2000, 3000, 40, 60);  // would make it roll, were it alive
    S().HitPoints = 0;
    RandomState = 31;
    std::vector<TShotLog> shots;
    Frames(30, &shots);
    EXPECT_EQ(Player.Score, 30000);
    EXPECT_EQ(S().Wrecked, 1);
    EXPECT_EQ(S().X, CX);
    EXPECT_EQ(S().CycleCounter, 600);
    EXPECT_TRUE(shots.empty());
    EXPECT_EQ(boss6::Report.BossHealth, 0);
    RandomState = 31;
    RefExplode->Burst(CX + 180, CY, 2);
    RefExplode->Burst(CX + 60, CY + 20, 1);
    RefExplode->Burst(CX + 300, CY + 20, 1);
    RefExplode->Burning = true;
    RefExplode->Burst(CX + 28, CY + 50, 0);
    const int fires[8][2] = {{130, 30}, {80, -50}, {158, 12}, {260, 12}, {210, -50}, {288, 12}, {390, 12}, {340, -50}};
    for (const auto& f : fires) {
        RefExplode->Quiet = true;
        RefExplode->Burst(CX + f[0], CY + f[1], 0);
    }
    ExpectSameEffects();
    EXPECT_EQ(SoundCount(22), 2);  // the wreck's and the replay's burning sound
}

}  // namespace
