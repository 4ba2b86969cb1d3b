// The final boss's fight from its spawn to the pilot's release: it waits 600 frames, opens and holds,
// rises to the top of the map, patrols into its second attack cycle, is hit, dies on a volley frame
// and hands the fight to its pilot. Held along the way: the contact box of each stage and of the
// tick's parity, the hit flash and shake, the stages and animations, every beak, missile pair and
// volley, the health the level reads, the score, the twelve pieces and the bursts.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

#include "bosses/final_boss.h"
#include "bosses/final_pilot.h"
#include "fight_fixture_c.h"

namespace {

using namespace fight_fixture_c;

constexpr int W = 640, H = 300, BodyFrames = 4, BodyDelay = 2;
constexpr int EngineFrames = 3;
constexpr int SX = 7150, SY = 64;  // as the spawn script starts it
constexpr int ScrollX = 6900, ScrollY = 0;
constexpr int Tick0 = 10;  // the tick carried over from earlier fights
constexpr int KillFrame = 1611, LastFrame = 1670;

class FinalBossFight : public FightTest {
protected:
    void SetUp() override {
        FightTest::SetUp();
        WriteBossSet("bbreath", "bbr", {{W, H, BodyFrames, BodyDelay}, {32, 32, 1, 1}, {64, 48, EngineFrames, 1}});
        std::vector<TImage> pieces;
        for (int k = 0; k < 12; ++k) pieces.push_back({16 + k, 16, 3, 2});
        WriteBossSet("bbreathd", "bbrd", pieces);
        WriteBossSet("fbpilot", "fbp", std::vector<TImage>(6, TImage{100, 120, 8, 2}));
        WriteBossSet("fbpilotd", "fbpd", {{24, 24, 3, 2}});
        WriteBossSet("lbeak", "lbk", {{96, 64, 4, 1}, {96, 64, 2, 1}});
        WriteBossSet("lbeakd", "lbkd", {{24, 24, 3, 2}});
        Probe = std::make_unique<TBirdBreath>(&DXDraw, nullptr, nullptr);
        Probe->LoadSprites(Path);
        Pilot = std::make_unique<TFBpilot>(&DXDraw, Explode.get(), Jewel.get());
        Pilot->Weapon = Weapon.get();
        Pilot->LoadSprites(Path);
        Beaks = std::make_unique<TLaserbeak>(&DXDraw, Explode.get(), Jewel.get());
        Beaks->LoadSprites(Path);
        Boss = Make<TBirdBreath>();
        Boss->FBpilot = Pilot.get();
        Boss->Laserbeak = Beaks.get();
        boss8::BirdBreathTick = Tick0;
    }
    void TearDown() override {
        Boss->Reset();
        boss8::BirdBreathTick = 0;
        FightTest::TearDown();
    }
    // The next frame, run on a copy of the machine: what it would do to a player, nothing else kept.
    void ProbeFrame() {
        const int32_t Tick = boss8::BirdBreathTick;
        static_cast<TBirdBreathRecord&>(*Probe) = *Boss;
        Probe->ShakeX = Boss->ShakeX;
        Probe->ShakeY = Boss->ShakeY;
        Probe->Process(ScrollX, ScrollY);
        boss8::BirdBreathTick = Tick;
    }

