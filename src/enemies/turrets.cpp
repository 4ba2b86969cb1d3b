#include "enemies/turrets.h"

#include "enemies/enemy_missile.h"
#include "engine/tile_map.h"
#include "game/weapons.h"

namespace {

// The second of the two hit boxes a turret alternates between (the first is the same for all).
struct TInsets {
    int32_t DX, DY, DW, DH;
};
constexpr TInsets ApeOddBox{16, 28, -32, -120};
constexpr TInsets FmanOddBox{20, 50, -40, -120};

// The ape's eight shot directions.
constexpr int32_t ApeShotDX[8] = {0, 0, -8, 8, 8, 8, -8, -8};
constexpr int32_t ApeShotDY[8] = {-8, 8, 0, 0, -8, 8, 8, -8};

// The launchers' missiles: heading 0 (straight up), damage 10, one pair every 60 frames of the hold.
constexpr int32_t MissileDamage = 10;
constexpr int32_t LaunchPeriod = 60;
constexpr int32_t HoldSteps = 120;

// The debris sign of the launchers: -1 when Random(2) gives 1, +1 otherwise.
int32_t LauncherSign() { return Random(2) == 1 ? -1 : 1; }

// The image overlaps the screen.
template <class Slot>
bool OnScreen(const Slot& S, int32_t ScrollX, int32_t ScrollY) {
    return S.X < ScrollX + ScreenWidth && S.Y < ScrollY + ScreenHeight && S.X + S.Width > ScrollX &&
           S.Y + S.Height > ScrollY;
}

// One frame of a turret on screen. Attack(S, ShakeX, ShakeY) is the kind's attack and returns the
// image to draw; Die(S) its death effects; Step(S) its animation. Off the screen nothing at all runs.
template <class Pool, class Slot, class Attack, class Die, class Step>
void TurretFrame(Pool& P, Slot& S, int32_t ScrollX, int32_t ScrollY, const TInsets& Odd, Attack&& RunAttack,
                 Die&& RunDeath, Step&& RunStep) {
    if (!OnScreen(S, ScrollX, ScrollY)) return;
    int32_t ShakeX = 0, ShakeY = 0;
    const TBox Box = S.Tick % 2 == 0 ? InsetBox(S, 40, 16, -80, -32) : InsetBox(S, Odd.DX, Odd.DY, Odd.DW, Odd.DH);
    TouchPlayer(Box, S.Damage);
    // A hit does not move a turret: it shakes this frame's drawing only.
    auto Take = [&](const THit& Hit) {
        TakeHit(S, Hit, 1, false);
        ShakeX = Random(4);
        ShakeY = Random(4);
    };
    HitByShots(P.Weapon, P.Explode, Box, Take);
    HitByMissiles(P.Weapon, P.Explode, Box, Take);
    const int32_t Image = RunAttack(S, ShakeX, ShakeY);
    DrawPattern(P.Sprite.get(), S.X + ShakeX - ScrollX, S.Y + ShakeY - ScrollY, S.Variant, Image, S.Frame);
    S.MissileLock = HoldMissile(P.Weapon, S.MissileLock, Box);
    RunFlash(S, 0);
    if (S.HitPoints <= 0) {
        KillSlot(P.Weapon, S, P.Count);
        RunDeath(S);
    }
    RunStep(S);
    S.Tick += 1;
}

// Every turret starts at a random frame so that neighbouring turrets are out of step.
template <class Slot>
void StartOutOfStep(Slot& S) {
    S.Frame = Random(S.NumFrames);
}

void LaunchPair(TEHomingMissile* Missiles, int32_t X1, int32_t X2, int32_t Y) {
    if (!Missiles) return;
    Missiles->Spawn(X1, Y, 0, MissileDamage);
    Missiles->Spawn(X2, Y, 0, MissileDamage);
}

// The shake of a turret's drawing while it attacks: Random(3) across, then Random(2) down.
void AttackShake(int32_t& ShakeX, int32_t& ShakeY) {
    ShakeX = Random(3);
    ShakeY = Random(2);
}

// A launcher on its launching frame: the attack shake, then a pair of missiles from (X1, Y) and
// (X2, Y) every LaunchPeriod frames while the hold runs.
template <class Slot>
void LaunchWhileHeld(Slot& S, int32_t& ShakeX, int32_t& ShakeY, TEHomingMissile* Missiles, int32_t X1, int32_t X2,
                     int32_t Y) {
    AttackShake(ShakeX, ShakeY);
    S.LaunchTimer += 1;
    if (S.HoldTimer > 0 && S.LaunchTimer % LaunchPeriod == 1) LaunchPair(Missiles, X1, X2, Y);
}

// One animation step of a launcher's hold: the frame steps by Dir only while it is not holding; on
// LaunchFrame the hold counts up to HoldSteps, and elsewhere, or once it has run out, the hold and the
// launch count start again. True when the hold counted up.
template <class Slot>
bool StepHold(Slot& S, int32_t Dir, int32_t LaunchFrame) {
    if (S.HoldTimer == 0) S.Frame += Dir;
    if (S.Frame == LaunchFrame && S.HoldTimer < HoldSteps) {
        S.HoldTimer += 1;
        return true;
    }
    S.HoldTimer = 0;
    S.LaunchTimer = 0;
    return false;
}

}  // namespace

