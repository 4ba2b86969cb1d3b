// Pop-up turrets and missile launchers: stationary enemies at fixed map points, driven by their
// animation. They are frozen while off the screen and never leave.
#pragma once
#include <cstdint>
#include <string>

#include "enemies/enemy_common.h"

class TEHomingMissile;

struct TApeManSlot : TSlotCore {
    int32_t AnimDir = 0;    // 1 rising (frames forward), 2 sinking
    int32_t Tick = 0;       // frames processed on screen; its parity picks the hit box
    int32_t Bounces = 0;    // early turn-backs since the last full rise
    int32_t HoldTimer = 0;  // animation steps held fully risen
};

struct TApeMan2Slot : TSlotCore {
    int32_t Tick = 0;
    int32_t HoldTimer = 0;    // animation steps held on the launching frame
    int32_t LaunchTimer = 0;  // frames spent on the launching frame
};

// Size and animation are image 0's, also while image 1 is drawn.
struct TFmanSlot : TSlotCore {
    int32_t Tick = 0;
    int32_t HoldTimer = 0;
    int32_t LaunchTimer = 0;
    bool AnimBackward = false;
    bool Launching = false;  // playing the launching animation (image 1)
    int32_t Image = 0;       // the image drawn
    int32_t IdleTimer = 0;   // frames spent idle
};

// An ape that rises out of cover, ducks back twice, then rises fully and sprays shots in eight
// directions while it holds ("apeman.spr").
class TApeMan : public TEnemyPool<TApeManSlot, 16> {
public:
    TApeMan(TDXDraw* DXDraw, TExplode* Explode, TJewel* Jewel) : TEnemyPool(DXDraw, Explode, Jewel, "apeman") {}

    void Spawn(int32_t X, int32_t Y, int32_t Damage);
    void Process(int32_t ScrollX, int32_t ScrollY);
};

// A launcher that stops on frame 5 of its loop and sends out pairs of homing missiles
// ("hmlauncher.spr").
class TApeMan2 : public TEnemyPool<TApeMan2Slot, 16> {
public:
    TApeMan2(TDXDraw* DXDraw, TExplode* Explode, TJewel* Jewel) : TEnemyPool(DXDraw, Explode, Jewel, "hmlauncher") {}

    TEHomingMissile* EHomingMissile = nullptr;  // the missiles it launches, stored by the level

    void Spawn(int32_t X, int32_t Y, int32_t Damage);
    void Process(int32_t ScrollX, int32_t ScrollY);
};

// Idles on a back-and-forth animation and now and then plays its launching animation, holding
// frame 12 while it sends out missile pairs ("fman.spr").
class TFman : public TEnemyPool<TFmanSlot, 16> {
public:
    TFman(TDXDraw* DXDraw, TExplode* Explode, TJewel* Jewel) : TEnemyPool(DXDraw, Explode, Jewel, "fman") {}

    TEHomingMissile* EHomingMissile = nullptr;  // the missiles it launches, stored by the level

    void Spawn(int32_t X, int32_t Y, int32_t Damage);
    void Process(int32_t ScrollX, int32_t ScrollY);
};
