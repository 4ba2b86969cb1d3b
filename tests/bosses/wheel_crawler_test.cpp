// The wheel crawler: its entry from the left, the wheels that trail the body, the gun windows and
// missile pairs, the smoke below 501 hit points, and the death that throws the chains link by link.
#include <gtest/gtest.h>

#include "bosses/wheel_crawler.h"
#include "engine/geometry.h"
#include "late_bosses_fixture.h"

namespace {

using namespace late_bosses_fixture;

constexpr int BodyW = 200, BodyH = 200, BodyFrames = 4, BodyDelay = 2;
constexpr int ScrollX = 4000, ScrollY = 0;

class WCrawlerTest : public LateBossTest {
protected:
    void SetUp() override {
        LateBossTest::SetUp();
        ClearGuns();
        WriteBossSet("wheelcrawler", "wcrawl", {{BodyW, BodyH, BodyFrames, BodyDelay}, {16, 16, 1, 1}, {32, 32, 4, 1}});
        WriteBossSet("wheelcrawlerd", "wcrawld", {{48, 48, 3, 2}, {24, 24, 3, 2}, {12, 12, 3, 2}, {32, 32, 3, 2}});
        Boss = Make<TWCrawler>();
    }
    void TearDown() override {
        Boss->Reset();  // the health report back to (false, 1)
        ClearGuns();
        LateBossTest::TearDown();
    }
    static void ClearGuns() {
        boss3::MainGunCount = boss3::SideGunCount = boss3::MainGunIndex = boss3::SideGunIndex = 0;
    }
    TWCrawlerSlot& S() { return Boss->Slots[0]; }
    // As the spawn script starts it: 780 px left of the screen.
    void SpawnAtScreen() { Boss->Spawn(ScrollX - 780, ScrollY + 150, 1); }
    // A boss past its entry at (X, Y), not drifting until its next aim, which is put far away.
    void SpawnAttacking(int x, int y) {
        Boss->Spawn(x, y, 1);
        S().EntryTimer = 0;
        S().AimTimer = -100000;
    }
    void Frames(int n, std::vector<TShotLog>* shots = nullptr, std::vector<TMissileLog>* missiles = nullptr) {
        Run(*Boss, n, shots, missiles, ScrollX, ScrollY);
    }

