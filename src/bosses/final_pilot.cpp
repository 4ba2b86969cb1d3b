/*
 * Moves the two enemy pools that the machine feeds: the pilot it releases at its death and the
 * beaks it launches. In both, Process settles contact, hits, drawing and death before Move
 * advances the slot, so a frame shows the position its hits were tested against. For the pilot,
 * Walk is the hub: it chooses the turn, close attack, jump or shooting, and those states hand back
 * to it. Sprites have to be loaded before Spawn, which takes sizes and frame counts from them.
 */
#include "bosses/final_pilot.h"

#include <cstdlib>

#include "bosses/final_boss.h"
#include "enemies/heading.h"
#include "game/explode.h"
#include "game/player.h"
#include "game/weapons.h"

namespace {

// Spawn fills the animation tables by looping from Landing to Shooting, so the values have to stay
// contiguous with these two at the ends.
enum : int32_t { Landing = 0, Jumping = 1, Attacking = 2, Walking = 3, Turning = 4, Shooting = 5 };

constexpr int32_t DropStep = 5, FallStep = 3;
constexpr int32_t AnimateNear = 150;  // the landing animation plays this close to the ground
constexpr int32_t LandingSteps = 15, LandingShift = 12;
constexpr int32_t WalkFrameAfterLanding = 4, WalkFrameAfterTurn = 6;
constexpr int32_t TurnDistance = 64;
// The attack starts within 30 px but breaks off at 40, so a small step by the player does not
// toggle the state.
constexpr int32_t CloseRange = 30, CloseWalk = 20, AttackBreak = 40, AttackLength = 60;
constexpr int32_t MiddleNear = 180, MiddleFar = 220, MiddleHeight = 100;
constexpr int32_t JumpExtra = 3, JumpRise = 2, JumpFall = 4, JumpTop = 30;
// One shot in 8 frames over 120 frames makes 15 shots, at FireTimer 1, 9 and so on up to 113.
constexpr int32_t ShotPeriod = 8, ShootLength = 120, ShotImage = 6, ShotDamage = 15, ShotSpeed = 12;

constexpr TOnePieceDeath PilotDeath{0, 0, 6, 8, 6, -16, 60, 2, 0, {}};
constexpr TOnePieceDeath BeakDeath{0, 0, 4, 6, 6, 16, 0, 0, 1, {{52, 24}}};

// Puffs of the beak's exhaust (animations of the explosion set).
constexpr int32_t OddPuffAnim = 3, EvenPuffAnim = 4, FirstPuffAnim = 0;
constexpr int32_t RisingSteps = 5, RiseStep = 5, SinkStep = 2, AimPeriod = 20;

// The width is that of the current state's image, so the centre can shift on a state change
// although X stays put.
int32_t CentreX(const TFBpilotSlot& S) { return S.X + S.Width[S.State] / 2; }
int32_t CentreY(const TFBpilotSlot& S) { return S.Y + S.Height[S.State] / 2; }

void FallToGround(TFBpilotSlot& S) {
    S.Y += FallStep;
    if (S.Y > S.GroundY) S.Y = S.GroundY;
}

// A new state, its image from its first frame.
void Enter(TFBpilotSlot& S, int32_t State) {
    // Restarts the animation of the new state alone. Counters such as StepCount, AttackTimer and
    // FireTimer are left to the caller.
    S.State = State;
    S.FrameTimer[State] = 0;
    S.Frame[State] = 0;
}

}  // namespace

// ---- the pilot ----

TFBpilot::TFBpilot(TDXDraw* DXDraw, TExplode* Explode, TJewel* Jewel) : TEnemyPool(DXDraw, Explode, Jewel) {}
TFBpilot::~TFBpilot() { FreeSprites(); }

void TFBpilot::LoadSprites(const std::string& DataPath) {
    LoadSpriteSets(DataPath, "fbpilot");
    Reset();
}

