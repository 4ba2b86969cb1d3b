// Nests and lasting wrecks: enemies at fixed map points that, once destroyed, stay where they stood
// as a smouldering wreck for the rest of the level, keeping their slot.
#pragma once
#include <cstdint>
#include <string>

#include "enemies/enemy_common.h"

class TDfly;

// The record of a nest: the core fields with its wreck. Active stays set for a wreck; HitPoints of 0
// or less mean wrecked.
struct TWreckSlot : TSlotCore {
    bool Wrecked = false;    // the destruction (score, burst, missile let go) is done
    int32_t WreckTimer = 0;  // frames since the wreck's last smoulder
};

struct THiveSlot : TWreckSlot {
    int32_t ReleaseTimer = 0;  // frames toward the next dragonfly
};

struct TGBlobSlot : TWreckSlot {
    int32_t FireTimer = 0;  // frames toward the next volley
};

struct TNaubotSlot : TWreckSlot {
    int32_t FireTimer = 0;
    int32_t TurnTimer = 0;  // frames toward the next change of drift
    bool MovingLeft = false;
};

// A nest that releases a dragonfly every 40 frames while on the screen ("hive.spr"; the wreck is
// "hived.spr").
class THive : public TEnemyPool<THiveSlot, 16> {
public:
    THive(TDXDraw* DXDraw, TExplode* Explode, TJewel* Jewel) : TEnemyPool(DXDraw, Explode, Jewel, "hive") {}

    TDfly* Dfly = nullptr;  // the dragonflies it releases, stored by the level

    void Spawn(int32_t X, int32_t Y, int32_t Damage);
    void Process(int32_t ScrollX, int32_t ScrollY);
};

// A blob that sprays twelve shots in four directions every 60 frames while on the screen
// ("gblob.spr", which also holds the wreck; no debris set).
class TGBlob : public TEnemyPool<TGBlobSlot, 32> {
public:
    TGBlob(TDXDraw* DXDraw, TExplode* Explode, TJewel* Jewel) : TEnemyPool(DXDraw, Explode, Jewel) {}

    void LoadSprites(const std::string& DataPath);
    void Spawn(int32_t X, int32_t Y, int32_t Damage);
    void Process(int32_t ScrollX, int32_t ScrollY);
};

// A gun platform that drifts slowly left and right and fires up and to the left every 8 frames
// while on the screen ("naubot.spr"; the wreck is "naubotd.spr").
class TNaubot : public TEnemyPool<TNaubotSlot, 16> {
public:
    TNaubot(TDXDraw* DXDraw, TExplode* Explode, TJewel* Jewel) : TEnemyPool(DXDraw, Explode, Jewel, "naubot") {}

    void Spawn(int32_t X, int32_t Y, int32_t Damage);
    void Process(int32_t ScrollX, int32_t ScrollY);
};
