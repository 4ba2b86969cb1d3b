// The octopus boss of level 9: crawls along the bridge, turns round once it has passed the player,
// and every 200 walking frames either fires fans of shots ahead or rears up for a long attack of
// shaking, shot rings and missile pairs. Killed, it rears up once more and collapses into a
// burning wreck.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "bosses/boss_common.h"

class TDXDraw;
class TEHomingMissile;
class TExplode;
class TJewel;
class TWeapon;

// The boss module's health report, read by the level: set by the boss's Spawn (never cleared by its
// death), the live health copied in every frame; Reset gives false and 1.
namespace boss5 {
extern TBossReport Report;
}  // namespace boss5

// States: 0 walk, 1 turn or rear up (or settle), 2 volley, 3 big attack, 4 dying.
struct TOctoSlot : TBossSlot {
    int32_t AttackTimer = 0;         // frames of the big attack
    int32_t WalkTimer = 0;           // walking frames since the last attack choice
    int32_t VolleyTimer = 0;         // frames of the volley
    bool BigAttack = false;          // the turn animation under way leads into the big attack
    int32_t ShakeX = 0, ShakeY = 0;  // drawing offsets during the big attack
};

// "octonorm.spr": image s is drawn in state s (0 to 3). "octodie.spr": image 0, the collapse.
class TOcto : public TBossPool<TOctoSlot> {
public:
    static constexpr int32_t StartPoints = 24000;
    static constexpr int32_t StartHitPoints = 8000;

    TOcto(TDXDraw* DXDraw, TExplode* Explode, TJewel* Jewel);
    ~TOcto();
    TOcto(const TOcto&) = delete;
    TOcto& operator=(const TOcto&) = delete;

    std::unique_ptr<TVSprite> DeathSprite;
    // Stored by the level after construction.
    TEHomingMissile* EHomingMissile = nullptr;  // the missiles it launches

    // Loads the sprite sets and resets the object.
    void LoadSprites(const std::string& DataPath);
    void Reset();
    void Spawn(int32_t X, int32_t Y, int32_t Speed, int32_t Damage);
    void Process(int32_t ScrollX, int32_t ScrollY);
    void FreeSprites();

private:
    TBox HitBox(const TOctoSlot& S) const;
    void Die(TOctoSlot& S);
    void Walk(TOctoSlot& S, int32_t Shift);
    void Volley(TOctoSlot& S);
    void Turn(TOctoSlot& S);
    void Attack(TOctoSlot& S);
};
