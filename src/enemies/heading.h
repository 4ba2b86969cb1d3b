// The heading steering shared by the homing missile and the homing and wandering fliers: 32 headings,
// 0 to 31 clockwise from straight up, the even ones being the codes of the direction table; and the
// first steps and the one-piece death of the fliers.
#pragma once
#include <cstdint>

#include "enemies/enemy_common.h"

constexpr int32_t HeadingCount = 32;

// The core fields with a heading: the record every kind that steers on the headings derives from.
struct THeadingSlot : TSlotCore {
    int32_t Direction = 0;      // heading, 0 to 31
    int32_t WantDirection = 0;  // the heading it turns toward
    int32_t DX = 0, DY = 0;     // step of the last even heading
};

// One turn step from Direction toward Want the shorter way round, wrapped into 0..31.
inline int32_t TurnHeading(int32_t Direction, int32_t Want) {
    int32_t d = TurnToward(Direction, Want, HeadingCount);
    if (d >= HeadingCount) d = 0;
    if (d < 0) d = HeadingCount - 1;
    return d;
}

// The heading from the centre of the slot's picture toward a box.
template <class Slot>
int32_t AimFromCentre(const Slot& S, int32_t X, int32_t Y, int32_t W, int32_t H) {
    return AimDirection(S.X + S.Width / 2, S.Y + S.Height / 2, X, Y, W, H);
}
template <class Slot>
int32_t AimAtPlayer(const Slot& S) {
    return AimFromCentre(S, Player.PlayerX, Player.PlayerY, Player.PlayerW, Player.PlayerH);
}

// One step along the heading: an even heading loads its step from the direction table, an odd one
// keeps the last; the position moves by DX div XDiv, DY div YDiv (truncating toward zero).
template <class Slot>
void StepHeading(Slot& S, int32_t XDiv, int32_t YDiv) {
    DirVector(S.Direction, S.DX, S.DY);
    S.X += S.DX / XDiv;
    S.Y += S.DY / YDiv;
}

// A wanderer's steering: every AimPeriod frames a new target, a 32 x 32 box at a random point of the
// screen's upper part (Random(RangeY) down drawn before Random(600) across); then one turn step
// toward the last target. The caller then moves along the heading.
template <class Slot>
void WanderTurn(Slot& S, int32_t ScrollX, int32_t ScrollY, int32_t RangeY) {
    S.AimTimer += 1;
    if (S.AimTimer >= S.AimPeriod) {
        S.AimTimer = 0;
        const int32_t ty = Random(RangeY);
        const int32_t tx = Random(600);
        S.WantDirection = AimFromCentre(S, ScrollX + 40 + tx, ScrollY + 60 + ty, 32, 32);
    }
    S.Direction = TurnHeading(S.Direction, S.WantDirection);
}

// The homing missile's steering: the launch heading is kept until the first aim at the player on the
// 30th frame, then aimed again every 15 frames; one turn step a frame, the frame drawn is the
// heading, and the step is half the table's.
template <class Slot>
void SteerAsMissile(Slot& S) {
    S.Age += 1;
    if (S.AimTimer >= 15 && S.Age >= 30) {
        S.WantDirection = AimAtPlayer(S);
        S.AimTimer = 0;
    }
    S.AimTimer += 1;
    S.Direction = TurnHeading(S.Direction, S.WantDirection);
    S.Frame = S.Direction;
    StepHeading(S, 2, 2);
}

// The first steps of a flier's frame, for the kinds that never leave the screen: contact (a kind that
// dies on contact loses its hit points), hits by shots and missiles with the hit shake, the picture
// (image Image, frame Frame), the missile lock and the flash. When the hit points are gone the slot is
// freed and scored, and true is returned: the caller then makes the kind's death effects.
template <class Pool, class Slot>
bool FlierFront(Pool& P, Slot& S, const TBox& Box, int32_t ScrollX, int32_t ScrollY, int32_t Image,
                bool DiesOnContact = false) {
    RunBody(P, S, Box, ScrollX, ScrollY, {.Shake = true, .DiesOnContact = DiesOnContact, .Image = Image});
    if (S.HitPoints > 0) return false;
    KillSlot(P.Weapon, S, P.Count);
    return true;
}

// The death of a flier that flings one debris piece: image 0 from (X + DebrisX, Y + DebrisY) with
// the step (s x Random(Spread), Random(Drop) + Lift), a burst, then its jewels.
struct TOnePieceDeath {
    int32_t DebrisX, DebrisY;
    int32_t Spread, Drop, Lift;
    int32_t BurstX, BurstY, BurstSize;
    int32_t JewelCount;
    struct {
        int32_t X, Y;
    } Jewels[5];
};

// The debris piece of such a death, drawn in the order sign, step across, step down.
template <class Pool, class Slot>
void FlingOnePiece(Pool& P, const Slot& S, const TOnePieceDeath& D) {
    FlingSideways(P.Explode, P.DebrisSprite.get(), S.X + D.DebrisX, S.Y + D.DebrisY, D.Spread, 0, D.Drop, D.Lift, 0);
}
template <class Pool, class Slot>
void DropJewels(Pool& P, const Slot& S, const TOnePieceDeath& D) {
    for (int32_t i = 0; i < D.JewelCount; ++i) DropJewel(P.Jewel, S.X + D.Jewels[i].X, S.Y + D.Jewels[i].Y);
}
// The piece, the burst, the jewels.
template <class Pool, class Slot>
void DieInOnePiece(Pool& P, const Slot& S, const TOnePieceDeath& D) {
    FlingOnePiece(P, S, D);
    BurstAt(P.Explode, S.X + D.BurstX, S.Y + D.BurstY, D.BurstSize);
    DropJewels(P, S, D);
}
