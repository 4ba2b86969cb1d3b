/*
 * Runs a two-part boss: a flying machine, then the frog man it releases when destroyed. The
 * machine waits until the player comes near or hits it, rises to its patrol height, and from then
 * on cycles through patrolling, leaving upward, flying across the screen and returning. The frog
 * man first falls as a mere picture, then walks at the player, strikes close up and rests. Both
 * use boss2::Report, and FrameCounter, advanced by the machine's Process, times its shots and
 * picks its hit box. Sprites have to be loaded before either Spawn, which reads image sizes and
 * frame counts.
 */
#include "bosses/frog_machine.h"

#include <cstdlib>

#include "engine/collision_map.h"
#include "engine/sprite_set.h"
#include "engine/tile_map.h"
#include "game/explode.h"
#include "game/player.h"
#include "game/weapons.h"

namespace boss2 {
TBossReport Report;
// Neither Spawn nor Reset clears it, so the phase of the shots and of the hit box carries over
// from one fight to the next.
int32_t FrameCounter = 0;
}  // namespace boss2

namespace {

// ---- the machine ----

enum : int {
    Waiting = 0,
    Rising = 1,
    Patrolling = 2,
    Leaving = 3,
    Returning = 4,
    FlyingAcross = 5,
};

// Images of "boss2.spr".
enum : int { MachineImage = 0, AcrossImage = 1, TopImage = 2, BottomImage = 3, DriveImage = 4, ExhaustImage = 5 };
// Places of the part animations.
enum : int { TopPart = 0, BottomPart = 1, DrivePart = 2 };

// It rises when the player comes this near, and patrols this far below the top of the screen.
constexpr int32_t EngageRange = 320, PatrolTop = 60;
// PatrolLength counts frames. The turning points are measured from the camera: the left edge
// against -60, the right edge against 700.
constexpr int32_t PatrolStep = 3, PatrolLength = 1200, LeftTurn = -60, RightTurn = 700;
constexpr int32_t AcrossStep = 4, AcrossEnd = -60, ReturnX = 150, ReturnAbove = 60, LeaveAbove = 32;

// One frame of part animation i: forward, looping or holding the last frame.
void StepPart(int32_t* Frame, int32_t* Timer, const int32_t* Count, const int32_t* Delay, int i, bool Hold) {
    // With a Delay of 3 the frame advances on every third call. Reaching Count either wraps to 0
    // or, with Hold, stays on Count - 1, so the index remains drawable.
    Timer[i] += 1;
    if (Timer[i] >= Delay[i]) {
        Timer[i] = 0;
        Frame[i] += 1;
    }
    if (Frame[i] >= Count[i]) Frame[i] = Hold ? Count[i] - 1 : 0;
}

// Where the nine debris pieces fly from, relative to the machine.
struct TPiece {
    int32_t X, Y;
};
// The index is also the debris image handed to FlingDebris, and Die picks the direction of pieces
// 1, 2, 7 and 8 by it, so the order cannot change freely.
constexpr TPiece Pieces[9] = {{108, 8}, {60, 32},   {200, 32}, {147, 100}, {132, -50},
                              {108, 0}, {140, 120}, {0, 0},    {200, 0}};

// ---- the frog man ----

enum : int { Walking = 0, Close = 1, Resting = 2 };

// The close state is entered within 30 px and left beyond 50, which keeps it from flickering at
// the edge. A rest is drawn as 30 to 239 frames.
constexpr int32_t CloseRange = 30, LeaveRange = 50, RestTimeAtSpawn = 100, RestMin = 30, RestSpan = 210;
constexpr int32_t TurnShift = 16;

}  // namespace

// ---- the machine ----

TBoss2::TBoss2(TDXDraw* DXDraw, TExplode* Explode, TJewel* Jewel) : DXDraw(DXDraw), Explode(Explode), Jewel(Jewel) {}
TBoss2::~TBoss2() { FreeSprites(); }

void TBoss2::LoadSprites(const std::string& DataPath) {
    Sprite = LoadBossSet(DXDraw, DataPath, "boss2.spr");
    DebrisSprite = LoadBossSet(DXDraw, DataPath, "boss2d.spr");
    Reset();
}

void TBoss2::FreeSprites() {
    Sprite.reset();
    DebrisSprite.reset();
}

