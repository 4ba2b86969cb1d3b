// Hostages: freeing (once, with its score, puffs and sound), the player held back by a captive left
// behind, and the pool's limit.
#include <gtest/gtest.h>

#include <memory>

#include "game/explode.h"
#include "game/hostages.h"
#include "support/pickups_fixture.h"

namespace {

using namespace pickups_fixture;

// penguin.spr: image 0 the captive, 40 x 48 in two frames of delay 3; image 1 freed, 32 x 40.
constexpr int CaptiveW = 40, CaptiveH = 48, FreedW = 32, FreedH = 40;
// These bases go both to WriteStrip and to StripColor, so a single pixel read back tells which
// picture and which frame was drawn.
constexpr int CaptiveBase = 60, FreedBase = 180;

class HostageTest : public PickupsTest {
protected:
    void SetUp() override {
        PickupsTest::SetUp();
        WriteStrip("captive.bmp", CaptiveW, CaptiveH, 2, CaptiveBase);
        WriteStrip("freed.bmp", FreedW, FreedH, 1, FreedBase);
        // The two bitmaps must be written before this set names them, and the set before
        // LoadSprites reads it. The freed picture gives no frame count and is expected to come out
        // as one frame.
        WriteSet("penguin.spr", {Img("captive.bmp", CaptiveW, CaptiveH, 2, 3), Img("freed.bmp", FreedW, FreedH)});
        Explode = std::make_unique<TExplode>(&DXDraw);
        Penguin = std::make_unique<TPenguin>(&DXDraw, Explode.get());
        Penguin->LoadSprites(Path);
        StandAway();
    }
    // At -5000 a 40 x 60 box overlaps none of the captives placed here, so Process frees nobody
    // until a test moves the player.
    void StandAway() {
        Player.PlayerX = -5000;
        Player.PlayerY = -5000;
        Player.PlayerW = 40;
        Player.PlayerH = 60;
    }
    // With the same top left corner, 40 x 60 covers the whole 40 x 48 captive and so surely its
    // smaller touch box.
    void StandOn(const TPenguinSlot& s) {
        Player.PlayerX = s.X;
        Player.PlayerY = s.Y;
        Player.PlayerW = 40;
        Player.PlayerH = 60;
    }