void TFBpilot::Spawn(int32_t X, int32_t Y, int32_t LandY, int32_t Speed, int32_t Damage) {
    // The slot is filled field by field rather than cleared, which is why FacingRight outlives the
    // previous use of the slot.
    TFBpilotSlot* S = TakeSlot();
    if (!S) return;
    S->Active = true;
    S->Points = StartPoints;
    S->StepCount = S->AttackTimer = S->FireTimer = S->JumpCounter = 0;
    S->Falling = false;
    S->Variant = 0;
    S->State = Landing;
    S->FlashTimer = 0;
    S->HitPoints = StartHitPoints;
    S->X = X;
    S->Y = Y;
    S->LandY = LandY;
    S->Speed = Speed;
    S->Damage = Damage;
    S->GroundY = Y;
    for (int Image = Landing; Image <= Shooting; ++Image) FillAnim(*S, Image, Sprite.get(), Image);
    S->MissileLock = -1;
}

TBox TFBpilot::HitBox(const TFBpilotSlot& S) {
    if (S.State == Landing || S.HitPoints <= 0) return {};
    return {S.X + 30, S.Y + 15, S.Width[S.State] - 60, S.Height[S.State] - 30};
}

void TFBpilot::Process(int32_t ScrollX, int32_t ScrollY) {
    ForEachLive([&](TFBpilotSlot& S) {
        const TBox Box = HitBox(S);
        TouchPlayer(Box, S.Damage);
        Hits(S, Box, S.FacingRight ? 3 : 1, false);
        DrawPattern(Sprite.get(), S.X - ScrollX, S.Y - ScrollY, S.Variant, S.State, S.Frame[S.State]);
        Lock(S, Box);
        RunFlash(S, S.FacingRight ? 2 : 0);
        // Written after the hits and before Die, so the level also receives the final value of
        // zero or less.
        boss8::Report.BossHealth = S.HitPoints;
        if (S.HitPoints <= 0) Die(S);
        // The frame's movement still runs on the frame it dies.
        Move(S);
    });
}

void TFBpilot::Die(TFBpilotSlot& S) {
    Kill(S);
    DieInOnePiece(*this, S, PilotDeath);
}

void TFBpilot::Move(TFBpilotSlot& S) {
    // Each block tests the state afresh: a state entered by an earlier block runs in this frame.
    if (S.State == Landing) Land(S);
    if (S.State == Walking) Walk(S);
    if (S.State == Turning) Turn(S);
    if (S.State == Attacking) CloseAttack(S);
    if (S.State == Shooting) Shoot(S);
    if (S.State == Jumping) Jump(S);
}

void TFBpilot::Land(TFBpilotSlot& S) {
    if (S.Y != S.LandY) {
        S.Y += DropStep;
        // The last step is cut to fit: from 9 to 250 the drop takes 49 frames. A start below LandY
        // is lifted onto it in one frame.
        if (S.Y >= S.LandY) S.Y = S.LandY;
    }
    // Follows Y down the drop; the value left at the end is the floor for the later states.
    S.GroundY = S.Y;
    if (std::abs(S.Y - S.LandY) < AnimateNear && StepHold(S, Landing)) S.StepCount += 1;
    if (S.StepCount >= LandingSteps) {
        S.StepCount = 0;
        S.State = Walking;
        S.FrameTimer[Walking] = 0;
        S.Frame[Walking] = WalkFrameAfterLanding;
        S.X += LandingShift;
    }
}

void TFBpilot::Walk(TFBpilotSlot& S) {
    S.StepCount += 1;
    S.X += S.FacingRight ? S.Speed : -S.Speed;
    FallToGround(S);
    StepLoop(S, Walking);

    // Each check sees the state the ones before it left.
    const int32_t PX = PlayerCentreX(), PY = PlayerCentreY();
    // A turn waits for frame 0 of the walk. As Turn resumes the walk at frame 6, the animation has
    // to wrap before the pilot can turn again.
    const bool WalkStart = S.Frame[S.State] == 0;
    // It turns only after overshooting: facing right with the player's centre at 400, its own
    // centre has to be at 465 or more.
    if ((S.FacingRight && CentreX(S) > PX + TurnDistance && WalkStart) ||
        (!S.FacingRight && CentreX(S) < PX - TurnDistance && WalkStart)) {
        // Zeroing this also makes the close attack test below fail in this frame, so that test
        // cannot replace the turn.
        S.StepCount = 0;
        Enter(S, Turning);
    }
    if (std::abs(CentreX(S) - PX) <= CloseRange && std::abs(CentreY(S) - PY) <= CloseRange && S.StepCount > CloseWalk) {
        S.StepCount = 0;
        Enter(S, Attacking);
    }
    const int32_t Across = std::abs(CentreX(S) - PX);
    // JumpCounter blocks both choices after a jump until a turn clears it. Shooting leaves it at
    // zero, so several rounds of shots can follow one another. A turn entered just above can still
    // be replaced here.
    if (Across >= MiddleNear && Across <= MiddleFar && std::abs(CentreY(S) - PY) <= MiddleHeight &&
        S.JumpCounter == 0) {
        S.StepCount = 0;
        const int32_t Choice = Random(2);
        Enter(S, Choice == 1 ? Shooting : Jumping);
    }
}

