// Ground followers: enemies that roll or walk along the ground, snapping to its surface.
#pragma once
#include <cstdint>
#include <string>

class TDXDraw;
class TExplode;
class TJewel;
class TWeapon;

class TWheelie {
public:
    TWheelie(TDXDraw* DXDraw, TExplode* Explode, TJewel* Jewel);
    ~TWheelie();
    TWheelie(const TWheelie&) = delete;
    TWheelie& operator=(const TWheelie&) = delete;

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

class TMinebot {
public:
    TMinebot(TDXDraw* DXDraw, TExplode* Explode, TJewel* Jewel);
    ~TMinebot();
    TMinebot(const TMinebot&) = delete;
    TMinebot& operator=(const TMinebot&) = delete;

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

class THman {
public:
    THman(TDXDraw* DXDraw, TExplode* Explode, TJewel* Jewel);
    ~THman();
    THman(const THman&) = delete;
    THman& operator=(const THman&) = delete;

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
