// The final boss's pilot (its second form) and the laser beaks it launches.
#pragma once
#include <cstdint>
#include <string>

class TDXDraw;
class TExplode;
class TJewel;
class TWeapon;

class TFBpilot {
public:
    TFBpilot(TDXDraw* DXDraw, TExplode* Explode, TJewel* Jewel);
    ~TFBpilot();
    TFBpilot(const TFBpilot&) = delete;
    TFBpilot& operator=(const TFBpilot&) = delete;

    TDXDraw* DXDraw;
    TExplode* Explode;
    TJewel* Jewel;
    // Stored by the level after construction.
    TWeapon* Weapon = nullptr;

    // Loads the sprite sets and resets the object.
    void LoadSprites(const std::string& DataPath);
    void Reset();
    void Spawn(int32_t X, int32_t Y, int32_t LandY, int32_t Speed, int32_t Damage);
    void Process(int32_t ScrollX, int32_t ScrollY);
    void FreeSprites();
};

class TLaserbeak {
public:
    TLaserbeak(TDXDraw* DXDraw, TExplode* Explode, TJewel* Jewel);
    ~TLaserbeak();
    TLaserbeak(const TLaserbeak&) = delete;
    TLaserbeak& operator=(const TLaserbeak&) = delete;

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
