/*
 * Tests the arithmetic helpers of the game: random numbers, direction codes, wave tables, box
 * overlap, mirroring and spline paths. Most are pure functions checked against tables of worked
 * cases. Random and BoxHit also depend on the globals RandomState and PlayerAlive, so the tests
 * that change these put them back at the end. Directions are codes from 0 to 30 on a circle of 32,
 * clockwise from straight up, with Y growing downwards.
 */
#include "engine/geometry.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(RandomTest, SequenceFromStateZeroIsFixed) {
    RandomState = 0;
    std::vector<int32_t> values;
    for (int i = 0; i < 5; ++i) values.push_back(Random(100));
    EXPECT_EQ(values, (std::vector<int32_t>{0, 3, 86, 20, 27}));
    RandomState = 0;
}

TEST(RandomTest, NonPositiveRangeAdvancesTheStateAndGivesZero) {
    RandomState = 0;
    EXPECT_EQ(Random(0), 0);
    // The result is 0 for such a range, but the state still moves on, so a call with an empty
    // range shifts the numbers that later calls get.
    EXPECT_EQ(Random(-7), 0);
    EXPECT_EQ(Random(100), 86);  // the third number of the sequence
    RandomState = 0xFFFFFFFFu;
    EXPECT_LT(Random(0x7FFFFFFF), 0x7FFFFFFF);
    RandomState = 0;
}

// The order of the entries matters as well as their contents: the four main directions come first,
// then the others by rising code. DirVector must find the same step from the code alone.
TEST(DirTableTest, HoldsTheSixteenStepsMainDirectionsFirst) {
    const TDirection expected[16] = {
        {0, 0, -8}, {8, 8, 0},  {16, 0, 8},  {24, -8, 0}, {2, 3, -8},  {4, 8, -8},   {6, 8, -3},   {10, 8, 3},
        {12, 8, 8}, {14, 3, 8}, {18, -3, 8}, {20, -8, 8}, {22, -8, 3}, {26, -8, -3}, {28, -8, -8}, {30, -3, -8},
    };
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(DirTable[i].Code, expected[i].Code) << i;
        EXPECT_EQ(DirTable[i].DX, expected[i].DX) << i;
        EXPECT_EQ(DirTable[i].DY, expected[i].DY) << i;
        // No step contains 99, so a code that DirVector failed to find would show up here.
        int32_t dx = 99, dy = 99;
        DirVector(expected[i].Code, dx, dy);
        EXPECT_EQ(dx, expected[i].DX) << expected[i].Code;
        EXPECT_EQ(dy, expected[i].DY) << expected[i].Code;
    }
}

TEST(DirTableTest, UnknownCodeLeavesTheStepUnchanged) {
    for (int32_t code : {5, 1, 31, 32, -2}) {
        int32_t dx = 7, dy = -7;
        DirVector(code, dx, dy);
        EXPECT_EQ(dx, 7) << code;
        EXPECT_EQ(dy, -7) << code;
    }
}

// The result may leave the range 0 to 31, as in 0 to -1 or 31 to 32, and wrapping it is left to
// the caller. At a distance of exactly 16 both ways are equally long and the turn goes straight
// toward the wanted number: 0 gives 1 and 16 gives 15. At 17, as from 3 to 20, the way through
// zero is shorter.
TEST(TurnTowardTest, StepsTheShorterWayAndDoesNotWrap) {
    struct Case {
        int32_t Current, Wanted, Expected;
    };
    const Case cases[] = {
        {0, 20, -1}, {31, 2, 32}, {5, 5, 5},   {10, 12, 11}, {12, 10, 11},
        {0, 16, 1},  {16, 0, 15}, {20, 3, 21}, {3, 19, 4},   {3, 20, 2},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TurnToward(c.Current, c.Wanted, 32), c.Expected) << c.Current << "->" << c.Wanted;
}

TEST(AimDirectionTest, FirstRayIntoTheBoxWins) {
    struct Case {
        int32_t TX, TY, TW, TH, Expected;
        const char* What;
    };
    // From (0, 0). Rays move twice their step a round; lower codes are tested first in a round.
    const Case cases[] = {
        {-20, -200, 40, 40, 0, "straight above"},
        {-20, 100, 40, 40, 16, "straight below"},
        {100, -20, 40, 40, 8, "straight right"},
        {-140, -20, 40, 40, 24, "straight left"},
        // Centre straight right, but the up-right ray of code 4 enters in round 2 first.
        {20, -50, 80, 100, 4, "wide box to the right"},
        // Edges are excluded: a ray standing on the box's left edge is not inside.
        {32, -40, 20, 20, 4, "ray code 4 at (32,-32) inside"},
        {32, -33, 1, 2, 4, "fallback up-right, no ray enters a 1-wide box"},
        {600, 600, 40, 40, 12, "fallback down-right, out of reach"},
        {-600, 600, 40, 40, 20, "fallback down-left, out of reach"},
        {-600, -600, 40, 40, 28, "fallback up-left, out of reach"},
        {600, -1, 1, 2, 0, "same height, out of reach: no fallback"},
    };
    for (const Case& c : cases) EXPECT_EQ(AimDirection(0, 0, c.TX, c.TY, c.TW, c.TH), c.Expected) << c.What;
}

