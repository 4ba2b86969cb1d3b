/*
 * Runs a robot boss built from a body, three guns, two claws and two feet, each with its own
 * position and frame. Process first sinks the wreck if the health is gone, then draws, moves and
 * fires the guns, then applies hits, and last lets the walk and the claws move. The body's health
 * steers these steps: it decides when the main gun joins in, when the guns withdraw and when the
 * walk stops. Positions changed by hits and walking show in the next frame's drawing.
 */
#include "bosses/walking_robot.h"

#include <algorithm>

#include "bosses/boss_common.h"
#include "engine/audio.h"
#include "engine/sprite_set.h"
#include "engine/tile_map.h"
#include "game/explode.h"
#include "game/player.h"
#include "game/weapons.h"

namespace boss1 {
int32_t GunShotClock = 0, GunSweep = 0;
int32_t ArmShotClock = 0, ArmSweep = 0;
int32_t ClawSnapClock = 0;
int32_t AttackClock = 0;
// One entry per claw, left first; Collapse fills them while the body sinks, before the claws fall.
int32_t ClawFallSpeed[2] = {}, ClawFallTick[2] = {}, ClawBounce[2] = {};
}  // namespace boss1

namespace {

// Images of the two sets.
enum : int { BodyImage = 0, GunImage = 1 };
enum : int { ArmGunImage = 0, LinkImage = 1, ClawImage = 2, FootImage = 3 };

// Negative slides move the guns up. At one pixel a frame the main gun needs 60 frames and the arm
// guns 64, and FireGuns waits for exactly these values.
constexpr int32_t GunLimit = -60, ArmGunLimit = -64;
// The attack clock flips the guns every 300 frames; below this the main gun goes with the arm guns.
constexpr int32_t AttackPeriod = 299, GunHitPoints = 3000;
constexpr int32_t GunShotPeriod = 6, GunShotImage = 2, GunShotDamage = 12;
constexpr int32_t ArmShotPeriod = 4, ArmShotImage = 3, ArmShotDamage = 8;
// Stands this long after Spawn and between walks; a walk is this many steps.
constexpr int32_t StandTime = 300, WalkSteps = 8;
constexpr int32_t FootLift = 16;
constexpr int32_t ClawReachSteps = 26, ClawMove = 4, ClawSnapPeriod = 8;
// The wreck: the feet sink to 780, the body to 700, the claws fall to 880 and bounce.
constexpr int32_t FootRest = 780, BodyRest = 700, ClawFloor = 880, ClawTopSpeed = 8, ClawFirstBounce = 16;

void FillPart(TRobotPart& P, const TVSprite* Set, int Image, int32_t Variant) {
    P.Variant = Variant;
    TakeImage(P, Set, Image);
    P.Frame = P.FrameTimer = 0;
}

// One frame of a part's animation, forward or back, holding at either end. True when it stepped.
bool StepPart(TRobotPart& P, bool Back) {
    // Stepped tells that the delay ran out, even when the clamp below keeps the part on its end
    // frame, so a caller looking for a certain frame has to test the frame as well.
    bool Stepped = false;
    P.FrameTimer += 1;
    if (P.FrameTimer >= P.FrameDelay) {
        P.FrameTimer = 0;
        P.Frame += Back ? -1 : 1;
        Stepped = true;
    }
    if (P.Frame >= P.NumFrames) P.Frame = P.NumFrames - 1;
    if (P.Frame < 0) P.Frame = 0;
    return Stepped;
}

// A gun's slide: one pixel a frame out toward its limit, or back in toward 0.
void SlideGun(TRobotPart& P, bool Out) {
    if (Out) {
        if (P.Slide > P.SlideLimit) P.Slide -= 1;
    } else if (P.Slide < 0) {
        P.Slide += 1;
    }
}

TBox PartBox(const TRobotPart& P, int32_t DX, int32_t DY, int32_t DW, int32_t DH) {
    return {P.X + DX, P.Y + DY, P.Width + DW, P.Height + DH};
}

// The part's place moved from Start by the path's step from point First to point Pos, plus the
// 2-pixel correction for the path ending 2 pixels above its start.
void PlaceOnPath(int32_t& X, int32_t& Y, const TPathPoint& Start, const TPathPoint* Path, int32_t Pos, int32_t First,
                 bool Left) {
    // Computed from Start each time, so nothing accumulates within a run. Walking right, the path
    // ends at -2 and the +2 brings Y back to its start; walking left, it is run backward and ends
    // at +2, which the -2 cancels.
    X = Start.X + Path[Pos].X - Path[First].X;
    Y = Start.Y + Path[Pos].Y - Path[First].Y + (Left ? -2 : 2);
}

}  // namespace

