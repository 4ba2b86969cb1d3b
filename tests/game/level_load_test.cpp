// Loading and unloading every level of the test data set: the objects each level makes and in which
// order, their cross references, the start positions, scroll lock, stage name and music.
#include <gtest/gtest.h>

#include "bosses/armoured_car.h"
#include "bosses/bugman.h"
#include "bosses/final_boss.h"
#include "bosses/final_pilot.h"
#include "bosses/frog_machine.h"
#include "bosses/giant.h"
#include "bosses/minotaur.h"
#include "bosses/octopus.h"
#include "bosses/pigface.h"
#include "bosses/tracked_boss.h"
#include "bosses/wheel_crawler.h"
#include "enemies/enemy_missile.h"
#include "enemies/homing_fliers.h"
#include "enemies/nests.h"
#include "enemies/sine_fliers.h"
#include "enemies/straight_walkers.h"
#include "enemies/turrets.h"
#include "enemies/vehicles.h"
#include "enemies/wandering_fliers.h"
#include "engine/bitmap_font.h"
#include "engine/sprite_set.h"
#include "game/characters.h"
#include "game/panel.h"
#include "game/scenery.h"
#include "platform/picture_budget.h"
#include "support/level_fixture.h"

using level_fixture::LevelTest;
using level_fixture::Words;

