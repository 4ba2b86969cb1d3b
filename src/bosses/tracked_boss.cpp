/*
 * Runs a boss of two stacked images that share one position and one health count. Process tests
 * one of the two boxes, draws both parts, reports the health and handles the wreck; FaceAndRoll
 * then works out the facing from the upper body's frame, and Fire uses it to choose the side of
 * the shots. The wreck skips FaceAndRoll and passes Turning, which keeps the attack cycle counting
 * without a shot.
 */
#include "bosses/tracked_boss.h"

#include "enemies/enemy_missile.h"
#include "game/explode.h"
#include "game/player.h"
#include "game/weapons.h"

namespace boss4 {
TBossReport Report;
}  // namespace boss4

namespace {

enum : int { UpperBody = 0, Base = 1 };

constexpr int32_t UpperBodyRise = 120;
// The upper body turns right once the player is past its right edge, left once 50 px past X; the
// base rolls only while the player is farther still.
constexpr int32_t TurnLeftBeyond = 50, ChaseLeftBeyond = 150, ChaseRightBeyond = 100;

constexpr int32_t CycleLength = 1000;
// Level shots every 8 frames, heavy shots every 4, missiles every 32, each in its window.
constexpr int32_t LevelFrom = 100, LevelTo = 300, LevelEvery = 8, LevelImage = 7, LevelDamage = 5;
constexpr int32_t HeavyFrom = 400, HeavyTo = 600, HeavyEvery = 4, HeavyImage = 1, HeavyDamage = 10;
constexpr int32_t MissileFrom = 700, MissileTo = 900, MissileEvery = 32, MissileDamage = 10;

// The remainder of 1 sets the real first and last shot of a window: level shots are due at 105,
// 113 and so on to 297, heavy shots from 401 to 597, missiles from 705 to 897.
bool InWindow(int32_t Counter, int32_t From, int32_t To, int32_t Every) {
    return Counter >= From && Counter <= To && Counter % Every == 1;
}

}  // namespace

TBossTracks::TBossTracks(TDXDraw* DXDraw, TExplode* Explode, TJewel* Jewel)
    : TBossPool(DXDraw, Explode, Jewel, boss4::Report) {}
TBossTracks::~TBossTracks() { FreeSprites(); }

void TBossTracks::LoadSprites(const std::string& DataPath) {
    Sprite = LoadSet(DataPath, "bosstracks.spr");
    Reset();
}

void TBossTracks::Reset() {
    TBossPool::Reset();
    ResetReport();
}

void TBossTracks::Spawn(int32_t X, int32_t Y, int32_t Damage) {
    TBossTracksSlot* S = TakeSlot();
    if (!S) return;
    StartBoss(Report);
    S->Active = true;
    S->Points = StartPoints;
    S->Variant = S->FlashTimer = S->BurnTimer = S->CycleCounter = S->Wrecked = 0;
    S->HitPoints = StartHitPoints;
    S->X = X;
    S->Y = Y;
    S->Damage = Damage;
    S->Chasing = true;
    FillAnim(*S, UpperBody, Sprite.get(), UpperBody);
    FillAnim(*S, Base, Sprite.get(), Base);
    S->MissileLock = -1;
}

void TBossTracks::Process(int32_t ScrollX, int32_t ScrollY) {
    ForEachLive([&](TBossTracksSlot& S) {
        // One part is tested per frame, so something that touches just one of them is noticed
        // every second frame at most. Lock works with the same box.
        TBox Box = S.BoxToggle % 2 != 0
                       ? InsetBox(S.X, S.Y, S.Width[Base], S.Height[Base], 30, 30, -60, -60)
                       : InsetBox(S.X, S.Y, S.Width[UpperBody], S.Height[UpperBody], 90, -88, -180, -64);
        S.BoxToggle += 1;
        // Emptied before Contact and Hits look at it, so the wreck offers no area to touch or
        // shoot.
        if (S.HitPoints <= 0) Box = TBox{};
        Contact(S, Box);
        Hits(S, Box, 1, false);

        DrawPattern(Sprite.get(), S.X - ScrollX, S.Y - UpperBodyRise - ScrollY, S.Variant, UpperBody,
                    S.Frame[UpperBody]);
        DrawPattern(Sprite.get(), S.X - ScrollX, S.Y - ScrollY, S.Variant, Base, S.Frame[Base]);

        Lock(S, Box);
        RunFlash(S, 0);
        Report.BossHealth = S.HitPoints;

        if (S.HitPoints <= 0) {
            LetGo(S);
            // Wrecked keeps the score and the first bursts to a single time, though this branch
            // runs in each frame of the wreck.
            if (S.Wrecked == 0) {
                Burst(S.X + 50, S.Y, 2);
                Burst(S.X + 60, S.Y - 80, 1);
                Player.Score += S.Points;
                S.Wrecked = 1;
            }
            if (Burn(S, S.X + 8, S.Y + 12) && Explode) {
                Explode->Quiet = true;
                Explode->Burst(S.X + 110, S.Y + 12, 0);
                Explode->Quiet = true;
                Explode->Burst(S.X + 60, S.Y - 70, 0);
            }
        }

        // A wreck neither turns nor rolls; its cycle runs on without firing.
        const TFacing Facing = S.HitPoints > 0 ? FaceAndRoll(S) : TFacing::Turning;
        Fire(S, Facing);
    });
}

