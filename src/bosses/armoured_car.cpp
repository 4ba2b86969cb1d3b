#include "bosses/armoured_car.h"

#include <cstdlib>

#include "enemies/enemy_missile.h"
#include "game/explode.h"
#include "game/player.h"
#include "game/weapons.h"

namespace boss6 {
TBossReport Report;
int32_t TwinGunCount = 0;
int32_t HeavyGunCount = 0;
int32_t SweepIndex = 0;
}  // namespace boss6

namespace {

enum : int32_t { HullImage = 0, MountImage = 1, TwinGun = 2, Launcher = 3, HeavyGun = 4, WheelImage = 5 };

constexpr int32_t GunRest = -50, MountRest = 60;
constexpr int32_t MountX = 195;
constexpr int32_t WheelY = 87;
constexpr int32_t WheelXs[4] = {82, 160, 267, 345};

// It rolls while the player is more than 100 px left of it or 50 px past its right end.
constexpr int32_t ChaseLeftBeyond = 100, ChaseRightBeyond = 50, RollLeftBeyond = 50;

// The mount is up once its top is 10 px below the hull's top; the weapon rises until 10 px of it
// are left below the mount's top.
constexpr int32_t MountTop = 10, GunTop = 10;

// The weapon cycle: each weapon rises at its start and sinks at its end; the cycle then runs from
// the first weapon again.
constexpr int32_t TwinGunUp = 400, TwinGunDown = 1000, LauncherUp = 1200, LauncherDown = 2000;
constexpr int32_t HeavyGunUp = 2200, HeavyGunDown = 3000, CycleEnd = 3200, CycleRestart = 399;

constexpr int32_t TwinGunEvery = 4, TwinShotImage = 4, TwinShotDamage = 12;
constexpr int32_t MissileEvery = 20, MissileHeading = 24, MissileDamage = 10;
constexpr int32_t HeavyGunEvery = 6, HeavyShotImage = 2, HeavyShotDamage = 16;
constexpr int32_t SideShotImage = 7, SideShotDamage = 5;

struct TPoint {
    int32_t X, Y;
};
// The silent bursts that follow the burning one on the wreck.
constexpr TPoint WreckFires[8] = {{130, 30},  {80, -50}, {158, 12}, {260, 12},
                                  {210, -50}, {288, 12}, {390, 12}, {340, -50}};

}  // namespace

TBossAPC::TBossAPC(TDXDraw* DXDraw, TExplode* Explode, TJewel* Jewel)
    : TBossPool(DXDraw, Explode, Jewel, boss6::Report) {}
TBossAPC::~TBossAPC() { FreeSprites(); }

void TBossAPC::LoadSprites(const std::string& DataPath) {
    Sprite = LoadSet(DataPath, "apc.spr");
    Reset();
}

void TBossAPC::Reset() {
    TBossPool::Reset();
    ResetReport();
}

void TBossAPC::Spawn(int32_t X, int32_t Y, int32_t Damage) {
    TBossAPCSlot* S = TakeSlot();
    if (!S) return;
    StartBoss(Report);
    S->Active = true;
    S->Points = StartPoints;
    S->HitPoints = StartHitPoints;
    S->X = X;
    S->Y = Y;
    S->Damage = Damage;
    S->Variant = S->FlashTimer = S->BurnTimer = S->Wrecked = 0;
    S->MissileTimer = S->TurretReady = S->TurretImage = S->CycleCounter = S->TurretX = 0;
    S->GunRest = S->GunLift = GunRest;
    S->MountRest = S->MountLift = MountRest;
    S->Raising = false;
    S->Chasing = true;
    const TVSprite* Set = Sprite.get();
    for (int i = HullImage; i <= WheelImage; ++i) {
        const TImageInfo info = ImageInfo(Set, i);
        S->Width[i] = info.Width;
        S->Height[i] = info.Height;
    }
    const TImageInfo wheel = ImageInfo(Set, WheelImage);
    S->NumFrames = wheel.NumFrames;
    S->FrameDelay = wheel.FrameDelay;
    S->Frame = S->FrameTimer = 0;
    S->MissileLock = -1;
}

