// The walking robot: its walk path and parts, the shots its parts stop and the body's damage, one
// contact charge a frame, the gun cycle on the module's attack clock and the mirrored sweeps, the
// claws' reach and snap, the eight-step walk one part at a time, the death explosions and the
// collapse of the wreck, a death in the middle of a walk.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "boss_fixture.h"
#include "bosses/walking_robot.h"
#include "enemies/enemy_common.h"
#include "multi_image_sets.h"
#include "support/enemy_fixture.h"
#include "walking_robot_fixture.h"

namespace {

using namespace walking_robot_fixture;

using namespace enemy_fixture;
using boss_fixture::PictureMismatches;
using boss_fixture::TPiece;

constexpr int BodyW = 200, BodyH = 200;
constexpr int SpawnX = 9600, SpawnY = 620;

class WalkingRobotTest : public EnemyTest {
protected:
    void SetUp() override {
        EnemyTest::SetUp();
        WriteRobotSets(Dir);
        ResetModuleCounters();
        Boss = std::make_unique<TBoss1>(&DXDraw, Explode.get(), Jewel.get());
        Boss->Weapon = Weapon.get();
        Boss->LoadSprites(Path);
        SetAudioObserver([this](const char* what, int index, int adjust) {
            if (std::string(what) == "music")
                Music.push_back(index);
            else
                Sounds.emplace_back(index, adjust);
        });
        MapScrollX = 9300;
        MapScrollY = 400;
    }
    void TearDown() override {
        ResetModuleCounters();
        EnemyTest::TearDown();
    }
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) Boss->Process();
    }
    int SoundsOf(int index) const {
        int n = 0;
        for (const auto& s : Sounds) n += s.first == index;
        return n;
    }
    // A 16 x 16 shot whose tested 8 x 8 middle starts at (X, Y).
    int ShotAt(int x, int y, int damage = 10) { return PutShot(x - 4, y - 4, damage); }

    // The robot's parts as the draw step finds them.
    struct TPose {
        int32_t X, Y, ShakeX, ShakeY;
        TRobotPart Gun, LeftArmGun, RightArmGun, LeftClaw, RightClaw, LeftFoot, RightFoot;
    };
    TPose Pose() const {
        const TBoss1& B = *Boss;
        return {B.X,           B.Y,        B.ShakeX,    B.ShakeY,   B.Gun,      B.LeftArmGun,
                B.RightArmGun, B.LeftClaw, B.RightClaw, B.LeftFoot, B.RightFoot};
    }
    // One frame on a cleared screen, compared with the picture the draw step lays out: the guns, the
    // body, the chains to the feet, the feet, the chains to the claws, then the claws (in the frame
    // this frame's animation step gave them), each at its place less the scroll, the body, guns and
    // the chains' body ends shaken. Returns the pixels that differ.
    int FrameMatchesPicture() {
        const TPose P = Pose();
        Clear();
        Run(1);
        const TPose After = Pose();
        std::vector<TPiece> Pieces;
        // The colour a part's frame shows: a mirrored strip runs backward.
        auto Shown = [](int Base, const TRobotPart& Part, int32_t Frame) {
            return StripColor(Base, Part.Variant == 2 ? Part.NumFrames - 1 - Frame : Frame);
        };
        const int32_t SX = P.ShakeX - MapScrollX, SY = P.ShakeY - MapScrollY;
        Pieces.push_back({P.Gun.X + SX, P.Gun.Y + P.Gun.Slide + SY, 80, 80, StripColor(70, P.Gun.Frame)});
        for (const TRobotPart& G : {P.LeftArmGun, P.RightArmGun})
            Pieces.push_back({G.X + SX, G.Y + G.Slide + SY, 64, 64, Shown(120, G, G.Frame)});
        Pieces.push_back({P.X + SX, P.Y + SY, BodyW, BodyH, StripColor(60, 0)});
        auto Chain = [&](int32_t AX, int32_t AY, int32_t TX, int32_t TY, int n) {
            for (auto [X, Y] : boss_fixture::ChainLinks(n, AX, AY, TX, TY))
                Pieces.push_back({X - MapScrollX, Y - MapScrollY, 16, 16, StripColor(130, 0)});
        };
        Chain(P.X + 16 + P.ShakeX, P.Y + 108 + P.ShakeY, P.LeftFoot.X + 42, P.LeftFoot.Y + 16, 4);
        Chain(P.X + 134 + P.ShakeX, P.Y + 108 + P.ShakeY, P.RightFoot.X + 58, P.RightFoot.Y + 16, 4);
        for (const TRobotPart& F : {P.LeftFoot, P.RightFoot})
            Pieces.push_back({F.X - MapScrollX, F.Y - MapScrollY, 120, 120, Shown(150, F, F.Frame)});
        Chain(P.X - 16 + P.ShakeX, P.Y + 46 + P.ShakeY, P.LeftClaw.X + 16, P.LeftClaw.Y + 8, 5);
        Chain(P.X + 166 + P.ShakeX, P.Y + 46 + P.ShakeY, P.RightClaw.X + 46, P.RightClaw.Y + 8, 5);
        for (auto [Part, Now] : {std::pair{P.LeftClaw, After.LeftClaw}, std::pair{P.RightClaw, After.RightClaw}})
            Pieces.push_back({Part.X - MapScrollX, Part.Y - MapScrollY, 80, 64, Shown(140, Part, Now.Frame)});

        return PictureMismatches(DXDraw.Surface, Pieces);
    }

    std::unique_ptr<TBoss1> Boss;
    std::vector<int> Music;
};

