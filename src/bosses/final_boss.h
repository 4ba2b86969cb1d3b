// The final boss of level 12: a large flying machine that waits at its spawn point, opens, rises to
// the top of the map and patrols above the player, launching laser beaks and homing missile pairs and
// dropping volleys of shots. Destroyed, it bursts apart and releases its pilot (final_pilot.h), which
// the level then fights as the boss.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "bosses/boss_common.h"

class TDXDraw;
class TEHomingMissile;
class TExplode;
class TFBpilot;
class TJewel;
class TLaserbeak;
class TWeapon;

// The boss module's health report, read by the level: the flag set by the machine's Spawn (never
// cleared by its death), the health written by the pilot once it is out; Reset gives false and 1.
namespace boss8 {
extern TBossReport Report;
// Frames while the machine is live: 0 at program start, never reset, so the phase of its launches and
// of its alternating hit box differs from one fight to the next.
extern int32_t BirdBreathTick;
}  // namespace boss8

// Images of "bbreath.spr" with a table entry.
constexpr int BirdBreathImages = 17;

// The machine's one record. Variant: 0 normal, 1 flash-tinted (never mirrored).
struct TBirdBreathRecord : TAnimTables<BirdBreathImages> {
    bool Active = false;      // the machine is alive
    int32_t MissileLock = 0;  // the player missile held; -1 none
    int32_t Points = 0;
    int32_t HitPoints = 0;  // the health the level shows while the machine is alive
    int32_t Damage = 0;     // taken from the player every frame of contact
    int32_t Variant = 0;
    int32_t FlashTimer = 0;
    int32_t CycleCounter = 0;  // frame of the patrol's attack cycle, 1 to 421, then 0
    int32_t LifeTimer = 0;     // frames since Spawn
    int32_t HoldTimer = 0;     // steps held on the last frame of the opening
    bool MovingLeft = false;   // the patrol's direction
    int32_t X = 0, Y = 0;      // map position of the top-left corner of its drawing area
    int32_t Stage = 0;         // 0 waiting, 1 opening, 2 rising, 3 patrolling
};

// "bbreath.spr": image 0 the body, image 2 the pair of engines shown from the opening on;
// "bbreathd.spr": twelve debris pieces.
class TBirdBreath : public TBirdBreathRecord {
public:
    static constexpr int32_t StartPoints = 40000;
    static constexpr int32_t StartHitPoints = 10000;

    TBirdBreath(TDXDraw* DXDraw, TExplode* Explode, TJewel* Jewel);
    ~TBirdBreath();
    TBirdBreath(const TBirdBreath&) = delete;
    TBirdBreath& operator=(const TBirdBreath&) = delete;

    std::unique_ptr<TVSprite> Sprite;
    std::unique_ptr<TVSprite> DebrisSprite;
    TDXDraw* DXDraw;
    TExplode* Explode;
    TJewel* Jewel;  // kept but never used: the machine drops no jewels
    // Stored by the level after construction.
    TWeapon* Weapon = nullptr;
    TEHomingMissile* EHomingMissile = nullptr;  // the missiles it launches
    TFBpilot* FBpilot = nullptr;                // the second form, released at its death
    TLaserbeak* Laserbeak = nullptr;            // the laser beaks it launches
    // The drawing offset of the current hit shake, 0 to 2 each way.
    int32_t ShakeX = 0, ShakeY = 0;

    // Loads the sprite sets and resets the object.
    void LoadSprites(const std::string& DataPath);
    void Reset();
    // Ignored while the machine is alive.
    void Spawn(int32_t X, int32_t Y, int32_t Damage);
    void Process(int32_t ScrollX, int32_t ScrollY);
    void FreeSprites();

    // The box of the stage, and from the opening on, of the parity of the tick T.
    TBox HitBox(int32_t T) const;

private:
    void Draw(int32_t ScrollX, int32_t ScrollY);
    void Die();
    void LaunchBeak();
    void LaunchMissiles();
    void Patrol(int32_t ScrollX, int32_t T);
    void Volley();
};
