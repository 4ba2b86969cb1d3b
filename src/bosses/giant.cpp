/*
 * Runs a walking boss as a per-frame state machine over pooled slots. Process first tests and
 * draws the slot as the last frame left it, then moves it, so hit boxes and picture agree. Walking
 * is a chain of single moves (leading hand, body, trailing hand) sharing one goal in the slot,
 * while a separate timer brings arms and flails out and in. Spawn needs the sprite sets from
 * LoadSprites, because it fills the animation tables and box sizes from them. At zero health the
 * timers for attacks stop, but movement already begun still runs out.
 */
#include "bosses/giant.h"

#include <algorithm>
#include <cstdlib>

#include "enemies/enemy_missile.h"
#include "engine/audio.h"
#include "game/explode.h"
#include "game/player.h"
#include "game/weapons.h"

namespace boss7 {
TBossReport Report;
// These two belong to the module, not to a slot, so all slots of the pool would share one shot
// rhythm and one place in the sweep.
int32_t GunCount = 0;
int32_t SweepIndex = 0;
}  // namespace boss7

namespace {

// Images of "brutmain.spr".
enum : int32_t { BodyImage = 0, FlailImage = 1, HandImage = 2, FlailLinkImage = 3, ArmLinkImage = 4 };
// Entries of the part tables.
enum : int { Body = 0, Flails = 1, LeftHand = 2, Arms = 5, RightHand = 6 };

enum : int32_t { NoStep = 0, WalkLeft = 1, WalkRight = 2 };
enum : int32_t { Between = 0, LeadingHand = 1, BodyMove = 2, TrailingHand = 3 };

constexpr int32_t HandReach = 108;    // the right hand's place from the body's left edge
constexpr int32_t GroundBelow = 246;  // the hands' ground height below the body's top
constexpr int32_t StandFrames = 500;  // frames before the first step and the first missile
constexpr int32_t GunsAfter = 700;
// The lifts are goals that a normal step doesn't reach. Of the 30 frames in a 60 px move, 14 count
// as the first half, so a hand rises 14 * 4 = 56 px and the body 14 * 2 = 28 px. The 16 frames
// left bring them down by up to 64 and 32 px, enough to land. A longer lift or a slower fall must
// keep that balance, or the part arrives in the air.
constexpr int32_t StepLength = 60, MoveStep = 2, HandLift = 120, BodyLift = 40, HandStep = 4, BodyStep = 2;
constexpr int32_t GripAbove = 10, ReleaseAbove = 40;
constexpr int32_t StepsEachWay = 8;
constexpr int32_t ArmLinks = 8, FlailLinks = 24;
constexpr int32_t FlailDrop = 8, FlailReachBelow = 160;
constexpr int32_t WreckFrame = 2;
// The arm cycle; after the first pass it runs from CycleRestart to CycleEnd.
constexpr int32_t ArmsOutAt = 800, FlailsOutAt = 900, FlailsInAt = 1500, ArmsInAt = 1600;
// RunArmCycle counts on from 600 in the frame of the restart, so later passes last 1100 frames,
// and the arms come out 200 frames after the restart.
constexpr int32_t CycleEnd = 1700, CycleRestart = 600;
constexpr int32_t ThrowsAt[3] = {1000, 1150, 1300};
// A missile every 12 frames while the player is within 200 px of the body's height.
constexpr int32_t MissilePeriod = 12, MissileRange = 200, MissileDamage = 10;
// The guns: a pair every 4 frames while the cycle of 401 frames is inside its window.
constexpr int32_t GunCycleLast = 400, GunOpenAfter = 200, GunPeriod = 4;
constexpr int32_t GunImage = 5, GunDamage = 15;

// One move of StepLength toward the goal, 2 px a frame, stopping on it. True while in its first half.
bool MoveToward(int32_t& Mover, const TBrutusSlot& S) {
    // The clamp puts the mover exactly on the goal even if the distance isn't a multiple of the
    // step. The arrival tests compare for equality and depend on this.
    if (Mover < S.StepTargetX) Mover = std::min(Mover + MoveStep, S.StepTargetX);
    if (Mover > S.StepTargetX) Mover = std::max(Mover - MoveStep, S.StepTargetX);
    // Measured after the move: for 60 px the result is true while 58 down to 32 px remain, and
    // false from 30 px on.
    return std::abs(Mover - S.StepTargetX) > std::abs(S.StepStartX - S.StepTargetX) / 2;
}

// A hand's move: it lifts in the first half (gripping once clear of the ground), and comes down in the
// second (letting go once near it). True when it has arrived.
bool MoveHand(TBrutusSlot& S, int32_t& HandX, int32_t& HandY, int32_t GroundY, bool& Grip) {
    if (MoveToward(HandX, S)) {
        // The height is tested before this frame's lift. From the ground the hand stands at 0, 4,
        // 8 and then 12 px up, so the grip starts in the fourth frame.
        if (HandY < GroundY - GripAbove) Grip = true;
        HandY = std::max(HandY - HandStep, S.StepTargetY);
    } else {
        if (HandY > GroundY - ReleaseAbove) Grip = false;
        // GroundY is the limit, not the height the hand started from, so rounding can't add up
        // from step to step.
        HandY = std::min(HandY + HandStep, GroundY);
    }
    return HandX == S.StepTargetX;
}

// The body's move: up in the first half, back down to its ground in the second. True when arrived.
bool MoveBody(TBrutusSlot& S) {
    // Only the sideways distance decides between rising and sinking; the body's height plays no
    // part in arrival.
    if (MoveToward(S.X, S))
        S.Y = std::max(S.Y - BodyStep, S.StepTargetY);
    else
        S.Y = std::min(S.Y + BodyStep, S.HomeY);
    return S.X == S.StepTargetX;
}

// There is one goal per slot, so a new move may begin only when the previous one has arrived.
// FromX is kept because MoveToward needs the full distance to find the halfway point.
void BeginMove(TBrutusSlot& S, int32_t Phase, int32_t FromX, int32_t ToX, int32_t ToY) {
    S.StepPhase = Phase;
    S.StepTargetX = ToX;
    S.StepTargetY = ToY;
    S.StepStartX = FromX;
}

// An entry stepping one way while Forward and the other way otherwise, held at Low and High.
void StepBetween(TBrutusSlot& S, int Entry, bool Forward, int32_t Low, int32_t High) {
    // Frames move only on a tick, and so does the clamp: a lowered High takes effect at the next
    // tick, not at once.
    if (!FrameTick(S, Entry)) return;
    int32_t& Frame = S.Frame[Entry];
    Frame += Forward ? 1 : -1;
    if (Frame > High) Frame = High;
    if (Frame < Low) Frame = Low;
}

}  // namespace