TEST_F(WalkingRobotTest, ResetBuildsTheFortyPointWalkPath) {
    EXPECT_EQ(Boss->PathCount, 40);
    EXPECT_EQ(Boss->WalkPath[0].X, 0);
    EXPECT_EQ(Boss->WalkPath[0].Y, 50);
    EXPECT_EQ(Boss->WalkPath[39].X, 60);
    EXPECT_EQ(Boss->WalkPath[39].Y, 48);
    EXPECT_EQ(Boss->WalkClock, 300);
    EXPECT_TRUE(Boss->LeftFootBack);
    EXPECT_TRUE(Boss->RightFootBack);
    EXPECT_FALSE(Boss->Active);
}

TEST_F(WalkingRobotTest, SpawnPlacesThePartsOnce) {
    // The guns get no place of their own: they keep Reset's until the first frame moves them onto the body.
    const std::pair<const TRobotPart*, std::pair<int, int>> guns[] = {
        {&Boss->Gun, {62, 0}}, {&Boss->LeftArmGun, {10, 32}}, {&Boss->RightArmGun, {128, 32}}};
    Boss->Spawn(SpawnX, SpawnY, 5);
    for (const auto& [gun, offset] : guns) {
        EXPECT_EQ(std::pair(gun->X, gun->Y), std::pair(0, 0));
        EXPECT_EQ(gun->Slide, 0);
    }
    EXPECT_EQ(Boss->Gun.Width, 80);
    EXPECT_EQ(Boss->RightArmGun.Variant, 2);
    EXPECT_TRUE(Boss->Active);
    EXPECT_EQ(Boss->HitPoints, 5000);
    EXPECT_EQ(Boss->Points, 15000);
    EXPECT_EQ(Boss->MissileLock, -1);
    EXPECT_EQ(Boss->Width, BodyW);
    EXPECT_EQ(Music, std::vector<int>{6});
    struct TCase {
        const TRobotPart* Part;
        int X, Y, Variant, Width;
    };
    const TCase parts[] = {
        {&Boss->LeftClaw, SpawnX - 104, SpawnY + 80, 0, 80},
        {&Boss->RightClaw, SpawnX + 194, SpawnY + 80, 2, 80},
        {&Boss->LeftFoot, SpawnX - 56, SpawnY + 160, 0, 120},
        {&Boss->RightFoot, SpawnX + 106, SpawnY + 160, 2, 120},
    };
    for (const TCase& c : parts) {
        EXPECT_EQ(c.Part->X, c.X);
        EXPECT_EQ(c.Part->Y, c.Y);
        EXPECT_EQ(c.Part->Variant, c.Variant);
        EXPECT_EQ(c.Part->Width, c.Width);
    }
    Boss->Spawn(0, 0, 5);
    EXPECT_EQ(Boss->X, SpawnX);
    EXPECT_EQ(Music, std::vector<int>{6});
    Boss->Process();
    for (const auto& [gun, offset] : guns)
        EXPECT_EQ(std::pair(gun->X, gun->Y), std::pair(SpawnX + offset.first, SpawnY + offset.second));
}

