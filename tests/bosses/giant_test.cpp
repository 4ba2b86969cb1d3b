// The giant: the hit box that goes round six parts, the walk of eight steps each way, the arm and
// flail cycle, the flail heads' own contact, the missile gate, the twin sweeping guns, the drawing
// of its mirrored right arm, and the wreck.
#include <gtest/gtest.h>

#include "bosses/giant.h"
#include "late_bosses_fixture.h"

namespace {

using namespace late_bosses_fixture;

constexpr int BodyW = 240, BodyH = 260;
constexpr int HandW = 64, HandH = 150, HandFrames = 4;
constexpr int HeadW = 64, HeadH = 64;
constexpr int ArmW = 120, ArmH = 140, ArmFrames = 4;
// As the spawn script starts it.
constexpr int StartX = 5950, StartY = 160;
constexpr int ScrollX = 5750, ScrollY = 0;

class BrutusTest : public LateBossTest {
protected:
    void SetUp() override {
        LateBossTest::SetUp();
        ClearGuns();
        WriteBossSet(
            "brutmain", "brutm",
            {{BodyW, BodyH, 3, 1}, {HeadW, HeadH, 2, 1}, {HandW, HandH, HandFrames, 2}, {6, 6, 1, 1}, {6, 6, 1, 1}});
        WriteBossSet("brutarms", "bruta", {{ArmW, ArmH, ArmFrames, 1}});
        Boss = Make<TBrutus>();
    }
    void TearDown() override {
        ClearGuns();
        LateBossTest::TearDown();
    }
    static void ClearGuns() { boss7::GunCount = boss7::SweepIndex = 0; }

    TBrutusSlot& S() { return Boss->Slots[0]; }
    void Spawn(int damage = 1) { Boss->Spawn(StartX, StartY, damage); }
    // A giant that stands where it is: no walk is ever chosen.
    void SpawnStanding(int damage = 1) {
        Spawn(damage);
        S().GoRight = false;
    }
    void Frames(int n, std::vector<TShotLog>* shots = nullptr, std::vector<TMissileLog>* missiles = nullptr) {
        Run(*Boss, n, shots, missiles, ScrollX, ScrollY);
    }
    // Runs up to the end of life frame N.
    void Until(int n) { Frames(n - S().LifeTimer); }