void TBoss2::Reset() {
    boss2::Report = TBossReport{};
    Active = false;
    MissileLock = Points = HitPoints = Damage = Variant = FlashTimer = 0;
    Engaged = false;
    PhaseTimer = 0;
    GoingRight = false;
    X = Y = Width = Height = 0;
    for (auto& Size : ImageSize) Size[0] = Size[1] = 0;
    for (int i = 0; i < 3; ++i) PartFrame[i] = PartNumFrames[i] = PartFrameTimer[i] = PartFrameDelay[i] = 0;
    State = Waiting;
}

void TBoss2::Spawn(int32_t SX, int32_t SY, int32_t SDamage) {
    if (Active) return;
    StartBoss(boss2::Report);
    Active = true;
    Points = StartPoints;
    Variant = FlashTimer = 0;
    Engaged = false;
    PhaseTimer = 0;
    GoingRight = false;
    HitPoints = StartHitPoints;
    X = SX;
    Y = SY;
    const TVSprite* Set = Sprite.get();
    for (int i = 0; i < 2; ++i) {
        const TImageInfo info = ImageInfo(Set, i);
        ImageSize[i][0] = info.Width;
        ImageSize[i][1] = info.Height;
    }
    // The size of image 0 serves every state, even while image 1 is drawn flying across.
    Width = ImageSize[0][0];
    Height = ImageSize[0][1];
    Damage = SDamage;
    for (int i = 0; i < 3; ++i) {
        // Part i takes image TopImage + i, so the part numbers have to run in the same order as
        // images 2 to 4.
        const TImageInfo part = ImageInfo(Set, TopImage + i);
        PartNumFrames[i] = part.NumFrames;
        PartFrameDelay[i] = part.FrameDelay;
        PartFrame[i] = PartFrameTimer[i] = 0;
    }
    State = Waiting;
    MissileLock = -1;
}

TBox TBoss2::HitBox() const {
    // The later test wins, giving a cycle of six frames. For remainders 0 to 5 of t the box is
    // middle, right, middle, left, right, left: two frames for each place.
    const int32_t t = boss2::FrameCounter;
    // The middle, or on odd frames its left drive, and every third frame its right drive.
    TBox Box = InsetBox(X, Y, Width, Height, 80, 16, -160, -64);
    if (t % 2 != 0) Box = {X + 12, Y + 56, 56, 42};
    if (t % 3 == 1) Box = {X + 284, Y + 56, 56, 42};
    return Box;
}

void TBoss2::Process(int32_t ScrollX, int32_t ScrollY) {
    if (!Active) return;
    // Raised before HitBox and Patrol read it, so the whole frame works with one tick.
    boss2::FrameCounter += 1;
    const int32_t t = boss2::FrameCounter;
    // Not zeroed at death: the machine is gone on the frame it dies.
    const TBox Box = HitBox();
    // Flying across it can neither hurt nor be hit.
    if (State != FlyingAcross) {
        TouchPlayer(Box, Damage);
        // A hit shakes it, and one before it has risen sends it up.
        auto Take = [&](const THit& Hit) {
            TakeHit(*this, Hit, 1, true);
            if (!Engaged) State = Rising;
        };
        HitByShots(Weapon, Explode, Box, Take);
        HitByMissiles(Weapon, Explode, Box, Take);
    }
    Draw(ScrollX, ScrollY);
    if (State == FlyingAcross && t % 24 == 1 && Weapon)
        Weapon->AddEnemyShot(X + 200, Y + 116, -10, 0, 6, 12, 0, 0, 0, 0);
    MissileLock = HoldMissile(Weapon, MissileLock, Box);
    RunFlash(FlashTimer, Variant, 0);
    if (HitPoints <= 0) Die();

    StepPart(PartFrame, PartFrameTimer, PartNumFrames, PartFrameDelay, DrivePart, false);
    const int32_t PlayerCX = PlayerCentreX();
    // Once set, Rising stays even if the player moves off again, as nothing returns the machine to
    // Waiting. After Engaged is set the distance no longer counts.
    if (std::abs(PlayerCX - (X + Width / 2)) <= EngageRange && !Engaged) State = Rising;
    if (State == Rising && !Engaged) {
        // With ScrollY 0 and Y 200 it climbs for 141 frames to 59, and the next frame brings it
        // back to 60 and engages it. The top part opens during the climb and is held on its last
        // frame afterwards.
        if (Y >= ScrollY + PatrolTop) {
            Y -= 1;
            StepPart(PartFrame, PartFrameTimer, PartNumFrames, PartFrameDelay, TopPart, true);
        } else {
            // Once above the patrol height it settles back down onto it.
            Y += 1;
            if (Y >= ScrollY + PatrolTop) {
                Engaged = true;
                State = Patrolling;
                PhaseTimer = 0;
            }
        }
    }
    if (!Engaged) return;
    // A state entered by an earlier block runs its own block in the same frame.
    if (State == Patrolling) Patrol(ScrollX);
    // Patrol can enter this state earlier in the same frame. Returning goes back to Patrolling a
    // frame later, because the patrol block has been passed.
    if (State == Leaving) {
        Y -= 1;
        if (Y + Height < ScrollY - LeaveAbove) {
            State = FlyingAcross;
            X = ScrollX + ScreenWidth;
            // The height is drawn once per crossing, 64 to 127 px above PlayerY, and is not
            // corrected while it flies.
            Y = Player.PlayerY - 64 - Random(64);
        }
    }
    // Descending 1 px a frame from ScrollY - Height - 60 to ScrollY + 60 takes Height + 120 frames
    // if the camera stands still.
    if (State == Returning) {
        Y += 1;
        if (Y >= ScrollY + PatrolTop) {
            State = Patrolling;
            PhaseTimer = 0;
        }
    }
    if (State == FlyingAcross) {
        X -= AcrossStep;
        // The whole width has to be more than 60 px past the left of the screen before the machine
        // is moved above it.
        if (X + Width < ScrollX + AcrossEnd) {
            State = Returning;
            X = ScrollX + ReturnX;
            Y = ScrollY - Height - ReturnAbove;
        }
    }
}

