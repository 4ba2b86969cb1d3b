// The jumping melee walker.
#pragma once
#include <cstdint>
#include <string>

class TDXDraw;
class TExplode;
class TJewel;
class TWeapon;

class TMinion {
public:
    TMinion(TDXDraw* DXDraw, TExplode* Explode, TJewel* Jewel);
    ~TMinion();
    TMinion(const TMinion&) = delete;
    TMinion& operator=(const TMinion&) = delete;

    TDXDraw* DXDraw;
    TExplode* Explode;
    TJewel* Jewel;
    // Stored by the level after construction.
    TWeapon* Weapon = nullptr;

    // Loads the sprite sets and resets the object.
    void LoadSprites(const std::string& DataPath);
    void Reset();
    void Spawn(int32_t X, int32_t Y, int32_t Speed, int32_t Damage);
    void Process(int32_t ScrollX, int32_t ScrollY);
    void FreeSprites();
};
