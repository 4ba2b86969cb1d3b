// The gun platform: a large flier that wanders over the screen and sweeps a stream of shots around
// itself; its wreck falls out of the screen, burning.
#pragma once
#include <cstdint>
#include <string>

#include "enemies/heading.h"

// Active stays set while the platform falls as a wreck.
struct TGunpodSlot : THeadingSlot {
    int32_t BurnTimer = 0;     // frames since the wreck last burned
    int32_t CycleCounter = 0;  // frame of the firing cycle, 0 to 400
    int32_t SweepIndex = 0;    // next entry of the sweep table
    int32_t ShotTimer = 0;     // frames toward the next shot of the sweep
    bool AnimBackward = false;
    bool Wrecked = false;                 // destroyed, score given
    int32_t Tick = 0;                     // frames processed; its parity picks the hit box
    int32_t AimTimer = 0, AimPeriod = 0;  // frames since the last wander target, and between targets
};

// "gunpod.spr" (no debris set). Live platforms and falling wrecks together are at most 4.
class TGunpod : public TEnemyPool<TGunpodSlot, 4> {
public:
    TGunpod(TDXDraw* DXDraw, TExplode* Explode, TJewel* Jewel) : TEnemyPool(DXDraw, Explode, Jewel) {}

    // Loads the sprite set and resets the object.
    void LoadSprites(const std::string& DataPath);
    void Spawn(int32_t X, int32_t Y, int32_t Damage);
    void Process(int32_t ScrollX, int32_t ScrollY);
};
