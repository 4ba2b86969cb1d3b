// The walking robot boss of level 3: a body with a main gun on top, two arm guns, two claws and two
// feet, the claws and feet joined to the body by chains of links. It stands reaching and snapping
// its claws, then walks eight steps to one side, one part at a time along a curved path; its arm
// guns slide out every 300 frames to sweep shots around, and below 3000 hit points the main gun joins
// them. Only the body takes damage; every part stops shots and hurts on contact. Destroyed, it
// explodes for as long as the level lasts while its parts sink. It keeps its active flag and health
// in the object.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/geometry.h"

class TDXDraw;
class TExplode;
class TJewel;
class TVSprite;
class TWeapon;

// Counters of the module that start at 0 with the program and are not cleared by Reset, so their
// phase carries over to a reloaded level.
namespace boss1 {
extern int32_t GunShotClock, GunSweep;
extern int32_t ArmShotClock, ArmSweep;
extern int32_t ClawSnapClock;
extern int32_t AttackClock;
// Per claw (left, right), set when the collapse reaches the claws.
extern int32_t ClawFallSpeed[2], ClawFallTick[2], ClawBounce[2];
}  // namespace boss1

// One part drawn apart from the body. Slide and SlideLimit belong to the guns: the current vertical
// displacement (0 retracted) and the fully-out one.
struct TRobotPart {
    int32_t Variant = 0;  // 0, or 2 (mirrored) for the right-hand parts
    int32_t X = 0, Y = 0;
    int32_t Slide = 0, SlideLimit = 0;
    int32_t Width = 0, Height = 0;
    int32_t Frame = 0, NumFrames = 0, FrameTimer = 0, FrameDelay = 0;
};

class TBoss1 {
public:
    static constexpr int32_t StartPoints = 15000;
    static constexpr int32_t StartHitPoints = 5000;
    static constexpr int CurvePoints = 11;
    static constexpr int MaxPathPoints = 200;
    // The arc a moving part follows in one step: 60 pixels across, 50 up and back down.
    static constexpr TSplinePoint WalkCurve[CurvePoints] = {{0, 50}, {0, 50},  {3, 35},  {8, 20},  {20, 5}, {30, 0},
                                                            {40, 5}, {52, 20}, {57, 35}, {60, 50}, {60, 50}};

    TBoss1(TDXDraw* DXDraw, TExplode* Explode, TJewel* Jewel);
    ~TBoss1();
    TBoss1(const TBoss1&) = delete;
    TBoss1& operator=(const TBoss1&) = delete;

    // The body.
    bool Active = false;      // live; the level shows its health while set (it stays set after death)
    int32_t MissileLock = 0;  // the player missile held; -1 none
    int32_t Points = 0;
    int32_t HitPoints = 0;  // its health, read by the level; only lowered by hits
    int32_t Damage = 0;     // taken from the player's health in a frame of contact
    int32_t Variant = 0;    // 0, or 1 while flashing
    int32_t FlashTimer = 0;
    int32_t X = 0, Y = 0;  // map position of the body's top-left corner
    int32_t Width = 0, Height = 0;
    int32_t Frame = 0, NumFrames = 0, FrameTimer = 0, FrameDelay = 0;  // the body is not animated

    TRobotPart Gun, LeftArmGun, RightArmGun, LeftClaw, RightClaw, LeftFoot, RightFoot;

    // Added to the drawing of the body, the guns and the body's ends of the chains, and to the body's
    // and guns' boxes: moved on every damaging hit, back to 0 when the flash ends.
    int32_t ShakeX = 0, ShakeY = 0;

    // The walk.
    TPathPoint WalkPath[MaxPathPoints] = {};
    int32_t PathCount = 0;
    int32_t PathPos = 0;
    int32_t WalkPhase = 0;  // 0 the left foot moves, 1 the body and claws, 2 the right foot
    bool Walking = false;
    bool WalkLeft = false;  // the direction of the current walk
    int32_t StepsDone = 0;
    int32_t WalkClock = 0;
    // Where the moving parts started the current phase.
    TPathPoint LeftFootStart = {}, RightFootStart = {}, BodyStart = {}, LeftClawStart = {}, RightClawStart = {};
    int32_t ClawReach = 0;   // 0 drawn in .. 26 reached out
    int32_t SpawnTicks = 0;  // frames since Spawn

    bool GunOut = false, ArmGunsOut = false;           // the guns slide out
    bool LeftFootBack = false, RightFootBack = false;  // the foot animation runs back toward frame 0
    bool LeftClawOpen = false, RightClawOpen = false;  // the claw animation runs back to the open claw

    int32_t DeathTimer = 0;  // frames since death

    // "boss1part1.spr": 0 body, 1 gun. "boss1part2.spr": 0 arm gun, 1 chain link, 2 claw, 3 foot.
    std::unique_ptr<TVSprite> BodySprite;
    std::unique_ptr<TVSprite> PartSprite;
    TDXDraw* DXDraw;
    TExplode* Explode;
    TJewel* Jewel;
    // Stored by the level after construction.
    TWeapon* Weapon = nullptr;

    // Loads the sprite sets and resets the object.
    void LoadSprites(const std::string& DataPath);
    void Reset();
    void Spawn(int32_t X, int32_t Y, int32_t Damage);
    // Reads the scroll position the map published.
    void Process();
    void FreeSprites();

private:
    void Collapse();
    void DrawStep(int32_t ScrollX, int32_t ScrollY);
    void AnimateParts();
    void MoveGuns();
    void FireGuns();
    void DeathExplosions();
    void HitStep();
    void WalkStep();
    void PlaceMoving(int32_t First);
    void ClawStep();
};