// ---- ape man ----

void TApeMan::Spawn(int32_t X, int32_t Y, int32_t Damage) {
    TApeManSlot* S = SpawnSlot(X, Y, 0, Damage, 300, 150);
    if (!S) return;
    StartOutOfStep(*S);
    S->AnimDir = 1;
}

void TApeMan::Process(int32_t ScrollX, int32_t ScrollY) {
    auto Attack = [&](TApeManSlot& S, int32_t& ShakeX, int32_t& ShakeY) {
        // Fully risen: it shakes and fires one shot every fourth frame on screen.
        if (S.Frame >= S.NumFrames - 1) {
            AttackShake(ShakeX, ShakeY);
            if (S.Tick % 4 == 1) {
                const int32_t k = Random(8);
                if (Weapon) Weapon->AddEnemyShot(S.X + 44, S.Y + 24, ApeShotDX[k], ApeShotDY[k], 1, 20, 4, 4, 8, 8);
            }
        }
        return 0;
    };
    auto Die = [&](TApeManSlot& S) {
        Debris(S.X + 16, S.Y, -2, 8, 0);
        Debris(S.X, S.Y, 2, 8, 1);
        Burst(S.X, S.Y, 1);
        DropJewel(S.X + 48, S.Y + 32);
    };
    auto Step = [](TApeManSlot& S) {
        S.FrameTimer += 1;
        if (S.FrameTimer >= S.FrameDelay) {
            S.FrameTimer = 0;
            if (S.AnimDir == 1) {
                S.Frame += 1;
                if (S.Frame >= S.NumFrames) {
                    S.Frame = S.NumFrames - 1;
                    if (S.HoldTimer < 60) {
                        S.HoldTimer += 1;
                    } else {
                        S.AnimDir = 2;
                        S.Bounces = 0;
                        S.HoldTimer = 0;
                    }
                }
            } else if (S.AnimDir == 2) {
                S.Frame -= 1;
                if (S.Frame <= 0) {
                    S.AnimDir = 1;
                    S.Frame = 0;
                }
            }
        }
        // Twice it ducks back once past frame 6 before it rises fully.
        if (S.AnimDir == 1 && S.Frame > 6 && S.Bounces < 2) {
            S.Bounces += 1;
            S.AnimDir = 2;
        }
    };
    ForEachLive([&](TApeManSlot& S) { TurretFrame(*this, S, ScrollX, ScrollY, ApeOddBox, Attack, Die, Step); });
}

// ---- missile launcher ----

void TApeMan2::Spawn(int32_t X, int32_t Y, int32_t Damage) {
    TApeMan2Slot* S = SpawnSlot(X, Y, 0, Damage, 600, 150);
    if (!S) return;
    StartOutOfStep(*S);
}

