/*
 * Runs five kinds of flying enemy that share one record type and one frame sequence and differ
 * mainly in numbers, shot patterns and death effects. Spawn claims a slot and sets how often it
 * picks a new wander target. Process then visits each live slot: FlierFront comes first and its
 * result decides whether the death effects run, AnimateAndFire advances the animation and calls
 * the kind's firing code, and Wander steers and moves last. Shots therefore leave from the
 * position the slot had before this frame's steering move. FireCycle in the slot carries the
 * volley count from one pass to the next.
 */
#include "enemies/wandering_fliers.h"

#include "enemies/enemy_missile.h"
#include "game/weapons.h"

namespace {

// The last number before the inner braces equals the count of points listed inside them: one here,
// three for the fly mech and the carrier.
constexpr TOnePieceDeath FacebotDeath{8, 0, 4, 5, 6, 0, -16, 1, 1, {{32, 24}}};
constexpr TOnePieceDeath DroneMLDeath{8, 0, 4, 5, 8, 0, -16, 1, 1, {{56, 24}}};
constexpr TOnePieceDeath CFlyMechDeath{0, 0, 4, 5, 8, 32, 0, 1, 3, {{32, 32}, {64, 32}, {96, 32}}};
// The carrier's first piece; its second is flung on its own.
constexpr TOnePieceDeath GbotcarrierDeath{0, 0, 4, 6, 8, 30, 8, 2, 3, {{60, 60}, {80, 60}, {100, 60}}};

struct TOffset {
    int32_t X, Y;
};
// Where the blob pod's three debris images are flung from.
constexpr TOffset BlobpodPieces[3] = {{32, 16}, {16, 0}, {40, 32}};

// The animation; each step from frame 2 to frame 3 is a pass, on which OnPass fires.
template <class OnPass>
void AnimateAndFire(TWandererSlot& S, OnPass&& Pass) {
    S.FrameTimer += 1;
    if (S.FrameTimer >= S.FrameDelay) {
        S.FrameTimer = 0;
        S.Frame += 1;
        // Tested inside the timer branch, so a pass fires once although frame 3 stays up for
        // FrameDelay calls. It also comes before the wrap below. With 8 frames and a delay of 4,
        // passes are 32 calls apart.
        if (S.Frame == 3) Pass();
    }
    if (S.Frame >= S.NumFrames) S.Frame = 0;
}

// The volley rhythm of a pass: true on the fifth pass and on every fourth after it.
bool VolleyDue(TWandererSlot& S) {
    // FireCycle reads 0, 1, 2, 3, 4 over the first five passes. The reset is followed by the
    // increment, so the next count starts at 1 and needs only four passes. Each call counts as a
    // pass, so call it once per pass.
    const bool due = S.FireCycle == 4;
    if (due) S.FireCycle = 0;
    S.FireCycle += 1;
    return due;
}

// The wanderer's steering and the move.
void Wander(TWandererSlot& S, int32_t ScrollX, int32_t ScrollY, int32_t RangeY, int32_t XDiv, int32_t YDiv) {
    // Turning comes first so that the move already follows the new heading.
    WanderTurn(S, ScrollX, ScrollY, RangeY);
    StepHeading(S, XDiv, YDiv);
}

}  // namespace

// ---- face bot ----

void TFacebot::Spawn(int32_t X, int32_t Y, int32_t Damage) {
    // SpawnSlot can return null, in which case the request is dropped and there is no period to
    // set.
    if (TWandererSlot* S = SpawnSlot(X, Y, 0, Damage, 200, 60)) S->AimPeriod = 30;
}

void TFacebot::Process(int32_t ScrollX, int32_t ScrollY) {
    ForEachLive([&](TWandererSlot& S) {
        // A true result does not end the callback: the animation, a due volley and the move still
        // run for this slot in the same frame.
        if (FlierFront(*this, S, InsetBox(S, 40, 4, -80, -72), ScrollX, ScrollY, 0))
            DieInOnePiece(*this, S, FacebotDeath);
        AnimateAndFire(S, [&] {
            // VolleyDue stands first so that the count advances even while Weapon is null.
            if (VolleyDue(S) && Weapon) {
                Weapon->AddEnemyShot(S.X - 2, S.Y + 52, -8, 8, 4, 10, 4, 4, 8, 8);
                Weapon->AddEnemyShot(S.X + 110, S.Y + 52, 8, 8, 4, 10, 4, 4, 8, 8);
            }
        });
        Wander(S, ScrollX, ScrollY, 100, 2, 2);
    });
}

// ---- drone missile launcher ----

void TDroneML::Spawn(int32_t X, int32_t Y, int32_t Damage) {
    if (TWandererSlot* S = SpawnSlot(X, Y, 0, Damage, 120, 30)) S->AimPeriod = 15;
}

