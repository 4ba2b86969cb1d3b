// Segmented centipedes: chains of segments flying on a wave.
#pragma once
#include <cstdint>
#include <string>

class TDXDraw;
class TExplode;
class TJewel;
class TWeapon;

class TCentipede {
public:
    TCentipede(TDXDraw* DXDraw, TExplode* Explode, TJewel* Jewel);
    ~TCentipede();
    TCentipede(const TCentipede&) = delete;
    TCentipede& operator=(const TCentipede&) = delete;

    TDXDraw* DXDraw;
    TExplode* Explode;
    TJewel* Jewel;
    // Stored by the level after construction.
    TWeapon* Weapon = nullptr;

    // Loads the sprite sets and resets the object.
    void LoadSprites(const std::string& DataPath);
    void Reset();
    void Spawn(int32_t X, int32_t Y, int32_t Speed, int32_t Segments, int32_t Damage);
    void Process(int32_t ScrollX, int32_t ScrollY);
    void FreeSprites();
};

class TCent2 {
public:
    TCent2(TDXDraw* DXDraw, TExplode* Explode, TJewel* Jewel);
    ~TCent2();
    TCent2(const TCent2&) = delete;
    TCent2& operator=(const TCent2&) = delete;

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
