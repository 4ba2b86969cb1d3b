// The gun platform: the climb and the order of its wander draws, its step on a heading, the two
// boxes, the sweep's schedule and directions in cycles of 401 frames, the back-and-forth animation,
// and the falling, burning wreck that scores once and lets go of its missile when it is gone.
#include <gtest/gtest.h>

#include <algorithm>

#include "enemies/gun_platform.h"
#include "support/enemy_fixture.h"

namespace {

using namespace enemy_fixture;

// The aim test takes the platform's centre from these sizes. The frame delay given to WriteKind
// below is 1, so the animation moves on every frame.
constexpr int PodW = 256, PodH = 200, PodFrames = 4;

// Each test drives the platform one frame per Process(0, 0). Random behaviour is checked by
// replay: seed RandomState, run the frame, keep the state it ends in, seed again and make the same
// draws by hand. If a draw is added, dropped or moved in the platform, the replay has to change
// with it.
class GunPlatformTest : public EnemyTest {
protected:
    void SetUp() override {
        EnemyTest::SetUp();
        // The sprite files have to be written before LoadSprites reads them.
        WriteKind("gunpod", PodW, PodH, PodFrames, 1);
        Gunpod = std::make_unique<TGunpod>(&DXDraw, Explode.get(), Jewel.get());
        Gunpod->Weapon = Weapon.get();
        Gunpod->LoadSprites(Path);
    }
    // Matches the whole pair, so the same sound played with another adjustment isn't counted.
    int SoundCount(int sound, int adjust) const {
        return int(std::count(Sounds.begin(), Sounds.end(), std::make_pair(sound, adjust)));
    }

    std::unique_ptr<TGunpod> Gunpod;
};

TEST_F(GunPlatformTest, SpawnConstantsAndTheLimitOfFour) {
    Gunpod->Spawn(10, 20, 1);
    const TGunpodSlot& s = Gunpod->Slots[0];
    EXPECT_EQ(s.Points, 2000);
    EXPECT_EQ(s.HitPoints, 500);
    EXPECT_EQ(s.Damage, 1);
    EXPECT_EQ(s.AimPeriod, 15);
    EXPECT_EQ(s.Direction, 0);
    EXPECT_EQ(s.MissileLock, -1);
    EXPECT_EQ(s.Width, PodW);
    EXPECT_EQ(s.NumFrames, PodFrames);
    // Seven spawns in all: four are kept, the rest are dropped, and the fifth slot stays unused.
    for (int i = 0; i < 6; ++i) Gunpod->Spawn(10, 20, 1);
    EXPECT_EQ(Gunpod->Count, 4);
    EXPECT_FALSE(Gunpod->Slots[4].Active);
}

TEST_F(GunPlatformTest, ItClimbsFor15FramesThenAimsAtARandomPointDrawingTheHeightFirst) {
    Gunpod->Spawn(300, 100, 1);
    TGunpodSlot& s = Gunpod->Slots[0];
    RandomState = 321;
    for (int n = 0; n < 14; ++n) Gunpod->Process(0, 0);
    EXPECT_EQ(s.X, 300);
    EXPECT_EQ(s.Y, 100 - 2 * 14);
    // The climb makes no draws, so the state is still the seed.
    EXPECT_EQ(RandomState, 321u);
    Gunpod->Process(0, 0);
    const uint32_t after = RandomState;
    RandomState = 321;
    // Separate statements fix the order of the two draws. The target is a 32 x 32 box at (40 + tx,
    // 60 + ty), and the aim starts from Y 72, where the 14 frames of climb ended, so it comes
    // before the 15th frame's own step.
    const int ty = Random(100);
    const int tx = Random(600);
    EXPECT_EQ(RandomState, after);
    EXPECT_EQ(s.WantDirection, AimDirection(300 + PodW / 2, 72 + PodH / 2, 40 + tx, 60 + ty, 32, 32));
    EXPECT_EQ(s.AimTimer, 0);
}

TEST_F(GunPlatformTest, ItStepsAThirdOfTheTablesStepOnEachAxis) {
    // The table's 8 gives 2 px a frame, its 3 gives 1.
    struct TCase {
        int Heading, DX, DY;
    };
    // Headings go clockwise in 32 steps from 0, straight up: 8 is right, 16 down, 24 left. Heading
    // 6 has the table step (8, -3), and thirds cut toward zero make it (2, -1).
    const TCase cases[] = {{8, 2, 0}, {24, -2, 0}, {6, 2, -1}, {2, 1, -2}, {12, 2, 2}, {22, -2, 1}, {16, 0, 2}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Heading);
        Gunpod->Reset();
        Gunpod->Spawn(1000, 1000, 1);
        TGunpodSlot& s = Gunpod->Slots[0];
        // With both headings equal there is nothing to turn, and three frames end well before the
        // first random aim on the 15th.
        s.Direction = s.WantDirection = c.Heading;
        for (int n = 0; n < 3; ++n) Gunpod->Process(0, 0);
        EXPECT_EQ(std::pair(s.X - 1000, s.Y - 1000), std::pair(3 * c.DX, 3 * c.DY));
    }
}