TEST_F(WalkingRobotTest, EveryPartStopsShotsButOnlyTheBodyTakesDamage) {
    struct TCase {
        const char* Part;
        int X, Y;  // a point of the part's box that no earlier box holds
        bool Damages;
    };
    const TCase cases[] = {
        {"body", SpawnX + 100, SpawnY + 100, true},
        {"gun", SpawnX + 62 + 20, SpawnY - 60 + 20, false},
        {"left arm gun", SpawnX + 10 + 10, SpawnY + 32 - 64 + 10, false},
        {"right arm gun", SpawnX + 128 + 50, SpawnY + 32 - 64 + 10, false},
        {"left claw", SpawnX - 104 + 30, SpawnY + 80 + 20, false},
        {"right claw", SpawnX + 194 + 30, SpawnY + 80 + 20, false},
        {"left foot", SpawnX - 56 + 50, SpawnY + 160 + 40, false},
        {"right foot", SpawnX + 106 + 50, SpawnY + 160 + 40, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Part);
        Boss->Reset();
        Boss->Spawn(SpawnX, SpawnY, 5);
        // All guns fully out.
        Boss->GunOut = Boss->ArmGunsOut = true;
        Boss->Gun.Slide = -60;
        Boss->LeftArmGun.Slide = Boss->RightArmGun.Slide = -64;
        Weapon->ShotCount = 0;
        ShotAt(c.X, c.Y, 30);
        const int particles = Explode->Count;
        Run(1);
        EXPECT_EQ(Weapon->ShotCount, 0);
        EXPECT_GT(Explode->Count, particles);  // the spark
        EXPECT_EQ(Boss->HitPoints, c.Damages ? 4970 : 5000);
        EXPECT_EQ(Boss->Variant, c.Damages ? 1 : 0);
    }
    // With the guns in, a shot where the gun would be flies on.
    Boss->Reset();
    Boss->Spawn(SpawnX, SpawnY, 5);
    Weapon->ShotCount = 0;
    ShotAt(SpawnX + 62 + 20, SpawnY - 60 + 20);
    Run(1);
    EXPECT_EQ(Weapon->ShotCount, 1);
}

TEST_F(WalkingRobotTest, ADamagingHitShakesTheBodyUntilTheFlashEnds) {
    Boss->Spawn(SpawnX, SpawnY, 5);
    ShotAt(SpawnX + 100, SpawnY + 100);
    const uint32_t start = RandomState;
    Run(1);
    RandomState = start;
    HitSpark(RefExplode.get(), SpawnX + 100 - 4, SpawnY + 100 - 4);
    int32_t sx = Random(5), sy = Random(5);
    sx -= Random(5);
    sy -= Random(5);
    ExpectSameEffects();
    EXPECT_EQ(Boss->ShakeX, sx);
    EXPECT_EQ(Boss->ShakeY, sy);
    EXPECT_EQ(Boss->FlashTimer, 3);
    Run(3);
    EXPECT_EQ(Boss->Variant, 0);
    EXPECT_EQ(Boss->ShakeX, 0);
    EXPECT_EQ(Boss->ShakeY, 0);
}

TEST_F(WalkingRobotTest, TouchingSeveralPartsInOneFrameCostsTheDamageOnce) {
    Boss->Spawn(SpawnX, SpawnY, 5);
    // Over the left claw, the body and the left foot at once.
    PlacePlayer(SpawnX - 104, SpawnY + 50, 300, 300);
    Player.Health = 100;
    Run(1);
    EXPECT_EQ(Player.Health, 95);
    EXPECT_TRUE(Player.Hurt);
    Run(1);
    EXPECT_EQ(Player.Health, 90);
}

