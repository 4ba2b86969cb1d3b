/*
 * Tests point and box queries against a global table of collision boxes, and the loading of that
 * table from a file. A test fills CollisionMap, then either asks TestCollision for the ground code
 * at a point, with the index of the box hit left in CollisionIndex, or lets SnapToGround move a
 * box onto the ground. Both variables are shared by the whole program, so the fixture zeroes them
 * around each test. The loading tests add a temporary directory and a message box handler that
 * records messages instead of showing them. Y grows downwards, so lifting a box lowers its Y.
 */
#include "engine/collision_map.h"

#include <gtest/gtest.h>

#include <cstring>

#include "engine/data_access.h"
#include "platform/message_box.h"
#include "support/col_writer.h"
#include "support/temp_dir.h"

namespace {

class CollisionMapTest : public ::testing::Test {
protected:
    void SetUp() override { Clear(); }
    void TearDown() override { Clear(); }
    // Zero bytes give each box kind 0, the end mark, so no box of an earlier test remains to be
    // hit.
    static void Clear() {
        std::memset(CollisionMap, 0, sizeof CollisionMap);
        CollisionIndex = 0;
    }
};

// A hit on a platform or a slope does not end the scan. At (420, 105) box 4 alone would give 2,
// but the solid box 5 behind it makes the result 1. A platform likewise replaces an earlier slope,
// whichever side of the diagonal the point is on.
TEST_F(CollisionMapTest, ClassifiesPointsAgainstTheBoxes) {
    SetCollisionMap({
        {0, 100, 50, 50, 1},    // 0 solid
        {100, 100, 50, 20, 2},  // 1 platform
        {200, 100, 40, 40, 3},  // 2 slope falling to the right: (200,100) to (240,140)
        {300, 100, 40, 40, 4},  // 3 slope rising to the right: (300,140) to (340,100)
        {400, 100, 50, 20, 2},  // 4 platform ...
        {400, 100, 50, 50, 1},  // 5 ... with a solid box after it
        {500, 100, 40, 40, 3},  // 6 slope ...
        {500, 100, 40, 20, 2},  // 7 ... with a platform after it
        {700, 100, 40, 40, 7},  // 8 an unknown kind is a rising slope
        {0, 0, 0, 0, 0},        // end
        {600, 100, 50, 50, 1},  // after the end: never looked at
    });
    struct Case {
        int32_t X, Y, Result, Index;
        const char* What;
    };
    // A slope gives 5 on or above its diagonal and its own kind below it. At X = 220 the falling
    // diagonal of box 2 is at Y = 120, so Y 119 and 120 give 5 and Y 121 gives 3. Box 8 shows that
    // the kind itself is returned: its diagonal is at 120 for X = 720, and Y 130 gives 7. Right
    // and bottom edges count as inside, so a box 50 wide covers 51 columns.
    const Case cases[] = {
        {25, 125, 1, 0, "inside a solid box"},
        {0, 100, 1, 0, "top-left corner"},
        {50, 150, 1, 0, "bottom-right corner"},
        {51, 150, 0, -1, "right of the box"},
        {120, 100, 2, 1, "platform top"},
        {120, 108, 2, 1, "8 px below the platform top"},
        {120, 109, 0, -1, "9 px below the platform top"},
        {150, 108, 2, 1, "platform strip, right edge"},
        {220, 120, 5, 2, "on the falling diagonal"},
        {200, 100, 5, 2, "diagonal's top end"},
        {220, 119, 5, 2, "above the falling diagonal"},
        {220, 121, 3, 2, "below the falling diagonal"},
        {239, 140, 3, 2, "falling slope, bottom edge"},
        {320, 120, 5, 3, "on the rising diagonal"},
        {320, 121, 4, 3, "below the rising diagonal"},
        {305, 130, 5, 3, "above the rising diagonal"},
        {420, 105, 1, 5, "solid box after a platform"},
        {520, 104, 2, 7, "platform after a slope, above its diagonal"},
        {505, 107, 2, 7, "platform after a slope, below its diagonal"},
        {505, 115, 3, 6, "in the platform box below its strip: the slope holds"},
        {720, 130, 7, 8, "below the diagonal of a slope of kind 7"},
        {610, 110, 0, -1, "a box after the end box"},
        {1000, 1000, 0, -1, "nowhere"},
    };
    for (const Case& c : cases) {
        // Preset so that an index left by the case before cannot pass for this one's; a miss must
        // end with -1 here.
        CollisionIndex = -1;
        EXPECT_EQ(TestCollision(c.X, c.Y), c.Result) << c.What;
        EXPECT_EQ(CollisionIndex, c.Index) << c.What;
    }
}

TEST_F(CollisionMapTest, BoxZeroIsExaminedEvenAsTheEndBox) {
    // An empty map: box 0 is (0, 0, 0, 0) of kind 0, taken as a slope whose diagonal is a point.
    EXPECT_EQ(TestCollision(0, 0), 5);
    EXPECT_EQ(TestCollision(1, 0), 0);
}

TEST_F(CollisionMapTest, ScanStopsAtTheTableEndWithoutAnEndBox) {
    // Box i covers X from 10 * i to 10 * i + 5, so a probe at 10 * i + 2 can hit box i and no
    // other. With each kind set to 1 there is no end mark, and only the index limit can stop the
    // scan.
    for (int i = 0; i < CollisionMapSize; ++i) CollisionMap[i] = {10 * i, 0, 5, 5, 1};
    EXPECT_EQ(TestCollision(10 * 512 + 2, 2), 1);
    EXPECT_EQ(CollisionIndex, 512);
    EXPECT_EQ(TestCollision(10 * 513 + 2, 2), 0);
    // A smaller HighIndex ends the scan there.
    EXPECT_EQ(TestCollision(10 * 3 + 2, 2, CollisionMap, 2), 0);
}

TEST_F(CollisionMapTest, SlopesOnLargeCoordinatesDoNotOverflow) {
    // The products behind these signs reach 100000 * 100000 = 10^10, beyond the 2^31 - 1 a 32-bit
    // integer can hold, so they need a wider type.
    EXPECT_LT(LineSide(100000, 100000, 0, 0, 100000, 0), 0);
    EXPECT_GT(LineSide(-100000, -100000, 0, 0, 100000, 0), 0);
    SetCollisionMap({{100000, 100000, 100000, 100000, 3}});
    // The diagonal runs from (100000, 100000) to (200000, 200000) and passes X = 150000 at Y =
    // 150000, which puts the first probe below it and the second above.
    EXPECT_EQ(TestCollision(150000, 160000), 3);
    EXPECT_EQ(TestCollision(150000, 140000), 5);
}

// SnapToGround works on the probe point, not on the whole box. For X = 300 the probe is at X =
// 310, where the rising diagonal stands at Y = 130; the bottom comes to rest at 131, one pixel
// into the ground, and Y becomes 131 - 30 = 101. On flat ground the bottom rests on the top edge
// itself: 100 - 30 = 70.
TEST_F(CollisionMapTest, SnapToGroundLandsOnEachKindOfGround) {
    SetCollisionMap({
        {0, 100, 50, 50, 1},
        {100, 100, 50, 20, 2},
        {200, 100, 40, 40, 3},
        {300, 100, 40, 40, 4},
    });
    struct Case {
        int32_t X, Y, ExpectedY;
        const char* What;
    };
    // A 20 x 30 box: its bottom-centre probe is (X + 10, Y + 30).
    const Case cases[] = {
        {10, 0, 70, "falls onto a solid box"},
        {110, 0, 70, "falls onto a platform"},
        {110, 76, 70, "inside a platform's strip: lifted onto its top"},
        {210, 0, 91, "falls onto a falling slope: bottom 1 px into the ground, the pixel above on the diagonal"},
        {210, 105, 91, "deep in a falling slope: lifted"},
        {310, 0, 91, "falls onto a rising slope"},
        {300, 105, 101, "deep in a rising slope: lifted onto its surface"},
        {550, 40, 24, "bottomless gap: 16 px up"},
    };
    for (const Case& c : cases) {
        int32_t x = c.X, y = c.Y;
        SnapToGround(x, y, 20, 30);
        EXPECT_EQ(y, c.ExpectedY) << c.What;
        EXPECT_EQ(x, c.X) << c.What;
    }
}

TEST_F(CollisionMapTest, SnapToGroundGivesUpAfter201Steps) {
    // Ground 201 px below the probe is still reached by the last step; 202 px is not.
    for (auto [ground, expected] : {std::pair{201, 201}, std::pair{202, -16}}) {
        SetCollisionMap({{-50, ground, 100, 20, 2}});
        int32_t x = -5, y = 0;
        SnapToGround(x, y, 10, 0);
        EXPECT_EQ(y, expected) << ground;
    }
}

class LoadCollisionFileTest : public CollisionMapTest {
protected:
    void SetUp() override {
        CollisionMapTest::SetUp();
        // An empty archive name makes the loader read loose files, which is where these tests
        // write theirs.
        ArchiveName.clear();
        LoadProgress = nullptr;
        // The handler captures this fixture, so it must be replaced before the fixture is
        // destroyed; TearDown does that first.
        OldHandler = SetMessageBoxHandler(
            [this](const std::string& text, const std::string& caption) { Messages.push_back(caption + "|" + text); });
    }
    void TearDown() override {
        SetMessageBoxHandler(OldHandler);
        CollisionMapTest::TearDown();
    }
    TempDir Dir;
    std::vector<std::string> Messages;
    std::function<void(const std::string&, const std::string&)> OldHandler;
};

TEST_F(LoadCollisionFileTest, LoadsTheFileWhole) {
    Dir.Write("level1.col", CollisionFileBytes({{1, 2, 3, 4, 1}, {-5, 6, 70, 80, 3}}));
    ASSERT_TRUE(LoadCollisionFile(Dir.Path() + "/", "level1.col"));
    EXPECT_EQ(CollisionMap[1].X, -5);
    EXPECT_EQ(CollisionMap[1].H, 80);
    EXPECT_EQ(CollisionMap[1].Kind, 3);
    EXPECT_EQ(CollisionMap[2].Kind, 0);
    EXPECT_TRUE(Messages.empty());
}

TEST_F(LoadCollisionFileTest, FailureShowsTheMessageAndKeepsThePreviousMap) {
    SetCollisionMap({{1, 2, 3, 4, 1}});
    EXPECT_FALSE(LoadCollisionFile(Dir.Path() + "/", "level9.col"));
    // The handler joins caption and text with a bar, so one comparison checks both, and the vector
    // also proves that one message was shown.
    EXPECT_EQ(Messages, std::vector<std::string>{"Error!|" + Dir.Path() + "/level9.col loading failure"});
    EXPECT_EQ(CollisionMap[0].W, 3);
}

TEST_F(LoadCollisionFileTest, ShortFileDoesNotKeepThePreviousLevelsBoxes) {
    // The old box 1 covers (105, 5). If the load replaced only the boxes the file holds, the probe
    // below would still hit it.
    SetCollisionMap({{0, 0, 10, 10, 1}, {100, 0, 10, 10, 1}});
    Dir.Write("short.col", CollisionFileBytes({{500, 0, 10, 10, 2}}, false));
    ASSERT_TRUE(LoadCollisionFile(Dir.Path() + "/", "short.col"));
    EXPECT_EQ(CollisionMap[0].X, 500);
    EXPECT_EQ(TestCollision(105, 5), 0);
}

TEST_F(LoadCollisionFileTest, OverlongFileFillsOnlyTheTable) {
    // The surplus boxes are dropped without failing the load, and the last slot is filled from the
    // file.
    std::vector<TCollisionBox> boxes(600, TCollisionBox{7, 7, 7, 7, 1});
    Dir.Write("long.col", CollisionFileBytes(boxes));
    ASSERT_TRUE(LoadCollisionFile(Dir.Path() + "/", "long.col"));
    EXPECT_EQ(CollisionMap[CollisionMapSize - 1].X, 7);
}

// Boxes from a collision file may stand anywhere in the 32-bit range: the places a box is snapped to are
// summed in 64 bits and held to the range, and a slope two billion pixels high is climbed at once.
TEST_F(LoadCollisionFileTest, SnapToGroundOnBoxesAtThe32BitEnds) {
    struct Case {
        const char* What;
        TCollisionBox Box;
        int32_t Y, Height, ExpectedY;
    };
    // In the first case the platform top is INT32_MIN + 5 and the height 10, so the exact answer,
    // INT32_MIN - 5, is held at INT32_MIN. In the last, the probe is at X = 50, half way along the
    // slope, where the diagonal stands at -2^30 + (2^31 - 1) / 2 = -0.5. The first pixel below it
    // is 0, so Y is 0 - 30 = -30, a climb of about 10^9 pixels.
    const Case cases[] = {
        {"onto a platform at the top of the range", {0, INT32_MIN + 5, 100, 20, 2}, INT32_MIN, 10, INT32_MIN},
        {"over a gap at the top of the range", {0, 0, 0, 0, 0}, INT32_MIN + 3, 10, INT32_MIN},
        {"falling past the bottom of the range", {0, 0, 0, 0, 0}, INT32_MAX - 100, 50, INT32_MAX - 116},
        {"deep in a slope 2^31 - 1 high", {0, -(1 << 30), 100, INT32_MAX, 3}, 1000000000, 30, -30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        Dir.Write("edge.col", CollisionFileBytes({c.Box}));
        ASSERT_TRUE(LoadCollisionFile(Dir.Path() + "/", "edge.col"));
        int32_t x = 40, y = c.Y;
        SnapToGround(x, y, 20, c.Height);
        EXPECT_EQ(y, c.ExpectedY);
        EXPECT_EQ(x, 40);
    }
}

}  // namespace
