/*
 * Runs a pool of bosses as a state machine in which a live slot walks, turns, fires fans of shots,
 * makes a long attack or collapses. Process takes the slot through contact, hits, drawing,
 * targeting and death, then through the state handlers, which hand over by writing State. The turn
 * animation is shared: TurningLeft, TurningRight and BigAttack decide whether it serves a new
 * facing, the big attack or the settling after it. Spawn fills the animation data from the loaded
 * sprites, so LoadSprites comes first.
 */
#include "bosses/octopus.h"

#include "enemies/enemy_missile.h"
#include "game/explode.h"
#include "game/player.h"
#include "game/weapons.h"

namespace boss5 {
TBossReport Report;
}  // namespace boss5

namespace {

enum : int32_t { Walking = 0, Turning = 1, Firing = 2, Attacking = 3, Dying = 4 };

// The walking and volley pictures stand 60 px right of the others.
constexpr int32_t WalkShift = 60;
constexpr int32_t TurnDistance = 64;
constexpr int32_t WalkBeforeChoice = 200, ChoiceFrame = 1;
constexpr int32_t RearedFrame = 4;  // the turn image's frame at which it has reared up
constexpr int32_t VolleyLength = 100;
// A full attack launches missile pairs on frames 1, 49, 97, 145 and 193 and rings on 1, 33, 65,
// 97, 129, 161 and 193.
constexpr int32_t AttackLength = 200, MissileEvery = 48, RingEvery = 32;

struct TShotStep {
    int32_t X, Y, DX, DY;
};

// The volley, four shots of image 5 (damage 15) toward the side it faces.
constexpr int32_t VolleyImage = 5, VolleyDamage = 15;
// The offsets count from the slot's X and Y. No shot flies level: the middle two start 60 px apart
// and part by 4 px a frame, so after 10 frames the gap between them is 100 px.
constexpr TShotStep VolleyLeft[4] = {{90, 10, -6, -3}, {60, 60, -6, -2}, {60, 120, -6, 2}, {90, 170, -6, 3}};
constexpr TShotStep VolleyRight[4] = {{165, 10, 6, -3}, {180, 60, 6, -2}, {180, 120, 6, 2}, {165, 170, 6, 3}};

// The ring of the big attack, 24 shots of image 7 (damage 5), in pairs to the left and right.
constexpr int32_t RingImage = 7, RingDamage = 5;
// The X offsets of each pair add up to 264, so the ring is symmetrical about X + 132 and one table
// serves both facings.
constexpr TShotStep Ring[24] = {
    {52, 45, -4, -4}, {212, 45, 4, -4}, {60, 60, -5, -4}, {204, 60, 5, -4}, {72, 70, -5, -3}, {192, 70, 5, -3},
    {36, 80, -6, -2}, {228, 80, 6, -2}, {48, 84, -6, -1}, {216, 84, 6, -1}, {60, 88, -6, 0},  {204, 88, 6, 0},
    {36, 115, -6, 2}, {228, 115, 6, 2}, {48, 111, -6, 1}, {216, 111, 6, 1}, {60, 107, -6, 0}, {204, 107, 6, 0},
    {52, 148, -4, 4}, {212, 148, 4, 4}, {60, 133, -5, 4}, {204, 133, 5, 4}, {72, 123, -5, 3}, {192, 123, 5, 3},
};

constexpr int32_t MissileDamage = 10;

}  // namespace

TOcto::TOcto(TDXDraw* DXDraw, TExplode* Explode, TJewel* Jewel) : TBossPool(DXDraw, Explode, Jewel, boss5::Report) {}
TOcto::~TOcto() { FreeSprites(); }

void TOcto::LoadSprites(const std::string& DataPath) {
    Sprite = LoadSet(DataPath, "octonorm.spr");
    DeathSprite = LoadSet(DataPath, "octodie.spr");
    Reset();
}

void TOcto::FreeSprites() {
    TBossPool::FreeSprites();
    DeathSprite.reset();
}

void TOcto::Reset() {
    TBossPool::Reset();
    ResetReport();
}

