// Homing fliers: enemies that fly at the player on the 32 headings and hurt by contact only. Most
// turn a step every frame and aim at intervals; the stinger and hornet aim every frame and turn at
// random intervals; the crab mech steers like an enemy homing missile.
#pragma once
#include <cstdint>
#include <string>

#include "enemies/enemy_missile.h"
#include "enemies/heading.h"

// The record of the kinds that aim at intervals.
struct TChaserSlot : THeadingSlot {
    bool Emerging = false;  // the bot's emerge phase
    int32_t AimTimer = 0;   // frames since the last aim
};

// The record of the kinds that turn at random intervals.
struct TStingerSlot : THeadingSlot {
    int32_t TurnTimer = 0;   // frames since the last turn
    int32_t TurnPeriod = 0;  // frames between turns
};

// "chaser.spr": enters at the right edge and chases the player.
class TChaser : public TEnemyPool<TChaserSlot, 16> {
public:
    TChaser(TDXDraw* DXDraw, TExplode* Explode, TJewel* Jewel) : TEnemyPool(DXDraw, Explode, Jewel, "chaser") {}

    void Spawn(int32_t X, int32_t Y, int32_t Damage);
    void Process(int32_t ScrollX, int32_t ScrollY);
};

// "dfly.spr": the dragonfly a hive releases.
class TDfly : public TEnemyPool<TChaserSlot, 16> {
public:
    TDfly(TDXDraw* DXDraw, TExplode* Explode, TJewel* Jewel) : TEnemyPool(DXDraw, Explode, Jewel, "dfly") {}

    void Spawn(int32_t X, int32_t Y, int32_t Damage);
    void Process(int32_t ScrollX, int32_t ScrollY);
};

// "batmech.spr": aims every 60 frames.
class TBatMech : public TEnemyPool<TChaserSlot, 16> {
public:
    TBatMech(TDXDraw* DXDraw, TExplode* Explode, TJewel* Jewel) : TEnemyPool(DXDraw, Explode, Jewel, "batmech") {}

    void Spawn(int32_t X, int32_t Y, int32_t Damage);
    void Process(int32_t ScrollX, int32_t ScrollY);
};

// "eyeball.spr": the slow one, a quarter of the table's step.
class TEyeBall : public TEnemyPool<TChaserSlot, 16> {
public:
    TEyeBall(TDXDraw* DXDraw, TExplode* Explode, TJewel* Jewel) : TEnemyPool(DXDraw, Explode, Jewel, "eyeball") {}

    void Spawn(int32_t X, int32_t Y, int32_t Damage);
    void Process(int32_t ScrollX, int32_t ScrollY);
};

// "bigfacebot.spr": the big one, at most 6 live; drops five jewels.
class TBigFaceBot : public TEnemyPool<TChaserSlot, 6> {
public:
    TBigFaceBot(TDXDraw* DXDraw, TExplode* Explode, TJewel* Jewel) : TEnemyPool(DXDraw, Explode, Jewel, "bigfacebot") {}

    void Spawn(int32_t X, int32_t Y, int32_t Damage);
    void Process(int32_t ScrollX, int32_t ScrollY);
};

// "bgbot.spr": the bot a transporter releases. It first drops out of the transporter drawn with image
// 1, then homes; it bursts on the player.
class TBgbot : public TEnemyPool<TChaserSlot, 16> {
public:
    TBgbot(TDXDraw* DXDraw, TExplode* Explode, TJewel* Jewel) : TEnemyPool(DXDraw, Explode, Jewel, "bgbot") {}

    void Spawn(int32_t X, int32_t Y, int32_t Damage);
    void Process(int32_t ScrollX, int32_t ScrollY);
};

// "stinger.spr": aims every frame, turns every 4 to 9 frames.
class TStinger : public TEnemyPool<TStingerSlot, 16> {
public:
    TStinger(TDXDraw* DXDraw, TExplode* Explode, TJewel* Jewel) : TEnemyPool(DXDraw, Explode, Jewel, "stinger") {}

    void Spawn(int32_t X, int32_t Y, int32_t Damage);
    void Process(int32_t ScrollX, int32_t ScrollY);
};

// "hornetm.spr": turns like the stinger; its hit box follows the parity of its frame timer.
class THornetMech : public TEnemyPool<TStingerSlot, 16> {
public:
    THornetMech(TDXDraw* DXDraw, TExplode* Explode, TJewel* Jewel) : TEnemyPool(DXDraw, Explode, Jewel, "hornetm") {}

    void Spawn(int32_t X, int32_t Y, int32_t Damage);
    void Process(int32_t ScrollX, int32_t ScrollY);
};

// "crabmech.spr": steers like an enemy homing missile and is drawn with the frame of its heading.
class TCrabMech : public TEnemyPool<THomingMissileSlot, 16> {
public:
    TCrabMech(TDXDraw* DXDraw, TExplode* Explode, TJewel* Jewel) : TEnemyPool(DXDraw, Explode, Jewel, "crabmech") {}

    void Spawn(int32_t X, int32_t Y, int32_t Direction, int32_t Damage);
    void Process(int32_t ScrollX, int32_t ScrollY);
};
