// Straight walkers: ground enemies that walk across the level at a steady speed.
#pragma once
#include <cstdint>
#include <string>

class TDXDraw;
class TExplode;
class TJewel;
class TWeapon;

class TWorm {
public:
    TWorm(TDXDraw* DXDraw, TExplode* Explode, TJewel* Jewel);
    ~TWorm();
    TWorm(const TWorm&) = delete;
    TWorm& operator=(const TWorm&) = delete;

    TDXDraw* DXDraw;
    TExplode* Explode;
    TJewel* Jewel;
    // Stored by the level after construction.
    TWeapon* Weapon = nullptr;

    // Loads the sprite sets and resets the object.
    void LoadSprites(const std::string& DataPath);
    void Reset();
    void Spawn(int32_t X, int32_t Y);
    void Process(int32_t ScrollX, int32_t ScrollY);
    void FreeSprites();
};

class TRhinoman {
public:
    TRhinoman(TDXDraw* DXDraw, TExplode* Explode, TJewel* Jewel);
    ~TRhinoman();
    TRhinoman(const TRhinoman&) = delete;
    TRhinoman& operator=(const TRhinoman&) = delete;

    TDXDraw* DXDraw;
    TExplode* Explode;
    TJewel* Jewel;
    // Stored by the level after construction.
    TWeapon* Weapon = nullptr;

    // Loads the sprite sets and resets the object.
    void LoadSprites(const std::string& DataPath);
    void Reset();
    void Spawn(int32_t X, int32_t Y);
    void Process(int32_t ScrollX, int32_t ScrollY);
    void FreeSprites();
};

class TTriMech {
public:
    TTriMech(TDXDraw* DXDraw, TExplode* Explode, TJewel* Jewel);
    ~TTriMech();
    TTriMech(const TTriMech&) = delete;
    TTriMech& operator=(const TTriMech&) = delete;

    TDXDraw* DXDraw;
    TExplode* Explode;
    TJewel* Jewel;
    // Stored by the level after construction.
    TWeapon* Weapon = nullptr;

    // Loads the sprite sets and resets the object.
    void LoadSprites(const std::string& DataPath);
    void Reset();
    void Spawn(int32_t X, int32_t Y);
    void Process(int32_t ScrollX, int32_t ScrollY);
    void FreeSprites();
};

class TMini {
public:
    TMini(TDXDraw* DXDraw, TExplode* Explode, TJewel* Jewel);
    ~TMini();
    TMini(const TMini&) = delete;
    TMini& operator=(const TMini&) = delete;

    TDXDraw* DXDraw;
    TExplode* Explode;
    TJewel* Jewel;
    // Stored by the level after construction.
    TWeapon* Weapon = nullptr;

    // Loads the sprite sets and resets the object.
    void LoadSprites(const std::string& DataPath);
    void Reset();
    void Spawn(int32_t X, int32_t Y);
    void Process(int32_t ScrollX, int32_t ScrollY);
    void FreeSprites();
};
