// The armoured car's fight from its spawn to its burning wreck: it rolls toward a far player, runs its
// weapon cycle twice into the second pass, is hit, dies and burns. Held along the way: the contact
// box of each part on the frames that use it, the mount's rise and fall, the wheels' frames, every
// shot and missile, the picture, the health report, the score and the wreck's bursts.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <vector>

#include "bosses/armoured_car.h"
#include "fight_fixture_c.h"

namespace {

using namespace fight_fixture_c;

constexpr int W0 = 420, H0 = 120;  // the hull
constexpr int W1 = 80, H1 = 60;    // the mount
// The three weapons on the mount, by image.
constexpr int WT[5] = {0, 0, 100, 90, 120}, HT[5] = {0, 0, 80, 70, 90};
constexpr int WheelFrames = 4, WheelDelay = 2;
constexpr int CX = 7680, CY = 290;  // as the spawn script starts it
constexpr int ScrollX = 7600, ScrollY = 0;
// Where the car stands once it has rolled 100 px right and 50 px back.
constexpr int X = CX + 50;
constexpr int LastFrame = 3421;  // 90 frames of wreck after the kill on frame 3332

class ArmouredCarFight : public FightTest {
protected:
    void SetUp() override {
        FightTest::SetUp();
        boss6::TwinGunCount = boss6::HeavyGunCount = boss6::SweepIndex = 0;
        WriteBossSet("apc", "apc",
                     {{W0, H0, 1, 1},
                      {W1, H1, 1, 1},
                      {WT[2], HT[2], 1, 1},
                      {WT[3], HT[3], 1, 1},
                      {WT[4], HT[4], 1, 1},
                      {40, 40, WheelFrames, WheelDelay}});
        Probe = std::make_unique<TBossAPC>(&DXDraw, nullptr, nullptr);
        Probe->LoadSprites(Path);
        Boss = Make<TBossAPC>();
    }
    void TearDown() override {
        Boss->Reset();
        boss6::TwinGunCount = boss6::HeavyGunCount = boss6::SweepIndex = 0;
        FightTest::TearDown();
    }
    TBossAPCSlot& S() { return Boss->Slots[0]; }

    // The next frame, run on a copy of the car: what it would do to a player, nothing else kept.
    void ProbeFrame() {
        const int32_t Saved[4] = {boss6::Report.BossHealth, boss6::TwinGunCount, boss6::HeavyGunCount,
                                  boss6::SweepIndex};
        Probe->Slots[0] = S();
        Probe->Count = 1;
        Probe->Process(ScrollX, ScrollY);
        boss6::Report.BossHealth = Saved[0];
        boss6::TwinGunCount = Saved[1];
        boss6::HeavyGunCount = Saved[2];
        boss6::SweepIndex = Saved[3];
    }
    // The player far right for 100 frames, far left for 50, then standing over the hull; always far
    // below it, out of its reach.
    void PlaceFor(int frame) {
        const int px = frame <= 100 ? CX + 2000 : frame <= 150 ? CX - 2000 : CX + 200;
        PlacePlayer(px, 3000, 40, 60);
    }