namespace {

// One row holds what a level must look like right after loading. StillBackground covers two
// settings at once: true expects MirrorBackground off and BackgroundStep 0, false expects
// mirroring on and a step of 1. A ScrollLockX of 0 means that the level has no lock.
struct LevelCase {
    int Level;
    const char* Title;
    int Music;
    int32_t LoadTotal;
    int32_t ScrollLockX;
    int32_t ScrollY;
    int32_t StartX, StartY;
    bool ShowBackground, StillBackground;
    // Names separated by spaces, in creation order. A sorted copy also serves as the list of
    // objects that must exist after loading and be freed on unloading, so each name has to match
    // its entry in LevelVariables letter for letter.
    const char* Created;
    const char* Loaded;  // where it differs from the creation order
};

// A null Loaded means that the objects load in the order they were created. Level 9 differs in
// that EHomingMissile is created second, ahead of DroneML and Octo which refer to it, but loaded
// next to last. Level 10 creates Rhinoman2 before BossAPC and loads it after.
const LevelCase Cases[] = {
    {1, "The Forest - PigFace", 7, 7400000, 0, 0, 0, 500, true, false, "Rhinoman Worm BatMech Dfly Hive Pigface",
     nullptr},
    {2, "The Forest - SnakeHead", 8, 7500000, 0, 0, 0, 560, true, false,
     "Rhinoman Worm Dfly Hive EyeBall WheelGunner Snakehead", nullptr},
    {3, "The Forest - WalkBot", 9, 7000000, 0, 480, 0, 930, true, false,
     "Centipede Ship1 BeeBot ApeMan Rhinoman EyeBall WheelGunner Boss1", nullptr},
    {4, "The Forest - Minotaur", 10, 7000000, 7000, 320, 0, 650, true, true,
     "Mini Minebot Bgbot Trans EHomingMissile ApeMan2 RocketMan Minotaur", nullptr},
    {5, "The Forest - BugMan", 11, 7300000, 6800, 0, 0, 300, true, true,
     "Bgbot Trans EHomingMissile ApeMan2 RocketMan DroneML Wheelie Bugman", nullptr},
    {6, "The Hills - FrogMan", 12, 7000000, 12300, 480, 0, 600, true, true,
     "Chaser Stinger Facebot Cent2 Wheelie Hman Frogman Boss2", nullptr},
    {7, "The Subway - BlobHead", 8, 7300000, 0, 0, 280, 260, false, true,
     "Subway HornetMech CrabMech Blobpod BigRocket Speeder EHomingMissile Gbotcarrier Rhinoman2 WCrawler", nullptr},
    {8, "The Subway - Tracks", 7, 8100000, 0, 120, 0, 450, true, false,
     "Ship1 Rhinoman Rhinoman2 EHomingMissile Apache Buggy TriMech BossTracks", nullptr},
    {9, "The SeaBridge - Octo", 13, 7100000, 6450, 0, 0, 180, true, true,
     "ScrollingSea EHomingMissile Chaser DroneML Rhinoman2 BigRocket FlyFish GBlob SeaCrab Octo",
     "ScrollingSea Chaser DroneML Rhinoman2 BigRocket FlyFish GBlob SeaCrab EHomingMissile Octo"},
    {10, "The City in Flames - APC", 9, 6600000, 0, 0, 0, 400, true, false,
     "EHomingMissile Minion CFlyMech Naubot HornetMech Rhinoman2 BossAPC",
     "EHomingMissile Minion CFlyMech Naubot HornetMech BossAPC Rhinoman2"},
    {11, "The Dark Alley - BRUTUS", 14, 8200000, 5600, 0, 0, 500, false, false,
     "EHomingMissile BigMech BigFaceBot Fman Minion HornetMech Speeder Brutus", nullptr},
    {12, "The Factory - FINAL BOSS", 10, 12000000, 6200, 0, 0, 450, true, false,
     "EHomingMissile Gunpod Zenbot Fplane ApeMan Cent2 DroneML Blobpod BigRocket Fman FBpilot Laserbeak BirdBreath",
     nullptr},
};

// Every per-level object variable, by name.
std::vector<std::pair<std::string, const void*>> LevelVariables() {
    // The pointers are read at the moment of the call, so the list is a snapshot and must be
    // fetched again after each load or unload. The types are unrelated, hence const void*; the
    // entries serve for a null test and nothing more. A new per-level object needs an entry here,
    // or its variable could stay set after unloading unnoticed.
    return {{"Worm", Worm},
            {"Rhinoman", Rhinoman},
            {"TriMech", TriMech},
            {"Mini", Mini},
            {"Wheelie", Wheelie},
            {"Minebot", Minebot},
            {"Hman", Hman},
            {"WheelGunner", WheelGunner},
            {"Buggy", Buggy},
            {"BigMech", BigMech},
            {"Trans", Trans},
            {"BigRocket", BigRocket},
            {"Rhinoman2", Rhinoman2},
            {"SeaCrab", SeaCrab},
            {"Minion", Minion},
            {"Ship1", Ship1},
            {"BeeBot", BeeBot},
            {"RocketMan", RocketMan},
            {"Speeder", Speeder},
            {"FlyFish", FlyFish},
            {"Zenbot", Zenbot},
            {"Fplane", Fplane},
            {"Centipede", Centipede},
            {"Cent2", Cent2},
            {"ApeMan", ApeMan},
            {"ApeMan2", ApeMan2},
            {"Fman", Fman},
            {"Hive", Hive},
            {"GBlob", GBlob},
            {"Naubot", Naubot},
            {"EHomingMissile", EHomingMissile},
            {"Chaser", Chaser},
            {"Dfly", Dfly},
            {"BatMech", BatMech},
            {"EyeBall", EyeBall},
            {"BigFaceBot", BigFaceBot},
            {"Bgbot", Bgbot},
            {"Stinger", Stinger},
            {"HornetMech", HornetMech},
            {"CrabMech", CrabMech},
            {"Facebot", Facebot},
            {"DroneML", DroneML},
            {"Blobpod", Blobpod},
            {"CFlyMech", CFlyMech},
            {"Gbotcarrier", Gbotcarrier},
            {"Gunpod", Gunpod},
            {"Pigface", Pigface},
            {"Snakehead", Snakehead},
            {"Boss1", Boss1},
            {"Minotaur", Minotaur},
            {"Bugman", Bugman},
            {"Boss2", Boss2},
            {"Frogman", Frogman},
            {"WCrawler", WCrawler},
            {"BossTracks", BossTracks},
            {"Octo", Octo},
            {"BossAPC", BossAPC},
            {"Brutus", Brutus},
            {"BirdBreath", BirdBreath},
            {"FBpilot", FBpilot},
            {"Laserbeak", Laserbeak},
            {"Subway", Subway},
            {"ScrollingSea", ScrollingSea},
            {"Apache", Apache}};
}

// Names the variables that are not null right now. The list above is neither alphabetical nor in
// creation order, so the result is sorted to make it comparable with a sorted copy of a row's
// Created names.
std::vector<std::string> LiveVariables() {
    std::vector<std::string> live;
    for (const auto& [name, object] : LevelVariables())
        if (object) live.push_back(name);
    std::sort(live.begin(), live.end());
    return live;
}

// Runs 24 loads, 12 levels with two characters each, on the same Level object, so each load after
// the first also has to cope with what the previous load and unload left behind.
TEST_F(LevelTest, EveryLevelLoadsItsObjectsInOrderAndUnloadsThem) {
    for (const LevelCase& c : Cases) {
        for (int character : {0, 1}) {
            SCOPED_TRACE(testing::Message() << "level " << c.Level << ", character " << character);
            // Drops the free steps of the previous round and its music number. Music is compared
            // with a list of exactly one entry, so a leftover number would fail the next level.
            Steps.clear();
            Music.clear();
            // Both values are deliberately wrong: no row has a lock at 99, and every level must
            // open the way right. Loading therefore has to write them itself; a value that merely
            // stayed from before cannot pass.
            ScrollLockX = 99;
            Player.CanAdvance = false;
            Start(c.Level, character);
            // The text after << is evaluated only when the check fails, so front() is not called
            // on an empty list.
            EXPECT_TRUE(Messages.empty()) << Messages.front();
            EXPECT_EQ(Level->LevelNo, c.Level);
            EXPECT_EQ(Level->LoadTotal, c.LoadTotal);
            EXPECT_EQ(Panel->StageName, c.Title);
            EXPECT_EQ(Music, std::vector<int>{c.Music});
            EXPECT_EQ(ScrollLockX, c.ScrollLockX) << "levels without a lock keep the new map's 0";
            EXPECT_FALSE(ScrollLocked);
            // ASSERT rather than EXPECT because the next lines dereference Maps. A failure here
            // ends the whole test, including the levels still to come.
            ASSERT_NE(Level->Maps, nullptr);
            EXPECT_EQ(Level->Maps->ScrollX, 0);
            EXPECT_EQ(Level->Maps->ScrollY, c.ScrollY);
            EXPECT_EQ(Level->Maps->ShowBackground, c.ShowBackground);
            EXPECT_EQ(Level->Maps->MirrorBackground, !c.StillBackground);
            EXPECT_EQ(Level->Maps->BackgroundStep, c.StillBackground ? 0 : 1);
            EXPECT_EQ(Level->DefaultScrollSpeedY, Level->Maps->ScrollStepY);
            EXPECT_GT(Level->Maps->Width, 640) << "the map was read";
            EXPECT_NE(Level->MenuSprites, nullptr);
            EXPECT_NE(Level->Font, nullptr);
            EXPECT_NE(Level->Banner, nullptr);
            EXPECT_NE(Level->Banner->Item(3), nullptr) << "the banner was read";
            EXPECT_TRUE(Player.CanAdvance) << "every level starts with the way right open";
            EXPECT_EQ(Player.Character, character);
            // Only the position of the character being played is compared with the row.
            // SlopeLanding below is expected on MainKid in both rounds, even when Chip plays.
            const int32_t x = character == 0 ? Chip->X : MainKid->X;
            const int32_t y = character == 0 ? Chip->Y : MainKid->Y;
            EXPECT_EQ(x, c.StartX);
            EXPECT_EQ(y, c.StartY);
            EXPECT_TRUE(MainKid->SlopeLanding);

            const std::vector<std::string> created = Words(c.Created);
            EXPECT_EQ(StepsOf("create "), created);
            EXPECT_EQ(StepsOf("load "), Words(c.Loaded ? c.Loaded : c.Created));
            // The creation order has been checked by now, so a sorted copy is enough for the two
            // set comparisons: the live variables here and the freed names after unloading.
            std::vector<std::string> sorted = created;
            std::sort(sorted.begin(), sorted.end());
            EXPECT_EQ(LiveVariables(), sorted) << "exactly the level's objects exist";

            // Leaves nothing but the steps of the unload in the record.
            Steps.clear();
            Level->UnloadLevel();
            std::vector<std::string> freed = StepsOf("free ");
            // Sorting means that the order of freeing is left open. An object freed twice or not
            // at all still shows, because the two lists then differ in length.
            std::sort(freed.begin(), freed.end());
            EXPECT_EQ(freed, sorted);
            EXPECT_TRUE(LiveVariables().empty());
            EXPECT_EQ(Level->LevelNo, -1);
            EXPECT_EQ(Level->Maps, nullptr);
            EXPECT_EQ(Level->MenuSprites, nullptr);
            EXPECT_EQ(Level->Font, nullptr);
            EXPECT_EQ(Level->Banner, nullptr);
            EXPECT_NE(Drone, nullptr) << "the shared objects stay";
        }
    }
}

// Each reference must be the very object in the global variable, not just one of the same type. In
// the rows above, the per-level object referred to comes before the one that refers to it, for
// example Dfly before Hive and Frogman before Boss2. Keep that order when changing a level: a
// pointer copied at creation from a variable not yet set would be null.
TEST_F(LevelTest, CrossReferencesAreSetOnCreation) {
    Start(1);
    EXPECT_EQ(Hive->Dfly, Dfly);
    EXPECT_EQ(Pigface->Weapon, Weapon);
    EXPECT_EQ(Worm->Weapon, Weapon);
    Level->UnloadLevel();

    Start(4);
    EXPECT_EQ(Trans->Bgbot, Bgbot);
    EXPECT_EQ(ApeMan2->EHomingMissile, EHomingMissile);
    EXPECT_EQ(Minotaur->EHomingMissile, EHomingMissile);
    EXPECT_EQ(EHomingMissile->Weapon, Weapon);
    Level->UnloadLevel();

    Start(5);
    EXPECT_EQ(Trans->Bgbot, Bgbot);
    EXPECT_EQ(DroneML->EHomingMissile, EHomingMissile);
    EXPECT_EQ(Bugman->EHomingMissile, EHomingMissile);
    Level->UnloadLevel();

    Start(6);
    EXPECT_EQ(Boss2->Frogman, Frogman);
    Level->UnloadLevel();

    Start(7);
    EXPECT_EQ(Gbotcarrier->EHomingMissile, EHomingMissile);
    EXPECT_EQ(WCrawler->EHomingMissile, EHomingMissile);
    Level->UnloadLevel();

    // Levels 3 and 8 share the variable Ship1 but need different kinds of ship, so the type has to
    // be set per level. The unload in between makes sure that a new object is looked at.
    Start(3);
    EXPECT_EQ(Ship1->ShipType, 1);
    Level->UnloadLevel();
    Start(8);
    EXPECT_EQ(Ship1->ShipType, 2) << "the second ship kind on level 8";
    EXPECT_EQ(BossTracks->EHomingMissile, EHomingMissile);
    EXPECT_EQ(Apache->Weapon, Weapon);
    Level->UnloadLevel();

    Start(9);
    EXPECT_EQ(DroneML->EHomingMissile, EHomingMissile);
    EXPECT_EQ(Octo->EHomingMissile, EHomingMissile);
    Level->UnloadLevel();

    Start(10);
    EXPECT_EQ(CFlyMech->EHomingMissile, EHomingMissile);
    EXPECT_EQ(BossAPC->EHomingMissile, EHomingMissile);
    Level->UnloadLevel();

    Start(11);
    EXPECT_EQ(Fman->EHomingMissile, EHomingMissile);
    EXPECT_EQ(Brutus->EHomingMissile, EHomingMissile);
    Level->UnloadLevel();

    Start(12);
    EXPECT_EQ(DroneML->EHomingMissile, EHomingMissile);
    EXPECT_EQ(Fman->EHomingMissile, EHomingMissile);
    EXPECT_EQ(BirdBreath->EHomingMissile, EHomingMissile);
    EXPECT_EQ(BirdBreath->FBpilot, FBpilot);
    EXPECT_EQ(BirdBreath->Laserbeak, Laserbeak);
    EXPECT_EQ(FBpilot->Weapon, Weapon);
    EXPECT_EQ(Laserbeak->Weapon, Weapon);
}

// ScrollLockX is a global that outlives a level. Level 4 sets it to 7000 and level 7 has no lock,
// so the second load must bring it back to 0 or the old lock would hold on the subway.
TEST_F(LevelTest, LevelWithoutLockFollowingOneWithLockHasNone) {
    Start(4);
    EXPECT_EQ(ScrollLockX, 7000);
    Level->UnloadLevel();
    Level->LoadLevel(7, Path);
    EXPECT_EQ(ScrollLockX, 0);
}

// Separates what belongs to one level from what lasts for the game. Frame counter, game-over flag
// and boss health maximum go back to their start values; score, lives and jewels stay, and so does
// HiScoreThreshold although it is a member of Level.
TEST_F(LevelTest, LoadingResetsTheLevelButKeepsThePlayer) {
    Start(1);
    Level->FrameNo = 50;
    Level->GameOver = true;
    Level->BossMaxHealth = 4000;
    Level->HiScoreThreshold = 777;
    boss1a::Report.BossActive = true;
    boss1a::Report.BossHealth = 20;
    Player.Score = 5000;
    Player.Lives = 3;
    Player.Jewels[2] = 4;
    Level->UnloadLevel();
    Level->LoadLevel(2, Path);
    EXPECT_EQ(Level->FrameNo, 0);
    EXPECT_FALSE(Level->GameOver);
    EXPECT_EQ(Level->BossMaxHealth, -1);
    EXPECT_EQ(Level->HiScoreThreshold, 777);
    EXPECT_EQ(Player.Score, 5000);
    EXPECT_EQ(Player.Lives, 3);
    EXPECT_EQ(Player.Jewels[2], 4);
    Level->UnloadLevel();
    // The boss report is looked at only after level 1 has been loaded a second time. Nothing is
    // asserted about it while level 2 is loaded, whose boss is a different one.
    Level->LoadLevel(1, Path);
    EXPECT_FALSE(boss1a::Report.BossActive) << "the boss's reset at load";
    EXPECT_EQ(boss1a::Report.BossHealth, 1);
}

TEST_F(LevelTest, LoadingReportsItsFilesToTheBar) {
    // The callback keeps a reference to this local list, so LoadProgress has to be set back to
    // null before the test returns. It also passes each report on to ShowLoadProgress, since
    // replacing the callback would otherwise cut off the bar being tested.
    std::vector<int32_t> reports;
    LoadProgress = [&](int32_t bytes) {
        reports.push_back(bytes);
        Level->ShowLoadProgress(bytes);
    };
    const long flips = DXDraw.FlipCount();
    Start(1);
    LoadProgress = nullptr;
    ASSERT_FALSE(reports.empty());
    int64_t sum = 0;
    for (int32_t r : reports) sum += r;
    EXPECT_EQ(Level->LoadedBytes, sum);
    // One flip per report and none besides: 5 reports would have to raise the counter by exactly
    // 5.
    EXPECT_EQ(DXDraw.FlipCount(), flips + long(reports.size()));
}

TEST_F(LevelTest, LevelNumbersOutsideTheTableLoadNothing) {
    // The table runs from 1 to 12, so 0 and 13 are its direct neighbours.
    for (int n : {0, 13, 255, -1}) {
        SCOPED_TRACE(n);
        Music.clear();
        Level->LoadLevel(n, Path);
        EXPECT_EQ(Level->LevelNo, -1);
        EXPECT_EQ(Level->Maps, nullptr);
        EXPECT_TRUE(Music.empty());
        EXPECT_TRUE(LiveVariables().empty());
        // The frame loop gets back to the front end.
        Level->Process();
        EXPECT_TRUE(Level->ExitLevel);
        // Cleared by hand so that the next number has to set it anew; otherwise the check would
        // pass on the value left by this round.
        Level->ExitLevel = false;
    }
}

// Every level of the test data set holds a small share of the picture budget, gives its pictures back
// when it is unloaded, and loads the same pictures again and again within a budget only a little above
// what it held.
TEST_F(LevelTest, ALevelUnloadedAndLoadedAgainHoldsTheSamePictures) {
    uint64_t most = 0;
    for (int level = 1; level <= 12; ++level) {
        SCOPED_TRACE(testing::Message() << "level " << level);
        // The previous round left the budget cut down to its own level, which may be smaller than
        // this one, so the first load starts from the default again.
        PictureBudget = DefaultPictureBudget;
        Start(level);
        const uint64_t held = PictureBytesHeld();
        most = std::max(most, held);
        Level->UnloadLevel();
        const uint64_t unloaded = PictureBytesHeld();
        EXPECT_LT(unloaded, held);
        // Leaves an eighth of room: a level holding 8000000 bytes gets 9000000. Pictures kept from
        // an earlier load would soon use that up.
        PictureBudget = held + held / 8;
        // Two rounds, because a second reload also shows a leak that adds up from one cycle to the
        // next.
        for (int round = 0; round < 2; ++round) {
            Start(level);
            EXPECT_EQ(PictureBytesHeld(), held);
            Level->UnloadLevel();
            EXPECT_EQ(PictureBytesHeld(), unloaded);
        }
    }
    // The budget is a global, so it must not stay cut down for the tests that run after this one.
    PictureBudget = DefaultPictureBudget;
    EXPECT_LT(most, DefaultPictureBudget / 8) << "the largest level of the test data set";
    RecordProperty("MostPictureBytes", std::to_string(most));
}

// Destroys the level without calling UnloadLevel first, so the destructor has to free the level's
// objects itself. ItemSpawner must be null afterwards as well. Level is empty after the reset and
// must not be used again.
TEST_F(LevelTest, DestroyingTheLevelFreesALoadedLevel) {
    Start(9);
    EXPECT_FALSE(LiveVariables().empty());
    Level.reset();
    EXPECT_TRUE(LiveVariables().empty());
    EXPECT_EQ(ItemSpawner, nullptr);
}

}  // namespace
