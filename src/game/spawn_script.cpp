// The per-frame spawn script: the zones of the loaded level are tested against the camera and the
// zones that fire spawn the level's enemies, bosses, hostages and the bonus carrier.
#include "game/spawn_script.h"

#include "engine/tile_map.h"
#include "game/item_spawner.h"
#include "game/level.h"

namespace {

std::function<void(const TSpawnCall&)> SpawnTrace;

}  // namespace

void SetSpawnTrace(std::function<void(const TSpawnCall&)> Trace) { SpawnTrace = std::move(Trace); }

namespace spawn_script {

bool Tracing() { return bool(SpawnTrace); }

void TraceCall(const char* Kind, std::initializer_list<int32_t> Args) {
    if (SpawnTrace) SpawnTrace({Kind, std::vector<int32_t>(Args)});
}

bool AnyFired(std::initializer_list<int> Zones) {
    for (const int Zone : Zones) {
        if (Zone < 1 || Zone > MaxLevelZones) continue;
        // A later zone of the step is not tested (and does not count) on a frame an earlier one fires.
        if (ItemSpawner->ZoneFired(SpawnZoneIndex[Zone])) return true;
    }
    return false;
}

}  // namespace spawn_script

void TLevel::RunSpawnScript() {
    ItemSpawner->SetPosition(MapScrollX, MapScrollY);
    if (LevelNo >= 1 && LevelNo <= 6)
        spawn_script::RunLevel1To6(LevelNo, ScrollX, ScrollY);
    else if (LevelNo >= 7 && LevelNo <= 12)
        spawn_script::RunLevel7To12(LevelNo, ScrollX, ScrollY);
}
