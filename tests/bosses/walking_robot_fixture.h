// The walking robot's test sets and its module counters, shared by its tests.
#pragma once
#include "bosses/walking_robot.h"
#include "multi_image_sets.h"

namespace walking_robot_fixture {

// The counters the robot keeps for the whole run, back at their start.
inline void ResetModuleCounters() {
    boss1::GunShotClock = boss1::GunSweep = boss1::ArmShotClock = boss1::ArmSweep = 0;
    boss1::ClawSnapClock = boss1::AttackClock = 0;
    for (int c = 0; c < 2; ++c) boss1::ClawFallSpeed[c] = boss1::ClawFallTick[c] = boss1::ClawBounce[c] = 0;
}

// "boss1part1" (the 200 x 200 body, the 80 x 80 foot) and "boss1part2" (claws, gun, arm guns, wreck).
inline void WriteRobotSets(const TempDir& Dir) {
    multi_image_sets::WriteImages(Dir, "boss1part1", {{200, 200, 1, 1}, {80, 80, 1, 1}});
    multi_image_sets::WriteImages(Dir, "boss1part2", {{64, 64, 2, 1}, {16, 16, 1, 1}, {80, 64, 4, 1}, {120, 120, 3, 1}},
                                  120);
}

}  // namespace walking_robot_fixture
