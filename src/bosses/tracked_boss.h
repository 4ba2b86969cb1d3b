// The tracked boss of level 8: an upper body on a tracked base. The upper body turns toward the
// player, the base rolls toward a far player, and a 1000-frame cycle fires level shots, a spray of
// heavy shots and homing missiles to the side it faces. Destroyed, it stays as a burning wreck.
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
namespace boss4 {
extern TBossReport Report;
}  // namespace boss4

// Per-image tables: entry 0 the upper body (frame 0 faces left, the last frame right), entry 1 the
// base.
struct TBossTracksSlot : TAnimTables<BossStates> {
    bool Active = false;
    int32_t MissileLock = 0;  // the player missile held; -1 none
    int32_t Points = 0;
    int32_t BoxToggle = 0;  // frame counter: odd frames the base is hit, even frames the upper body
    int32_t HitPoints = 0;
    int32_t Damage = 0;   // taken from the player's health every frame of contact
    int32_t Variant = 0;  // 0 normal, 1 flash-tinted
    int32_t FlashTimer = 0;
    int32_t BurnTimer = 0;     // frames since the wreck's last bursts
    int32_t Wrecked = 0;       // 1 once the death bursts and the score have been given
    bool Chasing = false;      // the player is far enough away for it to roll
    int32_t CycleCounter = 0;  // frame of the attack cycle
    int32_t X = 0, Y = 0;      // map position of the base; the upper body is drawn 120 px higher
};

// "bosstracks.spr": image 0 the upper body, image 1 the tracked base.
class TBossTracks : public TBossPool<TBossTracksSlot> {
public:
    static constexpr int32_t StartPoints = 21000;
    static constexpr int32_t StartHitPoints = 7000;

    TBossTracks(TDXDraw* DXDraw, TExplode* Explode, TJewel* Jewel);
    ~TBossTracks();
    TBossTracks(const TBossTracks&) = delete;
    TBossTracks& operator=(const TBossTracks&) = delete;

    // Stored by the level after construction.
    TEHomingMissile* EHomingMissile = nullptr;  // the missiles it launches

    // Loads the sprite set and resets the object.
    void LoadSprites(const std::string& DataPath);
    void Reset();
    void Spawn(int32_t X, int32_t Y, int32_t Damage);
    void Process(int32_t ScrollX, int32_t ScrollY);

private:
    enum class TFacing { Turning, Left, Right };
    TFacing FaceAndRoll(TBossTracksSlot& S);
    void Fire(TBossTracksSlot& S, TFacing Facing);
};