TBrutus::TBrutus(TDXDraw* DXDraw, TExplode* Explode, TJewel* Jewel)
    : TBossPool(DXDraw, Explode, Jewel, boss7::Report) {}
TBrutus::~TBrutus() { FreeSprites(); }

void TBrutus::LoadSprites(const std::string& DataPath) {
    Sprite = LoadSet(DataPath, "brutmain.spr");
    ArmSprite = LoadSet(DataPath, "brutarms.spr");
    Reset();
}

// The base class knows only its own sprites, so the arm set is released here as well.
void TBrutus::FreeSprites() {
    TBossPool::FreeSprites();
    ArmSprite.reset();
}

void TBrutus::Reset() {
    TBossPool::Reset();
    ResetReport();
}

void TBrutus::Spawn(int32_t X, int32_t Y, int32_t Damage) {
    TBrutusSlot* S = TakeSlot();
    // With no free slot the call does nothing, and the health report is left as it was.
    if (!S) return;
    StartBoss(Report);
    *S = TBrutusSlot{};
    S->Active = true;
    S->Points = StartPoints;
    S->HitPoints = StartHitPoints;
    S->X = X;
    S->Y = Y;
    // Walk never changes the three ground heights set here, so the boss walks on level ground at
    // the height it was spawned.
    S->HomeY = Y;
    S->Damage = Damage;
    S->LeftHandX = X;
    S->RightHandX = X + HandReach;
    S->LeftHandY = S->RightHandY = S->LeftGroundY = S->RightGroundY = Y + GroundBelow;
    S->GoRight = true;
    // For entries 0 to 4 the table index equals the image number; entries 5 and 6 break that rule
    // and are filled separately.
    for (int Part = Body; Part <= ArmLinkImage; ++Part) FillAnim(*S, Part, Sprite.get(), Part);
    FillAnim(*S, Arms, ArmSprite.get(), 0);
    FillAnim(*S, RightHand, Sprite.get(), HandImage);
    S->MissileLock = -1;
}