void TOcto::Spawn(int32_t X, int32_t Y, int32_t Speed, int32_t Damage) {
    TOctoSlot* S = TakeSlot();
    // With no slot to take, nothing is spawned and the report stays as it was.
    if (!S) return;
    StartBoss(Report);
    // The facing is left as it was: a fresh record faces left.
    S->Active = true;
    S->Points = StartPoints;
    S->Variant = S->State = S->FlashTimer = S->BurnTimer = 0;
    S->ShakeX = S->ShakeY = 0;
    S->AttackTimer = S->WalkTimer = S->VolleyTimer = 0;
    S->BigAttack = S->TurningRight = S->TurningLeft = false;
    S->HitPoints = StartHitPoints;
    S->X = X;
    S->Y = Y;
    S->Speed = Speed;
    S->Damage = Damage;
    for (int s = Walking; s <= Attacking; ++s) FillAnim(*S, s, Sprite.get(), s);
    FillAnim(*S, Dying, DeathSprite.get(), 0);
    S->MissileLock = -1;
}

// The box is measured from the unshifted X and ignores facing and shake. The walking inset of 120
// therefore holds WalkShift plus the 60 used for the turn and the attack; changing WalkShift means
// changing it too.
TBox TOcto::HitBox(const TOctoSlot& S) const {
    const int32_t s = S.State >= 0 && S.State < BossStates ? S.State : 0;
    TBox Box;
    if (s == Walking)
        Box = InsetBox(S.X, S.Y, S.Width[s], S.Height[s], 120, 40, -120, -80);
    else if (s == Firing)
        Box = InsetBox(S.X, S.Y, S.Width[s], S.Height[s], 104, 40, -88, -80);
    else
        Box = InsetBox(S.X, S.Y, S.Width[s], S.Height[s], 60, 50, -120, -100);
    return LiveBox(S, Box);
}

void TOcto::Process(int32_t ScrollX, int32_t ScrollY) {
    ForEachLive([&](TOctoSlot& S) {
        const int32_t Shift = S.State == Walking || S.State == Firing ? WalkShift : 0;
        const TBox Box = HitBox(S);
        Contact(S, Box);
        Hits(S, Box, FlashVariant(S), false);
        if (S.HitPoints <= 0 && S.State == Dying) {
            DrawPattern(DeathSprite.get(), S.X + Shift - ScrollX, S.Y - ScrollY, 0, 0, S.Frame[Dying]);
        } else {
            const int32_t Frame = S.State >= 0 && S.State < BossStates ? S.Frame[S.State] : 0;
            DrawPattern(Sprite.get(), S.X + Shift + S.ShakeX - ScrollX, S.Y + S.ShakeY - ScrollY, S.Variant, S.State,
                        Frame);
        }
        Lock(S, Box);
        RunFlash(S, RestVariant(S));
        Report.BossHealth = S.HitPoints;
        if (S.HitPoints <= 0) Die(S);

        // A state entered by an earlier block runs its own block in the same frame.
        if (S.State == Dying) StepHold(S, Dying);
        if (S.State == Walking) Walk(S, Shift);
        if (S.State == Firing) Volley(S);
        if (S.State == Turning) Turn(S);
        // Volley and Attack hand over to blocks above them, so their next state first runs on the
        // following frame.
        if (S.State == Attacking) Attack(S);
    });
}

// Called on each frame with no health left, in whatever state. Reaching Dying makes both state
// tests below fail, so the bursts and the score come once, while Burn goes on being called.
void TOcto::Die(TOctoSlot& S) {
    LetGo(S);
    // It rears up before it collapses; a turn under way is played on until it shows the reared frame.
    if (S.State == Walking || S.State == Firing) {
        if (S.Reverse)
            S.TurningLeft = true;
        else
            S.TurningRight = true;
        S.State = Turning;
        S.Frame[Turning] = 0;
    }
    // Attacking counts as reared too, because Turn switches to it at the reared frame when
    // BigAttack is set.
    if ((S.State == Turning && S.Frame[Turning] == RearedFrame) || S.State == Attacking) {
        Burst(S.X + 80, S.Y + 20, 1);
        Burst(S.X + 80, S.Y + 80, 2);
        Player.Score += S.Points;
        S.Frame[S.State] = 0;
        S.State = Dying;
    }
    if (Burn(S, S.X + 30, S.Y + 100) && Explode) {
        Explode->Quiet = true;
        Explode->Burst(S.X + 100, S.Y + 60, 0);
        Explode->Quiet = true;
        Explode->Burst(S.X + 150, S.Y + 100, 0);
    }
}

