// The giant's fight from its spawn to its burning wreck: it stands for 500 frames, walks eight steps
// right and eight left and starts right again, runs its arm and flail cycle into the second pass,
// launches missiles while the player is near its height and fires its guns in their windows; it is
// hit, dies in the middle of a step, finishes it and burns. Held along the way: the contact box of
// each part and of the flail heads, the hands, arms, body and flails, every missile and shot, the
// servo sounds, the picture, the health report, the score and the wreck's bursts.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <vector>

#include "bosses/giant.h"
#include "fight_fixture_c.h"

namespace {

using namespace fight_fixture_c;
using boss_fixture::ChainLinks;

constexpr int W0 = 240, H0 = 260, BodyFrames = 3;  // the body
constexpr int W1 = 64, H1 = 64, HeadFrames = 2;    // a flail head
constexpr int W2 = 64, H2 = 150, HandFrames = 4, HandDelay = 2;
constexpr int W5 = 120, H5 = 140, ArmFrames = 4;
constexpr int LinkSize = 6;
constexpr int ArmBase = KindBase + 120;  // the colours of the arm set
constexpr int SX = 5950, SY = 160;       // as the spawn script starts it
constexpr int KillFrame = 1960, LastFrame = 2060;

class GiantFight : public FightTest {
protected:
    void SetUp() override {
        FightTest::SetUp();
        boss7::GunCount = boss7::SweepIndex = 0;
        WriteBossSet("brutmain", "brutm",
                     {{W0, H0, BodyFrames, 1},
                      {W1, H1, HeadFrames, 1},
                      {W2, H2, HandFrames, HandDelay},
                      {LinkSize, LinkSize, 1, 1},
                      {LinkSize, LinkSize, 1, 1}});
        WriteBossSet("brutarms", "bruta", {{W5, H5, ArmFrames, 1}}, ArmBase);
        Probe = std::make_unique<TBrutus>(&DXDraw, nullptr, nullptr);
        Probe->LoadSprites(Path);
        Boss = Make<TBrutus>();
    }
    void TearDown() override {
        Boss->Reset();
        boss7::GunCount = boss7::SweepIndex = 0;
        FightTest::TearDown();
    }
    TBrutusSlot& S() { return Boss->Slots[0]; }

    // The next frame, run on a copy of the giant: what it would do to a player, nothing else kept.
    // BodyDamage 0 leaves only the flail heads' contact.
    void ProbeFrame(int BodyDamage) {
        const int32_t Saved[3] = {boss7::Report.BossHealth, boss7::GunCount, boss7::SweepIndex};
        Probe->Slots[0] = S();
        Probe->Slots[0].Damage = BodyDamage;
        Probe->Count = 1;
        Probe->Process(0, 0);
        boss7::Report.BossHealth = Saved[0];
        boss7::GunCount = Saved[1];
        boss7::SweepIndex = Saved[2];
    }