    std::unique_ptr<TBrutus> Boss;
};

TEST_F(BrutusTest, SpawnStartsTheFightWithItsHandsOnTheGround) {
    EXPECT_FALSE(boss7::Report.BossActive);
    EXPECT_EQ(boss7::Report.BossHealth, 1);
    Spawn();
    EXPECT_TRUE(boss7::Report.BossActive);
    EXPECT_EQ(Music, std::vector<int>{6});
    const TBrutusSlot& s = S();
    EXPECT_TRUE(s.Active);
    EXPECT_EQ(s.Points, 30000);
    EXPECT_EQ(s.HitPoints, 10000);
    EXPECT_EQ(s.MissileLock, -1);
    EXPECT_EQ(s.HomeY, StartY);
    EXPECT_EQ(s.LeftHandX, StartX);
    EXPECT_EQ(s.RightHandX, StartX + 108);
    EXPECT_EQ(s.LeftHandY, StartY + 246);
    EXPECT_EQ(s.RightGroundY, StartY + 246);
    EXPECT_TRUE(s.GoRight);
    EXPECT_FALSE(s.GoLeft);
    EXPECT_EQ(s.BoxPhase, 0);
    // The right hand has a table of its own from the hand image, the arms theirs from the arm set.
    EXPECT_EQ(s.Height[6], HandH);
    EXPECT_EQ(s.NumFrames[6], HandFrames);
    EXPECT_EQ(s.FrameDelay[6], 2);
    EXPECT_EQ(s.Width[5], ArmW);
    EXPECT_EQ(s.NumFrames[5], ArmFrames);

    for (int i = 1; i < 12; ++i) Spawn();
    EXPECT_EQ(Boss->Count, 10);
    EXPECT_FALSE(Boss->Slots[10].Active);

    // A new level resets the report but not the guns' counters.
    boss7::GunCount = 3;
    boss7::SweepIndex = 7;
    Boss->Reset();
    EXPECT_FALSE(boss7::Report.BossActive);
    EXPECT_EQ(boss7::Report.BossHealth, 1);
    EXPECT_EQ(Boss->Count, 0);
    EXPECT_EQ(boss7::GunCount, 3);
    EXPECT_EQ(boss7::SweepIndex, 7);
}

TEST_F(BrutusTest, EachPartsBoxIsInUseOnOneFrameInSix) {
    struct TCase {
        const char* Part;
        int CX, CY;  // a point of the part's box, from the body's corner
        bool ArmsOut;
        std::vector<int> Frames;
    };
    const TCase cases[] = {
        {"body", 120, 100, false, {1, 2, 8}},
        {"lower body", 120, 197, false, {3, 9}},
        {"left hand", 32, 287, false, {4, 10}},
        {"right hand", 140, 287, false, {5, 11}},
        {"left arm", 12, 78, false, {6, 12}},
        {"right arm", 223, 78, false, {7, 13}},
        // The arms' boxes are half as high while they are out.
        {"left arm low", 12, 96, false, {6, 12}},
        {"left arm low, arms out", 12, 96, true, {}},
        {"right arm high, arms out", 223, 60, true, {7, 13}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Part);
        Boss->Reset();
        Spawn();
        S().ArmsOut = c.ArmsOut;
        std::vector<int> hits;
        for (int frame = 1; frame <= 13; ++frame) {
            Weapon->Reset();
            PutShot(StartX + c.CX - 8, StartY + c.CY - 8, 10);
            Frames(1);
            if (Weapon->ShotCount == 0) hits.push_back(frame);
        }
        EXPECT_EQ(hits, c.Frames);
        EXPECT_EQ(S().HitPoints, 10000 - 10 * int(c.Frames.size()));
        EXPECT_EQ(boss7::Report.BossHealth, S().HitPoints);
    }
}

TEST_F(BrutusTest, TheBodysContactUsesItsDamageOnlyOnTheBodysFrames) {
    Spawn(7);
    PlacePlayer(StartX + 118, StartY + 98, 4, 4);
    Player.Health = 1000;
    std::vector<int> hurt;
    for (int frame = 1; frame <= 14; ++frame) {
        const int before = Player.Health;
        Frames(1);
        if (Player.Health != before) {
            hurt.push_back(frame);
            EXPECT_EQ(before - Player.Health, 7);
        }
    }
    EXPECT_EQ(hurt, (std::vector<int>{1, 2, 8, 14}));
    EXPECT_TRUE(Player.Hurt);
}

TEST_F(BrutusTest, ItWalksEightStepsRightThenTurnsOnAFrameWithoutAStep) {
    Spawn();
    const int x = StartX, y = StartY, ground = StartY + 246;
    Until(500);
    EXPECT_EQ(S().StepPhase, 0);
    EXPECT_EQ(SoundCount(23), 0);

    // Frame 501: the right hand leads, with the servo.
    Until(501);
    EXPECT_EQ(S().StepDir, 2);
    EXPECT_EQ(S().StepPhase, 1);
    EXPECT_EQ(SoundCount(23), 1);
    Until(515);
    EXPECT_TRUE(S().RightGrip);
    EXPECT_LT(S().RightHandY, ground - 40);
    EXPECT_GT(S().Frame[6], 0);  // the gripping hand plays forward
    Until(530);
    EXPECT_EQ(S().RightHandX, x + 108 + 60);
    EXPECT_EQ(S().RightHandY, ground);
    EXPECT_FALSE(S().RightGrip);
    EXPECT_EQ(S().X, x);
    EXPECT_EQ(S().StepPhase, 2);

    // The body rises and comes back down on its way to X + 60.
    Until(545);
    EXPECT_LT(S().Y, y);
    Until(560);
    EXPECT_EQ(S().X, x + 60);
    EXPECT_EQ(S().Y, y);
    EXPECT_EQ(S().StepPhase, 3);
    EXPECT_EQ(SoundCount(23), 2);
    Until(590);
    EXPECT_EQ(S().LeftHandX, x + 60);
    EXPECT_EQ(S().LeftHandY, ground);
    EXPECT_EQ(S().StepPhase, 0);
    EXPECT_EQ(S().Steps, 1);

    // Eight steps of 90 frames; the ninth start finds the count and turns round instead.
    Until(1220);
    EXPECT_EQ(S().X, x + 480);
    EXPECT_EQ(S().Steps, 8);
    EXPECT_EQ(SoundCount(23), 16);
    Until(1221);
    EXPECT_EQ(S().StepDir, 0);
    EXPECT_EQ(S().StepPhase, 0);
    EXPECT_EQ(S().Steps, 0);
    EXPECT_TRUE(S().GoLeft);
    EXPECT_FALSE(S().GoRight);
    EXPECT_EQ(SoundCount(23), 17);
    EXPECT_EQ(S().X, x + 480);
    Until(1222);
    EXPECT_EQ(S().StepDir, 1);
    EXPECT_EQ(S().StepPhase, 1);
    EXPECT_EQ(S().LeftHandX, x + 480 - 2);
    EXPECT_EQ(SoundCount(23), 18);

    // Eight steps back to the start, then right again.
    Until(1941);
    EXPECT_EQ(S().X, x);
    EXPECT_EQ(S().LeftHandX, x);
    EXPECT_EQ(S().RightHandX, x + 108);
    Until(1943);
    EXPECT_EQ(S().StepDir, 2);
    EXPECT_EQ(S().RightHandX, x + 108 + 2);
}

TEST_F(BrutusTest, AWreckFinishesTheStepItHadBegunAndStartsNoOther) {
    Spawn();
    Until(510);
    S().HitPoints = 0;
    Until(700);
    EXPECT_EQ(S().X, StartX + 60);
    EXPECT_EQ(S().LeftHandX, StartX + 60);
    EXPECT_EQ(S().RightHandX, StartX + 168);
    EXPECT_EQ(S().Steps, 1);
    EXPECT_EQ(S().StepPhase, 0);
    EXPECT_EQ(SoundCount(23), 2);
    EXPECT_TRUE(S().Active);
}

TEST_F(BrutusTest, TheArmsComeOutAndTheFlailsAreThrownThreeTimesInACycleOf1100Frames) {
    SpawnStanding();
    Until(799);
    EXPECT_FALSE(S().ArmsOut);
    Until(800);
    EXPECT_TRUE(S().ArmsOut);
    // Out to the last frame but one, held there until the flails come out.
    Until(802);
    EXPECT_EQ(S().Frame[5], ArmFrames - 2);
    Until(899);
    EXPECT_EQ(S().Frame[5], ArmFrames - 2);
    EXPECT_FALSE(S().FlailsOut);
    Until(901);
    EXPECT_TRUE(S().FlailsOut);
    EXPECT_EQ(S().Frame[5], ArmFrames - 1);

    struct TThrow {
        int At;
    };
    for (const TThrow t : {TThrow{1000}, TThrow{1150}, TThrow{1300}}) {
        SCOPED_TRACE(t.At);
        Until(t.At - 1);
        EXPECT_FALSE(S().Extending);
        RandomState = 4321 + t.At;
        Until(t.At);
        RandomState = 4321 + t.At;
        const int speed = Random(12) + 2;
        EXPECT_EQ(S().FlailSpeed, speed);
        EXPECT_TRUE(S().Extending);
        // Down 8 px a frame until the throw's depth reaches the body's map height plus 160.
        Until(t.At + 39);
        EXPECT_TRUE(S().Extending);
        Until(t.At + 40);
        EXPECT_FALSE(S().Extending);
        EXPECT_EQ(S().LeftFlailDY, StartY + 160);
        EXPECT_EQ(S().LeftFlailDX, -40 * speed);
        EXPECT_EQ(S().RightFlailDX, 40 * speed);
        EXPECT_EQ(S().RightFlailX, StartX + 168 + 39 * speed);  // where it was drawn this frame
        Until(t.At + 80);
        EXPECT_EQ(S().LeftFlailDX, 0);
        EXPECT_EQ(S().LeftFlailDY, 0);
        EXPECT_EQ(S().RightFlailDX, 0);
    }

    Until(1500);
    EXPECT_FALSE(S().FlailsOut);
    EXPECT_EQ(S().Frame[5], ArmFrames - 2);
    Until(1600);
    EXPECT_FALSE(S().ArmsOut);
    Until(1603);
    EXPECT_EQ(S().Frame[5], 0);
    // The next pass: 1100 frames on.
    Until(1899);
    EXPECT_FALSE(S().ArmsOut);
    Until(1900);
    EXPECT_TRUE(S().ArmsOut);
    Until(2000);
    EXPECT_TRUE(S().FlailsOut);
    Until(2100);
    EXPECT_TRUE(S().Extending);
}

TEST_F(BrutusTest, TheFlailHeadsHurtFiftyAFrameOneHeadAFrame) {
    SpawnStanding(7);
    Until(900);
    ASSERT_TRUE(S().FlailsOut);
    struct TCase {
        const char* Head;
        int PX, PY;
        std::vector<int> Hurts;  // of the next six frames
    };
    // The left head's box on frames whose ArmTimer is even, the right head's on odd ones; neither
    // point is in a part's box.
    const TCase cases[] = {
        {"left", StartX - 28, StartY + 100, {50, 0, 50, 0, 50, 0}},
        {"right", StartX + 212, StartY + 100, {0, 50, 0, 50, 0, 50}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Head);
        PlacePlayer(c.PX, c.PY, 4, 4);
        std::vector<int> hurts;
        for (int i = 0; i < 6; ++i) {
            Player.Health = 1000;
            Frames(1);
            hurts.push_back(1000 - Player.Health);
        }
        EXPECT_EQ(hurts, c.Hurts);
    }
    // Dead, the heads hurt no more.
    PlacePlayer(StartX - 28, StartY + 100, 4, 4);
    S().HitPoints = 0;
    Player.Health = 1000;
    Frames(4);
    EXPECT_EQ(Player.Health, 1000);
}

TEST_F(BrutusTest, AMissileEveryTwelveFramesWhileThePlayerIsNearItsHeight) {
    struct TCase {
        int DY;
        bool Launches;
    };
    const TCase cases[] = {{199, true}, {-199, true}, {200, false}, {-200, false}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.DY);
        Boss->Reset();
        Spawn();
        PlacePlayer(StartX - 400, StartY + c.DY, 10, 10);
        std::vector<TMissileLog> missiles;
        Frames(504, nullptr, &missiles);
        EXPECT_TRUE(missiles.empty());
        Frames(1, nullptr, &missiles);
        if (!c.Launches) {
            // (Until the body rises on its first step.)
            Frames(24, nullptr, &missiles);
            EXPECT_TRUE(missiles.empty());
            continue;
        }
        ASSERT_EQ(missiles.size(), 1u);
        EXPECT_EQ(missiles[0], (TMissileLog{StartX + 84, StartY - 24, 0, 10}));
        Frames(11, nullptr, &missiles);
        EXPECT_EQ(missiles.size(), 1u);
        Frames(1, nullptr, &missiles);
        EXPECT_EQ(missiles.size(), 2u);
    }
}

