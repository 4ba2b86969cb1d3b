// The shared enemy behaviour, through a small kind built on it the way every enemy kind is: the slot
// rules, contact, hits by shots and missiles, the hit shake, the missile lock, the flash, leaving and
// death with its effects in their order of random draws.
#include <gtest/gtest.h>

#include "enemies/enemy_common.h"
#include "support/enemy_fixture.h"

namespace {

using namespace enemy_fixture;

// 64 x 64 in 4 frames of delay 1; hit box (X + 8, Y + 8, 48, 48).
constexpr int ProbeSize = 64;

class TProbe : public TEnemyPool<TEnemySlot, 3> {
public:
    using TEnemyPool::TEnemyPool;

    bool Shake = false;
    bool DiesOnContact = false;
    int Bodies = 0;         // bodies run
    int32_t LastDraw = -1;  // the draw made by the last spawn

    void LoadSprites(const std::string& DataPath) {
        LoadSpriteSets(DataPath, "probe");
        Reset();
    }
    // A kind that draws a number of its own at spawn, after taking its slot.
    void Spawn(int32_t X, int32_t Y, int32_t Speed, int32_t Damage) {
        TEnemySlot* S = TakeSlot();
        if (!S) return;
        FillSlot(*S, Sprite.get(), X, Y, Speed, Damage, 500, 40);
        LastDraw = Random(1000);
    }
    void Process(int32_t ScrollX, int32_t ScrollY) {
        ForEachLive([&](TEnemySlot& S) {
            ++Bodies;
            const TBox Box = InsetBox(S, 8, 8, -16, -16);
            if (TouchPlayer(Box, S.Damage) && DiesOnContact) S.HitPoints = 0;
            Hits(S, Box, 1, Shake);
            Draw(S, S.X - ScrollX, S.Y - ScrollY);
            Lock(S, Box);
            RunFlash(S, 0);
            if (LeftScreen(S.X, S.Width, ScrollX, false)) {
                Leave(S);
            } else if (S.HitPoints <= 0) {
                Kill(S);
                const int32_t sign = RandomSign();
                const int32_t dx = Random(4);
                const int32_t dy = Random(5);
                Debris(S.X, S.Y, sign * dx, dy + 5, 0);
                Burst(S.X + 10, S.Y - 10, 1);
                DropJewel(S.X + 20, S.Y + 16);
                DropJewel(S.X + 30, S.Y + 16);
            }
            S.X -= S.Speed;
            Animate(S);
        });
    }
};

class EnemyCommonTest : public EnemyTest {
protected:
    void SetUp() override {
        EnemyTest::SetUp();
        WriteKind("probe", ProbeSize, ProbeSize, 4, 1);
        Probe = std::make_unique<TProbe>(&DXDraw, Explode.get(), Jewel.get());
        Probe->Weapon = Weapon.get();
        Probe->LoadSprites(Path);
    }
    TEnemySlot& Slot(int i) { return Probe->Slots[i]; }

