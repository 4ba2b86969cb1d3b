// Jewels: the drop and its random draws, floating and rising, pickup and the counters' cap, the pool's
// limits and its removal.
#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "engine/sprite_set.h"
#include "game/jewels.h"
#include "support/pickups_fixture.h"

namespace {

using namespace pickups_fixture;

constexpr int JewelSize = 12, JewelFrames = 3, JewelDelay = 2;
// Gives 30, 70, 110, 150 and 190 for types 0 to 4, so the strips of different colours start from
// different bases.
constexpr int JewelBase(int type) { return 30 + 40 * type; }

class JewelTest : public PickupsTest {
protected:
    void SetUp() override {
        PickupsTest::SetUp();
        std::vector<TSprImageDesc> images;
        // The image's place in the set is the jewel's type, so the order of this loop matters.
        for (int t = 0; t < 5; ++t) {
            const std::string name = "jewel" + std::to_string(t) + ".bmp";
            WriteStrip(name, JewelSize, JewelSize, JewelFrames, JewelBase(t));
            images.push_back(Img(name, JewelSize, JewelSize, JewelFrames, JewelDelay));
        }
        WriteSet("jewels.spr", images);
        Jewel = std::make_unique<TJewel>(&DXDraw);
        Jewel->LoadSprites(Path);
        // The player stands far away unless a test moves it.
        Player.PlayerX = -5000;
        Player.PlayerY = -5000;
        Player.PlayerW = 40;
        Player.PlayerH = 60;
    }
    // Puts the player's box squarely over jewel i.
    void TouchJewel(int i) {
        const TJewelEntry& e = Jewel->Entries[i];
        // The box reaches 30 pixels past the 12 pixel picture on the left and right, 10 above it
        // and 8 below.
        Player.PlayerX = e.X - 30;
        Player.PlayerY = e.Y - 10;
        Player.PlayerW = 60 + JewelSize;
        Player.PlayerH = 30;
    }

