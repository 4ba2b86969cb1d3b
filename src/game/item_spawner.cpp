#include "game/item_spawner.h"

TItemSpawner::TItemSpawner() { Clear(); }
void TItemSpawner::Clear() {
    for (TSpawnZone& Zone : Zones) Zone = TSpawnZone{};
    Count = 0;
    PosX = 0;
    PosY = 0;
}
int32_t TItemSpawner::AddZone(int32_t, int32_t, int32_t, int32_t, bool, int32_t) { return Count++; }
void TItemSpawner::SetPosition(int32_t X, int32_t Y) {
    PosX = X;
    PosY = Y;
}
bool TItemSpawner::ZoneFired(int32_t) { return false; }
