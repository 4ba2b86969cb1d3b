// Nests and lasting wrecks: stationary enemies that stay on screen as wrecks.
#pragma once
#include <cstdint>
#include <string>

class TDXDraw;
class TDfly;
class TExplode;
class TJewel;
class TWeapon;

class THive {
public:
    THive(TDXDraw* DXDraw, TExplode* Explode, TJewel* Jewel);
    ~THive();
    THive(const THive&) = delete;
    THive& operator=(const THive&) = delete;

    TDXDraw* DXDraw;
    TExplode* Explode;
    TJewel* Jewel;
    // Stored by the level after construction.
    TWeapon* Weapon = nullptr;
    TDfly* Dfly = nullptr;  // the dragonflies it releases

    // Loads the sprite sets and resets the object.
    void LoadSprites(const std::string& DataPath);
    void Reset();
    void Spawn(int32_t X, int32_t Y, int32_t Damage);
    void Process(int32_t ScrollX, int32_t ScrollY);
    void FreeSprites();
};

class TGBlob {
public:
    TGBlob(TDXDraw* DXDraw, TExplode* Explode, TJewel* Jewel);
    ~TGBlob();
    TGBlob(const TGBlob&) = delete;
    TGBlob& operator=(const TGBlob&) = delete;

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

class TNaubot {
public:
    TNaubot(TDXDraw* DXDraw, TExplode* Explode, TJewel* Jewel);
    ~TNaubot();
    TNaubot(const TNaubot&) = delete;
    TNaubot& operator=(const TNaubot&) = delete;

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
