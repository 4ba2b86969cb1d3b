// The minotaur boss of level 4: walks launching homing missiles over its head, turns toward the
// player, and after every three seconds of walking either charges across the screen or rears up to
// fire straight shots. It dies into a burning wreck.
#pragma once
#include <cstdint>
#include <string>

#include "bosses/boss_common.h"

class TDXDraw;
class TEHomingMissile;
class TExplode;
class TJewel;
class TWeapon;

// The boss module's health report, read by the level: set by the boss's Spawn (never cleared by its
// death), the live health copied in every frame; Reset gives false and 1.
namespace boss2a {
extern TBossReport Report;
}  // namespace boss2a

// States (and the image each draws): 0 charge, 1 dying, 2 shooting, 3 rear up / lower, 4 turn, 5 walk.
struct TMinotaurSlot : TBossSlot {
    bool ChargeEnding = false;  // the charge animation runs back toward its end
    int32_t ChargeTimer = 0;    // frames charged
    int32_t SavedSpeed = 0;     // the walking speed, kept during a charge
    int32_t ShootTimer = 0;     // frames spent shooting
    int32_t WalkTimer = 0;      // frames walked since the last charge or shooting
    bool Lowering = false;      // the rear-up animation runs back to walking
};

class TMinotaur : public TBossPool<TMinotaurSlot> {
public:
    static constexpr int32_t StartPoints = 15000;
    static constexpr int32_t StartHitPoints = 5000;

    TMinotaur(TDXDraw* DXDraw, TExplode* Explode, TJewel* Jewel);
    ~TMinotaur();
    TMinotaur(const TMinotaur&) = delete;
    TMinotaur& operator=(const TMinotaur&) = delete;

    // Stored by the level after construction: the missiles it launches.
    TEHomingMissile* EHomingMissile = nullptr;

    // Loads "minotaur.spr" (one image per state) and resets the object.
    void LoadSprites(const std::string& DataPath);
    void Reset();
    void Spawn(int32_t X, int32_t Y, int32_t Speed, int32_t Damage);
    void Process(int32_t ScrollX, int32_t ScrollY);

private:
    void Walk(TMinotaurSlot& S);
    void RearUp(TMinotaurSlot& S);
    void Shoot(TMinotaurSlot& S);
    void Charge(TMinotaurSlot& S, int32_t ScrollX);
};