TEST_F(GunPlatformTest, TheHitBoxAlternatesStartingWithTheNarrowOne) {
    // A point in the wide box only, and one in the narrow box only, of a platform climbing 2 px a frame.
    struct TCase {
        int PX, PY;
        std::vector<int> Health;
    };
    // Each frame of contact costs 1. The first point is hit on frames 2 and 4, when the wide box
    // counts, and the second on frames 1 and 3, when the narrow one does.
    const TCase cases[] = {
        {20, 70, {100, 99, 99, 98}},
        {120, 52, {99, 99, 98, 98}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.PX);
        Gunpod->Reset();
        Gunpod->Spawn(300, 200, 1);
        PlacePlayer(300 + c.PX, 200 + c.PY, 2, 2);
        Player.Health = 100;
        std::vector<int> health;
        for (int n = 0; n < 4; ++n) {
            Gunpod->Process(0, 0);
            health.push_back(Player.Health);
        }
        EXPECT_EQ(health, c.Health);
    }
}

TEST_F(GunPlatformTest, AHitShakesThePlatform) {
    Gunpod->Spawn(300, 200, 1);
    PutShot(410, 260, 25);  // in the narrow box (400.., 248..)
    RandomState = 99;
    Gunpod->Process(0, 0);
    const uint32_t after = RandomState;
    RandomState = 99;
    // The first draw shifts the explosion in y and the second in x.
    const int a = Random(50);
    const int b = Random(50);
    RefExplode->AddExplosion(410 - b, 260 - a, 0, 0, 5, 0, nullptr, 0);
    // Each axis moves by the difference of two draws of 0 to 3, so by -3 to 3. The declarators are
    // evaluated left to right, which gives the order x, y, x, y. Y also takes the 2 px of the
    // climb.
    const int x1 = Random(4), y1 = Random(4), x2 = Random(4), y2 = Random(4);
    EXPECT_EQ(RandomState, after);
    EXPECT_EQ(Gunpod->Slots[0].HitPoints, 475);
    EXPECT_EQ(Gunpod->Slots[0].X, 300 + x1 - x2);
    EXPECT_EQ(Gunpod->Slots[0].Y, 200 + y1 - y2 - 2);
    EXPECT_EQ(Gunpod->Slots[0].Variant, 1);
}