// The fallback needs a difference on both axes, so with equal X a miss also ends as 0, and the
// result does not tell a hit from a miss. In the second case ray 0 moves 16 px a round from Y =
// 300 and passes from 108 to 92, jumping over the box at 100 to 102.
TEST(AimDirectionTest, StraightBelowTheCentreGivesZeroReachedOrNot) {
    EXPECT_EQ(AimDirection(120, 300, 100, 100, 40, 40), 0);   // ray 0 enters the box
    EXPECT_EQ(AimDirection(101, 300, 100, 100, 2, 2), 0);     // a 2-px box no ray enters
    EXPECT_EQ(AimDirection(120, 9000, 100, 100, 40, 40), 0);  // far out of reach
}

TEST(BuildWaveTest, OnePeriodEndsAtTheThirdZero) {
    std::vector<int32_t> table(800, -9);
    int32_t period = BuildWave(640, 20, table.data(), 0.015, 800);
    // 20 sin 0.015 rounds to 0: the first two entries are one zero.
    EXPECT_EQ(table[0], 0);
    EXPECT_EQ(table[1], 0);
    EXPECT_EQ(period, 418);  // just before 2 pi / 0.015
    EXPECT_EQ(table[period], 0);
    EXPECT_EQ(table[period - 1], -1);
    // This value marks the end of the table, one entry behind the closing zero. Nothing is written
    // after it.
    EXPECT_EQ(table[period + 1], 65535);
    EXPECT_EQ(table[period + 2], -9);
    EXPECT_EQ(table[105], 20);  // the crest near pi / 2
    EXPECT_EQ(table[314], -20);
}

TEST(BuildWaveTest, ShortCountEndsWithoutAMark) {
    std::vector<int32_t> table(800, -9);
    // Ten entries are too few to complete a period, so the result is the last index written, 9.
    EXPECT_EQ(BuildWave(10, 20, table.data(), 0.015, 800), 9);
    EXPECT_EQ(table[9], 3);  // round(20 sin 0.135)
    EXPECT_EQ(table[10], -9);
}

TEST(BuildWaveTest, WritesNothingPastTheTableSize) {
    std::vector<int32_t> table(8, -9);
    // The period is still worked out in full when the table is too small; only the writes stop,
    // after index 4. The result can therefore lie outside the table.
    EXPECT_EQ(BuildWave(640, 20, table.data(), 0.015, 5), 418);
    EXPECT_EQ(table[4], 1);
    EXPECT_EQ(table[5], -9);
}

// An index from 0 up is reduced modulo the period: 7 reads entry 2. A negative one counts back
// from the period: -7 reads entry 5 - 2 = 3. Negative multiples of the period read entry 5 itself,
// not entry 0, so the table needs period + 1 entries.
TEST(WaveValueTest, LooksUpCyclically) {
    const int32_t table[] = {10, 11, 12, 13, 14, 15};
    const int32_t period = 5;
    const std::pair<int32_t, int32_t> cases[] = {
        {0, 10}, {3, 13}, {5, 10}, {7, 12}, {-1, 14}, {-5, 15}, {-7, 13}, {-10, 15}, {-4, 11},
    };
    for (auto [index, expected] : cases) EXPECT_EQ(WaveValue(index, period, table), expected) << index;
}

