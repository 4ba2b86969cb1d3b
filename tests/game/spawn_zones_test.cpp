// Spawn zones: firing once or every N frames inside the box, the dead player's frames, the full table,
// and the zones each level registers with their periods scaled by the difficulty.
#include <gtest/gtest.h>

#include <memory>

#include "engine/geometry.h"
#include "frontend/game_files.h"
#include "game/item_spawner.h"
#include "game/level.h"
#include "game/player.h"
#include "game/spawn_script.h"

namespace {

class ItemSpawnerTest : public testing::Test {
protected:
    void SetUp() override {
        Player = {};
        Player.Health = 100;
    }
    void TearDown() override { Player = {}; }

    // Frames (1 up) on which zone Index fires over Frames frames with the camera at (X, Y).
    std::vector<int> FiringFrames(int32_t Index, int Frames, int32_t X = 50, int32_t Y = 50, int From = 1) {
        std::vector<int> Fired;
        Spawner.SetPosition(X, Y);
        for (int f = From; f < From + Frames; ++f)
            if (Spawner.ZoneFired(Index)) Fired.push_back(f);
        return Fired;
    }

    TItemSpawner Spawner;
};

TEST_F(ItemSpawnerTest, ARepeatingZoneCountsOnlyTheFramesInsideItsBox) {
    const int32_t Zone = Spawner.AddZone(0, 100, 0, 100, true, 120);
    EXPECT_EQ(FiringFrames(Zone, 250), (std::vector<int>{120, 240}));
    // Ten frames spent outside neither count nor reset: 10 more frames inside reach the next firing.
    EXPECT_TRUE(FiringFrames(Zone, 10, 101, 50).empty());
    EXPECT_EQ(Spawner.Zones[Zone].Counter, 10);
    EXPECT_EQ(FiringFrames(Zone, 120), (std::vector<int>{110}));
}

TEST_F(ItemSpawnerTest, AOneShotZoneFiresOncePerRegistration) {
    const int32_t Zone = Spawner.AddZone(0, 100, 0, 100, false, 0);
    EXPECT_EQ(FiringFrames(Zone, 5), (std::vector<int>{1}));
    FiringFrames(Zone, 5, 500, 500);
    EXPECT_TRUE(FiringFrames(Zone, 5).empty());
    // The same box registered again is a fresh zone.
    const int32_t Again = Spawner.AddZone(0, 100, 0, 100, false, 0);
    EXPECT_EQ(FiringFrames(Again, 5), (std::vector<int>{1}));
}

TEST_F(ItemSpawnerTest, BoxEdgesAreInclusive) {
    struct Case {
        int32_t X, Y;
        bool Inside;
    };
    const Case Cases[] = {{0, 0, true},     {6400, 540, true}, {-1, 100, false}, {6401, 100, false},
                          {100, -1, false}, {100, 541, false}, {6400, 0, true},  {0, 540, true}};
    for (const Case& c : Cases) {
        const int32_t Zone = Spawner.AddZone(0, 6400, 0, 540, false, 0);
        Spawner.SetPosition(c.X, c.Y);
        EXPECT_EQ(Spawner.ZoneFired(Zone), c.Inside) << c.X << "," << c.Y;
    }
}

TEST_F(ItemSpawnerTest, PeriodsZeroAndOneFireOnEveryFrameInside) {
    for (int32_t Period : {0, 1}) {
        const int32_t Zone = Spawner.AddZone(0, 100, 0, 100, true, Period);
        EXPECT_EQ(FiringFrames(Zone, 3), (std::vector<int>{1, 2, 3})) << Period;
    }
}

TEST_F(ItemSpawnerTest, WhileThePlayerIsDeadZonesCountOnButNeverFire) {
    const int32_t Once = Spawner.AddZone(0, 100, 0, 100, false, 0);
    const int32_t Every3 = Spawner.AddZone(0, 100, 0, 100, true, 3);
    Player.Health = 0;
    EXPECT_TRUE(FiringFrames(Once, 1).empty());
    EXPECT_TRUE(FiringFrames(Every3, 4).empty());
    Player.Health = 1;
    // The one-shot zone is spent; the repeating one fired unseen on frame 3 and goes on from there.
    EXPECT_TRUE(FiringFrames(Once, 3).empty());
    EXPECT_EQ(FiringFrames(Every3, 3, 50, 50, 5), (std::vector<int>{6}));
}

TEST_F(ItemSpawnerTest, AFullTableHandsOutIndicesItNeverTouches) {
    for (int i = 0; i < 300; ++i) EXPECT_EQ(Spawner.AddZone(0, 100, 0, 100, false, 0), i);
    EXPECT_EQ(Spawner.Count, 300);
    Spawner.SetPosition(50, 50);
    for (int32_t Index : {-1, 256, 257, 299}) EXPECT_FALSE(Spawner.ZoneFired(Index)) << Index;
    // The spare entry stays zero.
    const TSpawnZone& Spare = Spawner.Zones[256];
    EXPECT_FALSE(Spare.Fired);
    EXPECT_EQ(Spare.XMax, 0);
    EXPECT_EQ(Spare.Counter, 0);
    EXPECT_TRUE(Spawner.ZoneFired(255));

    Spawner.Clear();
    EXPECT_EQ(Spawner.Count, 0);
    EXPECT_EQ(Spawner.PosX, 0);
    EXPECT_FALSE(Spawner.Zones[255].Fired);
    EXPECT_EQ(Spawner.AddZone(0, 1, 0, 1, true, 5), 0);
}

// The zones a level registers, on a level object that has loaded nothing.
class SpawnZoneSetupTest : public testing::Test {
protected:
    void SetUp() override {
        Player = {};
        Player.Health = 100;
        Settings.Difficulty = 1;
        Level = std::make_unique<TLevel>(nullptr);
    }
    void TearDown() override {
        Level->LevelNo = -1;
        Level.reset();
        Player = {};
        Settings.Difficulty = 1;
    }
    void Setup(int32_t LevelNo) {
        Level->LevelNo = LevelNo;
        Level->SetupSpawnZones();
    }
    // The registered zone of the level's list place Place (1 up).
    const TSpawnZone& Zone(int Place) const { return ItemSpawner->Zones[SpawnZoneIndex[Place]]; }

