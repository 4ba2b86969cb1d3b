// A whole snake-head fight from its spawn at the right screen edge to its wreck: the crawl in, the
// spit after 240 crawling frames, the upward spray at a player over its head, the bite at a player in
// front, the turn at a player behind, the crawl the other way, the killing shot on its mirrored box and
// the wreck sinking and burning to the end, each frame held against what the screen shows.
#include <gtest/gtest.h>

#include <functional>

#include "bosses/snakehead.h"
#include "engine/audio.h"
#include "fight_fixture_a.h"
#include "game/weapons.h"

namespace {

using namespace fight_fixture_a;

constexpr int ScrollX = 700;
constexpr TBossImage LongDie{176, 200, 8, 2};

class SnakeheadFightTest : public FightTest {
protected:
    void SetUp() override {
        FightTest::SetUp();
        // A dying image of 8 frames, so that the wreck reaches its floor before its last frame.
        WriteBossSet("snakehead.spr", {SnakeCrawl, SnakeSpit, SnakeSpray, SnakeTurn, LongDie, SnakeBite});
        MapScrollX = ScrollX;
        Boss = Make<TSnakehead>();
        Player.Health = 100000;
        Player.Score = 0;
    }
    void TearDown() override {
        boss1b::Report.BossActive = false;
        boss1b::Report.BossHealth = 1;
        BossTest::TearDown();
    }
    TSnakeheadSlot& S() { return Boss->Slots[0]; }
    void PlayerCentredAt(int cx, int cy) { PlacePlayer(cx - 20, cy - 25, 40, 50); }
    std::unique_ptr<TSnakehead> Boss;
};

TEST_F(SnakeheadFightTest, AWholeFightFromTheScreenEdgeToTheSunkenWreck) {
    const TLook Crawl = LookOf(0, SnakeCrawl), Spit = LookOf(1, SnakeSpit), Spray = LookOf(2, SnakeSpray),
                Turn = LookOf(3, SnakeTurn), Die = LookOf(4, LongDie), Bite = LookOf(5, SnakeBite);
    // Spawned at (700 + 640, 360) crawling left 2 a frame. On crawl frame 0 after 240 crawling frames,
    // the player not above it, it spits: the spit image plays out, holds while six shots go (the first on
    // its 21st frame, the last on its 121st) and plays back. A player right over its head starts the
    // spray (shots on odd frames while it holds); one in front within 140 the bite, its image drawn 80
    // further left, ping-pong, ending on frame 0 after 60 frames; one more than 80 behind a turn.
    const std::vector<TRun> runs = {
        {"crawl in", Crawl, 240, Seq(0, 7), true, false, 1340, -2, 360, 0},
        {"spit", Spit, 123, Seq(1, 2) + std::vector<int>(119, 3) + Seq(2, 1), false, false, 860, 0, 360, 0},
        {"crawl", Crawl, 1, {0}, false, false, 860, 0, 360, 0},
        {"spray", Spray, 123, Seq(1, 2) + std::vector<int>(119, 3) + Seq(2, 1), false, false, 858, 0, 360, 0},
        {"crawl", Crawl, 1, {0}, false, false, 858, 0, 360, 0},
        {"bite", Bite, 62, {1, 2, 3, 4, 4, 3, 2, 1, 0}, true, false, 776, 0, 360, 0},
        {"crawl", Crawl, 1, {0}, false, false, 856, 0, 360, 0},
        {"turn right", Turn, 7, {0, 1, 1, 2, 2, 3, 3}, false, false, 854, 0, 360, 0},
        {"turn right, mirrored", Turn, 4, {2, 2, 1, 1}, false, true, 854, 0, 360, 0},
        {"crawl right", Crawl, 8, Seq(0, 7), false, true, 854, 2, 360, 0},
        {"dying, sinking", Die, 10, {0, 1, 1, 2, 2, 3, 3, 4, 4, 5}, false, true, 868, 0, 361, 1},
        {"dying on the floor, then the wreck", Die, 110, {5, 6, 6, 7}, false, true, 868, 0, 370, 0},
    };
    uint32_t beforeSpray = 0, beforeKill = 0;
    const std::map<int, std::function<void()>> script = {
        // Far to its left, below its top, 100 below its centre.
        {1, [&] { PlayerCentredAt(760, 560); }},
        // Over its head: its centre after the next step, 10 above its top.
        {364,
         [&] {
             PlayerCentredAt(858 + 88, 350);
             beforeSpray = RandomState;
         }},
        // 100 in front of its centre after the next step, on its line.
        {488, [&] { PlayerCentredAt(856 + 88 - 100, 460); }},
        // Behind it.
        {551, [&] { PlayerCentredAt(1100, 560); }},
        {563,
         [&] {
             PlayerCentredAt(1300, 560);
             S().HitPoints = 3;
         }},
        // In the mirrored crawling box (X + 98, Y + 16, 46, 168) of X 868; the box facing left starts at X + 32.
        {570,
         [&] {
             beforeKill = RandomState;
             PutShot(970, 420, 10);
         }},
    };
    EXPECT_FALSE(boss1b::Report.BossActive);
    EXPECT_EQ(boss1b::Report.BossHealth, 1);
    Boss->Spawn(ScrollX + 640, 360, 2, 4);
    EXPECT_TRUE(boss1b::Report.BossActive);
    EXPECT_EQ(Music, std::vector<int>{6});

    std::vector<TShotSeen> shots;
    int health = Player.Health;
    PlayFight(
        runs, script, {570, 571, 572, 573}, ScrollX, 0, [&] { Boss->Process(ScrollX, 0); },
        [&](int p) {
            TakeShots(p, shots);
            EXPECT_TRUE(boss1b::Report.BossActive);
            ASSERT_EQ(boss1b::Report.BossHealth, p < 563 ? 5000 : p < 570 ? 3 : -7) << p;
            ASSERT_EQ(Player.Score, p < 570 ? 0 : 15000) << p;
            // The striking head reaches the player in every frame of the bite.
            ASSERT_EQ(health - Player.Health, p >= 489 && p <= 550 ? 4 : 0) << p;
            health = Player.Health;
        });
    // Six spit shots from (X + 30, Y + 132), 6 a frame to the left (image 4, damage 10), then the spray:
    // from (X + 82, Y - 12) on the odd frames 5 to 121 of the spray, 12 a frame up and up to 4 sideways, the
    // sign (- on a 1) drawn before the size (image 7, damage 5, insets 4, 4, 4, 4).
    std::vector<TShotSeen> want;
    for (int k = 21; k <= 121; k += 20) want.push_back({239 + k, 890, 492, -6, 0, 4, 10});
    RandomState = beforeSpray;
    for (int k = 5; k <= 121; k += 2) {
        const int sign = Random(2) == 1 ? -1 : 1;
        const int dx = Random(5);
        want.push_back({363 + k, 940, 348, sign * dx, -12, 7, 5, 4, 4, 4, 4});
        PlaySound(EnemyShotSounds[7].Sound, EnemyShotSounds[7].Adjust);  // the shot's own sound
    }
    EXPECT_EQ(shots.size(), want.size());
    EXPECT_EQ(shots, want);

    // The killing shot's spark, the large burst at (X + 64, Y + 60) facing right, then a small burning burst
    // at (X + 90, Y + 60) of the sunken wreck every 30 frames.
    RandomState = beforeKill;
    HitSpark(RefExplode.get(), 970, 420);
    RefExplode->Burst(868 + 64, 360 + 60, 2);
    for (int n = 0; n < 4; ++n) {
        RefExplode->Burning = true;
        RefExplode->Burst(868 + 90, 370 + 60, 0);
    }
    ExpectSameEffects();
    EXPECT_EQ(S().BurnTimer, 1);  // 121 burning frames from the killing one
    EXPECT_TRUE(S().Active);
}

}  // namespace
