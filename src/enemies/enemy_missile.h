// The enemy homing missile (one pool per level that has launchers).
#pragma once
#include <cstdint>
#include <string>

#include "enemies/heading.h"

// The record of a missile (and of the crab mech, which steers like one); Frame is the heading.
struct THomingMissileSlot : THeadingSlot {
    int32_t SmokeTimer = 0;  // frames since the last puff
    int32_t AimTimer = 0;    // frames since the last aim
    int32_t Age = 0;         // frames since launch
};

// Missiles fired at the player by enemies and bosses ("enemyhm.spr": frame h of image 0 shows
// heading h). They home in, trail smoke, can be shot down for score and burst on the player.
class TEHomingMissile : public TEnemyPool<THomingMissileSlot, 16> {
public:
    TEHomingMissile(TDXDraw* DXDraw, TExplode* Explode) : TEnemyPool(DXDraw, Explode, nullptr) {}

    // Loads the sprite set and resets the object.
    void LoadSprites(const std::string& DataPath);
    // A missile at (X, Y) on heading Direction that takes Damage off the player's health on contact.
    // Ignored, with no flash and no sound, while 16 are live.
    void Spawn(int32_t X, int32_t Y, int32_t Direction, int32_t Damage);
    void Process(int32_t ScrollX, int32_t ScrollY);
};
