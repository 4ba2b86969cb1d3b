// The spawn zones each level registers.
#include "game/item_spawner.h"
#include "game/level.h"

void TLevel::SetupSpawnZones() {}
