/*
 * Runs the boss as a state machine on pool slots. Each frame Process tests the current state's box
 * for contact and hits, draws, reports the health, and calls Die when none is left; then the
 * blocks for the states move the slot on. Crawl is the hub that picks the next attack or turn, and
 * Bite and Shoot hand control back to it. State, AnimStep and the timers in the slot carry the
 * progress of an attack from frame to frame.
 */
#include "bosses/snakehead.h"

#include <cstdlib>

#include "game/explode.h"
#include "game/player.h"
#include "game/weapons.h"

namespace boss1b {
TBossReport Report;
}  // namespace boss1b

namespace {

// The value is also the image number and the index into Frame, NumFrames, Width and Height, so the
// order has to follow the images of the sprite set.
enum : int {
    Crawling = 0,
    Spitting = 1,
    Spraying = 2,
    Turning = 3,
    Dying = 4,
    Biting = 5,
};
constexpr int StateCount = 6;

constexpr int32_t SprayRange = 32;
constexpr int32_t BiteRangeX = 140, BiteRangeY = 100, BiteHoldRange = 159, BiteLength = 60;
// The bite image is drawn this much further left when facing left.
constexpr int32_t BiteShift = 80;
constexpr int32_t TurnDistance = 80;
// Crawl counts before it compares, so from a WalkTimer of 0 the 240th crawling frame is the first
// that can spit.
constexpr int32_t CrawlBeforeSpit = 239;
constexpr int32_t ShootLength = 120;
constexpr int32_t SpitPeriod = 20, SpitImage = 4, SpitDamage = 10;
constexpr int32_t SprayImage = 7, SprayDamage = 5;
// The wreck sinks to this height.
constexpr int32_t WreckFloor = 370;

}  // namespace

TSnakehead::TSnakehead(TDXDraw* DXDraw, TExplode* Explode, TJewel* Jewel)
    : TBossPool(DXDraw, Explode, Jewel, boss1b::Report) {}
TSnakehead::~TSnakehead() { FreeSprites(); }

void TSnakehead::LoadSprites(const std::string& DataPath) {
    Sprite = LoadSet(DataPath, "snakehead.spr");
    Reset();
}

void TSnakehead::FreeSprites() { TBossPool::FreeSprites(); }

void TSnakehead::Reset() {
    TBossPool::Reset();
    ResetReport();
}

void TSnakehead::Spawn(int32_t X, int32_t Y, int32_t Speed, int32_t Damage) {
    TSnakeheadSlot* S = TakeSlot();
    if (!S) return;
    StartBoss(Report);
    S->Active = true;
    S->Points = StartPoints;
    S->Variant = 0;
    S->State = Crawling;
    S->FlashTimer = 0;
    S->BurnTimer = 0;
    S->HitPoints = StartHitPoints;
    S->X = X;
    S->Y = Y;
    S->Damage = Damage;
    S->TurningRight = S->TurningLeft = false;
    S->AttackTimer = S->WalkTimer = S->SpitTimer = S->SprayTimer = 0;
    S->AnimStep = 1;
    for (int s = 0; s < StateCount; ++s) FillAnim(*S, s, Sprite.get(), s);
    S->Speed = Speed;
    S->MissileLock = -1;
}

TBox TSnakehead::HitBox(const TSnakeheadSlot& S) const {
    const int32_t W = S.Width[S.State], H = S.Height[S.State];
    // The boxes of the sprite facing left.
    TBox Box;
    switch (S.State) {
        case Spitting: Box = InsetBox(S.X, S.Y, W, H, 54, 80, -130, -100); break;
        case Spraying: Box = InsetBox(S.X, S.Y, W, H, 62, 16, -130, -32); break;
        case Biting:
            // The striking head.
            switch (S.Frame[Biting]) {
                // The head moves 8 pixels left and 16 down with each frame: frame 0 is at (48,
                // 48), frame 3 at (24, 96). Any later frame falls back to the frame 0 box.
                case 1: Box = {S.X + 40, S.Y + 64, 64, 64}; break;
                case 2: Box = {S.X + 32, S.Y + 80, 64, 64}; break;
                case 3: Box = {S.X + 24, S.Y + 96, 64, 64}; break;
                default: Box = {S.X + 48, S.Y + 48, 64, 64}; break;
            }
            break;
        default: Box = InsetBox(S.X, S.Y, W, H, 32, 16, -130, -32); break;
    }
    Box.X = MirrorX(Box.X, Box.W, S.X, W, S.Reverse);
    return LiveBox(S, Box);
}

