// The spawn scripts of levels 1 to 6. Each level runs its steps in a fixed order every frame; a step
// tests its zones in order and runs its spawns when one fires. Every Random is drawn into a local right
// before the call that uses it, in the order the arguments are read.
#include "bosses/bugman.h"
#include "bosses/frog_machine.h"
#include "bosses/minotaur.h"
#include "bosses/pigface.h"
#include "bosses/snakehead.h"
#include "bosses/walking_robot.h"
#include "enemies/centipedes.h"
#include "enemies/ground_followers.h"
#include "enemies/homing_fliers.h"
#include "enemies/nests.h"
#include "enemies/sine_fliers.h"
#include "enemies/straight_walkers.h"
#include "enemies/turrets.h"
#include "enemies/vehicles.h"
#include "enemies/wandering_fliers.h"
#include "engine/geometry.h"
#include "game/bonus.h"
#include "game/hostages.h"
#include "game/level.h"
#include "game/player.h"
#include "game/spawn_script.h"

namespace spawn_script {

namespace {

// Level 1, step 1: TPenguin, 11 points.
constexpr TPoint Level1Hostages[] = {
    {1478, 164}, {1558, 90},  {2140, 104}, {2800, 162}, {2880, 162}, {3685, 162},
    {4810, 120}, {5525, 120}, {5650, 165}, {5445, 216}, {5566, 242},
};
// Level 1, step 2: THive, 5 points.
constexpr TPoint Level1Hives[] = {
    {1420, 266}, {1915, 172}, {3120, 200}, {3420, 202}, {4950, 198},
};
// Level 2, step 1: TPenguin, 16 points.
constexpr TPoint Level2Hostages[] = {
    {1120, 360}, {1170, 360}, {1220, 360}, {2010, 390}, {2020, 190}, {2200, 146}, {2700, 406}, {2750, 406},
    {2800, 406}, {2850, 406}, {4700, 350}, {4750, 350}, {4800, 350}, {4850, 350}, {5660, 390}, {5660, 204},
};
// Level 2, step 2: THive, 6 points.
constexpr TPoint Level2Hives[] = {
    {720, 360}, {1450, 360}, {2260, 260}, {2800, 264}, {4180, 354}, {5360, 240},
};
// Level 3, step 1: TPenguin, 24 points.
constexpr TPoint Level3Hostages[] = {
    {810, 590},  {1132, 650}, {980, 498},  {2888, 486}, {2610, 586}, {2720, 750}, {4002, 610}, {4080, 510},
    {4190, 560}, {4816, 510}, {5020, 510}, {7250, 550}, {7300, 550}, {7350, 550}, {7400, 550}, {7450, 550},
    {8550, 445}, {8600, 670}, {8340, 244}, {8400, 244}, {8460, 244}, {8520, 244}, {8580, 244}, {8640, 244},
};
// Level 3, step 2: TApeMan, 9 points.
constexpr TPoint Level3Apes[] = {
    {780, 670}, {2500, 525}, {2950, 565}, {3940, 644}, {4500, 584}, {5250, 584}, {7220, 624}, {7320, 624}, {7420, 624},
};
// Level 4, step 1: TPenguin, 20 points.
constexpr TPoint Level4Hostages[] = {
    {2875, 174}, {3150, 168}, {3010, 100}, {3010, 245}, {3445, 174}, {3710, 174}, {3575, 100},
    {3575, 250}, {3910, 174}, {3960, 174}, {4010, 174}, {4890, 470}, {5020, 400}, {5155, 324},
    {5286, 250}, {5417, 180}, {5550, 108}, {5740, 108}, {5790, 108}, {5840, 108},
};
// Level 4, step 6: TApeMan2, 4 points.
constexpr TPoint Level4Launchers[] = {
    {400, 570},
    {1340, 472},
    {3260, 270},
    {5850, 280},
};
// Level 5, step 1: TPenguin, 24 points.
constexpr TPoint Level5Hostages[] = {
    {1640, 408}, {1690, 408}, {1740, 408}, {1790, 408}, {1515, 484}, {1915, 486}, {1380, 560}, {2050, 560},
    {2625, 228}, {2675, 228}, {2725, 228}, {2775, 228}, {4130, 112}, {4180, 112}, {4230, 112}, {4280, 112},
    {5910, 336}, {5960, 336}, {6010, 336}, {6060, 336}, {7400, 270}, {7450, 270}, {7500, 270}, {7550, 270},
};
// Level 5, step 5: TApeMan2, 6 points.
constexpr TPoint Level5Launchers[] = {
    {1680, 595}, {2720, 322}, {3390, 300}, {4180, 300}, {5960, 605}, {6860, 410},
};
// Level 6, step 1: TPenguin, 18 points.
constexpr TPoint Level6Hostages[] = {
    {1990, 648}, {2300, 378},  {2460, 316},  {4116, 550},  {4196, 550},  {4276, 550},
    {3970, 466}, {4410, 466},  {8240, 400},  {8420, 343},  {8490, 343},  {8560, 343},
    {8700, 420}, {10160, 445}, {10320, 386}, {10400, 386}, {10480, 386}, {10620, 445},
};

// The bonus carrier of levels 1 to 6.
void SpawnCarrier(int32_t SX, int32_t SY) { SpawnInto(DropBot, "DropBot", SX + 640, SY + 300, 1, 4); }

// The numbers given to AnyFired are places in the level's zone list, counted from 1, not
// ItemSpawner indices; SpawnZoneIndex translates them. Inserting or moving a zone in the list
// therefore means renumbering the steps here. How often a step can run is set by the kind of its
// zones in that list, not by this code.
void RunLevel1(int32_t SX, int32_t SY) {
    // One firing hands over all 11 points in the same frame, in table order. They are fixed map
    // positions, so the scroll position does not shift them.
    if (AnyFired({1}))
        for (const TPoint& P : Level1Hostages) SpawnInto(Penguin, "Penguin", P.X, P.Y);
    if (AnyFired({2}))
        for (const TPoint& P : Level1Hives) SpawnInto(Hive, "Hive", P.X, P.Y, 1);
    // Five zones share one step, so at most one bat comes per frame. If zones 3 and 4 are both
    // due, zone 3 ends the test and zone 4 is not asked until a later frame.
    if (AnyFired({3, 4, 5, 6, 7})) {
        // The side is drawn only after a zone has fired, so quiet frames use up no random numbers.
        // With SX = 1000 the bat starts at X 1640 on a draw of 1, otherwise at 900.
        if (Random(2) == 1)
            SpawnInto(BatMech, "BatMech", SX + 640, SY + 200, 1);
        else
            SpawnInto(BatMech, "BatMech", SX - 100, SY + 200, 1);
    }
    if (AnyFired({8})) {
        // The last argument goes with the side: 0 from the right, 1 from the left. Change the two
        // together. The height 386 is a map position and, unlike the bat's SY + 200, does not
        // follow vertical scrolling.
        if (Random(2) == 1)
            SpawnInto(Rhinoman, "Rhinoman", SX + 640, 386, 3, 1, 0);
        else
            SpawnInto(Rhinoman, "Rhinoman", SX - 160, 386, 3, 1, 1);
    }
    if (AnyFired({9, 10, 11, 12, 13})) SpawnInto(Worm, "Worm", SX + 640, 436, 2, 2);
    if (AnyFired({14})) SpawnInto(Pigface, "Pigface", SX + 640, 350, 2, 4);
    if (AnyFired({15})) SpawnCarrier(SX, SY);
}

void RunLevel2(int32_t SX, int32_t SY) {
    if (AnyFired({1}))
        for (const TPoint& P : Level2Hostages) SpawnInto(Penguin, "Penguin", P.X, P.Y);
    if (AnyFired({2}))
        for (const TPoint& P : Level2Hives) SpawnInto(Hive, "Hive", P.X, P.Y, 1);
    if (AnyFired({3})) {
        if (Random(2) == 1)
            SpawnInto(Rhinoman, "Rhinoman", SX + 640, 450, 3, 1, 0);
        else
            SpawnInto(Rhinoman, "Rhinoman", SX - 160, 450, 3, 1, 1);
    }
    if (AnyFired({4})) SpawnInto(Worm, "Worm", SX + 640, 500, 2, 2);
    // This step makes its own side draw after the one in step 3. Swapping the two steps would give
    // each the other's number on a frame where both fire.
    if (AnyFired({5})) {
        if (Random(2) == 1)
            SpawnInto(EyeBall, "EyeBall", SX + 640, SY + 200, 1);
        else
            SpawnInto(EyeBall, "EyeBall", SX - 100, SY + 200, 1);
    }
    if (AnyFired({6})) SpawnInto(WheelGunner, "WheelGunner", SX + 640, 420, 4, 2);
    if (AnyFired({7})) SpawnInto(Snakehead, "Snakehead", SX + 640, 360, 2, 4);
    if (AnyFired({8})) SpawnCarrier(SX, SY);
}

void RunLevel3(int32_t SX, int32_t SY) {
    if (AnyFired({1}))
        for (const TPoint& P : Level3Hostages) SpawnInto(Penguin, "Penguin", P.X, P.Y);
    if (AnyFired({2}))
        for (const TPoint& P : Level3Apes) SpawnInto(ApeMan, "ApeMan", P.X, P.Y, 10);
    // The rhinomen come only while the player is down on the low ground; a zone that fires while the
    // player is higher up is spent all the same.
    if (AnyFired({3, 4, 5, 6, 7}) && Player.PlayerY > 833) {
        // PlayerY is the upper edge of the hit box and grows downward, so 834 lets the pair in and
        // 833 does not. Both sides are used at once, with no draw as in levels 1 and 2.
        SpawnInto(Rhinoman, "Rhinoman", SX + 640, 810, 3, 1, 0);
        SpawnInto(Rhinoman, "Rhinoman", SX - 160, 810, 3, 1, 1);
    }
    if (AnyFired({8, 9, 10})) {
        // The draw is made even when the Ship1 object is missing, as SpawnInto checks for it only
        // afterwards. With SY = 400 and a draw of 100 the ship starts at Y 500.
        const int32_t RightY = Random(250);
        SpawnInto(Ship1, "Ship1", SX + 640, SY + RightY, 3, 2, 0);
        // Drawn after the first spawn, not together with RightY: should Spawn draw numbers of its
        // own, drawing both up front would change the sequence.
        const int32_t LeftY = Random(250);
        SpawnInto(Ship1, "Ship1", SX - 160, SY + LeftY, 3, 2, 1);
    }
    if (AnyFired({11, 12})) {
        const int32_t Y = Random(300);
        SpawnInto(Centipede, "Centipede", SX + 640, SY + Y, 2, 16, 4);
    }
    if (AnyFired({13, 14, 15})) {
        // The 50 added below keeps the bee bots off the top rows of the view: a draw of 0 still
        // starts them at SY + 50.
        const int32_t RightY = Random(200);
        SpawnInto(BeeBot, "BeeBot", SX + 640, SY + RightY + 50, 2, 1, 0);
        const int32_t LeftY = Random(200);
        SpawnInto(BeeBot, "BeeBot", SX - 160, SY + LeftY + 50, 2, 1, 1);
    }
    if (AnyFired({16})) {
        if (Random(2) == 1)
            SpawnInto(EyeBall, "EyeBall", SX + 640, SY + 200, 1);
        else
            SpawnInto(EyeBall, "EyeBall", SX - 100, SY + 200, 1);
    }
    if (AnyFired({17})) SpawnInto(WheelGunner, "WheelGunner", SX + 640, 780, 4, 2);
    // The boss gets a fixed map position, so it stands in the same place whatever the scroll
    // position is when the zone fires.
    if (AnyFired({18})) SpawnInto(Boss1, "Boss1", 9600, 620, 5);
    if (AnyFired({19})) SpawnCarrier(SX, SY);
}

void RunLevel4(int32_t SX, int32_t SY) {
    if (AnyFired({1}))
        for (const TPoint& P : Level4Hostages) SpawnInto(Penguin, "Penguin", P.X, P.Y);
    // Comes in at the player's height of this frame. SpawnInto takes its arguments by value, so
    // the call passes on that one height and not a link to the player's later movement.
    if (AnyFired({2, 3, 4})) SpawnInto(Mini, "Mini", SX + 640, Player.PlayerY, 3, 2);
    // Zones 5 and 6 have a step each because each has its own position. Unlike zones sharing a
    // step, both can fire in the same frame.
    if (AnyFired({5})) SpawnInto(Minebot, "Minebot", 3120, 300, 2, 100);
    if (AnyFired({6})) SpawnInto(Minebot, "Minebot", 5690, 300, 2, 100);
    if (AnyFired({7})) SpawnInto(Trans, "Trans", SX + 640, SY + 50, 1, 10);
    if (AnyFired({8}))
        for (const TPoint& P : Level4Launchers) SpawnInto(ApeMan2, "ApeMan2", P.X, P.Y, 10);
    if (AnyFired({9, 10})) {
        SpawnInto(RocketMan, "RocketMan", SX + 640, SY + 50, 3, 1, 0);
        SpawnInto(RocketMan, "RocketMan", SX - 100, SY + 50, 3, 1, 1);
    }
    if (AnyFired({11})) SpawnInto(Minotaur, "Minotaur", SX + 640, 562, 1, 10);
    if (AnyFired({12})) SpawnCarrier(SX, SY);
}

void RunLevel5(int32_t SX, int32_t SY) {
    if (AnyFired({1}))
        for (const TPoint& P : Level5Hostages) SpawnInto(Penguin, "Penguin", P.X, P.Y);
    if (AnyFired({2})) {
        // Adding 2 keeps the speed from being 0 on a draw of 0; a draw of 3 gives 5.
        const int32_t Speed = Random(6) + 2;
        SpawnInto(Wheelie, "Wheelie", 3200, 280, Speed, 1);
    }
    if (AnyFired({3})) {
        const int32_t Speed = Random(6) + 2;
        SpawnInto(Wheelie, "Wheelie", 7600, 600, Speed, 1);
    }
    if (AnyFired({4})) SpawnInto(Trans, "Trans", SX + 640, SY + 50, 1, 1);
    if (AnyFired({5}))
        for (const TPoint& P : Level5Launchers) SpawnInto(ApeMan2, "ApeMan2", P.X, P.Y, 10);
    // The rocket men's zones are tested before the missile drones' zones, which come earlier in the list.
    if (AnyFired({9, 10})) {
        SpawnInto(RocketMan, "RocketMan", SX + 640, SY + 50, 3, 1, 0);
        SpawnInto(RocketMan, "RocketMan", SX - 100, SY + 50, 3, 1, 1);
    }
    // A separate step, so rocket men spawned just before do not hold the drones back. They start
    // 100 px above the scroll position at a drawn X: SX = 2000 and a draw of 250 give 2250.
    if (AnyFired({6, 7, 8})) {
        const int32_t X = Random(600);
        SpawnInto(DroneML, "DroneML", SX + X, SY - 100, 1);
    }
    if (AnyFired({11})) SpawnInto(Bugman, "Bugman", SX + 640, SY + 200, 10);
    if (AnyFired({12})) SpawnCarrier(SX, SY);
}

// This level uses zones 1 to 20, which is all that MaxLevelZones allows. AnyFired silently skips a
// number above that limit, so a further zone needs the constant raised first.
void RunLevel6(int32_t SX, int32_t SY) {
    if (AnyFired({1}))
        for (const TPoint& P : Level6Hostages) SpawnInto(Penguin, "Penguin", P.X, P.Y);
    if (AnyFired({2, 3, 4})) SpawnInto(Stinger, "Stinger", SX + 640, SY + 100, 1);
    if (AnyFired({5, 6, 7})) SpawnInto(Chaser, "Chaser", SX + 640, SY + 100, 1);
    // These start 480 px below the scroll position and so enter from underneath, while the level's
    // stingers and chasers come from the right.
    if (AnyFired({8, 9, 10})) {
        const int32_t X = Random(640);
        SpawnInto(Facebot, "Facebot", SX + X, SY + 480, 1);
    }
    if (AnyFired({11, 12, 13, 14})) {
        const int32_t Y = Random(300);
        SpawnInto(Cent2, "Cent2", SX + 640, SY + Y, 2, 1);
    }
    if (AnyFired({15})) {
        const int32_t Speed = Random(6) + 2;
        SpawnInto(Wheelie, "Wheelie", 4400, 700, Speed, 1);
    }
    if (AnyFired({16})) {
        const int32_t Speed = Random(6) + 2;
        SpawnInto(Wheelie, "Wheelie", 12900, 700, Speed, 1);
    }
    // Zones 17 and 18 use the same two map points as the wheelies of zones 15 and 16, so moving
    // one of these places means changing both steps.
    if (AnyFired({17})) SpawnInto(Hman, "Hman", 4400, 700, 1, 2);
    if (AnyFired({18})) SpawnInto(Hman, "Hman", 12900, 700, 1, 2);
    if (AnyFired({19})) SpawnInto(Boss2, "Boss2", 12960, 720, 5);
    if (AnyFired({20})) SpawnCarrier(SX, SY);
}

}  // namespace

// ItemSpawner must exist and already hold this frame's position, because the zones are tested
// against it and not against SX and SY. RunSpawnScript sets it just before this call; SX and SY
// only place the spawns.
void RunLevel1To6(int32_t Level, int32_t SX, int32_t SY) {
    switch (Level) {
        case 1: RunLevel1(SX, SY); break;
        case 2: RunLevel2(SX, SY); break;
        case 3: RunLevel3(SX, SY); break;
        case 4: RunLevel4(SX, SY); break;
        case 5: RunLevel5(SX, SY); break;
        case 6: RunLevel6(SX, SY); break;
        // Any other level number spawns nothing and tests no zones. RunSpawnScript sends 7 to 12
        // to the other script.
        default: break;
    }
}

}  // namespace spawn_script
