// The last fight of the game and the beaks of the one before it. The pilot, out of the machine at
// its spawn point, drops and lands, walks at the player, shoots, jumps, turns past the player,
// attacks close up and is shot down, which ends the level. A laser beak climbs with its puffs,
// sinks while its launch plays, homes on the player and is shot down, leaving a jewel. Held along
// the way: their contact boxes, states and animations, shots, flashes in both facings, the health
// report, the score and what their deaths leave.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

#include "bosses/final_boss.h"
#include "bosses/final_pilot.h"
#include "fight_fixture_c.h"

namespace {

using namespace fight_fixture_c;

// The pilot's six images, by state: pattern width, frame count and delay (all 120 high).
constexpr TImage PilotImages[6] = {{100, 120, 4, 2}, {100, 120, 5, 2}, {110, 120, 3, 1},
                                   {100, 120, 8, 1}, {100, 120, 4, 2}, {120, 120, 2, 1}};
constexpr int PH = 120;
// Out of the machine as it waits at its spawn point: (7150 + 255, 64 + 30), landing at 250.
constexpr int PX0 = 7405, PY0 = 94, LandY = 250;
constexpr int ScrollX = 7000, ScrollY = 0;
constexpr int PilotKill = 335, PilotLast = 360;

uint32_t Color(int image, int frame) { return StripColor(KindBase + 20 * image, frame); }

// A random state whose first Random(2) gives Want.
uint32_t StateGiving(int want) {
    for (uint32_t s = 1;; ++s) {
        RandomState = s;
        if (Random(2) == want) return s;
    }
}

class PilotFight : public FightTest {
protected:
    void SetUp() override {
        FightTest::SetUp();
        std::vector<TImage> images(std::begin(PilotImages), std::end(PilotImages));
        WriteBossSet("fbpilot", "fbp", images);
        WriteBossSet("fbpilotd", "fbpd", {{24, 24, 3, 2}});
        Probe = std::make_unique<TFBpilot>(&DXDraw, nullptr, nullptr);
        Probe->LoadSprites(Path);
        Pilot = std::make_unique<TFBpilot>(&DXDraw, Explode.get(), Jewel.get());
        Pilot->Weapon = Weapon.get();
        Pilot->LoadSprites(Path);
        boss8::Report.BossHealth = 1;
    }
    void TearDown() override {
        boss8::Report.BossHealth = 1;
        FightTest::TearDown();
    }
    TFBpilotSlot& S() { return Pilot->Slots[0]; }
    void ProbeFrame() {
        const int32_t Saved = boss8::Report.BossHealth;
        Probe->Slots[0] = S();
        Probe->Count = 1;
        Probe->Process(ScrollX, ScrollY);
        boss8::Report.BossHealth = Saved;
    }