    std::unique_ptr<TBossAPC> Boss, Probe;
};

// A shot or missile that hits the car in one frame.
// The car as drawn before a frame: the hull's map X, the mount's and the weapon's lifts, the weapon.
struct TPicture {
    int Frame, HullX, MountLift, GunLift, Weapon, WheelFrame;
};
// The car after a frame.
struct TAfter {
    int Frame, X, Wheel, Weapon;
    bool Raising;
    int Ready, MountLift, GunLift;
};
struct TFired {
    int Frame;
    TShotLog Shot;
};
struct TLaunched {
    int Frame;
    TMissileLog Missile;
};

TEST_F(ArmouredCarFight, FromSpawnThroughTwoWeaponCyclesToTheBurningWreck) {
    EXPECT_FALSE(boss6::Report.BossActive);
    EXPECT_EQ(boss6::Report.BossHealth, 1);
    Player.Score = 0;
    Boss->Spawn(CX, CY, 1);
    EXPECT_TRUE(boss6::Report.BossActive);
    EXPECT_EQ(boss6::Report.BossHealth, 1);
    EXPECT_EQ(Music, std::vector<int>{6});

    // The box used in a frame, from the box counter b = frame - 1: the hull (X+110, Y+16, W0-130,
    // H0-32); on odd b the raised weapon (TurretX+20, Y+20+MountLift+GunLift, WT-40, HT-40); on
    // b mod 3 = 1 the lower hull (X+30, Y+80, W0-60, H0-100).
    const TArea Hull{X + 110, CY + 16, W0 - 130, H0 - 32}, Lower{X + 30, CY + 80, W0 - 60, H0 - 100};
    // The weapon's map X as drawn: 195 px in, less the half-width difference from the mount.
    auto Gun = [](int image, int mountLift, int gunLift) {
        return TArea{X + 195 - std::abs(WT[image] / 2 - W1 / 2) + 20, CY + 20 + mountLift + gunLift, WT[image] - 40,
                     HT[image] - 40};
    };
    const std::map<int, TArea> Boxes = {
        {1, {CX + 110, CY + 16, W0 - 130, H0 - 32}},     // b 0, the first frame: the hull
        {2, {CX + 1 + 30, CY + 80, W0 - 60, H0 - 100}},  // b 1: the lower hull, a pixel on
        {200, Lower},                                    // b 199
        {201, Hull},                                     // b 200
        {202, Hull},                                     // b 201: odd, but no weapon on the mount
        {600, Gun(2, -50, -70)},                         // b 599: the twin gun fully up
        {601, Hull},
        {602, Lower},             // b 601: odd and 1 mod 3, the lower hull wins
        {604, Gun(2, -50, -70)},  // b 603
        {1050, Gun(2, -1, -50)},  // sinking: still in the rotation
        {1204, Gun(3, 57, -53)},  // the launcher rising: its box from where it was first drawn
        {1500, Gun(3, -50, -60)},
        {2500, Gun(4, -50, -80)},
        {3250, Gun(2, 12, -70)},  // the second pass
        {3333, {}},               // the wreck: no box
        {LastFrame, {}},
    };
    const THitCase Hits[] = {
        {600, false, X + 185 + 20 + 22, CY - 100 + 12, 40, 9960},  // a shot on the raised twin gun
        {604, false, X + 200, CY + 30, 40, 9960},                  // on the hull, but the weapon's frame
        {701, true, X + 170, CY + 70, 100, 9860},                  // a missile on the lower hull: b 700 is 1 mod 3
        {3332, false, X + 200, CY + 76, 40, -15},                  // b 3331 is odd, 1 mod 3: the lower hull
    };
    // Frames drawn tinted: the 4 frames of a shot's flash, the 16 of a missile's.
    auto Tinted = [](int f) { return (f >= 600 && f <= 603) || (f >= 701 && f <= 716) || (f >= 3332 && f <= 3335); };
    const TPicture Pictures[] = {
        {1, CX, 60, -50, 0, 0},    {411, X, 50, -60, 2, 1},        {1500, X, -50, -60, 3, 1},
        {2500, X, -50, -80, 4, 1}, {LastFrame, X, -50, -70, 2, 1},
    };
    const TAfter Afters[] = {
        // Rolling right 1 px a frame with the wheels stepping every second frame, then left with them
        // stepping back, then standing.
        {1, CX + 1, 0, 0, false, 0, 60, -50},
        {2, CX + 2, 1, 0, false, 0, 60, -50},
        {7, CX + 7, 3, 0, false, 0, 60, -50},
        {8, CX + 8, 0, 0, false, 0, 60, -50},
        {100, CX + 100, 2, 0, false, 0, 60, -50},
        {102, CX + 98, 1, 0, false, 0, 60, -50},
        {106, CX + 94, 3, 0, false, 0, 60, -50},
        {150, X, 1, 0, false, 0, 60, -50},
        {399, X, 1, 0, false, 0, 60, -50},
        // The twin gun: up a pixel a frame, the gun 20 px higher on the mount, ready once the mount's
        // top is 10 px below the hull's top; it sinks at 1000.
        {400, X, 1, 2, true, 0, 60, -50},
        {401, X, 1, 2, true, 0, 59, -51},
        {420, X, 1, 2, true, 0, 40, -70},
        {510, X, 1, 2, true, 0, -50, -70},
        {511, X, 1, 2, true, 1, -50, -70},
        {999, X, 1, 2, true, 1, -50, -70},
        {1000, X, 1, 2, false, 0, -50, -70},
        {1001, X, 1, 2, false, 0, -49, -69},
        {1020, X, 1, 2, false, 0, -30, -50},
        {1110, X, 1, 2, false, 0, 60, -50},
        // The launcher (10 px higher on the mount), then the heavy gun (30 px).
        {1200, X, 1, 3, true, 0, 60, -50},
        {1210, X, 1, 3, true, 0, 50, -60},
        {1311, X, 1, 3, true, 1, -50, -60},
        {2000, X, 1, 3, false, 0, -50, -60},
        {2110, X, 1, 3, false, 0, 60, -50},
        {2200, X, 1, 4, true, 0, 60, -50},
        {2230, X, 1, 4, true, 0, 30, -80},
        {2310, X, 1, 4, true, 0, -50, -80},
        {2311, X, 1, 4, true, 1, -50, -80},
        {3000, X, 1, 4, false, 0, -50, -80},
        {3030, X, 1, 4, false, 0, -20, -50},
        {3199, X, 1, 4, false, 0, 60, -50},
        // The cycle's end takes the weapon off; the next frame raises the twin gun again.
        {3200, X, 1, 0, false, 0, 60, -50},
        {3201, X, 1, 2, true, 0, 60, -50},
        {3312, X, 1, 2, true, 1, -50, -70},
        // The wreck moves and fires no more.
        {LastFrame, X, 1, 2, true, 1, -50, -70},
    };
    const std::map<int, int> Health = {{1, 10000},   {599, 10000}, {600, 9960},     {701, 9860},
                                       {3331, 9860}, {3332, -15},  {LastFrame, -15}};

    std::vector<TFired> Shots;
    std::vector<TLaunched> Launched;
    size_t NextAfter = 0, NextPicture = 0;
    uint32_t KillRandom = 0;
    for (int f = 1; f <= LastFrame; ++f) {
        SCOPED_TRACE("frame " + std::to_string(f));
        PlaceFor(f);
        if (auto b = Boxes.find(f); b != Boxes.end()) ExpectContactBox([&] { ProbeFrame(); }, b->second, 1, Hull);
        if (f == 3332) {
            S().HitPoints = 25;
            Explode->Reset();
            KillRandom = RandomState;
        }
        PutHits(Hits, f);
        const TBossAPCSlot Before = S();
        Clear();
        Boss->Process(ScrollX, ScrollY);
        for (const TShotLog& s : TakeShots()) Shots.push_back({f, s});
        for (const TMissileLog& m : TakeMissiles()) Launched.push_back({f, m});
        for (const THitCase& h : Hits)
            if (h.Frame == f) {
                EXPECT_EQ(S().HitPoints, h.HitPoints);
                EXPECT_EQ(Weapon->ShotCount + Weapon->MissileCount, h.HitPoints == Before.HitPoints ? 1 : 0);
                Weapon->Reset();
            }
        if (auto h = Health.find(f); h != Health.end()) { EXPECT_EQ(boss6::Report.BossHealth, h->second); }
        // The hull's top-left pixel: plain or in the flash tint.
        const uint32_t HullColor = ImageColor(0, 0);
        EXPECT_EQ(At(Before.X - ScrollX, CY - ScrollY), Pix(Tinted(f) ? FlashTinted(HullColor) : HullColor));
        if (NextPicture < std::size(Pictures) && Pictures[NextPicture].Frame == f) {
            const TPicture& p = Pictures[NextPicture++];
            EXPECT_EQ(Before.X, p.HullX);
            std::vector<TPiece> Pieces;
            const int sx = p.HullX - ScrollX + 195, sy = CY - ScrollY + p.MountLift;
            if (p.Weapon) {
                Pieces.push_back({sx, sy, W1, H1, ImageColor(1, 0)});
                Pieces.push_back({sx - std::abs(WT[p.Weapon] / 2 - W1 / 2), sy + p.GunLift, WT[p.Weapon], HT[p.Weapon],
                                  ImageColor(p.Weapon, 0)});
            }
            Pieces.push_back({p.HullX - ScrollX, CY - ScrollY, W0, H0, ImageColor(0, 0)});
            for (int wx : {82, 160, 267, 345})
                Pieces.push_back({p.HullX - ScrollX + wx, CY - ScrollY + 87, 40, 40, ImageColor(5, p.WheelFrame)});
            EXPECT_EQ(PictureMismatches(DXDraw.Surface, Pieces), 0);
        }
        if (NextAfter < std::size(Afters) && Afters[NextAfter].Frame == f) {
            const TAfter& a = Afters[NextAfter++];
            EXPECT_EQ(S().X, a.X);
            EXPECT_EQ(S().Frame, a.Wheel);
            EXPECT_EQ(S().TurretImage, a.Weapon);
            EXPECT_EQ(S().Raising, a.Raising);
            EXPECT_EQ(S().TurretReady, a.Ready);
            EXPECT_EQ(S().MountLift, a.MountLift);
            EXPECT_EQ(S().GunLift, a.GunLift);
        }
        if (f == 3200) { EXPECT_EQ(S().CycleCounter, 399); }
        if (f == 3201) { EXPECT_EQ(S().CycleCounter, 400); }
        if (f == 3332) { EXPECT_EQ(Player.Score, 30000); }
    }
    EXPECT_EQ(NextAfter, std::size(Afters));
    EXPECT_EQ(NextPicture, std::size(Pictures));
    EXPECT_EQ(Player.Score, 30000) << "scored once";
    EXPECT_TRUE(boss6::Report.BossActive) << "its death leaves the flag set";
    EXPECT_EQ(Boss->Count, 1) << "the wreck stays";

    // Every shot of the fight: the twin gun's pairs every 4 ready frames (the count carries over from
    // one pass to the next), the heavy gun's sweep with two side shots every 6.
    std::vector<TFired> Expected, Side;
    for (int k = 0; 514 + 4 * k <= 999; ++k)
        for (int g = 0; g < 2; ++g) {
            const TStep d = Sweep[g == 0 ? k % 16 : 15 - k % 16];
            Expected.push_back({514 + 4 * k, {X + (g == 0 ? 180 : 300), CY - 130, d.DX, d.DY, 4, 12, 8, 8, 8, 8}});
        }
    for (int k = 0; 2316 + 6 * k <= 2999; ++k) {
        const TStep d = Sweep[k % 16];
        Expected.push_back({2316 + 6 * k, {X + 226, CY - 148, d.DX, d.DY, 2, 16, 8, 8, 8, 8}});
    }
    for (int k = 0; 3314 + 4 * k <= 3331; ++k)
        for (int g = 0; g < 2; ++g) {
            const TStep d = Sweep[g == 0 ? k % 16 : 15 - k % 16];
            Expected.push_back({3314 + 4 * k, {X + (g == 0 ? 180 : 300), CY - 130, d.DX, d.DY, 4, 12, 8, 8, 8, 8}});
        }
    std::vector<TFired> Main;
    for (const TFired& s : Shots) (s.Shot.Image == 7 ? Side : Main).push_back(s);
    ASSERT_EQ(Main.size(), Expected.size());
    for (size_t i = 0; i < Main.size(); ++i) {
        EXPECT_EQ(Main[i].Frame, Expected[i].Frame) << i;
        EXPECT_EQ(Main[i].Shot, Expected[i].Shot) << i << " on frame " << Expected[i].Frame;
    }
    // The side shots: one left and one right with each heavy shot, dropping 4 to 11 px a frame from
    // up to 29 px below their launch height.
    ASSERT_EQ(Side.size(), 2 * 114u);
    for (size_t i = 0; i < Side.size(); ++i) {
        const TShotLog& s = Side[i].Shot;
        const bool Left = i % 2 == 0;
        EXPECT_EQ(Side[i].Frame, 2316 + 6 * int(i / 2)) << i;
        EXPECT_EQ(s.X, X + (Left ? 175 : 310)) << i;
        EXPECT_EQ(s.DX, Left ? -6 : 6) << i;
        EXPECT_TRUE(s.DY >= 4 && s.DY <= 11) << i << ": " << s.DY;
        EXPECT_TRUE(s.Y >= CY - 145 && s.Y <= CY - 116) << i << ": " << s.Y;
        EXPECT_EQ((TShotLog{0, 0, 0, 0, s.Image, s.Damage, s.InsetX, s.InsetY, s.InsetW, s.InsetH}),
                  (TShotLog{0, 0, 0, 0, 7, 5, 4, 4, 4, 4}))
            << i;
    }
    // The launcher: from its second ready frame, one every 20, from the lower tube then the upper.
    ASSERT_EQ(Launched.size(), 35u);
    for (int k = 0; k < 35; ++k) {
        EXPECT_EQ(Launched[k].Frame, 1312 + 20 * k) << k;
        EXPECT_EQ(Launched[k].Missile, (TMissileLog{X + 150, CY - (k % 2 ? 132 : 102), 24, 10})) << k;
    }

    // The kill: the spark of the shot, the three death bursts, then every 30 frames the burning burst
    // and eight quiet ones.
    RefExplode->Reset();
    RandomState = KillRandom;
    const int a = Random(50), b = Random(50);
    RefExplode->AddExplosion(X + 200 - b, CY + 76 - a, 0, 0, 5, 0, nullptr, 0);
    RefExplode->Burst(X + 180, CY, 2);
    RefExplode->Burst(X + 60, CY + 20, 1);
    RefExplode->Burst(X + 300, CY + 20, 1);
    const int Fires[8][2] = {{130, 30}, {80, -50}, {158, 12}, {260, 12}, {210, -50}, {288, 12}, {390, 12}, {340, -50}};
    for (int round = 0; round < 3; ++round) {
        RefExplode->Burning = true;
        RefExplode->Burst(X + 28, CY + 50, 0);
        for (const auto& p : Fires) {
            RefExplode->Quiet = true;
            RefExplode->Burst(X + p[0], CY + p[1], 0);
        }
    }
    ExpectSameEffects();
}

}  // namespace
