#include "enemies/vehicles.h"

#include "enemies/homing_fliers.h"
#include "engine/geometry.h"
#include "engine/tile_map.h"
#include "game/explode.h"
#include "game/weapons.h"

namespace {

// Enemy shot images: 4 a cannon shell, 7 a small bolt.
constexpr int32_t ShellImage = 4;
constexpr int32_t BoltImage = 7;

// The smoke puff of the explosion set.
constexpr int32_t SmokeAnim = 6;

// The transporter's bots take this much of the player's health on contact.
constexpr int32_t BotDamage = 30;

// Fires one enemy shot when the level has given the kind its weapon object.
void Fire(TWeapon* Weapon, int32_t X, int32_t Y, int32_t DX, int32_t DY, int32_t Image, int32_t Damage, int32_t InsetX,
          int32_t InsetY, int32_t InsetW, int32_t InsetH) {
    if (Weapon) Weapon->AddEnemyShot(X, Y, DX, DY, Image, Damage, InsetX, InsetY, InsetW, InsetH);
}

}  // namespace

// ---- wheel gunner ----

void TWheelGunner::Spawn(int32_t X, int32_t Y, int32_t Speed, int32_t Damage) {
    SpawnSlot(X, Y, Speed, Damage, 300, 100);
}

void TWheelGunner::Process(int32_t ScrollX, int32_t ScrollY) {
    ForEachLive([&](TEnemySlot& S) {
        const TBox Box = S.Frame % 2 != 0 ? InsetBox(S, 24, 70, -170, -100) : InsetBox(S, 96, 20, -128, -40);
        CommonBody(S, Box, ScrollX, ScrollY);
        if (CommonLeaveOrDeath(S, ScrollX, false)) {
            FlingSideways(S.X, S.Y, 4, 0, 5, 5, 0);
            Burst(S.X, S.Y, 1);
            Burst(S.X + 128, S.Y, 1);
            Burst(S.X + 72, S.Y, 2);
            DropJewel(S.X + 60, S.Y + 16);
        }
        S.X -= S.Speed;
        // The cannon goes off as the animation reaches frame 7, from the moved position.
        if (StepFrame(S) && S.Frame == 7) Fire(Weapon, S.X + 64, S.Y + 72, -12, 0, ShellImage, 10, 4, 4, 8, 8);
        if (S.Frame >= S.NumFrames) S.Frame = 0;
    });
}

// ---- buggy ----

void TBuggy::Spawn(int32_t X, int32_t Y, int32_t Speed, int32_t Damage) { SpawnSlot(X, Y, Speed, Damage, 200, 50); }

void TBuggy::Process(int32_t ScrollX, int32_t ScrollY) {
    ForEachLive([&](TEnemySlot& S) {
        const TBox Box = S.Frame % 2 != 0 ? InsetBox(S, 24, 80, -150, -120) : InsetBox(S, 96, 30, -128, -60);
        CommonBody(S, Box, ScrollX, ScrollY);
        if (CommonLeaveOrDeath(S, ScrollX, false)) {
            const int32_t dy = Random(3);
            Debris(S.X, S.Y, 0, dy + 6, 2);
            for (int i = 0; i < 2; ++i) FlingSideways(S.X, S.Y + 120, 8, 0, 5, 6, 0);
            for (int i = 0; i < 2; ++i) FlingSideways(S.X + 150, S.Y + 100, 8, 0, 5, 6, 1);
            Burst(S.X + 10, S.Y + 30, 1);
            Burst(S.X + 98, S.Y + 30, 1);
            Burst(S.X + 42, S.Y + 30, 2);
            DropJewel(S.X + 40, S.Y + 40);
            DropJewel(S.X + 80, S.Y + 40);
            DropJewel(S.X + 120, S.Y + 40);
        }
        S.X -= S.Speed;
        if (Animate(S)) Fire(Weapon, S.X + 64, S.Y + 36, -16, 0, ShellImage, 6, 4, 4, 8, 8);
    });
}

// ---- big mech ----

void TBigMech::Spawn(int32_t X, int32_t Y, int32_t Speed, int32_t Damage) { SpawnSlot(X, Y, Speed, Damage, 800, 200); }

