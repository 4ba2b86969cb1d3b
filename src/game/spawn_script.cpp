// The per-frame spawn script of each level.
#include "game/item_spawner.h"
#include "game/level.h"

void TLevel::RunSpawnScript() {}