TBox TBrutus::HitBox(const TBrutusSlot& S) {
    if (S.HitPoints <= 0) return {};
    const int32_t W0 = S.Width[Body], H0 = S.Height[Body];
    const int32_t W2 = S.Width[LeftHand], H2 = S.Height[LeftHand];
    const int32_t W5 = S.Width[Arms], H5 = S.Height[Arms];
    // With the arms out the box is half as tall. An arm picture 264 px high would give 200 px with
    // the arms in and 100 px with them out.
    const int32_t ArmH = S.ArmsOut ? (H5 - 64) / 2 : H5 - 64;
    // One part is solid at a time, so a given part can be hit or hurt the player in one frame out
    // of six. Phase 0, before the first advance, falls to the body like phase 1.
    switch (S.BoxPhase) {
        case 2: return {S.X + 64, S.Y + 180, W0 - 128, 34};
        case 3: return {S.LeftHandX + 16, S.LeftHandY + 16, W2 - 32, H2 - 100};
        case 4: return {S.RightHandX + 16, S.RightHandY + 16, W2 - 32, H2 - 100};
        case 5: return {S.X - 16, S.Y + 40, W5 - 64, ArmH};
        case 6: return {S.X + 195, S.Y + 40, W5 - 64, ArmH};
        default: return {S.X + 45, S.Y + 40, W0 - 90, H0 - 140};
    }
}

TBox TBrutus::FlailBox(const TBrutusSlot& S) {
    if (S.HitPoints <= 0) return {};
    const int32_t W1 = S.Width[Flails], H1 = S.Height[Flails];
    // ArmTimer rises by one a frame while the boss lives, so its parity alternates the heads: odd
    // frames test the right one, even frames the left.
    if (S.ArmTimer % 2 != 0) return {S.RightFlailX + 16, S.RightFlailY + 16, W1 - 32, H1 - 32};
    return {S.LeftFlailX + 16, S.LeftFlailY + 16, W1 - 32, H1 - 32};
}

void TBrutus::DrawChain(const TBrutusSlot& S, int32_t Image, int32_t Count, int32_t X1, int32_t X2, int32_t Y1,
                        int32_t Y2, int32_t ScrollX, int32_t ScrollY) {
    ChainLinks(Count, X1, X2, Y1, Y2,
               [&](int32_t x, int32_t y) { DrawPattern(Sprite.get(), x - ScrollX, y - ScrollY, S.Variant, Image, 0); });
}

