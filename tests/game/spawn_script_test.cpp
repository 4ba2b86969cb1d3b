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
#include "game/item_spawner.h"
#include "game/level.h"
#include "game/player.h"
#include "game/spawn_script.h"
#include "support/level_fixture.h"

namespace {

// One recorded spawn. Frame is the fixture's own count, which is 1 on the first step after Begin.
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
    // The generator, the player and the settings are globals shared by all tests in the program,
    // so each test starts them from known values. Difficulty 1 leaves the zone periods as the
    // tables give them. A living player is needed too, because nothing is spawned for a dead one.
    void SetUp() override {
        RandomState = 0;
        Player = {};
        Player.Health = 3000;
        Player.PlayerY = 400;
        Settings.Difficulty = 1;
        Level = std::make_unique<TLevel>(nullptr);
        // The callback holds a pointer to this fixture and reads Frame at the moment of the call,
        // so each call is stamped with the step it came from. It has to be taken out again before
        // the fixture goes away.
        SetSpawnTrace([this](const TSpawnCall& c) { Calls.push_back({Frame, c.Kind, c.Args}); });
    }
    void TearDown() override {
        // Removed first, because the callback points into this fixture and must not be left behind
        // for the next test.
        SetSpawnTrace(nullptr);
        // Begin gave the object the number of a level it never loaded. The number is taken back
        // before the object is destroyed.
        Level->LevelNo = -1;
        Level.reset();
        Player = {};
        Settings.Difficulty = 1;
        RandomState = 0;
        MapScrollX = 0;
        MapScrollY = 0;
    }

    // Starts a level's script from its beginning and may be called many times in one test. It
    // leaves the generator, the player and the difficulty as they are, so a test that needs fixed
    // draws sets RandomState itself, and the difficulty has to be chosen before the call.
    void Begin(int32_t LevelNo) {
        Level->LevelNo = LevelNo;
        // Takes no argument and works from LevelNo, so the number has to be set first.
        Level->SetupSpawnZones();
        Frame = 0;
        Calls.clear();
    }
    // One frame of the script with the camera at (X, Y).
    void Step(int32_t X, int32_t Y) {
        // Counted before the script runs, so a zone with a period of 120 fires on frame 120 and a
        // one-shot zone on frame 1.
        ++Frame;
        MapScrollX = X;
        MapScrollY = Y;
        // The camera position is held twice, in the globals and in the level object. Both are set
        // so that they agree whichever one the script reads.
        Level->ScrollX = X;
        Level->ScrollY = Y;
        Level->RunSpawnScript();
    }
    // Frames may be 0, and then nothing runs. The zone table test relies on this for one-shot
    // zones, where it stands for Period - 1 frames.
    void Stand(int32_t X, int32_t Y, int Frames) {
        for (int i = 0; i < Frames; ++i) Step(X, Y);
    }

    // Returns copies in the order the calls were made, so the result stays valid after Calls is
    // cleared.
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
    // The live state is put back at the end, so expected values can be worked out before or after
    // a run without shifting the draws of the script. The ranges have to be listed in the order
    // the script draws them, because each draw changes the state for the next.
    const uint32_t Saved = RandomState;
    RandomState = 0;
    std::vector<int32_t> out;
    for (int32_t N : Ranges) out.push_back(Random(N));
    RandomState = Saved;
    return out;
}

// Uses EXPECT and not ASSERT, so a wrong call is reported with its kind and frame and the
// following calls are still compared.
void ExpectCall(const Call& c, int Frame, const std::string& Kind, const Args& A) {
    EXPECT_EQ(c.Frame, Frame) << Kind;
    EXPECT_EQ(c.Kind, Kind);
    EXPECT_EQ(c.Args, A) << Kind << " on frame " << Frame;
}

// Trace of the slip between zones 3 and 4: zone 4 fires on frame 120 and counts 59 more frames up
// to 179. Frame 180 goes to zone 3 and is not counted, so zone 4 needs 181 to 241 for the
// remaining 61. The same happens at 360, which moves its next firing from 361 to 362.
TEST_F(SpawnScriptTest, Level1WithTheCameraStandingAtX1000) {
    Begin(1);
    Stand(1000, 0, 400);
    // Side draws of the bat mechs and the rhinoman, in the order they come.
    const std::vector<int32_t> R = DrawsFromZero({2, 2, 2, 2, 2, 2});
    // The right side is the camera's X plus 640, one screen width, and the left side is X less
    // 100. A draw of 1 takes the right.
    auto Bat = [&](int32_t Draw) { return Draw == 1 ? Args{1640, 200, 1} : Args{900, 200, 1}; };
    // The left side is 160 px out here, and the last argument changes with the side: 0 for the
    // right, 1 for the left.
    auto Rhino = [&](int32_t Draw) { return Draw == 1 ? Args{1640, 386, 3, 1, 0} : Args{840, 386, 3, 1, 1}; };
    const Args Worm{1640, 436, 2, 2};
    const Args Carrier{1640, 300, 1, 4};

    std::vector<Call> Expected;
    for (const Args& P : std::vector<Args>{{1478, 164},
                                           {1558, 90},
                                           {2140, 104},
                                           {2800, 162},
                                           {2880, 162},
                                           {3685, 162},
                                           {4810, 120},
                                           {5525, 120},
                                           {5650, 165},
                                           {5445, 216},
                                           {5566, 242}})
        Expected.push_back({1, "Penguin", P});
    for (const Args& P :
         std::vector<Args>{{1420, 266, 1}, {1915, 172, 1}, {3120, 200, 1}, {3420, 202, 1}, {4950, 198, 1}})
        Expected.push_back({1, "Hive", P});
    // Zone 3 (180) is tested before zone 4 (120) and zone 9 (200) before zone 10 (120): on the frames the
    // first fires the second does not count, so the second's next firing slips by a frame.
    const std::vector<Call> Rest = {
        {120, "BatMech", Bat(R[0])},
        {120, "Worm", Worm},
        {180, "BatMech", Bat(R[1])},
        {200, "Worm", Worm},
        {240, "Rhinoman", Rhino(R[2])},
        {241, "BatMech", Bat(R[3])},
        {241, "Worm", Worm},
        {300, "DropBot", Carrier},
        {360, "BatMech", Bat(R[4])},
        {361, "Worm", Worm},
        {362, "BatMech", Bat(R[5])},
        {400, "Worm", Worm},
    };
    Expected.insert(Expected.end(), Rest.begin(), Rest.end());

    // An ASSERT, because the loop below indexes Expected by the position in Calls and would read
    // past its end if there were more calls than expected.
    ASSERT_EQ(Calls.size(), Expected.size());
    for (size_t i = 0; i < Calls.size(); ++i)
        ExpectCall(Calls[i], Expected[i].Frame, Expected[i].Kind, Expected[i].Args);
    // Both sides come up in this run.
    EXPECT_NE(std::count(R.begin(), R.end(), 1), 0);
    // If the draws were all equal, one of the two argument lists would never be compared and a
    // mistake in it would go unseen.
    EXPECT_NE(std::count(R.begin(), R.end(), 0), 0);
    // The hostages are in the shared pool.
    EXPECT_EQ(Penguin->Count, 11);
}

// Walks the camera in steps of 5 px, one frame each: frame 13 is at 5700 + 12 * 5 = 5760. The 128
// frames after it are still inside the stretch, which shows that the zone does not fire again. The
// boss's X of 6400 is 5760 + 640.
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

// The zone and the player's height are tested apart. The zone fires on frame 300 and starts
// counting again even though the height of 833 stops the spawn, so moving the player to 834 right
// afterwards brings nothing until frame 600.
TEST_F(SpawnScriptTest, Level3RhinomenComeInPairsOnlyWhileThePlayerIsLow) {
    Begin(3);
    // Camera at X 100: of zones 3 to 7 only zone 3 (300 frames) holds it.
    Player.PlayerY = 833;
    Stand(100, 480, 300);
    EXPECT_TRUE(Of("Rhinoman").empty());
    // The firing was spent: the next comes a full period later.
    Player.PlayerY = 834;
    // Brings the count to 599, one frame short of the second firing.
    Stand(100, 480, 299);
    EXPECT_TRUE(Of("Rhinoman").empty());
    Step(100, 480);
    const std::vector<Call> Rhino = Of("Rhinoman");
    ASSERT_EQ(Rhino.size(), 2u);
    ExpectCall(Rhino[0], 600, "Rhinoman", {740, 810, 3, 1, 0});
    ExpectCall(Rhino[1], 600, "Rhinoman", {-60, 810, 3, 1, 1});
}

