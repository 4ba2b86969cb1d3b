// The pig-face boss of level 1: walks toward the player, lunges at close range, turns when the player
// gets behind it, and every few seconds takes to the air to cross the screen dropping bombs.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "bosses/boss_common.h"

class TDXDraw;
class TExplode;
class TJewel;
class TWeapon;

// The boss module's health report, read by the level: set by the boss's Spawn (never cleared by its
// death), the live health copied in every frame; Reset gives false and 1.
namespace boss1a {
extern TBossReport Report;
}  // namespace boss1a

// States: 0 walk, 1 close attack, 2 turn, 3 dying, 4 transform, 5 rise, 7 descend, 8 land, 9 fly.
struct TPigfaceSlot : TBossSlot {
    int32_t AttackTimer = 0;  // frames spent in the close attack
    int32_t WalkTimer = 0;    // frames walked since the last attack or flight
    int32_t FlyTimer = 0;     // frames flown
    bool FlyRight = false;
    int32_t HomeX = 0, HomeY = 0;  // where it was spawned; the flight comes back down to HomeY
};

class TPigface : public TBossPool<TPigfaceSlot> {
public:
    static constexpr int32_t StartPoints = 12000;
    static constexpr int32_t StartHitPoints = 4000;

    TPigface(TDXDraw* DXDraw, TExplode* Explode, TJewel* Jewel);
    ~TPigface();
    TPigface(const TPigface&) = delete;
    TPigface& operator=(const TPigface&) = delete;

    // Sprite is the ground form "pigfaceg.spr", DebrisSprite "pigfaced.spr"; the air form:
    std::unique_ptr<TVSprite> AirSprite;

    // Loads the sprite sets and resets the object.
    void LoadSprites(const std::string& DataPath);
    void Reset();
    void Spawn(int32_t X, int32_t Y, int32_t Speed, int32_t Damage);
    void Process(int32_t ScrollX, int32_t ScrollY);
    void FreeSprites();

private:
    TBox HitBox(const TPigfaceSlot& S) const;
    void Die(TPigfaceSlot& S);
    void Walk(TPigfaceSlot& S);
    void Rise(TPigfaceSlot& S);
    void Fly(TPigfaceSlot& S, int32_t ScrollX);
    void Descend(TPigfaceSlot& S);
    void Attack(TPigfaceSlot& S);
};