    // Members are destroyed in reverse order: Penguin, which was handed Explode's raw pointer,
    // goes before Explode does.
    std::unique_ptr<TExplode> Explode;
    std::unique_ptr<TPenguin> Penguin;
};

TEST_F(HostageTest, ACaptiveIsFreedOnceWithScorePuffsAndSound) {
    Penguin->Spawn(500, 300);
    TPenguinSlot& s = Penguin->Slots[0];
    EXPECT_EQ(s.Width, CaptiveW);
    EXPECT_EQ(s.NumFrames, 2);
    StandOn(s);
    // Starting from 20 shows that 1000 is added to the score, not stored over it.
    Player.Score = 20;
    RandomState = 77;
    // With the camera at (100, 50) the hostage at (500, 300) lands at (400, 250) on the screen,
    // the pixel checked below.
    Penguin->Process(100, 50);

    EXPECT_EQ(s.Freed, 1);
    EXPECT_EQ(s.Width, FreedW);
    EXPECT_EQ(s.Height, FreedH);
    EXPECT_EQ(s.NumFrames, 1);
    EXPECT_EQ(Player.Score, 1020);
    EXPECT_EQ(Sounds, (std::vector<std::pair<int, int>>{{7, 0}}));
    EXPECT_EQ(At(400, 250), Pix(StripColor(FreedBase, 0))) << "drawn freed in the same frame";

    // One puff of animation 3, then three of animation 4, each delay drawn just before its puff.
    const uint32_t after = RandomState;
    // Going back to the same seed and repeating the draws in the same order yields the delays
    // Process must have used.
    RandomState = 77;
    struct TPuff {
        int X, Y, DX, DY, Anim, Delay;
    };
    // Positions are offsets from the hostage's (500, 300): the first puff at (-4, +8), the others
    // 32 lower and 8 apart. The first takes no draw; its delay is 0.
    std::vector<TPuff> want = {{496, 308, 0, 0, 3, 0}};
    for (const TPuff& p : {TPuff{500, 332, 0, -1, 4, 0}, TPuff{508, 332, 0, -2, 4, 0}, TPuff{516, 332, 0, -1, 4, 0}}) {
        want.push_back(p);
        want.back().Delay = Random(5);
    }
    // Two more draws follow the puffs. Their results are not checked, but without them the
    // generator's state would not match.
    Random(2);
    Random(60);
    EXPECT_EQ(RandomState, after);
    ASSERT_EQ(Explode->Count, 4);
    for (int i = 0; i < 4; ++i) {
        const TParticle& p = Explode->Entries[i];
        EXPECT_EQ(p.X, want[i].X) << i;
        EXPECT_EQ(p.Y, want[i].Y) << i;
        EXPECT_EQ(p.DX, want[i].DX) << i;
        EXPECT_EQ(p.DY, want[i].DY) << i;
        EXPECT_EQ(p.Anim, want[i].Anim) << i;
        EXPECT_EQ(p.Delay, want[i].Delay) << i;
    }

    // Touching it again does nothing more.
    Sounds.clear();
    // The player still stands on the hostage, so only the Freed mark can stop a second reward. The
    // freed hostage keeps its place in the pool.
    for (int f = 0; f < 3; ++f) Penguin->Process(100, 50);
    EXPECT_EQ(Player.Score, 1020);
    EXPECT_TRUE(Sounds.empty());
    EXPECT_EQ(Explode->Count, 4);
    EXPECT_EQ(Penguin->Count, 1);
}

TEST_F(HostageTest, OnlyTheInnerBoxFreesACaptive) {
    // The captive at (500, 300), 40 x 48, is touched inside (508, 308) to (532, 340).
    struct TCase {
        int X, Y, W, H;
        bool Freed;
    };
    // Pairs one pixel apart, for the left, right, top and bottom edge. From x 480 a width of 28
    // ends at 508 and misses, 29 overlaps by one pixel: boxes that merely meet do not touch.
    const std::vector<TCase> cases = {
        {480, 310, 28, 10, false}, {480, 310, 29, 10, true}, {532, 310, 10, 10, false}, {531, 310, 10, 10, true},
        {510, 290, 10, 18, false}, {510, 290, 10, 19, true}, {510, 340, 10, 10, false}, {510, 339, 10, 10, true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.X << "," << c.Y << " " << c.W << "x" << c.H);
        Penguin->Reset();
        Penguin->Spawn(500, 300);
        Player.PlayerX = c.X;
        Player.PlayerY = c.Y;
        Player.PlayerW = c.W;
        Player.PlayerH = c.H;
        Penguin->Process(0, 0);
        EXPECT_EQ(Penguin->Slots[0].Freed, c.Freed ? 1 : 0);
    }
}

TEST_F(HostageTest, ACaptiveLeftBehindHoldsThePlayerUntilTheCameraComesBack) {
    Penguin->Spawn(1000, 300);
    struct TStep {
        int ScrollX;
        bool CanAdvance;
    };
    // The hold begins when ScrollX passes the captive's X of 1000: 1000 is still free, 1001 is
    // not. Going back and forth shows it is worked out afresh in each call.
    for (const TStep& s : {TStep{900, true}, TStep{1001, false}, TStep{1500, false}, TStep{1000, true},
                           TStep{1001, false}, TStep{999, true}}) {
        Penguin->Process(s.ScrollX, 0);
        EXPECT_EQ(Player.CanAdvance, s.CanAdvance) << "scrolled to " << s.ScrollX;
    }

    // Freed, it no longer holds the player back.
    Penguin->Process(1001, 0);
    ASSERT_FALSE(Player.CanAdvance);
    Penguin->Slots[0].Freed = 1;
    Penguin->Process(1001, 0);
    EXPECT_TRUE(Player.CanAdvance);
}

TEST_F(HostageTest, ALevelWithoutHostagesLeavesCanAdvanceButEveryLoadFreesIt) {
    // Set by hand: an empty pool must leave the flag as it is, not write true into it.
    Player.CanAdvance = false;
    Penguin->Process(5000, 0);
    EXPECT_FALSE(Player.CanAdvance);
    // A captive left behind at the end of one level does not block the next.
    Penguin->LoadSprites(Path);
    EXPECT_TRUE(Player.CanAdvance);
    EXPECT_EQ(Penguin->Count, 0);
}

TEST_F(HostageTest, AThirtyThirdHostageIsNotPlaced) {
    for (int i = 0; i < 33; ++i) Penguin->Spawn(100 * i, 300);
    EXPECT_EQ(Penguin->Count, 32);
    // The spawn with i = 31 is the last to fit, at 100 * 31 = 3100; the one at 3200 is refused and
    // must not overwrite it.
    EXPECT_EQ(Penguin->Slots[31].X, 3100);
    EXPECT_FALSE(Penguin->Slots[32].Active);
}

TEST_F(HostageTest, CaptivesAnimateInALoop) {
    Penguin->Spawn(200, 100);
    // Two frames of delay 3.
    for (int f = 0; f < 12; ++f) {
        // Wiping the picture first keeps a pixel of the previous frame from passing for this one.
        // Twelve calls make two loops: f 0 to 2 show frame 0, 3 to 5 frame 1, 6 to 8 frame 0
        // again.
        Clear();
        Penguin->Process(0, 0);
        ASSERT_EQ(At(200, 100), Pix(StripColor(CaptiveBase, (f / 3) % 2))) << f;
    }
}

}  // namespace
