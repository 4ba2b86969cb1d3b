#include "bosses/pigface.h"

#include <cstdlib>

#include "engine/tile_map.h"
#include "game/explode.h"
#include "game/player.h"
#include "game/weapons.h"

namespace boss1a {
TBossReport Report;
}  // namespace boss1a

namespace {

enum : int {
    Walking = 0,
    Attacking = 1,
    Turning = 2,
    Dying = 3,
    Transforming = 4,
    Rising = 5,
    Descending = 7,
    Landing = 8,
    Flying = 9,
};

// The air form is never drawn mirrored.
bool InAir(int State) { return State == Rising || State == Descending || State == Flying; }
// The transformation, the air form and the landing: a death there leaves no wreck.
bool Airborne(int State) { return State >= Transforming && State <= Flying; }

// Close enough to lunge (centre to centre), and still close enough to go on attacking.
constexpr int32_t LungeRangeX = 60, LungeRangeY = 30, AttackRangeX = 159;
constexpr int32_t Lunge = 10;
constexpr int32_t TurnDistance = 64;
constexpr int32_t WalkBeforeFlight = 239, TransformFrame = 5;
constexpr int32_t AttackLength = 120;
constexpr int32_t FlightTop = 60, ClimbStep = 4, FlyStep = 4, FlightLength = 299;
// The bombs: two every 20 frames of flight, falling 6 pixels a frame.
constexpr int32_t BombPeriod = 20, BombImage = 5, BombDamage = 10, BombLeftX = 34, BombRightX = 114, BombY = 114;

}  // namespace

TPigface::TPigface(TDXDraw* DXDraw, TExplode* Explode, TJewel* Jewel)
    : TBossPool(DXDraw, Explode, Jewel, boss1a::Report) {}
TPigface::~TPigface() { FreeSprites(); }

void TPigface::LoadSprites(const std::string& DataPath) {
    Sprite = LoadSet(DataPath, "pigfaceg.spr");
    AirSprite = LoadSet(DataPath, "pigfacea.spr");
    DebrisSprite = LoadSet(DataPath, "pigfaced.spr");
    Reset();
}

void TPigface::FreeSprites() {
    TBossPool::FreeSprites();
    AirSprite.reset();
}

void TPigface::Reset() {
    TBossPool::Reset();
    ResetReport();
}

void TPigface::Spawn(int32_t X, int32_t Y, int32_t Speed, int32_t Damage) {
    TPigfaceSlot* S = TakeSlot();
    if (!S) return;
    StartBoss(Report);
    S->Active = true;
    S->Points = StartPoints;
    S->Variant = 0;
    S->State = Walking;
    S->FlashTimer = 0;
    S->BurnTimer = 0;
    S->HitPoints = StartHitPoints;
    S->HomeX = S->X = X;
    S->HomeY = S->Y = Y;
    S->Damage = Damage;
    S->TurningRight = S->TurningLeft = false;
    S->AttackTimer = S->WalkTimer = S->FlyTimer = 0;
    S->FlyRight = false;
    for (int s = Walking; s <= Transforming; ++s) FillAnim(*S, s, Sprite.get(), s);
    FillAnim(*S, Rising, AirSprite.get(), 0);
    FillAnim(*S, Descending, AirSprite.get(), 0);
    FillAnim(*S, Landing, Sprite.get(), Transforming);
    FillAnim(*S, Flying, AirSprite.get(), 0);
    S->Speed = Speed;
    S->MissileLock = -1;
}

TBox TPigface::HitBox(const TPigfaceSlot& S) const {
    const int32_t W = S.Width[S.State], H = S.Height[S.State];
    TBox Box = InsetBox(S.X, S.Y, W, H, 32, 32, -64, -64);
    if (Airborne(S.State)) {
        // The body, or on alternate frames of the flight a strip across the top of the sprite.
        if (S.FlyTimer % 2 != 0 || (S.FlyTimer == 0 && S.FrameTimer[S.State] == 0))
            Box = {S.X + 16, S.Y + 32, W - 32, 16};
        else
            Box = InsetBox(S.X, S.Y, W, H, 48, 48, -96, -96);
    }
    // On alternate frames of the attack the whole width of the lunge.
    if (S.State == Attacking && S.AttackTimer % 2 != 0)
        Box = {S.X, S.Y + 64, S.Width[Attacking], S.Height[Attacking] - 128};
    return LiveBox(S, Box);
}

void TPigface::Process(int32_t ScrollX, int32_t ScrollY) {
    ForEachLive([&](TPigfaceSlot& S) {
        const TBox Box = HitBox(S);
        Contact(S, Box);
        Hits(S, Box, InAir(S.State) ? 1 : FlashVariant(S), false);
        if (S.State <= Transforming)
            DrawState(Sprite.get(), S, S.State, ScrollX, ScrollY);
        else if (S.State == Landing)
            DrawState(Sprite.get(), S, Transforming, ScrollX, ScrollY);
        else
            DrawState(AirSprite.get(), S, 0, ScrollX, ScrollY);
        Lock(S, Box);
        RunFlash(S, InAir(S.State) ? 0 : RestVariant(S));
        Report.BossHealth = S.HitPoints;
        if (S.HitPoints <= 0) Die(S);

        // A state entered by an earlier block runs its own block in the same frame.
        if (S.State == Dying) StepHold(S, Dying);
        if (S.State == Walking) Walk(S);
        if (S.State == Transforming && StepHold(S, Transforming)) {
            S.FlashTimer = 0;
            S.Variant = 0;
            S.State = Rising;
            S.Frame[Rising] = 0;
        }
        if (S.State == Rising) Rise(S);
        if (S.State == Flying) Fly(S, ScrollX);
        if (S.State == Descending) Descend(S);
        if (S.State == Landing) {
            StepBack(S, Landing);
            if (S.Frame[Landing] < 1) {
                S.X += (S.Width[Landing] - S.Width[Walking]) / 2;
                S.Frame[Landing] = 0;
                S.State = Walking;
                S.Frame[Walking] = 0;
            }
        }
        if (S.State == Turning) TurnStep(S, Turning, Walking, 10, 7);
        if (S.State == Attacking) Attack(S);
    });
}