void TBoss2::Draw(int32_t ScrollX, int32_t ScrollY) {
    TVSprite* Set = Sprite.get();
    const int32_t SX = X - ScrollX, SY = Y - ScrollY;
    if (State == FlyingAcross) {
        // The exhaust has no part entry of its own and borrows the frame of the drive animation,
        // which Process steps in all states.
        DrawPattern(Set, SX + 320, SY + 64, Variant, ExhaustImage, PartFrame[DrivePart]);
        DrawPattern(Set, SX, SY, Variant, AcrossImage, 0);
        return;
    }
    DrawPattern(Set, SX + 56, SY + 90, Variant, DriveImage, PartFrame[DrivePart]);
    DrawPattern(Set, SX + 226, SY + 90, Variant, DriveImage, PartFrame[DrivePart]);
    // Drawn before the body, so the body covers its lower end; the bottom part comes after the
    // body and lies in front.
    DrawPattern(Set, SX + 132, SY - 85, Variant, TopImage, PartFrame[TopPart]);
    DrawPattern(Set, SX, SY, Variant, MachineImage, 0);
    DrawPattern(Set, SX + 147, SY + 100, Variant, BottomImage, PartFrame[BottomPart]);
}

void TBoss2::Die() {
    // Released here because Process returns at the top once Active is false and could not give the
    // missile back later.
    if (Weapon) Weapon->UnlockMissile(MissileLock);
    Active = false;
    Player.Score += Points;
    // Pieces 1 and 7 fly left and 2 and 8 right; the others take a random side each.
    for (int k = 0; k < 9; ++k) {
        int32_t DX;
        if (k == 1 || k == 7) {
            DX = -Random(5);
        } else if (k == 2 || k == 8) {
            DX = Random(5);
        } else {
            const int32_t Sign = RandomSign();
            DX = Sign * Random(5);
        }
        const int32_t DY = Random(5) + 6;
        FlingDebris(Explode, DebrisSprite.get(), X + Pieces[k].X, Y + Pieces[k].Y, DX, DY, k);
    }
    BurstAt(Explode, X + 110, Y + 16, 2);
    BurstAt(Explode, X, Y + 32, 1);
    BurstAt(Explode, X + 220, Y + 32, 1);
    // The second argument is the height at which the frog man starts to act, the third where his
    // falling picture begins. Killed at Y = 60, the machine starts the picture at 10, and 2 px a
    // frame brings it to 800 after 395 frames.
    if (Frogman) Frogman->Spawn(X + 120, 700, Y - 50, 800, 3, 2);
}

