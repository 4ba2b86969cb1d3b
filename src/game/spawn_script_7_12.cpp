// The spawn scripts of levels 7 to 12, in the manner of levels 1 to 6 (spawn_script_1_6.cpp).
#include "bosses/armoured_car.h"
#include "bosses/final_boss.h"
#include "bosses/giant.h"
#include "bosses/octopus.h"
#include "bosses/tracked_boss.h"
#include "bosses/wheel_crawler.h"
#include "enemies/centipedes.h"
#include "enemies/gun_platform.h"
#include "enemies/homing_fliers.h"
#include "enemies/jumping_walker.h"
#include "enemies/nests.h"
#include "enemies/patrollers.h"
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
#include "game/scenery.h"
#include "game/spawn_script.h"

namespace spawn_script {

namespace {

// Level 7, step 1: TPenguin, 24 points.
constexpr TPoint Level7Hostages[] = {
    {600, 220},  {650, 220},  {700, 220},  {1301, 220}, {1351, 220}, {1401, 220}, {2002, 220}, {2052, 220},
    {2102, 220}, {2703, 220}, {2753, 220}, {2803, 220}, {3404, 220}, {3454, 220}, {3504, 220}, {4105, 220},
    {4155, 220}, {4205, 220}, {4806, 220}, {4856, 220}, {4906, 220}, {5507, 220}, {5557, 220}, {5607, 220},
};
// Level 7, step 8: TRhinoman2, 15 (X, Y, Reverse).
constexpr TPointReverse Level7Rhinomen[] = {
    {750, 174, 0},  {860, 174, 1},  {1450, 174, 0}, {1560, 174, 1}, {2150, 174, 0},
    {2260, 174, 1}, {2850, 174, 0}, {2960, 174, 1}, {3550, 174, 0}, {3660, 174, 1},
    {4250, 174, 0}, {4360, 174, 1}, {4950, 174, 0}, {5060, 174, 1}, {5650, 174, 0},
};
// Level 8, step 1: TPenguin, 30 points.
constexpr TPoint Level8Hostages[] = {
    {890, 168},  {930, 168},  {1730, 100}, {1830, 100}, {1930, 100}, {2030, 100}, {2130, 100}, {2230, 100},
    {1680, 140}, {1780, 140}, {1880, 140}, {1980, 140}, {2080, 140}, {2180, 140}, {2930, 255}, {2970, 255},
    {3700, 100}, {3800, 100}, {3900, 100}, {4000, 100}, {4100, 100}, {4200, 100}, {3650, 140}, {3750, 140},
    {3850, 140}, {3950, 140}, {4050, 140}, {4150, 140}, {5200, 174}, {5240, 174},
};
// Level 8, step 4: TRhinoman2, 9 (X, Y, Range, Reverse).
constexpr TPointRangeReverse Level8Rhinomen[] = {
    {0, 112, 80, 1},    {2000, 112, 120, 0}, {1900, 112, 80, 0}, {2000, 112, 80, 1},  {1900, 112, 120, 1},
    {3850, 112, 80, 0}, {4050, 112, 140, 0}, {3950, 112, 80, 1}, {3800, 112, 140, 1},
};
// Level 9, step 1: TPenguin, 29 points.
constexpr TPoint Level9Hostages[] = {
    {425, 65},   {510, 65},   {590, 65},   {1570, 452}, {1740, 452}, {2805, 452}, {2890, 452}, {3400, 352},
    {3460, 352}, {3520, 352}, {3580, 352}, {3640, 352}, {3800, 146}, {3860, 146}, {3920, 146}, {3980, 146},
    {4040, 146}, {5000, 352}, {5060, 352}, {5120, 352}, {5180, 352}, {5500, 146}, {5560, 146}, {5620, 146},
    {5680, 146}, {5740, 146}, {5440, 533}, {5500, 533}, {5560, 533},
};
// Level 9, step 3: TGBlob, 12 points.
constexpr TPoint Level9Blobs[] = {
    {1000, 104}, {600, 310},  {1032, 490}, {1400, 490}, {1850, 490}, {2384, 490},
    {2805, 490}, {3435, 490}, {3850, 490}, {4265, 490}, {5145, 490}, {5680, 310},
};
// Level 9, step 4: TSeaCrab, 24 (X, Y, Range).
constexpr TPointRange Level9Crabs[] = {
    {640, 170, 70},  {800, 170, 100},  {900, 170, 90},  {1100, 380, 100}, {1200, 380, 70},  {900, 560, 70},
    {1000, 560, 90}, {1200, 560, 100}, {3200, 560, 70}, {3500, 560, 90},  {3800, 560, 100}, {4100, 560, 70},
    {4400, 560, 90}, {5200, 560, 70},  {5300, 560, 90}, {5400, 560, 100}, {5500, 560, 70},  {5600, 560, 90},
    {6800, 293, 90}, {6900, 293, 100}, {7000, 293, 70}, {7100, 293, 90},  {7200, 293, 100}, {7300, 293, 70},
};
// Level 9, step 5: TRhinoman2, 18 (X, Y, Range, Reverse).
constexpr TPointRangeReverse Level9Rhinomen[] = {
    {1020, 100, 120, 0}, {1030, 304, 70, 1},  {1300, 486, 70, 0},  {2300, 486, 120, 0}, {2500, 486, 120, 0},
    {2320, 486, 120, 1}, {3600, 486, 70, 0},  {3800, 486, 70, 1},  {3600, 304, 70, 0},  {3800, 304, 70, 1},
    {3800, 100, 120, 0}, {4000, 100, 120, 0}, {3820, 100, 120, 1}, {4020, 100, 120, 1}, {5300, 100, 100, 0},
    {5500, 100, 100, 0}, {5360, 100, 100, 1}, {5560, 100, 100, 1},
};
// Level 10, step 1: TPenguin, 24 points.
constexpr TPoint Level10Hostages[] = {
    {1150, 122}, {1200, 122}, {1250, 122}, {1300, 122}, {1350, 122}, {1900, 122}, {1950, 122}, {2000, 122},
    {2050, 122}, {2100, 122}, {3000, 122}, {3050, 122}, {3100, 122}, {3300, 122}, {3350, 122}, {3400, 122},
    {5500, 122}, {5550, 122}, {5600, 122}, {5650, 122}, {5700, 122}, {5750, 122}, {5800, 122}, {5850, 122},
};
// Level 10, step 4: TNaubot, 9 points.
constexpr TPoint Level10Naubots[] = {
    {700, 285}, {2100, 285}, {2800, 285}, {3500, 285}, {4200, 285}, {4900, 285}, {5600, 285}, {6300, 285}, {7000, 285},
};
// Level 10, step 6: TRhinoman2, 12 (X, Y, Range, Reverse).
constexpr TPointRangeReverse Level10Rhinomen[] = {
    {800, 75, 120, 1},  {1300, 75, 100, 0}, {1620, 75, 120, 1}, {2020, 75, 100, 0},
    {2600, 75, 100, 1}, {2800, 75, 140, 1}, {3000, 75, 120, 0}, {3100, 75, 110, 0},
    {5200, 75, 120, 1}, {5400, 75, 110, 1}, {5800, 75, 150, 0}, {5900, 75, 130, 0},
};
// Level 11, step 1: TPenguin, 22 points.
constexpr TPoint Level11Hostages[] = {
    {200, 242},  {250, 242},  {300, 242},  {1260, 242}, {1310, 242}, {1360, 242}, {2160, 242}, {2210, 242},
    {2260, 242}, {2310, 242}, {2940, 242}, {2990, 242}, {3040, 242}, {4050, 242}, {4100, 242}, {4150, 242},
    {4670, 242}, {4720, 242}, {4770, 242}, {5310, 242}, {5360, 242}, {5410, 242},
};
// Level 11, step 4: TFman, 10 points.
constexpr TPoint Level11Turrets[] = {
    {320, 168},  {1150, 168}, {1800, 168}, {2000, 168}, {2350, 168},
    {3080, 168}, {3800, 168}, {4180, 168}, {4800, 168}, {5470, 168},
};
// Level 12, step 1: TApeMan, 6 points.
constexpr TPoint Level12Apes[] = {
    {320, 373}, {640, 373}, {1300, 284}, {2100, 200}, {2700, 373}, {3200, 373},
};
// Level 12, step 2: TFman, 7 points.
constexpr TPoint Level12Turrets[] = {
    {3650, 363}, {4400, 233}, {4900, 313}, {5600, 343}, {6200, 254}, {6500, 254}, {6800, 254},
};

// The bonus carrier of levels 7 to 12 comes in lower than on the earlier levels.
void SpawnCarrier(int32_t SX, int32_t SY) { SpawnInto(DropBot, "DropBot", SX + 640, SY + 230, 1, 4); }

// Places one penguin per point at fixed level coordinates, without adding the camera position. The
// whole table goes in with one call, so callers tie it to a zone of kind Once; a repeating zone
// would lay the same hostages down again.
void SpawnHostages(std::span<const TPoint> Points) {
    for (const TPoint& P : Points) SpawnInto(Penguin, "Penguin", P.X, P.Y);
}

// A hornet mech from the right edge or the left one.
void SpawnHornet(int32_t SX, int32_t SY) {
    // X alone tells the two sides apart: with SX 1000 the mech starts at 1640 or at 880, and the
    // last argument is 1 both times.
    if (Random(2) == 1)
        SpawnInto(HornetMech, "HornetMech", SX + 640, SY + 200, 1);
    else
        SpawnInto(HornetMech, "HornetMech", SX - 120, SY + 200, 1);
}

// A blob pod from the right edge or the left one.
void SpawnBlobpod(int32_t SX, int32_t SY) {
    // The side is chosen as for the hornet, but the pod starts 100 below the top of the camera
    // instead of 200, so SY 60 gives Y 160.
    if (Random(2) == 1)
        SpawnInto(Blobpod, "Blobpod", SX + 640, SY + 100, 1);
    else
        SpawnInto(Blobpod, "Blobpod", SX - 120, SY + 100, 1);
}

// Second rhinomen with speed 3 and damage 1 at their places, ranges and facings.
void SpawnRhinomen(std::span<const TPointRangeReverse> Points) {
    // The call takes its values in another order than the table: speed comes before the range, and
    // damage stands between range and facing. The entry {1020, 100, 120, 0} is passed as 1020,
    // 100, 3, 120, 1, 0.
    for (const TPointRangeReverse& P : Points) SpawnInto(Rhinoman2, "Rhinoman2", P.X, P.Y, 3, P.Range, 1, P.Reverse);
}

// The numbers given to AnyFired are places in Level7Zones, counted from 1, so inserting or moving
// a zone there means renumbering here. The tests do not follow zone order; when several zones fire
// in one call, the spawns and their Random draws happen in the order written.
void RunLevel7(int32_t SX, int32_t SY) {
    if (AnyFired({1})) SpawnHostages(Level7Hostages);
    // Zones 3, 4 and 5 cover adjoining stretches of camera X, 0 to 640, 640 to 1280 and 1280 to
    // 1920, so hornets give way to crab mechs and those to blob pods. Edges are included: at
    // exactly 640 both zones 3 and 4 hold.
    if (AnyFired({3})) SpawnHornet(SX, SY);
    if (AnyFired({4})) {
        // The crab mech takes the left edge on a 1.
        if (Random(2) == 1)
            SpawnInto(CrabMech, "CrabMech", SX - 80, SY + 200, 0, 1);
        else
            SpawnInto(CrabMech, "CrabMech", SX + 640, SY + 200, 0, 1);
    }
    if (AnyFired({5})) SpawnBlobpod(SX, SY);
    // PlayerY is already a level coordinate, so SY is not added. The rocket takes the height the
    // player has at the moment of the spawn.
    if (AnyFired({6})) SpawnInto(BigRocket, "BigRocket", SX - 150, Player.PlayerY, 3, 100);
    if (AnyFired({7})) {
        // The draw is an offset below the top of the camera: with SY 100 and a draw of 50 the
        // speeder enters at Y 150.
        const int32_t Y = Random(300);
        SpawnInto(Speeder, "Speeder", SX + 640, SY + Y, 3, 1);
    }
    // Zone 8 begins at camera X 1920, where zone 5 ends, and runs to 5120. The carrier starts
    // level with the top of the camera on either side.
    if (AnyFired({8})) {
        if (Random(2) == 1)
            SpawnInto(Gbotcarrier, "Gbotcarrier", SX + 640, SY, 1);
        else
            SpawnInto(Gbotcarrier, "Gbotcarrier", SX - 180, SY, 1);
    }
    // This table holds no range, so SpawnRhinomen cannot take it; the range of 80 is given here
    // for all its entries.
    if (AnyFired({2}))
        for (const TPointReverse& P : Level7Rhinomen) SpawnInto(Rhinoman2, "Rhinoman2", P.X, P.Y, 3, 80, 1, P.Reverse);
    // The boss zone opens at camera X 5440. A crawler spawned there starts at 5440 - 780 = 4660,
    // well to the left of the view.
    if (AnyFired({10})) SpawnInto(WCrawler, "WCrawler", SX - 780, SY + 150, 1);
    // Zone 9 is of kind Plain, so its period of 300 is not scaled by difficulty as the Scaled
    // enemy zones are. The carrier zones of levels 8 to 12 are set up the same way.
    if (AnyFired({9})) SpawnCarrier(SX, SY);
}

// Rhinoman, Buggy, TriMech and BossTracks get fixed heights in the level and do not shift with the
// camera's Y, while Ship1 and the bonus carrier are placed relative to SY.
void RunLevel8(int32_t SX, int32_t SY) {
    if (AnyFired({1})) SpawnHostages(Level8Hostages);
    if (AnyFired({4})) {
        // The side is drawn first and the height second. The last argument goes with the side, 0
        // from the right and 1 from the left, so X and that flag have to be changed together;
        // Rhinoman and TriMech below keep the same pairing.
        if (Random(2) == 1) {
            const int32_t Y = Random(200);
            SpawnInto(Ship1, "Ship1", SX + 640, SY + Y, 3, 2, 0);
        } else {
            const int32_t Y = Random(200);
            SpawnInto(Ship1, "Ship1", SX - 160, SY + Y, 3, 2, 1);
        }
    }
    if (AnyFired({2})) {
        if (Random(2) == 1)
            SpawnInto(Rhinoman, "Rhinoman", SX + 640, 380, 3, 1, 0);
        else
            SpawnInto(Rhinoman, "Rhinoman", SX - 160, 380, 3, 1, 1);
    }
    // Zone 3 is of kind Once, so all the rhinomen of the level are placed together, including
    // those far outside the view.
    if (AnyFired({3})) SpawnRhinomen(Level8Rhinomen);
    // The helicopter comes only while the player is below the top of the level; a zone that fires while
    // the player is up there is spent all the same.
    if (AnyFired({5}) && Player.PlayerY > 200) {
        // AnyFired stands to the left of && so that it is called wherever the player is; with the
        // operands swapped, a high player would leave the zone untested. For PlayerY 400 and a
        // draw of 20 the helicopter starts at 400 - 550 - 20 = -170.
        const int32_t Rise = Random(50);
        SpawnInto(Apache, "Apache", SX + 640, Player.PlayerY - 550 - Rise, 8);
    }
    if (AnyFired({6})) SpawnInto(Buggy, "Buggy", SX + 640, 350, 5, 2);
    if (AnyFired({7})) {
        if (Random(2) == 1)
            SpawnInto(TriMech, "TriMech", SX + 640, 380, 1, 2, 0);
        else
            SpawnInto(TriMech, "TriMech", SX - 120, 380, 1, 2, 1);
    }
    // Zone 9 opens at camera X 5600, which puts the boss at X 6240. Its X depends on where the
    // camera stands when the zone fires, but its Y does not.
    if (AnyFired({9})) SpawnInto(BossTracks, "BossTracks", SX + 640, 400, 5);
    if (AnyFired({8})) SpawnCarrier(SX, SY);
}

// Zones 1, 3, 4 and 5 are of kind Once and fill the level from tables in fixed coordinates; the
// repeating zones bring enemies in around the current camera position.
void RunLevel9(int32_t SX, int32_t SY) {
    if (AnyFired({1})) SpawnHostages(Level9Hostages);
    if (AnyFired({2})) {
        // The extra 100 keeps the fish out of the top strip of the view: with SY 200 and a draw of
        // 50 it enters at Y 350.
        const int32_t Y = Random(250);
        SpawnInto(FlyFish, "FlyFish", SX + 640, SY + Y + 100, 5, 2);
    }
    if (AnyFired({3}))
        for (const TPoint& P : Level9Blobs) SpawnInto(GBlob, "GBlob", P.X, P.Y, 1);
    // Only the range varies between crabs; 4, 10 and 0 are the same for all. The table reaches X
    // 7300 although the zone ends at camera X 6120, because one firing places every entry.
    if (AnyFired({4}))
        for (const TPointRange& P : Level9Crabs) SpawnInto(SeaCrab, "SeaCrab", P.X, P.Y, 4, P.Range, 10, 0);
    if (AnyFired({5})) SpawnRhinomen(Level9Rhinomen);
    if (AnyFired({6})) SpawnInto(BigRocket, "BigRocket", SX - 150, Player.PlayerY, 3, 100);
    if (AnyFired({7})) SpawnInto(Chaser, "Chaser", SX + 640, SY + 100, 1);
    if (AnyFired({8})) {
        // The drone starts above the view, 100 over its top, at a drawn distance from the left
        // edge: SX 900 and a draw of 250 give X 1150.
        const int32_t X = Random(600);
        SpawnInto(DroneML, "DroneML", SX + X, SY - 100, 1);
    }
    // The boss has a fixed place. When zone 10 opens at camera X 6600 it stands 600 to the right
    // of the camera's left edge, so moving the zone also changes where on the screen it first
    // appears.
    if (AnyFired({10})) SpawnInto(Octo, "Octo", 7200, 140, 2, 1);
    if (AnyFired({9})) SpawnCarrier(SX, SY);
}

// The tests for zones 8 and 7 are swapped against their numbers, so the boss is spawned before the
// bonus carrier if both fire in one call.
void RunLevel10(int32_t SX, int32_t SY) {
    if (AnyFired({1})) SpawnHostages(Level10Hostages);
    if (AnyFired({2})) SpawnInto(Minion, "Minion", SX + 640, 316, 4, 2);
    if (AnyFired({3})) {
        const int32_t X = Random(600);
        SpawnInto(CFlyMech, "CFlyMech", SX + X, SY - 100, 1);
    }
    if (AnyFired({4}))
        for (const TPoint& P : Level10Naubots) SpawnInto(Naubot, "Naubot", P.X, P.Y, 1);
    if (AnyFired({5})) SpawnHornet(SX, SY);
    if (AnyFired({6})) SpawnRhinomen(Level10Rhinomen);
    // The fixed X of 7680 lies 1280 beyond camera X 6400, where zone 8 opens, so the boss starts
    // well to the right of the view.
    if (AnyFired({8})) SpawnInto(BossAPC, "BossAPC", 7680, 290, 1);
    if (AnyFired({7})) SpawnCarrier(SX, SY);
}

void RunLevel11(int32_t SX, int32_t SY) {
    if (AnyFired({1})) SpawnHostages(Level11Hostages);
    if (AnyFired({2})) SpawnInto(BigMech, "BigMech", SX + 640, 322, 2, 2);
    // Starts 200 above the top of the camera at a fixed offset of 280 from its left edge, with no
    // random draw.
    if (AnyFired({3})) SpawnInto(BigFaceBot, "BigFaceBot", SX + 280, SY - 200, 2);
    if (AnyFired({4}))
        for (const TPoint& P : Level11Turrets) SpawnInto(Fman, "Fman", P.X, P.Y, 10);
    // The four zones cover separate stretches, 640 to 1600, 1920 to 2880, 3200 to 4160 and 4480 to
    // 5440, with no hornet zone in the gaps between them. One call to AnyFired covers the list, so
    // one pass brings at most one hornet.
    if (AnyFired({6, 7, 8, 9})) SpawnHornet(SX, SY);
    if (AnyFired({5})) SpawnInto(Minion, "Minion", SX + 640, 440, 4, 2);
    if (AnyFired({10})) {
        const int32_t Y = Random(300);
        SpawnInto(Speeder, "Speeder", SX + 640, SY + Y, 3, 1);
    }
    // At camera X 5200, where zone 12 opens, the boss stands 750 from the left edge, which is 110
    // past the 640 used as the right edge.
    if (AnyFired({12})) SpawnInto(Brutus, "Brutus", 5950, 160, 1);
    if (AnyFired({11})) SpawnCarrier(SX, SY);
}

// Zones 13 and 14 are registered but never tested: the final boss brings its pilot and laser beaks.
void RunLevel12(int32_t SX, int32_t SY) {
    // Apes and turrets come from two Once zones that span the whole level, so both tables are
    // placed in full at their first firing.
    if (AnyFired({5}))
        for (const TPoint& P : Level12Apes) SpawnInto(ApeMan, "ApeMan", P.X, P.Y, 10);
    if (AnyFired({6}))
        for (const TPoint& P : Level12Turrets) SpawnInto(Fman, "Fman", P.X, P.Y, 10);
    if (AnyFired({1})) {
        const int32_t X = Random(600);
        SpawnInto(Gunpod, "Gunpod", SX + X, SY - 220, 1);
    }
    if (AnyFired({2})) {
        const int32_t Y = Random(300);
        SpawnInto(Zenbot, "Zenbot", SX + 640, SY + Y, 4, 1);
    }
    // Zone 3 runs from 0 to 6000 with base period 500, and zone 4 adds base period 120 from 5000
    // on, so planes thicken near the end. If both fire in the same pass, one plane comes, not two.
    if (AnyFired({3, 4})) {
        const int32_t Y = Random(360);
        SpawnInto(Fplane, "Fplane", SX + 640, SY + Y, 6, 2);
    }
    if (AnyFired({7})) {
        const int32_t Y = Random(300);
        SpawnInto(Cent2, "Cent2", SX + 640, SY + Y, 2, 1);
    }
    if (AnyFired({12})) SpawnInto(BigRocket, "BigRocket", SX - 150, Player.PlayerY, 3, 100);
    // Zones 8 and 9 cover camera X 0 to 1000 and 2000 to 3000; zones 10 and 11 below cover 1000 to
    // 2000 and 3000 to 5000. Blob pods and drones therefore take turns along the level, meeting
    // only at the shared edges.
    if (AnyFired({8, 9})) SpawnBlobpod(SX, SY);
    if (AnyFired({10, 11})) {
        const int32_t X = Random(600);
        SpawnInto(DroneML, "DroneML", SX + X, SY - 100, 1);
    }
    // The fixed X of 7150 is 450 from the left edge when zone 15 opens at camera X 6700, so the
    // boss starts within the width of the view.
    if (AnyFired({15})) SpawnInto(BirdBreath, "BirdBreath", 7150, 64, 1);
    if (AnyFired({16})) SpawnCarrier(SX, SY);
}

}  // namespace

// Level must be the one whose zones are registered at present, since each script reads zone
// numbers as places in its own level's list. Any level outside 7 to 12 spawns nothing.
void RunLevel7To12(int32_t Level, int32_t SX, int32_t SY) {
    switch (Level) {
        case 7: RunLevel7(SX, SY); break;
        case 8: RunLevel8(SX, SY); break;
        case 9: RunLevel9(SX, SY); break;
        case 10: RunLevel10(SX, SY); break;
        case 11: RunLevel11(SX, SY); break;
        case 12: RunLevel12(SX, SY); break;
        default: break;
    }
}

}  // namespace spawn_script
