#include <gtest/gtest.h>

#include "platform/dx_timer.h"

namespace {

TEST(DXTimer, FiresAtMostSixtyTimesASecondWithoutCatchUp) {
    TDXTimer t;
    int fired = 0;
    t.OnTimer = [&] { ++fired; };
    t.Enabled = true;
    // Poll every millisecond for one second.
    for (uint64_t us = 0; us < 1000000; us += 1000) t.Tick(us, true);
    EXPECT_GE(fired, 59);
    EXPECT_LE(fired, 60);
    // A stall of half a second gives one frame, not thirty.
    fired = 0;
    t.Tick(1500000, true);
    t.Tick(1500001, true);
    EXPECT_EQ(fired, 1);
}

TEST(DXTimer, RunsOnlyWhileEnabledAndActive) {
    TDXTimer t;
    int fired = 0;
    t.OnTimer = [&] { ++fired; };
    t.Tick(0, true);
    EXPECT_EQ(fired, 0);
    t.Enabled = true;
    t.Tick(100000, false);
    EXPECT_EQ(fired, 0);
    t.ActiveOnly = false;
    t.Tick(200000, false);
    EXPECT_EQ(fired, 1);
}

}  // namespace