void TOcto::Walk(TOctoSlot& S, int32_t Shift) {
    S.X += S.Reverse ? S.Speed : -S.Speed;
    StepLoop(S, Walking);
    // The picture's centre includes the shift. With X 400 and a width of 200 it is 560, so facing
    // right it turns only once the player's centre is below 496; the 64 px margin keeps it from
    // flipping back and forth close to the player.
    const int32_t CX = S.X + Shift + S.Width[Walking] / 2, PX = PlayerCentreX();
    if (CX > PX + TurnDistance && S.Reverse && !S.TurningLeft) {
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
    // The frame is read from the current state: a turn begun just above stands at frame 0, which
    // puts the choice off until it walks again, with WalkTimer kept.
    if (S.WalkTimer >= WalkBeforeChoice && S.Frame[S.State] == ChoiceFrame) {
        S.WalkTimer = 0;
        if (Random(2) == 1) {
            // Rears up from the frame the turn image was left at.
            if (S.Reverse)
                S.TurningLeft = true;
            else
                S.TurningRight = true;
            S.BigAttack = true;
            S.State = Turning;
        } else {
            S.State = Firing;
            S.Frame[Firing] = 0;
        }
    }
}

void TOcto::Volley(TOctoSlot& S) {
    S.VolleyTimer += 1;
    if (!StepLoop(S, Firing)) return;
    const TShotStep* Shots = S.Reverse ? VolleyRight : VolleyLeft;
    if (Weapon)
        for (int i = 0; i < 4; ++i)
            Weapon->AddEnemyShot(S.X + Shots[i].X, S.Y + Shots[i].Y, Shots[i].DX, Shots[i].DY, VolleyImage,
                                 VolleyDamage, 4, 4, 8, 8);
    // Tested only when StepLoop returns true, so the volley may outlast 100 frames, and its last
    // fan leaves on the same frame it returns to walking.
    if (S.VolleyTimer >= VolleyLength) {
        S.VolleyTimer = 0;
        S.State = Walking;
        S.Frame[Walking] = 0;
    }
}

void TOcto::Turn(TOctoSlot& S) {
    TurnStep(S, Turning, Walking, 0, 0);
    // The block acts only on the frames its timer ticks (it is back at 0 then).
    if (S.FrameTimer[Turning] != 0) return;
    // TurnStep may already have changed the state, hence the lookup through State. Clearing
    // BigAttack lets the later settling pass the reared frame without attacking again.
    if (S.BigAttack && S.State >= 0 && S.State < BossStates && S.Frame[S.State] == RearedFrame) {
        S.BigAttack = false;
        S.State = Attacking;
        S.Frame[Attacking] = 0;
    }
}

void TOcto::Attack(TOctoSlot& S) {
    S.ShakeX = Random(4);
    S.ShakeY = Random(3);
    S.AttackTimer += 1;
    if (S.AttackTimer % MissileEvery == 1 && EHomingMissile) {
        EHomingMissile->Spawn(S.X + 82, S.Y - 8, 0, MissileDamage);
        EHomingMissile->Spawn(S.X + 160, S.Y - 8, 0, MissileDamage);
    }
    if (S.AttackTimer % RingEvery == 1 && Weapon)
        for (const TShotStep& R : Ring)
            Weapon->AddEnemyShot(S.X + R.X, S.Y + R.Y, R.DX, R.DY, RingImage, RingDamage, 4, 4, 8, 8);
    if (S.AttackTimer >= AttackLength) {
        // Settles back from the reared frame without changing its facing.
        S.TurningLeft = !S.Reverse;
        S.TurningRight = S.Reverse;
        S.AttackTimer = 0;
        S.BigAttack = false;
        S.State = Turning;
        S.ShakeX = S.ShakeY = 0;
    }
}