void TPigface::Die(TPigfaceSlot& S) {
    LetGo(S);
    if (Airborne(S.State)) {
        // Gone at once: one piece of debris and a large burst.
        Kill(S);
        const int32_t Sign = RandomSign();
        const int32_t DX = Random(2);
        const int32_t DY = Random(4);
        Debris(S.X, S.Y, Sign * DX, DY + 4, 0);
        Burst(S.X, S.Y + 16, 2);
        return;
    }
    // On the ground it falls into a burning wreck; a turn under way is finished first.
    if (S.State == Walking || S.State == Attacking) {
        Burst(S.X, S.Y + 48, 2);
        Player.Score += S.Points;
        S.Frame[S.State] = 0;
        S.State = Dying;
    }
    Burn(S, S.X + 8, S.Y + 12);
}

void TPigface::Walk(TPigfaceSlot& S) {
    S.X += S.Reverse ? S.Speed : -S.Speed;
    StepLoop(S, Walking);
    const int32_t PX = PlayerCentreX(), PY = PlayerCentreY();
    if (std::abs(CentreX(S) - PX) <= LungeRangeX && std::abs(CentreY(S) - PY) <= LungeRangeY) {
        S.X += S.Reverse ? Lunge : -Lunge;
        S.WalkTimer = 0;
        S.AttackTimer = 0;
        S.State = Attacking;
        S.Frame[Attacking] = 0;
    }
    // The turn tests see the position and image of the state now current.
    const int32_t CX = CentreX(S);
    if (PX + TurnDistance < CX && S.Reverse && !S.TurningLeft) {
        S.TurningLeft = true;
        S.State = Turning;
        S.Frame[Turning] = 0;
    }
    if (CX < PX - TurnDistance && !S.Reverse && !S.TurningRight) {
        S.TurningRight = true;
        S.State = Turning;
        S.Frame[Turning] = 0;
    }
    S.WalkTimer += 1;
    if (S.WalkTimer > WalkBeforeFlight && S.Frame[S.State] == TransformFrame) {
        // Keeps the wider transformation image centred on the body.
        S.X -= (S.Width[Transforming] - S.Width[Walking]) / 2;
        S.WalkTimer = 0;
        S.State = Transforming;
        S.Frame[Transforming] = 0;
    }
}

void TPigface::Rise(TPigfaceSlot& S) {
    const bool Reached = StepHold(S, Rising);
    const int32_t Last = S.NumFrames[Rising] - 1;
    if (S.Frame[Rising] >= Last && S.Y > FlightTop) S.Y -= ClimbStep;
    if (Reached && S.Y <= FlightTop) {
        S.State = Flying;
        S.Frame[Flying] = Last;
    }
}

void TPigface::Fly(TPigfaceSlot& S, int32_t ScrollX) {
    S.FlyTimer += 1;
    S.X += S.FlyRight ? FlyStep : -FlyStep;
    if (S.FlyTimer % BombPeriod == 1 && Weapon) {
        Weapon->AddEnemyShot(S.X + BombLeftX, S.Y + BombY, 0, 6, BombImage, BombDamage, 4, 4, 8, 8);
        Weapon->AddEnemyShot(S.X + BombRightX, S.Y + BombY, 0, 6, BombImage, BombDamage, 4, 4, 8, 8);
    }
    if (S.X <= ScrollX) S.FlyRight = true;
    if (S.X >= ScrollX + ScreenWidth - S.Width[Flying]) S.FlyRight = false;
    if (S.FlyTimer > FlightLength) {
        S.FlashTimer = 0;
        S.Variant = 0;
        S.FlyTimer = 0;
        S.State = Descending;
        S.Frame[Descending] = S.NumFrames[Rising] - 1;
    }
}

void TPigface::Descend(TPigfaceSlot& S) {
    // The wings fold only once it is back at its home height.
    if (FrameTick(S, Descending) && S.Y >= S.HomeY) S.Frame[Descending] -= 1;
    if (S.Y < S.HomeY) S.Y += ClimbStep;
    if (S.Frame[Descending] < 1) {
        S.Frame[Descending] = 0;
        if (S.Y >= S.HomeY) {
            S.State = Landing;
            S.Frame[Landing] = S.NumFrames[Transforming] - 1;
        }
    }
}

void TPigface::Attack(TPigfaceSlot& S) {
    S.AttackTimer += 1;
    StepLoop(S, Attacking);
    if (S.Frame[Attacking] != S.NumFrames[Attacking] - 1) return;
    if (S.AttackTimer <= AttackLength && std::abs(CentreX(S) - PlayerCentreX()) <= AttackRangeX) return;
    // The lunge is undone and it walks on.
    S.X += S.Reverse ? -Lunge : Lunge;
    S.State = Walking;
    S.Frame[Walking] = 6;
}
