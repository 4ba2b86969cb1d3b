#include "enemies/homing_fliers.h"

namespace {

// Every kind's debris piece is image 0 flung from its corner, unless its Process says otherwise.
constexpr TOnePieceDeath ChaserDeath{0, 0, 4, 5, 5, -4, -8, 0, 1, {{24, 16}}};
constexpr TOnePieceDeath DflyDeath{0, 0, 3, 6, 6, -8, -16, 0, 1, {{16, 16}}};
constexpr TOnePieceDeath BatMechDeath{0, 0, 4, 6, 6, 8, -16, 0, 1, {{32, 16}}};
constexpr TOnePieceDeath EyeBallDeath{0, 0, 4, 6, 6, 16, -16, 0, 1, {{48, 16}}};
// Five jewels in a zig-zag row.
constexpr TOnePieceDeath BigFaceBotDeath{0,  0, 4, 6, 7,
                                         32, 0, 1, 5, {{74, 32}, {82, 64}, {90, 32}, {98, 64}, {106, 32}}};
constexpr TOnePieceDeath BgbotDeath{0, 0, 4, 6, 8, -16, -32, 1, 1, {{24, 8}}};
constexpr TOnePieceDeath StingerDeath{0, 0, 4, 5, 5, -16, -24, 1, 1, {{24, 24}}};

// Where the hornet mech's three debris images are flung from.
struct TOffset {
    int32_t X, Y;
};
constexpr TOffset HornetPieces[3] = {{0, 48}, {32, 0}, {32, 72}};

// The plain animation; while a bot emerges it runs at half speed, and its wrap ends the phase.
void AnimateChaser(TChaserSlot& S) {
    const int32_t delay = S.Emerging ? 2 * S.FrameDelay : S.FrameDelay;
    S.FrameTimer += 1;
    if (S.FrameTimer >= delay) {
        S.FrameTimer = 0;
        S.Frame += 1;
    }
    if (S.Frame >= S.NumFrames) {
        S.Frame = 0;
        S.Emerging = false;
    }
}

// Aims at the player once AimTimer has reached Every (never while a bot emerges; the timer still
// counts), turns one step toward the aim, and moves.
void HomeAtIntervals(TChaserSlot& S, int32_t Every, int32_t XDiv, int32_t YDiv) {
    if (S.AimTimer >= Every && !S.Emerging) {
        S.WantDirection = AimAtPlayer(S);
        S.AimTimer = 0;
    }
    S.AimTimer += 1;
    S.Direction = TurnHeading(S.Direction, S.WantDirection);
    StepHeading(S, XDiv, YDiv);
}

// Turns one step toward the last frame's aim every TurnPeriod frames (then 4 to 9 frames at random),
// aims at the player every frame, and moves.
void HomeInTurns(TStingerSlot& S) {
    S.TurnTimer += 1;
    if (S.TurnTimer >= S.TurnPeriod) {
        const int32_t period = Random(6) + 4;
        S.TurnPeriod = period;
        S.TurnTimer = 0;
        S.Direction = TurnHeading(S.Direction, S.WantDirection);
    }
    S.WantDirection = AimAtPlayer(S);
    StepHeading(S, 2, 2);
}

}  // namespace

// ---- chaser ----

void TChaser::Spawn(int32_t X, int32_t Y, int32_t Damage) { SpawnSlot(X, Y, 0, Damage, 100, 40); }

void TChaser::Process(int32_t ScrollX, int32_t ScrollY) {
    ForEachLive([&](TChaserSlot& S) {
        if (FlierFront(*this, S, InsetBox(S, 16, 16, -32, -32), ScrollX, ScrollY, 0))
            DieInOnePiece(*this, S, ChaserDeath);
        AnimateChaser(S);
        HomeAtIntervals(S, 30, 2, 2);
    });
}

// ---- dragonfly ----

void TDfly::Spawn(int32_t X, int32_t Y, int32_t Damage) { SpawnSlot(X, Y, 0, Damage, 90, 30); }

void TDfly::Process(int32_t ScrollX, int32_t ScrollY) {
    ForEachLive([&](TChaserSlot& S) {
        if (FlierFront(*this, S, InsetBox(S, 16, 16, -32, -32), ScrollX, ScrollY, 0))
            DieInOnePiece(*this, S, DflyDeath);
        AnimateChaser(S);
        HomeAtIntervals(S, 30, 2, 2);
    });
}

// ---- bat mech ----

void TBatMech::Spawn(int32_t X, int32_t Y, int32_t Damage) { SpawnSlot(X, Y, 0, Damage, 90, 20); }

void TBatMech::Process(int32_t ScrollX, int32_t ScrollY) {
    ForEachLive([&](TChaserSlot& S) {
        if (FlierFront(*this, S, InsetBox(S, 40, 20, -80, -40), ScrollX, ScrollY, 0))
            DieInOnePiece(*this, S, BatMechDeath);
        AnimateChaser(S);
        HomeAtIntervals(S, 60, 2, 2);
    });
}