    std::unique_ptr<TFBpilot> Pilot, Probe;
};

// The pilot's box for the pilot as it stands before a frame: (X+30, Y+15, W-60, H-30) of the image
// of its state; none while it drops and lands or once dead.
TArea PilotBox(const TFBpilotSlot& P) {
    if (P.State == 0 || P.HitPoints <= 0) return {};
    return {P.X + 30, P.Y + 15, PilotImages[P.State].W - 60, PH - 30};
}

struct TPilotAt {
    int Frame, State, X, Y, ImageFrame;  // the frame of the image of its state
    bool Right;
    int Count;  // StepCount in states 0 and 3, JumpCounter in 1, AttackTimer in 2, FireTimer in 5
};

TEST_F(PilotFight, FromTheMachineToTheEndOfTheLevel) {
    Player.Score = 0;
    Player.Health = 1000;
    // The player stands 230 px left of the pilot's centre once it walks, level with it.
    PlacePlayer(7214, 280, 40, 60);
    Pilot->Spawn(PX0, PY0, LandY, 3, 2);

    const TPilotAt Table[] = {
        // The drop, 5 px a frame; the landing image plays from 150 px above the ground and holds
        // its last frame for 15 steps of 2 frames.
        {1, 0, PX0, 99, 0, false, 0},
        {2, 0, PX0, 104, 0, false, 0},
        {3, 0, PX0, 109, 1, false, 0},
        {7, 0, PX0, 129, 3, false, 0},
        {9, 0, PX0, 139, 3, false, 1},
        {31, 0, PX0, 249, 3, false, 12},
        {32, 0, PX0, 250, 3, false, 12},
        {36, 0, PX0, 250, 3, false, 14},
        // It walks from walk frame 4, 12 px to the right, 3 px a frame to the left.
        {37, 3, PX0 + 9, 250, 5, false, 1},
        {40, 3, PX0, 250, 0, false, 4},
        // 218 px from the player: it shoots (the random draw gives 1), a level shot every 8 frames.
        {41, 5, PX0 - 3, 250, 1, false, 1},
        {42, 5, PX0 - 3, 250, 0, false, 2},
        {159, 5, PX0 - 3, 250, 1, false, 119},
        {160, 3, PX0 - 3, 250, 0, false, 0},
        // Still at that distance and not yet jumped: it jumps (the draw gives 0), 6 px a frame,
        // 2 px up a frame; the image climbs every 2 frames and holds until the 30th jump frame,
        // then falls back, 4 px down a frame and 1 more at each step back.
        {161, 1, 7393, 248, 0, false, 1},
        {168, 1, 7351, 234, 4, false, 8},
        {170, 1, 7339, 230, 4, false, 10},
        {189, 1, 7225, 192, 4, false, 29},
        {190, 1, 7219, 196, 4, false, 30},
        {192, 1, 7207, 205, 3, false, 32},
        {198, 3, 7171, 232, 0, false, 0},
        // Down to the ground 3 px a frame as it walks on.
        {199, 3, 7168, 235, 1, false, 1},
        {204, 3, 7153, 250, 6, false, 6},
        {206, 3, 7147, 250, 0, false, 8},
        // 64 px past the player on walk frame 0: it turns, 2 frames a step over its 4 frames, and
        // walks right from walk frame 6, drawn mirrored.
        {222, 4, 7099, 250, 0, false, 0},
        {223, 4, 7099, 250, 1, false, 0},
        {229, 3, 7099, 250, 6, true, 0},
        {230, 3, 7102, 250, 7, true, 1},
        // Within 30 px after more than 20 walking frames: the close attack, 60 frames.
        {249, 3, 7159, 250, 2, true, 20},
        {250, 2, 7162, 250, 1, true, 1},
        {309, 3, 7162, 250, 0, true, 0},
        {310, 3, 7165, 250, 1, true, 1},
        // Shot down on 335: its step still runs; then nothing.
        {PilotKill, 3, 7240, 250, 2, true, 26},
        {PilotLast, 3, 7240, 250, 2, true, 26},
    };
    struct THitCase {
        int Frame, X, Y, Damage, HitPoints;
    };
    const THitCase Hits[] = {
        {100, 7440, 280, 100, 5900},  // shooting, facing left
        {240, 7165, 280, 100, 5800},  // walking right: the mirrored flash
        {PilotKill, 7275, 280, 50, -20},
    };
    auto Tinted = [](int f) { return (f >= 100 && f <= 103) || (f >= 240 && f <= 243) || f == PilotKill; };
    const std::map<int, TArea> Probes = {
        {1, {}},
        {37, {}},  // dropping and landing: no box, also on the frame it starts walking
        {38, {7444, 265, 40, 90}},
        {42, {7432, 265, 60, 90}},  // walking; shooting (the wider image)
        {162, {7423, 263, 40, 90}},
        {223, {7129, 265, 40, 90}},  // jumping; turning
        {251, {7192, 265, 50, 90}},
        {PilotKill + 1, {}},  // attacking; dead
    };

    std::vector<std::pair<int, TShotLog>> Shots;
    uint32_t KillRandom = 0;
    TFBpilotSlot AtKill{};
    size_t Next = 0;
    for (int f = 1; f <= PilotLast; ++f) {
        SCOPED_TRACE("frame " + std::to_string(f));
        const TFBpilotSlot Before = S();
        if (auto p = Probes.find(f); p != Probes.end()) {
            ExpectContactBox([&] { ProbeFrame(); }, p->second, 2, {Before.X, Before.Y, 100, PH});
        }
        if (f == 41) RandomState = StateGiving(1);
        if (f == 161) RandomState = StateGiving(0);
        if (f == PilotKill) {
            S().HitPoints = 30;
            Explode->Reset();
        }
        for (const THitCase& h : Hits)
            if (h.Frame == f) PutShot(h.X, h.Y, h.Damage);
        if (f == PilotKill) {
            KillRandom = RandomState;
            AtKill = S();
        }
        // The contact of the frame, from the box of the pilot as it stands.
        const TArea Box = PilotBox(Before);
        const bool Touch = Box.W > 0 && Box.X < 7254 && 7214 < Box.X + Box.W && Box.Y < 340 && 280 < Box.Y + Box.H;
        const int HealthBefore = Player.Health;
        Clear();
        Pilot->Process(ScrollX, ScrollY);
        EXPECT_EQ(HealthBefore - Player.Health, Touch ? 2 : 0);
        for (const TShotLog& s : TakeShots()) Shots.emplace_back(f, s);
        for (const THitCase& h : Hits)
            if (h.Frame == f) {
                EXPECT_EQ(S().HitPoints, h.HitPoints);
                EXPECT_EQ(Weapon->ShotCount, 0);
            }
        EXPECT_EQ(boss8::Report.BossHealth, f < 100 ? 6000 : f < 240 ? 5900 : f < PilotKill ? 5800 : -20);
        // Drawn at its place in the image of its state, mirrored (the strip backward) when facing right.
        if (f <= PilotKill) {
            const int n = PilotImages[Before.State].Frames, fr = Before.Frame[Before.State];
            const uint32_t c = Color(Before.State, Before.FacingRight ? n - 1 - fr : fr);
            EXPECT_EQ(At(Before.X - ScrollX + 10, Before.Y + 10), Pix(Tinted(f) ? FlashTinted(c) : c));
        }
        if (Next < std::size(Table) && Table[Next].Frame == f) {
            const TPilotAt& t = Table[Next++];
            EXPECT_EQ(S().State, t.State);
            EXPECT_EQ(S().X, t.X);
            EXPECT_EQ(S().Y, t.Y);
            EXPECT_EQ(S().Frame[t.State], t.ImageFrame);
            EXPECT_EQ(S().FacingRight, t.Right);
            const int Count = t.State == 1   ? S().JumpCounter
                              : t.State == 2 ? S().AttackTimer
                              : t.State == 5 ? S().FireTimer
                                             : S().StepCount;
            EXPECT_EQ(Count, t.Count);
            if (t.State != 0) { EXPECT_EQ(S().GroundY, LandY); }
        }
        if (f == 229) {
            EXPECT_EQ(S().Variant, 2);
            EXPECT_EQ(S().JumpCounter, 0) << "the turn's end allows a jump again";
        }
    }
    EXPECT_EQ(Next, std::size(Table));
    EXPECT_FALSE(S().Active);
    EXPECT_EQ(Pilot->Count, 0);
    EXPECT_EQ(Player.Score, 18000);

    // Fifteen level shots, from 22 px before it at the height of its gun.
    ASSERT_EQ(Shots.size(), 15u);
    for (int k = 0; k < 15; ++k) {
        EXPECT_EQ(Shots[k].first, 41 + 8 * k) << k;
        EXPECT_EQ(Shots[k].second, (TShotLog{PX0 - 3 - 22, LandY + 60, -12, 0, 6, 15, 0, 0, 0, 0})) << k;
    }

    // Its death: the spark, one piece (the sign of its step, its size up to 5, its fall of 6 to 13)
    // and a large burst; no jewel.
    RandomState = KillRandom;
    RefExplode->Reset();
    const int a = Random(50), b = Random(50);
    RefExplode->AddExplosion(7275 - b, 280 - a, 0, 0, 5, 0, nullptr, 0);
    const int Sign = Random(2) == 0 ? -1 : 1;
    const int Size = Random(6);
    const int Fall = Random(8) + 6;
    RefExplode->AddExplosion(AtKill.X, AtKill.Y, Sign * Size, Fall, -1, 0, Pilot->DebrisSprite.get(), 0);
    RefExplode->Burst(AtKill.X - 16, AtKill.Y + 60, 2);
    ExpectSameEffects();
}

// ---- a laser beak ----

constexpr int BW = 96, BH = 64, LaunchFrames = 4, LaunchDelay = 2, HomingFrames = 2;
constexpr int BX0 = 7410, BY0 = 84;  // launched by the machine waiting at its spawn point
constexpr int BeakKill = 50;

class BeakFight : public FightTest {
protected:
    void SetUp() override {
        FightTest::SetUp();
        WriteBossSet("lbeak", "lbk", {{BW, BH, LaunchFrames, LaunchDelay}, {BW, BH, HomingFrames, 1}});
        WriteBossSet("lbeakd", "lbkd", {{24, 24, 3, 2}});
        Probe = std::make_unique<TLaserbeak>(&DXDraw, nullptr, nullptr);
        Probe->LoadSprites(Path);
        Beaks = std::make_unique<TLaserbeak>(&DXDraw, Explode.get(), Jewel.get());
        Beaks->Weapon = Weapon.get();
        Beaks->LoadSprites(Path);
    }
    TLaserbeakSlot& S() { return Beaks->Slots[0]; }
    void ProbeFrame() {
        Probe->Slots[0] = S();
        Probe->Count = 1;
        Probe->Process(ScrollX, ScrollY);
    }
    std::unique_ptr<TLaserbeak> Beaks, Probe;
};

struct TBeakAt {
    int Frame, X, Y, Image, ImageFrame, RiseSteps, Puffs, Direction;
};

TEST_F(BeakFight, FromItsLaunchToTheJewelItLeaves) {
    Player.Score = 0;
    // Far to the right of it, level with where it will be when it first aims.
    PlacePlayer(7700, 0, 40, 70);
    Beaks->Spawn(BX0, BY0, 1);

    // Its place without the jolt of the hit on frame 5: up 5 a frame for six steps of 2 frames,
    // five puffs on the first five, down 2 a frame while the launch image plays, then homing at
    // (DX div 2, DY div 3) of its heading: straight up for 20 frames, then one heading a frame
    // toward the player on the right (an odd heading keeps the last step).
    const TBeakAt Table[] = {
        {1, BX0, 79, 0, 0, 0, 0, 0},       {2, BX0, 74, 0, 0, 1, 1, 0},       {4, BX0, 64, 0, 0, 2, 2, 0},
        {10, BX0, 34, 0, 0, 5, 5, 0},      {11, BX0, 29, 0, 0, 5, 5, 0},      {12, BX0, 31, 0, 1, 6, 5, 0},
        {16, BX0, 39, 0, 3, 8, 5, 0},      {17, BX0, 41, 0, 3, 8, 5, 0},      {18, BX0, 41, 1, 0, 9, 5, 0},
        {20, BX0, 37, 1, 1, 9, 5, 0},      {22, BX0, 33, 1, 0, 9, 5, 0},      {37, BX0, 3, 1, 1, 9, 5, 0},
        {38, BX0, 1, 1, 0, 9, 5, 1},       {39, BX0 + 1, -1, 1, 0, 9, 5, 2},  {40, BX0 + 2, -3, 1, 1, 9, 5, 3},
        {41, BX0 + 6, -5, 1, 1, 9, 5, 4},  {42, BX0 + 10, -7, 1, 0, 9, 5, 5}, {43, BX0 + 14, -8, 1, 0, 9, 5, 6},
        {44, BX0 + 18, -9, 1, 1, 9, 5, 7}, {45, BX0 + 22, -9, 1, 1, 9, 5, 8}, {49, BX0 + 38, -9, 1, 1, 9, 5, 8},
    };
    // The frames of the climb's effects: the frame, the random state and the beak before it.
    struct TEffectFrame {
        int Frame;
        uint32_t Random;
        TLaserbeakSlot Beak;
    };
    std::vector<TEffectFrame> PuffFrames;
    int JX = 0, JY = 0;
    uint32_t KillRandom = 0;
    TLaserbeakSlot AtKill{};
    size_t Next = 0;
    for (int f = 1; f <= BeakKill + 10; ++f) {
        SCOPED_TRACE("frame " + std::to_string(f));
        const TLaserbeakSlot Before = S();
        // Its box (X+30, Y+30, W-60, H-60), worth 1 a frame.
        if (f == 1 || f == 30) {
            ExpectContactBox([&] { ProbeFrame(); }, {Before.X + 30, Before.Y + 30, BW - 60, BH - 60}, 1);
        }
        if (f == BeakKill + 1) ExpectContactBox([&] { ProbeFrame(); }, {}, 1, {Before.X, Before.Y, BW, BH});
        if (f == 5) PutShot(Before.X + 30, Before.Y + 26, 10);
        if (f == BeakKill) {
            Explode->Reset();
            PutMissile(0, Before.X + 22, Before.Y + 18, 20);
            KillRandom = RandomState;
            AtKill = Before;
        }
        const uint32_t RandomBefore = RandomState;
        Clear();
        Beaks->Process(ScrollX, ScrollY);
        if (f <= 10 && (f % 2 == 0 || f == 5)) PuffFrames.push_back({f, RandomBefore, Before});
        if (f == 5) {
            // A hit: 10 of its 30 taken, the flash, and a jolt of Random(4) each way, twice.
            EXPECT_EQ(S().HitPoints, 20);
            EXPECT_EQ(S().Variant, 1);
            const uint32_t After = RandomState;
            RandomState = RandomBefore;
            const int a = Random(50), b = Random(50);
            RefExplode->AddExplosion(Before.X + 30 - b, Before.Y + 26 - a, 0, 0, 5, 0, nullptr, 0);
            const int x1 = Random(4), y1 = Random(4), x2 = Random(4), y2 = Random(4);
            JX = x1 - x2;
            JY = y1 - y2;
            EXPECT_EQ(S().X, BX0 + JX);
            EXPECT_EQ(S().Y, 64 + JY - 5);
            RandomState = After;
        }
        // Drawn in the flash tint for 4 frames.
        if (f < BeakKill) {
            const uint32_t c = Color(Before.Image, Before.Frame);
            EXPECT_EQ(At(Before.X - ScrollX + 48, Before.Y + 32 - ScrollY), Pix(f >= 5 && f <= 8 ? FlashTinted(c) : c));
        }
        // The puffs of its climb, and the spark of the hit between them: on odd puffs one of
        // animation 3 (with three of animation 0 on the first, falling 0, 1 and 1); on even ones one of
        // animation 4 with a delay of Random(4).
        if (f == 11) {
            const uint32_t After = RandomState;
            RefExplode->Reset();
            for (const auto& [frame, state, B] : PuffFrames) {
                RandomState = state;
                if (frame == 5) {
                    const int a = Random(50), b = Random(50);
                    RefExplode->AddExplosion(B.X + 30 - b, B.Y + 26 - a, 0, 0, 5, 0, nullptr, 0);
                    continue;
                }
                const int n = B.PuffCount + 1;
                if (n % 2 != 0) {
                    const int r = Random(10);
                    RefExplode->AddExplosion(B.X + 24 + r, B.Y + 32, 0, 1, 3, 0, nullptr, 0);
                } else {
                    const int delay = Random(4), dy = Random(16), dx = Random(32);
                    RefExplode->AddExplosion(B.X + 20 + dx, B.Y + 26 + dy, 0, 1, 4, delay, nullptr, 0);
                }
                if (n == 1)
                    for (int fall : {0, 1, 1}) {
                        const int r = Random(10);
                        RefExplode->AddExplosion(B.X + 24 + r, B.Y + 32, 0, fall, 0, 0, nullptr, 0);
                    }
            }
            EXPECT_EQ(RefExplode->Count, 5 + 3 + 1);
            ExpectSameEffects();
            RandomState = After;
        }
        if (Next < std::size(Table) && Table[Next].Frame == f) {
            const TBeakAt& t = Table[Next++];
            const int jx = f >= 5 ? JX : 0, jy = f >= 5 ? JY : 0;
            EXPECT_EQ(S().X, t.X + jx);
            EXPECT_EQ(S().Y, t.Y + jy);
            EXPECT_EQ(S().Image, t.Image);
            EXPECT_EQ(S().Frame, t.ImageFrame);
            EXPECT_EQ(S().RiseSteps, t.RiseSteps);
            EXPECT_EQ(S().PuffCount, t.Puffs);
            EXPECT_EQ(S().Direction, t.Direction);
            if (f == 38) { EXPECT_EQ(S().WantDirection, 8) << "aimed at the player straight to the right"; }
        }
    }
    EXPECT_EQ(Next, std::size(Table));
    EXPECT_FALSE(S().Active);
    EXPECT_EQ(Beaks->Count, 0);
    EXPECT_EQ(Player.Score, 120);

    // Its death by the missile: the spark, the missile's burst, the jolt, then one piece (the sign,
    // its size up to 3, its fall of 6 to 11), a small burst and a jewel of a random kind.
    RandomState = KillRandom;
    RefExplode->Reset();
    const int a = Random(50), b = Random(50);
    const int mx = AtKill.X + 22, my = AtKill.Y + 18;
    RefExplode->AddExplosion(mx - b, my - a, 0, 0, 5, 0, nullptr, 0);
    RefExplode->Burst(mx - 25, my - 30, 0);
    const int x1 = Random(4), y1 = Random(4), x2 = Random(4), y2 = Random(4);
    const int x = AtKill.X + x1 - x2, y = AtKill.Y + y1 - y2;
    const int Sign = Random(2) == 0 ? -1 : 1;
    const int Size = Random(4);
    const int Fall = Random(6) + 6;
    RefExplode->AddExplosion(x, y, Sign * Size, Fall, -1, 0, Beaks->DebrisSprite.get(), 0);
    RefExplode->Burst(x + 16, y, 0);
    const int Kind = Random(5);
    RefJewel->Spawn(x + 52, y + 24, Kind);
    ExpectSameEffects();
    EXPECT_EQ(Jewel->Count, 1);
}

}  // namespace
