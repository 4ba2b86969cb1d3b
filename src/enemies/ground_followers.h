// Ground followers: enemies that roll or walk left along the ground, set down on the collision map's
// surface every frame so that they follow its slopes and steps.
#pragma once
#include <cstdint>
#include <string>

#include "enemies/enemy_common.h"

// The H-man's record: the core fields with the image it shows and its gun's count.
struct THmanSlot : TEnemySlot {
    int32_t Image = 0;      // 0 walking, 1 far (firing), 2 close (its other contact box)
    int32_t FireTimer = 0;  // frames counted toward the next shot
};

// A rolling robot ("wheelie.spr").
class TWheelie : public TEnemyPool<TEnemySlot, 10> {
public:
    TWheelie(TDXDraw* DXDraw, TExplode* Explode, TJewel* Jewel) : TEnemyPool(DXDraw, Explode, Jewel, "wheelie") {}

    void Spawn(int32_t X, int32_t Y, int32_t Speed, int32_t Damage);
    void Process(int32_t ScrollX, int32_t ScrollY);
};

// A crawling mine that blows up when it touches the player ("minebot.spr").
class TMinebot : public TEnemyPool<TEnemySlot, 32> {
public:
    TMinebot(TDXDraw* DXDraw, TExplode* Explode, TJewel* Jewel) : TEnemyPool(DXDraw, Explode, Jewel, "minebot") {}

    void Spawn(int32_t X, int32_t Y, int32_t Speed, int32_t Damage);
    void Process(int32_t ScrollX, int32_t ScrollY);
};

// A walker that picks its image from how far away the player is and fires while far ("hman.spr").
class THman : public TEnemyPool<THmanSlot, 10> {
public:
    THman(TDXDraw* DXDraw, TExplode* Explode, TJewel* Jewel) : TEnemyPool(DXDraw, Explode, Jewel, "hman") {}

    void Spawn(int32_t X, int32_t Y, int32_t Speed, int32_t Damage);
    void Process(int32_t ScrollX, int32_t ScrollY);
};