void TFBpilot::Turn(TFBpilotSlot& S) {
    FallToGround(S);
    StepBy(S, Turning, 1);
    if (S.Frame[Turning] < S.NumFrames[Turning]) return;
    S.JumpCounter = 0;
    // The frame has just reached NumFrames, one past the last image; it is put back before
    // anything can draw it.
    S.Frame[Turning] = S.FrameTimer[Turning] = 0;
    S.FacingRight = !S.FacingRight;
    S.State = Walking;
    S.Frame[Walking] = WalkFrameAfterTurn;
    S.Variant = S.FacingRight ? 2 : 0;
}

void TFBpilot::CloseAttack(TFBpilotSlot& S) {
    S.AttackTimer += 1;
    FallToGround(S);
    StepLoop(S, Attacking);
    // This state deals no damage of its own; the contact test in Process does. With StepCount
    // zeroed on entry, 21 walking frames have to pass before the next attack.
    if (std::abs(CentreX(S) - PlayerCentreX()) >= AttackBreak ||
        std::abs(CentreY(S) - PlayerCentreY()) >= AttackBreak || S.AttackTimer >= AttackLength) {
        S.AttackTimer = 0;
        Enter(S, Walking);
    }
}

void TFBpilot::Shoot(TFBpilotSlot& S) {
    S.FireTimer += 1;
    FallToGround(S);
    StepLoop(S, Shooting);
    if (S.FireTimer % ShotPeriod == 1 && Weapon) {
        if (S.FacingRight)
            Weapon->AddEnemyShot(S.X + 85, S.Y + 60, ShotSpeed, 0, ShotImage, ShotDamage, 0, 0, 0, 0);
        else
            Weapon->AddEnemyShot(S.X - 22, S.Y + 60, -ShotSpeed, 0, ShotImage, ShotDamage, 0, 0, 0, 0);
    }
    if (S.FireTimer >= ShootLength) {
        S.FireTimer = 0;
        Enter(S, Walking);
    }
}

void TFBpilot::Jump(TFBpilotSlot& S) {
    S.JumpCounter += 1;
    S.X += (S.FacingRight ? 1 : -1) * (S.Speed + JumpExtra);
    // The animation drives the jump: it plays forward on the way up, holds its last frame, then
    // runs backward on the way down.
    if (FrameTick(S, Jumping)) {
        int32_t& Frame = S.Frame[Jumping];
        if (!S.Falling) {
            Frame += 1;
            // Held at the top until the jump has lasted long enough.
            if (Frame >= S.NumFrames[Jumping]) {
                Frame = S.NumFrames[Jumping] - 1;
                if (S.JumpCounter >= JumpTop) S.Falling = true;
            }
        } else {
            S.Y += 1;
            Frame -= 1;
            if (Frame < 0) Frame = 0;
        }
    }
    if (!S.Falling) {
        S.Y -= JumpRise;
    } else {
        S.Y += JumpFall;
        if (S.Y > S.GroundY) S.Y = S.GroundY;
    }
    // The jump ends when the animation is back at frame 0, not on touching the ground. Height
    // still left is taken off by FallToGround, 3 px a frame.
    if (S.Falling && S.Frame[Jumping] == 0) {
        S.Falling = false;
        Enter(S, Walking);
    }
}

// ---- the laser beaks ----

TLaserbeak::TLaserbeak(TDXDraw* DXDraw, TExplode* Explode, TJewel* Jewel) : TEnemyPool(DXDraw, Explode, Jewel) {}
TLaserbeak::~TLaserbeak() { FreeSprites(); }