void TSnakehead::Process(int32_t ScrollX, int32_t ScrollY) {
    ForEachLive([&](TSnakeheadSlot& S) {
        const TBox Box = HitBox(S);
        Contact(S, Box);
        Hits(S, Box, FlashVariant(S), false);
        DrawState(Sprite.get(), S, S.State, ScrollX, ScrollY);
        Lock(S, Box);
        RunFlash(S, RestVariant(S));
        Report.BossHealth = S.HitPoints;
        if (S.HitPoints <= 0) Die(S);

        // A state entered by an earlier block runs its own block in the same frame.
        if (S.State == Dying) {
            if (S.Frame[Dying] < S.NumFrames[Dying] - 1 && S.Y < WreckFloor) S.Y += 1;
            StepHold(S, Dying);
        }
        if (S.State == Crawling) Crawl(S);
        if (S.State == Turning) TurnStep(S, Turning, Crawling, 0, 0);
        if (S.State == Biting) Bite(S);
        // Shoot runs first and advances SpitTimer, so the remainder is taken of the new value. If
        // the hold has begun by frame 21, shots leave at 21, 41 and so on up to 121.
        if (S.State == Spitting && Shoot(S, Spitting, S.SpitTimer) && S.SpitTimer % SpitPeriod == 1 && Weapon) {
            if (S.Reverse)
                Weapon->AddEnemyShot(S.X + 128, S.Y + 132, 6, 0, SpitImage, SpitDamage, 4, 4, 8, 8);
            else
                Weapon->AddEnemyShot(S.X + 30, S.Y + 132, -6, 0, SpitImage, SpitDamage, 4, 4, 8, 8);
        }
        if (S.State == Spraying && Shoot(S, Spraying, S.SprayTimer) && S.SprayTimer % 2 == 1) {
            // A fountain of small shots drifting up to 4 pixels either way.
            const int32_t Sign = Random(2) == 1 ? -1 : 1;
            const int32_t DX = Random(5);
            if (Weapon) Weapon->AddEnemyShot(S.X + 82, S.Y - 12, Sign * DX, -12, SprayImage, SprayDamage, 4, 4, 4, 4);
        }
    });
}

// Runs each frame once the health is gone. The burst and the score are given once, because the
// state test no longer matches after the switch to Dying; LetGo and Burn repeat.
void TSnakehead::Die(TSnakeheadSlot& S) {
    LetGo(S);
    // A turn under way is finished first.
    if (S.State == Crawling || S.State == Spitting || S.State == Spraying || S.State == Biting) {
        Burst(S.Reverse ? S.X + 64 : S.X, S.Y + 60, 2);
        Player.Score += S.Points;
        S.Frame[S.State] = 0;
        S.State = Dying;
    }
    Burn(S, S.Reverse ? S.X + 90 : S.X + 8, S.Y + 60);
}