TBoss1::TBoss1(TDXDraw* DXDraw, TExplode* Explode, TJewel* Jewel) : DXDraw(DXDraw), Explode(Explode), Jewel(Jewel) {}
TBoss1::~TBoss1() { FreeSprites(); }

void TBoss1::LoadSprites(const std::string& DataPath) {
    BodySprite = LoadBossSet(DXDraw, DataPath, "boss1part1.spr");
    PartSprite = LoadBossSet(DXDraw, DataPath, "boss1part2.spr");
    Reset();
}

void TBoss1::FreeSprites() {
    BodySprite.reset();
    PartSprite.reset();
}

void TBoss1::Reset() {
    Active = false;
    MissileLock = Points = HitPoints = Damage = Variant = FlashTimer = 0;
    X = Y = Width = Height = Frame = NumFrames = FrameTimer = FrameDelay = 0;
    for (TRobotPart* P : {&Gun, &LeftArmGun, &RightArmGun, &LeftClaw, &RightClaw, &LeftFoot, &RightFoot}) *P = {};
    ShakeX = ShakeY = 0;
    // A full clock makes the first WalkStep begin a walk at once, since Process has already held
    // it back for the opening stand.
    WalkClock = StandTime;
    PathPos = WalkPhase = StepsDone = 0;
    Walking = WalkLeft = false;
    LeftFootStart = RightFootStart = BodyStart = LeftClawStart = RightClawStart = {};
    ClawReach = SpawnTicks = DeathTimer = 0;
    PathCount = BuildSplinePath(0, WalkCurve, CurvePoints, MaxPathPoints, 0.2, WalkPath);
    GunOut = ArmGunsOut = LeftClawOpen = RightClawOpen = false;
    LeftFootBack = RightFootBack = true;
}

// Does nothing while the boss is active, and a wreck stays active, so Reset has to come before
// another Spawn. Reset also supplies the starting values of the walk, the death timer and the gun
// switches, which are not set here.
void TBoss1::Spawn(int32_t SX, int32_t SY, int32_t SDamage) {
    if (Active) return;
    PlayMusic(MusicBoss);
    Active = true;
    MissileLock = -1;
    Points = StartPoints;
    HitPoints = StartHitPoints;
    Damage = SDamage;
    Variant = FlashTimer = 0;
    X = SX;
    Y = SY;
    const TVSprite* Body = BodySprite.get();
    const TVSprite* Parts = PartSprite.get();
    TakeImage(*this, Body, BodyImage);
    Frame = FrameTimer = 0;
    FillPart(Gun, Body, GunImage, 0);
    FillPart(LeftArmGun, Parts, ArmGunImage, 0);
    FillPart(RightArmGun, Parts, ArmGunImage, 2);
    Gun.Slide = LeftArmGun.Slide = RightArmGun.Slide = 0;
    Gun.SlideLimit = GunLimit;
    LeftArmGun.SlideLimit = RightArmGun.SlideLimit = ArmGunLimit;
    // The guns are not placed here: every frame's gun movement puts them on the body.
    FillPart(LeftClaw, Parts, ClawImage, 0);
    FillPart(RightClaw, Parts, ClawImage, 2);
    FillPart(LeftFoot, Parts, FootImage, 0);
    FillPart(RightFoot, Parts, FootImage, 2);
    LeftClaw.X = X - 104;
    LeftClaw.Y = Y + 80;
    RightClaw.X = X + 194;
    RightClaw.Y = Y + 80;
    LeftFoot.X = X - 56;
    LeftFoot.Y = Y + 160;
    RightFoot.X = X + 106;
    RightFoot.Y = Y + 160;
}

