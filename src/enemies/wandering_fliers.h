// Wandering fliers: enemies that drift between random points of the screen, following it as it
// scrolls, and bomb the player from above in time with their animation.
#pragma once
#include <cstdint>
#include <string>

#include "enemies/heading.h"

class TEHomingMissile;

// The record of every wandering kind.
struct TWandererSlot : THeadingSlot {
    int32_t AimTimer = 0;   // frames since the last wander target
    int32_t AimPeriod = 0;  // frames between wander targets
    int32_t FireCycle = 0;  // passes of the firing frame toward the next volley
};

// "facebot.spr": rises from below the screen and drops a pair of diagonal shots.
class TFacebot : public TEnemyPool<TWandererSlot, 16> {
public:
    TFacebot(TDXDraw* DXDraw, TExplode* Explode, TJewel* Jewel) : TEnemyPool(DXDraw, Explode, Jewel, "facebot") {}

    void Spawn(int32_t X, int32_t Y, int32_t Damage);
    void Process(int32_t ScrollX, int32_t ScrollY);
};

// "droneml.spr": drops a shot and launches a pair of homing missiles.
class TDroneML : public TEnemyPool<TWandererSlot, 16> {
public:
    TDroneML(TDXDraw* DXDraw, TExplode* Explode, TJewel* Jewel) : TEnemyPool(DXDraw, Explode, Jewel, "droneml") {}

    // Stored by the level after construction: the missiles it launches.
    TEHomingMissile* EHomingMissile = nullptr;

    void Spawn(int32_t X, int32_t Y, int32_t Damage);
    void Process(int32_t ScrollX, int32_t ScrollY);
};

// "blobpod.spr": drops a blob straight down.
class TBlobpod : public TEnemyPool<TWandererSlot, 16> {
public:
    TBlobpod(TDXDraw* DXDraw, TExplode* Explode, TJewel* Jewel) : TEnemyPool(DXDraw, Explode, Jewel, "blobpod") {}

    void Spawn(int32_t X, int32_t Y, int32_t Damage);
    void Process(int32_t ScrollX, int32_t ScrollY);
};

// "cflymech.spr": the big one, dropping a pair of shots straight down.
class TCFlyMech : public TEnemyPool<TWandererSlot, 16> {
public:
    TCFlyMech(TDXDraw* DXDraw, TExplode* Explode, TJewel* Jewel) : TEnemyPool(DXDraw, Explode, Jewel, "cflymech") {}

    // Stored by the level after construction: kept, never launched.
    TEHomingMissile* EHomingMissile = nullptr;

    void Spawn(int32_t X, int32_t Y, int32_t Damage);
    void Process(int32_t ScrollX, int32_t ScrollY);
};

// "gbotcarrier.spr": drops a shot every time, and a pair of missiles every sixth.
class TGbotcarrier : public TEnemyPool<TWandererSlot, 16> {
public:
    TGbotcarrier(TDXDraw* DXDraw, TExplode* Explode, TJewel* Jewel)
        : TEnemyPool(DXDraw, Explode, Jewel, "gbotcarrier") {}

    // Stored by the level after construction: the missiles it launches.
    TEHomingMissile* EHomingMissile = nullptr;

    void Spawn(int32_t X, int32_t Y, int32_t Damage);
    void Process(int32_t ScrollX, int32_t ScrollY);
};