void TBoss2::Patrol(int32_t ScrollX) {
    const int32_t t = boss2::FrameCounter;
    StepPart(PartFrame, PartFrameTimer, PartNumFrames, PartFrameDelay, BottomPart, false);
    if (!GoingRight) {
        // Bombs from the bottom, drifting a little to either side.
        if (t % 8 == 1 && Weapon) {
            // Sign and size are drawn apart: DX ends up from -2 to 2, with 0 twice as likely as
            // any other value, and DY is 2 or 3.
            const int32_t Sign = Random(2) == 1 ? -1 : 1;
            const int32_t DX = Random(3);
            const int32_t DY = Random(2) + 2;
            Weapon->AddEnemyShot(X + 166, Y + 112, Sign * DX, DY, 7, 8, 4, 4, 4, 4);
        }
        X -= PatrolStep;
        // GoingRight is not reset between patrols, so after a crossing the machine resumes the
        // direction it last had.
        if (X <= ScrollX + LeftTurn) GoingRight = true;
    } else {
        // Shots from the top, spraying wider.
        if (t % 6 == 1 && Weapon) {
            const int32_t Sign = Random(2) == 1 ? -1 : 1;
            const int32_t DX = Random(8);
            const int32_t DY = Random(4) + 3;
            Weapon->AddEnemyShot(X + 162, Y - 35, Sign * DX, DY, 5, 15, 4, 4, 8, 8);
        }
        X += PatrolStep;
        if (X + Width >= ScrollX + RightTurn) GoingRight = false;
    }
    PhaseTimer += 1;
    // The timer is cleared on entering the patrol, so this is reached on its 1200th frame,
    // wherever the machine is between the turning points.
    if (PhaseTimer >= PatrolLength) State = Leaving;
}

// ---- the frog man ----

TFrogman::TFrogman(TDXDraw* DXDraw, TExplode* Explode, TJewel* Jewel)
    : TBossPool(DXDraw, Explode, Jewel, boss2::Report) {}
TFrogman::~TFrogman() { FreeSprites(); }

void TFrogman::LoadSprites(const std::string& DataPath) {
    Sprite = LoadSet(DataPath, "frogman.spr");
    DebrisSprite = LoadSet(DataPath, "frogmand.spr");
    Reset();
}

void TFrogman::Reset() { TBossPool::Reset(); }

void TFrogman::Spawn(int32_t X, int32_t Y, int32_t DropY, int32_t DropEndY, int32_t Speed, int32_t Damage) {
    TFrogmanSlot* S = TakeSlot();
    if (!S) return;
    S->Active = true;
    S->Points = StartPoints;
    S->Variant = S->State = S->FlashTimer = 0;
    S->RestTimer = 0;
    S->RestTime = RestTimeAtSpawn;
    S->HitPoints = StartHitPoints;
    S->X = X;
    S->Y = Y;
    // DropY moves the falling picture alone; Y already holds the height used once the drop is
    // over.
    S->DropY = DropY;
    S->DropEndY = DropEndY;
    S->Dropping = true;
    const TImageInfo body = ImageInfo(Sprite.get(), 0);
    S->Width = body.Width;
    S->Height = body.Height;
    S->Damage = Damage;
    for (int s = Walking; s <= Resting; ++s) FillAnim(*S, s, Sprite.get(), s);
    S->Speed = Speed;
    S->MissileLock = -1;
}

void TFrogman::Process(int32_t ScrollX, int32_t ScrollY) {
    ForEachLive([&](TFrogmanSlot& S) {
        if (S.Dropping)
            Drop(S, ScrollX, ScrollY);
        else
            Act(S, ScrollX, ScrollY);
    });
}

void TFrogman::Drop(TFrogmanSlot& S, int32_t ScrollX, int32_t ScrollY) {
    // Only the falling picture: no contact, no hits and no health report yet.
    TVSprite* Set = DebrisSprite.get();
    DrawPattern(Set, S.X - ScrollX, S.DropY - ScrollY, 0, 0, S.Frame[0]);
    const TImageInfo wreck = ImageInfo(Set, 0);
    // The drop borrows animation entry 0, which belongs to Walking, but paces it by the delay and
    // frame count of the debris image.
    S.FrameTimer[0] += 1;
    if (S.FrameTimer[0] >= wreck.FrameDelay) {
        S.FrameTimer[0] = 0;
        S.Frame[0] += 1;
    }
    if (S.Frame[0] >= wreck.NumFrames) S.Frame[0] = 0;
    S.DropY += 2;
    if (S.DropY >= S.DropEndY) {
        S.Dropping = false;
        // Entry 0 is handed back to the walk at its start; a frame number left from the debris
        // image might not exist there.
        S.Frame[0] = 0;
        S.FrameTimer[0] = 0;
    }
}