TEST_F(BrutusTest, TheGunsFireMirroredSweepsInA199FrameWindowOfEvery401) {
    SpawnStanding();
    std::vector<TShotLog> shots;
    Frames(903, &shots);
    EXPECT_TRUE(OfImage(shots, 5).empty());
    Frames(1, &shots);
    ASSERT_EQ(shots.size(), 2u);
    EXPECT_EQ(shots[0], (TShotLog{StartX + 43, StartY + 30, 0, 6, 5, 15, 8, 8, 8, 8}));
    EXPECT_EQ(shots[1], (TShotLog{StartX + 133, StartY + 30, 3, 6, 5, 15, 8, 8, 8, 8}));
    // Frames 901 to 1099 of its life: a pair every 4 frames, each the next step of the sweep.
    shots.clear();
    Frames(1099 - 904, &shots);
    ASSERT_EQ(shots.size(), 2u * 48);
    for (size_t k = 0; k < 48; ++k) {
        const int i = int(k + 1) % 16;
        EXPECT_EQ(shots[2 * k].DX, SweepTable[i].DX) << k;
        EXPECT_EQ(shots[2 * k].DY, SweepTable[i].DY) << k;
        EXPECT_EQ(shots[2 * k + 1].DX, SweepTable[15 - i].DX) << k;
        EXPECT_EQ(shots[2 * k + 1].DY, SweepTable[15 - i].DY) << k;
    }
    // Shut, the sweep starts over; the count left at 3 fires on the next window's first frame.
    shots.clear();
    Frames(1301 - 1099, &shots);
    EXPECT_TRUE(shots.empty());
    EXPECT_EQ(boss7::SweepIndex, 0);
    EXPECT_EQ(boss7::GunCount, 3);
    Frames(1, &shots);
    ASSERT_EQ(shots.size(), 2u);
    EXPECT_EQ(shots[0].DY, 6);
    EXPECT_EQ(shots[0].DX, 0);
}