void TBrutus::Process(int32_t ScrollX, int32_t ScrollY) {
    ForEachLive([&](TBrutusSlot& S) {
        // Taken once, before BoxPhase advances, so that contact, hits and the missile lock below
        // all work on the same part.
        const TBox Box = HitBox(S);
        S.BoxPhase = S.BoxPhase >= 6 ? 1 : S.BoxPhase + 1;
        Contact(S, Box);
        Hits(S, Box, 1, false);
        DrawBody(S, ScrollX, ScrollY);

        // The sideways offsets are equal and opposite and cancel out, which leaves the sum of the
        // two depths: the chains show only while the heads are away from their anchors.
        if (S.LeftFlailDX + S.LeftFlailDY + S.RightFlailDX + S.RightFlailDY > 0) {
            DrawChain(S, FlailLinkImage, FlailLinks, S.X - 18, S.X - 18 + S.LeftFlailDX, S.Y + 100,
                      S.Y + 100 + S.LeftFlailDY, ScrollX, ScrollY);
            DrawChain(S, FlailLinkImage, FlailLinks, S.X + 198, S.X + 198 + S.RightFlailDX, S.Y + 100,
                      S.Y + 100 + S.RightFlailDY, ScrollX, ScrollY);
        }
        if (S.FlailsOut) {
            // The head positions must be stored before FlailBox is called, since it reads them.
            S.LeftFlailX = S.X - 46 + S.LeftFlailDX;
            S.LeftFlailY = S.Y + 72 + S.LeftFlailDY;
            S.RightFlailX = S.X + 168 + S.RightFlailDX;
            S.RightFlailY = S.Y + 72 + S.RightFlailDY;
            const int32_t Frame = S.Frame[Flails];
            DrawPattern(Sprite.get(), S.LeftFlailX - ScrollX, S.LeftFlailY - ScrollY, S.Variant, FlailImage, Frame);
            DrawPattern(Sprite.get(), S.RightFlailX - ScrollX, S.RightFlailY - ScrollY, S.Variant, FlailImage, Frame);
            // The heads hurt by themselves, one head a frame.
            TouchPlayer(FlailBox(S), FlailDamage);
        }

        Lock(S, Box);
        RunFlash(S, 0);
        StepHands(S);
        if (S.HitPoints > 0) StepLoop(S, Body);
        // Copied after Hits, so damage taken in this frame is already in the report.
        Report.BossHealth = S.HitPoints;

        S.LifeTimer += 1;
        // The first step starts in frame 501 and Walk runs in that same frame: leading hand 501 to
        // 530, body 531 to 560, trailing hand 561 to 590. The next step starts in 591.
        if (S.LifeTimer > StandFrames && S.HitPoints > 0) ChooseStep(S);
        // A step that has begun is finished, by a wreck too.
        if (S.StepDir == WalkLeft || S.StepDir == WalkRight) Walk(S);
        MoveArms(S);
        if (S.FlailsOut) StepLoop(S, Flails);
        MoveFlails(S);
        if (S.HitPoints > 0) {
            RunArmCycle(S);
            Fire(S);
        }
        if (S.HitPoints <= 0) Wreck(S);
    });
}

void TBrutus::DrawBody(TBrutusSlot& S, int32_t ScrollX, int32_t ScrollY) {
    // Drawn from back to front: the chains lie under the hands, and the body comes last to cover
    // the chain ends and the inner edges of the arms.
    DrawChain(S, ArmLinkImage, ArmLinks, S.X + 60, S.LeftHandX + 30, S.Y + 200, S.LeftHandY + 20, ScrollX, ScrollY);
    DrawChain(S, ArmLinkImage, ArmLinks, S.X + 120, S.RightHandX + 46, S.Y + 200, S.RightHandY + 20, ScrollX, ScrollY);
    DrawPattern(Sprite.get(), S.LeftHandX - ScrollX, S.LeftHandY - ScrollY, S.Variant, HandImage, S.Frame[LeftHand]);
    DrawPattern(Sprite.get(), S.RightHandX - ScrollX, S.RightHandY - ScrollY, S.Variant, HandImage, S.Frame[RightHand]);
    DrawPattern(ArmSprite.get(), S.X - 47 - ScrollX, S.Y + 20 - ScrollY, S.Variant, 0, S.Frame[Arms]);
    // Only the right arm is drawn mirrored.
    DrawPattern(ArmSprite.get(), S.X + 160 - ScrollX, S.Y + 20 - ScrollY, S.Variant == 1 ? 3 : 2, 0, S.Frame[Arms]);
    DrawPattern(Sprite.get(), S.X - ScrollX, S.Y - ScrollY, S.Variant, BodyImage, S.Frame[Body]);
}

void TBrutus::StepHands(TBrutusSlot& S) {
    StepBetween(S, LeftHand, S.LeftGrip, 0, S.NumFrames[LeftHand] - 1);
    StepBetween(S, RightHand, S.RightGrip, 0, S.NumFrames[RightHand] - 1);
}

void TBrutus::ChooseStep(TBrutusSlot& S) {
    if (S.GoRight) S.StepDir = WalkRight;
    if (S.GoLeft) S.StepDir = WalkLeft;
    // Called in every frame of a walk, but a step under way is left alone.
    if (S.StepPhase != Between) return;
    // The count is tested as a new step would start: turning round costs a frame, servo and all.
    const bool Left = S.StepDir == WalkLeft;
    if (!Left && S.StepDir != WalkRight) return;
    if (Left)
        BeginMove(S, LeadingHand, S.LeftHandX, S.LeftHandX - StepLength, S.LeftHandY - HandLift);
    else
        BeginMove(S, LeadingHand, S.RightHandX, S.RightHandX + StepLength, S.RightHandY - HandLift);
    PlaySound(SoundRobotServo, 0);
    // After eight steps, 480 px, the move just begun is cancelled by setting the phase back. Its
    // goal may stay, as the next BeginMove overwrites it. Clearing StepDir keeps Walk from running
    // in this frame.
    if (S.Steps == StepsEachWay) {
        S.Steps = 0;
        S.StepPhase = Between;
        S.GoRight = Left;
        S.GoLeft = !Left;
        S.StepDir = NoStep;
    }
}

