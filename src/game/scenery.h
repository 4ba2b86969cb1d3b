// Level scenery: the subway tunnel of level 7, the sea of level 9 and the helicopters of level 8.
#pragma once
#include <cstdint>
#include <string>

class TDXDraw;
class TWeapon;

// The speeding tunnel layers drawn behind the map.
class TSubway {
public:
    explicit TSubway(TDXDraw* DXDraw);
    ~TSubway();
    TSubway(const TSubway&) = delete;
    TSubway& operator=(const TSubway&) = delete;

    TDXDraw* DXDraw;
    int32_t Ticks = 0;
    // Layer speeds in pixels a frame; Speed4 is the train floor the fallen player is carried off with.
    int32_t Speed0 = 0, Speed1 = 0, Speed3 = 0, Speed4 = 0;
    int32_t Pos0 = 0, Pos1 = 0, Pos3 = 0, Pos4 = 0;

    // Loads the sprite set and resets the object.
    void LoadSprites(const std::string& DataPath);
    void Reset();
    // ScrollX is not used.
    void Process(int32_t ScrollX, int32_t ScrollY);
    void FreeSprites();
};

// The parallax sea drawn behind the map.
class TScrollingSea {
public:
    explicit TScrollingSea(TDXDraw* DXDraw);
    ~TScrollingSea();
    TScrollingSea(const TScrollingSea&) = delete;
    TScrollingSea& operator=(const TScrollingSea&) = delete;

    TDXDraw* DXDraw;

    void LoadSprites(const std::string& DataPath);
    void Reset();
    void Process();
    void FreeSprites();
};

// Helicopters crossing the background and raining shots.
class TApache {
public:
    explicit TApache(TDXDraw* DXDraw);
    ~TApache();
    TApache(const TApache&) = delete;
    TApache& operator=(const TApache&) = delete;

    TDXDraw* DXDraw;
    // Stored by the level after construction.
    TWeapon* Weapon = nullptr;

    void LoadSprites(const std::string& DataPath);
    void Reset();
    void Spawn(int32_t X, int32_t Y);
    void Process(int32_t ScrollX, int32_t ScrollY);
    void FreeSprites();
};