TEST_F(BrutusTest, OnlyTheRightArmIsDrawnMirroredAndTheFlailChainsAfterTheBody) {
    SpawnStanding();
    Clear();
    Frames(1);
    const int sx = StartX - ScrollX, sy = StartY - ScrollY;
    // The arm strip mirrored as a whole shows its last frame's colours in frame 0.
    EXPECT_EQ(At(sx - 30, sy + 60), Pix(ImageColor(0, 0)));
    EXPECT_EQ(At(sx + 260, sy + 60), Pix(ImageColor(0, ArmFrames - 1)));

    // A thrown left flail: its 24 links from (X - 18, Y + 100) toward the head.
    S().LeftFlailDX = -100;
    S().LeftFlailDY = 50;
    S().RightFlailDX = 100;
    S().RightFlailDY = 50;
    Clear();
    Frames(1);
    const uint16_t link = Pix(ImageColor(3, 0));
    EXPECT_EQ(At(sx - 18, sy + 100), link);
    EXPECT_EQ(At(sx - 22, sy + 102), link);
    EXPECT_EQ(At(sx - 113, sy + 147), link);
    // The right chain over the body.
    EXPECT_EQ(At(sx + 198, sy + 100), link);
}

TEST(ChainLinks, SpreadTheRoundingOverTheLinksStillToCome) {
    struct TCase {
        int Count, X1, X2, Y1, Y2;
        std::vector<std::pair<int, int>> Links;
    };
    const TCase cases[] = {
        {8, 60, 30, 200, 266, {{60, 200}, {57, 208}, {54, 216}, {50, 224}, {46, 232}, {42, 240}, {38, 248}, {34, 257}}},
        {4, 0, 10, 0, -7, {{0, 0}, {2, -1}, {4, -3}, {7, -5}}},
        {1, 5, 100, 5, 100, {{5, 5}}},
        {0, 0, 10, 0, 10, {}},
    };
    for (const TCase& c : cases) {
        std::vector<std::pair<int, int>> links;
        ChainLinks(c.Count, c.X1, c.X2, c.Y1, c.Y2, [&](int32_t x, int32_t y) { links.emplace_back(x, y); });
        EXPECT_EQ(links, c.Links) << c.Count;
    }
}