// The order of the draws is what matters here: one for the eyeball on frame 120, then one for each
// ship on frame 150. The right ship takes the first of the two heights and the left ship the
// second.
TEST_F(SpawnScriptTest, Level3EachShipOfAPairHasItsOwnDraw) {
    Begin(3);
    // At X 1000 the eyeball's side is drawn on frame 120, then the two ships' heights on frame 150.
    Stand(1000, 480, 150);
    const std::vector<int32_t> R = DrawsFromZero({2, 250, 250});
    // If both heights came out equal, a script that drew once and used the value for both ships
    // would pass as well.
    ASSERT_NE(R[1], R[2]);
    const std::vector<Call> Ships = Of("Ship1");
    ASSERT_EQ(Ships.size(), 2u);
    ExpectCall(Ships[0], 150, "Ship1", {1640, 480 + R[1], 3, 2, 0});
    ExpectCall(Ships[1], 150, "Ship1", {840, 480 + R[2], 3, 2, 1});
    ExpectCall(Of("EyeBall")[0], 120, "EyeBall", R[0] == 1 ? Args{1640, 680, 1} : Args{900, 680, 1});
}

// As with the rhinomen of level 3, the zone's firing is used up while the player is too high, so
// the helicopter slips by a whole period of 800 frames.
TEST_F(SpawnScriptTest, Level8TheHelicopterComesOnlyWhileThePlayerIsBelowY200) {
    Begin(8);
    Player.PlayerY = 200;
    Stand(1000, 0, 800);
    EXPECT_TRUE(Of("Apache").empty());
    // The firing on frame 800 was spent; the next is on frame 1600.
    Player.PlayerY = 420;
    Stand(1000, 0, 799);
    EXPECT_TRUE(Of("Apache").empty());
    // Many draws have been made by now, so the state is noted just before the frame under test
    // instead of being replayed from zero.
    const uint32_t Before = RandomState;
    Step(1000, 0);
    // On that frame the ship's side and height are drawn first, then the helicopter's rise.
    RandomState = Before;
    Random(2);
    Random(200);
    const int32_t Rise = Random(50);
    const std::vector<Call> Heli = Of("Apache");
    ASSERT_EQ(Heli.size(), 1u);
    // The height is counted from the player and not from the camera: 420 - 550 = -130, less the
    // rise, which puts it above the top of the screen.
    ExpectCall(Heli[0], 1600, "Apache", {1640, 420 - 550 - Rise, 8});
}

// Both values come from one generator, so swapping the two draws would change the side as well as
// the height. The other zones that hold X 1000 have longer periods, so no draw comes before these
// two.
TEST_F(SpawnScriptTest, Level8TheShipsSideIsDrawnBeforeItsHeight) {
    Begin(8);
    // At X 1000 the first draws are the ship's on frame 200 (side, then height).
    Stand(1000, 0, 200);
    const std::vector<int32_t> R = DrawsFromZero({2, 200});
    const std::vector<Call> Ships = Of("Ship1");
    ASSERT_EQ(Ships.size(), 1u);
    ExpectCall(Ships[0], 200, "Ship1", R[0] == 1 ? Args{1640, R[1], 3, 2, 0} : Args{840, R[1], 3, 2, 1});
}

// The side rule is the reverse of the bat mechs' and most other pairs': a draw of 1 gives the
// left, 700 - 80 = 620, and otherwise the right, 700 + 640 = 1340.
TEST_F(SpawnScriptTest, Level7CrabMechsTakeTheLeftEdgeOnAOne) {
    // The base period of 30 by difficulty: 30 + 15 = 45, 30 as it is, and 30 - 10 = 20.
    const int Periods[3] = {45, 30, 20};
    for (int32_t Difficulty = 0; Difficulty < 3; ++Difficulty) {
        Settings.Difficulty = Difficulty;
        // Begin does not touch the generator, so it is set back here to give the same three draws
        // on every difficulty.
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

// Box edges belong to the box, so at X 1000 both zone 8, which ends there, and zone 10, which
// begins there, are counting. On frame 200 both fire, and the fifth draw goes to the pod before
// the sixth goes to the drone.
TEST_F(SpawnScriptTest, Level12StepsDrawInTheirOrderOnASharedFrame) {
    Begin(12);
    // At X 1000: blob pods every 40 frames (zone 8 ends at 1000) and missile drones every 200 (zone 10
    // begins at 1000); on frame 200 the blob pod's side is drawn before the drone's place.
    Stand(1000, 0, 200);
    // Five side draws on frames 40, 80, 120, 160 and 200, then the drone's place across 600 px.
    const std::vector<int32_t> R = DrawsFromZero({2, 2, 2, 2, 2, 600});
    const std::vector<Call> Pods = Of("Blobpod");
    ASSERT_EQ(Pods.size(), 5u);
    for (int i = 0; i < 5; ++i)
        ExpectCall(Pods[i], 40 * (i + 1), "Blobpod", R[i] == 1 ? Args{1640, 100, 1} : Args{880, 100, 1});
    const std::vector<Call> Drones = Of("DroneML");
    ASSERT_EQ(Drones.size(), 1u);
    ExpectCall(Drones[0], 200, "DroneML", {1000 + R[5], -100, 1});
}

// Ten frames are spent one pixel short of the stretch, so the first frame at 6700 is number 11.
// The boss has a fixed place on the map, 7150, and not one counted from the camera.
TEST_F(SpawnScriptTest, Level12TheFinalBossStartsOnceAtX6700AndNeverThePilotOrBeaks) {
    Begin(12);
    Stand(6699, 0, 10);
    EXPECT_TRUE(Of("BirdBreath").empty());
    // Passes X 6720, where the zones without a step begin, and then stands for 300 frames at 8000,
    // so a spawn tied to those zones would have had its time.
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

// The frames are the same on difficulties 0 and 2. A period that followed the difficulty would be
// 450 and 200 instead of 300. The carrier's height is the camera's Y plus 300 in levels 2 and 6
// (480 + 300 = 780) and plus 230 in levels 9 and 11 (100 + 230 = 330).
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

// One frame with a dead player uses up the one-shot zones without placing anything. After the
// player is alive again ten frames pass, too few for any repeating zone at this spot, so a call
// could only come from a one-shot zone that had been kept.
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
    // A run of calls of one kind. Only the count and the two ends are given here; the full lists
    // are compared in the zone table test further down.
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
        {7,
         0,
         {{"Penguin", 24, {600, 220}, {5607, 220}},
          {"Rhinoman2", 15, {750, 174, 3, 80, 1, 0}, {5650, 174, 3, 80, 1, 0}}}},
        {8,
         0,
         {{"Penguin", 30, {890, 168}, {5240, 174}},
          {"Rhinoman2", 9, {0, 112, 3, 80, 1, 1}, {3800, 112, 3, 140, 1, 1}}}},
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
        // Levels 3 and 6 stand at Y 480, because the boxes of their one-shot zones begin there.
        Step(0, c.Y);
        size_t At = 0;
        // Walks through Calls with At marking where the next group starts. A group has to lie in
        // one unbroken run, so a changed order of steps is found as well as a missing call.
        for (const Group& g : c.Groups) {
            // Stops before the reads below could go past the end of Calls.
            ASSERT_LE(At + g.Count, Calls.size()) << g.Kind;
            for (size_t i = At; i < At + g.Count; ++i) EXPECT_EQ(Calls[i].Kind, g.Kind);
            EXPECT_EQ(Calls[At].Args, g.First) << g.Kind;
            EXPECT_EQ(Calls[At + g.Count - 1].Args, g.Last) << g.Kind;
            At += g.Count;
        }
        // Nothing may be left over after the last group, which would be a one-shot spawn that the
        // table does not know.
        EXPECT_EQ(At, Calls.size());
        // A second frame places none of them again.
        const size_t After = Calls.size();
        Step(0, c.Y);
        EXPECT_EQ(Calls.size(), After);
    }
}

// Each level's boss, the first frame the camera is in its stretch (one pixel short: nothing).
TEST_F(SpawnScriptTest, EveryLevelsBossComesOnceAtTheStartOfItsStretch) {
    // The arguments are the final numbers, so places counted from the camera and fixed ones look
    // alike. Level 1's 6400 is 5760 + 640 and moves with the camera; level 3's 9600 is the same
    // wherever the camera stands; level 7's 4660 is 5440 - 780, to the left of the screen.
    struct Case {
        int32_t Level, X, Y;
        std::string Kind;
        Args A;
    };
    const Case Cases[] = {
        {1, 5760, 0, "Pigface", {6400, 350, 2, 4}}, {2, 5600, 0, "Snakehead", {6240, 360, 2, 4}},
        {3, 8620, 480, "Boss1", {9600, 620, 5}},    {4, 7200, 0, "Minotaur", {7840, 562, 1, 10}},
        {5, 7100, 0, "Bugman", {7740, 200, 10}},    {6, 12150, 480, "Boss2", {12960, 720, 5}},
        {7, 5440, 0, "WCrawler", {4660, 150, 1}},   {8, 5600, 0, "BossTracks", {6240, 400, 5}},
        {9, 6600, 0, "Octo", {7200, 140, 2, 1}},    {10, 6400, 0, "BossAPC", {7680, 290, 1}},
        {11, 5200, 0, "Brutus", {5950, 160, 1}},    {12, 6700, 0, "BirdBreath", {7150, 64, 1}},
    };
    for (const Case& c : Cases) {
        SCOPED_TRACE("level " + std::to_string(c.Level));
        Begin(c.Level);
        // Three frames one pixel short must bring nothing, which makes the first frame inside the
        // stretch number 4.
        Stand(c.X - 1, c.Y, 3);
        EXPECT_TRUE(Of(c.Kind).empty());
        // Three frames and not one, so that a boss zone that fires again would be counted twice.
        Stand(c.X, c.Y, 3);
        const std::vector<Call> Boss = Of(c.Kind);
        ASSERT_EQ(Boss.size(), 1u);
        ExpectCall(Boss[0], 4, c.Kind, c.A);
    }
}

// The repeating spawns of each level with the camera standing for 1200 frames on NORMAL:
// how many come, on which frames the first and the last come, and that no other kind comes.
TEST_F(SpawnScriptTest, EveryLevelsRepeatingSpawnsWithTheCameraStanding) {
    // Count takes in all calls of the kind, so it can be higher than the number of firings when a
    // step spawns a pair or when two steps spawn the same kind.
    struct Kind {
        std::string Name;
        size_t Count;
        int First, Last;
    };
    struct Case {
        int32_t Level, X, Y;
        std::vector<Kind> Kinds;
    };
    // Present in each level with the same timing: 1200 / 300 = 4.
    const Kind Carrier{"DropBot", 4, 300, 1200};
    // Counts worked out from the zones: level 2's eyeballs have a period of 80, so 1200 / 80 = 15.
    // Level 3's rhinomen fire four times in pairs, which makes 8. Level 4's minebots come from two
    // steps of 180 frames each, so 6 and 6 fall on the same frames and the last is on 1080.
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
        // Runs frame 1 on its own so that its one-shot placements can be thrown away. Clearing
        // Calls leaves Frame alone, so the frames recorded afterwards still count from Begin, and
        // the 1199 below make 1200 in all.
        Step(c.X, c.Y);
        // The one-shot placements of the first frame are another test's.
        Calls.clear();
        Stand(c.X, c.Y, 1199);
        std::map<std::string, int> Seen;
        for (const Call& call : Calls) ++Seen[call.Kind];
        for (const Kind& k : c.Kinds) {
            const std::vector<int> Frames = FramesOf(k.Name);
            // Checked before front and back are read, which need at least one element.
            ASSERT_EQ(Frames.size(), k.Count) << k.Name;
            EXPECT_EQ(Frames.front(), k.First) << k.Name;
            EXPECT_EQ(Frames.back(), k.Last) << k.Name;
            // Takes each expected kind out of the tally. What remains afterwards is a kind the
            // table does not list, and it is reported as a failure by name.
            Seen.erase(k.Name);
        }
        for (const auto& [Name, Count] : Seen) ADD_FAILURE() << Name << " came " << Count << " times";
    }
}

