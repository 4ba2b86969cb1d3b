// The final boss: one record that a second spawn leaves alone, its four stages and their timing, the
// hit box of the stage and of the tick's parity, the hit shake, the patrol that turns on bounds taken
// from the camera, the launches and volleys of its cycle, and the death that releases the pilot.
#include <gtest/gtest.h>

#include "bosses/final_boss.h"
#include "bosses/final_pilot.h"
#include "late_bosses_fixture.h"

namespace {

using namespace late_bosses_fixture;

constexpr int BodyW = 640, BodyH = 300, BodyFrames = 4, BodyDelay = 2;
// As the spawn script starts it.
constexpr int StartX = 7150, StartY = 64;
constexpr int ScrollX = 6900, ScrollY = 0;

// A laser beak as it was launched.
struct TBeakLog {
    int X, Y, Damage;
    bool operator==(const TBeakLog&) const = default;
};
std::ostream& operator<<(std::ostream& os, const TBeakLog& b) {
    return os << "beak(" << b.X << "," << b.Y << " damage " << b.Damage << ")";
}

class BirdBreathTest : public LateBossTest {
protected:
    void SetUp() override {
        LateBossTest::SetUp();
        boss8::BirdBreathTick = 0;
        WriteBossSet("bbreath", "bbr", {{BodyW, BodyH, BodyFrames, BodyDelay}, {32, 32, 1, 1}, {64, 48, 3, 1}});
        std::vector<TImage> pieces;
        for (int k = 0; k < 12; ++k) pieces.push_back({16 + k, 16, 3, 2});
        WriteBossSet("bbreathd", "bbrd", pieces);
        WriteBossSet("fbpilot", "fbp", std::vector<TImage>(6, TImage{100, 120, 8, 2}));
        WriteBossSet("fbpilotd", "fbpd", {{24, 24, 3, 2}});
        WriteBossSet("lbeak", "lbk", {{96, 64, 4, 1}, {96, 64, 2, 1}});
        WriteBossSet("lbeakd", "lbkd", {{24, 24, 3, 2}});
        Pilot = std::make_unique<TFBpilot>(&DXDraw, Explode.get(), Jewel.get());
        Pilot->Weapon = Weapon.get();
        Pilot->LoadSprites(Path);
        Beaks = std::make_unique<TLaserbeak>(&DXDraw, Explode.get(), Jewel.get());
        Beaks->Weapon = Weapon.get();
        Beaks->LoadSprites(Path);
        Boss = Make<TBirdBreath>();
        Boss->FBpilot = Pilot.get();
        Boss->Laserbeak = Beaks.get();
    }
    void TearDown() override {
        boss8::BirdBreathTick = 0;
        LateBossTest::TearDown();
    }

    void Spawn() { Boss->Spawn(StartX, StartY, 1); }
    // A machine already patrolling at the top of the map, its cycle at its start.
    void SpawnPatrolling(int x) {
        Spawn();
        Boss->Stage = 3;
        Boss->Y = -21;
        Boss->X = x;
        Boss->LifeTimer = 2000;
    }
    // The beaks launched since the last call, in order; the pool is emptied.
    std::vector<TBeakLog> TakeBeaks() {
        std::vector<TBeakLog> out;
        for (const TLaserbeakSlot& b : Beaks->Slots)
            if (b.Active) out.push_back({b.X, b.Y, b.Damage});
        Beaks->Reset();
        return out;
    }
    void Frames(int n, std::vector<TShotLog>* shots = nullptr, std::vector<TMissileLog>* missiles = nullptr,
                std::vector<TBeakLog>* beaks = nullptr, int scrollX = ScrollX) {
        for (int i = 0; i < n; ++i) {
            Run(*Boss, 1, shots, missiles, scrollX, ScrollY);
            for (const TBeakLog& b : TakeBeaks())
                if (beaks) beaks->push_back(b);
        }
    }
    void Until(int life) { Frames(life - Boss->LifeTimer); }