    std::unique_ptr<TJewel> Jewel;
};

TEST_F(JewelTest, ADropDrawsItsPhaseThenItsFrame) {
    RandomState = 555;
    Jewel->Spawn(100, 200, 2);
    const uint32_t after = RandomState;
    // Replaying the seed checks order as well as number: drawing the frame before the phase would
    // give other values, and an extra draw another final state.
    RandomState = 555;
    const int phase = Random(1000);
    const int frame = Random(JewelFrames);
    EXPECT_EQ(RandomState, after);
    ASSERT_EQ(Jewel->Count, 1);
    const TJewelEntry& e = Jewel->Entries[0];
    EXPECT_TRUE(e.Active);
    EXPECT_EQ(e.Phase, phase);
    EXPECT_EQ(e.Frame, frame);
    EXPECT_EQ(e.Type, 2);
    EXPECT_EQ(e.Value, 50);
    EXPECT_EQ(e.Life, 360);
    EXPECT_EQ(e.Width, JewelSize);
    EXPECT_EQ(e.NumFrames, JewelFrames);
    EXPECT_EQ(e.FrameDelay, JewelDelay);
}

TEST_F(JewelTest, ABadColourOrAFullPoolDropsNothingAndDrawsNothing) {
    const uint32_t before = RandomState;
    // The valid types are 0 to 4; -1 and 5 lie just outside. A refused drop must leave the
    // generator alone, or it would shift the random numbers that follow.
    for (int type : {-1, 5, 1000}) Jewel->Spawn(0, 0, type);
    EXPECT_EQ(Jewel->Count, 0);
    EXPECT_EQ(RandomState, before);

    // i % 5 keeps each type valid, so the later refusal can only come from the full pool.
    for (int i = 0; i < TJewel::MaxJewels; ++i) Jewel->Spawn(i, 0, i % 5);
    ASSERT_EQ(Jewel->Count, 100);
    const uint32_t full = RandomState;
    Jewel->Spawn(0, 0, 1);
    EXPECT_EQ(Jewel->Count, 100);
    EXPECT_FALSE(Jewel->Entries[100].Active);
    EXPECT_EQ(RandomState, full);
}

TEST_F(JewelTest, AJewelLeftAloneSwaysForItsLifeThenRisesOffTheScreen) {
    Jewel->Spawn(300, 200, 0);
    TJewelEntry& e = Jewel->Entries[0];
    // A model of the jewel kept beside the real one. Phase and frame start at random values, so
    // they are copied from the entry rather than assumed.
    int phase = e.Phase, frame = e.Frame, timer = 0;
    bool swayed = false;
    // 359 frames in place; from the 360th it rises 2 px a frame and goes once above y -12.
    const int lastFrame = 359 + (200 + JewelSize) / 2 + 1;
    for (int f = 1; f <= lastFrame; ++f) {
        // Sway and height are taken before Process, because the jewel is drawn first and moved
        // afterwards.
        const int sway = WaveValue(phase, Jewel->WavePeriod, Jewel->WaveTable);
        const int y = e.Y;
        swayed = swayed || sway != 0;
        Clear();
        Jewel->Process(0, 0);
        // Above the screen's top the jewel's first row can no longer be read back.
        if (y >= 0) {
            ASSERT_EQ(At(300 + sway, y), Pix(StripColor(JewelBase(0), frame))) << f;
            // Background one pixel to the left pins the picture's left edge to the exact sway.
            ASSERT_EQ(At(300 + sway - 1, y), Background) << f;
        }
        phase -= 2;
        if (++timer >= JewelDelay) {
            timer = 0;
            frame = (frame + 1) % JewelFrames;
        }
        // The last frame is left out: by then the entry has been removed.
        if (f < lastFrame) {
            ASSERT_EQ(Jewel->Count, 1) << f;
            ASSERT_EQ(e.Y, f < 360 ? 200 : 200 - 2 * (f - 359)) << f;
        }
    }
    // Guards the test itself: with a sway of 0 throughout, the position checks would prove nothing
    // about swaying.
    EXPECT_TRUE(swayed);
    EXPECT_EQ(Jewel->Count, 0);
    EXPECT_TRUE(Sounds.empty());
}

TEST_F(JewelTest, PickupScoresAndKeepsEveryCounterAtFiveOrBelow) {
    struct TCase {
        int Type;
        std::array<int32_t, 5> Before, After;
    };
    // In the last case type 4 is picked up, yet the 7 and the 9 of other colours drop to 5 too:
    // the cap runs over the whole set of counters. A jewel beyond the cap still scores its 50.
    const std::vector<TCase> cases = {
        {1, {0, 0, 0, 0, 0}, {0, 1, 0, 0, 0}},
        {0, {5, 1, 2, 3, 4}, {5, 1, 2, 3, 4}},  // a sixth jewel of a colour
        {4, {2, 7, 0, 9, 4}, {2, 5, 0, 5, 5}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Type);
        Jewel->Reset();
        Sounds.clear();
        Player.Score = 1000;
        for (int i = 0; i < 5; ++i) Player.Jewels[i] = c.Before[i];
        Jewel->Spawn(200, 150, c.Type);
        TouchJewel(0);
        Clear();
        // Worked out before Process, which steps the phase and removes the entry.
        const int sway = WaveValue(Jewel->Entries[0].Phase, Jewel->WavePeriod, Jewel->WaveTable);
        Jewel->Process(0, 0);
        EXPECT_EQ(Player.Score, 1050);
        for (int i = 0; i < 5; ++i) EXPECT_EQ(Player.Jewels[i], c.After[i]) << i;
        EXPECT_EQ(Sounds, (std::vector<std::pair<int, int>>{{6, 0}}));
        EXPECT_EQ(Jewel->Count, 0);
        EXPECT_NE(At(200 + sway, 150), Background) << "drawn in the frame it is picked up";
    }
}

TEST_F(JewelTest, ADeadPlayerPicksUpNothing) {
    Jewel->Spawn(200, 150, 3);
    TouchJewel(0);
    // The box still covers the jewel, so being dead is all that prevents the pickup.
    PlayerAlive = false;
    Jewel->Process(0, 0);
    EXPECT_EQ(Jewel->Count, 1);
    EXPECT_EQ(Player.Score, 0);
    EXPECT_TRUE(Sounds.empty());
}

TEST_F(JewelTest, APickedUpJewelMakesRoomForTheLastWhichIsHandledInTheSameFrame) {
    for (int x : {100, 200, 300}) Jewel->Spawn(x, 150, 1);
    TouchJewel(0);
    // Removing entry 0 moves the last jewel, x 300, into its place. That place must then be
    // handled again before going on: a life of 359 on both survivors shows each was stepped
    // exactly once, where a skipped one would still have 360.
    Jewel->Process(0, 0);
    ASSERT_EQ(Jewel->Count, 2);
    EXPECT_EQ(Jewel->Entries[0].X, 300);
    EXPECT_EQ(Jewel->Entries[0].Life, 359);
    EXPECT_EQ(Jewel->Entries[1].X, 200);
    EXPECT_EQ(Jewel->Entries[1].Life, 359);
    EXPECT_FALSE(Jewel->Entries[2].Active);

    // Removing a place that is not live does nothing.
    Jewel->Remove(2);
    Jewel->Remove(-1);
    Jewel->Remove(500);
    EXPECT_EQ(Jewel->Count, 2);
}

}  // namespace