// ---- eyeball ----

void TEyeBall::Spawn(int32_t X, int32_t Y, int32_t Damage) { SpawnSlot(X, Y, 0, Damage, 120, 40); }

void TEyeBall::Process(int32_t ScrollX, int32_t ScrollY) {
    ForEachLive([&](TChaserSlot& S) {
        if (FlierFront(*this, S, InsetBox(S, 40, 20, -80, -40), ScrollX, ScrollY, 0))
            DieInOnePiece(*this, S, EyeBallDeath);
        AnimateChaser(S);
        HomeAtIntervals(S, 30, 4, 4);
    });
}

// ---- big face bot ----

void TBigFaceBot::Spawn(int32_t X, int32_t Y, int32_t Damage) { SpawnSlot(X, Y, 0, Damage, 800, 200); }

void TBigFaceBot::Process(int32_t ScrollX, int32_t ScrollY) {
    ForEachLive([&](TChaserSlot& S) {
        if (FlierFront(*this, S, InsetBox(S, 64, 12, -128, -128), ScrollX, ScrollY, 0))
            DieInOnePiece(*this, S, BigFaceBotDeath);
        AnimateChaser(S);
        HomeAtIntervals(S, 60, 2, 3);
    });
}

// ---- bot ----

void TBgbot::Spawn(int32_t X, int32_t Y, int32_t Damage) {
    TChaserSlot* S = SpawnSlot(X, Y, 0, Damage, 120, 30);
    if (!S) return;
    // It drops out of the transporter, heading down.
    S->Emerging = true;
    S->Direction = 16;
    S->WantDirection = 16;
}

void TBgbot::Process(int32_t ScrollX, int32_t ScrollY) {
    ForEachLive([&](TChaserSlot& S) {
        const int32_t image = S.Emerging ? 1 : 0;
        if (FlierFront(*this, S, InsetBox(S, 10, 16, -20, -32), ScrollX, ScrollY, image, true))
            DieInOnePiece(*this, S, BgbotDeath);
        AnimateChaser(S);
        HomeAtIntervals(S, 30, 2, 2);
    });
}

// ---- stinger ----

void TStinger::Spawn(int32_t X, int32_t Y, int32_t Damage) {
    TStingerSlot* S = SpawnSlot(X, Y, 0, Damage, 150, 50);
    if (!S) return;
    S->TurnPeriod = 4;
}

void TStinger::Process(int32_t ScrollX, int32_t ScrollY) {
    ForEachLive([&](TStingerSlot& S) {
        if (FlierFront(*this, S, InsetBox(S, 24, 16, -48, -32), ScrollX, ScrollY, 0))
            DieInOnePiece(*this, S, StingerDeath);
        Animate(S);
        HomeInTurns(S);
    });
}

// ---- hornet mech ----

void THornetMech::Spawn(int32_t X, int32_t Y, int32_t Damage) {
    TStingerSlot* S = SpawnSlot(X, Y, 0, Damage, 180, 60);
    if (!S) return;
    S->TurnPeriod = 4;
}

void THornetMech::Process(int32_t ScrollX, int32_t ScrollY) {
    ForEachLive([&](TStingerSlot& S) {
        // The wings beat: the box alternates with the frame timer as it stands before this frame's step.
        const TBox Box = S.FrameTimer % 2 != 0 ? InsetBox(S, 48, 16, -96, -32) : InsetBox(S, 24, 16, -48, -64);
        if (FlierFront(*this, S, Box, ScrollX, ScrollY, 0)) {
            // Three pieces sharing one sign.
            int32_t sign = 1;
            for (int32_t i = 0; i < 3; ++i) {
                StickySign(sign);
                Fling(S.X + HornetPieces[i].X, S.Y + HornetPieces[i].Y, sign, 6, 0, 8, 6, i);
            }
            Burst(S.X, S.Y - 24, 1);
            DropJewel(S.X + 32, S.Y + 24);
        }
        Animate(S);
        HomeInTurns(S);
    });
}

// ---- crab mech ----

void TCrabMech::Spawn(int32_t X, int32_t Y, int32_t Direction, int32_t Damage) {
    THomingMissileSlot* S = SpawnSlot(X, Y, 0, Damage, 90, 30);
    if (!S) return;
    S->Direction = Direction;
    S->WantDirection = Direction;
}

void TCrabMech::Process(int32_t ScrollX, int32_t ScrollY) {
    ForEachLive([&](THomingMissileSlot& S) {
        if (FlierFront(*this, S, InsetBox(S, 16, 16, -32, -32), ScrollX, ScrollY, 0)) {
            // The burst first, then the debris.
            Burst(S.X - 24, S.Y - 24, 0);
            FlingSideways(S.X, S.Y, 6, 0, 8, 6, 0);
            DropJewel(S.X + 16, S.Y + 8);
        }
        SteerAsMissile(S);
    });
}
