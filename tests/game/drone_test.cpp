// The drone: its bob and its place beside the character.
#include <gtest/gtest.h>

#include <iterator>
#include <memory>

#include "game/drone.h"
#include "support/pickups_fixture.h"

namespace {

using namespace pickups_fixture;

// drone.spr: image 0, four frames of 20 x 10, delay 2; each frame's left half in its own colour, the
// right half grey, so the mirrored picture shows grey on its left.
constexpr int DroneW = 20, DroneH = 10, DroneFrames = 4, DroneBase = 90;
constexpr uint32_t DroneGrey = RGBColor(128, 128, 128);

class DroneTest : public PickupsTest {
protected:
    void SetUp() override {
        PickupsTest::SetUp();
        std::vector<uint32_t> pixels(size_t(DroneW) * DroneFrames * DroneH);
        for (int y = 0; y < DroneH; ++y)
            for (int x = 0; x < DroneW * DroneFrames; ++x)
                pixels[size_t(y) * DroneW * DroneFrames + x] =
                    x % DroneW < DroneW / 2 ? StripColor(DroneBase, x / DroneW) : DroneGrey;
        Dir.Write("drone.bmp", WriteBmp24(DroneW * DroneFrames, DroneH, pixels));
        WriteSet("drone.spr", {Img("drone.bmp", DroneW, DroneH, DroneFrames, 2)}, true);
        Drone = std::make_unique<TDrone>(&DXDraw);
        Drone->LoadSprites(Path);
    }
    // One frame as the level runs it: the character's position and size, then Process.
    void Step(uint8_t facing) {
        Drone->Facing = facing;
        Drone->X = 300;
        Drone->Y = 400;
        Drone->CharWidth = 64;
        Drone->CharHeight = 100;
        Drone->Process();
    }

    std::unique_ptr<TDrone> Drone;
};

TEST_F(DroneTest, TheBobTurnsAtTheEndOfEachAnimationCycle) {
    // One pixel every second frame; the cycle is four frames of two.
    const int want[] = {0, 1, 1, 2, 2, 3, 3, 4, 4, 3, 3, 2, 2, 1, 1, 0, 0, 1, 1, 2};
    for (size_t f = 0; f < std::size(want); ++f) {
        Step(0);
        ASSERT_EQ(Drone->Bob, want[f]) << "frame " << f + 1;
        ASSERT_EQ(Drone->Frame, int(f / 2) % DroneFrames) << "frame " << f + 1;
    }
}

TEST_F(DroneTest, FloatsBehindTheCharacterOneHeightAboveItsFeet) {
    // The drone's own corner: the character's point less half the drone; then half a character
    // width behind and one character height up.
    Step(0);
    EXPECT_EQ(Drone->X, 290);
    EXPECT_EQ(Drone->Y, 395);
    EXPECT_EQ(At(258, 295), Pix(StripColor(DroneBase, 0)));
    EXPECT_EQ(At(258 + DroneW - 1, 295), Pix(DroneGrey));
    EXPECT_EQ(At(257, 295), Background);

    Clear();
    Drone->Reset();
    Step(1);
    // Facing left: mirrored, and its frame 0 is the mirror of the strip's last pattern.
    EXPECT_EQ(At(322, 295), Pix(DroneGrey));
    EXPECT_EQ(At(322 + DroneW - 1, 295), Pix(StripColor(DroneBase, DroneFrames - 1)));
    EXPECT_EQ(At(321, 295), Background);
}

TEST_F(DroneTest, ItCentresOnTheSizeWrittenInItsRecord) {
    // A record of size 0 over a 20 x 10 picture: the picture is drawn whole, but the drone is
    // centred on the record's 0 by 0, so its corner (where its missiles leave from) stays on the point.
    Dir.Write("drone0.bmp", WriteBmp24(DroneW, DroneH, std::vector<uint32_t>(size_t(DroneW) * DroneH, DroneGrey)));
    WriteSet("drone.spr", {Img("drone0.bmp", 0, 0, 1, 2)}, true);
    Drone->LoadSprites(Path);
    Clear();
    Step(0);
    EXPECT_EQ(Drone->X, 300);
    EXPECT_EQ(Drone->Y, 400);
    EXPECT_EQ(At(268, 300), Pix(DroneGrey));
    EXPECT_EQ(At(268 + DroneW - 1, 300 + DroneH - 1), Pix(DroneGrey));
    EXPECT_EQ(At(267, 300), Background);
    EXPECT_EQ(At(268, 299), Background);
}

TEST_F(DroneTest, WithoutItsSetTheDroneDrawsNothingAndStaysOnThePoint) {
    TDrone bare(&DXDraw);
    bare.LoadSprites(Path + "missing/");
    bare.X = 300;
    bare.Y = 400;
    for (int f = 0; f < 3; ++f) bare.Process();
    EXPECT_EQ(bare.X, 300);
    EXPECT_EQ(bare.Y, 400);
    for (int y = 0; y < 480; y += 7)
        for (int x = 0; x < 640; x += 7) ASSERT_EQ(At(x, y), Background);
}

}  // namespace
