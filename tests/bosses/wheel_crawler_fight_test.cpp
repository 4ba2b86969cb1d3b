// The wheel crawler's fight played from its spawn to its death: the entry's path, the wheels that
// trail the body, the hit box, the pictures, the gun windows with every shot and missile, the smoke,
// the health report and the death that throws the chains and the machine apart.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "boss_fixture.h"
#include "bosses/wheel_crawler.h"
#include "fight_fixture_b.h"

namespace {

using namespace fight_fixture_b;

constexpr int BodyW = 200, BodyH = 200;
// The camera of the fight, and the spawn 780 left of it.
constexpr int SX = 1000, SY = 0;

// The sweep: speed 6 around a square, clockwise on the screen from straight down.
constexpr int Sweep[16][2] = {{0, 6},  {-3, 6}, {-6, 6}, {-6, 3}, {-6, 0}, {-6, -3}, {-6, -6}, {-3, -6},
                              {0, -6}, {3, -6}, {6, -6}, {6, -3}, {6, 0},  {6, 3},   {6, 6},   {3, 6}};

class WCrawlerFightTest : public FightTest {
protected:
    void SetUp() override {
        FightTest::SetUp();
        Guns(0);
        WriteBossSet("wheelcrawler", "wcfight", {{BodyW, BodyH, 3, 2}, {16, 16, 1, 1}, {32, 32, 4, 1}});
        WriteBossSet("wheelcrawlerd", "wcfightd", {{48, 48, 3, 2}, {24, 24, 3, 2}, {12, 12, 3, 2}, {32, 32, 3, 2}},
                     100);
        Boss = Make<TWCrawler>();
    }
    void TearDown() override {
        Boss->Reset();
        Guns(0);
        FightTest::TearDown();
    }
    static void Guns(int v) {
        boss3::MainGunCount = boss3::SideGunCount = boss3::MainGunIndex = boss3::SideGunIndex = v;
    }
    TWCrawlerSlot& S() { return Boss->Slots[0]; }
    TProbe Probe() {
        return {[this] { Boss->Process(SX, SY); }, [this] { return S().HitPoints; },
                [this] {
                    const TWCrawlerSlot k = S();
                    const int a = boss3::MainGunCount, b = boss3::SideGunCount, c = boss3::MainGunIndex,
                              d = boss3::SideGunIndex, h = boss3::Report.BossHealth;
                    return std::function<void()>([=, this] {
                        S() = k;
                        boss3::MainGunCount = a;
                        boss3::SideGunCount = b;
                        boss3::MainGunIndex = c;
                        boss3::SideGunIndex = d;
                        boss3::Report.BossHealth = h;
                    });
                }};
    }
    THitArea Box() { return {S().X + 40, S().Y + 40, BodyW - 80, BodyH - 80}; }

