#include "bosses/minotaur.h"

#include "enemies/enemy_missile.h"
#include "engine/tile_map.h"
#include "game/explode.h"
#include "game/player.h"
#include "game/weapons.h"

namespace boss2a {
TBossReport Report;
}  // namespace boss2a

namespace {

enum : int {
    Charging = 0,
    Dying = 1,
    Shooting = 2,
    Rearing = 3,
    Turning = 4,
    Walking = 5,
};

constexpr int32_t TurnDistance = 64;
// After this many walking frames the next walk frame AttackFrame starts a charge or a rear-up.
constexpr int32_t WalkBeforeAttack = 179, AttackFrame = 18;
// A homing missile every 24 walking frames, from over its head, up and forward.
constexpr int32_t MissilePeriod = 24, MissileDamage = 10;
constexpr int32_t MissileLeftX = 50, MissileRightX = 30, MissileY = -8;
constexpr int32_t MissileLeftHeading = 28, MissileRightHeading = 4;
// The straight shots while reared up.
constexpr int32_t ShotPeriod = 24, ShotLength = 180, ShotImage = 4, ShotDamage = 10, ShotSpeed = 6;
constexpr int32_t ShotLeftX = 10, ShotRightX = 90, ShotY = 73;
// The charge: 5 pixels a frame for at most 100 frames, a dust puff behind the feet every 4.
constexpr int32_t ChargeSpeed = 5, ChargeLength = 99, DustPeriod = 4, DustAnim = 6;
constexpr int32_t DustLeftX = 8, DustRightX = 80, DustY = 140;
// Walk frames it goes on from after a charge and after lowering itself.
constexpr int32_t AfterChargeFrame = 3, AfterLoweringFrame = 4;

}  // namespace

TMinotaur::TMinotaur(TDXDraw* DXDraw, TExplode* Explode, TJewel* Jewel)
    : TBossPool(DXDraw, Explode, Jewel, boss2a::Report) {}
TMinotaur::~TMinotaur() { FreeSprites(); }

void TMinotaur::LoadSprites(const std::string& DataPath) {
    Sprite = LoadSet(DataPath, "minotaur.spr");
    Reset();
}

void TMinotaur::Reset() {
    TBossPool::Reset();
    ResetReport();
}

void TMinotaur::Spawn(int32_t X, int32_t Y, int32_t Speed, int32_t Damage) {
    TMinotaurSlot* S = TakeSlot();
    if (!S) return;
    StartBoss(Report);
    // Reverse is left as it was: a fresh record walks left.
    S->Active = true;
    S->Points = StartPoints;
    S->Variant = 0;
    S->Lowering = S->ChargeEnding = false;
    S->ChargeTimer = S->SavedSpeed = S->ShootTimer = S->WalkTimer = 0;
    S->State = Walking;
    S->FlashTimer = S->BurnTimer = 0;
    S->HitPoints = StartHitPoints;
    S->X = X;
    S->Y = Y;
    S->Damage = Damage;
    S->TurningRight = S->TurningLeft = false;
    for (int s = Charging; s <= Walking; ++s) FillAnim(*S, s, Sprite.get(), s);
    S->Speed = Speed;
    S->MissileLock = -1;
}

void TMinotaur::Process(int32_t ScrollX, int32_t ScrollY) {
    ForEachLive([&](TMinotaurSlot& S) {
        // The box is not mirrored with the picture.
        const int s = S.State >= 0 && S.State < BossStates ? S.State : Walking;
        TBox Box = InsetBox(S.X, S.Y, S.Width[s], S.Height[s], 40, 32, -80, -64);
        if (S.State == Charging) Box = InsetBox(S.X, S.Y, S.Width[Charging], S.Height[Charging], 32, 48, -64, -80);
        if (S.State == Shooting) Box = InsetBox(S.X, S.Y, S.Width[Shooting], S.Height[Shooting], 44, 48, -88, -80);
        Box = LiveBox(S, Box);
        Contact(S, Box);
        Hits(S, Box, FlashVariant(S), false);
        DrawState(Sprite.get(), S, S.State, ScrollX, ScrollY);
        Lock(S, Box);
        RunFlash(S, RestVariant(S));
        Report.BossHealth = S.HitPoints;
        if (S.HitPoints <= 0) {
            LetGo(S);
            // It dies only from walking: any other action is finished first.
            if (S.State == Walking) {
                Burst(S.X, S.Y + 48, 2);
                Player.Score += S.Points;
                S.Frame[Walking] = 0;
                S.State = Dying;
            }
            Burn(S, S.X + 8, S.Y + 12);
        }

        // A state entered by an earlier block runs its own block in the same frame.
        if (S.State == Dying) StepHold(S, Dying);
        if (S.State == Walking) Walk(S);
        if (S.State == Turning) TurnStep(S, Turning, Walking, 0, 0);
        if (S.State == Rearing) RearUp(S);
        if (S.State == Shooting) Shoot(S);
        if (S.State == Charging) Charge(S, ScrollX);
    });
}