void TBrutus::Walk(TBrutusSlot& S) {
    // Each frame runs one move only, so a step takes three moves of 30 frames.
    const bool Left = S.StepDir == WalkLeft;
    const int32_t Dir = Left ? -1 : 1;
    switch (S.StepPhase) {
        case LeadingHand: {
            const bool Arrived = Left ? MoveHand(S, S.LeftHandX, S.LeftHandY, S.LeftGroundY, S.LeftGrip)
                                      : MoveHand(S, S.RightHandX, S.RightHandY, S.RightGroundY, S.RightGrip);
            if (Arrived) BeginMove(S, BodyMove, S.X, S.X + Dir * StepLength, S.Y - BodyLift);
            break;
        }
        case BodyMove:
            if (MoveBody(S)) {
                if (Left)
                    BeginMove(S, TrailingHand, S.RightHandX, S.RightHandX - StepLength, S.RightHandY - HandLift);
                else
                    BeginMove(S, TrailingHand, S.LeftHandX, S.LeftHandX + StepLength, S.LeftHandY - HandLift);
                PlaySound(SoundRobotServo, 0);
            }
            break;
        case TrailingHand: {
            const bool Arrived = Left ? MoveHand(S, S.RightHandX, S.RightHandY, S.RightGroundY, S.RightGrip)
                                      : MoveHand(S, S.LeftHandX, S.LeftHandY, S.LeftGroundY, S.LeftGrip);
            if (Arrived) {
                // StepDir stays set; the phase alone tells ChooseStep that a new step may begin.
                S.StepPhase = Between;
                S.Steps += 1;
            }
            break;
        }
        default: break;
    }
}

void TBrutus::MoveArms(TBrutusSlot& S) {
    const int32_t Count = S.NumFrames[Arms];
    if (S.ArmsOut) {
        // The last arm image is kept for the time the flails are out; until then the arms stop one
        // image short.
        StepBetween(S, Arms, true, 0, S.FlailsOut ? Count - 1 : Count - 2);
        return;
    }
    StepBetween(S, Arms, false, 0, Count - 1);
    // Reached only with the arms in, so CycleEnd must lie after ArmsInAt, or the timer would run
    // past it and the cycle would not repeat.
    if (S.ArmTimer == CycleEnd) S.ArmTimer = CycleRestart;
}

void TBrutus::MoveFlails(TBrutusSlot& S) {
    if (S.Extending) {
        S.LeftFlailDY += FlailDrop;
        S.RightFlailDY += FlailDrop;
        S.LeftFlailDX -= S.FlailSpeed;
        S.RightFlailDX += S.FlailSpeed;
        // The throw's depth is measured against the body's own height on the map.
        const int32_t Reach = S.Y + FlailReachBelow;
        // Both depths grow together, so both heads stop in the same frame. With the body at Y =
        // 100 the reach is 260: 33 frames of 8 px give 264, cut to 260.
        if (S.LeftFlailDY >= Reach) {
            S.LeftFlailDY = Reach;
            S.Extending = false;
        }
        if (S.RightFlailDY >= Reach) {
            S.RightFlailDY = Reach;
            S.Extending = false;
        }
        return;
    }
    // Also runs with the flails at rest, where the depth drops below zero and is set back to 0.
    // Clearing DX along with DY removes any sideways remainder if the way back took a different
    // number of frames.
    S.LeftFlailDY -= FlailDrop;
    S.LeftFlailDX += S.FlailSpeed;
    if (S.LeftFlailDY <= 0) S.LeftFlailDX = S.LeftFlailDY = 0;
    S.RightFlailDY -= FlailDrop;
    S.RightFlailDX -= S.FlailSpeed;
    if (S.RightFlailDY <= 0) S.RightFlailDX = S.RightFlailDY = 0;
}

