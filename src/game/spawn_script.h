// The levels' spawn zones and scripts: the zone tables, the zone indices of the loaded level and the
// helpers the per-level scripts share.
#pragma once
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

// How a zone fires: once, or every Period frames with the period scaled by the difficulty or not.
enum class TZoneKind : uint8_t { Once, Scaled, Plain };

// One zone of a level's zone list: its box over the camera position (inclusive) and kind.
struct TZoneDef {
    int32_t XMin, XMax, YMin, YMax;
    TZoneKind Kind;
    int32_t Period;
};

// The zone list of level 1 to 12 in registration order; empty for any other number.
std::span<const TZoneDef> LevelZoneTable(int32_t Level);

// Most zones a level registers.
constexpr int MaxLevelZones = 20;
// ItemSpawner index of each zone of the loaded level, by its place in the level's zone list (1 up).
extern int32_t SpawnZoneIndex[MaxLevelZones + 1];

// One Spawn call of the script, for tests: the object variable's name and the arguments.
struct TSpawnCall {
    std::string Kind;
    std::vector<int32_t> Args;
};
// Test hook: sees every Spawn call the script makes, before the object gets it.
void SetSpawnTrace(std::function<void(const TSpawnCall&)> Trace);

namespace spawn_script {

// True when the script's trace is set.
bool Tracing();
void TraceCall(const char* Kind, std::initializer_list<int32_t> Args);

// Tests the zones (by place in the level's list) in order and stops at the first that fires.
bool AnyFired(std::initializer_list<int> Zones);

// Hands a spawn to the object of the loaded level (a missing object takes nothing).
template <class T, class... A>
void SpawnInto(T* Object, const char* Kind, A... Args) {
    if (Tracing()) TraceCall(Kind, {int32_t(Args)...});
    if (Object) Object->Spawn(Args...);
}

struct TPoint {
    int32_t X, Y;
};
struct TPointReverse {
    int32_t X, Y, Reverse;
};
struct TPointRange {
    int32_t X, Y, Range;
};
struct TPointRangeReverse {
    int32_t X, Y, Range, Reverse;
};

// The steps of one frame of levels 1 to 6 and 7 to 12; SX, SY the scroll position of the frame.
void RunLevel1To6(int32_t Level, int32_t SX, int32_t SY);
void RunLevel7To12(int32_t Level, int32_t SX, int32_t SY);

}  // namespace spawn_script