    std::unique_ptr<TBirdBreath> Boss, Probe;
    std::unique_ptr<TFBpilot> Pilot;
    std::unique_ptr<TLaserbeak> Beaks;
};

// The machine's X after frame f of the fight: still until it patrols from frame 1049, 2 px a frame
// left to below ScrollX - 250 (frame 1299), right until its right edge is past ScrollX + 890 (1551),
// then left again.
int PatrolX(int f) {
    if (f < 1049) return SX;
    if (f <= 1299) return SX - 2 * (f - 1048);
    if (f <= 1551) return 6648 + 2 * (f - 1299);
    return 7152 - 2 * (f - 1551);
}

struct TStageAt {
    int Frame, Stage, Y, BodyFrame, EngineFrame, Hold, Cycle;
    bool Left;
};
struct TLaunch {
    int Frame;
    char What;  // 'b' a beak, 'm' a missile, 'v' a volley shot
    int X, Y;
};

TEST_F(FinalBossFight, FromSpawnThroughItsFourStagesToThePilotsRelease) {
    EXPECT_FALSE(boss8::Report.BossActive);
    EXPECT_EQ(boss8::Report.BossHealth, 1);
    Player.Score = 0;
    Boss->Spawn(SX, SY, 1);
    EXPECT_TRUE(boss8::Report.BossActive);
    EXPECT_EQ(Music, std::vector<int>{6});
    Boss->Spawn(SX + 500, SY, 1);
    EXPECT_EQ(Music, std::vector<int>{6}) << "a second spawn is ignored";
    EXPECT_EQ(Boss->X, SX);

    const TStageAt Stages[] = {
        {1, 0, SY, 0, 0, 0, 0, true},
        {599, 0, SY, 0, 0, 0, 0, true},
        // Opening at 600: the body plays its 4 frames (2 frames each) and holds the last for 180
        // steps; the engines, drawn from the next frame on, loop their 3.
        {600, 1, SY, 0, 0, 0, 0, true},
        {601, 1, SY, 1, 1, 0, 0, true},
        {603, 1, SY, 2, 0, 0, 0, true},
        {605, 1, SY, 3, 2, 0, 0, true},
        {607, 1, SY, 3, 1, 1, 0, true},
        {609, 1, SY, 3, 0, 2, 0, true},
        {964, 1, SY, 3, 1, 179, 0, true},
        // The hold's end already rises a pixel; the rise's end already patrols.
        {965, 2, SY - 1, 3, 2, 180, 0, true},
        {1000, 2, SY - 36, 3, 1, 180, 0, true},
        {1048, 2, -20, 3, 1, 180, 0, true},
        {1049, 3, -21, 3, 2, 180, 1, true},
        {1299, 3, -21, 3, 0, 180, 251, false},
        {1469, 3, -21, 3, 2, 180, 0, false},
        {1470, 3, -21, 3, 0, 180, 1, false},
        {1551, 3, -21, 3, 0, 180, 82, true},
    };
    // The box of a frame, from its tick T: while waiting (X+220, Y+120, W-440, H-90); from the
    // opening on, (X+60, Y+100, W-120, H-240) on odd T and (X+250, Y+120, W-500, H-90) on even T.
    auto Wide = [](int x, int y) { return TArea{x + 60, y + 100, W - 120, H - 240}; };
    auto Narrow = [](int x, int y) { return TArea{x + 250, y + 120, W - 500, H - 90}; };
    const std::map<int, TArea> Boxes = {
        {1, {SX + 220, SY + 120, W - 440, H - 90}},  // T 11
        {2, {SX + 220, SY + 120, W - 440, H - 90}},
        {601, Wide(SX, SY)},  // T 611
        {602, Narrow(SX, SY)},
        {1000, Narrow(SX, SY - 35)},  // rising
        {1001, Wide(SX, SY - 36)},
        {1300, Narrow(6648, -21)},  // patrolling
        {1301, Wide(6650, -21)},
        {KillFrame + 1, {}},  // gone
    };
    const THitCase Hits[] = {
        {2, false, SX + 300, SY + 200, 100, 9900},   // the waiting box
        {601, true, SX + 70, SY + 106, 200, 9700},   // the wide box, outside the narrow one
        {602, false, SX + 70, SY + 106, 100, 9700},  // the same place on a narrow frame
        {604, false, SX + 300, SY + 200, 100, 9600},
        {KillFrame, false, PatrolX(KillFrame - 1) + 100, -21 + 104, 100, -50},
    };
    // The missile's 16 frames of flash are cut short by the shot on 604: 4 frames from there.
    auto Tinted = [](int f) { return (f >= 2 && f <= 5) || (f >= 601 && f <= 607); };

    std::vector<TLaunch> Got;
    uint32_t KillRandom = 0;
    size_t NextStage = 0;
    for (int f = 1; f <= LastFrame; ++f) {
        SCOPED_TRACE("frame " + std::to_string(f));
        PlacePlayer(SX + 300, 3000, 40, 60);  // below it, out of reach
        if (auto b = Boxes.find(f); b != Boxes.end()) {
            ExpectContactBox([&] { ProbeFrame(); }, b->second, 1, Wide(PatrolX(f - 1), -21));
        }
        if (f == KillFrame) {
            Boss->HitPoints = 50;
            Explode->Reset();
        }
        PutHits(Hits, f);
        const TBirdBreathRecord Before = *Boss;
        const uint32_t RandomBefore = RandomState;
        if (f == KillFrame) KillRandom = RandomState;
        Clear();
        Boss->Process(ScrollX, ScrollY);
        // The machine never writes the module's health; the pilot's stays at its full 6000 here.
        EXPECT_EQ(boss8::Report.BossHealth, f <= KillFrame ? 1 : 6000);
        Pilot->Process(ScrollX, ScrollY);
        EXPECT_EQ(boss8::BirdBreathTick, Tick0 + std::min(f, KillFrame));
        for (const TLaserbeakSlot& b : Beaks->Slots)
            if (b.Active) {
                Got.push_back({f, 'b', b.X, b.Y});
                EXPECT_EQ(b.Damage, 1);
            }
        Beaks->Reset();
        for (const TMissileLog& m : TakeMissiles()) {
            Got.push_back({f, 'm', m.X, m.Y});
            EXPECT_EQ(m.Direction, 0);
            EXPECT_EQ(m.Damage, 10);
        }
        for (const TShotLog& s : TakeShots()) {
            Got.push_back({f, 'v', s.X, s.Y});
            EXPECT_EQ((TShotLog{0, 0, 0, s.DY, s.Image, s.Damage, s.InsetX, s.InsetY, s.InsetW, s.InsetH}),
                      (TShotLog{0, 0, 0, 7, 7, 8, 4, 4, 4, 4}));
            // Straight down or a pixel a frame to the side of the volley's first drifting shot.
            EXPECT_TRUE(s.DX >= -1 && s.DX <= 1) << s.DX;
        }
        for (const THitCase& h : Hits)
            if (h.Frame == f) {
                EXPECT_EQ(Boss->HitPoints, h.HitPoints);
                Weapon->Reset();
            }
        // Every hit shakes the drawing by Random(3) each way, drawn after the spark's two numbers.
        if (f == 2) {
            const uint32_t After = RandomState;
            RandomState = RandomBefore;
            const int a = Random(50), b = Random(50);
            RefExplode->AddExplosion(SX + 300 - b, SY + 200 - a, 0, 0, 5, 0, nullptr, 0);
            const int sx = Random(3);
            const int sy = Random(3);
            EXPECT_EQ(Boss->ShakeX, sx);
            EXPECT_EQ(Boss->ShakeY, sy);
            EXPECT_EQ(At(SX + sx - ScrollX, SY + 64 + sy), Pix(FlashTinted(ImageColor(0, 0))));
            EXPECT_EQ(At(SX + sx - ScrollX - 1, SY + 64 + sy), Background);
            EXPECT_EQ(At(SX + sx - ScrollX, SY + 64 + sy - 1), Background);
            RandomState = After;
        }
        if (f == 5 || f == 607) {
            EXPECT_EQ(Boss->ShakeX, 0);
            EXPECT_EQ(Boss->ShakeY, 0);
            EXPECT_EQ(Boss->Variant, 0);
        }
        // The body, plain or tinted, until it is gone.
        if (f < KillFrame) {
            EXPECT_EQ(At(Before.X - ScrollX + 300, Before.Y + 164),
                      Pix(Tinted(f) ? FlashTinted(ImageColor(0, Before.Frame[0])) : ImageColor(0, Before.Frame[0])));
            EXPECT_EQ(Boss->X, PatrolX(f));
        }
        if (NextStage < std::size(Stages) && Stages[NextStage].Frame == f) {
            const TStageAt& s = Stages[NextStage++];
            EXPECT_EQ(Boss->Stage, s.Stage);
            EXPECT_EQ(Boss->Y, s.Y);
            EXPECT_EQ(Boss->Frame[0], s.BodyFrame);
            EXPECT_EQ(Boss->Frame[2], s.EngineFrame);
            EXPECT_EQ(Boss->HoldTimer, s.Hold);
            EXPECT_EQ(Boss->CycleCounter, s.Cycle);
            EXPECT_EQ(Boss->MovingLeft, s.Left);
        }
        if (f == KillFrame - 1) {
            EXPECT_TRUE(Boss->Active);
            EXPECT_EQ(Boss->HitPoints, 9600) << "what the level reads while it lives";
        }
        if (f == KillFrame) {
            EXPECT_FALSE(Boss->Active);
            EXPECT_EQ(Player.Score, 40000);
            // The pilot, out at once, reports its health in the same frame.
            ASSERT_EQ(Pilot->Count, 1);
            const TFBpilotSlot& p = Pilot->Slots[0];
            EXPECT_EQ(p.X, PatrolX(KillFrame - 1) + 255);
            EXPECT_EQ(p.Y, -21 + 30 + 5) << "out at Y + 30, 5 px down in its first frame";
            EXPECT_EQ(p.LandY, 250);
            EXPECT_EQ(p.Speed, 3);
            EXPECT_EQ(p.Damage, 2);
            EXPECT_EQ(p.HitPoints, 6000);
            EXPECT_EQ(boss8::Report.BossHealth, 6000);
        }
    }
    EXPECT_EQ(NextStage, std::size(Stages));
    EXPECT_EQ(Player.Score, 40000) << "scored once";
    EXPECT_TRUE(boss8::Report.BossActive) << "its death leaves the flag set";
    EXPECT_EQ(Pilot->Count, 1);

    // Every launch of the fight. Waiting and opening (to frame 965): a beak when T mod 60 = 1, a
    // missile pair when T mod 40 = 1, from where it waits. Patrolling, in each 421-frame cycle from
    // 1049: its first 120 frames a beak when T mod 30 = 1 and the pair when T mod 40 = 1; then a
    // volley of eight when T mod 20 = 1, also in the frame it dies.
    std::vector<TLaunch> Expected;
    auto Launches = [&](int f, int x, int y, bool patrol) {
        const int T = Tick0 + f;
        if (T % (patrol ? 30 : 60) == 1) Expected.push_back({f, 'b', x + 260, y + 20});
        if (T % 40 == 1) {
            Expected.push_back({f, 'm', x + 260, y + 45});
            Expected.push_back({f, 'm', x + 340, y + 45});
        }
    };
    for (int f = 1; f <= KillFrame; ++f) {
        const int T = Tick0 + f;
        if (f <= 965) Launches(f, SX, SY, false);
        if (f < 1049) continue;
        const int Cycle = (f - 1049) % 421 + 1;
        const int x = PatrolX(f), y = -21;
        if (Cycle <= 120) {
            Launches(f, x, y, true);
        } else if (T % 20 == 1) {
            const int Gun[8][2] = {{70, 100},      {120, 100},     {170, 105},     {210, 115},
                                   {W - 225, 115}, {W - 185, 105}, {W - 135, 100}, {W - 85, 100}};
            for (const auto& g : Gun) Expected.push_back({f, 'v', x + g[0], y + g[1]});
        }
    }
    int Volleys = 0, Pairs = 0, BeakCount = 0;
    for (const TLaunch& e : Expected) {
        Volleys += e.What == 'v';
        Pairs += e.What == 'm';
        BeakCount += e.What == 'b';
    }
    EXPECT_EQ(Volleys, 8 * (15 + 2));
    EXPECT_EQ(Pairs, 2 * (24 + 3 + 3));
    EXPECT_EQ(BeakCount, 16 + 4 + 4);
    ASSERT_EQ(Got.size(), Expected.size());
    for (size_t i = 0; i < Got.size(); ++i) {
        EXPECT_EQ(Got[i].Frame, Expected[i].Frame) << i;
        EXPECT_EQ(Got[i].What, Expected[i].What) << i;
        EXPECT_EQ(Got[i].X, Expected[i].X) << i << " on frame " << Expected[i].Frame;
        EXPECT_EQ(Got[i].Y, Expected[i].Y) << i << " on frame " << Expected[i].Frame;
    }

    // The death: the spark and the shake, then the twelve pieces (each the sign of its step across,
    // its size, its fall of 4 to 7), the four bursts; nothing after it.
    const int KX = PatrolX(KillFrame - 1), KY = -21;
    RandomState = KillRandom;
    RefExplode->Reset();
    const int a = Random(50), b = Random(50);
    RefExplode->AddExplosion(KX + 100 - b, KY + 104 - a, 0, 0, 5, 0, nullptr, 0);
    Random(3);
    Random(3);
    struct TDebris {
        int DX, DY, Spread, Least;
    };
    const TDebris Pieces[12] = {{250, 70, 2, 1},  {276, 85, 2, 1}, {285, 38, 2, 1}, {328, 141, 3, 3},
                                {406, 26, 3, 3},  {288, 26, 2, 1}, {220, 8, 3, 3},  {337, 8, 3, 3},
                                {242, 145, 3, 3}, {33, 27, 3, 3},  {223, 69, 3, 3}, {358, 69, 3, 3}};
    for (int k = 0; k < 12; ++k) {
        const int Sign = Random(2) == 0 ? -1 : 1;
        const int Size = Random(Pieces[k].Spread) + Pieces[k].Least;
        const int Fall = Random(4) + 4;
        RefExplode->AddExplosion(KX + Pieces[k].DX, KY + Pieces[k].DY, Sign * Size, Fall, -1, 0,
                                 Boss->DebrisSprite.get(), k);
    }
    RefExplode->Burst(KX + 260, KY + 200, 2);
    RefExplode->Burst(KX + 150, KY + 64, 1);
    RefExplode->Burst(KX + 260, KY + 120, 1);
    RefExplode->Burst(KX + 370, KY + 64, 1);
    ExpectSameEffects();
}

}  // namespace