    std::unique_ptr<TWCrawler> Boss;
};

TEST_F(WCrawlerFightTest, TheFightFromSpawnToDeath) {
    Boss->Spawn(SX - 780, SY + 150, 1);
    EXPECT_EQ(Music, std::vector<int>{6});
    EXPECT_TRUE(boss3::Report.BossActive);
    PlacePlayer(SX + 300, 2000, 20, 40);
    Player.Health = 100;

    // The entry: 16 px a frame right while left of the screen's 780 in its first 150 frames, else 4
    // px left; the wheels 2 px short of X - 120 and X + 266 all the way. X after each listed frame.
    struct TStep {
        int Frame, X;
    };
    const TStep Entry[] = {{1, 236},    {97, 1772},  {98, 1788},  {99, 1784},  {100, 1780}, {101, 1776},
                           {102, 1792}, {148, 1788}, {150, 1780}, {151, 1776}, {299, 1184}, {300, 1180}};
    const int BodyDrawn[8] = {0, 0, 1, 1, 2, 2, 0, 0};
    size_t e = 0;
    for (int n = 1; n <= 300; ++n) {
        const int x = S().X, y = S().Y;
        if (n == 2 || n == 200) { EXPECT_EQ(BoxMismatch(Probe(), Box()), "") << "entry frame " << n; }
        Clear();
        Boss->Process(SX, SY);
        if (e < std::size(Entry) && Entry[e].Frame == n) { EXPECT_EQ(S().X, Entry[e++].X) << "entry frame " << n; }
        ASSERT_EQ(S().Y, 150) << n;
        ASSERT_EQ(S().LeftWheelX, S().X - 122) << n;
        ASSERT_EQ(S().RightWheelX, S().X + 264) << n;
        ASSERT_EQ(boss3::Report.BossHealth, 6000);
        if (n >= 289 && n < 297) {
            // Body and wheels share the body's animation (3 frames of 2); the chain links frame 0.
            const int f = BodyDrawn[n - 289];
            EXPECT_TRUE(Shows(x - SX + 100, y - SY + 100, 0, f)) << n;
            const int lw = S().LeftWheelX - (S().X - x);
            EXPECT_TRUE(Shows(lw - SX + 16, 60 - SY + 16, 2, f)) << n;
            EXPECT_TRUE(Shows(lw - SX + 16, 355 - SY + 16, 2, f)) << n;
            const auto links = boss_fixture::ChainLinks(10, lw + 16, 75, x + 40, y + 30);
            EXPECT_TRUE(Shows(links[3].first - SX + 8, links[3].second - SY + 8, 1, 0)) << n;
        }
    }
    EXPECT_EQ(e, std::size(Entry));
    EXPECT_EQ(S().EntryTimer, 0);
    EXPECT_EQ(TakeShots().size(), 0u);
    EXPECT_EQ(TakeMissiles().size(), 0u);

    // The attack, frames 301 to 1310: shots and missiles by the gun windows, each from where the
    // body stood in its frame.
    std::vector<TShotLog> shots, wantShots;
    std::vector<TMissileLog> missiles, wantMissiles;
    // First shot and shots of each window: the main gun's counter reaches 8 on its timer's 307 of
    // the first window (its frame 607) and, carrying on, on 306 of the second; the side guns' on
    // 407 and 406.
    auto MainShot = [](int n) {
        return (n >= 607 && n <= 799 && (n - 607) % 8 == 0) || (n >= 1106 && n <= 1298 && (n - 1106) % 8 == 0);
    };
    auto SideShot = [](int n) {
        return (n >= 707 && n <= 899 && (n - 707) % 8 == 0) || (n >= 1306 && (n - 1306) % 8 == 0);
    };
    int mainIndex = 0, sideIndex = 0;
    for (int n = 301; n <= 1310; ++n) {
        const int x = S().X, y = S().Y;
        if (n == 800 || n == 1100) mainIndex = 0;
        if (n == 900 || n == 1300) sideIndex = 0;
        if (MainShot(n)) {
            wantShots.push_back({x + 94, y + 20, Sweep[mainIndex][0], Sweep[mainIndex][1], 5, 10, 4, 4, 4, 4});
            mainIndex = (mainIndex + 1) % 16;
        }
        if (SideShot(n)) {
            const int i = sideIndex, j = 15 - sideIndex;
            wantShots.push_back({x + 56, y + 40, Sweep[i][0], Sweep[i][1], 7, 5, 4, 4, 4, 4});
            wantShots.push_back({x + 150, y + 40, Sweep[j][0], Sweep[j][1], 7, 5, 4, 4, 4, 4});
            sideIndex = (sideIndex + 1) % 16;
        }
        if (n % 150 == 0) {
            wantMissiles.push_back({x + 40, y + 125, 24, 10});
            wantMissiles.push_back({x + 145, y + 125, 8, 10});
        }
        if (n == 640) { EXPECT_EQ(BoxMismatch(Probe(), Box()), "") << "attacking"; }
        Run(*Boss, 1, &shots, &missiles, SX, SY);
        // The wheels trail it by 2 px a frame.
        ASSERT_LE(std::abs(S().LeftWheelX - (S().X - 120)), 8) << n;
    }
    EXPECT_EQ(shots, wantShots);
    EXPECT_EQ(missiles, wantMissiles);
    EXPECT_EQ(std::count_if(wantShots.begin(), wantShots.end(), [](const TShotLog& s) { return s.Image == 5; }), 50);
    EXPECT_EQ(wantMissiles.size(), 12u);
    EXPECT_EQ(Player.Health, 100);
    // The counters carry on from where the windows left them.
    EXPECT_EQ(boss3::MainGunCount, 2);

    // Smoke: none at 501 hit points; at 500, a burning burst and a quiet one every 30 frames.
    S().HitPoints = 501;
    S().SmokeTimer = 0;
    const int before = Explode->Count;
    Run(*Boss, 40, nullptr, nullptr, SX, SY);
    EXPECT_EQ(Explode->Count, before);
    S().HitPoints = 500;
    Explode->Reset();
    RefExplode->Reset();
    for (int n = 1; n <= 60; ++n) {
        const int x = S().X, y = S().Y;
        const uint32_t r = RandomState;
        Run(*Boss, 1, nullptr, nullptr, SX, SY);
        if (n % 30 == 0) {
            const uint32_t after = RandomState;
            RandomState = r;
            RefExplode->Burning = true;
            RefExplode->Burst(x, y + 32, 0);
            EXPECT_FALSE(RefExplode->Burning) << "the flag goes with the burst";
            RefExplode->Quiet = true;
            RefExplode->Burst(x + 120, y + 80, 0);
            RandomState = after;
        }
    }
    ExpectSameEffects();
    EXPECT_EQ(boss3::Report.BossHealth, 500);

    // A shot flashes body, wheels and chains four frames.
    const THitArea b = Box();
    PutShot(b.X + 50, b.Y + 50, 10);
    for (int n = 0; n < 5; ++n) {
        const int x = S().X, y = S().Y;
        const int f = S().Frame;
        const int lw = S().LeftWheelX;
        Clear();
        Run(*Boss, 1, nullptr, nullptr, SX, SY);
        const bool flash = n < 4;
        EXPECT_TRUE(Shows(x - SX + 100, y - SY + 100, 0, f, flash)) << n;
        EXPECT_TRUE(Shows(lw - SX + 16, 355 - SY + 16, 2, f, flash) ||
                    Shows(lw + 2 - SX + 16, 355 - SY + 16, 2, f, flash) ||
                    Shows(lw - 2 - SX + 16, 355 - SY + 16, 2, f, flash))
            << n;
    }
    EXPECT_EQ(S().HitPoints, 490);

    // The death: 40 links thrown from the chains (debris image 2), the body and four wheels, seven
    // bursts, the small piece last; the score; the record gone.
    S().HitPoints = 5;
    S().SmokeTimer = 0;
    Player.Score = 0;
    const THitArea last = Box();
    PutShot(last.X + 50, last.Y + 50, 10);
    Explode->Reset();
    RefExplode->Reset();
    const uint32_t r = RandomState;
    const TWCrawlerSlot k = S();
    Run(*Boss, 1, nullptr, nullptr, SX, SY);
    RandomState = r;
    const int sa = Random(50), sb = Random(50);
    RefExplode->AddExplosion(last.X + 50 - sb, last.Y + 50 - sa, 0, 0, 5, 0);
    auto Follow = [](int wheel, int target) {
        if (target > wheel) wheel += 2;
        if (target <= wheel) wheel -= 2;
        return wheel;
    };
    const int lw = Follow(k.LeftWheelX, k.X - 120), rw = Follow(k.RightWheelX, k.X + 266);
    const std::pair<int, int> Ends[4][2] = {{{lw + 16, 75}, {k.X + 40, k.Y + 30}},
                                            {{lw + 16, 370}, {k.X + 40, k.Y + 130}},
                                            {{rw + 16, 75}, {k.X + 154, k.Y + 30}},
                                            {{rw + 16, 370}, {k.X + 154, k.Y + 130}}};
    for (const auto& c : Ends)
        for (const auto& [x, y] : boss_fixture::ChainLinks(10, c[0].first, c[0].second, c[1].first, c[1].second)) {
            const int s = Random(2) == 0 ? -1 : 1;
            const int dx = Random(2) * s + 2;
            const int dy = Random(6) + 8;
            EXPECT_GE(dx, 1);
            RefExplode->AddExplosion(x, y, dx, dy, -1, 0, Boss->DebrisSprite.get(), 2);
        }
    auto Piece = [&](int x, int y, int image) {
        const int s = Random(2) == 0 ? -1 : 1;
        const int dx = s * Random(4);
        const int dy = Random(5) + 5;
        RefExplode->AddExplosion(x, y, dx, dy, -1, 0, Boss->DebrisSprite.get(), image);
    };
    Piece(k.X, k.Y, 0);
    Piece(lw, 60, 3);
    Piece(lw, 355, 3);
    Piece(rw, 60, 3);
    Piece(rw, 355, 3);
    RefExplode->Burst(lw - 16, 30, 0);
    RefExplode->Burst(rw - 16, 30, 0);
    RefExplode->Burst(lw - 16, 330, 0);
    RefExplode->Burst(rw - 16, 330, 0);
    RefExplode->Burst(k.X + 50, k.Y + 32, 2);
    RefExplode->Burst(k.X, k.Y + 64, 1);
    RefExplode->Burst(k.X + 100, k.Y + 64, 1);
    Piece(k.X + 72, k.Y + 64, 1);
    ExpectSameEffects();
    EXPECT_FALSE(S().Active);
    EXPECT_EQ(Boss->Count, 0);
    EXPECT_EQ(Player.Score, 18000);
    EXPECT_EQ(boss3::Report.BossHealth, -5);
    EXPECT_TRUE(boss3::Report.BossActive);
    const int particles = Explode->Count;
    Run(*Boss, 3, nullptr, nullptr, SX, SY);
    EXPECT_EQ(Explode->Count, particles) << "gone: nothing more of it runs";
    EXPECT_EQ(boss3::Report.BossHealth, -5);
}

// The rush lasts the entry's first 150 frames: a boss still left of the screen's 780 in its 150th
// frame rushes once more, in its 152nd no longer.
TEST_F(WCrawlerFightTest, TheRushEndsWithTheEntrysFirst150Frames) {
    struct TStep {
        int Frame, X;
    };
    const TStep Path[] = {{149, 1768}, {150, 1784}, {151, 1780}, {152, 1776}, {153, 1772}, {300, 1184}};
    Boss->Spawn(SX + 780 - 16 * 149 - 12, SY + 150, 1);
    size_t p = 0;
    for (int n = 1; n <= 300; ++n) {
        Boss->Process(SX, SY);
        if (p < std::size(Path) && Path[p].Frame == n) { EXPECT_EQ(S().X, Path[p++].X) << "entry frame " << n; }
    }
    EXPECT_EQ(p, std::size(Path));
}

}  // namespace