TEST_F(WalkingRobotTest, TheArmGunsSlideOutEvery300FramesAndSweepMirroredShots) {
    Boss->Spawn(SpawnX, SpawnY, 5);
    Run(301);
    // The clock flips them after the frame's gun movement: they slide from the next frame on.
    EXPECT_TRUE(Boss->ArmGunsOut);
    EXPECT_FALSE(Boss->GunOut);
    EXPECT_EQ(Boss->LeftArmGun.Slide, 0);
    // 64 frames to slide out, then a pair of shots every 4 frames.
    Weapon->EnemyShotCount = 0;
    Run(64);
    EXPECT_EQ(Boss->LeftArmGun.Slide, -64);
    Run(2);
    EXPECT_EQ(Weapon->EnemyShotCount, 0);
    int32_t x = Boss->X, y = Boss->Y;
    Run(1);
    ASSERT_EQ(Weapon->EnemyShotCount, 2);
    const TEnemyShot* s = Weapon->EnemyShots;
    EXPECT_EQ(s[0].X, x + 10 + 8);
    EXPECT_EQ(s[0].Y, y + 32 - 64 + 5);
    EXPECT_EQ(s[1].X, x + 128 + 10);
    EXPECT_EQ(s[0].Image, 3);
    EXPECT_EQ(s[0].Damage, 8);
    Run(4);
    ASSERT_EQ(Weapon->EnemyShotCount, 4);
    // Left: straight down, then on clockwise; right: the mirror way.
    EXPECT_EQ(s[0].DX, SweepTable[0].DX);
    EXPECT_EQ(s[0].DY, SweepTable[0].DY);
    EXPECT_EQ(s[1].DX, SweepTable[15].DX);
    EXPECT_EQ(s[2].DX, SweepTable[1].DX);
    EXPECT_EQ(s[3].DX, SweepTable[14].DX);
    EXPECT_EQ(s[3].DY, SweepTable[14].DY);
    // Back in after 300 frames out; the main gun never came out above 3000 hit points.
    Run(600 - 372);
    EXPECT_TRUE(Boss->ArmGunsOut);
    Run(1);
    EXPECT_FALSE(Boss->ArmGunsOut);
    EXPECT_EQ(Boss->Gun.Slide, 0);
    Run(700);
    EXPECT_EQ(Boss->Gun.Slide, 0);
    for (int i = 0; i < Weapon->EnemyShotCount; ++i) EXPECT_NE(Weapon->EnemyShots[i].Image, 2);
}

TEST_F(WalkingRobotTest, BelowThreeThousandTheMainGunGoesOutWithTheArmGuns) {
    Boss->Spawn(SpawnX, SpawnY, 5);
    Boss->HitPoints = 2999;
    Run(301);
    EXPECT_TRUE(Boss->GunOut);
    EXPECT_TRUE(Boss->ArmGunsOut);
    Run(60);
    EXPECT_EQ(Boss->Gun.Slide, -60);
    // Every 6 frames once fully out, sweeping from straight down.
    Weapon->EnemyShotCount = 0;
    Run(5);
    std::vector<const TEnemyShot*> gun;
    for (int i = 0; i < Weapon->EnemyShotCount; ++i)
        if (Weapon->EnemyShots[i].Image == 2) gun.push_back(&Weapon->EnemyShots[i]);
    ASSERT_EQ(gun.size(), 1u);
    EXPECT_EQ(gun[0]->X, Boss->Gun.X + 8);
    EXPECT_EQ(gun[0]->Y, Boss->Gun.Y - 60 + 12);
    EXPECT_EQ(gun[0]->DY, 6);
    EXPECT_EQ(gun[0]->Damage, 12);
}

TEST_F(WalkingRobotTest, TheAttackClockOutlastsAReload) {
    boss1::AttackClock = 250;
    Boss->LoadSprites(Path);
    Boss->Spawn(SpawnX, SpawnY, 5);
    Run(50);
    EXPECT_FALSE(Boss->ArmGunsOut);
    Run(1);
    EXPECT_TRUE(Boss->ArmGunsOut);
}

TEST_F(WalkingRobotTest, StandingTheClawsReachOutThenSnapEveryEightFrames) {
    Boss->Spawn(SpawnX, SpawnY, 5);
    // Closing from frame 0, the clamp sounds as each claw reaches its next-to-last frame.
    Run(2);
    EXPECT_EQ(SoundsOf(24), 2);
    // Standing between walks: the walk step runs and no walk is due.
    Boss->SpawnTicks = 400;
    Boss->WalkClock = 0;
    Run(26);
    EXPECT_EQ(Boss->ClawReach, 26);
    EXPECT_EQ(Boss->LeftClaw.X, SpawnX - 104 + 104);
    EXPECT_EQ(Boss->LeftClaw.Y, SpawnY + 80 + 104);
    EXPECT_EQ(Boss->RightClaw.X, SpawnX + 194 - 104);
    Run(7);
    EXPECT_FALSE(Boss->LeftClawOpen);
    Run(1);
    EXPECT_TRUE(Boss->LeftClawOpen);
    EXPECT_TRUE(Boss->RightClawOpen);
    Run(3);
    EXPECT_EQ(Boss->LeftClaw.Frame, 0);  // opened
    const int clamps = SoundsOf(24);
    Run(5);
    EXPECT_FALSE(Boss->LeftClawOpen);
    Run(2);
    EXPECT_EQ(SoundsOf(24), clamps + 2);
}

