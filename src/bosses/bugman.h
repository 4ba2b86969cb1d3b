// The bug-man boss of level 5: a large flier that drifts about the upper screen toward a new random
// point every half second and, between spells of hovering, rains bombs, launches homing missiles
// straight down and dives to the player's height. It dies in the air at once.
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
namespace boss2b {
extern TBossReport Report;
}  // namespace boss2b

// States (and the image each draws, all with image 0's size and animation): 0 hover, 1 bombs,
// 2 missiles, 3 dive.
struct TBugmanSlot {
    bool Active = false;
    int32_t MissileLock = 0;  // the player missile held; -1 none
    int32_t Points = 0;
    bool DiveRising = false;  // the dive reached the player's height and climbs back
    int32_t HoverTimer = 0;
    int32_t BombTimer = 0;
    int32_t MissileTimer = 0;
    int32_t AttackNo = 0;  // the attack that comes next: 1, 2, 3, then back to 0
    int32_t AimClock = 0;  // frames since the last choice of a target point
    int32_t HitPoints = 0;
    int32_t Damage = 0;
    int32_t Variant = 0;  // 0, or 1 while flashing
    int32_t State = 0;
    int32_t FlashTimer = 0;
    int32_t DiveStartY = 0;
    int32_t DX = 0, DY = 0;  // step of the last even heading
    int32_t X = 0, Y = 0;
    int32_t Width = 0, Height = 0;
    int32_t Frame = 0;
    int32_t Direction = 0;  // heading, 0 to 31 clockwise from straight up
    int32_t WantDirection = 0;
    int32_t NumFrames = 0, FrameTimer = 0, FrameDelay = 0;
};

class TBugman : public TBossPool<TBugmanSlot> {
public:
    static constexpr int32_t StartPoints = 18000;
    static constexpr int32_t StartHitPoints = 6000;

    TBugman(TDXDraw* DXDraw, TExplode* Explode, TJewel* Jewel);
    ~TBugman();
    TBugman(const TBugman&) = delete;
    TBugman& operator=(const TBugman&) = delete;

    // Stored by the level after construction: the missiles it launches.
    TEHomingMissile* EHomingMissile = nullptr;

    // Loads "bugman.spr" and the debris "bugmand.spr", and resets the object.
    void LoadSprites(const std::string& DataPath);
    void Reset();
    void Spawn(int32_t X, int32_t Y, int32_t Damage);
    void Process(int32_t ScrollX, int32_t ScrollY);

private:
    void Die(TBugmanSlot& S);
    void Hover(TBugmanSlot& S);
    void Dive(TBugmanSlot& S);
    void Steer(TBugmanSlot& S, int32_t ScrollX, int32_t ScrollY);
};