TEST_F(BrutusTest, ItsWreckScoresOnceShowsFrameTwoAndBurnsEveryThirtyFrames) {
    Player.Score = 100;
    Spawn();
    S().HitPoints = 5;
    // A shot and a missile on the body's box in the first frame.
    const int shot = PutShot(StartX + 100, StartY + 80, 10);
    const int shotX = Weapon->Shots[shot].X, shotY = Weapon->Shots[shot].Y;
    PutMissile(2, StartX + 100, StartY + 60, 20);
    RandomState = 555;
    Frames(1);
    EXPECT_EQ(Player.Score, 100 + 30000);
    EXPECT_EQ(S().Points, 0);
    EXPECT_EQ(S().HitPoints, -25);
    EXPECT_EQ(boss7::Report.BossHealth, -25);
    EXPECT_EQ(S().FlashTimer, 15);
    EXPECT_EQ(S().Frame[0], 2);
    EXPECT_TRUE(S().Active);
    EXPECT_EQ(Boss->Count, 1);

    RandomState = 555;
    HitSpark(RefExplode.get(), shotX, shotY);
    HitSpark(RefExplode.get(), StartX + 100, StartY + 60);
    MissileBurst(RefExplode.get(), StartX + 100, StartY + 60);
    RefExplode->Burst(StartX, StartY + 40, 1);
    RefExplode->Burst(StartX + 100, StartY + 40, 1);
    RefExplode->Burst(StartX + 40, StartY + 80, 2);
    ExpectSameEffects();

    // No more score, no fire, no animation; the bursts every thirty frames, the first one burning.
    Sounds.clear();
    std::vector<TShotLog> shots;
    std::vector<TMissileLog> missiles;
    PlacePlayer(StartX - 400, StartY, 10, 10);
    Frames(28, &shots, &missiles);
    EXPECT_EQ(Explode->Count, RefExplode->Count);
    const uint32_t state = RandomState;
    Frames(1, &shots, &missiles);
    EXPECT_EQ(SoundCount(22), 1);
    RandomState = state;
    RefExplode->Burning = true;
    RefExplode->Burst(StartX, StartY + 50, 0);
    for (const auto& [bx, by] : {std::pair{StartX + 60, StartY + 90}, std::pair{StartX + 110, StartY + 50},
                                 std::pair{StartX, StartY + 246}, std::pair{StartX + 108, StartY + 246}}) {
        RefExplode->Quiet = true;
        RefExplode->Burst(bx, by, 0);
    }
    ExpectSameEffects();
    Sounds.clear();
    Frames(600, &shots, &missiles);
    EXPECT_EQ(Player.Score, 100 + 30000);
    EXPECT_EQ(S().Frame[0], 2);
    EXPECT_TRUE(shots.empty());
    EXPECT_TRUE(missiles.empty());
    EXPECT_EQ(SoundCount(22), 20);  // frames 60 to 630
    EXPECT_EQ(boss7::Report.BossHealth, -25);
}

}  // namespace