// With X at 1000, a player at 949 makes the upper body turn left, but the base rolls only for a
// player at 849 or less, so one in between is faced without being chased. The base stays put
// during a turn, since the roll needs a settled facing.
TBossTracks::TFacing TBossTracks::FaceAndRoll(TBossTracksSlot& S) {
    TFacing Facing = TFacing::Turning;
    const int32_t Last = S.NumFrames[UpperBody] - 1;
    const int32_t PX = Player.PlayerX;
    if (S.X + S.Width[UpperBody] < PX) {
        StepBy(S, UpperBody, 1);
        if (S.Frame[UpperBody] >= Last) {
            S.Frame[UpperBody] = Last;
            Facing = TFacing::Right;
        }
    } else if (PX < S.X - TurnLeftBeyond) {
        StepBy(S, UpperBody, -1);
        if (S.Frame[UpperBody] <= 0) {
            S.Frame[UpperBody] = 0;
            Facing = TFacing::Left;
        }
    }
    // A player close by leaves the upper body where it is, facing or mid-turn.
    if (S.Frame[UpperBody] == 0) Facing = TFacing::Left;
    // The facing is read from the frame, not from the player's side: until StepBy makes its first
    // step, a body at either end keeps its old facing.
    if (S.Frame[UpperBody] == Last) Facing = TFacing::Right;

    S.Chasing = PX < S.X - ChaseLeftBeyond || PX > S.X + S.Width[Base] + ChaseRightBeyond;
    if (!S.Chasing) return Facing;
    if (Facing == TFacing::Right) {
        S.X += 1;
        // Rolling right plays the tracks backward, so the wrap at the low end is done by hand;
        // StepLoop serves the forward run.
        StepBy(S, Base, -1);
        if (S.Frame[Base] < 0) S.Frame[Base] = S.NumFrames[Base] - 1;
    } else if (Facing == TFacing::Left) {
        S.X -= 1;
        StepLoop(S, Base);
    }
    return Facing;
}

// Counts from 1 to 1000 and starts over. A shot that falls due while Turning is dropped, not put
// off.
void TBossTracks::Fire(TBossTracksSlot& S, TFacing Facing) {
    S.CycleCounter += 1;
    const int32_t c = S.CycleCounter;
    const bool Left = Facing == TFacing::Left, Right = Facing == TFacing::Right;
    if (InWindow(c, LevelFrom, LevelTo, LevelEvery) && Weapon) {
        if (Left) Weapon->AddEnemyShot(S.X + 10, S.Y - 18, -8, 0, LevelImage, LevelDamage, 4, 4, 4, 4);
        if (Right) Weapon->AddEnemyShot(S.X + 214, S.Y - 18, 8, 0, LevelImage, LevelDamage, 4, 4, 4, 4);
    }
    if (InWindow(c, HeavyFrom, HeavyTo, HeavyEvery)) {
        // The shot's sign is drawn every time one is due, also while turning; its speeds only when
        // it goes off.
        const int32_t Sign = Random(2) == 1 ? -1 : 1;
        if (Left || Right) {
            // Both draws come before the Weapon test, so the random sequence is the same without a
            // weapon. With a = 3, b = 1 and Sign = -1, a shot to the left gets the speeds -11 and
            // -2.
            const int32_t a = Random(8);
            const int32_t b = Random(3);
            if (Weapon) {
                if (Left)
                    Weapon->AddEnemyShot(S.X + 64, S.Y - 48, -(a + 8), (b + 1) * Sign, HeavyImage, HeavyDamage, 4, 4, 8,
                                         8);
                else
                    Weapon->AddEnemyShot(S.X + 154, S.Y - 48, a + 8, (b + 1) * Sign, HeavyImage, HeavyDamage, 4, 4, 8,
                                         8);
            }
        }
    }
    if (InWindow(c, MissileFrom, MissileTo, MissileEvery) && EHomingMissile) {
        if (Left) EHomingMissile->Spawn(S.X + 20, S.Y - 106, 24, MissileDamage);
        if (Right) EHomingMissile->Spawn(S.X + 186, S.Y - 106, 8, MissileDamage);
    }
    if (S.CycleCounter >= CycleLength) S.CycleCounter = 0;
}
