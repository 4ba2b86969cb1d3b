// The giant boss of level 11: a body that walks on two hands, each tied to it by a chain. After a
// while it walks hand over hand, eight steps right, then eight left; its two arms come out in a long
// cycle and throw flails three times; it launches homing missiles while the player is near its
// height and fires twin sweeping shots. Destroyed, it stays as a burning wreck.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "bosses/boss_common.h"

class TDXDraw;
class TEHomingMissile;
class TExplode;
class TJewel;
class TWeapon;

// The boss module's health report, read by the level: set by the boss's Spawn (never cleared by its
// death), the live health copied in every frame; Reset gives false and 1.
namespace boss7 {
extern TBossReport Report;
// Frames toward the next pair of sweeping shots, and the place in the sweep table. 0 at program
// start, never reset, so a later fight goes on where the last one left them.
extern int32_t GunCount;
extern int32_t SweepIndex;
}  // namespace boss7

// The per-part tables: 0 the body, 1 the flail heads, 2 the left hand, 3 a flail chain link, 4 an arm
// chain link (images 0 to 4 of "brutmain.spr"), 5 the arms (image 0 of "brutarms.spr"), 6 the right
// hand (image 2 of "brutmain.spr" again).
struct TBrutusSlot : TAnimTables<BossStates> {
    bool Active = false;
    int32_t MissileLock = 0;  // the player missile held; -1 none
    int32_t Points = 0;       // 0 once the score has been given
    int32_t MissileTimer = 0;
    int32_t HitPoints = 0;
    int32_t Damage = 0;   // taken from the player every frame of contact with the body's box
    int32_t Variant = 0;  // 0 normal, 1 flash-tinted
    int32_t FlashTimer = 0;
    int32_t BurnTimer = 0;
    int32_t GunTimer = 0;  // place in the gun cycle, 0 to 400
    int32_t BoxPhase = 0;  // the part whose box is used this frame, 1 to 6 (0 before the first frame)
    int32_t X = 0, Y = 0;  // map position of the body's top-left corner
    int32_t HomeY = 0;     // the body's ground height
    int32_t LeftGroundY = 0, LeftHandX = 0, LeftHandY = 0;
    int32_t RightGroundY = 0, RightHandX = 0, RightHandY = 0;
    int32_t LeftFlailX = 0, LeftFlailY = 0;    // where the left flail head was drawn
    int32_t LeftFlailDX = 0, LeftFlailDY = 0;  // how far it is thrown out from its anchor
    int32_t RightFlailX = 0, RightFlailY = 0;
    int32_t RightFlailDX = 0, RightFlailDY = 0;
    int32_t StepTargetX = 0, StepTargetY = 0, StepStartX = 0;  // goal and start of the current move
    int32_t LifeTimer = 0;                                     // frames since Spawn
    int32_t ArmTimer = 0;                                      // place in the arm and flail cycle
    int32_t FlailSpeed = 0;                                    // sideways speed of the current throw
    bool Extending = false;                                    // a throw is going out
    int32_t StepDir = 0;                                       // 1 walking left, 2 walking right, 0 none
    int32_t StepPhase = 0;                     // 0 between steps, 1 leading hand, 2 body, 3 trailing hand
    bool LeftGrip = false, RightGrip = false;  // the hand's images play forward (else back)
    bool ArmsOut = false, FlailsOut = false;
    bool GoRight = false, GoLeft = false;  // the direction of the next walk
    int32_t Steps = 0;                     // steps done in the current direction
};

// "brutmain.spr": image 0 the body, 1 a flail head, 2 a hand, 3 a flail chain link, 4 an arm chain
// link; "brutarms.spr": image 0 an arm, drawn mirrored on the right.
class TBrutus : public TBossPool<TBrutusSlot> {
public:
    static constexpr int32_t StartPoints = 30000;
    static constexpr int32_t StartHitPoints = 10000;
    static constexpr int32_t FlailDamage = 50;

    TBrutus(TDXDraw* DXDraw, TExplode* Explode, TJewel* Jewel);
    ~TBrutus();
    TBrutus(const TBrutus&) = delete;
    TBrutus& operator=(const TBrutus&) = delete;

    // Sprite is "brutmain.spr"; the arms:
    std::unique_ptr<TVSprite> ArmSprite;
    // Stored by the level after construction.
    TEHomingMissile* EHomingMissile = nullptr;  // the missiles it launches

    // Loads the sprite sets and resets the object.
    void LoadSprites(const std::string& DataPath);
    void Reset();
    void Spawn(int32_t X, int32_t Y, int32_t Damage);
    void Process(int32_t ScrollX, int32_t ScrollY);
    void FreeSprites();

    // The box of the part used this frame, and the box of the flail head that hurts this frame.
    static TBox HitBox(const TBrutusSlot& S);
    static TBox FlailBox(const TBrutusSlot& S);

private:
    // Count links of image Image from (X1, Y1) toward (X2, Y2).
    void DrawChain(const TBrutusSlot& S, int32_t Image, int32_t Count, int32_t X1, int32_t X2, int32_t Y1, int32_t Y2,
                   int32_t ScrollX, int32_t ScrollY);
    void DrawBody(TBrutusSlot& S, int32_t ScrollX, int32_t ScrollY);
    void StepHands(TBrutusSlot& S);
    void ChooseStep(TBrutusSlot& S);
    void Walk(TBrutusSlot& S);
    void MoveArms(TBrutusSlot& S);
    void MoveFlails(TBrutusSlot& S);
    void RunArmCycle(TBrutusSlot& S);
    void Fire(TBrutusSlot& S);
    void Wreck(TBrutusSlot& S);
};