// A hit that takes the last health in HitStep has its effect in the next frame, when Collapse and
// the explosions begin. SpawnTicks starts at 0, so 301 frames pass before the first WalkStep, and
// the claws keep still as long because ClawStep is called from there.
void TBoss1::Process() {
    if (!Active) return;
    if (HitPoints <= 0) Collapse();
    DrawStep(MapScrollX, MapScrollY);
    HitStep();
    if (SpawnTicks > StandTime) WalkStep();
    SpawnTicks += 1;
}

// ---- drawing, guns and the death explosions ----

void TBoss1::DrawStep(int32_t ScrollX, int32_t ScrollY) {
    TVSprite* Body = BodySprite.get();
    TVSprite* Parts = PartSprite.get();
    // The shake moves the body, the guns and the upper ends of the chains; claws and feet are
    // drawn without it.
    const int32_t SX = ShakeX - ScrollX, SY = ShakeY - ScrollY;
    DrawPattern(Body, Gun.X + SX, Gun.Y + Gun.Slide + SY, Gun.Variant, GunImage, Gun.Frame);
    for (const TRobotPart* P : {&LeftArmGun, &RightArmGun})
        DrawPattern(Parts, P->X + SX, P->Y + P->Slide + SY, P->Variant, ArmGunImage, P->Frame);
    DrawPattern(Body, X + SX, Y + SY, Variant, BodyImage, 0);

    // A chain of Links from (AX, AY) toward (TX, TY); the last link falls one step short of the target.
    auto Chain = [&](int32_t AX, int32_t AY, int32_t TX, int32_t TY, int32_t Links, int32_t LinkVariant) {
        ChainLinks(Links, AX, TX, AY, TY, [&](int32_t PX, int32_t PY) {
            DrawPattern(Parts, PX - ScrollX, PY - ScrollY, LinkVariant, LinkImage, 0);
        });
    };
    Chain(X + 16 + ShakeX, Y + 108 + ShakeY, LeftFoot.X + 42, LeftFoot.Y + 16, 4, LeftFoot.Variant);
    Chain(X + 134 + ShakeX, Y + 108 + ShakeY, RightFoot.X + 58, RightFoot.Y + 16, 4, RightFoot.Variant);
    for (const TRobotPart* P : {&LeftFoot, &RightFoot})
        DrawPattern(Parts, P->X - ScrollX, P->Y - ScrollY, P->Variant, FootImage, P->Frame);
    Chain(X - 16 + ShakeX, Y + 46 + ShakeY, LeftClaw.X + 16, LeftClaw.Y + 8, 5, LeftClaw.Variant);
    Chain(X + 166 + ShakeX, Y + 46 + ShakeY, RightClaw.X + 46, RightClaw.Y + 8, 5, RightClaw.Variant);

    AnimateParts();
    MoveGuns();
    // Tested before the count goes up, so two flips are 300 frames apart.
    if (boss1::AttackClock > AttackPeriod) {
        boss1::AttackClock = 0;
        // The main gun flips only from the same position as the arm guns. If the health drops
        // below 3000 while the arm guns are out alone, the next flip just brings them in, and the
        // one after sends all three out together.
        if (HitPoints < GunHitPoints && GunOut == ArmGunsOut) GunOut = !GunOut;
        ArmGunsOut = !ArmGunsOut;
    }
    boss1::AttackClock += 1;
    for (const TRobotPart* P : {&LeftClaw, &RightClaw})
        DrawPattern(Parts, P->X - ScrollX, P->Y - ScrollY, P->Variant, ClawImage, P->Frame);
    FireGuns();
    if (HitPoints <= 0) DeathExplosions();
}