TEST_F(GunPlatformTest, TheSweepFiresEveryFourthFrameOfEachWindowClockwiseFromStraightDown) {
    Gunpod->Spawn(300, 100, 1);
    const TGunpodSlot& s = Gunpod->Slots[0];
    std::vector<int> first, second;
    std::vector<std::pair<int, int>> steps;
    for (int frame = 1; frame <= 801; ++frame) {
        Gunpod->Process(0, 0);
        if (Weapon->EnemyShotCount > 0) {
            ASSERT_EQ(Weapon->EnemyShotCount, 1);
            const TEnemyShot& e = Weapon->EnemyShots[0];
            // Measured from the corner after this frame's step.
            EXPECT_EQ(e.X, s.X + 140);
            EXPECT_EQ(e.Y, s.Y + 140);
            EXPECT_EQ(e.Image, 4);
            EXPECT_EQ(e.Damage, 10);
            EXPECT_EQ(e.InsetW, 8);
            EXPECT_EQ(e.InsetH, 8);
            (frame <= 400 ? first : second).push_back(s.CycleCounter);
            if (frame <= 400) steps.emplace_back(e.DX, e.DY);
        }
        if (frame == 400) {
            // The shot timer carries over to the next window. Counter values 201 to 399 are 199
            // frames: 49 shots use 196 and leave 3, so the next window fires on its first frame,
            // 201. The sweep index does start again; after 49 shots in a round of 16 it would
            // otherwise stand at 1.
            EXPECT_EQ(s.ShotTimer, 3);
            EXPECT_EQ(s.SweepIndex, 0);
        }
        // Emptied every frame, so a shot found above was fired in that same frame.
        Weapon->Reset();
    }
    std::vector<int> want1, want2;
    for (int c = 204; c <= 396; c += 4) want1.push_back(c);
    for (int c = 201; c <= 397; c += 4) want2.push_back(c);
    EXPECT_EQ(first, want1);
    EXPECT_EQ(second, want2);
    EXPECT_EQ(first.size(), 49u);
    EXPECT_EQ(second.size(), 50u);
    // Sixteen shots make a full turn, so every fourth is a quarter further: down, left, up, right.
    EXPECT_EQ(steps[0], std::make_pair(0, 6));
    EXPECT_EQ(steps[4], std::make_pair(-6, 0));
    EXPECT_EQ(steps[8], std::make_pair(0, -6));
    EXPECT_EQ(steps[12], std::make_pair(6, 0));
    EXPECT_EQ(steps[16], std::make_pair(0, 6));  // round again
    EXPECT_EQ(steps[1], std::make_pair(-3, 6));
    EXPECT_EQ(steps[15], std::make_pair(3, 6));
}

TEST_F(GunPlatformTest, EveryCycleAfterTheFirstLasts401Frames) {
    // The counter runs 1 to 400 in frames 1 to 400, then 0 to 400 in each 401 frames after: the
    // windows' first and last shots fall on these frames.
    Gunpod->Spawn(300, 100, 1);
    std::vector<int> shots;
    // 400 frames for the first cycle and 401 for each of the next two.
    for (int frame = 1; frame <= 1202; ++frame) {
        Gunpod->Process(0, 0);
        if (Weapon->EnemyShotCount > 0) shots.push_back(frame);
        Weapon->Reset();
    }
    ASSERT_EQ(shots.size(), 49u + 50u + 50u);
    const auto window = [&](size_t first, size_t count) { return std::pair(shots[first], shots[first + count - 1]); };
    EXPECT_EQ(window(0, 49), std::pair(204, 396));
    EXPECT_EQ(window(49, 50), std::pair(401 + 201, 401 + 397));
    // The second window left 2 on the timer (3 + 199 = 50 x 4 + 2), so the third needs two frames
    // more and starts at 202. The counter is 0 in frame 802.
    EXPECT_EQ(window(99, 50), std::pair(802 + 202, 802 + 398));
}

TEST_F(GunPlatformTest, TheAnimationRunsBackAndForth) {
    Gunpod->Spawn(300, 100, 1);
    std::vector<int> frames{Gunpod->Slots[0].Frame};
    for (int n = 0; n < 11; ++n) {
        Gunpod->Process(0, 0);
        frames.push_back(Gunpod->Slots[0].Frame);
    }
    // The last image shows for two frames before the run turns back, image 0 for only one. The
    // first entry is the image at spawn.
    EXPECT_EQ(frames, (std::vector<int>{0, 1, 2, 3, 3, 2, 1, 0, 1, 2, 3, 3}));
}

