// Vehicles and gun carriers: ground vehicles that shoot, and the transporter that releases bots.
#pragma once
#include <cstdint>
#include <string>

class TBgbot;
class TDXDraw;
class TExplode;
class TJewel;
class TWeapon;

class TWheelGunner {
public:
    TWheelGunner(TDXDraw* DXDraw, TExplode* Explode, TJewel* Jewel);
    ~TWheelGunner();
    TWheelGunner(const TWheelGunner&) = delete;
    TWheelGunner& operator=(const TWheelGunner&) = delete;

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

class TBuggy {
public:
    TBuggy(TDXDraw* DXDraw, TExplode* Explode, TJewel* Jewel);
    ~TBuggy();
    TBuggy(const TBuggy&) = delete;
    TBuggy& operator=(const TBuggy&) = delete;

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

class TBigMech {
public:
    TBigMech(TDXDraw* DXDraw, TExplode* Explode, TJewel* Jewel);
    ~TBigMech();
    TBigMech(const TBigMech&) = delete;
    TBigMech& operator=(const TBigMech&) = delete;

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

class TTrans {
public:
    TTrans(TDXDraw* DXDraw, TExplode* Explode, TJewel* Jewel);
    ~TTrans();
    TTrans(const TTrans&) = delete;
    TTrans& operator=(const TTrans&) = delete;

    TDXDraw* DXDraw;
    TExplode* Explode;
    TJewel* Jewel;
    // Stored by the level after construction.
    TWeapon* Weapon = nullptr;
    TBgbot* Bgbot = nullptr;  // the bots it releases

    // Loads the sprite sets and resets the object.
    void LoadSprites(const std::string& DataPath);
    void Reset();
    void Spawn(int32_t X, int32_t Y, int32_t Speed, int32_t Damage);
    void Process(int32_t ScrollX, int32_t ScrollY);
    void FreeSprites();
};

class TBigRocket {
public:
    TBigRocket(TDXDraw* DXDraw, TExplode* Explode, TJewel* Jewel);
    ~TBigRocket();
    TBigRocket(const TBigRocket&) = delete;
    TBigRocket& operator=(const TBigRocket&) = delete;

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
