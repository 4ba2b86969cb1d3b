// Segmented centipedes: long bodies of several pieces flying left, each piece riding the sine wave at
// its own place along the body. The pieces share one pool of hit points but each has its own hit box;
// a homing missile is offered one piece chosen at random.
#pragma once
#include <cstdint>
#include <string>

#include "enemies/sine_fliers.h"

// A chain's record: X, Y and Phase are piece 0's; the pieces share the hit points, the animation and
// the damage (taken for every touching piece).
struct TCentipedeSlot : TWaveSlot {
    int32_t LockSegment = 0;  // the piece whose box is offered to the held missile
    int32_t Segments = 0;
};

constexpr int Cent2Images = 17;
constexpr int Cent2Parts = 8;  // images 0 to 7; image 8 is an overlay drawn on part 1

struct TCent2Slot {
    bool Active = false;
    int32_t MissileLock = 0;
    int32_t LockSegment = 0;
    int32_t PartCount = 0;
    int32_t Points = 0;
    int32_t HitPoints = 0;
    int32_t Damage = 0;
    int32_t Variant = 0;
    int32_t FlashTimer = 0;
    int32_t X = 0, Y = 0;
    // By image number; each image animates on its own.
    int32_t Width[Cent2Images] = {};
    int32_t Height[Cent2Images] = {};
    int32_t Phase = 0;
    int32_t Frame[Cent2Images] = {};
    int32_t NumFrames[Cent2Images] = {};
    int32_t FrameTimer[Cent2Images] = {};
    int32_t FrameDelay[Cent2Images] = {};
    int32_t Speed = 0;
};

// A chain of identical pieces 30 px apart, as many as Spawn is told ("cent1.spr").
class TCentipede : public TWavePool<TCentipedeSlot, 10> {
public:
    TCentipede(TDXDraw* DXDraw, TExplode* Explode, TJewel* Jewel)
        : TWavePool(DXDraw, Explode, Jewel, "cent1", 40, 0.015) {}

    void Spawn(int32_t X, int32_t Y, int32_t Speed, int32_t Segments, int32_t Damage);
    void Process(int32_t ScrollX, int32_t ScrollY);
};

// A body of eight differently shaped parts, one per image of its set ("cent2.spr", nine images).
class TCent2 : public TWavePool<TCent2Slot, 10> {
public:
    TCent2(TDXDraw* DXDraw, TExplode* Explode, TJewel* Jewel) : TWavePool(DXDraw, Explode, Jewel, "cent2", 20, 0.015) {}

    void Spawn(int32_t X, int32_t Y, int32_t Speed, int32_t Damage);
    void Process(int32_t ScrollX, int32_t ScrollY);
};
