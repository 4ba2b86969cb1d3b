#include "enemies/ground_followers.h"

#include "engine/collision_map.h"
#include "engine/tile_map.h"
#include "game/explode.h"
#include "game/weapons.h"

namespace {

// The H-man's gun: a shot of image 4 and damage 5 every 64 frames while it shows its far image.
constexpr int32_t HmanFireEvery = 64;
constexpr int32_t HmanShotImage = 4;
constexpr int32_t HmanShotDamage = 5;
// Nearer than this (and the player to its left) it shows its close image.
constexpr int32_t HmanCloseRange = 160;

enum THmanImage : int32_t { HmanWalking = 0, HmanFar = 1, HmanClose = 2 };

}  // namespace

// ---- wheelie ----

void TWheelie::Spawn(int32_t X, int32_t Y, int32_t Speed, int32_t Damage) { SpawnSlot(X, Y, Speed, Damage, 120, 30); }

void TWheelie::Process(int32_t ScrollX, int32_t ScrollY) {
    ForEachLive([&](TEnemySlot& S) {
        const TBox Box = InsetBox(S, 30, 26, -60, -46);
        CommonHits(S, Box);
        // Onto the ground after the hits: they were tested where it stood before.
        SnapToGround(S.X, S.Y, S.Width, S.Height);
        CommonShow(S, Box, ScrollX, ScrollY);
        if (CommonLeaveOrDeath(S, ScrollX, false)) {
            // Three pieces sharing one sign: once a piece turns it negative, it stays so.
            struct TPiece {
                int32_t DX, DY, Image;
            };
            constexpr TPiece Pieces[3] = {{16, 64, 0}, {16, 16, 1}, {16, 32, 2}};
            int32_t sign = 1;
            for (const TPiece& P : Pieces) {
                StickySign(sign);
                Fling(S.X + P.DX, S.Y + P.DY, sign, 6, 0, 8, 6, P.Image);
            }
            Burst(S.X - 20, S.Y, 1);
            DropJewel(S.X + 48, S.Y + 48);
        }
        S.X -= S.Speed;
        Animate(S);
    });
}

// ---- mine robot ----

void TMinebot::Spawn(int32_t X, int32_t Y, int32_t Speed, int32_t Damage) { SpawnSlot(X, Y, Speed, Damage, 120, 30); }

void TMinebot::Process(int32_t ScrollX, int32_t ScrollY) {
    ForEachLive([&](TEnemySlot& S) {
        const TBox Box = InsetBox(S, 16, 16, -32, -32);
        // The mine goes off on touching the player.
        CommonHits(S, Box, {.DiesOnContact = true});
        SnapToGround(S.X, S.Y, S.Width, S.Height);
        CommonShow(S, Box, ScrollX, ScrollY);
        if (CommonLeaveOrDeath(S, ScrollX, false)) {
            FlingSideways(S.X, S.Y, 6, 0, 8, 6, 0);
            Burst(S.X - 40, S.Y - 32, 2);
            Burst(S.X - 20, S.Y - 16, 1);
            Burst(S.X, S.Y, 0);
            DropJewel(S.X, S.Y + 16);
        }
        S.X -= S.Speed;
        Animate(S);
    });
}

// ---- H-man ----

void THman::Spawn(int32_t X, int32_t Y, int32_t Speed, int32_t Damage) {
    THmanSlot* S = SpawnSlot(X, Y, Speed, Damage, 500, 150);
    if (!S) return;
    S->Image = HmanWalking;
}

void THman::Process(int32_t ScrollX, int32_t ScrollY) {
    ForEachLive([&](THmanSlot& S) {
        const TBox Box = InsetBox(S, 56, 32, -64, -52);
        // Close up it leans in: contact is tested against a box of its own.
        TouchPlayer(S.Image == HmanClose ? InsetBox(S, 32, 32, -42, -100) : Box, S.Damage);
        Hits(S, Box, 1, false);
        SnapToGround(S.X, S.Y, S.Width + 48, S.Height - 8);
        CommonShow(S, Box, ScrollX, ScrollY, {.Image = S.Image});
        if (CommonLeaveOrDeath(S, ScrollX, false)) {
            FlingSideways(S.X + 32, S.Y, 6, 0, 7, 7, 0);
            Burst(S.X + 8, S.Y + 8, 1);
            DropJewel(S.X + 64, S.Y + 48);
        }
        S.X -= S.Speed;
        // The image is chosen anew only at the end of an animation cycle; a later test overrides an
        // earlier one, and between the two ranges the image stays as it was.
        if (Animate(S)) {
            const int32_t gap = S.X - Player.PlayerX;
            if (gap <= HmanCloseRange && S.X > Player.PlayerX) S.Image = HmanClose;
            if (gap > HmanCloseRange && S.X > Player.PlayerX) S.Image = HmanFar;
            if (S.X + S.Width / 2 < Player.PlayerX) S.Image = HmanWalking;
        }
        // Far away and on the screen it fires; the count holds while it shows another image.
        if (S.Image == HmanFar && S.X < ScrollX + ScreenWidth) {
            S.FireTimer += 1;
            if (S.FireTimer >= HmanFireEvery) {
                S.FireTimer = 0;
                if (Weapon) Weapon->AddEnemyShot(S.X, S.Y + 42, -4, 0, HmanShotImage, HmanShotDamage, 4, 4, 8, 8);
                if (Explode) Explode->AddExplosion(S.X - 44, S.Y + 14, 0, 0, 5, 0, nullptr, 0);
            }
        }
    });
}