// A result of 1 means that both axes overlap, 2 just one and 3 neither. Box 1 ends at 30, and a
// box that starts there only touches it, which does not count as overlap.
TEST(BoxHitTest, CountsTheAxesThatOverlap) {
    struct Case {
        int32_t X2, Y2, W2, H2, Expected;
        const char* What;
    };
    // Box 1 is (10, 10, 20, 20).
    const Case cases[] = {
        {10, 10, 20, 20, 1, "equal boxes"},        {0, 0, 100, 100, 1, "containing box"},
        {29, 29, 5, 5, 1, "one pixel overlap"},    {30, 10, 20, 20, 2, "sharing the right edge"},
        {10, 30, 20, 20, 2, "sharing the bottom"}, {-10, 10, 20, 20, 2, "sharing the left edge"},
        {30, 30, 5, 5, 3, "touching corners"},     {100, 100, 5, 5, 3, "apart"},
    };
    for (const Case& c : cases) EXPECT_EQ(BoxHit(10, 10, 20, 20, c.X2, c.Y2, c.W2, c.H2), c.Expected) << c.What;
    // With the player dead the answer is 3 even for equal boxes.
    PlayerAlive = false;
    EXPECT_EQ(BoxHit(10, 10, 20, 20, 10, 10, 20, 20), 3);
    EXPECT_EQ(BoxHit(10, 10, 20, 20, 30, 10, 20, 20), 3);
    PlayerAlive = true;
}

TEST(PointInRectTest, EdgesAreInside) {
    const TRect r{10, 20, 30, 40};
    EXPECT_TRUE(PointInRect(10, 20, r));
    EXPECT_TRUE(PointInRect(30, 40, r));
    EXPECT_FALSE(PointInRect(31, 40, r));
    EXPECT_FALSE(PointInRect(10, 19, r));
}

TEST(MirrorXTest, MirrorsInsideTheBox) {
    // The mirrored X is 2 * 0 + 100 - 10 - 5 = 85, which keeps the 5-px object as far from the
    // right edge as it was from the left. Mirroring twice restores the original X.
    EXPECT_EQ(MirrorX(10, 5, 0, 100, true), 85);
    EXPECT_EQ(MirrorX(110, 5, 100, 100, true), 185);
    EXPECT_EQ(MirrorX(MirrorX(37, 9, 50, 200, true), 9, 50, 200, true), 37);
    EXPECT_EQ(MirrorX(10, 5, 0, 100, false), 10);
}

TEST(SplinePathTest, CatmullRomThroughEvenPointsIsTheStraightLine) {
    TSplinePoint points[11];
    for (int i = 0; i < 11; ++i) points[i] = {10.0 * i, 100.0 - 5.0 * i};
    TPathPoint out[200];
    // Each segment needs a point on either side of it, so 11 points give 11 - 3 = 8 segments. A
    // segment is sampled at t = 0 to 0.8, its end being the start of the next, so the last sample
    // is at X = 88 and the path stops short of 90.
    ASSERT_EQ(BuildSplinePath(0, points, 11, 200, 0.2, out), 40);  // 8 segments of 5 points
    for (int n = 0; n < 40; ++n) {
        int segment = n / 5, k = n % 5;
        EXPECT_EQ(out[n].X, 10 * (segment + 1) + 2 * k) << n;
        EXPECT_EQ(out[n].Y, 100 - 5 * (segment + 1) - k) << n;
    }
}

TEST(SplinePathTest, CubicCurveStartsAtTheSecondPoint) {
    TSplinePoint points[4] = {{0, 0}, {10, 0}, {20, 0}, {30, 0}};
    TPathPoint out[10];
    ASSERT_EQ(BuildSplinePath(1, points, 4, 10, 0.2, out), 5);
    // a0 = 20, a1 = -30, a2 = 20, a3 = 10: 20t^3 - 30t^2 + 20t + 10.
    const int32_t expected[5] = {10, 13, 14, 16, 17};
    for (int n = 0; n < 5; ++n) {
        EXPECT_EQ(out[n].X, expected[n]) << n;
        EXPECT_EQ(out[n].Y, 0) << n;
    }
    EXPECT_DOUBLE_EQ(CubicPoint(1.0, 0, 10, 20, 30), 20.0);
    EXPECT_DOUBLE_EQ(CatmullRom(0.0, 3, 7, -2, 5), 7.0);
    EXPECT_DOUBLE_EQ(CatmullRom(1.0, 3, 7, -2, 5), -2.0);
}

TEST(SplinePathTest, StopsAtMaxOutAndNeedsFourPoints) {
    TSplinePoint points[11] = {};
    TPathPoint out[200];
    // The limit may cut a segment short: one full segment of 5 points and 2 points of the next.
    EXPECT_EQ(BuildSplinePath(0, points, 11, 7, 0.2, out), 7);
    EXPECT_EQ(BuildSplinePath(0, points, 11, 5, 0.2, out), 5);
    EXPECT_EQ(BuildSplinePath(0, points, 3, 200, 0.2, out), 0);
    EXPECT_EQ(BuildSplinePath(0, points, 4, 200, 0.2, out), 5);
}

}  // namespace
