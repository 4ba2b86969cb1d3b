// The final boss of level 12; its pilot and laser beaks are in final_pilot.h.
#pragma once
#include <cstdint>
#include <string>

class TDXDraw;
class TEHomingMissile;
class TExplode;
class TFBpilot;
class TJewel;
class TLaserbeak;
class TWeapon;

// The boss module's health report, read by the level: set by the boss's Spawn (never cleared by its
// death), the live health copied in every frame; Reset gives false and 1.
namespace boss8 {
extern bool BossActive;
extern int32_t BossHealth;
}  // namespace boss8

class TBirdBreath {
public:
    TBirdBreath(TDXDraw* DXDraw, TExplode* Explode, TJewel* Jewel);
    ~TBirdBreath();
    TBirdBreath(const TBirdBreath&) = delete;
    TBirdBreath& operator=(const TBirdBreath&) = delete;

    TDXDraw* DXDraw;
    TExplode* Explode;
    TJewel* Jewel;
    // Stored by the level after construction.
    TWeapon* Weapon = nullptr;
    TEHomingMissile* EHomingMissile = nullptr;  // the missiles it launches
    TFBpilot* FBpilot = nullptr;  // the second form, spawned at its death
    TLaserbeak* Laserbeak = nullptr;  // the laser beaks it launches
    bool Active = false;  // the first form is live
    int32_t HitPoints = 0;  // the first form's health

    // Loads the sprite sets and resets the object.
    void LoadSprites(const std::string& DataPath);
    void Reset();
    void Spawn(int32_t X, int32_t Y, int32_t Damage);
    void Process(int32_t ScrollX, int32_t ScrollY);
    void FreeSprites();
};