void TDroneML::Process(int32_t ScrollX, int32_t ScrollY) {
    ForEachLive([&](TWandererSlot& S) {
        if (FlierFront(*this, S, InsetBox(S, 16, 16, -32, -32), ScrollX, ScrollY, 0))
            DieInOnePiece(*this, S, DroneMLDeath);
        AnimateAndFire(S, [&] {
            if (!VolleyDue(S)) return;
            // The shot and the missiles have separate null checks, so either goes out without the
            // other.
            if (Weapon) Weapon->AddEnemyShot(S.X + 52, S.Y + 60, 0, 4, 7, 5, 4, 4, 4, 4);
            // Down-left and down-right.
            if (EHomingMissile) {
                // Heading 16 is straight down, as the bot carrier uses it; 20 and 12 lie four
                // steps to either side.
                EHomingMissile->Spawn(S.X - 14, S.Y + 48, 20, 10);
                EHomingMissile->Spawn(S.X + 96, S.Y + 48, 12, 10);
            }
        });
        Wander(S, ScrollX, ScrollY, 100, 3, 3);
    });
}

// ---- blob pod ----

void TBlobpod::Spawn(int32_t X, int32_t Y, int32_t Damage) {
    if (TWandererSlot* S = SpawnSlot(X, Y, 0, Damage, 120, 30)) S->AimPeriod = 15;
}

void TBlobpod::Process(int32_t ScrollX, int32_t ScrollY) {
    ForEachLive([&](TWandererSlot& S) {
        if (FlierFront(*this, S, InsetBox(S, 32, 16, -64, -32), ScrollX, ScrollY, 0)) {
            // Three pieces sharing one sign.
            int32_t sign = 1;
            // The sign is declared outside the loop so that it carries over from one piece to the
            // next.
            for (int32_t i = 0; i < 3; ++i) {
                StickySign(sign);
                Fling(S.X + BlobpodPieces[i].X, S.Y + BlobpodPieces[i].Y, sign, 6, 0, 8, 6, i);
            }
            Burst(S.X + 8, S.Y + 16, 0);
            DropJewel(S.X + 48, S.Y + 32);
        }
        AnimateAndFire(S, [&] {
            if (VolleyDue(S) && Weapon) Weapon->AddEnemyShot(S.X + 48, S.Y + 90, 0, 4, 0, 5, 4, 4, 8, 8);
        });
        Wander(S, ScrollX, ScrollY, 100, 3, 3);
    });
}

// ---- fly mech ----

void TCFlyMech::Spawn(int32_t X, int32_t Y, int32_t Damage) {
    if (TWandererSlot* S = SpawnSlot(X, Y, 0, Damage, 400, 100)) S->AimPeriod = 60;
}

void TCFlyMech::Process(int32_t ScrollX, int32_t ScrollY) {
    ForEachLive([&](TWandererSlot& S) {
        if (FlierFront(*this, S, InsetBox(S, 64, 32, -128, -64), ScrollX, ScrollY, 0))
            DieInOnePiece(*this, S, CFlyMechDeath);
        AnimateAndFire(S, [&] {
            if (VolleyDue(S) && Weapon) {
                Weapon->AddEnemyShot(S.X + 60, S.Y + 40, 0, 6, 0, 10, 4, 4, 4, 4);
                Weapon->AddEnemyShot(S.X + 120, S.Y + 40, 0, 6, 0, 10, 4, 4, 4, 4);
            }
        });
        // The one kind here that passes different divisors for the two axes.
        Wander(S, ScrollX, ScrollY, 100, 2, 4);
    });
}

// ---- bot carrier ----

void TGbotcarrier::Spawn(int32_t X, int32_t Y, int32_t Damage) {
    if (TWandererSlot* S = SpawnSlot(X, Y, 0, Damage, 400, 100)) S->AimPeriod = 8;
}

void TGbotcarrier::Process(int32_t ScrollX, int32_t ScrollY) {
    ForEachLive([&](TWandererSlot& S) {
        if (FlierFront(*this, S, InsetBox(S, 32, 32, -64, -64), ScrollX, ScrollY, 0)) {
            // The steps are called one by one, not through DieInOnePiece, to fit the second piece
            // in before the burst.
            FlingOnePiece(*this, S, GbotcarrierDeath);
            FlingSideways(S.X + 32, S.Y + 32, 2, 2, 5, 5, 1);
            Burst(S.X + GbotcarrierDeath.BurstX, S.Y + GbotcarrierDeath.BurstY, GbotcarrierDeath.BurstSize);
            DropJewels(*this, S, GbotcarrierDeath);
        }
        AnimateAndFire(S, [&] {
            // Straight-down missiles on the seventh pass and every sixth after; a shot on every pass.
            if (S.FireCycle == 6) {
                if (EHomingMissile) {
                    EHomingMissile->Spawn(S.X + 10, S.Y + 100, 16, 10);
                    EHomingMissile->Spawn(S.X + 130, S.Y + 100, 16, 10);
                }
                // Reset even when no missile object is set, so the count never runs past 6. The
                // increment below makes it 1, which puts the next pair on pass 13.
                S.FireCycle = 0;
            }
            S.FireCycle += 1;
            if (Weapon) Weapon->AddEnemyShot(S.X + 80, S.Y + 120, 0, 5, 7, 5, 4, 4, 4, 4);
        });
        Wander(S, ScrollX, ScrollY, 150, 3, 3);
    });
}