void TSnakehead::Crawl(TSnakeheadSlot& S) {
    S.X += S.Reverse ? S.Speed : -S.Speed;
    StepLoop(S, Crawling);
    const int32_t PX = PlayerCentreX(), PY = PlayerCentreY();
    // Each check sees the state and position the checks before it left.
    if (std::abs(CentreX(S) - PX) <= SprayRange && PY <= S.Y) {
        S.WalkTimer = 0;
        S.SprayTimer = 0;
        S.State = Spraying;
        S.AnimStep = 1;
        S.Frame[Spraying] = 0;
    }
    {
        const int32_t CX = CentreX(S);
        const bool InFront = S.Reverse ? PX > CX : PX < CX;
        // A bite overrides a spray chosen just above. Facing left, X moves 80 pixels to suit the
        // bite image, and Bite adds them back on leaving.
        if (std::abs(CX - PX) <= BiteRangeX && std::abs(CentreY(S) - PY) <= BiteRangeY && InFront) {
            if (!S.Reverse) S.X -= BiteShift;
            S.WalkTimer = 0;
            S.AttackTimer = 0;
            S.State = Biting;
            S.AnimStep = 1;
            S.Frame[Biting] = 0;
        }
    }
    bool* TurnBegun = nullptr;
    {
        const int32_t CX = CentreX(S);
        // Reverse means facing right. With the centre at 500 and facing right, a player at 419
        // starts the turn and one at 420 does not.
        if (PX + TurnDistance < CX && S.Reverse && !S.TurningLeft) {
            S.TurningLeft = true;
            TurnBegun = &S.TurningLeft;
            S.State = Turning;
            S.Frame[Turning] = 0;
        }
        if (CX < PX - TurnDistance && !S.Reverse && !S.TurningRight) {
            S.TurningRight = true;
            TurnBegun = &S.TurningRight;
            S.State = Turning;
            S.Frame[Turning] = 0;
        }
    }
    S.WalkTimer += 1;
    // A spray or bite begun above has reset WalkTimer, so the spit can replace just the crawl or a
    // turn begun in this call, which leaves the timer running. The frame test lets the crawl
    // animation come round to its first image.
    if (S.WalkTimer > CrawlBeforeSpit && S.Frame[S.State] == 0 && Player.PlayerY >= S.Y) {
        S.WalkTimer = 0;
        S.SpitTimer = 0;
        S.State = Spitting;
        S.AnimStep = 1;
        S.Frame[Spitting] = 0;
        // Mend (docs/fixes.md#snake-head-turn): otherwise the boss never turns again and level 2 cannot be won.
        // The spit replaces a turn begun in this frame: its flag goes with it, or no turn that
        // way could ever begin again.
        if (TurnBegun) *TurnBegun = false;
    }
}

// Swings from frame 0 to the last and back, AnimStep changing sign at both ends. The bite ends at
// frame 0 alone: it goes on while AttackTimer is at most 60 and the player within 159 pixels, so a
// swing under way is always completed.
void TSnakehead::Bite(TSnakeheadSlot& S) {
    S.AttackTimer += 1;
    StepBy(S, Biting, S.AnimStep);
    int32_t& Frame = S.Frame[Biting];
    if (Frame >= S.NumFrames[Biting]) {
        Frame = S.NumFrames[Biting] - 1;
        S.AnimStep = -1;
    }
    if (Frame < 1) {
        Frame = 0;
        S.AnimStep = 1;
    }
    if (Frame != 0) return;
    if (S.AttackTimer <= BiteLength && std::abs(CentreX(S) - PlayerCentreX()) <= BiteHoldRange) return;
    // Back to crawling with the body where it was.
    if (!S.Reverse) S.X += BiteShift;
    S.State = Crawling;
    S.AnimStep = 1;
    S.Frame[Crawling] = 0;
}

// Expects Timer 0, AnimStep 1 and frame 0 when the state is entered, as Crawl sets them.
bool TSnakehead::Shoot(TSnakeheadSlot& S, int State, int32_t& Timer) {
    Timer += 1;
    StepBy(S, State, S.AnimStep);
    int32_t& Frame = S.Frame[State];
    if (Frame >= S.NumFrames[State]) {
        Frame = S.NumFrames[State] - 1;
        S.AnimStep = 0;
    }
    // Taken before the time limit turns AnimStep to -1, so frame 121, the first past the limit,
    // can still count as holding and fire a shot due then.
    const bool Holding = S.AnimStep == 0;
    if (Timer > ShootLength) S.AnimStep = -1;
    if (Frame < 1) {
        Frame = 0;
        S.AnimStep = 1;
    }
    if (Frame == 0 && Timer > ShootLength) {
        S.State = Crawling;
        S.AnimStep = 1;
        S.Frame[Crawling] = 0;
    }
    return Holding;
}