// For a claw, Open plays the animation backward, so frame 0 is open and the last frame shut. With
// 6 frames the clamp sounds on the step to frame 4; a claw held at frame 5 still reports steps but
// stays silent.
void TBoss1::AnimateParts() {
    StepPart(LeftFoot, LeftFootBack);
    StepPart(RightFoot, RightFootBack);
    // A closing claw clamps with a sound as it reaches its next-to-last frame.
    for (auto [P, Open] : {std::pair{&LeftClaw, LeftClawOpen}, std::pair{&RightClaw, RightClawOpen}})
        if (StepPart(*P, Open) && !Open && P->Frame == P->NumFrames - 2) PlaySound(SoundClamp, 0);
}

void TBoss1::MoveGuns() {
    Gun.X = X + 62;
    Gun.Y = Y;
    LeftArmGun.X = X + 10;
    LeftArmGun.Y = Y + 32;
    RightArmGun.X = X + 128;
    RightArmGun.Y = Y + 32;
    // Without health the guns draw in whatever the attack clock says. The slide leaves its limit
    // before FireGuns looks at it, so the wreck fires no shot.
    const bool Alive = HitPoints > 0;
    SlideGun(Gun, GunOut && Alive);
    for (TRobotPart* P : {&LeftArmGun, &RightArmGun}) {
        SlideGun(*P, ArmGunsOut && Alive);
        if (P->Slide == ArmGunLimit) {
            P->FrameTimer += 1;
            if (P->FrameTimer >= P->FrameDelay) {
                P->FrameTimer = 0;
                P->Frame += 1;
            }
            if (P->Frame >= P->NumFrames) P->Frame = 0;
        }
    }
}

void TBoss1::FireGuns() {
    if (Gun.Slide == GunLimit) {
        boss1::GunShotClock += 1;
        if (boss1::GunShotClock >= GunShotPeriod) {
            boss1::GunShotClock = 0;
            // The mask keeps the index inside the table, which needs SweepSteps to be a power of
            // two.
            const TSweepStep& Step = SweepTable[boss1::GunSweep & (SweepSteps - 1)];
            if (Weapon)
                Weapon->AddEnemyShot(Gun.X + 8, Gun.Y + Gun.Slide + 12, Step.DX, Step.DY, GunShotImage, GunShotDamage,
                                     4, 4, 8, 8);
            boss1::GunSweep = NextSweep(boss1::GunSweep);
        }
    } else {
        boss1::GunSweep = 0;
    }
    // The two arm guns sweep the opposite ways: the left clockwise from straight down.
    if (LeftArmGun.Slide == ArmGunLimit && RightArmGun.Slide == ArmGunLimit) {
        boss1::ArmShotClock += 1;
        if (boss1::ArmShotClock >= ArmShotPeriod) {
            boss1::ArmShotClock = 0;
            // The right gun reads the table from the other end: at a = 0 the left one takes entry
            // 0 and the right one the last entry.
            const int32_t a = boss1::ArmSweep & (SweepSteps - 1);
            const TSweepStep& L = SweepTable[a];
            const TSweepStep& R = SweepTable[SweepSteps - 1 - a];
            if (Weapon) {
                Weapon->AddEnemyShot(LeftArmGun.X + 8, LeftArmGun.Y + LeftArmGun.Slide + 5, L.DX, L.DY, ArmShotImage,
                                     ArmShotDamage, 4, 4, 8, 8);
                Weapon->AddEnemyShot(RightArmGun.X + 10, RightArmGun.Y + RightArmGun.Slide + 5, R.DX, R.DY,
                                     ArmShotImage, ArmShotDamage, 4, 4, 8, 8);
            }
            boss1::ArmSweep = NextSweep(boss1::ArmSweep);
        }
    } else {
        boss1::ArmSweep = 0;
    }
}

