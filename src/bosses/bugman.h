// The bug-man boss of level 5.
#pragma once
#include <cstdint>
#include <string>

class TDXDraw;
class TEHomingMissile;
class TExplode;
class TJewel;
class TWeapon;

// The boss module's health report, read by the level: set by the boss's Spawn (never cleared by its
// death), the live health copied in every frame; Reset gives false and 1.
namespace boss2b {
extern bool BossActive;
extern int32_t BossHealth;
}  // namespace boss2b

class TBugman {
public:
    TBugman(TDXDraw* DXDraw, TExplode* Explode, TJewel* Jewel);
    ~TBugman();
    TBugman(const TBugman&) = delete;
    TBugman& operator=(const TBugman&) = delete;

    TDXDraw* DXDraw;
    TExplode* Explode;
    TJewel* Jewel;
    // Stored by the level after construction.
    TWeapon* Weapon = nullptr;
    TEHomingMissile* EHomingMissile = nullptr;  // the missiles it launches

    // Loads the sprite sets and resets the object.
    void LoadSprites(const std::string& DataPath);
    void Reset();
    void Spawn(int32_t X, int32_t Y, int32_t Damage);
    void Process(int32_t ScrollX, int32_t ScrollY);
    void FreeSprites();
};