TEST_F(GunPlatformTest, TheWreckScoresAtOnceFallsBurningAndLeavesAtTheBottom) {
    Gunpod->Spawn(300, 100, 1);
    TGunpodSlot& s = Gunpod->Slots[0];
    // Killed without a shot, so no draws of a hit come before those of the bursts.
    s.HitPoints = 0;
    RandomState = 5150;
    Gunpod->Process(0, 0);
    EXPECT_EQ(Player.Score, 2000);
    EXPECT_TRUE(s.Wrecked);
    EXPECT_EQ(s.Y, 102);
    EXPECT_EQ(SoundCount(4, -20), 2);
    EXPECT_EQ(SoundCount(5, -20), 1);
    const uint32_t after = RandomState;
    RandomState = 5150;
    RefExplode->Burst(330, 162, 1);
    RefExplode->Burst(460, 162, 1);
    RefExplode->Burst(380, 222, 2);
    ExpectSameEffects();
    EXPECT_EQ(RandomState, after);
    // Drops the sounds of the first blast, so the counts below cover the fall alone.
    Sounds.clear();

    // Neither hurts nor is hit where its boxes were; keeps animating; never moves sideways.
    PlacePlayer(420, 160, 4, 4);
    Player.Health = 100;
    PutShot(410, 260, 25);
    std::vector<int> burns;
    bool animated = false;
    int gone = 0;
    // Frame 1 has already run, so k is the number of the wreck's frame.
    for (int k = 2; k <= 200 && !gone; ++k) {
        const int frame = s.Frame;
        const int jewels = Jewel->Count;
        Gunpod->Process(0, 0);
        animated = animated || s.Frame != frame;
        if (Jewel->Count > jewels) {
            burns.push_back(k);
            const TJewelEntry& j = Jewel->Entries[Jewel->Count - 1];
            EXPECT_EQ(j.X, 430);
            EXPECT_EQ(j.Y, 100 + 2 * k + 40);
        }
        if (!s.Active) gone = k;
    }
    EXPECT_EQ(burns, (std::vector<int>{30, 60, 90, 120, 150, 180}));
    EXPECT_EQ(SoundCount(22, 0), 6);
    EXPECT_EQ(SoundCount(3, -20), 0);  // the other burn bursts are silent
    // Explode outlives the wreck, so both flags must be off again for the effects that follow.
    EXPECT_FALSE(Explode->Burning);
    EXPECT_FALSE(Explode->Quiet);
    // Removed once its top edge is below the screen: Y 482 on its 191st frame.
    EXPECT_EQ(gone, 191);
    EXPECT_EQ(Gunpod->Count, 0);
    EXPECT_EQ(s.X, 300);
    EXPECT_TRUE(animated);
    EXPECT_EQ(Player.Score, 2000);
    EXPECT_EQ(Player.Health, 100);
    EXPECT_EQ(Weapon->ShotCount, 1);
    EXPECT_EQ(s.HitPoints, 0);
}

TEST_F(GunPlatformTest, AWreckAlreadyBelowTheScreenGoesAtOnceAndStillScores) {
    Gunpod->Spawn(300, 479, 1);
    Gunpod->Slots[0].HitPoints = -40;
    // The fall of 2 px takes Y to 481, past the 480 at which the wreck above was still kept.
    Gunpod->Process(0, 0);
    EXPECT_FALSE(Gunpod->Slots[0].Active);
    EXPECT_EQ(Gunpod->Count, 0);
    EXPECT_EQ(Player.Score, 2000);
    EXPECT_EQ(SoundCount(4, -20), 2);
    EXPECT_EQ(SoundCount(5, -20), 1);
    Gunpod->Process(0, 0);
    EXPECT_EQ(Player.Score, 2000);
}

TEST_F(GunPlatformTest, TheFallingWreckLetsGoOfItsMissileWhenItIsGone) {
    // At scroll (0, 0) the wreck's empty box at the map origin counts as on the screen, so it takes
    // a free missile while it falls.
    Gunpod->Spawn(300, 400, 1);
    TGunpodSlot& s = Gunpod->Slots[0];
    s.HitPoints = 0;
    PutMissile(4, 600, 300);
    // The death lets go of the missile taken in the same frame; the wreck claims the next one it finds
    // after its own is gone.
    Gunpod->Process(0, 0);
    Weapon->Missiles[4].Active = false;
    Weapon->MissileCount -= 1;
    Gunpod->Process(0, 0);
    PutMissile(4, 600, 300);
    bool held = false;
    while (s.Active) {
        Gunpod->Process(0, 0);
        if (s.Active) held = held || Weapon->Missiles[4].Lock == 4;
    }
    EXPECT_TRUE(held);
    EXPECT_TRUE(Weapon->Missiles[4].Active);
    EXPECT_EQ(Weapon->Missiles[4].Lock, -1);
    // Free for the next enemy.
    EXPECT_EQ(Weapon->LockMissile(), 4);
}

}  // namespace
