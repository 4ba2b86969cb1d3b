// The boss bar's reading on levels 6 to 9 through a whole fight: none before the boss comes, the
// full health at its spawn, the live health, 0 (never below) from its death on; on level 6 the
// machine's own health, then 1 while the frog man falls, his 2000 as the new full mark, and 0 when
// he dies.
#include <gtest/gtest.h>

#include <functional>

#include "bosses/frog_machine.h"
#include "bosses/octopus.h"
#include "bosses/tracked_boss.h"
#include "bosses/wheel_crawler.h"
#include "support/level_fixture.h"

namespace {

class FightHealthTest : public level_fixture::LevelTest {};

TEST_F(FightHealthTest, TheBarFollowsTheFightsOfLevels7To9) {
    // One level's fight reduced to calls, so that a single loop can drive three unrelated boss
    // types. The lambdas capture nothing and look the boss up when called, which lets the table be
    // built before Start has run for its level.
    struct TCase {
        int Level;
        int Full;
        std::function<void()> Spawn;
        // Returns a reference, so the loop can write the boss's live hit points as well as read
        // them.
        std::function<int32_t&()> HitPoints;
        std::function<void()> Frame;
        std::function<int32_t()> Module;
    };
    const TCase Cases[] = {
        {7, 6000, [] { WCrawler->Spawn(1000 - 780, 150, 1); },
         []() -> int32_t& { return WCrawler->Slots[0].HitPoints; }, [] { WCrawler->Process(1000, 0); },
         [] { return boss3::Report.BossHealth; }},
        {8, 7000, [] { BossTracks->Spawn(2640, 400, 5); }, []() -> int32_t& { return BossTracks->Slots[0].HitPoints; },
         [] { BossTracks->Process(2000, 100); }, [] { return boss4::Report.BossHealth; }},
        {9, 8000, [] { Octo->Spawn(7200, 140, 2, 1); }, []() -> int32_t& { return Octo->Slots[0].HitPoints; },
         [] { Octo->Process(7000, 0); }, [] { return boss5::Report.BossHealth; }},
    };
    for (const TCase& c : Cases) {
        SCOPED_TRACE(c.Level);
        Start(c.Level);
        EXPECT_EQ(Level->GetBossHealth(), -1) << "no bar before the boss comes";
        EXPECT_EQ(c.Module(), 1);
        c.Spawn();
        EXPECT_EQ(Level->GetBossHealth(), 1) << "the module still holds 1 until the boss's first frame";
        c.Frame();
        EXPECT_EQ(Level->GetBossHealth(), c.Full);
        c.HitPoints() = 2500;
        c.Frame();
        EXPECT_EQ(Level->GetBossHealth(), 2500);
        // The module keeps the raw value and the level's reading stops at zero: -7 in the report
        // shows as 0 on the bar.
        c.HitPoints() = -7;
        c.Frame();
        EXPECT_EQ(c.Module(), -7);
        EXPECT_EQ(Level->GetBossHealth(), 0);
        // Frames after the death must neither bring back the -1 of "no bar" nor let the negative
        // value through.
        for (int n = 0; n < 40; ++n) c.Frame();
        EXPECT_EQ(Level->GetBossHealth(), 0);
        Level->UnloadLevel();
    }
}

TEST_F(FightHealthTest, OnLevel6TheBarHandsOverToTheFrogManAndEndsAtHisDeath) {
    Start(6);
    EXPECT_EQ(Level->GetBossHealth(), -1);
    Boss2->Spawn(12960, 720, 5);
    // No Process call comes between the spawn and this reading, unlike on levels 7 to 9, where the
    // bar shows 1 until a frame has run.
    EXPECT_EQ(Level->GetBossHealth(), 6000) << "the machine reports through its own hit points";
    Boss2->HitPoints = 2500;
    EXPECT_EQ(Level->GetBossHealth(), 2500);
    // The death is only acted on in Process, which clears Active and leaves one frog man in the
    // pool. The asserts guard the use of Slots[0] below.
    Boss2->HitPoints = -30;
    Boss2->Process(12700, 600);
    ASSERT_FALSE(Boss2->Active);
    ASSERT_EQ(Frogman->Count, 1);
    int frames = 0;
    // The limit of 500 ends the loop if Dropping never clears. Readings are taken before each
    // step, so the state after the landing frame is first checked below, one frame later.
    while (Frogman->Slots[0].Dropping && frames < 500) {
        ASSERT_EQ(Level->GetBossHealth(), 1) << frames;
        ASSERT_EQ(Level->BossMaxHealth, -1);
        Frogman->Process(12700, 600);
        ++frames;
    }
    Frogman->Process(12700, 600);
    EXPECT_EQ(Level->GetBossHealth(), 2000);
    EXPECT_EQ(Level->BossMaxHealth, 2000);
    Frogman->Slots[0].HitPoints = 700;
    Frogman->Process(12700, 600);
    EXPECT_EQ(Level->GetBossHealth(), 700);
    Frogman->Slots[0].HitPoints = -3;
    Frogman->Process(12700, 600);
    EXPECT_EQ(Frogman->Count, 0);
    EXPECT_EQ(boss2::Report.BossHealth, -3);
    EXPECT_EQ(Level->GetBossHealth(), 0);
    // The full mark outlives the frog man, so the bar reads 0 out of 2000.
    EXPECT_EQ(Level->BossMaxHealth, 2000);
    // A frame with an empty pool must leave the reading at 0.
    Frogman->Process(12700, 600);
    EXPECT_EQ(Level->GetBossHealth(), 0);
    Level->UnloadLevel();
}

}  // namespace