    std::unique_ptr<TWCrawler> Boss;
};

TEST_F(WCrawlerTest, SpawnStartsTheFightOnceAPoolSlotIsFree) {
    EXPECT_FALSE(boss3::Report.BossActive);
    EXPECT_EQ(boss3::Report.BossHealth, 1);
    SpawnAtScreen();
    EXPECT_TRUE(boss3::Report.BossActive);
    EXPECT_EQ(Music, std::vector<int>{6});
    const TWCrawlerSlot& s = S();
    EXPECT_TRUE(s.Active);
    EXPECT_EQ(s.Points, 18000);
    EXPECT_EQ(s.HitPoints, 6000);
    EXPECT_EQ(s.MissileLock, -1);
    EXPECT_EQ(s.EntryTimer, 300);
    EXPECT_EQ(s.LeftWheelX, ScrollX - 900);
    EXPECT_EQ(s.RightWheelX, ScrollX - 514);
    EXPECT_EQ(s.Width, BodyW);
    EXPECT_EQ(s.NumFrames, BodyFrames);
    EXPECT_EQ(s.FrameDelay, BodyDelay);

    for (int i = 1; i < 12; ++i) SpawnAtScreen();
    EXPECT_EQ(Boss->Count, 10);
    EXPECT_FALSE(Boss->Slots[10].Active);
    EXPECT_EQ(Music.size(), 10u);

    // A new level resets the report but not the guns' counters.
    boss3::MainGunCount = 5;
    boss3::SideGunIndex = 9;
    Boss->Reset();
    EXPECT_FALSE(boss3::Report.BossActive);
    EXPECT_EQ(boss3::Report.BossHealth, 1);
    EXPECT_EQ(Boss->Count, 0);
    EXPECT_EQ(boss3::MainGunCount, 5);
    EXPECT_EQ(boss3::SideGunIndex, 9);
}

TEST_F(WCrawlerTest, TheEntryRushesInThenBacksOffWithoutFiring) {
    SpawnAtScreen();
    std::vector<TShotLog> shots;
    std::vector<TMissileLog> missiles;
    struct TCheck {
        int Frames, X;
    };
    // 16 px a frame while left of ScrollX + 780 in the first 150 frames, else 4 px back.
    const TCheck checks[] = {{98, 788}, {99, 784}, {101, 776}, {102, 792}, {150, 780}, {300, 180}};
    int done = 0;
    for (const TCheck& c : checks) {
        Frames(c.Frames - done, &shots, &missiles);
        done = c.Frames;
        EXPECT_EQ(S().X, ScrollX + c.X) << c.Frames;
        EXPECT_EQ(S().Y, ScrollY + 150) << c.Frames;
    }
    EXPECT_EQ(S().EntryTimer, 0);
    EXPECT_TRUE(shots.empty());
    EXPECT_TRUE(missiles.empty());
}

TEST_F(WCrawlerTest, TheWheelPairsComeToRestOneOrTwoPixelsShortOfTheirPlaces) {
    struct TCase {
        int Offset, Rest;
    };
    const TCase cases[] = {{-8, -2}, {-7, -1}, {5, -1}, {6, -2}, {0, -2}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Offset);
        Boss->Reset();
        SpawnAttacking(ScrollX + 200, 150);
        S().LeftWheelX = S().X - 120 + c.Offset;
        S().RightWheelX = S().X + 266 + c.Offset;
        Frames(12);
        EXPECT_EQ(S().LeftWheelX, S().X - 120 + c.Rest);
        EXPECT_EQ(S().RightWheelX, S().X + 266 + c.Rest);
    }
}

// The crawler drawn: four chains of ten links from the roof and floor lines at each wheel pair to the
// body, the four wheels at their two heights, then the body, wheels and body in the body's frame.
TEST_F(WCrawlerTest, ItsChainsWheelsAndBodyAreDrawnWhereTheyStand) {
    SpawnAttacking(ScrollX + 250, ScrollY + 140);
    // The wheel pairs well away from their places, so the chains slant.
    S().LeftWheelX = ScrollX + 10;
    S().RightWheelX = ScrollX + 600;
    for (int n = 0; n < 5; ++n) {
        SCOPED_TRACE("frame " + std::to_string(n));
        const int32_t X = S().X, Y = S().Y, Frame = S().Frame;
        Clear();
        Frames(1);
        // The wheels moved toward the body before they were drawn; nothing else moved them.
        const int32_t LW = S().LeftWheelX, RW = S().RightWheelX;
        std::vector<TPiece> Pieces;
        auto Chain = [&](int32_t X1, int32_t X2, int32_t Y1, int32_t Y2) {
            for (auto [x, y] : boss_fixture::ChainLinks(10, X1, Y1, X2, Y2))
                Pieces.push_back({x - ScrollX, y - ScrollY, 16, 16, ImageColor(1, 0)});
        };
        Chain(LW + 16, X + 40, 75, Y + 30);
        Chain(LW + 16, X + 40, 370, Y + 130);
        Chain(RW + 16, X + 154, 75, Y + 30);
        Chain(RW + 16, X + 154, 370, Y + 130);
        for (int32_t WX : {LW, RW})
            for (int32_t WY : {60, 355}) Pieces.push_back({WX - ScrollX, WY - ScrollY, 32, 32, ImageColor(2, Frame)});
        Pieces.push_back({X - ScrollX, Y - ScrollY, BodyW, BodyH, ImageColor(0, Frame)});
        EXPECT_EQ(PictureMismatches(DXDraw.Surface, Pieces), 0);
    }
}

