// Patrollers: walkers that pace back and forth over a range.
#pragma once
#include <cstdint>
#include <string>

class TDXDraw;
class TExplode;
class TJewel;
class TWeapon;

class TRhinoman2 {
public:
    TRhinoman2(TDXDraw* DXDraw, TExplode* Explode, TJewel* Jewel);
    ~TRhinoman2();
    TRhinoman2(const TRhinoman2&) = delete;
    TRhinoman2& operator=(const TRhinoman2&) = delete;

    TDXDraw* DXDraw;
    TExplode* Explode;
    TJewel* Jewel;
    // Stored by the level after construction.
    TWeapon* Weapon = nullptr;

    // Loads the sprite sets and resets the object.
    void LoadSprites(const std::string& DataPath);
    void Reset();
    void Spawn(int32_t X, int32_t Y, int32_t Speed, int32_t Range, int32_t Damage, int32_t Reverse);
    void Process(int32_t ScrollX, int32_t ScrollY);
    void FreeSprites();
};

class TSeaCrab {
public:
    TSeaCrab(TDXDraw* DXDraw, TExplode* Explode, TJewel* Jewel);
    ~TSeaCrab();
    TSeaCrab(const TSeaCrab&) = delete;
    TSeaCrab& operator=(const TSeaCrab&) = delete;

    TDXDraw* DXDraw;
    TExplode* Explode;
    TJewel* Jewel;
    // Stored by the level after construction.
    TWeapon* Weapon = nullptr;

    // Loads the sprite sets and resets the object.
    void LoadSprites(const std::string& DataPath);
    void Reset();
    void Spawn(int32_t X, int32_t Y, int32_t Speed, int32_t Range, int32_t Damage, int32_t Reverse);
    void Process(int32_t ScrollX, int32_t ScrollY);
    void FreeSprites();
};