    std::unique_ptr<TProbe> Probe;
};

TEST_F(EnemyCommonTest, SpawnTakesTheLowestFreeSlotAndAFullPoolIgnoresTheCall) {
    Probe->Spawn(100, 200, 2, 7);
    Probe->Spawn(110, 200, 2, 7);
    Probe->Spawn(120, 200, 2, 7);
    EXPECT_EQ(Probe->Count, 3);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(Slot(i).Active) << i;

    // The fourth finds the pool full: nothing changes and the kind's own draw is not made.
    const uint32_t before = RandomState;
    Probe->Spawn(130, 200, 2, 7);
    EXPECT_EQ(RandomState, before);
    EXPECT_EQ(Probe->Count, 3);
    EXPECT_FALSE(Slot(3).Active);

    // Slot 1 dies; the next spawn fills it, not the spare last slot.
    Slot(1).HitPoints = 0;
    Probe->Process(0, 0);
    EXPECT_FALSE(Slot(1).Active);
    EXPECT_EQ(Probe->Count, 2);
    Probe->Spawn(140, 210, 3, 9);
    EXPECT_TRUE(Slot(1).Active);
    EXPECT_EQ(Slot(1).X, 140);
    EXPECT_FALSE(Slot(3).Active);
    EXPECT_EQ(Probe->Count, 3);
}

TEST_F(EnemyCommonTest, SpawnFillsTheCoreFieldsFromImageZero) {
    Slot(0).Variant = 3;
    Slot(0).FlashTimer = 9;
    Slot(0).Frame = 2;
    Slot(0).FrameTimer = 5;
    Slot(0).MissileLock = 4;
    Probe->Spawn(100, 200, 2, 7);
    const TEnemySlot& s = Slot(0);
    EXPECT_TRUE(s.Active);
    EXPECT_EQ(s.Points, 500);
    EXPECT_EQ(s.HitPoints, 40);
    EXPECT_EQ(s.Variant, 0);
    EXPECT_EQ(s.FlashTimer, 0);
    EXPECT_EQ(s.X, 100);
    EXPECT_EQ(s.Y, 200);
    EXPECT_EQ(s.Speed, 2);
    EXPECT_EQ(s.Damage, 7);
    EXPECT_EQ(s.Width, ProbeSize);
    EXPECT_EQ(s.Height, ProbeSize);
    EXPECT_EQ(s.NumFrames, 4);
    EXPECT_EQ(s.FrameDelay, 1);
    EXPECT_EQ(s.Frame, 0);
    EXPECT_EQ(s.FrameTimer, 0);
    EXPECT_EQ(s.MissileLock, -1);
}

TEST_F(EnemyCommonTest, WithoutItsPictureAnInstanceHasNoSizeAndOneFrame) {
    Probe->FreeSprites();
    Dir.Write("probe.spr", std::vector<uint8_t>{});  // unreadable: the set stays empty
    Probe->LoadSprites(Path);
    Probe->Spawn(100, 200, 2, 7);
    EXPECT_EQ(Slot(0).Width, 0);
    EXPECT_EQ(Slot(0).Height, 0);
    EXPECT_EQ(Slot(0).NumFrames, 1);
    EXPECT_EQ(Slot(0).FrameDelay, 1);
    // It still runs: it moves and animates.
    Probe->Process(0, 0);
    EXPECT_EQ(Slot(0).X, 98);
    EXPECT_EQ(Slot(0).Frame, 0);
}

TEST_F(EnemyCommonTest, ProcessWithNothingLiveRunsNoBody) {
    Probe->Spawn(100, 200, 0, 1);
    Slot(0).HitPoints = 0;
    Probe->Process(0, 0);
    ASSERT_EQ(Probe->Count, 0);
    EXPECT_EQ(Probe->Bodies, 1);
    PutShot(120, 220);
    Clear();
    const uint32_t before = RandomState;
    Probe->Process(0, 0);
    EXPECT_EQ(Probe->Bodies, 1);
    EXPECT_EQ(Weapon->ShotCount, 1);
    EXPECT_EQ(RandomState, before);
    EXPECT_EQ(At(132, 232), Background);
}

TEST_F(EnemyCommonTest, ContactHurtsThePlayerEveryFrameOfOverlap) {
    Player.Health = 100;
    Probe->Spawn(100, 200, 0, 7);
    struct TCase {
        int X, Y;
        bool Hurts;
    };
    // The box is (108, 208, 48, 48); a 10 x 10 player box whose edge only meets it does not touch.
    const TCase cases[] = {{98, 208, false},  {99, 208, true},  {156, 250, false}, {155, 255, true},
                           {130, 198, false}, {130, 199, true}, {130, 256, false}};
    for (const TCase& c : cases) {
        PlacePlayer(c.X, c.Y, 10, 10);
        Player.Hurt = false;
        const int before = Player.Health;
        Probe->Process(0, 0);
        EXPECT_EQ(Player.Hurt, c.Hurts) << c.X << "," << c.Y;
        EXPECT_EQ(before - Player.Health, c.Hurts ? 7 : 0) << c.X << "," << c.Y;
    }
    EXPECT_TRUE(Slot(0).Active);
    EXPECT_EQ(Slot(0).HitPoints, 40);  // the instance itself loses nothing
}

TEST_F(EnemyCommonTest, WhileThePlayerIsDeadNothingTouchesOrHits) {
    Player.Health = 100;
    Probe->Spawn(100, 200, 0, 7);
    PlayerAlive = false;
    PlacePlayer(120, 220, 20, 20);
    PutShot(120, 220);
    PutMissile(0, 110, 210);
    Probe->Process(0, 0);
    EXPECT_EQ(Player.Health, 100);
    EXPECT_FALSE(Player.Hurt);
    EXPECT_EQ(Weapon->ShotCount, 1);
    EXPECT_EQ(Weapon->MissileCount, 1);
    EXPECT_EQ(Slot(0).HitPoints, 40);
}

TEST_F(EnemyCommonTest, AShotIsTestedShrunkByFourPixelsASide) {
    Probe->Spawn(100, 200, 0, 1);
    struct TCase {
        int X;
        bool Hits;
    };
    // The box starts at x 108; a 16-wide shot is tested from X + 4 to X + 12.
    const TCase cases[] = {{96, false}, {97, true}, {140, true}, {152, false}};
    for (const TCase& c : cases) {
        Weapon->Reset();
        Slot(0).HitPoints = 40;
        PutShot(c.X, 220, 3);
        Probe->Process(0, 0);
        EXPECT_EQ(Weapon->ShotCount, c.Hits ? 0 : 1) << c.X;
        EXPECT_EQ(Slot(0).HitPoints, c.Hits ? 37 : 40) << c.X;
    }
}

TEST_F(EnemyCommonTest, AShotHitSparksFlashesDamagesAndRemovesTheShot) {
    Probe->Spawn(100, 200, 0, 1);
    PutShot(120, 220, 6);
    RandomState = 12345;
    Probe->Process(0, 0);
    RandomState = 12345;
    const int a = Random(50);
    const int b = Random(50);
    ASSERT_GE(Explode->Count, 1);
    const TParticle& spark = Explode->Entries[0];
    EXPECT_EQ(spark.Anim, 5);
    EXPECT_EQ(spark.X, 120 - b);
    EXPECT_EQ(spark.Y, 220 - a);
    EXPECT_EQ(Weapon->ShotCount, 0);
    EXPECT_EQ(Slot(0).HitPoints, 34);
    // The flash of 4 has run one frame already; the tint is drawn in the frame of the hit.
    EXPECT_EQ(Slot(0).FlashTimer, 3);
    EXPECT_EQ(Slot(0).Variant, 1);
    for (int f = 0; f < 2; ++f) Probe->Process(0, 0);
    EXPECT_EQ(Slot(0).Variant, 1);
    Probe->Process(0, 0);
    EXPECT_EQ(Slot(0).FlashTimer, 0);
    EXPECT_EQ(Slot(0).Variant, 0);
}

TEST_F(EnemyCommonTest, TheShotMovedIntoARemovedShotsEntryIsNotTestedAgainstTheSameInstance) {
    // Shots 0 and 2 overlap both instances, shot 1 neither: removing 0 moves 2 into its entry,
    // which the first instance's walk has passed; the second instance meets it in the same frame.
    Probe->Spawn(100, 200, 0, 1);
    Probe->Spawn(100, 200, 0, 1);
    PutShot(120, 220, 5);
    PutShot(400, 220, 5);
    PutShot(125, 225, 5);
    Probe->Process(0, 0);
    EXPECT_EQ(Slot(0).HitPoints, 35);
    EXPECT_EQ(Slot(1).HitPoints, 35);
    ASSERT_EQ(Weapon->ShotCount, 1);
    EXPECT_EQ(Weapon->Shots[0].X, 400);
}

TEST_F(EnemyCommonTest, TwoShotsHittingInOneFrameBothTakeEffect) {
    Probe->Spawn(100, 200, 0, 1);
    PutShot(120, 220, 5);
    PutShot(125, 225, 5);
    PutShot(400, 220, 5);
    Probe->Process(0, 0);
    EXPECT_EQ(Slot(0).HitPoints, 30);
    ASSERT_EQ(Weapon->ShotCount, 1);
    EXPECT_EQ(Weapon->Shots[0].X, 400);
}

TEST_F(EnemyCommonTest, AMissileIsTestedShrunkByTwelvePixelsASide) {
    Probe->Spawn(100, 200, 0, 1);
    struct TCase {
        int X;
        bool Hits;
    };
    // A 32-wide missile is tested from X + 12 to X + 20; the box runs from 108 to 156.
    const TCase cases[] = {{88, false}, {89, true}, {143, true}, {144, false}};
    for (const TCase& c : cases) {
        Weapon->Reset();
        Slot(0).HitPoints = 40;
        PutMissile(3, c.X, 220, 8);
        Probe->Process(0, 0);
        EXPECT_EQ(Weapon->Missiles[3].Active, !c.Hits) << c.X;
        EXPECT_EQ(Weapon->MissileCount, c.Hits ? 0 : 1) << c.X;
        EXPECT_EQ(Slot(0).HitPoints, c.Hits ? 32 : 40) << c.X;
    }
}

TEST_F(EnemyCommonTest, AMissileHitSparksThenBurstsAndFlashesLongerThanAShot) {
    Probe->Spawn(100, 200, 0, 1);
    PutShot(120, 220, 5);
    PutMissile(5, 110, 210, 8);
    RandomState = 777;
    Probe->Process(0, 0);
    EXPECT_EQ(Slot(0).HitPoints, 27);
    EXPECT_EQ(Slot(0).FlashTimer, 15);  // set to 16 after the shot's 4, then one frame run
    EXPECT_EQ(Slot(0).Variant, 1);
    EXPECT_FALSE(Weapon->Missiles[5].Active);

    // Replay: the shot's spark, then the missile's spark and its small burst.
    const uint32_t after = RandomState;
    RandomState = 777;
    int a = Random(50);
    int b = Random(50);
    RefExplode->AddExplosion(120 - b, 220 - a, 0, 0, 5, 0, nullptr, 0);
    a = Random(50);
    b = Random(50);
    RefExplode->AddExplosion(110 - b, 210 - a, 0, 0, 5, 0, nullptr, 0);
    RefExplode->Burst(110 - 25, 210 - 30, 0);
    ExpectSameEffects();
    EXPECT_EQ(RandomState, after);
}

TEST_F(EnemyCommonTest, TheHitShakeDrawsFourNumbersAfterTheSpark) {
    Probe->Shake = true;
    Probe->Spawn(100, 200, 0, 1);
    PutShot(120, 220, 5);
    RandomState = 4242;
    Probe->Process(0, 0);
    const uint32_t after = RandomState;
    RandomState = 4242;
    const int a = Random(50);
    const int b = Random(50);
    RefExplode->AddExplosion(120 - b, 220 - a, 0, 0, 5, 0, nullptr, 0);  // with its hit sound
    int x = 100, y = 200;
    x += Random(4);
    y += Random(4);
    x -= Random(4);
    y -= Random(4);
    EXPECT_EQ(RandomState, after);
    EXPECT_EQ(Slot(0).X, x);
    EXPECT_EQ(Slot(0).Y, y);
}

TEST_F(EnemyCommonTest, AnInstanceThatDiesOnContactStillScores) {
    Probe->DiesOnContact = true;
    Player.Health = 100;
    Probe->Spawn(100, 200, 0, 7);
    PlacePlayer(120, 220, 10, 10);
    Probe->Process(0, 0);
    EXPECT_EQ(Player.Health, 93);
    EXPECT_FALSE(Slot(0).Active);
    EXPECT_EQ(Probe->Count, 0);
    EXPECT_EQ(Player.Score, 500);
}

TEST_F(EnemyCommonTest, DeathScoresAndMakesItsEffectsInTheirOrderOfDraws) {
    Probe->Spawn(100, 200, 0, 1);
    Slot(0).HitPoints = 0;
    RandomState = 99;
    Probe->Process(0, 0);
    EXPECT_FALSE(Slot(0).Active);
    EXPECT_EQ(Probe->Count, 0);
    EXPECT_EQ(Player.Score, 500);
    const uint32_t after = RandomState;

    RandomState = 99;
    const int32_t sign = Random(2) == 0 ? -1 : 1;
    const int32_t dx = Random(4);
    const int32_t dy = Random(5);
    RefExplode->AddExplosion(100, 200, sign * dx, dy + 5, -1, 0, Probe->DebrisSprite.get(), 0);
    RefExplode->Burst(110, 190, 1);
    const int32_t t1 = Random(5);
    RefJewel->Spawn(120, 216, t1);
    const int32_t t2 = Random(5);
    RefJewel->Spawn(130, 216, t2);
    ExpectSameEffects();
    EXPECT_EQ(RandomState, after);
}

TEST_F(EnemyCommonTest, EachJewelDrawsItsColourEvenWhenTheJewelPoolIsFull) {
    for (int i = 0; i < TJewel::MaxJewels; ++i) Jewel->Spawn(0, 0, 0);
    Probe->Spawn(100, 200, 0, 1);
    Slot(0).HitPoints = 0;
    RandomState = 31;
    Probe->Process(0, 0);
    const uint32_t after = RandomState;
    EXPECT_EQ(Jewel->Count, TJewel::MaxJewels);
    // The full pool adds nothing and draws nothing more, but each colour is still drawn.
    RandomState = 31;
    Random(2);
    Random(4);
    Random(5);
    RefExplode->AddExplosion(100, 200, 0, 0, -1, 0, Probe->DebrisSprite.get(), 0);
    RefExplode->Burst(110, 190, 1);
    Random(5);
    Random(5);
    EXPECT_EQ(RandomState, after);
}

TEST_F(EnemyCommonTest, LeavingBeatsDyingAndScoresNothing) {
    Probe->Spawn(100, 200, 0, 1);
    Slot(0).HitPoints = 0;
    const uint32_t before = RandomState;
    Probe->Process(165, 0);  // X 100 < 165 - 64
    EXPECT_FALSE(Slot(0).Active);
    EXPECT_EQ(Probe->Count, 0);
    EXPECT_EQ(Player.Score, 0);
    EXPECT_EQ(Explode->Count, 0);
    EXPECT_EQ(Jewel->Count, 0);
    EXPECT_EQ(RandomState, before);
}

TEST_F(EnemyCommonTest, LeftScreenEdges) {
    ScreenWidth = 640;
    struct TCase {
        int X, Width, ScrollX;
        bool Right, Gone;
    };
    const TCase cases[] = {
        {-36, 64, 28, false, false}, {-37, 64, 28, false, true},   {668, 64, 28, true, false},
        {669, 64, 28, true, true},   {-5000, 64, 28, true, false}, {5000, 64, 28, false, false},
    };
    for (const TCase& c : cases) EXPECT_EQ(LeftScreen(c.X, c.Width, c.ScrollX, c.Right), c.Gone) << c.X;
}

TEST_F(EnemyCommonTest, AKilledInstanceIsDrawnInItsLastFrameAndThenNoMore) {
    Probe->Spawn(100, 200, 0, 1);
    PutShot(120, 220, 40);
    Clear();
    Probe->Process(20, 100);
    EXPECT_FALSE(Slot(0).Active);
    // Drawn tinted at its screen position (80, 100).
    EXPECT_EQ(At(80 + 32, 100 + 32), Pix(RGBColor(60 + 120, 40 + 30, 195 - 50)));
    Clear();
    Probe->Process(20, 100);
    EXPECT_EQ(At(80 + 32, 100 + 32), Background);
}

TEST_F(EnemyCommonTest, ALockedMissileIsSteeredAndLetGoWhenTheInstanceDies) {
    Probe->Spawn(300, 200, 0, 1);
    PutMissile(2, 10, 10);
    Probe->Process(0, 0);
    EXPECT_EQ(Slot(0).MissileLock, 2);
    EXPECT_EQ(Weapon->Missiles[2].Lock, 2);
    EXPECT_EQ(Weapon->Missiles[2].TargetX, 308);
    EXPECT_EQ(Weapon->Missiles[2].TargetY, 208);
    EXPECT_EQ(Weapon->Missiles[2].TargetW, 48);
    EXPECT_EQ(Weapon->Missiles[2].TargetH, 48);

    // A second instance finds no free missile.
    Probe->Spawn(400, 200, 0, 1);
    Probe->Process(0, 0);
    EXPECT_EQ(Slot(1).MissileLock, -1);

    Slot(0).HitPoints = 0;
    Probe->Process(0, 0);
    EXPECT_FALSE(Slot(0).Active);
    // Let go in the frame of death; the other instance claims it in its own turn that frame.
    EXPECT_EQ(Slot(1).MissileLock, 2);
    EXPECT_EQ(Weapon->Missiles[2].TargetX, 408);
}

TEST_F(EnemyCommonTest, ALockedMissileIsLetGoWhenTheInstanceLeavesOrItsBoxIsOffScreen) {
    Probe->Spawn(300, 200, 0, 1);
    PutMissile(0, 10, 10);
    Probe->Process(0, 0);
    ASSERT_EQ(Slot(0).MissileLock, 0);

    // The box off the screen: the missile is released at once.
    MapScrollY = 300;  // the box reaches y 256 only
    Probe->Process(0, 0);
    EXPECT_EQ(Slot(0).MissileLock, -1);
    EXPECT_EQ(Weapon->Missiles[0].Lock, -1);

    MapScrollY = 0;
    Probe->Process(0, 0);
    ASSERT_EQ(Slot(0).MissileLock, 0);
    Probe->Process(400, 0);  // leaves at the left edge
    EXPECT_FALSE(Slot(0).Active);
    EXPECT_EQ(Weapon->Missiles[0].Lock, -1);
}

TEST_F(EnemyCommonTest, AHolderSteersAMissileFiredAnewInItsEntry) {
    Probe->Spawn(300, 200, 0, 1);
    PutMissile(4, 10, 10);
    Probe->Process(0, 0);
    ASSERT_EQ(Slot(0).MissileLock, 4);
    // The missile is switched off elsewhere and entry 4 is fired anew, its lock field free.
    Weapon->Missiles[4].Active = false;
    Weapon->MissileCount -= 1;
    PutMissile(4, 20, 20);
    Probe->Process(0, 0);
    // The holder keeps its index and hands the new missile its box.
    EXPECT_EQ(Slot(0).MissileLock, 4);
    EXPECT_EQ(Weapon->Missiles[4].TargetX, 308);
    // A second instance claims the free lock field too and hands its box after the first.
    Probe->Spawn(500, 200, 0, 1);
    Probe->Process(0, 0);
    EXPECT_EQ(Slot(0).MissileLock, 4);
    EXPECT_EQ(Slot(1).MissileLock, 4);
    EXPECT_EQ(Weapon->Missiles[4].Lock, 4);
    EXPECT_EQ(Weapon->Missiles[4].TargetX, 508);
}

TEST_F(EnemyCommonTest, TheFlashCountsDownToTheRestVariant) {
    struct TCase {
        int Timer, Variant, Rest;
        int WantTimer, WantVariant;
    };
    const TCase cases[] = {{4, 1, 0, 3, 1}, {1, 1, 0, 0, 0}, {1, 3, 2, 0, 2}, {0, 1, 0, 0, 0}, {16, 3, 2, 15, 3}};
    for (const TCase& c : cases) {
        int32_t timer = c.Timer, variant = c.Variant;
        RunFlash(timer, variant, c.Rest);
        EXPECT_EQ(timer, c.WantTimer) << c.Timer;
        EXPECT_EQ(variant, c.WantVariant) << c.Timer;
    }
}

TEST_F(EnemyCommonTest, ThePlainAnimationAdvancesEveryDelayAndReportsTheWrap) {
    TEnemySlot s;
    s.NumFrames = 3;
    s.FrameDelay = 2;
    std::vector<int> frames;
    std::vector<bool> wraps;
    for (int i = 0; i < 7; ++i) {
        wraps.push_back(Animate(s));
        frames.push_back(s.Frame);
    }
    EXPECT_EQ(frames, (std::vector<int>{0, 1, 1, 2, 2, 0, 0}));
    EXPECT_EQ(wraps, (std::vector<bool>{false, false, false, false, false, true, false}));
}

}  // namespace
