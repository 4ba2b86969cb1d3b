/*
 * Shared steps of an enemy's frame: player contact, hit effects, missile lock, flash countdown,
 * leaving the screen and flung debris. The caller's state is changed by reference or returned,
 * while the player is the global Player. Helpers that use random numbers draw them before testing
 * for a missing object, so the random sequence is the same with or without it.
 */
#include "enemies/enemy_common.h"

#include "engine/tile_map.h"
#include "game/explode.h"
#include "game/jewels.h"

namespace {

constexpr int32_t SparkAnim = 5;
constexpr int32_t DebrisAnim = -1;
constexpr int32_t JewelColours = 5;

}  // namespace

bool TouchPlayer(const TBox& Box, int32_t Damage) {
    if (BoxHit(Player.PlayerX, Player.PlayerY, Player.PlayerW, Player.PlayerH, Box.X, Box.Y, Box.W, Box.H) != 1)
        return false;
    Player.Hurt = true;
    // Not held at zero: a Health of 5 less a Damage of 10 leaves -5.
    Player.Health -= Damage;
    return true;
}

void HitSpark(TExplode* Explode, int32_t X, int32_t Y) {
    // The first draw goes to Y and the second to X; swapping them changes where sparks land for a
    // given sequence.
    const int32_t a = Random(50);
    const int32_t b = Random(50);
    if (Explode) Explode->AddExplosion(X - b, Y - a, 0, 0, SparkAnim, 0, nullptr, 0);
}

void MissileBurst(TExplode* Explode, int32_t X, int32_t Y) { BurstAt(Explode, X - 25, Y - 30, 0); }

// Each axis moves by the difference of two draws, so repeated shakes favour no direction: 3 then 1
// gives +2.
void HitShake(int32_t& X, int32_t& Y) {
    X += Random(4);
    Y += Random(4);
    X -= Random(4);
    Y -= Random(4);
}

void DrawPattern(TVSprite* Sprite, int32_t X, int32_t Y, int32_t Variant, int32_t Image, int32_t Frame) {
    if (!Sprite) return;
    Sprite->Place(X, Y, Variant, Image, Frame);
    Sprite->Draw();
}

int32_t HoldMissile(TWeapon* Weapon, int32_t Lock, const TBox& Box) {
    if (!Weapon) return -1;
    // The caller stores the result as its next Lock; -1 makes the following call ask for a missile
    // again.
    if (Lock == -1) Lock = Weapon->LockMissile();
    return Weapon->TargetMissile(Lock, Box.X, Box.Y, Box.W, Box.H);
}

void RunFlash(int32_t& FlashTimer, int32_t& Variant, int32_t RestVariant) {
    if (FlashTimer > 0) FlashTimer -= 1;
    if (FlashTimer == 0) Variant = RestVariant;
}

bool LeftScreen(int32_t X, int32_t Width, int32_t ScrollX, bool MovingRight) {
    return MovingRight ? X > ScrollX + ScreenWidth : X < ScrollX - Width;
}

int32_t RandomSign() { return Random(2) == 0 ? -1 : 1; }

void FlingDebris(TExplode* Explode, TVSprite* DebrisSprite, int32_t X, int32_t Y, int32_t DX, int32_t DY,
                 int32_t Image) {
    if (Explode) Explode->AddExplosion(X, Y, DX, DY, DebrisAnim, 0, DebrisSprite, Image);
}

void FlingSigned(TExplode* Explode, TVSprite* DebrisSprite, int32_t X, int32_t Y, int32_t Sign, int32_t SpreadX,
                 int32_t AddX, int32_t SpreadY, int32_t AddY, int32_t Image) {
    // AddX goes in before the sign: a draw of 3 with AddX 2 and Sign -1 gives -5.
    const int32_t dx = Random(SpreadX) + AddX;
    const int32_t dy = Random(SpreadY) + AddY;
    FlingDebris(Explode, DebrisSprite, X, Y, Sign * dx, dy, Image);
}

void FlingSideways(TExplode* Explode, TVSprite* DebrisSprite, int32_t X, int32_t Y, int32_t SpreadX, int32_t AddX,
                   int32_t SpreadY, int32_t AddY, int32_t Image) {
    const int32_t sign = RandomSign();
    FlingSigned(Explode, DebrisSprite, X, Y, sign, SpreadX, AddX, SpreadY, AddY, Image);
}

void BurstAt(TExplode* Explode, int32_t X, int32_t Y, int32_t Size) {
    if (Explode) Explode->Burst(X, Y, Size);
}

void DropJewel(TJewel* Jewel, int32_t X, int32_t Y) {
    const int32_t Type = Random(JewelColours);
    if (Jewel) Jewel->Spawn(X, Y, Type);
}