TEST_F(WalkingRobotTest, AfterItsFirst301FramesItWalksEightStepsLeftOnePartAtATime) {
    Boss->Spawn(SpawnX, SpawnY, 5);
    Run(301);
    EXPECT_FALSE(Boss->Walking);
    Run(1);
    ASSERT_TRUE(Boss->Walking);
    EXPECT_TRUE(Boss->WalkLeft);
    EXPECT_EQ(Boss->WalkPhase, 0);
    EXPECT_EQ(SoundsOf(23), 1);  // the servo as the foot starts
    // The left foot alone moves through its first phase, lifted more than 16 pixels in the middle.
    bool lifted = false;
    for (int n = 1; n < 40; ++n) {
        Run(1);
        ASSERT_EQ(Boss->X, SpawnX);
        ASSERT_EQ(Boss->RightFoot.X, SpawnX + 106);
        if (!Boss->LeftFootBack) lifted = true;
    }
    EXPECT_TRUE(lifted);
    EXPECT_EQ(Boss->LeftFoot.X, SpawnX - 56 - 60);
    EXPECT_EQ(Boss->LeftFoot.Y, SpawnY + 160);
    EXPECT_EQ(Boss->WalkPhase, 1);
    Run(40);
    EXPECT_EQ(Boss->X, SpawnX - 60);
    EXPECT_EQ(Boss->Y, SpawnY);
    EXPECT_EQ(Boss->LeftClaw.X, SpawnX - 104 - 60);
    EXPECT_EQ(Boss->WalkPhase, 2);
    // Eight steps of three 40-frame phases.
    int frames = 80;
    while (Boss->Walking && frames < 2000) {
        Run(1);
        ++frames;
    }
    EXPECT_EQ(frames, 8 * 3 * 40);
    EXPECT_EQ(Boss->StepsDone, 8);
    EXPECT_EQ(Boss->X, SpawnX - 480);
    EXPECT_EQ(Boss->LeftFoot.X, SpawnX - 56 - 480);
    EXPECT_EQ(Boss->RightFoot.X, SpawnX + 106 - 480);
    EXPECT_EQ(Boss->RightFoot.Y, SpawnY + 160);
    EXPECT_EQ(SoundsOf(23), 16);
    // It stands, then walks back to the right, the right foot first.
    Run(299);
    EXPECT_FALSE(Boss->Walking);
    Run(1);
    EXPECT_TRUE(Boss->Walking);
    EXPECT_FALSE(Boss->WalkLeft);
    EXPECT_EQ(Boss->WalkPhase, 2);
}

TEST_F(WalkingRobotTest, DeathScoresOnceAndTheWreckExplodesInItsPattern) {
    Boss->Spawn(SpawnX, SpawnY, 5);
    Run(5);  // past the claws' first clamp sounds
    Boss->HitPoints = 10;
    Player.Score = 0;
    ShotAt(SpawnX + 100, SpawnY + 100, 15);
    Run(1);
    EXPECT_EQ(Boss->HitPoints, -5);
    EXPECT_TRUE(Boss->Active);
    EXPECT_EQ(Player.Score, 0);
    // The first frame of the wreck: the score and a large burst on the body.
    Explode->Reset();
    uint32_t start = RandomState;
    Run(1);
    RandomState = start;
    RefExplode->Burst(Boss->X + 32, Boss->Y, 2);
    {
        SCOPED_TRACE("frame 0");
        ExpectSameEffects();
    }
    EXPECT_EQ(Player.Score, 15000);
    Run(15);
    Explode->Reset();
    RefExplode->Reset();
    start = RandomState;
    Run(1);  // frame 16 of the wreck
    RandomState = start;
    int32_t ry = Random(16), rx = Random(64);
    RefExplode->Burst(Boss->X + rx, Boss->Y + ry, 2);
    {
        SCOPED_TRACE("frame 16");
        ExpectSameEffects();
    }
    // Frame 81: small burning bursts on the body and each foot.
    Run(81 - 17);
    Explode->Reset();
    RefExplode->Reset();
    start = RandomState;
    Run(1);
    RandomState = start;
    for (const auto& [x, y, w, h] : {std::array<int32_t, 4>{Boss->X, Boss->Y, 96, 48},
                                     std::array<int32_t, 4>{Boss->LeftFoot.X, Boss->LeftFoot.Y, 32, 64},
                                     std::array<int32_t, 4>{Boss->RightFoot.X, Boss->RightFoot.Y, 32, 64}}) {
        ry = Random(h);
        rx = Random(w);
        RefExplode->Burning = true;
        RefExplode->Burst(x + rx, y + ry, 0);
    }
    ExpectSameEffects();
    EXPECT_EQ(Player.Score, 15000);
    // The wreck neither stops shots nor hurts.
    PlacePlayer(SpawnX, SpawnY, 300, 300);
    Player.Health = 100;
    Weapon->ShotCount = 0;
    ShotAt(SpawnX + 100, SpawnY + 120);
    Run(1);
    EXPECT_EQ(Weapon->ShotCount, 1);
    EXPECT_EQ(Player.Health, 100);
}

