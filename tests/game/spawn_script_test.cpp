// The spawn scripts: which Spawn calls each level makes, on which frames and with which arguments, as the
// camera stands or moves along the level; the step order, the zone order within a step, the extra
// conditions and the order of the random draws.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/geometry.h"
#include "engine/tile_map.h"
#include "frontend/game_files.h"
#include "game/hostages.h"
#include "game/level.h"
#include "game/player.h"
#include "game/spawn_script.h"
#include "level_fixture.h"

namespace {

struct Call {
    int Frame;
    std::string Kind;
    std::vector<int32_t> Args;
};

using Args = std::vector<int32_t>;

// The script of one level run on a level object that has loaded nothing: the level's own objects are
// missing, so only the calls are seen (the shared hostage pool takes its spawns).
class SpawnScriptTest : public testing::Test {
protected:
    void SetUp() override {
        RandomState = 0;
        Player = {};
        Player.Health = 3000;
        Player.PlayerY = 400;
        Settings.Difficulty = 1;
        Level = std::make_unique<TLevel>(nullptr);
        SetSpawnTrace([this](const TSpawnCall& c) { Calls.push_back({Frame, c.Kind, c.Args}); });
    }
    void TearDown() override {
        SetSpawnTrace(nullptr);
        Level->LevelNo = -1;
        Level.reset();
        Player = {};
        Settings.Difficulty = 1;
        RandomState = 0;
        MapScrollX = 0;
        MapScrollY = 0;
    }

    void Begin(int32_t LevelNo) {
        Level->LevelNo = LevelNo;
        Level->SetupSpawnZones();
        Frame = 0;
        Calls.clear();
    }
    // One frame of the script with the camera at (X, Y).
    void Step(int32_t X, int32_t Y) {
        ++Frame;
        MapScrollX = X;
        MapScrollY = Y;
        Level->ScrollX = X;
        Level->ScrollY = Y;
        Level->RunSpawnScript();
    }
    void Stand(int32_t X, int32_t Y, int Frames) {
        for (int i = 0; i < Frames; ++i) Step(X, Y);
    }

    std::vector<Call> Of(const std::string& Kind) const {
        std::vector<Call> out;
        for (const Call& c : Calls)
            if (c.Kind == Kind) out.push_back(c);
        return out;
    }
    std::vector<int> FramesOf(const std::string& Kind) const {
        std::vector<int> out;
        for (const Call& c : Of(Kind)) out.push_back(c.Frame);
        return out;
    }

