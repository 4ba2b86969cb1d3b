/*
 * Runs the boss from entry to death, with Process doing the whole frame for each live slot. Hits
 * are taken first, so the chains, the health report and the death test that follow all see the
 * health those hits left. Drawing comes before movement and shows the position reached in the
 * previous frame. During the entry body and wheels move together in fixed steps; after it Attack
 * fires and the body steers toward randomly picked points while the wheels trail behind. The shot
 * counters and sweep places live outside the slots and outlast a boss.
 */
#include "bosses/wheel_crawler.h"

#include "enemies/enemy_missile.h"
#include "enemies/heading.h"
#include "game/explode.h"
#include "game/player.h"
#include "game/weapons.h"

namespace boss3 {
TBossReport Report;
int32_t MainGunCount = 0;
int32_t SideGunCount = 0;
int32_t MainGunIndex = 0;
int32_t SideGunIndex = 0;
}  // namespace boss3

namespace {

// These number the live sprite set, the next line the debris set. A link is image 1 here but 2
// there, so the two must not be mixed.
enum : int32_t { BodyImage = 0, LinkImage = 1, WheelImage = 2 };
enum : int32_t { BodyPiece = 0, SmallPiece = 1, LinkPiece = 2, WheelPiece = 3 };

constexpr int32_t Links = 10;
// The wheels run at fixed heights, and the chains hang from the roof and the floor lines.
constexpr int32_t RoofWheelY = 60, FloorWheelY = 355;
// Each line lies 15 pixels below the top of its wheels (60 + 15, 355 + 15), so a change of wheel
// height must move the line too.
constexpr int32_t RoofLineY = 75, FloorLineY = 370;
constexpr int32_t LeftReach = 120, RightReach = 266;
constexpr int32_t WheelStep = 2;

constexpr int32_t EntryLength = 300, EntryRush = 150, RushStep = 16, BackStep = 4, EntryReach = 780;
constexpr int32_t AimPeriod = 30;
constexpr int32_t SmokeBelow = 500, SmokePeriod = 30;

// The main gun sweeps one shot, the side guns a mirrored pair, every 8 frames of their windows.
constexpr int32_t GunPeriod = 8;
constexpr int32_t MainGunOpen = 300, MainGunCycle = 500, SideGunOpen = 400, SideGunCycle = 600;
constexpr int32_t MainShotImage = 5, MainShotDamage = 10, SideShotImage = 7, SideShotDamage = 5;
constexpr int32_t MissilePeriod = 150, MissileDamage = 10, LeftMissileHeading = 24, RightMissileHeading = 8;

}  // namespace

TWCrawler::TWCrawler(TDXDraw* DXDraw, TExplode* Explode, TJewel* Jewel)
    : TBossPool(DXDraw, Explode, Jewel, boss3::Report) {}
TWCrawler::~TWCrawler() { FreeSprites(); }

void TWCrawler::LoadSprites(const std::string& DataPath) {
    Sprite = LoadSet(DataPath, "wheelcrawler.spr");
    DebrisSprite = LoadSet(DataPath, "wheelcrawlerd.spr");
    Reset();
}

void TWCrawler::Reset() {
    TBossPool::Reset();
    ResetReport();
}

void TWCrawler::Spawn(int32_t X, int32_t Y, int32_t Damage) {
    TWCrawlerSlot* S = TakeSlot();
    // With no free slot nothing is spawned, and the report stays as it was because StartBoss comes
    // after this test.
    if (!S) return;
    StartBoss(Report);
    S->Active = true;
    S->Points = StartPoints;
    S->HitPoints = StartHitPoints;
    S->X = X;
    S->Y = Y;
    S->Damage = Damage;
    S->Variant = S->FlashTimer = 0;
    S->DX = S->DY = 0;
    S->Frame = S->FrameTimer = 0;
    S->Direction = S->WantDirection = 0;
    S->AimTimer = S->MainGunTimer = S->SideGunTimer = S->MissileTimer = S->SmokeTimer = 0;
    TakeImage(*S, Sprite.get(), BodyImage);
    S->MissileLock = -1;
    S->LeftReach = LeftReach;
    S->RightReach = RightReach;
    // Both reaches count from the body's left edge: at X = 500 the wheels start at 380 and 766.
    S->LeftWheelX = X - LeftReach;
    S->RightWheelX = X + RightReach;
    S->EntryTimer = EntryLength;
}