// DeathTimer is 0 in the first frame drawn without health, which gives the score once. Single
// bursts follow at 16 and 32, then repeated ones: a larger one on the body at 65, 129 and so on,
// small ones on body and feet at 81, 101 and so on.
void TBoss1::DeathExplosions() {
    // Each burst draws its Y term before its X term.
    auto Burst = [&](int32_t BX, int32_t BY, int32_t SpanX, int32_t SpanY, int32_t Size, bool Burning) {
        const int32_t RY = Random(SpanY);
        const int32_t RX = Random(SpanX);
        if (!Explode) return;
        if (Burning) Explode->Burning = true;
        Explode->Burst(BX + RX, BY + RY, Size);
    };
    if (DeathTimer == 0) {
        Player.Score += Points;
        BurstAt(Explode, X + 32, Y, 2);
    }
    if (DeathTimer == 16 || DeathTimer == 32) Burst(X, Y, 64, 16, 2, false);
    if (DeathTimer >= 64) {
        if (DeathTimer % 64 == 1) Burst(X, Y, 48, 16, 1, true);
        if (DeathTimer % 20 == 1) {
            Burst(X, Y, 96, 48, 0, true);
            Burst(LeftFoot.X, LeftFoot.Y, 32, 64, 0, true);
            Burst(RightFoot.X, RightFoot.Y, 32, 64, 0, true);
        }
    }
    DeathTimer += 1;
}

// ---- hits ----

void TBoss1::HitStep() {
    bool Touched = false;
    TBox Box = {};
    for (int Turn = 0; Turn < 8; ++Turn) {
        if (HitPoints <= 0) break;
        // A gun that is in does not take its turn: the box before it is tested again.
        switch (Turn) {
            case 0: Box = {X + 36 + ShakeX, Y + 16 + ShakeY, Width - 72, Height - 64}; break;
            case 1:
                if (GunOut) Box = PartBox(Gun, 10 + ShakeX, 10 + ShakeY + Gun.Slide, -20, -20);
                break;
            case 2:
                if (ArmGunsOut) Box = PartBox(LeftArmGun, 8 + ShakeX, 8 + ShakeY + LeftArmGun.Slide, -16, -16);
                break;
            case 3:
                if (ArmGunsOut) Box = PartBox(RightArmGun, 8 + ShakeX, 8 + ShakeY + RightArmGun.Slide, -16, -16);
                break;
            case 4: Box = PartBox(LeftClaw, 24, 16, -48, -32); break;
            case 5: Box = PartBox(RightClaw, 24, 16, -48, -32); break;
            case 6: Box = PartBox(LeftFoot, 44, 28, -88, -72); break;
            default: Box = PartBox(RightFoot, 44, 28, -88, -72); break;
        }
        if (BoxHit(Player.PlayerX, Player.PlayerY, Player.PlayerW, Player.PlayerH, Box.X, Box.Y, Box.W, Box.H) == 1)
            Touched = true;
        // Every part stops shots; only the body's own turn takes their damage.
        const bool BodyTurn = Turn == 0;
        // Handles one hit at a time: damage from several hits in a frame adds up, while the last
        // one sets FlashTimer. The shake collects as well, each hit moving it by the difference of
        // two draws, until the end of the flash sets it back to 0.
        auto Take = [&](const THit& Hit) {
            if (!BodyTurn) return;
            HitPoints -= Hit.Damage;
            Variant = 1;
            FlashTimer = Hit.Flash;
            ShakeX += Random(5);
            ShakeY += Random(5);
            ShakeX -= Random(5);
            ShakeY -= Random(5);
        };
        HitByShots(Weapon, Explode, Box, Take);
        HitByMissiles(Weapon, Explode, Box, Take);
        if (BodyTurn) MissileLock = HoldMissile(Weapon, MissileLock, Box);
    }
    // Touching several parts costs the damage once.
    if (Touched) {
        Player.Hurt = true;
        Player.Health -= Damage;
    }
    if (FlashTimer > 0) FlashTimer -= 1;
    if (FlashTimer == 0) {
        Variant = 0;
        ShakeX = ShakeY = 0;
    }
    if (HitPoints <= 0 && Weapon) Weapon->UnlockMissile(MissileLock);
}

