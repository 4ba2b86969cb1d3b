// Level scenery: the subway tunnel of level 7, the sea of level 9 and the helicopters of level 8.
// None of them takes part in collisions.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

class TDXDraw;
class TVSprite;
class TWeapon;

// The speeding tunnel layers drawn behind the map.
class TSubway {
public:
    explicit TSubway(TDXDraw* DXDraw);
    ~TSubway();
    TSubway(const TSubway&) = delete;
    TSubway& operator=(const TSubway&) = delete;

    // "subway.spr": images 1 and 2 the back wall, 0 the roof, 3 the platform edge, 4 the train floor.
    std::unique_ptr<TVSprite> Sprite;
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

// The parallax sea drawn behind the map: each frame of image 0 is one band.
class TScrollingSea {
public:
    static constexpr int MaxRows = 21;

    explicit TScrollingSea(TDXDraw* DXDraw);
    ~TScrollingSea();
    TScrollingSea(const TScrollingSea&) = delete;
    TScrollingSea& operator=(const TScrollingSea&) = delete;

    // "sea.spr".
    std::unique_ptr<TVSprite> Sprite;
    TDXDraw* DXDraw;
    // Thousandths of a pixel a frame, and the bands' offsets in thousandths of a pixel.
    int32_t RowSpeed[MaxRows] = {};
    int32_t RowPos[MaxRows] = {};

    void LoadSprites(const std::string& DataPath);
    void Reset();
    void Process();
    void FreeSprites();
};

struct TApacheSlot {
    bool Active = false;
    int32_t Variant = 0;
    int32_t X = 0, Y = 0;
    int32_t Speed = 0;
    int32_t Width = 0, Height = 0;
    int32_t Frame = 0, NumFrames = 0, FrameTimer = 0, FrameDelay = 0;
    int32_t FireTimer = 0;
};

// Helicopters crossing the background and raining shots. They have no hit box.
class TApache {
public:
    static constexpr int MaxHelicopters = 2;

    explicit TApache(TDXDraw* DXDraw);
    ~TApache();
    TApache(const TApache&) = delete;
    TApache& operator=(const TApache&) = delete;

    TApacheSlot Slots[MaxHelicopters + 1];
    int32_t Count = 0;
    // "apache.spr", image 0 animated.
    std::unique_ptr<TVSprite> Sprite;
    TDXDraw* DXDraw;
    // Stored by the level after construction.
    TWeapon* Weapon = nullptr;

    void LoadSprites(const std::string& DataPath);
    void Reset();
    // Flies left by Speed pixels a frame from (X, Y); ignored while two are live.
    void Spawn(int32_t X, int32_t Y, int32_t Speed);
    void Process(int32_t ScrollX, int32_t ScrollY);
    void FreeSprites();
};