TEST_F(WalkingRobotTest, TheWreckSinksAndItsClawsBounceToRest) {
    Boss->Spawn(SpawnX, SpawnY, 5);
    Boss->HitPoints = 0;
    // The feet stand at 780 already: the body sinks 2 a frame to 700 with the guns.
    Run(39);
    EXPECT_EQ(Boss->Y, 698);
    Run(1);
    EXPECT_EQ(Boss->Y, 700);
    EXPECT_EQ(Boss->Gun.Y, 700);
    EXPECT_EQ(boss1::ClawBounce[0], 16);
    std::vector<int32_t> bounces;
    int32_t last = Boss->LeftClaw.Y;
    for (int n = 0; n < 400; ++n) {
        Run(1);
        if (Boss->LeftClaw.Y < last) bounces.push_back(last - Boss->LeftClaw.Y);
        last = Boss->LeftClaw.Y;
    }
    ASSERT_GE(bounces.size(), 4u);
    EXPECT_EQ(std::vector<int32_t>(bounces.begin(), bounces.begin() + 4), (std::vector<int32_t>{16, 12, 8, 4}));
    for (size_t i = 4; i < bounces.size(); ++i) EXPECT_EQ(bounces[i], 0);
    EXPECT_GE(Boss->LeftClaw.Y, 880);
    EXPECT_EQ(Boss->RightClaw.Y, Boss->LeftClaw.Y);
    // The guns slid in.
    EXPECT_EQ(Boss->LeftArmGun.Slide, 0);
}

TEST_F(WalkingRobotTest, KilledInTheMiddleOfAWalkItFinishesThePhaseAndWalksNoMore) {
    Boss->Spawn(SpawnX, SpawnY, 5);
    Run(302 + 19);  // the left foot halfway through its first phase
    ASSERT_TRUE(Boss->Walking);
    ASSERT_EQ(Boss->WalkPhase, 0);
    EXPECT_LT(Boss->LeftFoot.Y, SpawnY + 160 - 16);
    Boss->HitPoints = 0;
    Run(21);
    EXPECT_FALSE(Boss->Walking);
    EXPECT_EQ(Boss->LeftFoot.X, SpawnX - 56 - 60);
    EXPECT_EQ(Boss->X, SpawnX);
    EXPECT_EQ(Boss->StepsDone, 0);
    Run(1000);
    EXPECT_FALSE(Boss->Walking);
    EXPECT_EQ(Boss->X, SpawnX);
    EXPECT_EQ(Boss->LeftFoot.Y, 780);
    EXPECT_EQ(Boss->Y, 700);
}

TEST_F(WalkingRobotTest, ItsPartsAndChainsAreDrawnWhereTheyStandWithTheBodyShaken) {
    Boss->Spawn(SpawnX, SpawnY, 5);
    EXPECT_EQ(FrameMatchesPicture(), 0) << "just spawned";
    EXPECT_EQ(FrameMatchesPicture(), 0) << "the guns have joined the body";
    // The feet and claws far from the body, so that every link of the chains stands apart, and the
    // body shaken.
    Boss->LeftFoot.X -= 150;
    Boss->LeftFoot.Y += 40;
    Boss->RightFoot.X += 170;
    Boss->LeftClaw.X -= 60;
    Boss->LeftClaw.Y -= 150;
    Boss->RightClaw.X += 140;
    Boss->RightClaw.Y += 90;
    Boss->ShakeX = 3;
    Boss->ShakeY = -2;
    EXPECT_EQ(FrameMatchesPicture(), 0) << "parts apart, body shaken";
    Boss->ShakeX = -4;
    Boss->ShakeY = 4;
    EXPECT_EQ(FrameMatchesPicture(), 0) << "shaken the other way";
}

