// The bug man: the start of the fight, the round of hover, bombs, missiles and dive with its extra
// hover frame, the dive's turn and clamp, the alternating hit box, the aim at a random point of the
// upper screen, and a death in the air whose frame still runs the attack.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "bosses/bugman.h"
#include "enemies/enemy_missile.h"
#include "multi_image_sets.h"
#include "support/enemy_fixture.h"

namespace {

using namespace enemy_fixture;

enum { Hovering = 0, Bombing = 1, Launching = 2, Diving = 3 };

constexpr int BugW = 260, BugH = 180;

class BugmanTest : public EnemyTest {
protected:
    void SetUp() override {
        EnemyTest::SetUp();
        // Four images of one size; only image 0's animation is used.
        multi_image_sets::WriteImages(Dir, "bugman",
                                      {{BugW, BugH, 4, 2}, {BugW, BugH, 4, 2}, {BugW, BugH, 4, 2}, {BugW, BugH, 4, 2}});
        multi_image_sets::WriteImages(Dir, "bugmand", {{40, 40, 3, 2}}, 200);
        Missiles = std::make_unique<TEHomingMissile>(&DXDraw, Explode.get());
        Missiles->Weapon = Weapon.get();
        Missiles->LoadSprites(Path);
        Boss = std::make_unique<TBugman>(&DXDraw, Explode.get(), Jewel.get());
        Boss->Weapon = Weapon.get();
        Boss->EHomingMissile = Missiles.get();
        Boss->LoadSprites(Path);
        SetAudioObserver([this](const char* what, int index, int) {
            if (std::string(what) == "music") Music.push_back(index);
        });
    }
    TBugmanSlot& S() { return Boss->Slots[0]; }
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) Boss->Process(0, 0);
    }

    std::unique_ptr<TEHomingMissile> Missiles;
    std::unique_ptr<TBugman> Boss;
    std::vector<int> Music;
};

TEST_F(BugmanTest, SpawnStartsTheFight) {
    EXPECT_FALSE(boss2b::Report.BossActive);
    EXPECT_EQ(boss2b::Report.BossHealth, 1);
    Boss->Spawn(640, 200, 10);
    EXPECT_TRUE(boss2b::Report.BossActive);
    EXPECT_EQ(Music, std::vector<int>{6});
    EXPECT_EQ(S().HitPoints, 6000);
    EXPECT_EQ(S().Points, 18000);
    EXPECT_EQ(S().Width, BugW);
    EXPECT_EQ(S().NumFrames, 4);
    EXPECT_EQ(S().FrameDelay, 2);
    EXPECT_EQ(S().DiveStartY, 200);
    EXPECT_EQ(S().MissileLock, -1);
    Run(1);
    EXPECT_EQ(boss2b::Report.BossHealth, 6000);
}

TEST_F(BugmanTest, HoverThenBombsMissilesAndADiveInTurn) {
    Boss->Spawn(640, 200, 10);
    PlacePlayer(-5000, 300, 20, 40);
    std::vector<std::pair<int, int>> changes;  // (frame, state entered)
    int state = Hovering;
    int bombs = 0, missiles = 0;
    std::vector<int> bombFrames, missileFrames;
    for (int n = 0; n < 1300; ++n) {
        const int32_t x = S().X, y = S().Y;
        const int shots = Weapon->EnemyShotCount;
        const int launched = Missiles->Count;
        Run(1);
        if (Weapon->EnemyShotCount > shots) {
            const TEnemyShot& b = Weapon->EnemyShots[shots];
            EXPECT_EQ(b.X, x + 81);
            EXPECT_EQ(b.Y, y + 128);
            EXPECT_EQ(b.DX, 0);
            EXPECT_EQ(b.DY, 8);
            EXPECT_EQ(b.Image, 7);
            EXPECT_EQ(b.Damage, 5);
            ++bombs;
            bombFrames.push_back(n);
        }
        if (Missiles->Count > launched) {
            const THomingMissileSlot& m = Missiles->Slots[launched];
            EXPECT_EQ(m.X, x + 114);
            EXPECT_EQ(m.Y, y + 116);
            EXPECT_EQ(m.Direction, 16);
            EXPECT_EQ(m.Damage, 10);
            ++missiles;
            missileFrames.push_back(n);
        }
        if (S().State != state) {
            state = S().State;
            changes.emplace_back(n, state);
            if (changes.size() == 7) break;
        }
    }
    ASSERT_EQ(changes.size(), 7u);
    // 180 hover frames before each attack; 180 frames of bombs and of missiles.
    EXPECT_EQ(changes[0], std::make_pair(179, int(Bombing)));
    EXPECT_EQ(changes[1], std::make_pair(358, int(Hovering)));
    EXPECT_EQ(changes[2], std::make_pair(538, int(Launching)));
    EXPECT_EQ(changes[3], std::make_pair(717, int(Hovering)));
    EXPECT_EQ(changes[4], std::make_pair(897, int(Diving)));
    ASSERT_EQ(changes[5].second, int(Hovering));
    // After the dive the count wraps on the 180th hover frame and the bombs come one frame later.
    EXPECT_EQ(changes[6], std::make_pair(changes[5].first + 181, int(Bombing)));
    EXPECT_EQ(bombs, 8 + 1);  // the first of the second round comes in its first frame
    EXPECT_EQ(missiles, 6);
    // Each attack's first shot in the frame it begins, then a bomb every 24 frames and a missile every 32.
    std::vector<int> expectedBombs, expectedMissiles;
    for (int k = 0; k < 8; ++k) expectedBombs.push_back(179 + 24 * k);
    expectedBombs.push_back(changes[6].first);
    for (int k = 0; k < 6; ++k) expectedMissiles.push_back(538 + 32 * k);
    EXPECT_EQ(bombFrames, expectedBombs);
    EXPECT_EQ(missileFrames, expectedMissiles);
}