// Every 30 frames it aims at a 32 x 32 box at a random point of the screen (the height drawn first),
// turns one heading step a frame toward it, and moves a third of the heading's step.
TEST_F(WCrawlerTest, ItDriftsTowardARandomScreenPointTurningAStepAFrame) {
    const int32_t X0 = ScrollX + 200, Y0 = ScrollY + 120;
    // A generator state whose two draws, taken in the other order, would aim elsewhere, at a heading
    // several steps from straight up.
    auto Want = [&](uint32_t State, bool HeightFirst) {
        RandomState = State;
        const int32_t First = Random(HeightFirst ? 250 : 500), Second = Random(HeightFirst ? 500 : 250);
        const int32_t a = HeightFirst ? Second : First, b = HeightFirst ? First : Second;
        return AimDirection(X0 + BodyW / 2, Y0 + BodyH / 2, ScrollX + 80 + a, ScrollY + 100 + b, 32, 32);
    };
    uint32_t Seed = 1;
    while (Want(Seed, true) == Want(Seed, false) || Want(Seed, true) < 6 || Want(Seed, true) > 26) ++Seed;
    const int32_t Target = Want(Seed, true);

    SpawnAttacking(X0, Y0);
    S().AimTimer = 29;
    RandomState = Seed;
    int32_t Direction = 0, DX = 0, DY = 0, X = X0, Y = Y0;
    for (int n = 1; n <= 20; ++n) {
        SCOPED_TRACE("frame " + std::to_string(n));
        Frames(1);
        Direction = TurnToward(Direction, Target, 32);
        if (Direction >= 32) Direction = 0;
        if (Direction < 0) Direction = 31;
        DirVector(Direction, DX, DY);
        X += DX / 3;
        Y += DY / 3;
        EXPECT_EQ(S().WantDirection, Target);
        EXPECT_EQ(S().Direction, Direction);
        EXPECT_EQ(S().X, X);
        EXPECT_EQ(S().Y, Y);
    }
    EXPECT_EQ(Direction, Target) << "turned all the way round to its aim";
}

TEST_F(WCrawlerTest, MissilePairsComeEvery150FramesAfterTheEntry) {
    SpawnAtScreen();
    std::vector<TMissileLog> missiles;
    Frames(449, nullptr, &missiles);
    EXPECT_TRUE(missiles.empty());
    const int x = S().X, y = S().Y;
    Frames(1, nullptr, &missiles);
    const std::vector<TMissileLog> pair{{x + 40, y + 125, 24, 10}, {x + 145, y + 125, 8, 10}};
    EXPECT_EQ(missiles, pair);
    Frames(149, nullptr, &missiles);
    EXPECT_EQ(missiles.size(), 2u);
    Frames(1, nullptr, &missiles);
    EXPECT_EQ(missiles.size(), 4u);
}

TEST_F(WCrawlerTest, TheMainGunSweepsAShotEvery8FramesOfIts201FrameWindow) {
    SpawnAtScreen();
    // A counter left at 7 by an earlier fight fires on the window's first frame, life frame 600.
    boss3::MainGunCount = 7;
    boss3::MainGunIndex = 11;
    std::vector<TShotLog> shots;
    Frames(599, &shots);
    EXPECT_TRUE(shots.empty());
    EXPECT_EQ(boss3::MainGunIndex, 0);  // put back while the window is shut
    const int x = S().X, y = S().Y;
    Frames(1, &shots);
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_EQ(shots[0], (TShotLog{x + 94, y + 20, 0, 6, 5, 10, 4, 4, 4, 4}));
    // The rest of the window: frames 600 to 800 of the life, a shot every 8, each the next step.
    // (The side guns open at life frame 700.)
    shots.clear();
    Frames(200, &shots);
    const std::vector<TShotLog> main = OfImage(shots, 5);
    ASSERT_EQ(main.size(), 25u);
    for (size_t i = 0; i < main.size(); ++i) {
        EXPECT_EQ(main[i].DX, SweepTable[(i + 1) % 16].DX) << i;
        EXPECT_EQ(main[i].DY, SweepTable[(i + 1) % 16].DY) << i;
    }
    // Shut until frame 300 of the next cycle.
    shots.clear();
    Frames(299, &shots);
    EXPECT_TRUE(OfImage(shots, 5).empty());
    EXPECT_EQ(boss3::MainGunIndex, 0);
}