// ---- the walk ----

void TBoss1::WalkStep() {
    // An exact match, because WalkClock goes on counting during the walk: it passes to 301 and
    // beyond, and no second walk can start until the end of this one sets it to 0. Reset leaves
    // WalkLeft false, so the first walk goes left.
    if (WalkClock == StandTime) {
        Walking = true;
        StepsDone = 0;
        WalkLeft = !WalkLeft;
        WalkPhase = WalkLeft ? 0 : 2;
        PathPos = WalkLeft ? PathCount - 1 : 0;
    }
    // Walking left, a step moves the left foot, then the body with the claws, then the right foot;
    // walking right, the order is reversed. Each phase takes PathCount frames, so a walk of 8
    // steps lasts 24 times PathCount. If the health runs out on the way, the running phase is
    // completed before the walk stops.
    if (Walking && PathCount > 0 && PathPos >= 0 && PathPos < PathCount) {
        const int32_t First = WalkLeft ? PathCount - 1 : 0;
        // The starts are taken anew for each phase, because PlaceOnPath measures from them and the
        // phase before has moved something.
        if (PathPos == First) {
            LeftFootStart = {LeftFoot.X, LeftFoot.Y};
            RightFootStart = {RightFoot.X, RightFoot.Y};
            BodyStart = {X, Y};
            LeftClawStart = {LeftClaw.X, LeftClaw.Y};
            RightClawStart = {RightClaw.X, RightClaw.Y};
            if (WalkPhase != 1) PlaySound(SoundRobotServo, 0);
        }
        PlaceMoving(First);
        // Each phase runs the whole path; a step is counted after the last phase of the three.
        const bool PhaseDone = WalkLeft ? --PathPos < 0 : ++PathPos > PathCount - 1;
        if (PhaseDone) {
            if (WalkPhase == (WalkLeft ? 2 : 0)) StepsDone += 1;
            if (StepsDone >= WalkSteps || HitPoints <= 0) {
                // With health left, the count at the end makes this 1 in the same frame; without
                // it the clock stays at 0 and no new walk begins.
                WalkClock = 0;
                Walking = false;
            } else if (WalkLeft) {
                PathPos = PathCount - 1;
                WalkPhase = WalkPhase == 2 ? 0 : WalkPhase + 1;
            } else {
                PathPos = 0;
                WalkPhase = WalkPhase == 0 ? 2 : WalkPhase - 1;
            }
        }
    }
    if (HitPoints > 0) {
        ClawStep();
        WalkClock += 1;
    }
}

void TBoss1::PlaceMoving(int32_t First) {
    // A lifted foot runs its animation forward; back near the ground, backward.
    if (WalkPhase == 0) {
        PlaceOnPath(LeftFoot.X, LeftFoot.Y, LeftFootStart, WalkPath, PathPos, First, WalkLeft);
        // The lift has to exceed 16: with a start at Y 700, the foot animates forward at 683 and
        // backward at 684.
        LeftFootBack = !(LeftFootStart.Y - LeftFoot.Y > FootLift);
    } else if (WalkPhase == 1) {
        PlaceOnPath(X, Y, BodyStart, WalkPath, PathPos, First, WalkLeft);
        // The claws are placed outright here, over what ClawStep changed during this phase. Their
        // 26 steps of drawing in therefore have to fit into the foot phase that opens the walk.
        PlaceOnPath(LeftClaw.X, LeftClaw.Y, LeftClawStart, WalkPath, PathPos, First, WalkLeft);
        PlaceOnPath(RightClaw.X, RightClaw.Y, RightClawStart, WalkPath, PathPos, First, WalkLeft);
    } else {
        PlaceOnPath(RightFoot.X, RightFoot.Y, RightFootStart, WalkPath, PathPos, First, WalkLeft);
        RightFootBack = !(RightFootStart.Y - RightFoot.Y > FootLift);
    }
}

