// Spawn zones: boxes over the camera position that fire once or every few frames.
#pragma once
#include <cstdint>

struct TSpawnZone {
    int32_t XMin = 0, XMax = 0, YMin = 0, YMax = 0;
    bool Fired = false;
    bool Repeating = false;
    int32_t Counter = 0;
    int32_t Period = 0;
};

class TItemSpawner {
public:
    // An empty table.
    TItemSpawner();

    // 256 usable entries and a spare one that stays zero.
    TSpawnZone Zones[257];
    // Zones added since the table was last emptied.
    int32_t Count = 0;
    // The camera position the zones are tested against.
    int32_t PosX = 0, PosY = 0;

    void Clear();
    // The index of the new zone.
    int32_t AddZone(int32_t XMin, int32_t XMax, int32_t YMin, int32_t YMax, bool Repeating, int32_t Period);
    void SetPosition(int32_t X, int32_t Y);
    // The zone fires this frame.
    bool ZoneFired(int32_t Index);
};
