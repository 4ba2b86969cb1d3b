// Patrollers: walkers that pace back and forth over a stretch of their own and never leave the
// screen; they stay until destroyed.
#pragma once
#include <cstdint>
#include <string>

#include "enemies/enemy_common.h"

// The patrolling rhino man's record.
struct TRhinoman2Slot : TEnemySlot {
    bool Reverse = false;  // walking right, drawn mirrored
    int32_t Range = 0;     // steps to walk before turning
    int32_t Steps = 0;     // steps walked since the last turn
    int32_t State = 0;     // 0 walk, 1 turn, 2 attack; also the image drawn
};

// The sea crab's record.
struct TSeaCrabSlot : TEnemySlot {
    bool Reverse = false;  // walking right; the crab is never drawn mirrored
    int32_t Range = 0;
    int32_t Steps = 0;
};

// Walks Range steps, stops, turns about and walks back; attacks in place while the player is close
// ("rhinoman2.spr": image 0 walks, 1 turns, 2 attacks; the debris of the plain rhino man).
class TRhinoman2 : public TEnemyPool<TRhinoman2Slot, 32> {
public:
    enum : int32_t { Walking = 0, Turning = 1, Attacking = 2 };

    TRhinoman2(TDXDraw* DXDraw, TExplode* Explode, TJewel* Jewel) : TEnemyPool(DXDraw, Explode, Jewel) {}

    // Loads the sprite sets and resets the object.
    void LoadSprites(const std::string& DataPath);
    void Spawn(int32_t X, int32_t Y, int32_t Speed, int32_t Range, int32_t Damage, int32_t Reverse);
    void Process(int32_t ScrollX, int32_t ScrollY);
};

// Walks Range steps and straight back, for ever ("seacrab.spr").
class TSeaCrab : public TEnemyPool<TSeaCrabSlot, 32> {
public:
    TSeaCrab(TDXDraw* DXDraw, TExplode* Explode, TJewel* Jewel) : TEnemyPool(DXDraw, Explode, Jewel, "seacrab") {}

    void Spawn(int32_t X, int32_t Y, int32_t Speed, int32_t Range, int32_t Damage, int32_t Reverse);
    void Process(int32_t ScrollX, int32_t ScrollY);
};