TEST_F(BugmanTest, ADiveGoesDownToThePlayerAndClimbsBackToWhereItStarted) {
    Boss->Spawn(640, 200, 10);
    S().State = Diving;
    S().DiveStartY = 200;
    PlacePlayer(-5000, 240, 20, 40);
    Run(4);
    EXPECT_EQ(S().Y, 232);
    EXPECT_FALSE(S().DiveRising);
    EXPECT_EQ(S().X, 640);  // no drift while diving
    Run(1);
    EXPECT_EQ(S().Y, 240);
    EXPECT_TRUE(S().DiveRising);
    EXPECT_EQ(S().Frame, 2);  // forward on the way down
    int frames = 0;
    while (S().State == Diving && frames < 100) {
        Run(1);
        ++frames;
    }
    EXPECT_EQ(frames, 7);  // 240 - 6 x 7 = 198 is above the start
    EXPECT_EQ(S().HoverTimer, 0);
    EXPECT_EQ(S().Frame, 0);  // backward on the way up
    // Clamped to 200, then the frame's drift on heading 0 (straight up, 8 div 3).
    EXPECT_EQ(S().Y, 200 - 2);
}

TEST_F(BugmanTest, APlayerAboveTheBossTurnsTheDiveBackOnItsFirstFrame) {
    Boss->Spawn(640, 200, 10);
    S().State = Diving;
    PlacePlayer(-5000, 100, 20, 40);
    Run(1);
    EXPECT_EQ(S().Y, 208);
    EXPECT_TRUE(S().DiveRising);
    Run(1);
    EXPECT_EQ(S().Y, 202);
    EXPECT_EQ(S().State, Diving);
    Run(1);
    EXPECT_EQ(S().State, Hovering);
}

TEST_F(BugmanTest, TheHitBoxAlternatesWithTheFrameTimer) {
    // (40, 50) inside the sprite is only in the tall middle box of odd frame timers; (100, 130) only
    // in the wide body box of even ones.
    for (const bool middle : {true, false}) {
        SCOPED_TRACE(middle);
        Boss->Reset();
        Boss->Spawn(640, 200, 10);
        std::vector<bool> odd, hurt;
        for (int n = 0; n < 6; ++n) {
            odd.push_back(S().FrameTimer % 2 != 0);
            Player.Health = 100;
            PlacePlayer(S().X + (middle ? 40 : 100), S().Y + (middle ? 50 : 130), 2, 2);
            Run(1);
            hurt.push_back(Player.Health == 90);
        }
        // A delay of 2: the timer reads 0, 1, 0, 1, ...
        EXPECT_EQ(odd, (std::vector<bool>{false, true, false, true, false, true}));
        for (int n = 0; n < 6; ++n) EXPECT_EQ(hurt[n], odd[n] == middle) << n;
    }
}

TEST_F(BugmanTest, EveryThirtyFramesItAimsAtARandomPointOfTheUpperScreen) {
    Boss->Spawn(1640, 1200, 10);
    Run(29);
    EXPECT_EQ(S().WantDirection, 0);
    const uint32_t state = RandomState;
    const int32_t ry = Random(60);
    const int32_t rx = Random(600);
    RandomState = state;
    const int32_t cx = S().X + BugW / 2, cy = S().Y + BugH / 2;
    Boss->Process(1000, 1000);
    EXPECT_EQ(S().WantDirection, AimDirection(cx, cy, 1000 + 40 + rx, 1000 + 60 + ry, 32, 32));
    EXPECT_EQ(S().AimClock, 0);
    // One heading a frame toward it; an odd heading keeps the last step.
    EXPECT_EQ(S().Direction, TurnHeading(0, S().WantDirection));
}

TEST_F(BugmanTest, KilledItIsGoneAtOnceWithOneDebrisPieceAndThreeBursts) {
    Boss->Spawn(640, 200, 10);
    // In the bomb attack with a bomb due this frame.
    S().State = Bombing;
    S().BombTimer = 24;
    S().HitPoints = 4;
    Player.Score = 0;
    const int32_t x = S().X, y = S().Y;
    PutShot(x + 120, y + 60, 10);
    const uint32_t start = RandomState;
    Run(1);
    RandomState = start;
    HitSpark(RefExplode.get(), x + 120, y + 60);
    const int32_t sign = RandomSign();
    const int32_t dx = Random(4);
    const int32_t dy = Random(5);
    RefExplode->AddExplosion(x + 8, y, sign * dx, dy + 5, -1, 0, Boss->DebrisSprite.get(), 0);
    RefExplode->Burst(x + 32, y + 32, 2);
    RefExplode->Burst(x + 32, y + 64, 1);
    RefExplode->Burst(x + 128, y + 64, 1);
    ExpectSameEffects();
    EXPECT_FALSE(S().Active);
    EXPECT_EQ(Boss->Count, 0);
    EXPECT_EQ(Player.Score, 18000);
    EXPECT_EQ(boss2b::Report.BossHealth, -6);
    // The rest of the frame still ran: the bomb went out.
    EXPECT_EQ(Weapon->EnemyShotCount, 1);
    Run(5);
    EXPECT_EQ(Player.Score, 18000);
    EXPECT_EQ(boss2b::Report.BossHealth, -6);
}

}  // namespace
