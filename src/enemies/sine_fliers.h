// Sine-wave fliers: enemies that cross the screen on a wave.
#pragma once
#include <cstdint>
#include <string>

class TDXDraw;
class TExplode;
class TJewel;
class TWeapon;

class TShip1 {
public:
    TShip1(TDXDraw* DXDraw, TExplode* Explode, TJewel* Jewel);
    ~TShip1();
    TShip1(const TShip1&) = delete;
    TShip1& operator=(const TShip1&) = delete;

    TDXDraw* DXDraw;
    TExplode* Explode;
    TJewel* Jewel;
    // Stored by the level after construction.
    TWeapon* Weapon = nullptr;
    int32_t ShipType = 1;  // 1 loads "ship1", 2 loads "ship2"

    // Loads the sprite sets and resets the object.
    void LoadSprites(const std::string& DataPath);
    void Reset();
    void Spawn(int32_t X, int32_t Y, int32_t Speed, int32_t Damage, int32_t Reverse);
    void Process(int32_t ScrollX, int32_t ScrollY);
    void FreeSprites();
};

class TBeeBot {
public:
    TBeeBot(TDXDraw* DXDraw, TExplode* Explode, TJewel* Jewel);
    ~TBeeBot();
    TBeeBot(const TBeeBot&) = delete;
    TBeeBot& operator=(const TBeeBot&) = delete;

    TDXDraw* DXDraw;
    TExplode* Explode;
    TJewel* Jewel;
    // Stored by the level after construction.
    TWeapon* Weapon = nullptr;

    // Loads the sprite sets and resets the object.
    void LoadSprites(const std::string& DataPath);
    void Reset();
    void Spawn(int32_t X, int32_t Y, int32_t Speed, int32_t Damage, int32_t Reverse);
    void Process(int32_t ScrollX, int32_t ScrollY);
    void FreeSprites();
};

class TRocketMan {
public:
    TRocketMan(TDXDraw* DXDraw, TExplode* Explode, TJewel* Jewel);
    ~TRocketMan();
    TRocketMan(const TRocketMan&) = delete;
    TRocketMan& operator=(const TRocketMan&) = delete;

    TDXDraw* DXDraw;
    TExplode* Explode;
    TJewel* Jewel;
    // Stored by the level after construction.
    TWeapon* Weapon = nullptr;

    // Loads the sprite sets and resets the object.
    void LoadSprites(const std::string& DataPath);
    void Reset();
    void Spawn(int32_t X, int32_t Y, int32_t Speed, int32_t Damage, int32_t Reverse);
    void Process(int32_t ScrollX, int32_t ScrollY);
    void FreeSprites();
};

class TSpeeder {
public:
    TSpeeder(TDXDraw* DXDraw, TExplode* Explode, TJewel* Jewel);
    ~TSpeeder();
    TSpeeder(const TSpeeder&) = delete;
    TSpeeder& operator=(const TSpeeder&) = delete;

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

class TFlyFish {
public:
    TFlyFish(TDXDraw* DXDraw, TExplode* Explode, TJewel* Jewel);
    ~TFlyFish();
    TFlyFish(const TFlyFish&) = delete;
    TFlyFish& operator=(const TFlyFish&) = delete;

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

class TZenbot {
public:
    TZenbot(TDXDraw* DXDraw, TExplode* Explode, TJewel* Jewel);
    ~TZenbot();
    TZenbot(const TZenbot&) = delete;
    TZenbot& operator=(const TZenbot&) = delete;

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

class TFplane {
public:
    TFplane(TDXDraw* DXDraw, TExplode* Explode, TJewel* Jewel);
    ~TFplane();
    TFplane(const TFplane&) = delete;
    TFplane& operator=(const TFplane&) = delete;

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