TEST_F(WCrawlerTest, TheSideGunsFireMirroredSweepsInTheirWindow) {
    SpawnAttacking(ScrollX + 200, 150);
    boss3::SideGunCount = 7;
    std::vector<TShotLog> shots;
    Frames(399, &shots);
    EXPECT_TRUE(OfImage(shots, 7).empty());
    const int x = S().X, y = S().Y;
    shots.clear();
    Frames(1, &shots);
    shots = OfImage(shots, 7);
    ASSERT_EQ(shots.size(), 2u);
    EXPECT_EQ(shots[0], (TShotLog{x + 56, y + 40, 0, 6, 7, 5, 4, 4, 4, 4}));
    EXPECT_EQ(shots[1], (TShotLog{x + 150, y + 40, 3, 6, 7, 5, 4, 4, 4, 4}));
    std::vector<TShotLog> more;
    Frames(8, &more);
    for (const TShotLog& m : OfImage(more, 7)) shots.push_back(m);
    ASSERT_EQ(shots.size(), 4u);
    EXPECT_EQ(shots[2].DX, SweepTable[1].DX);
    EXPECT_EQ(shots[2].DY, SweepTable[1].DY);
    EXPECT_EQ(shots[3].DX, SweepTable[14].DX);
    EXPECT_EQ(shots[3].DY, SweepTable[14].DY);
}

TEST_F(WCrawlerTest, ItSmokesAtFiveHundredHitPointsAndBelow) {
    for (int hp : {501, 500}) {
        SCOPED_TRACE(hp);
        Boss->Reset();
        Explode->Reset();
        RefExplode->Reset();
        Sounds.clear();
        SpawnAtScreen();
        S().HitPoints = hp;
        RandomState = 1234;
        Frames(29);
        EXPECT_EQ(Explode->Count, 0);
        const int x = S().X, y = S().Y;
        Frames(1);
        if (hp == 501) {
            EXPECT_EQ(Explode->Count, 0);
            continue;
        }
        // A burning burst and a silent one, before the frame's aim draws.
        EXPECT_EQ(SoundCount(22), 1);
        EXPECT_EQ(SoundCount(3), 0);
        RandomState = 1234;
        RefExplode->Burning = true;
        RefExplode->Burst(x, y + 32, 0);
        RefExplode->Quiet = true;
        RefExplode->Burst(x + 120, y + 80, 0);
        ExpectSameEffects();
    }
}

TEST_F(WCrawlerTest, ShotsHitTheBodyInsideItsFortyPixelInset) {
    struct TCase {
        int DX, DY;
        bool Hits;
    };
    // A 16 x 16 shot is tested with its own 4 px inset: it reaches the box (X + 40 to X + 160)
    // from X + 29 to X + 155.
    const TCase cases[] = {{28, 100, false},  {29, 100, true},  {100, 28, false}, {100, 29, true},
                           {156, 100, false}, {155, 100, true}, {100, 156, false}};
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        Boss->Reset();
        SpawnAttacking(ScrollX + 200, 150);
        PutShot(S().X + cases[i].DX, S().Y + cases[i].DY, 10);
        Frames(1);
        EXPECT_EQ(S().HitPoints, cases[i].Hits ? 5990 : 6000);
        EXPECT_EQ(S().Variant, cases[i].Hits ? 1 : 0);
        EXPECT_EQ(boss3::Report.BossHealth, S().HitPoints);
        Weapon->Reset();
    }
}

