// The spawn zones each level registers.
#include "game/item_spawner.h"
#include "game/level.h"
#include "game/spawn_script.h"

int32_t SpawnZoneIndex[MaxLevelZones + 1] = {};

namespace {

using enum TZoneKind;

// Each level's zones in the order they are registered; the scripts name a zone by its place in the
// list (Z1 the first). A box is camera X min and max, camera Y min and max, edges included; then the
// kind and its base period.
constexpr TZoneDef Level1Zones[] = {
    {0, 6400, 0, 540, Once, 0},         // Z1
    {0, 6400, 0, 540, Once, 0},         // Z2
    {0, 5600, 0, 540, Scaled, 180},     // Z3
    {0, 1300, 0, 540, Scaled, 120},     // Z4
    {2200, 2840, 0, 540, Scaled, 120},  // Z5
    {3600, 4700, 0, 540, Scaled, 120},  // Z6
    {4800, 5440, 0, 540, Scaled, 120},  // Z7
    {0, 5600, 0, 540, Scaled, 240},     // Z8
    {0, 5600, 0, 540, Scaled, 200},     // Z9
    {0, 1300, 0, 540, Scaled, 120},     // Z10
    {2200, 2840, 0, 540, Scaled, 120},  // Z11
    {3600, 4700, 0, 540, Scaled, 120},  // Z12
    {4800, 5440, 0, 540, Scaled, 120},  // Z13
    {5760, 6400, 0, 540, Once, 0},      // Z14
    {0, 6400, 0, 540, Plain, 300},      // Z15
};
constexpr TZoneDef Level2Zones[] = {
    {0, 6400, 0, 600, Once, 0},      // Z1
    {0, 6400, 0, 600, Once, 0},      // Z2
    {0, 5400, 0, 600, Scaled, 250},  // Z3
    {0, 5400, 0, 600, Scaled, 220},  // Z4
    {0, 5400, 0, 600, Scaled, 80},   // Z5
    {0, 5400, 0, 600, Scaled, 400},  // Z6
    {5600, 6400, 0, 600, Once, 0},   // Z7
    {0, 6400, 0, 600, Plain, 300},   // Z8
};
constexpr TZoneDef Level3Zones[] = {
    {0, 9900, 480, 960, Once, 0},         // Z1
    {0, 9900, 480, 960, Once, 0},         // Z2
    {0, 8550, 480, 960, Scaled, 300},     // Z3
    {320, 960, 480, 960, Scaled, 120},    // Z4
    {2400, 3040, 480, 960, Scaled, 120},  // Z5
    {3700, 5160, 480, 960, Scaled, 120},  // Z6
    {6900, 8600, 480, 960, Scaled, 120},  // Z7
    {320, 2280, 0, 960, Scaled, 150},     // Z8
    {4000, 5160, 0, 960, Scaled, 200},    // Z9
    {5200, 6800, 0, 960, Scaled, 100},    // Z10
    {640, 8550, 0, 960, Scaled, 300},     // Z11
    {7850, 8500, 0, 960, Scaled, 150},    // Z12
    {3000, 3640, 0, 960, Scaled, 80},     // Z13
    {4000, 5160, 0, 960, Scaled, 200},    // Z14
    {5200, 6800, 0, 960, Scaled, 100},    // Z15
    {0, 8000, 0, 960, Scaled, 120},       // Z16
    {0, 8000, 0, 960, Scaled, 330},       // Z17
    {8620, 9260, 480, 960, Once, 0},      // Z18
    {0, 9900, 0, 960, Plain, 300},        // Z19
};
constexpr TZoneDef Level4Zones[] = {
    {0, 8000, 0, 800, Once, 0},         // Z1
    {0, 2000, 0, 800, Scaled, 60},      // Z2
    {4000, 6000, 0, 800, Scaled, 60},   // Z3
    {6000, 6720, 0, 800, Scaled, 60},   // Z4
    {0, 2460, 0, 800, Scaled, 180},     // Z5
    {0, 4960, 0, 800, Scaled, 180},     // Z6
    {0, 6720, 0, 800, Scaled, 600},     // Z7
    {0, 8000, 0, 800, Once, 0},         // Z8
    {2000, 4000, 0, 800, Scaled, 120},  // Z9
    {6000, 6720, 0, 800, Scaled, 120},  // Z10
    {7200, 8000, 0, 800, Once, 0},      // Z11
    {0, 8000, 0, 800, Plain, 300},      // Z12
};
constexpr TZoneDef Level5Zones[] = {
    {0, 8000, 0, 800, Once, 0},         // Z1
    {0, 2560, 0, 800, Scaled, 120},     // Z2
    {0, 6960, 0, 800, Scaled, 120},     // Z3
    {0, 6720, 0, 800, Scaled, 1200},    // Z4
    {0, 8000, 0, 800, Once, 0},         // Z5
    {0, 2000, 0, 800, Scaled, 180},     // Z6
    {4000, 6000, 0, 800, Scaled, 180},  // Z7
    {6000, 6720, 0, 800, Scaled, 300},  // Z8
    {2000, 4000, 0, 800, Scaled, 180},  // Z9
    {6000, 6720, 0, 800, Scaled, 300},  // Z10
    {7100, 8000, 0, 800, Once, 0},      // Z11
    {0, 8000, 0, 800, Plain, 300},      // Z12
};
constexpr TZoneDef Level6Zones[] = {
    {0, 13440, 480, 960, Once, 0},       // Z1
    {0, 2200, 0, 960, Scaled, 120},      // Z2
    {6200, 7200, 0, 960, Scaled, 60},    // Z3
    {9500, 11500, 0, 960, Scaled, 120},  // Z4
    {2200, 4200, 0, 960, Scaled, 120},   // Z5
    {7200, 8200, 0, 960, Scaled, 60},    // Z6
    {9500, 11500, 0, 960, Scaled, 120},  // Z7
    {4200, 6200, 0, 960, Scaled, 60},    // Z8
    {8200, 9500, 0, 960, Scaled, 120},   // Z9
    {9500, 11500, 0, 960, Scaled, 300},  // Z10
    {600, 1500, 0, 960, Scaled, 120},    // Z11
    {2300, 3000, 0, 960, Scaled, 120},   // Z12
    {5600, 6200, 0, 960, Scaled, 120},   // Z13
    {8500, 10500, 0, 960, Scaled, 120},  // Z14
    {0, 3000, 0, 960, Scaled, 120},      // Z15
    {0, 11500, 0, 960, Scaled, 120},     // Z16
    {0, 3000, 0, 960, Scaled, 300},      // Z17
    {0, 11500, 0, 960, Scaled, 300},     // Z18
    {12150, 13440, 0, 960, Once, 0},     // Z19
    {0, 13440, 0, 960, Plain, 300},      // Z20
};
constexpr TZoneDef Level7Zones[] = {
    {0, 6400, 0, 480, Once, 0},         // Z1
    {0, 6400, 0, 480, Once, 0},         // Z2
    {0, 640, 0, 480, Scaled, 80},       // Z3
    {640, 1280, 0, 480, Scaled, 30},    // Z4
    {1280, 1920, 0, 480, Scaled, 60},   // Z5
    {0, 5120, 0, 480, Scaled, 400},     // Z6
    {0, 5120, 0, 480, Scaled, 300},     // Z7
    {1920, 5120, 0, 480, Scaled, 120},  // Z8
    {0, 6400, 0, 480, Plain, 300},      // Z9
    {5440, 6400, 0, 480, Once, 0},      // Z10
};
constexpr TZoneDef Level8Zones[] = {
    {0, 6400, 0, 600, Once, 0},      // Z1
    {0, 5120, 0, 600, Scaled, 240},  // Z2
    {0, 6400, 0, 600, Once, 0},      // Z3
    {0, 5120, 0, 600, Scaled, 200},  // Z4
    {0, 5120, 0, 600, Scaled, 800},  // Z5
    {0, 5120, 0, 600, Scaled, 500},  // Z6
    {0, 5120, 0, 600, Scaled, 300},  // Z7
    {0, 6400, 0, 600, Plain, 300},   // Z8
    {5600, 6400, 0, 600, Once, 0},   // Z9
};
constexpr TZoneDef Level9Zones[] = {
    {0, 7400, 0, 800, Once, 0},         // Z1
    {1200, 5200, 0, 800, Scaled, 200},  // Z2
    {0, 7400, 0, 800, Once, 0},         // Z3
    {0, 6120, 0, 800, Once, 0},         // Z4
    {0, 7400, 0, 800, Once, 0},         // Z5
    {0, 6120, 0, 800, Scaled, 400},     // Z6
    {800, 5000, 0, 800, Scaled, 240},   // Z7
    {900, 6000, 0, 800, Scaled, 200},   // Z8
    {0, 7400, 0, 800, Plain, 300},      // Z9
    {6600, 7400, 0, 800, Once, 0},      // Z10
};
constexpr TZoneDef Level10Zones[] = {
    {0, 7680, 0, 520, Once, 0},      // Z1
    {0, 6400, 0, 520, Scaled, 100},  // Z2
    {0, 6400, 0, 520, Scaled, 600},  // Z3
    {0, 6400, 0, 520, Once, 0},      // Z4
    {0, 6400, 0, 520, Scaled, 180},  // Z5
    {0, 6400, 0, 520, Once, 0},      // Z6
    {0, 7680, 0, 520, Plain, 300},   // Z7
    {6400, 7680, 0, 520, Once, 0},   // Z8
};
constexpr TZoneDef Level11Zones[] = {
    {0, 5000, 0, 640, Once, 0},         // Z1
    {0, 5000, 0, 640, Scaled, 400},     // Z2
    {0, 5000, 0, 640, Scaled, 500},     // Z3
    {0, 5000, 0, 640, Once, 0},         // Z4
    {0, 5000, 0, 640, Scaled, 200},     // Z5
    {640, 1600, 0, 640, Scaled, 120},   // Z6
    {1920, 2880, 0, 640, Scaled, 120},  // Z7
    {3200, 4160, 0, 640, Scaled, 120},  // Z8
    {4480, 5440, 0, 640, Scaled, 120},  // Z9
    {0, 5000, 0, 640, Scaled, 700},     // Z10
    {0, 7000, 0, 640, Plain, 300},      // Z11
    {5200, 7000, 0, 640, Once, 0},      // Z12
};
constexpr TZoneDef Level12Zones[] = {
    {0, 6000, 0, 600, Scaled, 900},     // Z1
    {0, 6000, 0, 600, Scaled, 300},     // Z2
    {0, 6000, 0, 600, Scaled, 500},     // Z3
    {5000, 6000, 0, 600, Scaled, 120},  // Z4
    {0, 8000, 0, 600, Once, 0},         // Z5
    {0, 8000, 0, 600, Once, 0},         // Z6
    {0, 6000, 0, 600, Scaled, 600},     // Z7
    {0, 1000, 0, 600, Scaled, 40},      // Z8
    {2000, 3000, 0, 600, Scaled, 40},   // Z9
    {1000, 2000, 0, 600, Scaled, 200},  // Z10
    {3000, 5000, 0, 600, Scaled, 200},  // Z11
    {0, 6000, 0, 600, Scaled, 700},     // Z12
    {6720, 8000, 0, 600, Once, 0},      // Z13
    {6720, 8000, 0, 600, Plain, 60},    // Z14
    {6700, 8000, 0, 600, Once, 0},      // Z15
    {0, 8000, 0, 600, Plain, 300},      // Z16
};

}  // namespace