    std::unique_ptr<TFBpilot> Pilot;
    std::unique_ptr<TLaserbeak> Beaks;
    std::unique_ptr<TBirdBreath> Boss;
};

TEST_F(BirdBreathTest, SpawnStartsOneFightAndIgnoresASecondSpawn) {
    EXPECT_FALSE(boss8::Report.BossActive);
    EXPECT_EQ(boss8::Report.BossHealth, 1);
    Spawn();
    EXPECT_TRUE(boss8::Report.BossActive);
    EXPECT_EQ(Music, std::vector<int>{6});
    EXPECT_TRUE(Boss->Active);
    EXPECT_EQ(Boss->Points, 40000);
    EXPECT_EQ(Boss->HitPoints, 10000);
    EXPECT_EQ(Boss->MissileLock, -1);
    EXPECT_TRUE(Boss->MovingLeft);
    EXPECT_EQ(Boss->Stage, 0);
    EXPECT_EQ(Boss->Width[0], BodyW);
    EXPECT_EQ(Boss->NumFrames[0], BodyFrames);
    EXPECT_EQ(Boss->FrameDelay[0], BodyDelay);
    EXPECT_EQ(Boss->NumFrames[2], 3);

    Boss->Spawn(100, 100, 9);
    EXPECT_EQ(Music.size(), 1u);
    EXPECT_EQ(Boss->X, StartX);
    EXPECT_EQ(Boss->Damage, 1);

    // A hit takes from the machine's own health; the module's is left for the pilot.
    PutShot(StartX + 312, StartY + 192, 10);
    Frames(1);
    EXPECT_EQ(Boss->HitPoints, 9990);
    EXPECT_EQ(boss8::Report.BossHealth, 1);

    boss8::BirdBreathTick = 77;
    Boss->Reset();
    EXPECT_FALSE(boss8::Report.BossActive);
    EXPECT_EQ(boss8::Report.BossHealth, 1);
    EXPECT_FALSE(Boss->Active);
    EXPECT_EQ(Boss->HitPoints, 0);
    EXPECT_EQ(Boss->Width[0], 0);
    EXPECT_EQ(Boss->ShakeX, 0);
    EXPECT_EQ(boss8::BirdBreathTick, 77);
    // Nothing runs without a live record, not even the tick.
    Frames(3);
    EXPECT_EQ(boss8::BirdBreathTick, 77);
}

TEST_F(BirdBreathTest, ItOpensAtFrame600HoldsFor180StepsRisesToTheTopAndPatrols) {
    Spawn();
    Until(599);
    EXPECT_EQ(Boss->Stage, 0);
    EXPECT_EQ(Boss->Frame[0], 0);
    Until(600);
    EXPECT_EQ(Boss->Stage, 1);
    // Three steps of two frames to the last frame, then 180 held steps of two frames each.
    Until(607);
    EXPECT_EQ(Boss->Frame[0], BodyFrames - 1);
    EXPECT_EQ(Boss->HoldTimer, 1);
    Until(964);
    EXPECT_EQ(Boss->Stage, 1);
    EXPECT_EQ(Boss->HoldTimer, 179);
    EXPECT_EQ(Boss->Y, StartY);
    // The frame that ends the hold already rises.
    Until(965);
    EXPECT_EQ(Boss->Stage, 2);
    EXPECT_EQ(Boss->Y, StartY - 1);
    Until(1048);
    EXPECT_EQ(Boss->Y, -20);
    EXPECT_EQ(Boss->Stage, 2);
    EXPECT_EQ(Boss->X, StartX);
    // The frame that ends the rise already patrols.
    Until(1049);
    EXPECT_EQ(Boss->Y, -21);
    EXPECT_EQ(Boss->Stage, 3);
    EXPECT_EQ(Boss->X, StartX - 2);
    EXPECT_EQ(Boss->CycleCounter, 1);
}

TEST_F(BirdBreathTest, WaitingAndOpeningItLaunchesABeakEvery60TicksAndMissilePairsEvery40) {
    Spawn();
    std::vector<TMissileLog> missiles;
    std::vector<TBeakLog> beaks;
    Frames(1, nullptr, &missiles, &beaks);
    EXPECT_EQ(beaks, (std::vector<TBeakLog>{TBeakLog{StartX + 260, StartY + 20, 1}}));
    EXPECT_EQ(missiles,
              (std::vector<TMissileLog>{{StartX + 260, StartY + 45, 0, 10}, {StartX + 340, StartY + 45, 0, 10}}));
    // Up to the end of the opening: ticks 1 to 964.
    Frames(963, nullptr, &missiles, &beaks);
    EXPECT_EQ(beaks.size(), 17u);         // 1, 61, ..., 961
    EXPECT_EQ(missiles.size(), 2u * 25);  // 1, 41, ..., 961
    // None while it rises.
    beaks.clear();
    missiles.clear();
    Frames(1048 - 964, nullptr, &missiles, &beaks);
    EXPECT_TRUE(beaks.empty());
    EXPECT_TRUE(missiles.empty());
}

TEST_F(BirdBreathTest, TheHitBoxGoesWithTheStageAndFromTheOpeningOnWithTheTicksParity) {
    struct TCase {
        const char* Name;
        int Stage, Tick;  // the tick before the frame
        int PX, PY;       // the shot's middle, from the machine's corner
        bool Hits;
    };
    // Waiting (X+220, Y+120, W-440, H-90); odd ticks (X+60, Y+100, W-120, H-240); even ticks
    // (X+250, Y+120, W-500, H-90).
    const TCase cases[] = {
        {"waiting, middle", 0, 0, 320, 200, true},      {"waiting, left wing", 0, 0, 100, 130, false},
        {"waiting, right edge", 0, 1, 425, 200, false}, {"odd, left wing", 1, 0, 100, 130, true},
        {"odd, below", 1, 2, 320, 200, false},          {"even, middle", 1, 1, 320, 200, true},
        {"even, left wing", 3, 1, 100, 130, false},     {"even, right of it", 2, 5, 400, 200, false},
        {"odd, right wing", 2, 4, 575, 130, true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Boss->Reset();
        Weapon->Reset();
        Spawn();
        Boss->Stage = c.Stage;
        boss8::BirdBreathTick = c.Tick;
        const int x = Boss->X, y = Boss->Y;
        PutShot(x + c.PX - 8, y + c.PY - 8, 10);
        // Contact uses the same box.
        PlacePlayer(x + c.PX - 2, y + c.PY + 40 - 2, 4, 4);
        if (c.Stage != 0) PlacePlayer(-5000, -5000, 4, 4);
        Player.Health = 100;
        RandomState = 31;
        Frames(1);
        EXPECT_EQ(Boss->HitPoints, c.Hits ? 9990 : 10000);
        EXPECT_EQ(Boss->Variant, c.Hits ? 1 : 0);
        if (c.Stage == 0) { EXPECT_EQ(Player.Health, c.Hits ? 99 : 100); }
    }
}

TEST_F(BirdBreathTest, AShotAndAMissileInOneFrameBothCountAndEachShakesTheDrawing) {
    Spawn();
    const int shot = PutShot(StartX + 312, StartY + 192, 25);
    const int shotX = Weapon->Shots[shot].X, shotY = Weapon->Shots[shot].Y;
    PutMissile(4, StartX + 300, StartY + 180, 40);
    RandomState = 808;
    Clear();
    Frames(1);
    EXPECT_EQ(Boss->HitPoints, 10000 - 25 - 40);
    EXPECT_EQ(Boss->FlashTimer, 15);  // the missile's flash, set after the shot's
    EXPECT_FALSE(Weapon->Missiles[4].Active);

    RandomState = 808;
    HitSpark(RefExplode.get(), shotX, shotY);
    Random(3);
    Random(3);
    HitSpark(RefExplode.get(), StartX + 300, StartY + 180);
    MissileBurst(RefExplode.get(), StartX + 300, StartY + 180);
    const int sx = Random(3);
    const int sy = Random(3);
    EXPECT_EQ(Boss->ShakeX, sx);
    EXPECT_EQ(Boss->ShakeY, sy);
    // The missile pair of tick 1 launched after the hits.
    RefMissiles->Spawn(StartX + 260, StartY + 45, 0, 10);
    RefMissiles->Spawn(StartX + 340, StartY + 45, 0, 10);
    ExpectSameEffects();

    // The body is drawn 64 px below the machine's corner, shaken, in the flash tint.
    const int bx = StartX - ScrollX + sx, by = StartY - ScrollY + 64 + sy;
    EXPECT_NE(At(bx, by), Background);
    EXPECT_EQ(At(bx - 1, by + 10), Background);
    EXPECT_EQ(At(bx + 10, by - 1), Background);
    EXPECT_NE(At(bx + 10, by + 10), Pix(ImageColor(0, 0)));

    // The flash ends, and with it the shake.
    Frames(15);
    EXPECT_EQ(Boss->Variant, 0);
    EXPECT_EQ(Boss->ShakeX, 0);
    EXPECT_EQ(Boss->ShakeY, 0);
}

TEST_F(BirdBreathTest, ThePatrolTurnsOnBoundsTakenFromTheCamera) {
    struct TCase {
        int Scroll;
    };
    for (const TCase c : {TCase{ScrollX}, TCase{ScrollX + 333}}) {
        SCOPED_TRACE(c.Scroll);
        Boss->Reset();
        // Its own left edge 248 px left of the camera, moving left.
        SpawnPatrolling(c.Scroll - 248);
        Frames(1, nullptr, nullptr, nullptr, c.Scroll);
        EXPECT_EQ(Boss->X, c.Scroll - 250);
        EXPECT_TRUE(Boss->MovingLeft);
        Frames(1, nullptr, nullptr, nullptr, c.Scroll);
        EXPECT_EQ(Boss->X, c.Scroll - 252);
        EXPECT_FALSE(Boss->MovingLeft);
        Frames(1, nullptr, nullptr, nullptr, c.Scroll);
        EXPECT_EQ(Boss->X, c.Scroll - 250);
        // Its right edge turns it at 250 px past the screen's right side.
        Boss->X = c.Scroll + 640 + 250 - BodyW - 2;
        Frames(1, nullptr, nullptr, nullptr, c.Scroll);
        EXPECT_FALSE(Boss->MovingLeft);
        Frames(1, nullptr, nullptr, nullptr, c.Scroll);
        EXPECT_TRUE(Boss->MovingLeft);
        EXPECT_EQ(Boss->X + BodyW, c.Scroll + 640 + 252);
    }
}

TEST_F(BirdBreathTest, ThePatrolCycleLaunchesFor120FramesThenDropsVolleysFor301) {
    SpawnPatrolling(ScrollX + 100);
    std::vector<TShotLog> shots;
    std::vector<TMissileLog> missiles;
    std::vector<TBeakLog> beaks;
    // Ticks 1 to 120: beaks on 1, 31, 61, 91; missile pairs on 1, 41, 81.
    Frames(120, &shots, &missiles, &beaks);
    EXPECT_EQ(beaks.size(), 4u);
    EXPECT_EQ(missiles.size(), 6u);
    EXPECT_TRUE(shots.empty());
    // Ticks 121 to 421: a volley of eight on 121, 141, ..., 421, no launches.
    beaks.clear();
    missiles.clear();
    Frames(301, &shots, &missiles, &beaks);
    EXPECT_TRUE(beaks.empty());
    EXPECT_TRUE(missiles.empty());
    EXPECT_EQ(shots.size(), 16u * 8);
    EXPECT_EQ(Boss->CycleCounter, 0);
    // Tick 422 starts the next cycle's launches (none on this tick).
    Frames(1, &shots, &missiles, &beaks);
    EXPECT_EQ(Boss->CycleCounter, 1);

    // One volley: one side for all eight, each shot straight down or drifting one pixel that way.
    Boss->CycleCounter = 200;
    boss8::BirdBreathTick = 440;
    shots.clear();
    const uint32_t state = 2024;
    RandomState = state;
    Frames(1, &shots);
    ASSERT_EQ(shots.size(), 8u);
    const int x = Boss->X, y = Boss->Y, w = BodyW;
    // Replayed into a weapon of its own: each shot's sound draws too.
    TWeapon ref(&DXDraw, RefExplode.get());
    ref.LoadSprites(Path);
    RandomState = state;
    const int sign = RandomSign();
    const int at[8][2] = {{70, 100},      {120, 100},     {170, 105},     {210, 115},
                          {w - 225, 115}, {w - 185, 105}, {w - 135, 100}, {w - 85, 100}};
    for (int i = 0; i < 8; ++i) {
        const int dx = Random(2) * sign;
        ref.AddEnemyShot(x + at[i][0], y + at[i][1], dx, 7, 7, 8, 4, 4, 4, 4);
        EXPECT_EQ(shots[i], (TShotLog{x + at[i][0], y + at[i][1], dx, 7, 7, 8, 4, 4, 4, 4})) << i;
        EXPECT_TRUE(dx == 0 || dx == sign);
    }
}

TEST_F(BirdBreathTest, ItsDeathFlingsTwelvePiecesBurstsAndReleasesThePilotFromWhereItIs) {
    Player.Score = 50;
    Spawn();
    Boss->HitPoints = 5;
    // Tick 61: a beak is still launched in the death frame.
    boss8::BirdBreathTick = 60;
    const int shot = PutShot(StartX + 312, StartY + 192, 10);
    const int shotX = Weapon->Shots[shot].X, shotY = Weapon->Shots[shot].Y;
    RandomState = 4242;
    std::vector<TBeakLog> beaks;
    Frames(1, nullptr, nullptr, &beaks);

    EXPECT_FALSE(Boss->Active);
    EXPECT_EQ(Boss->HitPoints, -5);
    EXPECT_EQ(Player.Score, 50 + 40000);
    EXPECT_EQ(boss8::Report.BossHealth, 1);  // until the pilot's first frame
    EXPECT_EQ(beaks.size(), 1u);
    EXPECT_EQ(Boss->LifeTimer, 1);  // the rest of the frame ran
    ASSERT_EQ(Pilot->Count, 1);
    const TFBpilotSlot& p = Pilot->Slots[0];
    EXPECT_EQ(p.X, StartX + 255);
    EXPECT_EQ(p.Y, 94);
    EXPECT_EQ(p.LandY, 250);
    EXPECT_EQ(p.Speed, 3);
    EXPECT_EQ(p.Damage, 2);

    RandomState = 4242;
    HitSpark(RefExplode.get(), shotX, shotY);
    Random(3);
    Random(3);
    struct TPiece {
        int DX, DY, Spread, Least;
    };
    const TPiece pieces[12] = {{250, 70, 2, 1},  {276, 85, 2, 1}, {285, 38, 2, 1}, {328, 141, 3, 3},
                               {406, 26, 3, 3},  {288, 26, 2, 1}, {220, 8, 3, 3},  {337, 8, 3, 3},
                               {242, 145, 3, 3}, {33, 27, 3, 3},  {223, 69, 3, 3}, {358, 69, 3, 3}};
    for (int k = 0; k < 12; ++k) {
        const int sign = RandomSign();
        const int size = Random(pieces[k].Spread) + pieces[k].Least;
        const int dy = Random(4) + 4;
        RefExplode->AddExplosion(StartX + pieces[k].DX, StartY + pieces[k].DY, sign * size, dy, -1, 0,
                                 Boss->DebrisSprite.get(), k);
    }
    RefExplode->Burst(StartX + 260, StartY + 200, 2);
    RefExplode->Burst(StartX + 150, StartY + 64, 1);
    RefExplode->Burst(StartX + 260, StartY + 120, 1);
    RefExplode->Burst(StartX + 370, StartY + 64, 1);
    ExpectSameEffects();

    // From the next frame on it does nothing at all.
    const int particles = Explode->Count;
    const int tick = boss8::BirdBreathTick;
    Frames(120, nullptr, nullptr, &beaks);
    EXPECT_EQ(Explode->Count, particles);
    EXPECT_EQ(boss8::BirdBreathTick, tick);
    EXPECT_EQ(beaks.size(), 1u);
    EXPECT_EQ(Player.Score, 50 + 40000);
}

}  // namespace
