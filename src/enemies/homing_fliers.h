// Homing fliers: enemies that steer toward the player.
#pragma once
#include <cstdint>
#include <string>

class TDXDraw;
class TExplode;
class TJewel;
class TWeapon;

class TChaser {
public:
    TChaser(TDXDraw* DXDraw, TExplode* Explode, TJewel* Jewel);
    ~TChaser();
    TChaser(const TChaser&) = delete;
    TChaser& operator=(const TChaser&) = delete;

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

class TDfly {
public:
    TDfly(TDXDraw* DXDraw, TExplode* Explode, TJewel* Jewel);
    ~TDfly();
    TDfly(const TDfly&) = delete;
    TDfly& operator=(const TDfly&) = delete;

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

class TBatMech {
public:
    TBatMech(TDXDraw* DXDraw, TExplode* Explode, TJewel* Jewel);
    ~TBatMech();
    TBatMech(const TBatMech&) = delete;
    TBatMech& operator=(const TBatMech&) = delete;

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

class TEyeBall {
public:
    TEyeBall(TDXDraw* DXDraw, TExplode* Explode, TJewel* Jewel);
    ~TEyeBall();
    TEyeBall(const TEyeBall&) = delete;
    TEyeBall& operator=(const TEyeBall&) = delete;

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

class TBigFaceBot {
public:
    TBigFaceBot(TDXDraw* DXDraw, TExplode* Explode, TJewel* Jewel);
    ~TBigFaceBot();
    TBigFaceBot(const TBigFaceBot&) = delete;
    TBigFaceBot& operator=(const TBigFaceBot&) = delete;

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

class TBgbot {
public:
    TBgbot(TDXDraw* DXDraw, TExplode* Explode, TJewel* Jewel);
    ~TBgbot();
    TBgbot(const TBgbot&) = delete;
    TBgbot& operator=(const TBgbot&) = delete;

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

class TStinger {
public:
    TStinger(TDXDraw* DXDraw, TExplode* Explode, TJewel* Jewel);
    ~TStinger();
    TStinger(const TStinger&) = delete;
    TStinger& operator=(const TStinger&) = delete;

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

class THornetMech {
public:
    THornetMech(TDXDraw* DXDraw, TExplode* Explode, TJewel* Jewel);
    ~THornetMech();
    THornetMech(const THornetMech&) = delete;
    THornetMech& operator=(const THornetMech&) = delete;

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

class TCrabMech {
public:
    TCrabMech(TDXDraw* DXDraw, TExplode* Explode, TJewel* Jewel);
    ~TCrabMech();
    TCrabMech(const TCrabMech&) = delete;
    TCrabMech& operator=(const TCrabMech&) = delete;

    TDXDraw* DXDraw;
    TExplode* Explode;
    TJewel* Jewel;
    // Stored by the level after construction.
    TWeapon* Weapon = nullptr;

    // Loads the sprite sets and resets the object.
    void LoadSprites(const std::string& DataPath);
    void Reset();
    void Spawn(int32_t X, int32_t Y, int32_t Direction, int32_t Damage);
    void Process(int32_t ScrollX, int32_t ScrollY);
    void FreeSprites();
};
