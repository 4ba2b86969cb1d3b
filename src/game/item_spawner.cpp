#include "game/item_spawner.h"

#include "game/player.h"

namespace {

// Entries that can hold a zone; the spare one past them stays zero.
constexpr int32_t UsableZones = 256;

}  // namespace

TItemSpawner::TItemSpawner() { Clear(); }

void TItemSpawner::Clear() {
    for (TSpawnZone& Zone : Zones) Zone = TSpawnZone{};
    Count = 0;
    PosX = 0;
    PosY = 0;
}

int32_t TItemSpawner::AddZone(int32_t XMin, int32_t XMax, int32_t YMin, int32_t YMax, bool Repeating, int32_t Period) {
    // A full table stores nothing but still hands out the next index.
    if (Count >= 0 && Count < UsableZones) {
        TSpawnZone& Zone = Zones[Count];
        Zone.XMin = XMin;
        Zone.XMax = XMax;
        Zone.YMin = YMin;
        Zone.YMax = YMax;
        Zone.Fired = false;
        Zone.Repeating = Repeating;
        Zone.Counter = 0;
        Zone.Period = Period;
    }
    ++Count;
    return Count - 1;
}

void TItemSpawner::SetPosition(int32_t X, int32_t Y) {
    PosX = X;
    PosY = Y;
}

bool TItemSpawner::ZoneFired(int32_t Index) {
    // Mend (docs/fixes.md#range-checks): a zone index is checked against the table.
    // An index past the usable entries (a full table handed it out) never fires and touches nothing.
    if (Index < 0 || Index >= UsableZones) return false;
    TSpawnZone& Zone = Zones[Index];
    if (PosX < Zone.XMin || PosX > Zone.XMax || PosY < Zone.YMin || PosY > Zone.YMax) return false;
    bool Result;
    if (Zone.Repeating) {
        ++Zone.Counter;
        Result = Zone.Counter >= Zone.Period;
        if (Result) Zone.Counter = 0;
    } else {
        Result = !Zone.Fired;
        Zone.Fired = true;
    }
    // While the player is dead the zone still counts (a one-shot zone is used up) but spawns nothing.
    if (Player.Health <= 0) return false;
    return Result;
}
