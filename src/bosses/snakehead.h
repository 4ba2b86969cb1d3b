// The snake-head boss of level 2: crawls toward the player, bites when the player is close in front,
// sprays shots upward when the player is over its head, spits after long crawls and turns when the
// player gets behind it.
#pragma once
#include <cstdint>
#include <string>

#include "bosses/boss_common.h"

class TDXDraw;
class TExplode;
class TJewel;
class TWeapon;

// The boss module's health report, read by the level: set by the boss's Spawn (never cleared by its
// death), the live health copied in every frame; Reset gives false and 1.
namespace boss1b {
extern TBossReport Report;
}  // namespace boss1b

// States (each drawing the image of its number): 0 crawl, 1 spit, 2 upward spray, 3 turn, 4 dying,
// 5 bite.
struct TSnakeheadSlot : TBossSlot {
    int32_t AttackTimer = 0;  // frames spent biting
    int32_t WalkTimer = 0;    // frames crawled since the last attack
    int32_t SpitTimer = 0;
    int32_t SprayTimer = 0;
    int32_t AnimStep = 0;  // frame step of the attacks: +1 forward, 0 hold, -1 backward
};

class TSnakehead : public TBossPool<TSnakeheadSlot> {
public:
    static constexpr int32_t StartPoints = 15000;
    static constexpr int32_t StartHitPoints = 5000;

    TSnakehead(TDXDraw* DXDraw, TExplode* Explode, TJewel* Jewel);
    ~TSnakehead();
    TSnakehead(const TSnakehead&) = delete;
    TSnakehead& operator=(const TSnakehead&) = delete;

    // Sprite is "snakehead.spr", images 0 to 5; the kind flings no debris.

    // Loads the sprite set and resets the object.
    void LoadSprites(const std::string& DataPath);
    void Reset();
    void Spawn(int32_t X, int32_t Y, int32_t Speed, int32_t Damage);
    void Process(int32_t ScrollX, int32_t ScrollY);
    void FreeSprites();

private:
    TBox HitBox(const TSnakeheadSlot& S) const;
    void Die(TSnakeheadSlot& S);
    void Crawl(TSnakeheadSlot& S);
    void Bite(TSnakeheadSlot& S);
    // The spit and the spray: forward, holding while they fire, back; true while holding.
    bool Shoot(TSnakeheadSlot& S, int State, int32_t& Timer);
};