void TBrutus::RunArmCycle(TBrutusSlot& S) {
    S.ArmTimer += 1;
    switch (S.ArmTimer) {
        case ArmsOutAt:
            S.ArmsOut = true;
            S.FrameTimer[Arms] = 0;
            break;
        case FlailsOutAt: S.FlailsOut = true; break;
        case FlailsInAt:
            S.FlailsOut = false;
            // Set directly, because the lower limit in MoveArms would otherwise wait for the next
            // tick.
            S.Frame[Arms] = S.NumFrames[Arms] - 2;
            break;
        case ArmsInAt:
            S.ArmsOut = false;
            S.FrameTimer[Arms] = 0;
            break;
        default:
            for (int32_t At : ThrowsAt)
                if (S.ArmTimer == At) {
                    const int32_t Speed = Random(12) + 2;
                    // One speed serves both heads and the way back too, so the throw is
                    // symmetrical and returns along its own path.
                    S.FlailSpeed = Speed;
                    S.Extending = true;
                }
            break;
    }
}

void TBrutus::Fire(TBrutusSlot& S) {
    S.MissileTimer += 1;
    // MissileTimer and LifeTimer count the same frames, so the first launch can come in frame 505
    // (505 % 12 = 1), then 517 and so on. A launch missed because the player is out of range is
    // not made up for.
    if (S.MissileTimer % MissilePeriod == 1 && S.LifeTimer > StandFrames &&
        std::abs(Player.PlayerY - S.Y) < MissileRange && EHomingMissile)
        EHomingMissile->Spawn(S.X + 84, S.Y - 24, 0, MissileDamage);

    if (S.LifeTimer <= GunsAfter) return;
    S.GunTimer += 1;
    if (S.GunTimer > GunCycleLast) S.GunTimer = 0;
    // Shots are possible while GunTimer is 201 to 399, first in frame 901 of the boss's life. Each
    // window starts the sweep anew, but GunCount is kept: 199 frames give 49 pairs and leave 3
    // over, so the next window fires in its first frame.
    if (S.GunTimer <= GunOpenAfter || S.GunTimer >= GunCycleLast) {
        boss7::SweepIndex = 0;
        return;
    }
    boss7::GunCount += 1;
    if (boss7::GunCount < GunPeriod) return;
    // Two sweeps turning in opposite senses.
    const int32_t i = boss7::SweepIndex >= 0 && boss7::SweepIndex < SweepSteps ? boss7::SweepIndex : 0;
    const TSweepStep& Left = SweepTable[i];
    // The same table read from the other end, which makes the right gun mirror the left one's
    // progress.
    const TSweepStep& Right = SweepTable[SweepSteps - 1 - i];
    if (Weapon) {
        Weapon->AddEnemyShot(S.X + 43, S.Y + 30, Left.DX, Left.DY, GunImage, GunDamage, 8, 8, 8, 8);
        Weapon->AddEnemyShot(S.X + 133, S.Y + 30, Right.DX, Right.DY, GunImage, GunDamage, 8, 8, 8, 8);
    }
    boss7::GunCount = 0;
    boss7::SweepIndex = NextSweep(i);
}

void TBrutus::Wreck(TBrutusSlot& S) {
    LetGo(S);
    // Process calls this in every frame after death; clearing Points makes the score and the big
    // bursts happen once. The wreck image set here stays, because Process no longer steps the
    // body's animation.
    if (S.Points != 0) {
        Burst(S.X, S.Y + 40, 1);
        Burst(S.X + 100, S.Y + 40, 1);
        Burst(S.X + 40, S.Y + 80, 2);
        Player.Score += S.Points;
        S.Points = 0;
        S.Frame[Body] = WreckFrame;
    }
    if (!Burn(S, S.X, S.Y + 50) || !Explode) return;
    auto QuietBurst = [&](int32_t X, int32_t Y) {
        Explode->Quiet = true;
        Explode->Burst(X, Y, 0);
    };
    QuietBurst(S.X + 60, S.Y + 90);
    QuietBurst(S.X + 110, S.Y + 50);
    // These use the current hand positions, so the fires follow a hand that is still finishing its
    // step.
    QuietBurst(S.LeftHandX, S.LeftHandY);
    QuietBurst(S.RightHandX, S.RightHandY);
}
