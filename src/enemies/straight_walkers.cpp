/*
 * Moves ground enemies across the level in a straight line, left or, for the kinds with a Reverse
 * flag, right. Spawn fills a slot, and Process gives each live slot its turn: hit box and body,
 * then leaving or death with its debris and jewel, then the step and the animation. Removal does
 * not cut the turn short, so the remaining steps still run in that frame.
 */
#include "enemies/straight_walkers.h"

#include "engine/tile_map.h"
#include "game/weapons.h"

namespace {

// The tri-mech's fan: three shots of image 7, damage 3, from the gun at its front.
constexpr int32_t FanImage = 7;
constexpr int32_t FanDamage = 3;

// The muzzle's offset from the slot's X and Y, and the shot's vertical speed.
struct TFanShot {
    int32_t X, Y, DY;
};
// The middle shot starts farthest forward: at 114 against 100 facing right, at 0 against 4 facing
// left.
constexpr TFanShot FanRight[3] = {{100, 17, -1}, {114, 33, 0}, {100, 47, 1}};
constexpr TFanShot FanLeft[3] = {{4, 17, -1}, {0, 33, 0}, {4, 47, 1}};

}  // namespace

// ---- worm ----

void TWorm::Spawn(int32_t X, int32_t Y, int32_t Speed, int32_t Damage) { SpawnSlot(X, Y, Speed, Damage, 200, 30); }

void TWorm::Process(int32_t ScrollX, int32_t ScrollY) {
    ForEachLive([&](TEnemySlot& S) {
        // The last two values are added to the image's size, so they are negative to shrink it: 32
        // px in on the left leaves 40 on the right.
        const TBox Box = InsetBox(S, 32, 20, -72, -40);
        CommonBody(S, Box, ScrollX, ScrollY);
        if (CommonLeaveOrDeath(S, ScrollX, false)) {
            FlingSideways(S.X, S.Y, 4, 0, 5, 5, 0);
            Burst(S.X + 32, S.Y - 32, 1);
            DropJewel(S.X + 60, S.Y + 16);
        }
        // It stays put in the first four frames of its animation.
        if (S.Frame >= 4) S.X -= S.Speed;
        // Animating after the step means the frame tested above is the one the body was handled
        // with this turn.
        Animate(S);
    });
}

// ---- rhino man ----

void TRhinoman::Spawn(int32_t X, int32_t Y, int32_t Speed, int32_t Damage, bool Reverse) {
    TReversibleSlot* S = SpawnSlot(X, Y, Speed, Damage, 100, 20, Reverse ? 2 : 0);
    if (!S) return;
    S->Reverse = Reverse;
}

void TRhinoman::Process(int32_t ScrollX, int32_t ScrollY) {
    ForEachLive([&](TReversibleSlot& S) {
        const TBox Box = InsetBox(S, 30, 26, -60, -46);
        CommonBody(S, Box, ScrollX, ScrollY, {.Mirrored = S.Reverse});
        if (CommonLeaveOrDeath(S, ScrollX, S.Reverse)) {
            Debris(S.X, S.Y, 0, 6, 0);
            Burst(S.X - 16, S.Y - 16, 1);
            DropJewel(S.X + 48, S.Y + 48);
        }
        S.X += S.Reverse ? S.Speed : -S.Speed;
        Animate(S);
    });
}

// ---- tri-mech ----

void TTriMech::Spawn(int32_t X, int32_t Y, int32_t Speed, int32_t Damage, bool Reverse) {
    TReversibleSlot* S = SpawnSlot(X, Y, Speed, Damage, 150, 50, Reverse ? 2 : 0);
    if (!S) return;
    S->Reverse = Reverse;
}

void TTriMech::Process(int32_t ScrollX, int32_t ScrollY) {
    ForEachLive([&](TReversibleSlot& S) {
        const TBox Box = InsetBox(S, 35, 26, -70, -46);
        CommonBody(S, Box, ScrollX, ScrollY, {.Mirrored = S.Reverse});
        if (CommonLeaveOrDeath(S, ScrollX, S.Reverse)) {
            Debris(S.X, S.Y, 0, 8, 0);
            Burst(S.X, S.Y, 1);
            DropJewel(S.X + 48, S.Y + 48);
        }
        S.X += S.Reverse ? S.Speed : -S.Speed;
        // The fan goes off when the cycle wraps, also in the frame the instance was removed.
        if (Animate(S) && Weapon) {
            // Animate was called first in the condition, so the cycle runs on even without a
            // Weapon. X has already moved, and the offsets count from its new value.
            const TFanShot* Fan = S.Reverse ? FanRight : FanLeft;
            const int32_t DX = S.Reverse ? 8 : -8;
            for (int i = 0; i < 3; ++i)
                Weapon->AddEnemyShot(S.X + Fan[i].X, S.Y + Fan[i].Y, DX, Fan[i].DY, FanImage, FanDamage, 4, 4, 4, 4);
        }
    });
}

// ---- mini ----

void TMini::Spawn(int32_t X, int32_t Y, int32_t Speed, int32_t Damage) { SpawnSlot(X, Y, Speed, Damage, 120, 30); }

void TMini::Process(int32_t ScrollX, int32_t ScrollY) {
    ForEachLive([&](TEnemySlot& S) {
        // Both boxes have the same size and only change place: on odd frames 80 px from the left
        // and 16 from the top, on even ones 16 from the left and 40 from the top.
        const TBox Box = S.Frame % 2 != 0 ? InsetBox(S, 80, 16, -120, -46) : InsetBox(S, 16, 40, -120, -46);
        CommonBody(S, Box, ScrollX, ScrollY, {.Shake = true});
        if (CommonLeaveOrDeath(S, ScrollX, false)) {
            Debris(S.X + 64, S.Y, 0, 6, 0);
            for (int i = 0; i < 2; ++i) FlingSideways(S.X, S.Y + 16, 5, 0, 5, 6, 1);
            Burst(S.X + 32, S.Y - 48, 1);
            DropJewel(S.X + 72, S.Y + 16);
        }
        S.X -= S.Speed;
        Animate(S);
    });
}
