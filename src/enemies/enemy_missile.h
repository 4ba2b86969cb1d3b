// The enemy homing missile: one pool per level that has launchers.
#pragma once
#include <cstdint>
#include <string>

class TDXDraw;
class TExplode;
class TJewel;
class TWeapon;

class TEHomingMissile {
public:
    TEHomingMissile(TDXDraw* DXDraw, TExplode* Explode);
    ~TEHomingMissile();
    TEHomingMissile(const TEHomingMissile&) = delete;
    TEHomingMissile& operator=(const TEHomingMissile&) = delete;

    TDXDraw* DXDraw;
    TExplode* Explode;
    // Stored by the level after construction.
    TWeapon* Weapon = nullptr;

    // Loads the sprite sets and resets the object.
    void LoadSprites(const std::string& DataPath);
    void Reset();
    void Spawn(int32_t X, int32_t Y, int32_t Direction, int32_t Damage);
    void Process(int32_t ScrollX, int32_t ScrollY);
    void FreeSprites();
};