void TWCrawler::DrawChain(TWCrawlerSlot& S, int32_t X1, int32_t X2, int32_t Y1, int32_t Y2, int32_t ScrollX,
                          int32_t ScrollY) {
    ChainLinks(Links, X1, X2, Y1, Y2, [&](int32_t x, int32_t y) {
        if (S.HitPoints > 0) {
            DrawPattern(Sprite.get(), x - ScrollX, y - ScrollY, S.Variant, LinkImage, 0);
        } else {
            const int32_t Sign = RandomSign();
            // The 2 is added after the sign, so links fly at 1, 2 or 3 and never backward, unlike
            // the pieces in Die.
            const int32_t DX = Random(2) * Sign + 2;
            const int32_t DY = Random(6) + 8;
            Debris(x, y, DX, DY, LinkPiece);
        }
    });
}

void TWCrawler::Process(int32_t ScrollX, int32_t ScrollY) {
    ForEachLive([&](TWCrawlerSlot& S) {
        // One box, the body less 40 pixels on every side, serves contact, hits and the missile
        // lock; wheels and chains are not tested.
        const TBox Box = S.HitPoints <= 0 ? TBox{} : InsetBox(S, 40, 40, -80, -80);
        Contact(S, Box);
        Hits(S, Box, 1, false);

        // The wheels follow the body; each pair comes to rest 1 or 2 px short of its place.
        if (S.X - S.LeftReach > S.LeftWheelX) S.LeftWheelX += WheelStep;
        // This must test the value the line above may just have changed. With the place at 380, a
        // wheel at 378 goes to 380 and straight back to 378, so it stands still; an else here
        // would make it jitter by 2 pixels.
        if (S.X - S.LeftReach <= S.LeftWheelX) S.LeftWheelX -= WheelStep;
        if (S.X + S.RightReach > S.RightWheelX) S.RightWheelX += WheelStep;
        if (S.X + S.RightReach <= S.RightWheelX) S.RightWheelX -= WheelStep;

        // Chains go first so that wheels and body cover their ends. In the frame of death these
        // same calls throw the links, which is why they must run before Die.
        DrawChain(S, S.LeftWheelX + 16, S.X + 40, RoofLineY, S.Y + 30, ScrollX, ScrollY);
        DrawChain(S, S.LeftWheelX + 16, S.X + 40, FloorLineY, S.Y + 130, ScrollX, ScrollY);
        DrawChain(S, S.RightWheelX + 16, S.X + 154, RoofLineY, S.Y + 30, ScrollX, ScrollY);
        DrawChain(S, S.RightWheelX + 16, S.X + 154, FloorLineY, S.Y + 130, ScrollX, ScrollY);

        Draw(S, S.LeftWheelX - ScrollX, RoofWheelY - ScrollY, WheelImage);
        Draw(S, S.LeftWheelX - ScrollX, FloorWheelY - ScrollY, WheelImage);
        Draw(S, S.RightWheelX - ScrollX, RoofWheelY - ScrollY, WheelImage);
        Draw(S, S.RightWheelX - ScrollX, FloorWheelY - ScrollY, WheelImage);
        Draw(S, S.X - ScrollX, S.Y - ScrollY, BodyImage);

        Lock(S, Box);
        RunFlash(S, 0);
        Report.BossHealth = S.HitPoints;

        if (S.HitPoints <= SmokeBelow) {
            S.SmokeTimer += 1;
            if (S.SmokeTimer >= SmokePeriod) {
                S.SmokeTimer = 0;
                if (Explode) {
                    Explode->Burning = true;
                    Explode->Burst(S.X, S.Y + 32, 0);
                    Explode->Quiet = true;
                    Explode->Burst(S.X + 120, S.Y + 80, 0);
                }
            }
        }

        // A dead boss is gone at once; the rest of its frame still runs.
        if (S.HitPoints <= 0) Die(S);

        S.AimTimer += 1;
        if (S.AimTimer >= AimPeriod) {
            S.AimTimer = 0;
            // Drawn in separate statements because C++ leaves the order of evaluating call
            // arguments open, which could swap the two draws.
            const int32_t b = Random(250);
            const int32_t a = Random(500);
            S.WantDirection =
                AimDirection(S.X + S.Width / 2, S.Y + S.Height / 2, ScrollX + 80 + a, ScrollY + 100 + b, 32, 32);
        }

        if (S.EntryTimer > 0) {
            // Rushing is possible only while the timer runs from 300 to 151, and only short of the
            // reach; past it the body backs off 4 and may rush again. The last 150 frames always
            // go back, 600 pixels in all.
            const int32_t Step = S.X < ScrollX + EntryReach && S.EntryTimer > EntryRush ? RushStep : -BackStep;
            S.X += Step;
            // The wheels are carried along here, since following at 2 pixels a frame they would
            // fall behind a 16-pixel step.
            S.LeftWheelX += Step;
            S.RightWheelX += Step;
        } else {
            Attack(S);
        }

        Animate(S);
        S.Direction = TurnHeading(S.Direction, S.WantDirection);
        DirVector(S.Direction, S.DX, S.DY);
        if (S.EntryTimer == 0) {
            // Integer division drops the fraction toward zero: a step of 7 moves 2 pixels, -7
            // moves -2, and anything from -2 to 2 does not move the body.
            S.X += S.DX / 3;
            S.Y += S.DY / 3;
        }
        // Counted down after the drift test, so the last entry frame does not also drift.
        if (S.EntryTimer > 0) S.EntryTimer -= 1;
    });
}

