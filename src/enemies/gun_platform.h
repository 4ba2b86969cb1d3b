// The gun platform: a large flier that wanders over the screen and sweeps a stream of shots around
// itself; its wreck falls out of the screen, burning.
#pragma once
#include <cstdint>
#include <string>

#include "enemies/enemy_common.h"

class TDXDraw;
class TExplode;
class TJewel;
class TWeapon;

struct TGunpodSlot {
    bool Active = false;  // also while a wreck
    int32_t MissileLock = 0;
    int32_t Points = 0;
    int32_t HitPoints = 0;
    int32_t Damage = 0;
    int32_t Variant = 0;
    int32_t FlashTimer = 0;
    int32_t BurnTimer = 0;     // frames since the wreck last burned
    int32_t CycleCounter = 0;  // frame of the firing cycle, 0 to 400
    int32_t SweepIndex = 0;    // next entry of the sweep table
    int32_t ShotTimer = 0;     // frames toward the next shot of the sweep
    bool AnimBackward = false;
    bool Wrecked = false;  // destroyed, score given
    int32_t X = 0, Y = 0;
    int32_t Width = 0, Height = 0;
    int32_t Frame = 0;
    int32_t Tick = 0;       // frames processed; its parity picks the hit box
    int32_t Direction = 0;  // heading 0 to 31, 0 straight up
    int32_t NumFrames = 0, FrameTimer = 0, FrameDelay = 0;
    int32_t WantDirection = 0;
    int32_t AimTimer = 0, AimPeriod = 0;  // frames since the last wander target, and between targets
    int32_t DX = 0, DY = 0;               // step of the last even heading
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