void TFrogman::Act(TFrogmanSlot& S, int32_t ScrollX, int32_t ScrollY) {
    auto CX = [&] { return S.X + S.Width / 2; };
    const int32_t PlayerCX = PlayerCentreX();
    // Insets as seen facing left. The body box leaves 54 px on the left and 80 - 54 = 26 on the
    // right, the reach box 4 and 32 - 4 = 28, hence the 26 and 28 used when mirrored.
    TBox Body = InsetBox(S, 54, 12, -80, -32);
    TBox Reach = InsetBox(S, 4, 40, -32, -128);
    // Facing the player; the picture shifts by 16 as it turns, and facing right the boxes sit
    // further left in it.
    if (PlayerCX < CX()) {
        if (S.Reverse) S.X -= TurnShift;
        S.Reverse = false;
        S.Variant = S.FlashTimer > 0 ? 1 : 0;
    }
    // Tested anew rather than as an else, since the shift above moves the centre. With Width 128,
    // facing right at X = 116 and the player at 170, the first test shifts X to 100 and the centre
    // to 164, and this one shifts it back. With an else he would flip each frame.
    if (CX() <= PlayerCX) {
        if (!S.Reverse) S.X += TurnShift;
        S.Reverse = true;
        S.Variant = S.FlashTimer > 0 ? 3 : 2;
        Body.X = S.X + 26;
        Reach.X = S.X + 28;
    }
    // In the close state the reach box both hurts the player and takes the hits. The choice is
    // made before the state blocks, so a change of state shows in the box a frame later.
    const TBox& Box = S.State == Close ? Reach : Body;
    Contact(S, Box);
    // A hit also ends a wait at once.
    auto Take = [&](const THit& Hit) {
        TakeHit(S, Hit, S.Reverse ? 3 : 1, true);
        // A hit in the close state counts too: the rest that follows ends on its first frame. A
        // hit while walking has no such effect, as entering Close draws a new time.
        S.RestTime = 0;
    };
    HitByShots(Weapon, Explode, Box, Take);
    HitByMissiles(Weapon, Explode, Box, Take);
    // Done before drawing, so the picture stands at the adjusted position.
    SnapToGround(S.X, S.Y, S.Reverse ? S.Width - 32 : S.Width, S.Height - 16);
    DrawState(Sprite.get(), S, S.State, ScrollX, ScrollY);
    Lock(S, Box);
    RunFlash(S.FlashTimer, S.Variant, S.Reverse ? 2 : 0);
    Report.BossHealth = S.HitPoints;
    if (S.HitPoints <= 0) {
        Kill(S);
        const int32_t Sign = RandomSign();
        const int32_t DX = Random(3);
        const int32_t DY = Random(5);
        Debris(S.X + 8, S.Y - 8, Sign * DX, DY + 7, 0);
        Burst(S.X, S.Y + 16, 2);
    }

    // The state blocks still run in the frame of the death; a state entered by an earlier block
    // runs its own block in the same frame.
    if (S.State == Walking) {
        // Reverse was set from the player's side above, so this step leads toward the player.
        S.X += S.Reverse ? S.Speed : -S.Speed;
        StepLoop(S, Walking);
        if (std::abs(CX() - PlayerCX) <= CloseRange) {
            S.State = Close;
            // The rest is drawn on entering Close, not on starting to rest, which lets hits in
            // between cancel it.
            S.RestTime = RestMin + Random(RestSpan);
        }
    }
    if (S.State == Close) {
        StepLoop(S, Close);
        if (std::abs(CX() - PlayerCX) > LeaveRange) S.State = Resting;
    }
    if (S.State == Resting) {
        StepLoop(S, Resting);
        S.RestTimer += 1;
        if (S.RestTimer >= S.RestTime) {
            S.State = Walking;
            S.RestTimer = 0;
            // Goes straight back to the attack if the player is still near. No new RestTime is
            // drawn on this path, so the next rest uses the old value, or 0 after a hit.
            if (std::abs(CX() - PlayerCX) <= CloseRange) S.State = Close;
        }
    }
}