void TWCrawler::Attack(TWCrawlerSlot& S) {
    S.MainGunTimer += 1;
    // While the window is shut the sweep returns to its first step, but the shot count is kept.
    // The window covers frames 300 to 500, 201 in all: from a count of 0 that gives 25 shots with
    // 1 left over, so the next window fires on its 7th frame.
    if (S.MainGunTimer < MainGunOpen) {
        boss3::MainGunIndex = 0;
    } else {
        boss3::MainGunCount += 1;
        if (boss3::MainGunCount >= GunPeriod) {
            const TSweepStep& Step = SweepTable[boss3::MainGunIndex];
            if (Weapon)
                Weapon->AddEnemyShot(S.X + 94, S.Y + 20, Step.DX, Step.DY, MainShotImage, MainShotDamage, 4, 4, 4, 4);
            // Count and sweep advance even without a Weapon, so the rhythm does not depend on it.
            boss3::MainGunCount = 0;
            boss3::MainGunIndex = NextSweep(boss3::MainGunIndex);
        }
        if (S.MainGunTimer >= MainGunCycle) S.MainGunTimer = 0;
    }

    S.SideGunTimer += 1;
    if (S.SideGunTimer < SideGunOpen) {
        boss3::SideGunIndex = 0;
    } else {
        boss3::SideGunCount += 1;
        if (boss3::SideGunCount >= GunPeriod) {
            // The two sweeps turn in opposite senses.
            const int32_t i = boss3::SideGunIndex;
            const TSweepStep& Left = SweepTable[i];
            // At i = 0 the left gun takes the first table entry and the right gun the last.
            const TSweepStep& Right = SweepTable[SweepSteps - 1 - i];
            if (Weapon) {
                Weapon->AddEnemyShot(S.X + 56, S.Y + 40, Left.DX, Left.DY, SideShotImage, SideShotDamage, 4, 4, 4, 4);
                Weapon->AddEnemyShot(S.X + 150, S.Y + 40, Right.DX, Right.DY, SideShotImage, SideShotDamage, 4, 4, 4,
                                     4);
            }
            boss3::SideGunCount = 0;
            boss3::SideGunIndex = NextSweep(boss3::SideGunIndex);
        }
        if (S.SideGunTimer >= SideGunCycle) S.SideGunTimer = 0;
    }

    S.MissileTimer += 1;
    if (S.MissileTimer >= MissilePeriod) {
        if (EHomingMissile) {
            EHomingMissile->Spawn(S.X + 40, S.Y + 125, LeftMissileHeading, MissileDamage);
            EHomingMissile->Spawn(S.X + 145, S.Y + 125, RightMissileHeading, MissileDamage);
        }
        S.MissileTimer = 0;
    }
}

void TWCrawler::Die(TWCrawlerSlot& S) {
    // The pieces and bursts below still read the slot's positions, so Kill has to leave them
    // intact.
    Kill(S);
    auto Piece = [&](int32_t X, int32_t Y, int32_t Image) {
        const int32_t Sign = RandomSign();
        const int32_t DX = Random(4);
        const int32_t DY = Random(5) + 5;
        Debris(X, Y, Sign * DX, DY, Image);
    };
    Piece(S.X, S.Y, BodyPiece);
    Piece(S.LeftWheelX, RoofWheelY, WheelPiece);
    Piece(S.LeftWheelX, FloorWheelY, WheelPiece);
    Piece(S.RightWheelX, RoofWheelY, WheelPiece);
    Piece(S.RightWheelX, FloorWheelY, WheelPiece);
    Burst(S.LeftWheelX - 16, 30, 0);
    Burst(S.RightWheelX - 16, 30, 0);
    Burst(S.LeftWheelX - 16, 330, 0);
    Burst(S.RightWheelX - 16, 330, 0);
    Burst(S.X + 50, S.Y + 32, 2);
    Burst(S.X, S.Y + 64, 1);
    Burst(S.X + 100, S.Y + 64, 1);
    Piece(S.X + 72, S.Y + 64, SmallPiece);
}
