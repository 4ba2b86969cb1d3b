// The frog machine, boss of level 6, and the frog man, its second form. The machine waits low in the
// scene, rises when the player comes near or shoots it, patrols raining shots, now and then leaves
// upward to fly across the screen from the right, and comes back down from the top. Destroyed, it
// releases the frog man, who falls into the scene and walks at the player on the ground.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "bosses/boss_common.h"

class TDXDraw;
class TExplode;
class TFrogman;
class TJewel;
class TVSprite;
class TWeapon;

// The boss module's health report, read by the level: the machine's Spawn sets the flag (never
// cleared by a death); the frog man copies his live health in every frame; Reset gives false and 1.
// While the machine lives the level reads its own hit points instead.
namespace boss2 {
extern TBossReport Report;
// Frames during which the machine has been active: it times the machine's shots and hit box.
// 0 at program start and never cleared.
extern int32_t FrameCounter;
}  // namespace boss2

class TBoss2 {
public:
    static constexpr int32_t StartPoints = 18000;
    static constexpr int32_t StartHitPoints = 6000;

    TBoss2(TDXDraw* DXDraw, TExplode* Explode, TJewel* Jewel);
    ~TBoss2();
    TBoss2(const TBoss2&) = delete;
    TBoss2& operator=(const TBoss2&) = delete;

    bool Active = false;      // the machine is live; it clears on its death
    int32_t MissileLock = 0;  // the player missile held; -1 none
    int32_t Points = 0;
    int32_t HitPoints = 0;  // its health, read by the level
    int32_t Damage = 0;     // taken from the player's health every frame of contact
    int32_t Variant = 0;    // 0, or 1 while flashing (never mirrored)
    int32_t FlashTimer = 0;
    bool Engaged = false;    // it has risen into place for the first time
    int32_t PhaseTimer = 0;  // frames patrolled since the last return
    bool GoingRight = false;
    int32_t X = 0, Y = 0;           // top left corner of the machine's picture in map pixels
    int32_t ImageSize[2][2] = {};   // (width, height) of images 0 and 1
    int32_t Width = 0, Height = 0;  // image 0's: used for the boxes and the edges
    // The animations of images 2, 3 and 4 (the top, the bottom, the two drives).
    int32_t PartFrame[3] = {}, PartNumFrames[3] = {}, PartFrameTimer[3] = {}, PartFrameDelay[3] = {};
    int32_t State = 0;  // 0 waiting, 1 rising, 2 patrolling, 3 leaving, 4 returning, 5 flying across

    // "boss2.spr": 0 the machine, 1 the machine flying across, 2 its top, 3 its bottom, 4 a drive,
    // 5 the exhaust behind image 1. "boss2d.spr": nine debris pieces.
    std::unique_ptr<TVSprite> Sprite;
    std::unique_ptr<TVSprite> DebrisSprite;
    TDXDraw* DXDraw;
    TExplode* Explode;
    TJewel* Jewel;
    // Stored by the level after construction.
    TWeapon* Weapon = nullptr;
    TFrogman* Frogman = nullptr;  // the second form, spawned at its death

    // Loads the sprite sets and resets the object.
    void LoadSprites(const std::string& DataPath);
    void Reset();
    void Spawn(int32_t X, int32_t Y, int32_t Damage);
    void Process(int32_t ScrollX, int32_t ScrollY);
    void FreeSprites();

private:
    TBox HitBox() const;
    void Draw(int32_t ScrollX, int32_t ScrollY);
    void Die();
    void Patrol(int32_t ScrollX);
};

// The frog man's record. States (and the image each draws): 0 walk, 1 close, 2 wait.
struct TFrogmanSlot : TAnimTables<3> {
    bool Active = false;
    bool Dropping = false;  // still falling into the scene
    int32_t DropY = 0;      // height of the falling picture
    int32_t DropEndY = 0;   // where the fall ends
    int32_t MissileLock = 0;
    int32_t Points = 0;
    bool Reverse = false;   // facing right and drawn mirrored
    int32_t RestTimer = 0;  // frames waited
    int32_t RestTime = 0;   // length of the current wait
    int32_t HitPoints = 0;
    int32_t Damage = 0;
    int32_t Variant = 0;
    int32_t State = 0;
    int32_t FlashTimer = 0;
    int32_t X = 0, Y = 0;
    int32_t Width = 0, Height = 0;  // image 0's
    int32_t Speed = 0;
};

class TFrogman : public TBossPool<TFrogmanSlot> {
public:
    static constexpr int32_t StartPoints = 6000;
    static constexpr int32_t StartHitPoints = 2000;

    TFrogman(TDXDraw* DXDraw, TExplode* Explode, TJewel* Jewel);
    ~TFrogman();
    TFrogman(const TFrogman&) = delete;
    TFrogman& operator=(const TFrogman&) = delete;

    // Loads "frogman.spr" (0 walk, 1 close, 2 wait) and "frogmand.spr" (image 0 the falling frog man,
    // also his debris), and resets the object.
    void LoadSprites(const std::string& DataPath);
    // Clears the records only: the module's health report belongs to the machine.
    void Reset();
    // Plays no music and sets no flag.
    void Spawn(int32_t X, int32_t Y, int32_t DropY, int32_t DropEndY, int32_t Speed, int32_t Damage);
    void Process(int32_t ScrollX, int32_t ScrollY);

private:
    void Drop(TFrogmanSlot& S, int32_t ScrollX, int32_t ScrollY);
    void Act(TFrogmanSlot& S, int32_t ScrollX, int32_t ScrollY);
};
