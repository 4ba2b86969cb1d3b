// The walking robot boss of level 3. It keeps its active flag and health in the object.
#pragma once
#include <cstdint>
#include <string>

class TDXDraw;
class TExplode;
class TJewel;
class TWeapon;

class TBoss1 {
public:
    TBoss1(TDXDraw* DXDraw, TExplode* Explode, TJewel* Jewel);
    ~TBoss1();
    TBoss1(const TBoss1&) = delete;
    TBoss1& operator=(const TBoss1&) = delete;

    TDXDraw* DXDraw;
    TExplode* Explode;
    TJewel* Jewel;
    // Stored by the level after construction.
    TWeapon* Weapon = nullptr;
    bool Active = false;  // live; the level shows its health while set
    int32_t HitPoints = 0;  // its health

    // Loads the sprite sets and resets the object.
    void LoadSprites(const std::string& DataPath);
    void Reset();
    void Spawn(int32_t X, int32_t Y, int32_t Damage);
    // Reads the scroll position the map published.
    void Process();
    void FreeSprites();
};