void TMinotaur::Walk(TMinotaurSlot& S) {
    if (S.WalkTimer % MissilePeriod == 1 && EHomingMissile) {
        if (S.Reverse)
            EHomingMissile->Spawn(S.X + MissileRightX, S.Y + MissileY, MissileRightHeading, MissileDamage);
        else
            EHomingMissile->Spawn(S.X + MissileLeftX, S.Y + MissileY, MissileLeftHeading, MissileDamage);
    }
    S.X += S.Reverse ? S.Speed : -S.Speed;
    StepLoop(S, Walking);
    const int32_t PX = PlayerCentreX();
    if (PX + TurnDistance < CentreX(S) && S.Reverse && !S.TurningLeft) {
        S.TurningLeft = true;
        S.State = Turning;
        S.Frame[Turning] = 0;
    }
    if (CentreX(S) < PX - TurnDistance && !S.Reverse && !S.TurningRight) {
        S.TurningRight = true;
        S.State = Turning;
        S.Frame[Turning] = 0;
    }
    S.WalkTimer += 1;
    if (S.WalkTimer > WalkBeforeAttack && S.Frame[S.State] == AttackFrame) {
        S.WalkTimer = 0;
        if (Random(2) == 1) {
            S.State = Rearing;
            S.Lowering = false;
            S.Frame[Rearing] = 0;
        } else {
            S.SavedSpeed = S.Speed;
            S.Speed = ChargeSpeed;
            S.ChargeEnding = false;
            S.ChargeTimer = 0;
            S.State = Charging;
            S.Frame[Charging] = 0;
        }
    }
}

void TMinotaur::RearUp(TMinotaurSlot& S) {
    if (!S.Lowering) {
        StepBy(S, Rearing, 1);
        if (S.Frame[Rearing] >= S.NumFrames[Rearing]) {
            S.ShootTimer = 0;
            S.State = Shooting;
            S.Frame[Shooting] = 0;
        }
        return;
    }
    StepBack(S, Rearing);
    if (S.Frame[Rearing] < 1) {
        S.WalkTimer = 0;
        S.State = Walking;
        S.Frame[Walking] = AfterLoweringFrame;
    }
}

void TMinotaur::Shoot(TMinotaurSlot& S) {
    S.ShootTimer += 1;
    if (S.ShootTimer % ShotPeriod == 1 && Weapon) {
        if (S.Reverse)
            Weapon->AddEnemyShot(S.X + ShotRightX, S.Y + ShotY, ShotSpeed, 0, ShotImage, ShotDamage, 4, 4, 8, 8);
        else
            Weapon->AddEnemyShot(S.X + ShotLeftX, S.Y + ShotY, -ShotSpeed, 0, ShotImage, ShotDamage, 4, 4, 8, 8);
    }
    StepLoop(S, Shooting);
    // The spell ends at the end of an animation cycle, after its length or once the boss is dead.
    if (S.Frame[Shooting] == S.NumFrames[Shooting] - 1 && (S.ShootTimer > ShotLength || S.HitPoints <= 0)) {
        S.State = Rearing;
        S.Lowering = true;
        S.Frame[Rearing] = S.NumFrames[Rearing] - 1;
    }
}

void TMinotaur::Charge(TMinotaurSlot& S, int32_t ScrollX) {
    S.X += S.Reverse ? S.Speed : -S.Speed;
    S.ChargeTimer += 1;
    if (S.ChargeTimer % DustPeriod == 1 && Explode) {
        // Dust kicked up behind the feet, drifting backward and up.
        if (S.Reverse)
            Explode->AddExplosion(S.X + DustRightX, S.Y + DustY, -1, -1, DustAnim, 0, nullptr, 0);
        else
            Explode->AddExplosion(S.X + DustLeftX, S.Y + DustY, 1, -1, DustAnim, 0, nullptr, 0);
    }
    if (!S.ChargeEnding) {
        StepHold(S, Charging);
    } else {
        StepBack(S, Charging);
        if (S.Frame[Charging] < 1) {
            S.Frame[Charging] = 0;
            S.State = Walking;
            S.Speed = S.SavedSpeed;
            S.WalkTimer = 0;
            S.Frame[Walking] = AfterChargeFrame;
        }
    }
    // It stops at the screen edge it is heading for, or after 100 frames.
    const int32_t W = S.Width[S.State];
    if (S.ChargeTimer > ChargeLength || (S.Reverse && S.X + W >= ScrollX + ScreenWidth) ||
        (!S.Reverse && S.X <= ScrollX))
        S.ChargeEnding = true;
}
