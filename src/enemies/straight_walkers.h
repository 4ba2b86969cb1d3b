// Straight walkers: ground enemies that walk across the level at a steady speed and leave at its edge.
#pragma once
#include <cstdint>
#include <string>

#include "enemies/enemy_common.h"

// The core record with a Reverse flag: the instance walks right and is drawn mirrored.
struct TReversibleSlot : TEnemySlot {
    bool Reverse = false;
};

// Crawls left, moving only in the later frames of its animation ("worm.spr").
class TWorm : public TEnemyPool<TEnemySlot, 16> {
public:
    TWorm(TDXDraw* DXDraw, TExplode* Explode, TJewel* Jewel) : TEnemyPool(DXDraw, Explode, Jewel, "worm") {}

    void Spawn(int32_t X, int32_t Y, int32_t Speed, int32_t Damage);
    void Process(int32_t ScrollX, int32_t ScrollY);
};

// Walks left, or right and mirrored when spawned reversed ("rhinoman.spr").
class TRhinoman : public TEnemyPool<TReversibleSlot, 10> {
public:
    TRhinoman(TDXDraw* DXDraw, TExplode* Explode, TJewel* Jewel) : TEnemyPool(DXDraw, Explode, Jewel, "rhinoman") {}

    void Spawn(int32_t X, int32_t Y, int32_t Speed, int32_t Damage, bool Reverse);
    void Process(int32_t ScrollX, int32_t ScrollY);
};

// Walks like the rhino man and fires a fan of three shots at the end of every animation cycle
// ("trimech.spr").
class TTriMech : public TEnemyPool<TReversibleSlot, 10> {
public:
    TTriMech(TDXDraw* DXDraw, TExplode* Explode, TJewel* Jewel) : TEnemyPool(DXDraw, Explode, Jewel, "trimech") {}

    void Spawn(int32_t X, int32_t Y, int32_t Speed, int32_t Damage, bool Reverse);
    void Process(int32_t ScrollX, int32_t ScrollY);
};

// A small vehicle moving left that shakes when hit; its hit box follows the parity of its frame
// ("mini.spr").
class TMini : public TEnemyPool<TEnemySlot, 16> {
public:
    TMini(TDXDraw* DXDraw, TExplode* Explode, TJewel* Jewel) : TEnemyPool(DXDraw, Explode, Jewel, "mini") {}

    void Spawn(int32_t X, int32_t Y, int32_t Speed, int32_t Damage);
    void Process(int32_t ScrollX, int32_t ScrollY);
};