// Every zone and step of every level, typed in from the level tables: each zone is tried alone (the
// level's other zones spent), at two opposite corners of its box and one pixel outside them, on every
// difficulty. It must fire on the frame its period says and make exactly its step's Spawn calls,
// point lists in full.
namespace tables {

// How a zone's period is used. Once fires on the first frame inside the box and then no more;
// Scaled changes its period with the difficulty; Plain keeps the same period on all of them.
enum TKind : uint8_t { Once, Scaled, Plain };
// A box for the camera position, with all four edges inside it. Period is in frames and is 0 for a
// one-shot zone, where it is not used. The row's place in its level is the zone's number, counted
// from 1.
struct TZoneRow {
    int32_t XMin, XMax, YMin, YMax;
    TKind Kind;
    int32_t Period;
};

// An expected call without a frame, since the test that uses it looks at one chosen frame at a
// time.
struct TExpected {
    std::string Kind;
    Args A;
    bool operator==(const TExpected&) const = default;
};
using TCalls = std::vector<TExpected>;

// What a step sees: the scroll position, the player's top and the shared generator, replayed from the
// state before the frame (the only step that fires is the one under test).
struct TCtx {
    int32_t SX, SY, PY;
    uint32_t State;
    // Draws from this context's own state: the global generator is borrowed for one draw and then
    // put back. Working out what a step should have done therefore does not move the generator the
    // script goes on with. State keeps the result, so repeated calls give the step's draws one
    // after another.
    int32_t R(int32_t N) {
        const uint32_t Saved = RandomState;
        RandomState = State;
        const int32_t V = Random(N);
        State = RandomState;
        RandomState = Saved;
        return V;
    }
};

// Ties the numbers of the zones that a step tests to the calls it makes. Run is a plain function
// pointer, so the lambdas in the table cannot capture anything, and whatever they need has to come
// through TCtx.
struct TStepRow {
    std::vector<int> Zones;
    TCalls (*Run)(TCtx&);
};

// The order of Steps does not affect the test, which looks for the step by zone number. A zone
// that is in no step's list is expected to fire without spawning anything.
struct TLevelRow {
    int32_t Level;
    std::vector<TZoneRow> Zones;
    std::vector<TStepRow> Steps;
};

TCalls One(const std::string& Kind, const Args& A) { return {{Kind, A}}; }
// Random(2) = 1: the first argument list, else the second.
TCalls Side(TCtx& c, const std::string& Kind, const Args& IfOne, const Args& Otherwise) {
    // Both argument lists are built by the caller before this draw is made, so they must not draw
    // themselves: a height drawn inside them would take the value meant for the side.
    return One(Kind, c.R(2) == 1 ? IfOne : Otherwise);
}
// One call per listed point, each list extended by Tail.
TCalls Points(const std::string& Kind, const std::vector<Args>& List, const Args& Tail = {}) {
    // Holds what all calls of a list have in common in one place: the hive point {1420, 266} with
    // the tail {1} becomes {1420, 266, 1}. The order of the list is the expected order of the
    // calls.
    TCalls out;
    for (Args A : List) {
        A.insert(A.end(), Tail.begin(), Tail.end());
        out.push_back({Kind, A});
    }
    return out;
}
// Second rhinomen of a (X, Y, Range, Reverse) list: Speed 3 and Damage 1 around them.
TCalls Rhino2(const std::vector<Args>& List) {
    // For example {0, 112, 80, 1} becomes {0, 112, 3, 80, 1, 1}.
    TCalls out;
    for (const Args& P : List) out.push_back({"Rhinoman2", {P[0], P[1], 3, P[2], 1, P[3]}});
    return out;
}
// Used by levels 1 to 6. The carrier comes in one screen width to the right of the camera and
// makes no draw.
TCalls Carrier(TCtx& c) { return One("DropBot", {c.SX + 640, c.SY + 300, 1, 4}); }
// Used by levels 7 to 12, 70 px higher than in the earlier ones.
TCalls LateCarrier(TCtx& c) { return One("DropBot", {c.SX + 640, c.SY + 230, 1, 4}); }

// The table is built on the first call and kept, so the reference it returns stays valid for the
// whole run.
const std::vector<TLevelRow>& Levels() {
    static const std::vector<TLevelRow> Rows = {
        {1,
         {{0, 6400, 0, 540, Once, 0},       {0, 6400, 0, 540, Once, 0},       {0, 5600, 0, 540, Scaled, 180},
          {0, 1300, 0, 540, Scaled, 120},   {2200, 2840, 0, 540, Scaled, 120}, {3600, 4700, 0, 540, Scaled, 120},
          {4800, 5440, 0, 540, Scaled, 120}, {0, 5600, 0, 540, Scaled, 240},    {0, 5600, 0, 540, Scaled, 200},
          {0, 1300, 0, 540, Scaled, 120},   {2200, 2840, 0, 540, Scaled, 120}, {3600, 4700, 0, 540, Scaled, 120},
          {4800, 5440, 0, 540, Scaled, 120}, {5760, 6400, 0, 540, Once, 0},     {0, 6400, 0, 540, Plain, 300}},
         {{{1},
           [](TCtx&) {
               // These are places on the map, not counted from the camera, so the same calls are
               // expected at both corners of the zone's box.
               return Points("Penguin", {{1478, 164}, {1558, 90}, {2140, 104}, {2800, 162}, {2880, 162}, {3685, 162},
                                         {4810, 120}, {5525, 120}, {5650, 165}, {5445, 216}, {5566, 242}});
           }},
          {{2},
           [](TCtx&) {
               // The tail gives each hive its third argument of 1.
               return Points("Hive", {{1420, 266}, {1915, 172}, {3120, 200}, {3420, 202}, {4950, 198}}, {1});
           }},
          {{3, 4, 5, 6, 7},
           [](TCtx& c) { return Side(c, "BatMech", {c.SX + 640, c.SY + 200, 1}, {c.SX - 100, c.SY + 200, 1}); }},
          {{8}, [](TCtx& c) { return Side(c, "Rhinoman", {c.SX + 640, 386, 3, 1, 0}, {c.SX - 160, 386, 3, 1, 1}); }},
          {{9, 10, 11, 12, 13}, [](TCtx& c) { return One("Worm", {c.SX + 640, 436, 2, 2}); }},
          {{14}, [](TCtx& c) { return One("Pigface", {c.SX + 640, 350, 2, 4}); }},
          {{15}, Carrier}}},
        {2,
         {{0, 6400, 0, 600, Once, 0},
          {0, 6400, 0, 600, Once, 0},
          {0, 5400, 0, 600, Scaled, 250},
          {0, 5400, 0, 600, Scaled, 220},
          {0, 5400, 0, 600, Scaled, 80},
          {0, 5400, 0, 600, Scaled, 400},
          {5600, 6400, 0, 600, Once, 0},
          {0, 6400, 0, 600, Plain, 300}},
         {{{1},
           [](TCtx&) {
               // Not sorted by X throughout: the last two share X 5660 at different heights. The
               // order has to stay, because the calls are compared as a sequence.
               return Points("Penguin", {{1120, 360}, {1170, 360}, {1220, 360}, {2010, 390}, {2020, 190}, {2200, 146},
                                         {2700, 406}, {2750, 406}, {2800, 406}, {2850, 406}, {4700, 350}, {4750, 350},
                                         {4800, 350}, {4850, 350}, {5660, 390}, {5660, 204}});
           }},
          {{2},
           [](TCtx&) {
               return Points("Hive", {{720, 360}, {1450, 360}, {2260, 260}, {2800, 264}, {4180, 354}, {5360, 240}},
                             {1});
           }},
          {{3}, [](TCtx& c) { return Side(c, "Rhinoman", {c.SX + 640, 450, 3, 1, 0}, {c.SX - 160, 450, 3, 1, 1}); }},
          {{4}, [](TCtx& c) { return One("Worm", {c.SX + 640, 500, 2, 2}); }},
          {{5},
           [](TCtx& c) { return Side(c, "EyeBall", {c.SX + 640, c.SY + 200, 1}, {c.SX - 100, c.SY + 200, 1}); }},
          {{6}, [](TCtx& c) { return One("WheelGunner", {c.SX + 640, 420, 4, 2}); }},
          {{7}, [](TCtx& c) { return One("Snakehead", {c.SX + 640, 360, 2, 4}); }},
          {{8}, Carrier}}},
        {3,
         {{0, 9900, 480, 960, Once, 0},       {0, 9900, 480, 960, Once, 0},       {0, 8550, 480, 960, Scaled, 300},
          {320, 960, 480, 960, Scaled, 120},  {2400, 3040, 480, 960, Scaled, 120}, {3700, 5160, 480, 960, Scaled, 120},
          {6900, 8600, 480, 960, Scaled, 120}, {320, 2280, 0, 960, Scaled, 150},    {4000, 5160, 0, 960, Scaled, 200},
          {5200, 6800, 0, 960, Scaled, 100},  {640, 8550, 0, 960, Scaled, 300},    {7850, 8500, 0, 960, Scaled, 150},
          {3000, 3640, 0, 960, Scaled, 80},   {4000, 5160, 0, 960, Scaled, 200},   {5200, 6800, 0, 960, Scaled, 100},
          {0, 8000, 0, 960, Scaled, 120},     {0, 8000, 0, 960, Scaled, 330},      {8620, 9260, 480, 960, Once, 0},
          {0, 9900, 0, 960, Plain, 300}},
         {{{1},
           [](TCtx&) {
               return Points("Penguin",
                             {{810, 590},  {1132, 650}, {980, 498},  {2888, 486}, {2610, 586}, {2720, 750},
                              {4002, 610}, {4080, 510}, {4190, 560}, {4816, 510}, {5020, 510}, {7250, 550},
                              {7300, 550}, {7350, 550}, {7400, 550}, {7450, 550}, {8550, 445}, {8600, 670},
                              {8340, 244}, {8400, 244}, {8460, 244}, {8520, 244}, {8580, 244}, {8640, 244}});
           }},
          {{2},
           [](TCtx&) {
               return Points("ApeMan", {{780, 670}, {2500, 525}, {2950, 565}, {3940, 644}, {4500, 584}, {5250, 584},
                                        {7220, 624}, {7320, 624}, {7420, 624}},
                             {10});
           }},
          {{3, 4, 5, 6, 7},
           [](TCtx& c) {
               // Both sides come together and nothing is drawn. The step has a condition on the
               // player's height besides its zone, which the test meets by placing the player at
               // 900.
               return TCalls{{"Rhinoman", {c.SX + 640, 810, 3, 1, 0}}, {"Rhinoman", {c.SX - 160, 810, 3, 1, 1}}};
           }},
          {{8, 9, 10},
           [](TCtx& c) {
               // The first draw is the height of the right ship and the second that of the left
               // one. They are named so that this order can be seen.
               const int32_t A = c.R(250);
               const int32_t B = c.R(250);
               return TCalls{{"Ship1", {c.SX + 640, c.SY + A, 3, 2, 0}}, {"Ship1", {c.SX - 160, c.SY + B, 3, 2, 1}}};
           }},
          {{11, 12}, [](TCtx& c) { return One("Centipede", {c.SX + 640, c.SY + c.R(300), 2, 16, 4}); }},
          {{13, 14, 15},
           [](TCtx& c) {
               // The 50 is added after the draw and keeps the pair at least that far below the
               // camera's top. The range handed to the generator stays 200.
               const int32_t A = c.R(200);
               const int32_t B = c.R(200);
               return TCalls{{"BeeBot", {c.SX + 640, c.SY + A + 50, 2, 1, 0}},
                             {"BeeBot", {c.SX - 160, c.SY + B + 50, 2, 1, 1}}};
           }},
          {{16},
           [](TCtx& c) { return Side(c, "EyeBall", {c.SX + 640, c.SY + 200, 1}, {c.SX - 100, c.SY + 200, 1}); }},
          {{17}, [](TCtx& c) { return One("WheelGunner", {c.SX + 640, 780, 4, 2}); }},
          {{18}, [](TCtx&) { return One("Boss1", {9600, 620, 5}); }},
          {{19}, Carrier}}},
        {4,
         {{0, 8000, 0, 800, Once, 0},
          {0, 2000, 0, 800, Scaled, 60},
          {4000, 6000, 0, 800, Scaled, 60},
          {6000, 6720, 0, 800, Scaled, 60},
          {0, 2460, 0, 800, Scaled, 180},
          {0, 4960, 0, 800, Scaled, 180},
          {0, 6720, 0, 800, Scaled, 600},
          {0, 8000, 0, 800, Once, 0},
          {2000, 4000, 0, 800, Scaled, 120},
          {6000, 6720, 0, 800, Scaled, 120},
          {7200, 8000, 0, 800, Once, 0},
          {0, 8000, 0, 800, Plain, 300}},
         {{{1},
           [](TCtx&) {
               return Points("Penguin", {{2875, 174}, {3150, 168}, {3010, 100}, {3010, 245}, {3445, 174},
                                         {3710, 174}, {3575, 100}, {3575, 250}, {3910, 174}, {3960, 174},
                                         {4010, 174}, {4890, 470}, {5020, 400}, {5155, 324}, {5286, 250},
                                         {5417, 180}, {5550, 108}, {5740, 108}, {5790, 108}, {5840, 108}});
           }},
          {{2, 3, 4}, [](TCtx& c) { return One("Mini", {c.SX + 640, c.PY, 3, 2}); }},
          {{5}, [](TCtx&) { return One("Minebot", {3120, 300, 2, 100}); }},
          {{6}, [](TCtx&) { return One("Minebot", {5690, 300, 2, 100}); }},
          {{7}, [](TCtx& c) { return One("Trans", {c.SX + 640, c.SY + 50, 1, 10}); }},
          {{8}, [](TCtx&) { return Points("ApeMan2", {{400, 570}, {1340, 472}, {3260, 270}, {5850, 280}}, {10}); }},
          {{9, 10},
           [](TCtx& c) {
               // Unlike level 3's ships, both come in at a fixed 50 px below the camera's top, so
               // the step makes no draw. The left one starts 100 px out, not 160.
               return TCalls{{"RocketMan", {c.SX + 640, c.SY + 50, 3, 1, 0}},
                             {"RocketMan", {c.SX - 100, c.SY + 50, 3, 1, 1}}};
           }},
          {{11}, [](TCtx& c) { return One("Minotaur", {c.SX + 640, 562, 1, 10}); }},
          {{12}, Carrier}}},
        {5,
         {{0, 8000, 0, 800, Once, 0},
          {0, 2560, 0, 800, Scaled, 120},
          {0, 6960, 0, 800, Scaled, 120},
          {0, 6720, 0, 800, Scaled, 1200},
          {0, 8000, 0, 800, Once, 0},
          {0, 2000, 0, 800, Scaled, 180},
          {4000, 6000, 0, 800, Scaled, 180},
          {6000, 6720, 0, 800, Scaled, 300},
          {2000, 4000, 0, 800, Scaled, 180},
          {6000, 6720, 0, 800, Scaled, 300},
          {7100, 8000, 0, 800, Once, 0},
          {0, 8000, 0, 800, Plain, 300}},
         {{{1},
           [](TCtx&) {
               return Points("Penguin",
                             {{1640, 408}, {1690, 408}, {1740, 408}, {1790, 408}, {1515, 484}, {1915, 486},
                              {1380, 560}, {2050, 560}, {2625, 228}, {2675, 228}, {2725, 228}, {2775, 228},
                              {4130, 112}, {4180, 112}, {4230, 112}, {4280, 112}, {5910, 336}, {5960, 336},
                              {6010, 336}, {6060, 336}, {7400, 270}, {7450, 270}, {7500, 270}, {7550, 270}});
           }},
          {{2}, [](TCtx& c) { return One("Wheelie", {3200, 280, c.R(6) + 2, 1}); }},
          {{3}, [](TCtx& c) { return One("Wheelie", {7600, 600, c.R(6) + 2, 1}); }},
          {{4}, [](TCtx& c) { return One("Trans", {c.SX + 640, c.SY + 50, 1, 1}); }},
          {{5},
           [](TCtx&) {
               // The zones of this level are not listed step by step in number order: 9 and 10
               // drive the rocket men, and 6, 7 and 8 the drones. The numbers have to match the
               // rows above, counted from 1.
               return Points("ApeMan2", {{1680, 595}, {2720, 322}, {3390, 300}, {4180, 300}, {5960, 605}, {6860, 410}},
                             {10});
           }},
          {{9, 10},
           [](TCtx& c) {
               return TCalls{{"RocketMan", {c.SX + 640, c.SY + 50, 3, 1, 0}},
                             {"RocketMan", {c.SX - 100, c.SY + 50, 3, 1, 1}}};
           }},
          {{6, 7, 8}, [](TCtx& c) { return One("DroneML", {c.SX + c.R(600), c.SY - 100, 1}); }},
          {{11}, [](TCtx& c) { return One("Bugman", {c.SX + 640, c.SY + 200, 10}); }},
          {{12}, Carrier}}},
        {6,
         {{0, 13440, 480, 960, Once, 0},     {0, 2200, 0, 960, Scaled, 120},     {6200, 7200, 0, 960, Scaled, 60},
          {9500, 11500, 0, 960, Scaled, 120}, {2200, 4200, 0, 960, Scaled, 120},  {7200, 8200, 0, 960, Scaled, 60},
          {9500, 11500, 0, 960, Scaled, 120}, {4200, 6200, 0, 960, Scaled, 60},   {8200, 9500, 0, 960, Scaled, 120},
          {9500, 11500, 0, 960, Scaled, 300}, {600, 1500, 0, 960, Scaled, 120},   {2300, 3000, 0, 960, Scaled, 120},
          {5600, 6200, 0, 960, Scaled, 120},  {8500, 10500, 0, 960, Scaled, 120}, {0, 3000, 0, 960, Scaled, 120},
          {0, 11500, 0, 960, Scaled, 120},    {0, 3000, 0, 960, Scaled, 300},     {0, 11500, 0, 960, Scaled, 300},
          {12150, 13440, 0, 960, Once, 0},    {0, 13440, 0, 960, Plain, 300}},
         {{{1},
           [](TCtx&) {
               // Two steps further down use the same spawn with different fixed places, 4400 and
               // 12900, both for the wheelies and for the Hman calls. Each has its own zone, so at
               // a low X both fire.
               return Points("Penguin", {{1990, 648}, {2300, 378}, {2460, 316}, {4116, 550}, {4196, 550},
                                         {4276, 550}, {3970, 466}, {4410, 466}, {8240, 400}, {8420, 343},
                                         {8490, 343}, {8560, 343}, {8700, 420}, {10160, 445}, {10320, 386},
                                         {10400, 386}, {10480, 386}, {10620, 445}});
           }},
          {{2, 3, 4}, [](TCtx& c) { return One("Stinger", {c.SX + 640, c.SY + 100, 1}); }},
          {{5, 6, 7}, [](TCtx& c) { return One("Chaser", {c.SX + 640, c.SY + 100, 1}); }},
          {{8, 9, 10}, [](TCtx& c) { return One("Facebot", {c.SX + c.R(640), c.SY + 480, 1}); }},
          {{11, 12, 13, 14}, [](TCtx& c) { return One("Cent2", {c.SX + 640, c.SY + c.R(300), 2, 1}); }},
          {{15}, [](TCtx& c) { return One("Wheelie", {4400, 700, c.R(6) + 2, 1}); }},
          {{16}, [](TCtx& c) { return One("Wheelie", {12900, 700, c.R(6) + 2, 1}); }},
          {{17}, [](TCtx&) { return One("Hman", {4400, 700, 1, 2}); }},
          {{18}, [](TCtx&) { return One("Hman", {12900, 700, 1, 2}); }},
          {{19}, [](TCtx&) { return One("Boss2", {12960, 720, 5}); }},
          {{20}, Carrier}}},
        {7,
         {{0, 6400, 0, 480, Once, 0},
          {0, 6400, 0, 480, Once, 0},
          {0, 640, 0, 480, Scaled, 80},
          {640, 1280, 0, 480, Scaled, 30},
          {1280, 1920, 0, 480, Scaled, 60},
          {0, 5120, 0, 480, Scaled, 400},
          {0, 5120, 0, 480, Scaled, 300},
          {1920, 5120, 0, 480, Scaled, 120},
          {0, 6400, 0, 480, Plain, 300},
          {5440, 6400, 0, 480, Once, 0}},
         {{{1},
           [](TCtx&) {
               // Eight groups of three, with 50 px inside a group and 701 px from one group to the
               // next: 600, 1301, 2002 and so on up to 5507.
               return Points("Penguin",
                             {{600, 220},  {650, 220},  {700, 220},  {1301, 220}, {1351, 220}, {1401, 220},
                              {2002, 220}, {2052, 220}, {2102, 220}, {2703, 220}, {2753, 220}, {2803, 220},
                              {3404, 220}, {3454, 220}, {3504, 220}, {4105, 220}, {4155, 220}, {4205, 220},
                              {4806, 220}, {4856, 220}, {4906, 220}, {5507, 220}, {5557, 220}, {5607, 220}});
           }},
          {{3},
           [](TCtx& c) { return Side(c, "HornetMech", {c.SX + 640, c.SY + 200, 1}, {c.SX - 120, c.SY + 200, 1}); }},
          {{4},
           [](TCtx& c) { return Side(c, "CrabMech", {c.SX - 80, c.SY + 200, 0, 1}, {c.SX + 640, c.SY + 200, 0, 1}); }},
          {{5},
           [](TCtx& c) { return Side(c, "Blobpod", {c.SX + 640, c.SY + 100, 1}, {c.SX - 120, c.SY + 100, 1}); }},
          {{6}, [](TCtx& c) { return One("BigRocket", {c.SX - 150, c.PY, 3, 100}); }},
          {{7}, [](TCtx& c) { return One("Speeder", {c.SX + 640, c.SY + c.R(300), 3, 1}); }},
          {{8}, [](TCtx& c) { return Side(c, "Gbotcarrier", {c.SX + 640, c.SY, 1}, {c.SX - 180, c.SY, 1}); }},
          {{2},
           [](TCtx&) {
               // Each row is X, Y and the last argument, while the range is 80 throughout, so the
               // rows do not have the four values that Rhino2 takes. They stand in pairs 110 px
               // apart with the last argument 0 and then 1; the fifteenth, at 5650, has no
               // partner. The first row gives {750, 174, 3, 80, 1, 0}.
               TCalls out;
               for (const Args& P : std::vector<Args>{{750, 174, 0},
                                                      {860, 174, 1},
                                                      {1450, 174, 0},
                                                      {1560, 174, 1},
                                                      {2150, 174, 0},
                                                      {2260, 174, 1},
                                                      {2850, 174, 0},
                                                      {2960, 174, 1},
                                                      {3550, 174, 0},
                                                      {3660, 174, 1},
                                                      {4250, 174, 0},
                                                      {4360, 174, 1},
                                                      {4950, 174, 0},
                                                      {5060, 174, 1},
                                                      {5650, 174, 0}})
                   out.push_back({"Rhinoman2", {P[0], P[1], 3, 80, 1, P[2]}});
               return out;
           }},
          {{10}, [](TCtx& c) { return One("WCrawler", {c.SX - 780, c.SY + 150, 1}); }},
          {{9}, LateCarrier}}},
        {8,
         {{0, 6400, 0, 600, Once, 0},
          {0, 5120, 0, 600, Scaled, 240},
          {0, 6400, 0, 600, Once, 0},
          {0, 5120, 0, 600, Scaled, 200},
          {0, 5120, 0, 600, Scaled, 800},
          {0, 5120, 0, 600, Scaled, 500},
          {0, 5120, 0, 600, Scaled, 300},
          {0, 6400, 0, 600, Plain, 300},
          {5600, 6400, 0, 600, Once, 0}},
         {{{1},
           [](TCtx&) {
               return Points("Penguin", {{890, 168},  {930, 168},  {1730, 100}, {1830, 100}, {1930, 100},
                                         {2030, 100}, {2130, 100}, {2230, 100}, {1680, 140}, {1780, 140},
                                         {1880, 140}, {1980, 140}, {2080, 140}, {2180, 140}, {2930, 255},
                                         {2970, 255}, {3700, 100}, {3800, 100}, {3900, 100}, {4000, 100},
                                         {4100, 100}, {4200, 100}, {3650, 140}, {3750, 140}, {3850, 140},
                                         {3950, 140}, {4050, 140}, {4150, 140}, {5200, 174}, {5240, 174}});
           }},
          {{4},
           [](TCtx& c) {
               // Written out and not passed through Side, whose argument lists are built before it
               // draws. There the heights would use up the first draws and the side would get a
               // later one. Here the side is drawn first and then one height, for the chosen side
               // alone.
               if (c.R(2) == 1) return One("Ship1", {c.SX + 640, c.SY + c.R(200), 3, 2, 0});
               return One("Ship1", {c.SX - 160, c.SY + c.R(200), 3, 2, 1});
           }},
          {{2}, [](TCtx& c) { return Side(c, "Rhinoman", {c.SX + 640, 380, 3, 1, 0}, {c.SX - 160, 380, 3, 1, 1}); }},
          {{3},
           [](TCtx&) {
               // The X values go back and forth between 1900 and 2000 and again near 3900. The
               // list has to keep this order, since it is compared call by call.
               return Rhino2({{0, 112, 80, 1},
                              {2000, 112, 120, 0},
                              {1900, 112, 80, 0},
                              {2000, 112, 80, 1},
                              {1900, 112, 120, 1},
                              {3850, 112, 80, 0},
                              {4050, 112, 140, 0},
                              {3950, 112, 80, 1},
                              {3800, 112, 140, 1}});
           }},
          {{5}, [](TCtx& c) { return One("Apache", {c.SX + 640, c.PY - 550 - c.R(50), 8}); }},
          {{6}, [](TCtx& c) { return One("Buggy", {c.SX + 640, 350, 5, 2}); }},
          {{7}, [](TCtx& c) { return Side(c, "TriMech", {c.SX + 640, 380, 1, 2, 0}, {c.SX - 120, 380, 1, 2, 1}); }},
          {{9}, [](TCtx& c) { return One("BossTracks", {c.SX + 640, 400, 5}); }},
          {{8}, LateCarrier}}},
        {9,
         {{0, 7400, 0, 800, Once, 0},
          {1200, 5200, 0, 800, Scaled, 200},
          {0, 7400, 0, 800, Once, 0},
          {0, 6120, 0, 800, Once, 0},
          {0, 7400, 0, 800, Once, 0},
          {0, 6120, 0, 800, Scaled, 400},
          {800, 5000, 0, 800, Scaled, 240},
          {900, 6000, 0, 800, Scaled, 200},
          {0, 7400, 0, 800, Plain, 300},
          {6600, 7400, 0, 800, Once, 0}},
         {{{1},
           [](TCtx&) {
               return Points("Penguin", {{425, 65},   {510, 65},   {590, 65},   {1570, 452}, {1740, 452}, {2805, 452},
                                         {2890, 452}, {3400, 352}, {3460, 352}, {3520, 352}, {3580, 352}, {3640, 352},
                                         {3800, 146}, {3860, 146}, {3920, 146}, {3980, 146}, {4040, 146}, {5000, 352},
                                         {5060, 352}, {5120, 352}, {5180, 352}, {5500, 146}, {5560, 146}, {5620, 146},
                                         {5680, 146}, {5740, 146}, {5440, 533}, {5500, 533}, {5560, 533}});
           }},
          {{2}, [](TCtx& c) { return One("FlyFish", {c.SX + 640, c.SY + c.R(250) + 100, 5, 2}); }},
          {{3},
           [](TCtx&) {
               return Points("GBlob",
                             {{1000, 104}, {600, 310}, {1032, 490}, {1400, 490}, {1850, 490}, {2384, 490},
                              {2805, 490}, {3435, 490}, {3850, 490}, {4265, 490}, {5145, 490}, {5680, 310}},
                             {1});
           }},
          {{4},
           [](TCtx&) {
               // Each row is X, Y and a range that goes in the fourth place between fixed values:
               // {640, 170, 70} becomes {640, 170, 4, 70, 10, 0}.
               TCalls out;
               for (const Args& P : std::vector<Args>{
                        {640, 170, 70},   {800, 170, 100},  {900, 170, 90},   {1100, 380, 100}, {1200, 380, 70},
                        {900, 560, 70},   {1000, 560, 90},  {1200, 560, 100}, {3200, 560, 70},  {3500, 560, 90},
                        {3800, 560, 100}, {4100, 560, 70},  {4400, 560, 90},  {5200, 560, 70},  {5300, 560, 90},
                        {5400, 560, 100}, {5500, 560, 70},  {5600, 560, 90},  {6800, 293, 90},  {6900, 293, 100},
                        {7000, 293, 70},  {7100, 293, 90},  {7200, 293, 100}, {7300, 293, 70}})
                   out.push_back({"SeaCrab", {P[0], P[1], 4, P[2], 10, 0}});
               return out;
           }},
          {{5},
           [](TCtx&) {
               // Several enemies share a stretch of floor with opposite last arguments, such as
               // 2300 and 2320 at Y 486, so X alone does not identify a row.
               return Rhino2({{1020, 100, 120, 0}, {1030, 304, 70, 1},  {1300, 486, 70, 0},  {2300, 486, 120, 0},
                              {2500, 486, 120, 0}, {2320, 486, 120, 1}, {3600, 486, 70, 0},  {3800, 486, 70, 1},
                              {3600, 304, 70, 0},  {3800, 304, 70, 1},  {3800, 100, 120, 0}, {4000, 100, 120, 0},
                              {3820, 100, 120, 1}, {4020, 100, 120, 1}, {5300, 100, 100, 0}, {5500, 100, 100, 0},
                              {5360, 100, 100, 1}, {5560, 100, 100, 1}});
           }},
          {{6}, [](TCtx& c) { return One("BigRocket", {c.SX - 150, c.PY, 3, 100}); }},
          {{7}, [](TCtx& c) { return One("Chaser", {c.SX + 640, c.SY + 100, 1}); }},
          {{8}, [](TCtx& c) { return One("DroneML", {c.SX + c.R(600), c.SY - 100, 1}); }},
          {{10}, [](TCtx&) { return One("Octo", {7200, 140, 2, 1}); }},
          {{9}, LateCarrier}}},
        {10,
         {{0, 7680, 0, 520, Once, 0},
          {0, 6400, 0, 520, Scaled, 100},
          {0, 6400, 0, 520, Scaled, 600},
          {0, 6400, 0, 520, Once, 0},
          {0, 6400, 0, 520, Scaled, 180},
          {0, 6400, 0, 520, Once, 0},
          {0, 7680, 0, 520, Plain, 300},
          {6400, 7680, 0, 520, Once, 0}},
         {{{1},
           [](TCtx&) {
               return Points("Penguin",
                             {{1150, 122}, {1200, 122}, {1250, 122}, {1300, 122}, {1350, 122}, {1900, 122},
                              {1950, 122}, {2000, 122}, {2050, 122}, {2100, 122}, {3000, 122}, {3050, 122},
                              {3100, 122}, {3300, 122}, {3350, 122}, {3400, 122}, {5500, 122}, {5550, 122},
                              {5600, 122}, {5650, 122}, {5700, 122}, {5750, 122}, {5800, 122}, {5850, 122}});
           }},
          {{2}, [](TCtx& c) { return One("Minion", {c.SX + 640, 316, 4, 2}); }},
          {{3}, [](TCtx& c) { return One("CFlyMech", {c.SX + c.R(600), c.SY - 100, 1}); }},
          {{4},
           [](TCtx&) {
               // The places are 700 px apart, except that there is none at 1400.
               return Points("Naubot",
                             {{700, 285}, {2100, 285}, {2800, 285}, {3500, 285}, {4200, 285}, {4900, 285}, {5600, 285},
                              {6300, 285}, {7000, 285}},
                             {1});
           }},
          {{5},
           [](TCtx& c) { return Side(c, "HornetMech", {c.SX + 640, c.SY + 200, 1}, {c.SX - 120, c.SY + 200, 1}); }},
          {{6},
           [](TCtx&) {
               return Rhino2({{800, 75, 120, 1},
                              {1300, 75, 100, 0},
                              {1620, 75, 120, 1},
                              {2020, 75, 100, 0},
                              {2600, 75, 100, 1},
                              {2800, 75, 140, 1},
                              {3000, 75, 120, 0},
                              {3100, 75, 110, 0},
                              {5200, 75, 120, 1},
                              {5400, 75, 110, 1},
                              {5800, 75, 150, 0},
                              {5900, 75, 130, 0}});
           }},
          {{8}, [](TCtx&) { return One("BossAPC", {7680, 290, 1}); }},
          {{7}, LateCarrier}}},
        {11,
         {{0, 5000, 0, 640, Once, 0},
          {0, 5000, 0, 640, Scaled, 400},
          {0, 5000, 0, 640, Scaled, 500},
          {0, 5000, 0, 640, Once, 0},
          {0, 5000, 0, 640, Scaled, 200},
          {640, 1600, 0, 640, Scaled, 120},
          {1920, 2880, 0, 640, Scaled, 120},
          {3200, 4160, 0, 640, Scaled, 120},
          {4480, 5440, 0, 640, Scaled, 120},
          {0, 5000, 0, 640, Scaled, 700},
          {0, 7000, 0, 640, Plain, 300},
          {5200, 7000, 0, 640, Once, 0}},
         {{{1},
           [](TCtx&) {
               return Points("Penguin", {{200, 242},  {250, 242},  {300, 242},  {1260, 242}, {1310, 242}, {1360, 242},
                                         {2160, 242}, {2210, 242}, {2260, 242}, {2310, 242}, {2940, 242}, {2990, 242},
                                         {3040, 242}, {4050, 242}, {4100, 242}, {4150, 242}, {4670, 242}, {4720, 242},
                                         {4770, 242}, {5310, 242}, {5360, 242}, {5410, 242}});
           }},
          {{2}, [](TCtx& c) { return One("BigMech", {c.SX + 640, 322, 2, 2}); }},
          {{3}, [](TCtx& c) { return One("BigFaceBot", {c.SX + 280, c.SY - 200, 2}); }},
          {{4},
           [](TCtx&) {
               // The last one stands at 5470, beyond the zone's right edge of 5000. The box limits
               // the camera and not the places where things are put.
               return Points("Fman",
                             {{320, 168}, {1150, 168}, {1800, 168}, {2000, 168}, {2350, 168}, {3080, 168}, {3800, 168},
                              {4180, 168}, {4800, 168}, {5470, 168}},
                             {10});
           }},
          {{6, 7, 8, 9},
           [](TCtx& c) { return Side(c, "HornetMech", {c.SX + 640, c.SY + 200, 1}, {c.SX - 120, c.SY + 200, 1}); }},
          {{5}, [](TCtx& c) { return One("Minion", {c.SX + 640, 440, 4, 2}); }},
          {{10}, [](TCtx& c) { return One("Speeder", {c.SX + 640, c.SY + c.R(300), 3, 1}); }},
          {{12}, [](TCtx&) { return One("Brutus", {5950, 160, 1}); }},
          {{11}, LateCarrier}}},
        {12,
         {{0, 6000, 0, 600, Scaled, 900},
          {0, 6000, 0, 600, Scaled, 300},
          {0, 6000, 0, 600, Scaled, 500},
          {5000, 6000, 0, 600, Scaled, 120},
          {0, 8000, 0, 600, Once, 0},
          {0, 8000, 0, 600, Once, 0},
          {0, 6000, 0, 600, Scaled, 600},
          {0, 1000, 0, 600, Scaled, 40},
          {2000, 3000, 0, 600, Scaled, 40},
          {1000, 2000, 0, 600, Scaled, 200},
          {3000, 5000, 0, 600, Scaled, 200},
          {0, 6000, 0, 600, Scaled, 700},
          {6720, 8000, 0, 600, Once, 0},
          {6720, 8000, 0, 600, Plain, 60},
          {6700, 8000, 0, 600, Once, 0},
          {0, 8000, 0, 600, Plain, 300}},
         {{{5},
           [](TCtx&) {
               // The first step listed for this level belongs to zone 5, because the table follows
               // steps and not zone numbers. Zones 13 and 14, which begin at X 6720, appear in no
               // step here, so they are expected to fire without a call.
               return Points("ApeMan", {{320, 373}, {640, 373}, {1300, 284}, {2100, 200}, {2700, 373}, {3200, 373}},
                             {10});
           }},
          {{6},
           [](TCtx&) {
               return Points("Fman",
                             {{3650, 363}, {4400, 233}, {4900, 313}, {5600, 343}, {6200, 254}, {6500, 254}, {6800, 254}},
                             {10});
           }},
          {{1}, [](TCtx& c) { return One("Gunpod", {c.SX + c.R(600), c.SY - 220, 1}); }},
          {{2}, [](TCtx& c) { return One("Zenbot", {c.SX + 640, c.SY + c.R(300), 4, 1}); }},
          {{3, 4}, [](TCtx& c) { return One("Fplane", {c.SX + 640, c.SY + c.R(360), 6, 2}); }},
          {{7}, [](TCtx& c) { return One("Cent2", {c.SX + 640, c.SY + c.R(300), 2, 1}); }},
          {{12}, [](TCtx& c) { return One("BigRocket", {c.SX - 150, c.PY, 3, 100}); }},
          {{8, 9},
           [](TCtx& c) { return Side(c, "Blobpod", {c.SX + 640, c.SY + 100, 1}, {c.SX - 120, c.SY + 100, 1}); }},
          {{10, 11}, [](TCtx& c) { return One("DroneML", {c.SX + c.R(600), c.SY - 100, 1}); }},
          {{15}, [](TCtx&) { return One("BirdBreath", {7150, 64, 1}); }},
          {{16}, LateCarrier}}},
    };
    return Rows;
}

// Turns a list of calls into one line, such as "Hive(1420,266,1) Hive(1915,172,1) ". Comparing
// these lines checks kinds, arguments, number and order at once, and a failure prints both lists
// in full.
std::string Describe(const TCalls& Calls) {
    std::string out;
    for (const TExpected& c : Calls) {
        out += c.Kind + "(";
        for (size_t i = 0; i < c.A.size(); ++i) out += (i ? "," : "") + std::to_string(c.A[i]);
        out += ") ";
    }
    // An empty list gets a word of its own, so that a failure message does not show a blank.
    return out.empty() ? "nothing" : out;
}

}  // namespace tables