void TBossAPC::Process(int32_t ScrollX, int32_t ScrollY) {
    ForEachLive([&](TBossAPCSlot& S) {
        const TBox Box = HitBox(S);
        Contact(S, Box);
        Hits(S, Box, 1, false);
        DrawParts(S, ScrollX, ScrollY);
        Lock(S, Box);
        RunFlash(S, 0);
        Report.BossHealth = S.HitPoints;
        if (S.HitPoints <= 0) {
            // Nothing else of the frame runs for a wreck.
            Wreck(S);
            return;
        }
        Roll(S);
        Mount(S);
        Cycle(S);
        Fire(S);
    });
}

TBox TBossAPC::HitBox(TBossAPCSlot& S) const {
    const int32_t b = S.BoxToggle;
    const int32_t W0 = S.Width[HullImage], H0 = S.Height[HullImage];
    // The hull; on odd frames the raised weapon; every third frame the lower hull.
    TBox Box = InsetBox(S.X, S.Y, W0, H0, 110, 16, -130, -32);
    if (S.TurretImage > 0 && S.TurretImage < BossStates && b % 2 != 0)
        Box = {S.TurretX + 20, S.Y + 20 + S.MountLift + S.GunLift, S.Width[S.TurretImage] - 40,
               S.Height[S.TurretImage] - 40};
    if (b % 3 == 1) Box = InsetBox(S.X, S.Y, W0, H0, 30, 80, -60, -100);
    S.BoxToggle += 1;
    return S.HitPoints <= 0 ? TBox{} : Box;
}

void TBossAPC::DrawParts(TBossAPCSlot& S, int32_t ScrollX, int32_t ScrollY) {
    TVSprite* Set = Sprite.get();
    // The mount and its weapon, behind the hull.
    if (S.TurretImage > 0 && S.TurretImage < BossStates) {
        const int32_t sx = S.X - ScrollX + MountX, sy = S.Y - ScrollY + S.MountLift;
        DrawPattern(Set, sx, sy, S.Variant, MountImage, 0);
        const int32_t tx = sx - std::abs(S.Width[S.TurretImage] / 2 - S.Width[MountImage] / 2);
        DrawPattern(Set, tx, sy + S.GunLift, S.Variant, S.TurretImage, 0);
        S.TurretX = ScrollX + tx;
    }
    DrawPattern(Set, S.X - ScrollX, S.Y - ScrollY, S.Variant, HullImage, 0);
    for (const int32_t WheelX : WheelXs)
        DrawPattern(Set, S.X - ScrollX + WheelX, S.Y - ScrollY + WheelY, S.Variant, WheelImage, S.Frame);
}

void TBossAPC::Wreck(TBossAPCSlot& S) {
    LetGo(S);
    if (S.Wrecked == 0) {
        Burst(S.X + 180, S.Y, 2);
        Burst(S.X + 60, S.Y + 20, 1);
        Burst(S.X + 300, S.Y + 20, 1);
        Player.Score += S.Points;
        S.Wrecked = 1;
    }
    if (Burn(S, S.X + 28, S.Y + 50) && Explode)
        for (const TPoint& P : WreckFires) {
            Explode->Quiet = true;
            Explode->Burst(S.X + P.X, S.Y + P.Y, 0);
        }
}

void TBossAPC::Roll(TBossAPCSlot& S) {
    const int32_t W0 = S.Width[HullImage], PX = Player.PlayerX;
    S.Chasing = PX < S.X - ChaseLeftBeyond || PX > S.X + W0 + ChaseRightBeyond;
    if (!S.Chasing) return;
    if (S.X + W0 < PX) {
        S.X += 1;
        Animate(S);
    } else if (PX < S.X - RollLeftBeyond) {
        S.X -= 1;
        // The wheels turn backward.
        S.FrameTimer += 1;
        if (S.FrameTimer >= S.FrameDelay) {
            S.FrameTimer = 0;
            S.Frame -= 1;
        }
        if (S.Frame < 0) S.Frame = S.NumFrames - 1;
    }
}

void TBossAPC::Mount(TBossAPCSlot& S) {
    if (S.TurretImage <= 0 || S.TurretImage >= BossStates) return;
    if (S.Raising) {
        if (S.MountLift + S.Height[MountImage] > MountTop)
            S.MountLift -= 1;
        else
            S.TurretReady = 1;
        if (S.Height[S.TurretImage] + S.GunLift > GunTop) S.GunLift -= 1;
    } else {
        if (S.MountLift < S.MountRest) S.MountLift += 1;
        if (S.GunLift < S.GunRest) S.GunLift += 1;
    }
}

