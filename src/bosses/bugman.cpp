#include "bosses/bugman.h"

#include "enemies/enemy_missile.h"
#include "enemies/heading.h"
#include "game/explode.h"
#include "game/player.h"
#include "game/weapons.h"

namespace boss2b {
TBossReport Report;
}  // namespace boss2b

namespace {

enum : int {
    Hovering = 0,
    Bombing = 1,
    Launching = 2,
    Diving = 3,
};

constexpr int32_t HoverLength = 179, AttackLength = 179;
// A bomb every 24 frames of the bomb attack, falling 8 pixels a frame.
constexpr int32_t BombPeriod = 24, BombX = 81, BombY = 128, BombFall = 8, BombImage = 7, BombDamage = 5;
// A homing missile straight down every 32 frames of the missile attack.
constexpr int32_t MissilePeriod = 32, MissileX = 114, MissileY = 116, MissileHeading = 16, MissileDamage = 10;
constexpr int32_t DiveDown = 8, DiveUp = 6;
// A new target point every 30 frames, in a band of the upper screen.
constexpr int32_t AimPeriod = 30, TargetLeft = 40, TargetSpanX = 600, TargetTop = 60, TargetSpanY = 60;
constexpr int32_t TargetSize = 32;

}  // namespace

TBugman::TBugman(TDXDraw* DXDraw, TExplode* Explode, TJewel* Jewel)
    : TBossPool(DXDraw, Explode, Jewel, boss2b::Report) {}
TBugman::~TBugman() { FreeSprites(); }

void TBugman::LoadSprites(const std::string& DataPath) {
    Sprite = LoadSet(DataPath, "bugman.spr");
    DebrisSprite = LoadSet(DataPath, "bugmand.spr");
    Reset();
}

void TBugman::Reset() {
    TBossPool::Reset();
    ResetReport();
}

void TBugman::Spawn(int32_t X, int32_t Y, int32_t Damage) {
    TBugmanSlot* S = TakeSlot();
    if (!S) return;
    StartBoss(Report);
    S->Active = true;
    S->Points = StartPoints;
    S->Variant = S->State = S->FlashTimer = 0;
    S->HitPoints = StartHitPoints;
    S->DiveStartY = Y;
    S->DX = S->DY = 0;
    S->X = X;
    S->Y = Y;
    S->Damage = Damage;
    TakeImage(*S, Sprite.get(), 0);
    S->Frame = S->FrameTimer = 0;
    S->Direction = S->WantDirection = 0;
    S->MissileLock = -1;
    S->AttackNo = S->AimClock = S->HoverTimer = S->BombTimer = 0;
    S->DiveRising = false;
}

void TBugman::Process(int32_t ScrollX, int32_t ScrollY) {
    ForEachLive([&](TBugmanSlot& S) {
        // The wide body, or on odd frame timers the taller middle.
        TBox Box = S.FrameTimer % 2 != 0 ? InsetBox(S, 32, 32, -64, -100) : InsetBox(S, 70, 32, -140, -64);
        if (S.HitPoints <= 0) Box = {};
        Contact(S, Box);
        Hits(S, Box, 1, false);
        Draw(S, S.X - ScrollX, S.Y - ScrollY, S.State);
        Lock(S, Box);
        RunFlash(S, 0);
        Report.BossHealth = S.HitPoints;
        if (S.HitPoints <= 0) Die(S);

        // The rest of the frame runs also for a record cleared by its death; a state entered by an
        // earlier block runs its own block in the same frame.
        if (S.State == Hovering) Hover(S);
        if (S.State == Bombing) {
            S.BombTimer += 1;
            if (S.BombTimer % BombPeriod == 1 && Weapon)
                Weapon->AddEnemyShot(S.X + BombX, S.Y + BombY, 0, BombFall, BombImage, BombDamage, 4, 4, 4, 4);
            Animate(S);
            if (S.BombTimer > AttackLength) {
                S.State = Hovering;
                S.HoverTimer = 0;
            }
        }
        if (S.State == Launching) {
            S.MissileTimer += 1;
            if (S.MissileTimer % MissilePeriod == 1 && EHomingMissile)
                EHomingMissile->Spawn(S.X + MissileX, S.Y + MissileY, MissileHeading, MissileDamage);
            Animate(S);
            if (S.MissileTimer > AttackLength) {
                S.State = Hovering;
                S.HoverTimer = 0;
            }
        }
        if (S.State == Diving) Dive(S);
        Steer(S, ScrollX, ScrollY);
    });
}

void TBugman::Die(TBugmanSlot& S) {
    Kill(S);
    const int32_t Sign = RandomSign();
    const int32_t DX = Random(4);
    const int32_t DY = Random(5);
    Debris(S.X + 8, S.Y, Sign * DX, DY + 5, 0);
    Burst(S.X + 32, S.Y + 32, 2);
    Burst(S.X + 32, S.Y + 64, 1);
    Burst(S.X + 128, S.Y + 64, 1);
}

void TBugman::Hover(TBugmanSlot& S) {
    S.HoverTimer += 1;
    Animate(S);
    if (S.HoverTimer <= HoverLength) return;
    // Bombs, missiles, the dive; after the dive one more hover frame while the count wraps.
    S.AttackNo += 1;
    if (S.AttackNo == 1) {
        S.State = Bombing;
        S.BombTimer = 0;
    } else if (S.AttackNo == 2) {
        S.State = Launching;
        S.MissileTimer = 0;
    } else if (S.AttackNo == 3) {
        S.State = Diving;
        S.DiveRising = false;
        S.DiveStartY = S.Y;
    } else {
        S.AttackNo = 0;
    }
}

void TBugman::Dive(TBugmanSlot& S) {
    // Forward holding the last frame on the way down, back holding frame 0 on the way up.
    S.FrameTimer += 1;
    if (S.FrameTimer >= S.FrameDelay) {
        S.FrameTimer = 0;
        S.Frame += S.DiveRising ? -1 : 1;
    }
    if (S.Frame >= S.NumFrames) S.Frame = S.NumFrames - 1;
    if (S.Frame < 0) S.Frame = 0;
    S.Y += S.DiveRising ? -DiveUp : DiveDown;
    if (S.Y >= Player.PlayerY) S.DiveRising = true;
    if (S.Y < S.DiveStartY) {
        S.Y = S.DiveStartY;
        S.State = Hovering;
        S.HoverTimer = 0;
    }
}

void TBugman::Steer(TBugmanSlot& S, int32_t ScrollX, int32_t ScrollY) {
    S.AimClock += 1;
    if (S.AimClock >= AimPeriod) {
        S.AimClock = 0;
        const int32_t RY = Random(TargetSpanY);
        const int32_t RX = Random(TargetSpanX);
        S.WantDirection = AimFromCentre(S, ScrollX + TargetLeft + RX, ScrollY + TargetTop + RY, TargetSize, TargetSize);
    }
    S.Direction = TurnHeading(S.Direction, S.WantDirection);
    // It drifts in every state but the dive.
    if (S.State != Diving)
        StepHeading(S, 2, 3);
    else
        DirVector(S.Direction, S.DX, S.DY);
}
