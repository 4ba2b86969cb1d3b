// The final boss's pilot, its second form, and the laser beaks the machine launches. The pilot drops
// from the wreck, then walks back and forth past the player, attacking close up and jumping or
// shooting from a middle distance; its death ends the last level. The beaks climb from the launch
// point trailing exhaust, sink while their launch animation plays, then home on the player until shot
// down, each leaving a jewel.
#pragma once
#include <cstdint>
#include <string>

#include "bosses/boss_common.h"

class TDXDraw;
class TExplode;
class TJewel;
class TWeapon;

// Images of "fbpilot.spr", one per state, which is also the state's table entry.
constexpr int PilotImages = 17;

struct TFBpilotSlot : TAnimTables<PilotImages> {
    bool Active = false;
    int32_t MissileLock = 0;  // the player missile held; -1 none
    int32_t Points = 0;
    bool FacingRight = false;  // walks right, drawn mirrored; kept from one spawn to the next
    int32_t StepCount = 0;     // landing steps held (state 0), walking frames since the last change (state 3)
    int32_t AttackTimer = 0;   // frames in the close attack
    int32_t FireTimer = 0;     // frames in the shooting state
    int32_t JumpCounter = 0;   // frames of the jump; cleared only at spawn and at the end of a turn
    bool Falling = false;      // the jump is on its way down
    int32_t HitPoints = 0;
    int32_t Damage = 0;   // taken from the player every frame of contact
    int32_t Variant = 0;  // 0 normal, 1 flash, 2 mirrored, 3 mirrored flash
    int32_t State = 0;    // 0 drop and land, 1 jump, 2 close attack, 3 walk, 4 turn, 5 shoot
    int32_t FlashTimer = 0;
    int32_t X = 0, Y = 0;  // map position
    int32_t LandY = 0;     // where the drop stops
    int32_t GroundY = 0;   // the ground line once landed: it never goes below it
    int32_t Speed = 0;     // walking speed, px a frame
};

// "fbpilot.spr" (image = state), debris "fbpilotd.spr". Writes its live hit points into the final
// boss's health report every frame.
class TFBpilot : public TEnemyPool<TFBpilotSlot, BossLimit> {
public:
    static constexpr int32_t StartPoints = 18000;
    static constexpr int32_t StartHitPoints = 6000;

    TFBpilot(TDXDraw* DXDraw, TExplode* Explode, TJewel* Jewel);
    ~TFBpilot();
    TFBpilot(const TFBpilot&) = delete;
    TFBpilot& operator=(const TFBpilot&) = delete;

    // Loads the sprite sets and resets the object.
    void LoadSprites(const std::string& DataPath);
    void Spawn(int32_t X, int32_t Y, int32_t LandY, int32_t Speed, int32_t Damage);
    void Process(int32_t ScrollX, int32_t ScrollY);

    // Empty while it drops and lands, and once its hit points are gone.
    static TBox HitBox(const TFBpilotSlot& S);

private:
    void Die(TFBpilotSlot& S);
    void Move(TFBpilotSlot& S);
    void Land(TFBpilotSlot& S);
    void Walk(TFBpilotSlot& S);
    void Turn(TFBpilotSlot& S);
    void CloseAttack(TFBpilotSlot& S);
    void Shoot(TFBpilotSlot& S);
    void Jump(TFBpilotSlot& S);
};

struct TLaserbeakSlot {
    bool Active = false;
    int32_t MissileLock = 0;  // the player missile held; -1 none
    int32_t Points = 0;
    int32_t HitPoints = 0;
    int32_t Damage = 0;   // taken from the player every frame of contact
    int32_t Variant = 0;  // 0 normal, 1 flash
    int32_t Image = 0;    // 0 launch, 1 homing
    int32_t FlashTimer = 0;
    int32_t PuffCount = 0;  // exhaust puffs made so far
    int32_t RiseSteps = 0;  // animation steps since launch
    int32_t X = 0, Y = 0;
    int32_t Width = 0, Height = 0;           // of image 0, used for both
    int32_t Frame = 0;                       // of the current image
    int32_t Direction = 0;                   // heading 0 to 31
    int32_t NumFrames[2] = {};               // of images 0 and 1
    int32_t FrameTimer = 0, FrameDelay = 0;  // the delay of image 0 serves both
    int32_t WantDirection = 0;               // toward the player at the last aim
    int32_t AimTimer = 0;                    // homing frames since the last aim
    int32_t DX = 0, DY = 0;                  // step of the last even heading
};

// "lbeak.spr" (image 0 the launch, 1 homing), debris "lbeakd.spr".
class TLaserbeak : public TEnemyPool<TLaserbeakSlot, 16> {
public:
    static constexpr int32_t StartPoints = 120;
    static constexpr int32_t StartHitPoints = 30;

    TLaserbeak(TDXDraw* DXDraw, TExplode* Explode, TJewel* Jewel);
    ~TLaserbeak();
    TLaserbeak(const TLaserbeak&) = delete;
    TLaserbeak& operator=(const TLaserbeak&) = delete;

    // Loads the sprite sets and resets the object.
    void LoadSprites(const std::string& DataPath);
    void Spawn(int32_t X, int32_t Y, int32_t Damage);
    void Process(int32_t ScrollX, int32_t ScrollY);

private:
    void Move(TLaserbeakSlot& S);
    void Puff(TLaserbeakSlot& S);
};
