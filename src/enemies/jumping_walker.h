// The jumping melee walker: a small walker that hunts the player on foot, turning about when the
// player gets behind it, striking when close and leaping from a middle distance.
#pragma once
#include <cstdint>
#include <string>

#include "enemies/enemy_common.h"

// Room for one set of animation fields per image; images 0 to 3 are used.
constexpr int MinionStateEntries = 13;

// The minion's record. Each state's image keeps its own size and animation, indexed by State.
struct TMinionSlot {
    bool Active = false;
    int32_t MissileLock = 0;
    int32_t Points = 0;
    bool Reverse = false;     // walking right and drawn mirrored
    int32_t WalkTimer = 0;    // frames walked since the last change of state
    int32_t AttackTimer = 0;  // frames in the current close attack
    int32_t JumpCounter = 0;  // frames spent leaping since the last completed turn; 0 allows a leap
    bool Falling = false;     // the leap is coming down
    int32_t HitPoints = 0;
    int32_t Damage = 0;
    int32_t Variant = 0;
    int32_t State = 0;  // 0 walk, 1 turn, 2 attack, 3 jump; also the image drawn
    int32_t FlashTimer = 0;
    int32_t X = 0, Y = 0;
    int32_t GroundY = 0;  // where it was spawned: it never goes lower and sinks back to it
    int32_t Width[MinionStateEntries] = {}, Height[MinionStateEntries] = {};
    int32_t Frame[MinionStateEntries] = {}, NumFrames[MinionStateEntries] = {};
    int32_t FrameTimer[MinionStateEntries] = {}, FrameDelay[MinionStateEntries] = {};
    int32_t Speed = 0;
};

// "minion.spr": image 0 walks, 1 turns, 2 attacks, 3 jumps.
class TMinion : public TEnemyPool<TMinionSlot, 10> {
public:
    enum : int32_t { Walking = 0, Turning = 1, Attacking = 2, Jumping = 3 };

    TMinion(TDXDraw* DXDraw, TExplode* Explode, TJewel* Jewel) : TEnemyPool(DXDraw, Explode, Jewel, "minion") {}

    void Spawn(int32_t X, int32_t Y, int32_t Speed, int32_t Damage);
    void Process(int32_t ScrollX, int32_t ScrollY);

private:
    void Walk(TMinionSlot& S);
    void Turn(TMinionSlot& S);
    void Attack(TMinionSlot& S);
    void Jump(TMinionSlot& S);
};