// For each zone, difficulty and corner the steps are: start the level, switch off the other zones,
// stand outside, wait out the period less one frame, take the frame that must fire, then check
// what comes a period later. With a single live zone each call can be put down to it.
TEST_F(SpawnScriptTest, EveryZoneOfEveryLevelFiresItsOwnStepAtItsEdgesAndPeriodOnEveryDifficulty) {
    using namespace tables;
    Player.PlayerY = 900;  // inside the extra conditions of level 3's rhinomen and level 8's helicopter
    // Hands over the calls made since the last look and empties the list, so each check below
    // covers its own stretch of frames and none is counted twice.
    auto Seen = [&] {
        TCalls out;
        for (const Call& c : Calls) out.push_back({c.Kind, c.Args});
        Calls.clear();
        return out;
    };
    for (const TLevelRow& L : Levels()) {
        for (int32_t Difficulty = 0; Difficulty < 3; ++Difficulty) {
            Settings.Difficulty = Difficulty;
            for (size_t Z = 0; Z < L.Zones.size(); ++Z) {
                // Zones are numbered from 1 in the step lists and in SpawnZoneIndex, while the
                // rows are indexed from 0.
                const int Place = int(Z) + 1;
                const TZoneRow& Row = L.Zones[Z];
                SCOPED_TRACE("level " + std::to_string(L.Level) + " zone Z" + std::to_string(Place) + " difficulty " +
                             std::to_string(Difficulty));
                // The value for a one-shot zone, which fires on its first frame inside the box.
                // With it the waits of Period - 1 frames below come to none.
                int32_t Period = 1;
                // Half as long again on difficulty 0 and a third shorter on 2, in whole numbers:
                // 80 becomes 120 and 80 - 26 = 54, because 80 / 3 is cut down to 26.
                if (Row.Kind == Scaled)
                    Period = Difficulty == 0   ? Row.Period + Row.Period / 2
                             : Difficulty == 2 ? Row.Period - Row.Period / 3
                                               : Row.Period;
                else if (Row.Kind == Plain)
                    Period = Row.Period;
                // The step that tests this zone (level 12's pilot and laser-beak zones have none).
                const TStepRow* Drives = nullptr;
                for (const TStepRow& S : L.Steps)
                    if (std::find(S.Zones.begin(), S.Zones.end(), Place) != S.Zones.end()) Drives = &S;

                // A point inside the box together with the X and the Y that lie just outside it on
                // the same corner.
                struct Corner {
                    int32_t X, Y, OutX, OutY;
                };
                // Two opposite corners are enough for all four edges: the first tests the left and
                // the top, the second the right and the bottom.
                const Corner Corners[] = {{Row.XMin, Row.YMin, Row.XMin - 1, Row.YMin - 1},
                                          {Row.XMax, Row.YMax, Row.XMax + 1, Row.YMax + 1}};
                for (const Corner& C : Corners) {
                    // Sets the zones up again for each corner, which clears the counts and the
                    // fired marks left by the corner before.
                    Begin(L.Level);
                    // A zone missing from the table or one too many would shift the numbers that
                    // follow, so the test stops here.
                    ASSERT_EQ(ItemSpawner->Count, int32_t(L.Zones.size()));
                    // Every other zone of the level is made a spent one-shot.
                    for (int Other = 1; Other <= int(L.Zones.size()); ++Other) {
                        if (Other == Place) continue;
                        // SpawnZoneIndex leads from a zone's number in the level to its place in
                        // the spawner's array. The live zone is left as the level set it up.
                        TSpawnZone& O = ItemSpawner->Zones[SpawnZoneIndex[Other]];
                        O.Repeating = false;
                        O.Fired = true;
                    }
                    // A pixel outside either edge at the corner: not in the box, and the count stands still.
                    Stand(C.OutX, C.Y, Period);
                    // Only one coordinate is outside at a time, so each edge is tested by itself.
                    // Each stand lasts a full period, long enough for a zone that wrongly took in
                    // this pixel to fire.
                    Stand(C.X, C.OutY, Period);
                    EXPECT_EQ(Describe(Seen()), "nothing") << "outside the corner " << C.X << "," << C.Y;
                    // If frames outside the box had been counted, the zone would fire during this
                    // wait and the check below would find the call.
                    Stand(C.X, C.Y, Period - 1);
                    EXPECT_EQ(Describe(Seen()), "nothing") << "before the period at " << C.X << "," << C.Y;
                    // The state is copied before the step, because the step draws from the live
                    // generator. Run then repeats the same draws from the copy.
                    TCtx Ctx{C.X, C.Y, Player.PlayerY, RandomState};
                    Step(C.X, C.Y);
                    // Worked out after the step without disturbing it, as R puts the live
                    // generator back after each draw.
                    const TCalls Expected = Drives ? Drives->Run(Ctx) : TCalls{};
                    EXPECT_EQ(Describe(Seen()), Describe(Expected)) << "at " << C.X << "," << C.Y;
                    // A one-shot zone fires once; a repeating one again a period later.
                    Stand(C.X, C.Y, Period - 1);
                    if (Row.Kind == Once) {
                        // Needed because the wait above is empty for a one-shot zone, whose Period
                        // is 1.
                        Stand(C.X, C.Y, 2);
                        EXPECT_EQ(Describe(Seen()), "nothing") << "a one-shot zone again";
                    } else {
                        EXPECT_EQ(Describe(Seen()), "nothing");
                        // Built afresh, so that the second comparison starts from the live
                        // generator and not from what the first Run left in the copy.
                        Ctx = {C.X, C.Y, Player.PlayerY, RandomState};
                        Step(C.X, C.Y);
                        const TCalls Again = Drives ? Drives->Run(Ctx) : TCalls{};
                        EXPECT_EQ(Describe(Seen()), Describe(Again)) << "a period later at " << C.X << "," << C.Y;
                    }
                }
            }
        }
    }
}