void TLaserbeak::LoadSprites(const std::string& DataPath) {
    LoadSpriteSets(DataPath, "lbeak");
    Reset();
}

void TLaserbeak::Spawn(int32_t X, int32_t Y, int32_t Damage) {
    // Unlike the pilot's, this slot is cleared whole, so the launch counters, the image and both
    // headings start from zero.
    TLaserbeakSlot* S = TakeSlot();
    if (!S) return;
    *S = TLaserbeakSlot{};
    S->Active = true;
    S->Points = StartPoints;
    S->HitPoints = StartHitPoints;
    S->X = X;
    S->Y = Y;
    S->Damage = Damage;
    const TImageInfo flying = ImageInfo(Sprite.get(), 0);
    S->Width = flying.Width;
    S->Height = flying.Height;
    S->NumFrames[0] = flying.NumFrames;
    S->NumFrames[1] = ImageInfo(Sprite.get(), 1).NumFrames;
    S->FrameDelay = flying.FrameDelay;
    S->MissileLock = -1;
}

void TLaserbeak::Process(int32_t ScrollX, int32_t ScrollY) {
    ForEachLive([&](TLaserbeakSlot& S) {
        const TBox Box{S.X + 30, S.Y + 30, S.Width - 60, S.Height - 60};
        if (FlierFront(*this, S, Box, ScrollX, ScrollY, S.Image)) DieInOnePiece(*this, S, BeakDeath);
        // The frame's movement still runs on the frame it dies.
        Move(S);
    });
}

void TLaserbeak::Puff(TLaserbeakSlot& S) {
    if (!Explode) return;
    if (S.PuffCount % 2 != 0) {
        const int32_t r = Random(10);
        Explode->AddExplosion(S.X + 24 + r, S.Y + 32, 0, 1, OddPuffAnim, 0, nullptr, 0);
    } else {
        const int32_t a = Random(4);
        // Even puffs scatter over 32 by 16 px, odd ones over 10 px in a single row.
        const int32_t b = Random(16);
        const int32_t c = Random(32);
        Explode->AddExplosion(S.X + 20 + c, S.Y + 26 + b, 0, 1, EvenPuffAnim, a, nullptr, 0);
    }
    if (S.PuffCount != 1) return;
    // The launch flash: three more puffs at the first.
    for (int32_t DY : {0, 1, 1}) {
        const int32_t r = Random(10);
        Explode->AddExplosion(S.X + 24 + r, S.Y + 32, 0, DY, FirstPuffAnim, 0, nullptr, 0);
    }
}

void TLaserbeak::Move(TLaserbeakSlot& S) {
    S.FrameTimer += 1;
    if (S.FrameTimer >= S.FrameDelay) {
        S.FrameTimer = 0;
        if (S.Image == 0) {
            S.RiseSteps += 1;
            // Frame stays at 0 during the climb. With a FrameDelay of 2 the sixth step falls on
            // frame 12, so the beak rises for 11 frames, 55 px in all, before it sinks and the
            // launch animation starts.
            if (S.RiseSteps > RisingSteps) {
                S.Frame += 1;
            } else {
                S.PuffCount += 1;
                Puff(S);
            }
        } else {
            S.Frame += 1;
        }
    }
    if (S.Image == 0) {
        S.Y += S.RiseSteps <= RisingSteps ? -RiseStep : SinkStep;
        // The homing block below runs in the same frame, so Frame has to be 0 for the new image by
        // then.
        if (S.Frame >= S.NumFrames[0]) {
            S.Frame = 0;
            S.Image = 1;
        }
    }
    if (S.Image == 1) {
        if (S.Frame >= S.NumFrames[1]) S.Frame = 0;
        // The timer is tested before it is raised, so the first aim comes on homing frame 21 and
        // then once in 20 frames. Until that first aim the beak keeps heading 0.
        if (S.AimTimer >= AimPeriod) {
            S.WantDirection = AimAtPlayer(S);
            S.AimTimer = 0;
        }
        S.AimTimer += 1;
        S.Direction = TurnHeading(S.Direction, S.WantDirection);
        StepHeading(S, 2, 3);
    }
}