void TBigMech::Process(int32_t ScrollX, int32_t ScrollY) {
    ForEachLive([&](TEnemySlot& S) {
        const TBox Box = S.Frame % 2 != 0 ? InsetBox(S, 50, 100, -100, -230) : InsetBox(S, 110, 50, -184, -80);
        CommonBody(S, Box, ScrollX, ScrollY);
        if (CommonLeaveOrDeath(S, ScrollX, false)) {
            FlingSideways(S.X + 69, S.Y + 16, 5, 2, 5, 5, 0);
            for (int i = 0; i < 2; ++i) FlingSideways(S.X + 18, S.Y + 64, 5, 2, 5, 6, 1);
            for (int i = 0; i < 2; ++i) FlingSideways(S.X + 140, S.Y + 84, 5, 2, 5, 6, 2);
            for (int i = 0; i < 2; ++i) FlingSideways(S.X + 104, S.Y + 115, 5, 2, 5, 6, 3);
            Burst(S.X + 16, S.Y + 40, 1);
            Burst(S.X + 128, S.Y + 40, 1);
            Burst(S.X + 72, S.Y + 120, 2);
            DropJewel(S.X + 100, S.Y + 120);
            DropJewel(S.X + 120, S.Y + 60);
            DropJewel(S.X + 140, S.Y + 120);
            DropJewel(S.X + 120, S.Y + 160);
        }
        S.X -= S.Speed;
        // The upper gun bolts on frames 5 and 11, the lower cannon on frame 7, each tested before the wrap.
        if (StepFrame(S)) {
            if (S.Frame == 5 || S.Frame == 11) Fire(Weapon, S.X + 56, S.Y + 80, -16, 0, BoltImage, 5, 4, 4, 4, 4);
            if (S.Frame == 7) Fire(Weapon, S.X + 10, S.Y + 96, -12, 0, ShellImage, 10, 4, 4, 8, 8);
        }
        if (S.Frame >= S.NumFrames) S.Frame = 0;
    });
}

// ---- transporter ----

void TTrans::Spawn(int32_t X, int32_t Y, int32_t Speed, int32_t Damage) { SpawnSlot(X, Y, Speed, Damage, 400, 100); }

void TTrans::Process(int32_t ScrollX, int32_t ScrollY) {
    ForEachLive([&](TTransSlot& S) {
        const TBox Box = InsetBox(S, 32, 40, -64, -70);
        CommonBody(S, Box, ScrollX, ScrollY, {.Shake = true});
        if (CommonLeaveOrDeath(S, ScrollX, false)) {
            Fling(S.X, S.Y + 16, -1, 6, 0, 6, 7, 0);
            for (int32_t piece = 1; piece <= 3; ++piece)
                FlingSideways(S.X + 128, S.Y + 32 * (piece - 1), 6, 0, 6, 7, piece);
            Burst(S.X + 64, S.Y, 2);
            Burst(S.X + 32, S.Y, 1);
            DropJewel(S.X + 128, S.Y + 32);
        }
        S.X -= S.Speed;
        // Back and forth, unlike AnimateBackAndForth turning at frame -1: the last and the first frame
        // each show for two steps at the turn.
        S.FrameTimer += 1;
        if (S.FrameTimer >= S.FrameDelay) {
            S.FrameTimer = 0;
            S.Frame += S.Backward ? -1 : 1;
        }
        if (S.Frame >= S.NumFrames) {
            S.Frame = S.NumFrames - 1;
            S.Backward = true;
        }
        if (S.Frame < 0) {
            S.Frame = 0;
            S.Backward = false;
        }
        // Shots and bots come at fixed points of the path (C++ % keeps the sign of X, so a negative X
        // never matches), also in the frame the transporter was removed.
        if (S.X % 40 == 1) Fire(Weapon, S.X - 8, S.Y + 92, -4, 3, ShellImage, 10, 4, 4, 8, 8);
        if (S.X % 32 == 1 && Bgbot) Bgbot->Spawn(S.X + 128, S.Y + 64, BotDamage);
    });
}

// ---- big rocket ----

void TBigRocket::Spawn(int32_t X, int32_t Y, int32_t Speed, int32_t Damage) {
    SpawnSlot(X, Y, Speed, Damage, 400, 100);
}

void TBigRocket::Process(int32_t ScrollX, int32_t ScrollY) {
    ForEachLive([&](TBigRocketSlot& S) {
        const TBox Box = InsetBox(S, 10, 14, -20, -20);
        // It blows up on the player: its score and effects follow below, in this frame.
        CommonBody(S, Box, ScrollX, ScrollY, {.Shake = true, .DiesOnContact = true});
        if (CommonLeaveOrDeath(S, ScrollX, true)) {
            Burst(S.X + 12, S.Y - 32, 2);
            Fling(S.X + 60, S.Y + 4, 1, 6, 4, 8, 8, 0);
            Fling(S.X + 4, S.Y + 4, -1, 6, 4, 8, 8, 1);
            for (const int32_t jx : {12, 24, 36, 52, 64}) DropJewel(S.X + jx, S.Y + 16);
        }
        StepFrame(S);
        // A puff from the tail in its fourth frame and every third frame after.
        if (S.SmokeTimer == 3) {
            const int32_t speed = Random(4);
            const int32_t height = Random(8);
            if (Explode) Explode->AddExplosion(S.X + 3, S.Y + 10 + height, -(speed + 4), 0, SmokeAnim, 0, nullptr, 0);
            S.SmokeTimer = 0;
        }
        S.SmokeTimer += 1;
        if (S.Frame >= S.NumFrames) S.Frame = 0;
        S.X += S.Speed;
    });
}