void TApeMan2::Process(int32_t ScrollX, int32_t ScrollY) {
    constexpr int32_t LaunchFrame = 5;
    auto Attack = [&](TApeMan2Slot& S, int32_t& ShakeX, int32_t& ShakeY) {
        if (S.Frame == LaunchFrame) LaunchWhileHeld(S, ShakeX, ShakeY, EHomingMissile, S.X + 14, S.X + 68, S.Y + 6);
        return 0;
    };
    auto Die = [&](TApeMan2Slot& S) {
        const int32_t sign = LauncherSign();
        Debris(S.X + 16, S.Y, sign * 2, 6, 0);
        Burst(S.X, S.Y, 1);
        DropJewel(S.X + 48, S.Y + 32);
    };
    auto Step = [](TApeMan2Slot& S) {
        S.FrameTimer += 1;
        if (S.FrameTimer < S.FrameDelay) return;
        S.FrameTimer = 0;
        StepHold(S, 1, LaunchFrame);
        if (S.Frame >= S.NumFrames) S.Frame = 0;
    };
    ForEachLive([&](TApeMan2Slot& S) { TurretFrame(*this, S, ScrollX, ScrollY, ApeOddBox, Attack, Die, Step); });
}

// ---- launching turret ----

void TFman::Spawn(int32_t X, int32_t Y, int32_t Damage) {
    TFmanSlot* S = SpawnSlot(X, Y, 0, Damage, 1200, 300);
    if (!S) return;
    StartOutOfStep(*S);
}

void TFman::Process(int32_t ScrollX, int32_t ScrollY) {
    constexpr int32_t LaunchFrame = 12;
    constexpr int32_t StartFrame = 5;   // the idle frame the launching animation starts from
    constexpr int32_t ResumeFrame = 6;  // the idle frame it hands back to
    constexpr int32_t IdleFrames = 180;
    auto Attack = [&](TFmanSlot& S, int32_t& ShakeX, int32_t& ShakeY) {
        if (S.Launching && S.Frame == LaunchFrame)
            LaunchWhileHeld(S, ShakeX, ShakeY, EHomingMissile, S.X + 20, S.X + 60, S.Y);
        S.Image = S.Launching ? 1 : 0;
        return S.Image;
    };
    auto Die = [&](TFmanSlot& S) {
        const int32_t sign = LauncherSign();
        const int32_t r = Random(5);
        Debris(S.X, S.Y, sign * 2, r + 7, 0);
        Burst(S.X, S.Y + 16, 1);
        for (int32_t k = 0; k < 5; ++k) DropJewel(S.X + 48, S.Y + 16 * k);
    };
    auto Step = [](TFmanSlot& S) {
        S.FrameTimer += 1;
        if (S.FrameTimer >= S.FrameDelay) {
            S.FrameTimer = 0;
            const int32_t Dir = S.AnimBackward ? -1 : 1;
            if (S.Launching) {
                // Down again once the hold has run out.
                if (StepHold(S, Dir, LaunchFrame) && S.HoldTimer >= HoldSteps) S.AnimBackward = true;
                if (S.Frame <= 0) {
                    S.Launching = false;
                    S.AnimBackward = false;
                    S.Frame = ResumeFrame;
                    S.FrameTimer = 0;
                }
                if (S.Frame >= S.NumFrames) S.Frame = S.NumFrames - 1;
            } else {
                S.Frame += Dir;
                if (S.Frame >= S.NumFrames) {
                    S.AnimBackward = true;
                    S.Frame = S.NumFrames - 1;
                }
                if (S.Frame <= 0) {
                    S.AnimBackward = false;
                    S.Frame = 0;
                }
            }
        }
        if (!S.Launching) {
            S.IdleTimer += 1;
            if (S.IdleTimer >= IdleFrames && S.Frame == StartFrame) {
                S.IdleTimer = 0;
                S.Launching = true;
                S.AnimBackward = false;
                S.Frame = 0;
                S.FrameTimer = 0;
            }
        }
    };
    ForEachLive([&](TFmanSlot& S) { TurretFrame(*this, S, ScrollX, ScrollY, FmanOddBox, Attack, Die, Step); });
}
