// Vehicles and gun carriers: large or armed enemies that cross the screen in a straight line and
// leave at its edge. The three armed vehicles fire on frames of their animation, the transporter on
// points of its path, where it also releases flying bots; the big rocket flies right trailing smoke.
#pragma once
#include <cstdint>
#include <string>

#include "enemies/enemy_common.h"

class TBgbot;

// The core record with the transporter's Backward flag: its animation is running backward.
struct TTransSlot : TEnemySlot {
    bool Backward = false;
};

// The big rocket's record: the core fields with the frames counted toward its next smoke puff.
struct TBigRocketSlot : TEnemySlot {
    int32_t SmokeTimer = 0;
};

// A cannon vehicle rolling left; it fires once a cycle, when its animation reaches frame 7
// ("wgunner.spr").
class TWheelGunner : public TEnemyPool<TEnemySlot, 4> {
public:
    TWheelGunner(TDXDraw* DXDraw, TExplode* Explode, TJewel* Jewel) : TEnemyPool(DXDraw, Explode, Jewel, "wgunner") {}

    void Spawn(int32_t X, int32_t Y, int32_t Speed, int32_t Damage);
    void Process(int32_t ScrollX, int32_t ScrollY);
};

// A buggy driving left; it fires once a cycle, when its animation wraps ("buggy.spr").
class TBuggy : public TEnemyPool<TEnemySlot, 4> {
public:
    TBuggy(TDXDraw* DXDraw, TExplode* Explode, TJewel* Jewel) : TEnemyPool(DXDraw, Explode, Jewel, "buggy") {}

    void Spawn(int32_t X, int32_t Y, int32_t Speed, int32_t Damage);
    void Process(int32_t ScrollX, int32_t ScrollY);
};

// A large walker with two guns, walking left; the guns fire on frames 5, 7 and 11 ("bigmech.spr").
class TBigMech : public TEnemyPool<TEnemySlot, 4> {
public:
    TBigMech(TDXDraw* DXDraw, TExplode* Explode, TJewel* Jewel) : TEnemyPool(DXDraw, Explode, Jewel, "bigmech") {}

    void Spawn(int32_t X, int32_t Y, int32_t Speed, int32_t Damage);
    void Process(int32_t ScrollX, int32_t ScrollY);
};

// A carrier flying left that shakes when hit, fires at every X that leaves 1 by 40 and releases a
// flying bot at every X that leaves 1 by 32 ("trans.spr").
class TTrans : public TEnemyPool<TTransSlot, 10> {
public:
    TTrans(TDXDraw* DXDraw, TExplode* Explode, TJewel* Jewel) : TEnemyPool(DXDraw, Explode, Jewel, "trans") {}

    // The bots it releases; stored by the level.
    TBgbot* Bgbot = nullptr;

    void Spawn(int32_t X, int32_t Y, int32_t Speed, int32_t Damage);
    void Process(int32_t ScrollX, int32_t ScrollY);
};

// A rocket flying right that trails smoke, shakes when hit and blows up when it touches the player
// ("bigrocket.spr").
class TBigRocket : public TEnemyPool<TBigRocketSlot, 16> {
public:
    TBigRocket(TDXDraw* DXDraw, TExplode* Explode, TJewel* Jewel) : TEnemyPool(DXDraw, Explode, Jewel, "bigrocket") {}

    void Spawn(int32_t X, int32_t Y, int32_t Speed, int32_t Damage);
    void Process(int32_t ScrollX, int32_t ScrollY);
};