    std::unique_ptr<TBrutus> Boss, Probe;
};

// The colour of frame f of image i of a set written with Base.
uint32_t Color(int image, int frame, int base = KindBase) { return StripColor(base + 20 * image, frame); }

// The box of frame f (the part counter 0 on the first frame, then 1 to 6 round and round) for the
// giant as it stands before the frame.
TArea PartBox(int f, const TBrutusSlot& P) {
    const int Phase = f == 1 ? 0 : (f - 2) % 6 + 1;
    const int ArmH = P.ArmsOut ? (H5 - 64) / 2 : H5 - 64;
    switch (Phase) {
        case 2: return {P.X + 64, P.Y + 180, W0 - 128, 34};
        case 3: return {P.LeftHandX + 16, P.LeftHandY + 16, W2 - 32, H2 - 100};
        case 4: return {P.RightHandX + 16, P.RightHandY + 16, W2 - 32, H2 - 100};
        case 5: return {P.X - 16, P.Y + 40, W5 - 64, ArmH};
        case 6: return {P.X + 195, P.Y + 40, W5 - 64, ArmH};
        default: return {P.X + 45, P.Y + 40, W0 - 90, H0 - 140};
    }
}

// What the giant as it stands before a frame draws in it, in order, in Tint (flash) or plain.
std::vector<TPiece> GiantPicture(const TBrutusSlot& P, int ScrollX, bool Tint) {
    auto C = [&](uint32_t c) { return Tint ? FlashTinted(c) : c; };
    std::vector<TPiece> Out;
    auto Chain = [&](int image, int n, int x1, int x2, int y1, int y2) {
        for (const auto& [x, y] : ChainLinks(n, x1, y1, x2, y2))
            Out.push_back({x - ScrollX, y, LinkSize, LinkSize, C(Color(image, 0))});
    };
    Chain(4, 8, P.X + 60, P.LeftHandX + 30, P.Y + 200, P.LeftHandY + 20);
    Chain(4, 8, P.X + 120, P.RightHandX + 46, P.Y + 200, P.RightHandY + 20);
    Out.push_back({P.LeftHandX - ScrollX, P.LeftHandY, W2, H2, C(Color(2, P.Frame[2]))});
    Out.push_back({P.RightHandX - ScrollX, P.RightHandY, W2, H2, C(Color(2, P.Frame[6]))});
    Out.push_back({P.X - 47 - ScrollX, P.Y + 20, W5, H5, C(Color(0, P.Frame[5], ArmBase))});
    // The right arm mirrored: the strip runs backward.
    Out.push_back({P.X + 160 - ScrollX, P.Y + 20, W5, H5, C(Color(0, ArmFrames - 1 - P.Frame[5], ArmBase))});
    Out.push_back({P.X - ScrollX, P.Y, W0, H0, C(Color(0, P.Frame[0]))});
    if (P.LeftFlailDX + P.LeftFlailDY + P.RightFlailDX + P.RightFlailDY > 0) {
        Chain(3, 24, P.X - 18, P.X - 18 + P.LeftFlailDX, P.Y + 100, P.Y + 100 + P.LeftFlailDY);
        Chain(3, 24, P.X + 198, P.X + 198 + P.RightFlailDX, P.Y + 100, P.Y + 100 + P.RightFlailDY);
    }
    if (P.FlailsOut) {
        const uint32_t Head = C(Color(1, P.Frame[1]));
        Out.push_back({P.X - 46 + P.LeftFlailDX - ScrollX, P.Y + 72 + P.LeftFlailDY, W1, H1, Head});
        Out.push_back({P.X + 168 + P.RightFlailDX - ScrollX, P.Y + 72 + P.RightFlailDY, W1, H1, Head});
    }
    return Out;
}

// The walk after a frame: body, hands, direction, phase, steps done and grips.
struct TWalk {
    int Frame, X, Y, LX, LY, RX, RY, Dir, Phase, Steps;
    bool LGrip, RGrip;
};
// The animations and the arm cycle after a frame.
struct TAnim {
    int Frame, Body, LeftHand, RightHand, Arms, Heads, ArmTimer;
    bool ArmsOut, FlailsOut;
};

TEST_F(GiantFight, FromSpawnThroughTwoWalksAndAnArmCycleToTheBurningWreck) {
    EXPECT_FALSE(boss7::Report.BossActive);
    EXPECT_EQ(boss7::Report.BossHealth, 1);
    Boss->Spawn(SX, SY, 1);
    EXPECT_TRUE(boss7::Report.BossActive);
    EXPECT_EQ(boss7::Report.BossHealth, 1);
    EXPECT_EQ(Music, std::vector<int>{6});

    const int LG = SY + 246;  // the hands' ground
    const TWalk Walks[] = {
        {500, SX, SY, SX, LG, SX + 108, LG, 0, 0, 0, false, false},
        // The first step, right: the right hand 2 px a frame, up 4 a frame in the first half,
        // gripping once more than 10 px up, down in the second, letting go below 40 px.
        {501, SX, SY, SX, LG, SX + 110, LG - 4, 2, 1, 0, false, false},
        {503, SX, SY, SX, LG, SX + 114, LG - 12, 2, 1, 0, false, false},
        {504, SX, SY, SX, LG, SX + 116, LG - 16, 2, 1, 0, false, true},
        {514, SX, SY, SX, LG, SX + 136, LG - 56, 2, 1, 0, false, true},
        {515, SX, SY, SX, LG, SX + 138, LG - 52, 2, 1, 0, false, true},
        {519, SX, SY, SX, LG, SX + 146, LG - 36, 2, 1, 0, false, true},
        {520, SX, SY, SX, LG, SX + 148, LG - 32, 2, 1, 0, false, false},
        {528, SX, SY, SX, LG, SX + 164, LG, 2, 1, 0, false, false},
        {530, SX, SY, SX, LG, SX + 168, LG, 2, 2, 0, false, false},
        // The body: up 2 a frame in the first half, down to its ground in the second.
        {531, SX + 2, SY - 2, SX, LG, SX + 168, LG, 2, 2, 0, false, false},
        {544, SX + 28, SY - 28, SX, LG, SX + 168, LG, 2, 2, 0, false, false},
        {545, SX + 30, SY - 26, SX, LG, SX + 168, LG, 2, 2, 0, false, false},
        {558, SX + 56, SY, SX, LG, SX + 168, LG, 2, 2, 0, false, false},
        {560, SX + 60, SY, SX, LG, SX + 168, LG, 2, 3, 0, false, false},
        // The trailing left hand.
        {561, SX + 60, SY, SX + 2, LG - 4, SX + 168, LG, 2, 3, 0, false, false},
        {574, SX + 60, SY, SX + 28, LG - 56, SX + 168, LG, 2, 3, 0, true, false},
        {590, SX + 60, SY, SX + 60, LG, SX + 168, LG, 2, 0, 1, false, false},
        {591, SX + 60, SY, SX + 60, LG, SX + 170, LG - 4, 2, 1, 1, false, false},
        // Eight steps of 90 frames; the ninth frame of choice turns it round without a step.
        {1220, SX + 480, SY, SX + 480, LG, SX + 588, LG, 2, 0, 8, false, false},
        {1221, SX + 480, SY, SX + 480, LG, SX + 588, LG, 0, 0, 0, false, false},
        {1222, SX + 480, SY, SX + 478, LG - 4, SX + 588, LG, 1, 1, 0, false, false},
        {1251, SX + 480, SY, SX + 420, LG, SX + 588, LG, 1, 2, 0, false, false},
        {1252, SX + 478, SY - 2, SX + 420, LG, SX + 588, LG, 1, 2, 0, false, false},
        {1281, SX + 420, SY, SX + 420, LG, SX + 588, LG, 1, 3, 0, false, false},
        {1311, SX + 420, SY, SX + 420, LG, SX + 528, LG, 1, 0, 1, false, false},
        {1941, SX, SY, SX, LG, SX + 108, LG, 1, 0, 8, false, false},
        {1942, SX, SY, SX, LG, SX + 108, LG, 0, 0, 0, false, false},
        {1943, SX, SY, SX, LG, SX + 110, LG - 4, 2, 1, 0, false, false},
        // Killed on frame 1960, it finishes the step and starts no other.
        {1972, SX, SY, SX, LG, SX + 168, LG, 2, 2, 0, false, false},
        {2002, SX + 60, SY, SX, LG, SX + 168, LG, 2, 3, 0, false, false},
        {2032, SX + 60, SY, SX + 60, LG, SX + 168, LG, 2, 0, 1, false, false},
        {LastFrame, SX + 60, SY, SX + 60, LG, SX + 168, LG, 2, 0, 1, false, false},
    };
    const TAnim Anims[] = {
        // The body loops its 3 frames; the right hand plays forward every 2 frames while gripping,
        // back to 0 after; the arms come out at 800 and hold on their last frame but one, on their
        // last while the flail heads are out (from 900, looping their 2 frames).
        {1, 1, 0, 0, 0, 0, 1, false, false},
        {2, 2, 0, 0, 0, 0, 2, false, false},
        {3, 0, 0, 0, 0, 0, 3, false, false},
        {505, 505 % 3, 0, 0, 0, 0, 505, false, false},
        {506, 506 % 3, 0, 1, 0, 0, 506, false, false},
        {508, 508 % 3, 0, 2, 0, 0, 508, false, false},
        {510, 510 % 3, 0, 3, 0, 0, 510, false, false},
        {512, 512 % 3, 0, 3, 0, 0, 512, false, false},
        {520, 520 % 3, 0, 3, 0, 0, 520, false, false},
        {522, 522 % 3, 0, 2, 0, 0, 522, false, false},
        {526, 526 % 3, 0, 0, 0, 0, 526, false, false},
        {799, 799 % 3, 0, 0, 0, 0, 799, false, false},
        {800, 800 % 3, 0, 0, 0, 0, 800, true, false},
        {801, 801 % 3, 0, 0, 1, 0, 801, true, false},
        {802, 802 % 3, 0, 0, 2, 0, 802, true, false},
        {803, 803 % 3, 0, 0, 2, 0, 803, true, false},
        {900, 900 % 3, 0, 0, 2, 0, 900, true, true},
        {901, 901 % 3, 0, 0, 3, 1, 901, true, true},
        {902, 902 % 3, 0, 0, 3, 0, 902, true, true},
        {1500, 1500 % 3, 3, 0, 2, 0, 1500, true, false},
        {1501, 1501 % 3, 3, 0, 2, 0, 1501, true, false},
        {1600, 1600 % 3, 3, 0, 2, 0, 1600, false, false},
        {1601, 1601 % 3, 3, 0, 1, 0, 1601, false, false},
        {1602, 1602 % 3, 2, 0, 0, 0, 1602, false, false},
        // (The left hand leads the steps to the left, from 1492 and 1582.)
        // The arm cycle goes back from 1700 to 600: passes of 1100 frames.
        {1700, 1700 % 3, 0, 0, 0, 0, 1700, false, false},
        {1701, 1701 % 3, 0, 0, 0, 0, 601, false, false},
        {1900, 1900 % 3, 0, 0, 0, 0, 800, true, false},
        // The wreck shows body frame 2; its arms keep coming out, its arm cycle stops.
        {KillFrame, 2, 0, 3, 2, 0, 859, true, false},
        {LastFrame, 2, 0, 0, 2, 0, 859, true, false},
    };
    const THitCase Hits[] = {
        {2, false, SX + 100, SY + 100, 100, 9900},          // the body's box
        {3, true, SX + 100, SY + 170, 200, 9700},           // a missile on the lower body
        {4, false, SX + 100, SY + 100, 100, 9700},          // the body, on the left hand's frame
        {KillFrame, false, SX + 16, LG + 16 + 3, 50, -30},  // the left hand's frame
    };
    auto Tinted = [](int f) { return (f >= 2 && f <= 18) || (f >= KillFrame && f <= KillFrame + 3); };
    const std::map<int, int> Health = {{1, 10000},       {2, 9900},       {3, 9700}, {KillFrame - 1, 9700},
                                       {KillFrame, -30}, {LastFrame, -30}};

    struct TFired {
        int Frame;
        TShotLog Shot;
    };
    struct TLaunched {
        int Frame;
        TMissileLog Missile;
    };
    std::vector<TFired> Shots, ExpectedShots;
    std::vector<TLaunched> Launched, ExpectedLaunched;
    std::vector<int> ServoFrames;
    std::vector<std::pair<uint32_t, TBrutusSlot>> Burns;  // the random state before a burning frame, the giant after
    uint32_t KillRandom = 0;
    int FlailSpeed = 0;
    size_t NextWalk = 0, NextAnim = 0;
    for (int f = 1; f <= LastFrame; ++f) {
        SCOPED_TRACE("frame " + std::to_string(f));
        // Far to the left; within 200 px of the body's height but from frame 801 to 1000.
        PlacePlayer(SX - 1000, f > 800 && f <= 1000 ? 3000 : SY + 100, 40, 60);
        const TBrutusSlot Before = S();
        // The box of the frame: the part's, then (heads out) the heads', one a frame.
        if (f <= 7 || f == 520 || f == 521 || f == 804 || f == 805 || f == 1021 || f == KillFrame + 1 ||
            f == LastFrame) {
            ExpectContactBox([&] { ProbeFrame(1); }, f > KillFrame ? TArea{} : PartBox(f, Before), 1,
                             PartBox(f, Before));
        }
        if (f == 1021 || f == 1022) {
            const bool Right = (f - 1) % 2 != 0;  // the arm timer before the frame is odd
            const int hx = Right ? Before.X + 168 + Before.RightFlailDX : Before.X - 46 + Before.LeftFlailDX;
            const int hy = Before.Y + 72 + (Right ? Before.RightFlailDY : Before.LeftFlailDY);
            ExpectContactBox([&] { ProbeFrame(0); }, {hx + 16, hy + 16, W1 - 32, H1 - 32}, 50);
        }
        if (f == KillFrame) {
            S().HitPoints = 20;
            Explode->Reset();
            KillRandom = RandomState;
        }
        PutHits(Hits, f);
        const uint32_t RandomBefore = RandomState;
        const size_t SoundsBefore = Sounds.size();
        const int ScrollX = Before.X - 200;
        Clear();
        Boss->Process(ScrollX, 0);
        for (size_t i = SoundsBefore; i < Sounds.size(); ++i)
            if (Sounds[i].first == 23) {
                EXPECT_EQ(Sounds[i].second, 0);
                ServoFrames.push_back(f);
            }
        for (const TShotLog& s : TakeShots()) Shots.push_back({f, s});
        for (const TMissileLog& m : TakeMissiles()) Launched.push_back({f, m});
        for (const THitCase& h : Hits)
            if (h.Frame == f) {
                EXPECT_EQ(S().HitPoints, h.HitPoints);
                Weapon->Reset();
            }
        if (auto h = Health.find(f); h != Health.end()) { EXPECT_EQ(boss7::Report.BossHealth, h->second); }
        // The body's top-left pixel, plain or in the flash tint; the whole picture now and then.
        const uint32_t BodyColor = Color(0, Before.Frame[0]);
        EXPECT_EQ(At(200, Before.Y), Pix(Tinted(f) ? FlashTinted(BodyColor) : BodyColor));
        if (f == 1 || f == 1021 || f == LastFrame) {
            EXPECT_EQ(PictureMismatches(DXDraw.Surface, GiantPicture(Before, ScrollX, Tinted(f))), 0);
        }
        if (f == 1000) FlailSpeed = S().FlailSpeed;
        if (f > KillFrame && S().BurnTimer == 0) Burns.emplace_back(RandomBefore, S());

        // What the frame launched, by the giant's place after it (its walk is held above).
        if (f % 12 == 1 && f > 500 && !(f > 800 && f <= 1000) && f < KillFrame)
            ExpectedLaunched.push_back({f, {S().X + 84, S().Y - 24, 0, 10}});
        if (NextWalk < std::size(Walks) && Walks[NextWalk].Frame == f) {
            const TWalk& w = Walks[NextWalk++];
            EXPECT_EQ(S().X, w.X);
            EXPECT_EQ(S().Y, w.Y);
            EXPECT_EQ(S().LeftHandX, w.LX);
            EXPECT_EQ(S().LeftHandY, w.LY);
            EXPECT_EQ(S().RightHandX, w.RX);
            EXPECT_EQ(S().RightHandY, w.RY);
            EXPECT_EQ(S().StepDir, w.Dir);
            EXPECT_EQ(S().StepPhase, w.Phase);
            EXPECT_EQ(S().Steps, w.Steps);
            EXPECT_EQ(S().LeftGrip, w.LGrip);
            EXPECT_EQ(S().RightGrip, w.RGrip);
        }
        if (NextAnim < std::size(Anims) && Anims[NextAnim].Frame == f) {
            const TAnim& a = Anims[NextAnim++];
            EXPECT_EQ(S().Frame[0], a.Body);
            EXPECT_EQ(S().Frame[2], a.LeftHand);
            EXPECT_EQ(S().Frame[6], a.RightHand);
            EXPECT_EQ(S().Frame[5], a.Arms);
            EXPECT_EQ(S().Frame[1], a.Heads);
            EXPECT_EQ(S().ArmTimer, a.ArmTimer);
            EXPECT_EQ(S().ArmsOut, a.ArmsOut);
            EXPECT_EQ(S().FlailsOut, a.FlailsOut);
        }
        // The first throw: 8 px down and FlailSpeed out a frame for 40 frames, to Y + 160; then back.
        struct TFlail {
            int Frame, K;  // DY = 8 K, DX = FlailSpeed K
            bool Out;
        };
        static constexpr TFlail Flails[] = {{1000, 0, true},   {1001, 1, true},  {1020, 20, true}, {1040, 40, false},
                                            {1041, 39, false}, {1079, 1, false}, {1080, 0, false}};
        for (const TFlail& t : Flails)
            if (t.Frame == f) {
                EXPECT_TRUE(FlailSpeed >= 2 && FlailSpeed <= 13) << FlailSpeed;
                EXPECT_EQ(S().Extending, t.Out);
                EXPECT_EQ(S().LeftFlailDY, 8 * t.K);
                EXPECT_EQ(S().RightFlailDY, 8 * t.K);
                EXPECT_EQ(S().LeftFlailDX, -FlailSpeed * t.K);
                EXPECT_EQ(S().RightFlailDX, FlailSpeed * t.K);
            }
        if (f == 1150 || f == 1300) {
            EXPECT_TRUE(S().Extending);
            EXPECT_TRUE(S().FlailSpeed >= 2 && S().FlailSpeed <= 13);
        }
        // The guns: after frame 700 a cycle of 401 frames whose frames 201 to 399 are open; a pair
        // every 4 open frames, the count carried from one window to the next.
        static constexpr int Windows[][2] = {{904, 49}, {1302, 50}, {1704, 50}};
        for (const auto& [first, pairs] : Windows)
            if (f >= first && f < first + 4 * pairs && (f - first) % 4 == 0) {
                const int k = (f - first) / 4;
                const TStep L = Sweep[k % 16], R = Sweep[15 - k % 16];
                ExpectedShots.push_back({f, {S().X + 43, S().Y + 30, L.DX, L.DY, 5, 15, 8, 8, 8, 8}});
                ExpectedShots.push_back({f, {S().X + 133, S().Y + 30, R.DX, R.DY, 5, 15, 8, 8, 8, 8}});
            }
        if (f == KillFrame) {
            EXPECT_EQ(Player.Score, 30000);
            EXPECT_EQ(S().Points, 0);
        }
    }
    EXPECT_EQ(NextWalk, std::size(Walks));
    EXPECT_EQ(NextAnim, std::size(Anims));
    EXPECT_EQ(Player.Score, 30000) << "scored once";
    EXPECT_TRUE(boss7::Report.BossActive);
    EXPECT_EQ(Boss->Count, 1) << "the wreck stays";

    ASSERT_EQ(Shots.size(), ExpectedShots.size());
    for (size_t i = 0; i < Shots.size(); ++i) {
        EXPECT_EQ(Shots[i].Frame, ExpectedShots[i].Frame) << i;
        EXPECT_EQ(Shots[i].Shot, ExpectedShots[i].Shot) << i;
    }
    ASSERT_EQ(Launched.size(), 25u + 80u);
    ASSERT_EQ(Launched.size(), ExpectedLaunched.size());
    for (size_t i = 0; i < Launched.size(); ++i) {
        EXPECT_EQ(Launched[i].Frame, ExpectedLaunched[i].Frame) << i;
        EXPECT_EQ(Launched[i].Missile, ExpectedLaunched[i].Missile) << i;
    }
    // The servo: as each step begins and as its body arrives; on the frames that turn it round; and
    // on the wreck's last body arrival.
    std::vector<int> Servo;
    for (int s = 0; s < 8; ++s) Servo.insert(Servo.end(), {501 + 90 * s, 560 + 90 * s});
    Servo.push_back(1221);
    for (int s = 0; s < 8; ++s) Servo.insert(Servo.end(), {1222 + 90 * s, 1281 + 90 * s});
    Servo.insert(Servo.end(), {1942, 1943, 2002});
    EXPECT_EQ(ServoFrames, Servo);

    // The kill: the spark, the three death bursts at the body; every 30 frames the burning burst at
    // the body and four quiet ones, two on the body and one at each hand, where they are then.
    ASSERT_EQ(Burns.size(), 3u);
    RefExplode->Reset();
    RandomState = KillRandom;
    const int a = Random(50), b = Random(50);
    RefExplode->AddExplosion(SX + 16 - b, LG + 19 - a, 0, 0, 5, 0, nullptr, 0);
    RefExplode->Burst(SX, SY + 40, 1);
    RefExplode->Burst(SX + 100, SY + 40, 1);
    RefExplode->Burst(SX + 40, SY + 80, 2);
    for (const auto& [state, P] : Burns) {
        RandomState = state;
        RefExplode->Burning = true;
        RefExplode->Burst(P.X, P.Y + 50, 0);
        for (const auto& [x, y] : {std::pair{P.X + 60, P.Y + 90}, std::pair{P.X + 110, P.Y + 50},
                                   std::pair{P.LeftHandX, P.LeftHandY}, std::pair{P.RightHandX, P.RightHandY}}) {
            RefExplode->Quiet = true;
            RefExplode->Burst(x, y, 0);
        }
    }
    ExpectSameEffects();
    EXPECT_EQ(Burns[0].second.X, SX + 34) << "the first burning frame, 1989, in the body's move";
}

}  // namespace