void TBossAPC::Cycle(TBossAPCSlot& S) {
    S.CycleCounter += 1;
    const int32_t c = S.CycleCounter;
    if (c == TwinGunUp || c == LauncherUp || c == HeavyGunUp) {
        // A new weapon goes on the mount even if the last one has not sunk all the way.
        S.TurretImage = c == TwinGunUp ? TwinGun : c == LauncherUp ? Launcher : HeavyGun;
        S.Raising = true;
        S.TurretReady = 0;
    }
    if (c == TwinGunDown || c == LauncherDown || c == HeavyGunDown) {
        S.Raising = false;
        S.TurretReady = 0;
    }
    if (c >= CycleEnd) {
        S.TurretImage = 0;
        S.CycleCounter = CycleRestart;
    }
}

void TBossAPC::Fire(TBossAPCSlot& S) {
    // The sweep index is also the launcher's count of missiles; the guns use it only after a frame
    // with the mount not up has put it back to 0.
    auto Sweep = [](int32_t i) -> const TSweepStep* { return i >= 0 && i < SweepSteps ? &SweepTable[i] : nullptr; };
    const bool Ready = S.TurretReady != 0;
    if (S.TurretImage == TwinGun) {
        if (!Ready) {
            boss6::SweepIndex = 0;
        } else {
            boss6::TwinGunCount += 1;
            if (boss6::TwinGunCount >= TwinGunEvery) {
                const int32_t i = boss6::SweepIndex;
                const TSweepStep* Left = Sweep(i);
                const TSweepStep* Right = Sweep(SweepSteps - 1 - i);
                if (Weapon && Left && Right) {
                    Weapon->AddEnemyShot(S.X + 180, S.Y - 130, Left->DX, Left->DY, TwinShotImage, TwinShotDamage, 8, 8,
                                         8, 8);
                    Weapon->AddEnemyShot(S.X + 300, S.Y - 130, Right->DX, Right->DY, TwinShotImage, TwinShotDamage, 8,
                                         8, 8, 8);
                }
                boss6::TwinGunCount = 0;
                boss6::SweepIndex = NextSweep(boss6::SweepIndex);
            }
        }
    }
    if (S.TurretImage == Launcher) {
        if (!Ready) {
            boss6::SweepIndex = 0;
        } else {
            if (S.MissileTimer % MissileEvery == 1) {
                // Alternately from the upper and the lower tube.
                const int32_t LaunchY = boss6::SweepIndex % 2 != 0 ? S.Y - 132 : S.Y - 102;
                if (EHomingMissile) EHomingMissile->Spawn(S.X + 150, LaunchY, MissileHeading, MissileDamage);
                boss6::SweepIndex += 1;
            }
            S.MissileTimer += 1;
        }
    }
    if (S.TurretImage == HeavyGun) {
        if (!Ready) {
            boss6::SweepIndex = 0;
        } else {
            boss6::HeavyGunCount += 1;
            if (boss6::HeavyGunCount >= HeavyGunEvery) {
                const TSweepStep* Step = Sweep(boss6::SweepIndex);
                if (Weapon && Step)
                    Weapon->AddEnemyShot(S.X + 226, S.Y - 148, Step->DX, Step->DY, HeavyShotImage, HeavyShotDamage, 8,
                                         8, 8, 8);
                boss6::HeavyGunCount = 0;
                boss6::SweepIndex = NextSweep(boss6::SweepIndex);
                // Two shots thrown out to the sides at random heights and drops.
                const int32_t a = Random(8);
                const int32_t b = Random(30);
                if (Weapon)
                    Weapon->AddEnemyShot(S.X + 175, S.Y - 145 + b, -6, a + 4, SideShotImage, SideShotDamage, 4, 4, 4,
                                         4);
                const int32_t a2 = Random(8);
                const int32_t b2 = Random(30);
                if (Weapon)
                    Weapon->AddEnemyShot(S.X + 310, S.Y - 145 + b2, 6, a2 + 4, SideShotImage, SideShotDamage, 4, 4, 4,
                                         4);
            }
        }
    }
}
