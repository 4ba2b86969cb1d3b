// Wandering fliers: enemies that drift between random points and fire.
#pragma once
#include <cstdint>
#include <string>

class TDXDraw;
class TEHomingMissile;
class TExplode;
class TJewel;
class TWeapon;

class TFacebot {
public:
    TFacebot(TDXDraw* DXDraw, TExplode* Explode, TJewel* Jewel);
    ~TFacebot();
    TFacebot(const TFacebot&) = delete;
    TFacebot& operator=(const TFacebot&) = delete;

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

class TDroneML {
public:
    TDroneML(TDXDraw* DXDraw, TExplode* Explode, TJewel* Jewel);
    ~TDroneML();
    TDroneML(const TDroneML&) = delete;
    TDroneML& operator=(const TDroneML&) = delete;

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

class TBlobpod {
public:
    TBlobpod(TDXDraw* DXDraw, TExplode* Explode, TJewel* Jewel);
    ~TBlobpod();
    TBlobpod(const TBlobpod&) = delete;
    TBlobpod& operator=(const TBlobpod&) = delete;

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

class TCFlyMech {
public:
    TCFlyMech(TDXDraw* DXDraw, TExplode* Explode, TJewel* Jewel);
    ~TCFlyMech();
    TCFlyMech(const TCFlyMech&) = delete;
    TCFlyMech& operator=(const TCFlyMech&) = delete;

    TDXDraw* DXDraw;
    TExplode* Explode;
    TJewel* Jewel;
    // Stored by the level after construction.
    TWeapon* Weapon = nullptr;
    TEHomingMissile* EHomingMissile = nullptr;  // kept, never launched

    // Loads the sprite sets and resets the object.
    void LoadSprites(const std::string& DataPath);
    void Reset();
    void Spawn(int32_t X, int32_t Y, int32_t Damage);
    void Process(int32_t ScrollX, int32_t ScrollY);
    void FreeSprites();
};

class TGbotcarrier {
public:
    TGbotcarrier(TDXDraw* DXDraw, TExplode* Explode, TJewel* Jewel);
    ~TGbotcarrier();
    TGbotcarrier(const TGbotcarrier&) = delete;
    TGbotcarrier& operator=(const TGbotcarrier&) = delete;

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
