// Pop-up turrets and missile launchers.
#pragma once
#include <cstdint>
#include <string>

class TDXDraw;
class TEHomingMissile;
class TExplode;
class TJewel;
class TWeapon;

class TApeMan {
public:
    TApeMan(TDXDraw* DXDraw, TExplode* Explode, TJewel* Jewel);
    ~TApeMan();
    TApeMan(const TApeMan&) = delete;
    TApeMan& operator=(const TApeMan&) = delete;

    TDXDraw* DXDraw;
    TExplode* Explode;
    TJewel* Jewel;
    // Stored by the level after construction.
    TWeapon* Weapon = nullptr;

    // Loads the sprite sets and resets the object.
    void LoadSprites(const std::string& DataPath);
    void Reset();
    void Spawn(int32_t X, int32_t Y, int32_t Damage);
    void Process(int32_t ScrollX, int32_t ScrollY);
    void FreeSprites();
};

class TApeMan2 {
public:
    TApeMan2(TDXDraw* DXDraw, TExplode* Explode, TJewel* Jewel);
    ~TApeMan2();
    TApeMan2(const TApeMan2&) = delete;
    TApeMan2& operator=(const TApeMan2&) = delete;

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

class TFman {
public:
    TFman(TDXDraw* DXDraw, TExplode* Explode, TJewel* Jewel);
    ~TFman();
    TFman(const TFman&) = delete;
    TFman& operator=(const TFman&) = delete;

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