TEST_F(WalkingRobotTest, ArmGunsRunTheirAnimationOnlyWhileFullyOut) {
    Boss->Spawn(SpawnX, SpawnY, 5);
    Run(301);
    ASSERT_TRUE(Boss->ArmGunsOut);
    // Once out, the left arm gun's top shows above the body.
    std::string Seen;
    for (int n = 0; n < 68; ++n) {
        Run(1);
        if (Boss->LeftArmGun.Slide > -64) { ASSERT_EQ(Boss->LeftArmGun.Frame, 0) << "sliding, frame " << n; }
    }
    for (int n = 0; n < 5; ++n) {
        const TRobotPart G = Boss->LeftArmGun;
        EXPECT_EQ(FrameMatchesPicture(), 0);
        const uint16_t Top = At(G.X - MapScrollX + 8, G.Y + G.Slide - MapScrollY + 8);
        Seen += Top == Pix(StripColor(120, 0)) ? '0' : Top == Pix(StripColor(120, 1)) ? '1' : '?';
    }
    // Two frames shown a frame each, over and over.
    EXPECT_TRUE(Seen == "01010" || Seen == "10101") << Seen;
}

TEST_F(WalkingRobotTest, WhileWalkingTheClawsDrawBackAStepAFrameAndThenClose) {
    Boss->Spawn(SpawnX, SpawnY, 5);
    Boss->SpawnTicks = 400;
    Boss->WalkClock = 0;
    Run(26);
    ASSERT_EQ(Boss->ClawReach, 26);
    Boss->LeftClawOpen = Boss->RightClawOpen = true;
    // The walk starts on the next frame; its first 40 frames move the left foot only.
    Boss->WalkClock = 300;
    for (int k = 1; k <= 27; ++k) {
        SCOPED_TRACE("walking frame " + std::to_string(k));
        Run(1);
        ASSERT_TRUE(Boss->Walking);
        const int32_t Reach = std::max(26 - k, 0);
        EXPECT_EQ(Boss->ClawReach, Reach);
        EXPECT_EQ(Boss->LeftClaw.X, SpawnX - 104 + 4 * Reach);
        EXPECT_EQ(Boss->LeftClaw.Y, SpawnY + 80 + 4 * Reach);
        EXPECT_EQ(Boss->RightClaw.X, SpawnX + 194 - 4 * Reach);
        EXPECT_EQ(Boss->RightClaw.Y, SpawnY + 80 + 4 * Reach);
        // Drawn back in, both shut.
        EXPECT_EQ(Boss->LeftClawOpen, Reach > 0);
        EXPECT_EQ(Boss->RightClawOpen, Reach > 0);
    }
}

TEST_F(WalkingRobotTest, TheShakeMovesTheBodysHitBoxToo) {
    Boss->Spawn(SpawnX, SpawnY, 5);
    struct TCase {
        int32_t ShakeX, ShotX;
        bool Hits;
    };
    // The body's box starts at X + 36 + ShakeX; the shot's tested middle is 8 wide.
    for (const TCase& c : {TCase{0, SpawnX + 29, true}, TCase{0, SpawnX + 28, false}, TCase{4, SpawnX + 33, true},
                           TCase{4, SpawnX + 32, false}, TCase{-4, SpawnX + 25, true}, TCase{-4, SpawnX + 24, false}}) {
        SCOPED_TRACE("shake " + std::to_string(c.ShakeX) + " shot at " + std::to_string(c.ShotX));
        Boss->HitPoints = 5000;
        Boss->FlashTimer = 0;
        Boss->ShakeX = c.ShakeX;
        Boss->ShakeY = 0;
        Weapon->ShotCount = 0;
        for (TShot& Shot : Weapon->Shots) Shot = TShot{};
        ShotAt(c.ShotX, SpawnY + 100);
        Run(1);
        EXPECT_EQ(Boss->HitPoints < 5000, c.Hits);
    }
}

}  // namespace