    std::unique_ptr<TLevel> Level;
    std::vector<Call> Calls;
    int Frame = 0;
};

// The values the shared generator gives from state 0 for draws of the given ranges, in order.
std::vector<int32_t> DrawsFromZero(std::initializer_list<int32_t> Ranges) {
    const uint32_t Saved = RandomState;
    RandomState = 0;
    std::vector<int32_t> out;
    for (int32_t N : Ranges) out.push_back(Random(N));
    RandomState = Saved;
    return out;
}

void ExpectCall(const Call& c, int Frame, const std::string& Kind, const Args& A) {
    EXPECT_EQ(c.Frame, Frame) << Kind;
    EXPECT_EQ(c.Kind, Kind);
    EXPECT_EQ(c.Args, A) << Kind << " on frame " << Frame;
}

TEST_F(SpawnScriptTest, Level1WithTheCameraStandingAtX1000) {
    Begin(1);
    Stand(1000, 0, 400);
    // Side draws of the bat mechs and the rhinoman, in the order they come.
    const std::vector<int32_t> R = DrawsFromZero({2, 2, 2, 2, 2, 2});
    auto Bat = [&](int32_t Draw) { return Draw == 1 ? Args{1640, 200, 1} : Args{900, 200, 1}; };
    auto Rhino = [&](int32_t Draw) { return Draw == 1 ? Args{1640, 386, 3, 1, 0} : Args{840, 386, 3, 1, 1}; };
    const Args Worm{1640, 436, 2, 2};
    const Args Carrier{1640, 300, 1, 4};

    std::vector<Call> Expected;
    for (const Args& P : std::vector<Args>{{1478, 164}, {1558, 90}, {2140, 104}, {2800, 162}, {2880, 162}, {3685, 162},
                                           {4810, 120}, {5525, 120}, {5650, 165}, {5445, 216}, {5566, 242}})
        Expected.push_back({1, "Penguin", P});
    for (const Args& P : std::vector<Args>{{1420, 266, 1}, {1915, 172, 1}, {3120, 200, 1}, {3420, 202, 1},
                                           {4950, 198, 1}})
        Expected.push_back({1, "Hive", P});
    // Zone 3 (180) is tested before zone 4 (120) and zone 9 (200) before zone 10 (120): on the frames the
    // first fires the second does not count, so the second's next firing slips by a frame.
    const std::vector<Call> Rest = {
        {120, "BatMech", Bat(R[0])}, {120, "Worm", Worm},          {180, "BatMech", Bat(R[1])},
        {200, "Worm", Worm},         {240, "Rhinoman", Rhino(R[2])}, {241, "BatMech", Bat(R[3])},
        {241, "Worm", Worm},         {300, "DropBot", Carrier},     {360, "BatMech", Bat(R[4])},
        {361, "Worm", Worm},         {362, "BatMech", Bat(R[5])},   {400, "Worm", Worm},
    };
    Expected.insert(Expected.end(), Rest.begin(), Rest.end());

    ASSERT_EQ(Calls.size(), Expected.size());
    for (size_t i = 0; i < Calls.size(); ++i) ExpectCall(Calls[i], Expected[i].Frame, Expected[i].Kind, Expected[i].Args);
    // Both sides come up in this run.
    EXPECT_NE(std::count(R.begin(), R.end(), 1), 0);
    EXPECT_NE(std::count(R.begin(), R.end(), 0), 0);
    // The hostages are in the shared pool.
    EXPECT_EQ(Penguin->Count, 11);
}

TEST_F(SpawnScriptTest, Level1TheBossComesOnceWhenTheCameraReachesItsStretch) {
    Begin(1);
    for (int32_t X = 5700; X <= 6400; X += 5) Step(X, 0);
    const std::vector<Call> Boss = Of("Pigface");
    ASSERT_EQ(Boss.size(), 1u);
    // The first frame at X 5760 or beyond: 5760 itself.
    ExpectCall(Boss[0], 13, "Pigface", {6400, 350, 2, 4});
    // The worms' last stretch ends at 5440 and the bat mechs' long zone at 5600.
    EXPECT_TRUE(Of("Worm").empty());
    EXPECT_TRUE(Of("BatMech").empty());
}

TEST_F(SpawnScriptTest, Level3RhinomenComeInPairsOnlyWhileThePlayerIsLow) {
    Begin(3);
    // Camera at X 100: of zones 3 to 7 only zone 3 (300 frames) holds it.
    Player.PlayerY = 833;
    Stand(100, 480, 300);
    EXPECT_TRUE(Of("Rhinoman").empty());
    // The firing was spent: the next comes a full period later.
    Player.PlayerY = 834;
    Stand(100, 480, 299);
    EXPECT_TRUE(Of("Rhinoman").empty());
    Step(100, 480);
    const std::vector<Call> Rhino = Of("Rhinoman");
    ASSERT_EQ(Rhino.size(), 2u);
    ExpectCall(Rhino[0], 600, "Rhinoman", {740, 810, 3, 1, 0});
    ExpectCall(Rhino[1], 600, "Rhinoman", {-60, 810, 3, 1, 1});
}

TEST_F(SpawnScriptTest, Level3EachShipOfAPairHasItsOwnDraw) {
    Begin(3);
    // At X 1000 the eyeball's side is drawn on frame 120, then the two ships' heights on frame 150.
    Stand(1000, 480, 150);
    const std::vector<int32_t> R = DrawsFromZero({2, 250, 250});
    ASSERT_NE(R[1], R[2]);
    const std::vector<Call> Ships = Of("Ship1");
    ASSERT_EQ(Ships.size(), 2u);
    ExpectCall(Ships[0], 150, "Ship1", {1640, 480 + R[1], 3, 2, 0});
    ExpectCall(Ships[1], 150, "Ship1", {840, 480 + R[2], 3, 2, 1});
    ExpectCall(Of("EyeBall")[0], 120, "EyeBall", R[0] == 1 ? Args{1640, 680, 1} : Args{900, 680, 1});
}

TEST_F(SpawnScriptTest, Level8TheHelicopterComesOnlyWhileThePlayerIsBelowY200) {
    Begin(8);
    Player.PlayerY = 200;
    Stand(1000, 0, 800);
    EXPECT_TRUE(Of("Apache").empty());
    // The firing on frame 800 was spent; the next is on frame 1600.
    Player.PlayerY = 420;
    Stand(1000, 0, 799);
    EXPECT_TRUE(Of("Apache").empty());
    const uint32_t Before = RandomState;
    Step(1000, 0);
    // On that frame the ship's side and height are drawn first, then the helicopter's rise.
    RandomState = Before;
    Random(2);
    Random(200);
    const int32_t Rise = Random(50);
    const std::vector<Call> Heli = Of("Apache");
    ASSERT_EQ(Heli.size(), 1u);
    ExpectCall(Heli[0], 1600, "Apache", {1640, 420 - 550 - Rise, 8});
}

TEST_F(SpawnScriptTest, Level8TheShipsSideIsDrawnBeforeItsHeight) {
    Begin(8);
    // At X 1000 the first draws are the ship's on frame 200 (side, then height).
    Stand(1000, 0, 200);
    const std::vector<int32_t> R = DrawsFromZero({2, 200});
    const std::vector<Call> Ships = Of("Ship1");
    ASSERT_EQ(Ships.size(), 1u);
    ExpectCall(Ships[0], 200, "Ship1", R[0] == 1 ? Args{1640, R[1], 3, 2, 0} : Args{840, R[1], 3, 2, 1});
}

TEST_F(SpawnScriptTest, Level7CrabMechsTakeTheLeftEdgeOnAOne) {
    const int Periods[3] = {45, 30, 20};
    for (int32_t Difficulty = 0; Difficulty < 3; ++Difficulty) {
        Settings.Difficulty = Difficulty;
        RandomState = 0;
        Begin(7);
        // Only the crab mechs' zone (640 to 1280) and the long zones hold X 700; the first draws are
        // the crabs' sides.
        Stand(700, 0, Periods[Difficulty] * 3);
        const std::vector<int32_t> R = DrawsFromZero({2, 2, 2});
        const std::vector<Call> Crabs = Of("CrabMech");
        ASSERT_EQ(Crabs.size(), 3u) << Difficulty;
        for (int i = 0; i < 3; ++i)
            ExpectCall(Crabs[i], Periods[Difficulty] * (i + 1), "CrabMech",
                       R[i] == 1 ? Args{620, 200, 0, 1} : Args{1340, 200, 0, 1});
    }
}

TEST_F(SpawnScriptTest, Level12StepsDrawInTheirOrderOnASharedFrame) {
    Begin(12);
    // At X 1000: blob pods every 40 frames (zone 8 ends at 1000) and missile drones every 200 (zone 10
    // begins at 1000); on frame 200 the blob pod's side is drawn before the drone's place.
    Stand(1000, 0, 200);
    const std::vector<int32_t> R = DrawsFromZero({2, 2, 2, 2, 2, 600});
    const std::vector<Call> Pods = Of("Blobpod");
    ASSERT_EQ(Pods.size(), 5u);
    for (int i = 0; i < 5; ++i)
        ExpectCall(Pods[i], 40 * (i + 1), "Blobpod", R[i] == 1 ? Args{1640, 100, 1} : Args{880, 100, 1});
    const std::vector<Call> Drones = Of("DroneML");
    ASSERT_EQ(Drones.size(), 1u);
    ExpectCall(Drones[0], 200, "DroneML", {1000 + R[5], -100, 1});
}

TEST_F(SpawnScriptTest, Level12TheFinalBossStartsOnceAtX6700AndNeverThePilotOrBeaks) {
    Begin(12);
    Stand(6699, 0, 10);
    EXPECT_TRUE(Of("BirdBreath").empty());
    for (int32_t X = 6700; X <= 8000; X += 2) Step(X, 0);
    Stand(8000, 0, 300);
    const std::vector<Call> Boss = Of("BirdBreath");
    ASSERT_EQ(Boss.size(), 1u);
    ExpectCall(Boss[0], 11, "BirdBreath", {7150, 64, 1});
    EXPECT_TRUE(Of("FBpilot").empty());
    EXPECT_TRUE(Of("Laserbeak").empty());
    // Levels 7 to 12 bring the bonus carrier in at SY + 230.
    ASSERT_FALSE(Of("DropBot").empty());
    EXPECT_EQ(Of("DropBot")[0].Args[1], 230);
}

TEST_F(SpawnScriptTest, TheBonusCarriersZoneIgnoresTheDifficulty) {
    struct Case {
        int32_t Level, Y, CarrierY;
    };
    const Case Cases[] = {{2, 0, 300}, {6, 480, 780}, {9, 0, 230}, {11, 100, 330}};
    for (const Case& c : Cases) {
        for (int32_t Difficulty : {0, 2}) {
            Settings.Difficulty = Difficulty;
            Begin(c.Level);
            Stand(1000, c.Y, 900);
            EXPECT_EQ(FramesOf("DropBot"), (std::vector<int>{300, 600, 900})) << c.Level << " " << Difficulty;
            for (const Call& d : Of("DropBot")) EXPECT_EQ(d.Args, (Args{1640, c.CarrierY, 1, 4})) << c.Level;
        }
    }
}

TEST_F(SpawnScriptTest, NothingSpawnsWhileThePlayerIsDeadAndOneShotsAreSpent) {
    Begin(9);
    Player.Health = 0;
    Stand(0, 0, 1);
    Player.Health = 10;
    Stand(0, 0, 10);
    EXPECT_TRUE(Calls.empty());
}

// What the first frame of each level places at once from its one-shot zones, camera at X 0.
TEST_F(SpawnScriptTest, EveryLevelsFirstFramePlacesItsHostagesAndStandingEnemies) {
    struct Group {
        std::string Kind;
        size_t Count;
        Args First, Last;
    };
    struct Case {
        int32_t Level, Y;
        std::vector<Group> Groups;  // in the order they are placed
    };
    const Case Cases[] = {
        {1, 0, {{"Penguin", 11, {1478, 164}, {5566, 242}}, {"Hive", 5, {1420, 266, 1}, {4950, 198, 1}}}},
        {2, 0, {{"Penguin", 16, {1120, 360}, {5660, 204}}, {"Hive", 6, {720, 360, 1}, {5360, 240, 1}}}},
        {3, 480, {{"Penguin", 24, {810, 590}, {8640, 244}}, {"ApeMan", 9, {780, 670, 10}, {7420, 624, 10}}}},
        {4, 0, {{"Penguin", 20, {2875, 174}, {5840, 108}}, {"ApeMan2", 4, {400, 570, 10}, {5850, 280, 10}}}},
        {5, 0, {{"Penguin", 24, {1640, 408}, {7550, 270}}, {"ApeMan2", 6, {1680, 595, 10}, {6860, 410, 10}}}},
        {6, 480, {{"Penguin", 18, {1990, 648}, {10620, 445}}}},
        {7, 0, {{"Penguin", 24, {600, 220}, {5607, 220}}, {"Rhinoman2", 15, {750, 174, 3, 80, 1, 0}, {5650, 174, 3, 80, 1, 0}}}},
        {8, 0, {{"Penguin", 30, {890, 168}, {5240, 174}}, {"Rhinoman2", 9, {0, 112, 3, 80, 1, 1}, {3800, 112, 3, 140, 1, 1}}}},
        {9,
         0,
         {{"Penguin", 29, {425, 65}, {5560, 533}},
          {"GBlob", 12, {1000, 104, 1}, {5680, 310, 1}},
          {"SeaCrab", 24, {640, 170, 4, 70, 10, 0}, {7300, 293, 4, 70, 10, 0}},
          {"Rhinoman2", 18, {1020, 100, 3, 120, 1, 0}, {5560, 100, 3, 100, 1, 1}}}},
        {10,
         0,
         {{"Penguin", 24, {1150, 122}, {5850, 122}},
          {"Naubot", 9, {700, 285, 1}, {7000, 285, 1}},
          {"Rhinoman2", 12, {800, 75, 3, 120, 1, 1}, {5900, 75, 3, 130, 1, 0}}}},
        {11, 0, {{"Penguin", 22, {200, 242}, {5410, 242}}, {"Fman", 10, {320, 168, 10}, {5470, 168, 10}}}},
        {12, 0, {{"ApeMan", 6, {320, 373, 10}, {3200, 373, 10}}, {"Fman", 7, {3650, 363, 10}, {6800, 254, 10}}}},
    };
    for (const Case& c : Cases) {
        SCOPED_TRACE("level " + std::to_string(c.Level));
        Begin(c.Level);
        Step(0, c.Y);
        size_t At = 0;
        for (const Group& g : c.Groups) {
            ASSERT_LE(At + g.Count, Calls.size()) << g.Kind;
            for (size_t i = At; i < At + g.Count; ++i) EXPECT_EQ(Calls[i].Kind, g.Kind);
            EXPECT_EQ(Calls[At].Args, g.First) << g.Kind;
            EXPECT_EQ(Calls[At + g.Count - 1].Args, g.Last) << g.Kind;
            At += g.Count;
        }
        EXPECT_EQ(At, Calls.size());
        // A second frame places none of them again.
        const size_t After = Calls.size();
        Step(0, c.Y);
        EXPECT_EQ(Calls.size(), After);
    }
}

// Each level's boss, the first frame the camera is in its stretch (one pixel short: nothing).
TEST_F(SpawnScriptTest, EveryLevelsBossComesOnceAtTheStartOfItsStretch) {
    struct Case {
        int32_t Level, X, Y;
        std::string Kind;
        Args A;
    };
    const Case Cases[] = {
        {1, 5760, 0, "Pigface", {6400, 350, 2, 4}},   {2, 5600, 0, "Snakehead", {6240, 360, 2, 4}},
        {3, 8620, 480, "Boss1", {9600, 620, 5}},      {4, 7200, 0, "Minotaur", {7840, 562, 1, 10}},
        {5, 7100, 0, "Bugman", {7740, 200, 10}},      {6, 12150, 480, "Boss2", {12960, 720, 5}},
        {7, 5440, 0, "WCrawler", {4660, 150, 1}},     {8, 5600, 0, "BossTracks", {6240, 400, 5}},
        {9, 6600, 0, "Octo", {7200, 140, 2, 1}},      {10, 6400, 0, "BossAPC", {7680, 290, 1}},
        {11, 5200, 0, "Brutus", {5950, 160, 1}},      {12, 6700, 0, "BirdBreath", {7150, 64, 1}},
    };
    for (const Case& c : Cases) {
        SCOPED_TRACE("level " + std::to_string(c.Level));
        Begin(c.Level);
        Stand(c.X - 1, c.Y, 3);
        EXPECT_TRUE(Of(c.Kind).empty());
        Stand(c.X, c.Y, 3);
        const std::vector<Call> Boss = Of(c.Kind);
        ASSERT_EQ(Boss.size(), 1u);
        ExpectCall(Boss[0], 4, c.Kind, c.A);
    }
}

// The repeating spawns of each level with the camera standing for 1200 frames on NORMAL:
// how many come, on which frames the first and the last come, and that no other kind comes.
TEST_F(SpawnScriptTest, EveryLevelsRepeatingSpawnsWithTheCameraStanding) {
    struct Kind {
        std::string Name;
        size_t Count;
        int First, Last;
    };
    struct Case {
        int32_t Level, X, Y;
        std::vector<Kind> Kinds;
    };
    const Kind Carrier{"DropBot", 4, 300, 1200};
    const Case Cases[] = {
        // Past the first stretch of level 1, where each of its two steps has a single zone.
        {1, 1500, 0, {{"BatMech", 6, 180, 1080}, {"Rhinoman", 5, 240, 1200}, {"Worm", 6, 200, 1200}, Carrier}},
        {2,
         1000,
         0,
         {{"Rhinoman", 4, 250, 1000},
          {"Worm", 5, 220, 1100},
          {"EyeBall", 15, 80, 1200},
          {"WheelGunner", 3, 400, 1200},
          Carrier}},
        {3,
         1000,
         480,
         {{"Rhinoman", 8, 300, 1200},
          {"Ship1", 16, 150, 1200},
          {"Centipede", 4, 300, 1200},
          {"EyeBall", 10, 120, 1200},
          {"WheelGunner", 3, 330, 990},
          Carrier}},
        {4, 1000, 0, {{"Mini", 20, 60, 1200}, {"Minebot", 12, 180, 1080}, {"Trans", 2, 600, 1200}, Carrier}},
        {5, 1000, 0, {{"Wheelie", 20, 120, 1200}, {"Trans", 1, 1200, 1200}, {"DroneML", 6, 180, 1080}, Carrier}},
        {6,
         1000,
         480,
         {{"Stinger", 10, 120, 1200},
          {"Cent2", 10, 120, 1200},
          {"Wheelie", 20, 120, 1200},
          {"Hman", 8, 300, 1200},
          Carrier}},
        {7, 1000, 0, {{"CrabMech", 40, 30, 1200}, {"BigRocket", 3, 400, 1200}, {"Speeder", 4, 300, 1200}, Carrier}},
        {8,
         1000,
         0,
         {{"Ship1", 6, 200, 1200},
          {"Rhinoman", 5, 240, 1200},
          {"Apache", 1, 800, 800},
          {"Buggy", 2, 500, 1000},
          {"TriMech", 4, 300, 1200},
          Carrier}},
        {9, 1000, 0, {{"BigRocket", 3, 400, 1200}, {"Chaser", 5, 240, 1200}, {"DroneML", 6, 200, 1200}, Carrier}},
        {10, 1000, 0, {{"Minion", 12, 100, 1200}, {"CFlyMech", 2, 600, 1200}, {"HornetMech", 6, 180, 1080}, Carrier}},
        {11,
         1000,
         0,
         {{"BigMech", 3, 400, 1200},
          {"BigFaceBot", 2, 500, 1000},
          {"HornetMech", 10, 120, 1200},
          {"Minion", 6, 200, 1200},
          {"Speeder", 1, 700, 700},
          Carrier}},
        {12,
         1000,
         0,
         {{"Gunpod", 1, 900, 900},
          {"Zenbot", 4, 300, 1200},
          {"Fplane", 2, 500, 1000},
          {"Cent2", 2, 600, 1200},
          {"BigRocket", 1, 700, 700},
          {"Blobpod", 30, 40, 1200},
          {"DroneML", 6, 200, 1200},
          Carrier}},
    };
    Player.PlayerY = 900;  // low enough for the rhinomen of level 3 and the helicopter of level 8
    for (const Case& c : Cases) {
        SCOPED_TRACE("level " + std::to_string(c.Level));
        Begin(c.Level);
        Step(c.X, c.Y);
        // The one-shot placements of the first frame are another test's.
        Calls.clear();
        Stand(c.X, c.Y, 1199);
        std::map<std::string, int> Seen;
        for (const Call& call : Calls) ++Seen[call.Kind];
        for (const Kind& k : c.Kinds) {
            const std::vector<int> Frames = FramesOf(k.Name);
            ASSERT_EQ(Frames.size(), k.Count) << k.Name;
            EXPECT_EQ(Frames.front(), k.First) << k.Name;
            EXPECT_EQ(Frames.back(), k.Last) << k.Name;
            Seen.erase(k.Name);
        }
        for (const auto& [Name, Count] : Seen) ADD_FAILURE() << Name << " came " << Count << " times";
    }
}

// The script on a loaded level: the first frame puts level 9's hostages into the hostage pool.
class LoadedSpawnScriptTest : public level_fixture::LevelTest {
protected:
    void TearDown() override {
        SetSpawnTrace(nullptr);
        level_fixture::LevelTest::TearDown();
    }
};

TEST_F(LoadedSpawnScriptTest, TheFirstFrameOfLevel9PlacesEveryHostageAndStandingEnemy) {
    std::map<std::string, int> Seen;
    SetSpawnTrace([&](const TSpawnCall& c) { ++Seen[c.Kind]; });
    Start(9);
    Level->Process();
    EXPECT_EQ(Penguin->Count, 29);
    EXPECT_EQ(Seen["Penguin"], 29);
    EXPECT_EQ(Seen["GBlob"], 12);
    EXPECT_EQ(Seen["SeaCrab"], 24);
    EXPECT_EQ(Seen["Rhinoman2"], 18);
}

}  // namespace
