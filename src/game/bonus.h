// The bonus carrier and the bonuses it drops.
#pragma once
#include <cstdint>
#include <string>

class TDXDraw;
class TExplode;
class TWeapon;
class TBonus;

// The carrier that flies in once all jewels are collected and drops a bonus when shot down.
class TDropBot {
public:
    TDropBot(TDXDraw* DXDraw, TExplode* Explode);
    ~TDropBot();
    TDropBot(const TDropBot&) = delete;
    TDropBot& operator=(const TDropBot&) = delete;

    TDXDraw* DXDraw;
    TExplode* Explode;
    // Stored by the level after construction.
    TBonus* Bonus = nullptr;
    TWeapon* Weapon = nullptr;

    void LoadSprites(const std::string& DataPath);
    void Reset();
    void Spawn(int32_t X, int32_t Y);
    void Process(int32_t ScrollX, int32_t ScrollY);
    void FreeSprites();
};

// The floating bonuses: health, drone missiles or a weapon.
class TBonus {
public:
    TBonus(TDXDraw* DXDraw, TExplode* Explode);
    ~TBonus();
    TBonus(const TBonus&) = delete;
    TBonus& operator=(const TBonus&) = delete;

    TDXDraw* DXDraw;
    TExplode* Explode;
    // Stored by the level after construction.
    TWeapon* Weapon = nullptr;

    void LoadSprites(const std::string& DataPath);
    void Reset();
    void Spawn(int32_t X, int32_t Y);
    void Process(int32_t ScrollX, int32_t ScrollY);
    void FreeSprites();
};
