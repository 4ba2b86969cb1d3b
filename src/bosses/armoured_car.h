// The armoured car boss of level 10: a hull on four wheels that rolls toward a far player and, in a
// weapon cycle of 2801 frames, raises one of three weapons out of its hull on a mount, fires it and
// lowers it again: a twin sweeping gun, a homing-missile launcher and a heavy sweeping gun with side
// shots. Destroyed, it stays as a burning wreck.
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
namespace boss6 {
extern TBossReport Report;
// Frames toward the next shot of the twin gun and of the heavy gun, and the place in the sweep
// table of both guns (for the launcher it alternates the launch height). 0 at program start,
// never reset.
extern int32_t TwinGunCount;
extern int32_t HeavyGunCount;
extern int32_t SweepIndex;
}  // namespace boss6

struct TBossAPCSlot {
    bool Active = false;
    int32_t MissileLock = 0;  // the player missile held; -1 none
    int32_t Points = 0;
    int32_t MissileTimer = 0;  // frames counted while the launcher is up
    int32_t BoxToggle = 0;     // frame counter that picks the hit box
    int32_t HitPoints = 0;
    int32_t Damage = 0;   // taken from the player's health every frame of contact
    int32_t Variant = 0;  // 0 normal, 1 flash-tinted
    int32_t FlashTimer = 0;
    int32_t BurnTimer = 0;               // frames since the wreck's last bursts
    int32_t Wrecked = 0;                 // 1 once the death bursts and the score have been given
    bool Chasing = false;                // the player is far enough away for it to roll
    int32_t TurretReady = 0;             // 1 once the mount is fully up: the weapon fires only then
    int32_t TurretImage = 0;             // the weapon on the mount: 0 none, 2, 3 or 4
    int32_t CycleCounter = 0;            // frame of the weapon cycle
    int32_t GunRest = 0, MountRest = 0;  // where GunLift and MountLift go back to when lowered
    int32_t TurretX = 0;                 // map X of the weapon as last drawn
    int32_t GunLift = 0;                 // the weapon's height over the mount
    int32_t MountLift = 0;               // the mount's depth below Y
    bool Raising = false;                // the mount is going up (else down)
    int32_t X = 0, Y = 0;                // map position of the hull's top-left corner
    int32_t Width[BossStates] = {}, Height[BossStates] = {};  // of images 0 to 5
    // The wheels' animation (image 5).
    int32_t Frame = 0, NumFrames = 0, FrameTimer = 0, FrameDelay = 0;
};

// "apc.spr": image 0 the hull, 1 the weapon mount, 2 to 4 the three weapons, 5 a wheel.
class TBossAPC : public TBossPool<TBossAPCSlot> {
public:
    static constexpr int32_t StartPoints = 30000;
    static constexpr int32_t StartHitPoints = 10000;

    TBossAPC(TDXDraw* DXDraw, TExplode* Explode, TJewel* Jewel);
    ~TBossAPC();
    TBossAPC(const TBossAPC&) = delete;
    TBossAPC& operator=(const TBossAPC&) = delete;

    // Stored by the level after construction.
    TEHomingMissile* EHomingMissile = nullptr;  // the missiles it launches

    // Loads the sprite set and resets the object.
    void LoadSprites(const std::string& DataPath);
    void Reset();
    void Spawn(int32_t X, int32_t Y, int32_t Damage);
    void Process(int32_t ScrollX, int32_t ScrollY);

private:
    TBox HitBox(TBossAPCSlot& S) const;
    void DrawParts(TBossAPCSlot& S, int32_t ScrollX, int32_t ScrollY);
    void Wreck(TBossAPCSlot& S);
    void Roll(TBossAPCSlot& S);
    void Mount(TBossAPCSlot& S);
    void Cycle(TBossAPCSlot& S);
    void Fire(TBossAPCSlot& S);
};