// ClawReach counts the steps out and is counted back down while walking, so the claws return by
// the distance they went, 104 pixels on each axis after a full reach.
void TBoss1::ClawStep() {
    if (!Walking) {
        // Standing, the claws reach down and out, then snap open and shut.
        if (ClawReach < ClawReachSteps) {
            LeftClaw.X += ClawMove;
            LeftClaw.Y += ClawMove;
            RightClaw.X -= ClawMove;
            RightClaw.Y += ClawMove;
            ClawReach += 1;
            boss1::ClawSnapClock = 0;
        } else {
            boss1::ClawSnapClock += 1;
            if (boss1::ClawSnapClock >= ClawSnapPeriod) {
                boss1::ClawSnapClock = 0;
                LeftClawOpen = !LeftClawOpen;
                RightClawOpen = !RightClawOpen;
            }
        }
        return;
    }
    // Walking, they draw back in and close.
    if (ClawReach > 0) {
        LeftClaw.X -= ClawMove;
        LeftClaw.Y -= ClawMove;
        RightClaw.X += ClawMove;
        RightClaw.Y -= ClawMove;
        ClawReach -= 1;
    }
    if (ClawReach == 0) LeftClawOpen = RightClawOpen = false;
}

// ---- the wreck ----

void TBoss1::Collapse() {
    // The wreck comes down in stages, each waiting for the one before: both feet, then the body,
    // then the claws. The early returns keep a later stage from starting too soon.
    if (LeftFoot.Y < FootRest || RightFoot.Y < FootRest) {
        for (TRobotPart* P : {&LeftFoot, &RightFoot})
            if (P->Y < FootRest) P->Y = std::min(P->Y + 2, FootRest);
        return;
    }
    if (Y < BodyRest) {
        // There is no clamp as for the feet, so an even Y stops at 700 and an odd one at 701.
        Y += 2;
        for (int c = 0; c < 2; ++c) {
            boss1::ClawFallSpeed[c] = 1;
            boss1::ClawFallTick[c] = 0;
            boss1::ClawBounce[c] = ClawFirstBounce;
        }
        return;
    }
    // The claws fall faster every second frame and bounce a little less each time they land.
    TRobotPart* Claws[2] = {&LeftClaw, &RightClaw};
    for (int c = 0; c < 2; ++c) {
        boss1::ClawFallTick[c] += 1;
        if (boss1::ClawFallTick[c] % 2 == 0)
            boss1::ClawFallSpeed[c] = std::min(boss1::ClawFallSpeed[c] + 1, ClawTopSpeed);
        // A claw that lands at 880 is lifted to 864, then falls by 1, 2, 2, 3, 3, 4 and 4 to 883,
        // and the next lift is 12. The lifts shrink by 4 down to 0, after which the claw lies
        // still at or just below the floor height.
        if (Claws[c]->Y < ClawFloor) {
            Claws[c]->Y += boss1::ClawFallSpeed[c];
        } else {
            Claws[c]->Y -= boss1::ClawBounce[c];
            boss1::ClawBounce[c] = std::max(boss1::ClawBounce[c] - 4, 0);
            boss1::ClawFallSpeed[c] = 1;
            boss1::ClawFallTick[c] = 0;
        }
    }
}