std::span<const TZoneDef> LevelZoneTable(int32_t Level) {
    switch (Level) {
        case 1: return Level1Zones;
        case 2: return Level2Zones;
        case 3: return Level3Zones;
        case 4: return Level4Zones;
        case 5: return Level5Zones;
        case 6: return Level6Zones;
        case 7: return Level7Zones;
        case 8: return Level8Zones;
        case 9: return Level9Zones;
        case 10: return Level10Zones;
        case 11: return Level11Zones;
        case 12: return Level12Zones;
        default: return {};
    }
}

void TLevel::SetupSpawnZones() {
    // Mend (docs/fixes.md#spawn-zones-emptied): each level's zones go into an emptied table.
    // The table starts empty for every level: the zones of earlier loads are never tested again, and
    // appending to them would run the table past its end over a long run of the program.
    ItemSpawner->Clear();
    for (int32_t& Index : SpawnZoneIndex) Index = -1;
    int Place = 1;
    for (const TZoneDef& Zone : LevelZoneTable(LevelNo)) {
        const bool Repeating = Zone.Kind != Once;
        int32_t Period = 0;
        if (Zone.Kind == Scaled)
            Period = ScaleByDifficulty(Zone.Period);
        else if (Zone.Kind == Plain)
            Period = Zone.Period;
        const int32_t Index = ItemSpawner->AddZone(Zone.XMin, Zone.XMax, Zone.YMin, Zone.YMax, Repeating, Period);
        if (Place <= MaxLevelZones) SpawnZoneIndex[Place] = Index;
        ++Place;
    }
}
