// The frog machine, boss of level 6, and the frog man, its second form.
#pragma once
#include <cstdint>
#include <string>

class TDXDraw;
class TExplode;
class TFrogman;
class TJewel;
class TWeapon;

// The boss module's health report, read by the level: set by the boss's Spawn (never cleared by its
// death), the live health copied in every frame; Reset gives false and 1.
namespace boss2 {
extern bool BossActive;
extern int32_t BossHealth;
}  // namespace boss2

class TBoss2 {
public:
    TBoss2(TDXDraw* DXDraw, TExplode* Explode, TJewel* Jewel);
    ~TBoss2();
    TBoss2(const TBoss2&) = delete;
    TBoss2& operator=(const TBoss2&) = delete;

    TDXDraw* DXDraw;
    TExplode* Explode;
    TJewel* Jewel;
    // Stored by the level after construction.
    TWeapon* Weapon = nullptr;
    TFrogman* Frogman = nullptr;  // the second form, spawned at its death
    bool Active = false;  // the first form is live
    int32_t HitPoints = 0;  // the first form's health

    // Loads the sprite sets and resets the object.
    void LoadSprites(const std::string& DataPath);
    void Reset();
    void Spawn(int32_t X, int32_t Y, int32_t Damage);
    void Process(int32_t ScrollX, int32_t ScrollY);
    void FreeSprites();
};

class TFrogman {
public:
    TFrogman(TDXDraw* DXDraw, TExplode* Explode, TJewel* Jewel);
    ~TFrogman();
    TFrogman(const TFrogman&) = delete;
    TFrogman& operator=(const TFrogman&) = delete;

    TDXDraw* DXDraw;
    TExplode* Explode;
    TJewel* Jewel;
    // Stored by the level after construction.
    TWeapon* Weapon = nullptr;

    // Loads the sprite sets and resets the object.
    void LoadSprites(const std::string& DataPath);
    void Reset();
    void Spawn(int32_t X, int32_t Y, int32_t DropY, int32_t DropEndY, int32_t Speed, int32_t Damage);
    void Process(int32_t ScrollX, int32_t ScrollY);
    void FreeSprites();
};