// The script on a loaded level: the first frame puts level 9's hostages into the hostage pool.
class LoadedSpawnScriptTest : public level_fixture::LevelTest {
protected:
    // The trace set by the test refers to a map inside the test body, which is gone by now. It is
    // removed before the base class takes the level down, so no call can reach it.
    void TearDown() override {
        SetSpawnTrace(nullptr);
        level_fixture::LevelTest::TearDown();
    }
};

TEST_F(LoadedSpawnScriptTest, TheFirstFrameOfLevel9PlacesEveryHostageAndStandingEnemy) {
    std::map<std::string, int> Seen;
    // Set before the level starts, so that spawns made while it loads would be counted too and
    // show up as a wrong total.
    SetSpawnTrace([&](const TSpawnCall& c) { ++Seen[c.Kind]; });
    Start(9);
    Level->Process();
    // The pool's own count next to the number of calls: the 29 calls must also have put 29
    // hostages in the pool, with none refused and none left from an earlier level.
    EXPECT_EQ(Penguin->Count, 29);
    EXPECT_EQ(Seen["Penguin"], 29);
    EXPECT_EQ(Seen["GBlob"], 12);
    EXPECT_EQ(Seen["SeaCrab"], 24);
    EXPECT_EQ(Seen["Rhinoman2"], 18);
}

}  // namespace