    std::unique_ptr<TLevel> Level;
};

TEST_F(SpawnZoneSetupTest, EveryLevelRegistersItsZonesIntoAnEmptiedTable) {
    const int Counts[13] = {0, 15, 8, 19, 12, 12, 20, 10, 9, 10, 8, 12, 16};
    int Total = 0;
    // Two full games in one run: far more zones than the table holds, yet every level starts at 0.
    for (int Round = 0; Round < 2; ++Round) {
        for (int32_t L = 1; L <= 12; ++L) {
            Setup(L);
            ASSERT_EQ(ItemSpawner->Count, Counts[L]) << L;
            for (int Place = 1; Place <= MaxLevelZones; ++Place)
                EXPECT_EQ(SpawnZoneIndex[Place], Place <= Counts[L] ? Place - 1 : -1) << L << " " << Place;
            if (Round == 0) Total += Counts[L];
        }
    }
    EXPECT_EQ(Total, 151);
    Setup(13);
    EXPECT_EQ(ItemSpawner->Count, 0);
    EXPECT_EQ(SpawnZoneIndex[1], -1);
}

TEST_F(SpawnZoneSetupTest, ReloadingALevelRearmsItsOneShotZones) {
    Setup(1);
    ItemSpawner->SetPosition(0, 0);
    EXPECT_TRUE(ItemSpawner->ZoneFired(SpawnZoneIndex[1]));
    EXPECT_FALSE(ItemSpawner->ZoneFired(SpawnZoneIndex[1]));
    Setup(1);
    ItemSpawner->SetPosition(0, 0);
    EXPECT_TRUE(ItemSpawner->ZoneFired(SpawnZoneIndex[1]));
}

TEST_F(SpawnZoneSetupTest, MarkedPeriodsAreScaledByTheDifficultyAtSetUp) {
    struct Case {
        int32_t Level;
        int Place;
        int32_t Easy, Normal, Hard;
    };
    const Case Cases[] = {
        {1, 3, 270, 180, 120},   // scaled 180
        {1, 15, 300, 300, 300},  // the bonus carrier's 300, never scaled
        {10, 2, 150, 100, 67},   // scaled 100
        {7, 4, 45, 30, 20},      // scaled 30
        {12, 14, 60, 60, 60},    // the laser-beak zone's 60, never scaled
    };
    for (const Case& c : Cases) {
        const int32_t Expected[3] = {c.Easy, c.Normal, c.Hard};
        for (int32_t Difficulty = 0; Difficulty < 3; ++Difficulty) {
            Settings.Difficulty = Difficulty;
            Setup(c.Level);
            EXPECT_TRUE(Zone(c.Place).Repeating);
            EXPECT_EQ(Zone(c.Place).Period, Expected[Difficulty])
                << "level " << c.Level << " zone " << c.Place << " difficulty " << Difficulty;
        }
    }
    // The difficulty of a later change does not reach zones already registered.
    Settings.Difficulty = 0;
    Setup(1);
    Settings.Difficulty = 2;
    EXPECT_EQ(Zone(3).Period, 270);
}

TEST_F(SpawnZoneSetupTest, OneShotZonesAreRegisteredWithoutAPeriod) {
    Setup(12);
    for (int Place : {5, 6, 13, 15}) {
        EXPECT_FALSE(Zone(Place).Repeating) << Place;
        EXPECT_EQ(Zone(Place).Period, 0) << Place;
    }
    EXPECT_EQ(Zone(15).XMin, 6700);
    EXPECT_EQ(Zone(15).XMax, 8000);
    EXPECT_EQ(Zone(15).YMax, 600);
}

}  // namespace