TEST_F(WCrawlerTest, ItsDeathThrowsFortyLinksThenTheBodyAndWheelsWithSevenBursts) {
    Player.Score = 100;
    SpawnAttacking(ScrollX + 200, 150);
    TWCrawlerSlot& s = S();
    s.HitPoints = 5;
    s.LeftWheelX = s.X - 124;  // X - 122 once it has followed
    s.RightWheelX = s.X + 266;
    s.Direction = s.WantDirection = 8;  // drifting right
    const int x = s.X, y = s.Y, lw = s.LeftWheelX + 2, rw = s.RightWheelX - 2;
    const int shot = PutShot(x + 100, y + 100, 10);
    const int shotX = Weapon->Shots[shot].X, shotY = Weapon->Shots[shot].Y;
    RandomState = 99;
    Frames(1);

    EXPECT_FALSE(s.Active);
    EXPECT_EQ(Boss->Count, 0);
    EXPECT_EQ(Player.Score, 100 + 18000);
    EXPECT_EQ(boss3::Report.BossHealth, -5);
    // The frame's movement still ran: heading 8 steps 8 px right, a third of it.
    EXPECT_EQ(s.X, x + 2);

    // The first chain, from (X - 106, 75) to (X + 40, Y + 30), spreads its rounding over the links
    // still to come.
    std::vector<int> xs, ys;
    for (int i = 0; i < Explode->Count; ++i)
        if (Explode->Entries[i].Anim == -1 && Explode->Entries[i].DebrisImage == 2 && xs.size() < 10) {
            xs.push_back(Explode->Entries[i].X);
            ys.push_back(Explode->Entries[i].Y);
        }
    ASSERT_EQ(xs.size(), 10u);
    const int wantX[10] = {-106, -92, -78, -64, -50, -35, -20, -5, 10, 25};
    const int wantY[10] = {75, 85, 95, 105, 115, 125, 136, 147, 158, 169};
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(xs[i], x + wantX[i]) << i;
        EXPECT_EQ(ys[i], wantY[i]) << i;
    }

    // Replayed: the spark, the 40 links (positions as found), the five pieces, the bursts, the last piece.
    RandomState = 99;
    HitSpark(RefExplode.get(), shotX, shotY);
    int link = 0;
    for (int i = 0; i < Explode->Count && link < 40; ++i) {
        const TParticle& p = Explode->Entries[i];
        if (p.Anim != -1) continue;
        const int32_t sign = RandomSign();
        const int32_t dx = Random(2) * sign + 2;
        const int32_t dy = Random(6) + 8;
        EXPECT_GE(dx, 1);
        RefExplode->AddExplosion(p.X, p.Y, dx, dy, -1, 0, Boss->DebrisSprite.get(), 2);
        ++link;
    }
    EXPECT_EQ(link, 40);
    auto piece = [&](int px, int py, int image) {
        const int32_t sign = RandomSign();
        const int32_t dx = Random(4);
        const int32_t dy = Random(5) + 5;
        RefExplode->AddExplosion(px, py, sign * dx, dy, -1, 0, Boss->DebrisSprite.get(), image);
    };
    piece(x, y, 0);
    piece(lw, 60, 3);
    piece(lw, 355, 3);
    piece(rw, 60, 3);
    piece(rw, 355, 3);
    RefExplode->Burst(lw - 16, 30, 0);
    RefExplode->Burst(rw - 16, 30, 0);
    RefExplode->Burst(lw - 16, 330, 0);
    RefExplode->Burst(rw - 16, 330, 0);
    RefExplode->Burst(x + 50, y + 32, 2);
    RefExplode->Burst(x, y + 64, 1);
    RefExplode->Burst(x + 100, y + 64, 1);
    piece(x + 72, y + 64, 1);
    ExpectSameEffects();

    // Nothing of it runs any more.
    const int particles = Explode->Count;
    Frames(5);
    EXPECT_EQ(Explode->Count, particles);
}

}  // namespace
