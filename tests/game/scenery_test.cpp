// Level scenery: the subway's layers (order, camera, wrap, speed-up), the sea's bands (parallax, mirror,
// wrap, the band table's end) and the helicopters (path, animation, fire, leaving, the two-live limit);
// then both backdrops behind the maps of their levels in the test data set.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/sprite_set.h"
#include "engine/tile_map.h"
#include "game/scenery.h"
#include "game/weapons.h"
#include "support/level_fixture.h"
#include "support/pickups_fixture.h"
#include "support/weapons_fixture.h"

namespace {

using namespace pickups_fixture;

// subway.spr, one solid colour per image. The roof is 48 high, so its bottom lies over the wall's top;
// the duct is 80 high, so the track covers its bottom.
constexpr int RoofW = 200, RoofH = 48, WallW = 160, WallH = 300, LowW = 200, DuctH = 80, TrackH = 70;
// The place in the array is the image's number in the set. The five colours differ, so a single
// pixel tells which layer was drawn last at a point.
const uint32_t SubwayColors[5] = {RGBColor(200, 0, 0), RGBColor(0, 200, 0), RGBColor(0, 0, 200), RGBColor(200, 200, 0),
                                  RGBColor(0, 200, 200)};

// Writes a five-image set, loads it into a subway and lets each test set the positions and speeds
// directly, then read the result back from the surface or the fields.
class SubwayTest : public PickupsTest {
protected:
    void SetUp() override {
        PickupsTest::SetUp();
        // Two lists side by side, indexed by image number: roof, two walls, duct, track. The walls
        // share one size, so their pair repeats every 320 px, while the other layers repeat every
        // 200.
        const int w[5] = {RoofW, WallW, WallW, LowW, LowW}, h[5] = {RoofH, WallH, WallH, DuctH, TrackH};
        std::vector<TSprImageDesc> images;
        for (int i = 0; i < 5; ++i) {
            const std::string name = "sub" + std::to_string(i) + ".bmp";
            Dir.Write(name, weapons_fixture::SolidBmp(w[i], h[i], SubwayColors[i]));
            images.push_back(Img(name, w[i], h[i]));
        }
        WriteSet("subway.spr", images);
        Subway = std::make_unique<TSubway>(&DXDraw);
        Subway->LoadSprites(Path);
    }
    // The image whose colour is at (x, y); -1 for none.
    int ImageAt(int x, int y) const {
        // The expected colour goes through Pix so that it is compared in the surface's own pixel
        // form.
        for (int i = 0; i < 5; ++i)
            if (At(x, y) == Pix(SubwayColors[i])) return i;
        return -1;
    }
    std::unique_ptr<TSubway> Subway;
};

// With Pos1 at -10 the first wall covers x -10 to 149, the second 150 to 309, and the first comes
// round again at 310. The horizontal camera position of 999 must not shift this; only the vertical
// one moves the layers, upwards by scrollY.
TEST_F(SubwayTest, LayersDrawInOrderAgainstTheCameraBeforeMoving) {
    for (int scrollY : {0, 25}) {
        SCOPED_TRACE(scrollY);
        Subway->Reset();
        Subway->Pos1 = -10;
        Subway->Pos0 = -50;
        Clear();
        Subway->Process(999, scrollY);
        const int d = -scrollY;
        struct Probe {
            int X, Y, Image;
        };
        // The rows follow from the image heights: the wall runs from 40 to 339, the roof hides it
        // down to 47, the duct starts at 340, and the track takes over at 410 although the duct
        // reaches 419. Probes on both sides of a border catch a layer that is one pixel off or
        // drawn in the wrong order.
        for (const Probe& p : {
                 Probe{0, 100, 1}, Probe{149, 100, 1}, Probe{150, 100, 2}, Probe{309, 100, 2}, Probe{310, 100, 1},
                 Probe{639, 300, 1}, Probe{0, 44, 0}, Probe{149, 44, 0}, Probe{150, 47, 0},
                 Probe{150, 48, 2},  // the roof over the wall
                 Probe{0, 30, 0}, Probe{639, 30, 0}, Probe{0, 339, 1}, Probe{0, 340, 3}, Probe{639, 409, 3},
                 Probe{0, 410, 4}, Probe{639, 440, 4},  // the track over the duct
             }) {
            SCOPED_TRACE(testing::Message() << p.X << "," << p.Y);
            EXPECT_EQ(ImageAt(p.X, p.Y + d), p.Image);
        }
        EXPECT_EQ(Subway->Pos1, -12) << "moved after drawing";
        EXPECT_EQ(Subway->Pos0, -56);
        // Pos3 and Pos4 are not set by the test, so these values also show that Reset puts them
        // back to zero before the second camera height is tried.
        EXPECT_EQ(Subway->Pos3, -4);
        EXPECT_EQ(Subway->Pos4, -6);
    }
}

// Uses the last positions before the limits of -320 and -200, where the right end of the screen is
// hardest to fill. Four 200 px copies starting at -198 would end at x 602, so a fifth is needed.
TEST_F(SubwayTest, EachLayerCoversTheScreenJustBeforeItWraps) {
    Subway->Pos1 = -318;
    Subway->Pos0 = Subway->Pos3 = Subway->Pos4 = -198;
    Clear();
    Subway->Process(0, 0);
    for (int x = 0; x < 640; ++x) {
        // At x 0 the sum is 318 / 160 = 1, which gives image 2; at x 2 it is 320 / 160 = 2, which
        // gives image 1 again.
        ASSERT_EQ(ImageAt(x, 200), 1 + (x + 318) / 160 % 2) << x;
        ASSERT_EQ(ImageAt(x, 10), 0) << x;
        ASSERT_EQ(ImageAt(x, 370), 3) << x;
        ASSERT_EQ(ImageAt(x, 450), 4) << x;
    }
}

// Reaching the limit is enough to wrap: -318 less 2 is -320 and becomes 0, while -319 stays. The
// overshoot is dropped, not carried over: -199 less 12 gives 0, not -11.
TEST_F(SubwayTest, PositionsWrapToZeroOncePastTheirLimits) {
    struct Case {
        // Pointers to members let one loop body serve four pairs of position and speed.
        int32_t TSubway::*Pos;
        int32_t TSubway::*Speed;
        int32_t Before, By, After;
    };
    for (const Case& c :
         {Case{&TSubway::Pos1, &TSubway::Speed1, -317, 2, -319}, Case{&TSubway::Pos1, &TSubway::Speed1, -318, 2, 0},
          Case{&TSubway::Pos0, &TSubway::Speed0, -193, 6, -199}, Case{&TSubway::Pos0, &TSubway::Speed0, -194, 6, 0},
          Case{&TSubway::Pos3, &TSubway::Speed3, -195, 4, -199}, Case{&TSubway::Pos3, &TSubway::Speed3, -196, 4, 0},
          Case{&TSubway::Pos4, &TSubway::Speed4, -199, 12, 0}}) {
        SCOPED_TRACE(testing::Message() << c.Before << " by " << c.By);
        TSubway& s = *Subway;
        s.Reset();
        // Set after Reset, which would put the position back to zero.
        s.*c.Pos = c.Before;
        s.*c.Speed = c.By;
        s.Process(0, 0);
        EXPECT_EQ(s.*c.Pos, c.After);
    }
}

// A rise comes on every 120th frame and adds 1 to all four speeds. The rises stop for all of them
// together once the fastest stands at 12, so the slower layers stay at 8 and 10 and the
// differences between the layers are kept.
TEST_F(SubwayTest, SpeedsRiseEveryTwoSecondsUpTo12AndStartAgainAtLoad) {
    auto speeds = [&] { return std::vector<int32_t>{Subway->Speed0, Subway->Speed1, Subway->Speed3, Subway->Speed4}; };
    EXPECT_EQ(speeds(), (std::vector<int32_t>{6, 2, 4, 6}));
    auto run = [&](int frames) {
        for (int i = 0; i < frames; ++i) Subway->Process(0, 0);
    };
    run(119);
    EXPECT_EQ(speeds(), (std::vector<int32_t>{6, 2, 4, 6}));
    EXPECT_EQ(Subway->Ticks, 119);
    run(1);
    EXPECT_EQ(speeds(), (std::vector<int32_t>{7, 3, 5, 7}));
    EXPECT_EQ(Subway->Ticks, 0);
    // Together with the 120 frames before, this makes 719: four more rises, from 7 to 11, and one
    // frame short of the fifth.
    run(599);
    EXPECT_EQ(speeds(), (std::vector<int32_t>{11, 7, 9, 11}));
    run(1);
    EXPECT_EQ(speeds(), (std::vector<int32_t>{12, 8, 10, 12}));
    run(1000);
    EXPECT_EQ(speeds(), (std::vector<int32_t>{12, 8, 10, 12}));

    // A reload must bring back the starting speeds, the tick count and the positions, so that a
    // second visit does not begin at full speed.
    Subway->FreeSprites();
    Subway->LoadSprites(Path);
    EXPECT_EQ(speeds(), (std::vector<int32_t>{6, 2, 4, 6}));
    EXPECT_EQ(Subway->Ticks, 0);
    EXPECT_EQ(Subway->Pos0, 0);
    EXPECT_EQ(Subway->Pos1, 0);
}

// The rows probed are one for each layer: roof, wall, duct and track. The 120 frames are one full
// period, so Speed4 goes from 6 to 7 even though there is nothing to draw.
TEST_F(SubwayTest, MissingSetDrawsNothingButTheTrainStillRuns) {
    Subway->FreeSprites();
    Subway->LoadSprites(Path + "nowhere/");
    Clear();
    for (int i = 0; i < 120; ++i) Subway->Process(0, 0);
    for (int y : {0, 100, 370, 450}) EXPECT_EQ(At(320, y), Background);
    EXPECT_EQ(Subway->Speed4, 7);
}

// sea.spr: image 0 in one column of bands of BandW x BandH, band f left half StripColor(LeftBase, f),
// right half StripColor(RightBase, f); the set is mirrored.
constexpr int BandW = 64, BandH = 8, LeftBase = 40, RightBase = 200;

class SeaTest : public PickupsTest {
protected:
    // Band f uses palette entries 2f and 2f + 1 for its left and right halves. An index is one
    // byte, so this layout holds up to 128 bands.
    void WriteSea(int bands) {
        std::vector<uint8_t> indices(size_t(BandW) * BandH * bands);
        std::vector<uint32_t> palette;
        for (int f = 0; f < bands; ++f) {
            palette.push_back(StripColor(LeftBase, f % 10));
            palette.push_back(StripColor(RightBase, f % 10));
            for (int y = 0; y < BandH; ++y)
                for (int x = 0; x < BandW; ++x)
                    indices[(size_t(f) * BandH + y) * BandW + x] = uint8_t(2 * f + (x >= BandW / 2));
        }
        Dir.Write("sea.bmp", WriteBmp8(BandW, BandH * bands, indices, palette));
        WriteSet("sea.spr", {Img("sea.bmp", BandW, BandH, bands)}, true);
        Sea = std::make_unique<TScrollingSea>(&DXDraw);
        Sea->LoadSprites(Path);
    }
    // 'L' or 'R' for the half of band f seen at (x, y), '.' for anything else.
    char Half(int x, int y, int f) const {
        // The colours repeat every ten bands, so band 20 looks like bands 0 and 10. The row that
        // is probed has to tell them apart.
        if (At(x, y) == Pix(StripColor(LeftBase, f % 10))) return 'L';
        if (At(x, y) == Pix(StripColor(RightBase, f % 10))) return 'R';
        return '.';
    }
    std::unique_ptr<TScrollingSea> Sea;
};

TEST_F(SeaTest, ResetGivesEachBandItsSpeedAndTheLastNone) {
    WriteSea(3);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(Sea->RowSpeed[i], 200 * (i + 1)) << i;
    EXPECT_EQ(Sea->RowSpeed[20], 0);
    for (int i = 0; i < 21; ++i) EXPECT_EQ(Sea->RowPos[i], 0) << i;
}

// The copies are plain, mirrored, plain, so the halves read LR, RL, LR. Three copies of 64 px end
// at x 191, which leaves x 192 as background.
TEST_F(SeaTest, BandsStackFrom160WithEveryOtherCopyMirrored) {
    WriteSea(3);
    Sea->Process();
    for (int f = 0; f < 3; ++f) {
        SCOPED_TRACE(f);
        const int y = 160 + f * BandH;
        std::string row;
        // Starts at 16 and steps by 32, which lands in the middle of each half.
        for (int x = 16; x < 3 * BandW; x += 32) row += Half(x, y, f);
        EXPECT_EQ(row, "LRRLLR");
        EXPECT_EQ(Half(0, y + BandH - 1, f), 'L');
    }
    EXPECT_EQ(At(0, 159), Background);
    EXPECT_EQ(At(0, 160 + 3 * BandH), Background);
    EXPECT_EQ(At(3 * BandW, 160), Background) << "three copies";
}

// Positions count thousandths of a pixel and a band is drawn before it moves. Band 0 is drawn at
// 0, 200, 400, 600 and 800, all cut down to 0 px, and on the sixth frame at 1000, which is 1 px.
// Rounding to the nearest would shift it on the fourth frame already.
TEST_F(SeaTest, SlowestBandShiftsOnePixelEveryFiveFrames) {
    WriteSea(2);
    // The left half of the first copy ends at x 31 until the band has moved a whole pixel.
    std::string band0, band1;
    for (int i = 0; i < 11; ++i) {
        Sea->Process();
        band0 += Half(31, 160, 0);
        band1 += Half(31, 160 + BandH, 1);
    }
    EXPECT_EQ(band0, "LLLLLRRRRRR");
    EXPECT_EQ(band1, "LLLRRRRRRRR") << "0.4 px a frame";
    EXPECT_EQ(Sea->RowPos[0], 2200);
}

TEST_F(SeaTest, BandStartsAgainAfterTwoImageWidths) {
    WriteSea(2);
    // Two image widths in thousandths of a pixel, here 128000. One width would not do, because the
    // plain and mirrored copies alternate and the picture would flip at the wrap.
    const int32_t wrap = 2000 * BandW;
    Sea->RowPos[0] = wrap - 201;
    Sea->RowPos[1] = wrap - 400;
    Sea->Process();
    EXPECT_EQ(Sea->RowPos[0], wrap - 1);
    EXPECT_EQ(Sea->RowPos[1], 0);
    Clear();
    // Band 0 is now drawn at 127999, cut down to 127 px. Column 0 then shows the last column of
    // the mirrored copy, which is a left half, so no seam is seen. The step after it passes the
    // limit and gives 0.
    Sea->Process();
    EXPECT_EQ(Sea->RowPos[0], 0);
    EXPECT_EQ(Half(0, 160, 0), 'L') << "drawn 127 px left: the third copy starts at 1";
    EXPECT_EQ(Half(1, 160, 0), 'L');
    EXPECT_EQ(Half(0, 160 + BandH, 1), 'L') << "back at the start";
}

// The table has 21 entries, for bands 0 to 20, so bands 21 to 23 have no position to be drawn
// with. Band 19 moves 4000 a frame, which makes 40000 after ten frames.
TEST_F(SeaTest, BandsPastTheTableAreNotDrawnAndTheLastStandsStill) {
    WriteSea(24);
    for (int i = 0; i < 10; ++i) Sea->Process();
    EXPECT_EQ(Half(5, 160 + 20 * BandH, 20), 'L');
    EXPECT_EQ(Sea->RowPos[20], 0);
    EXPECT_EQ(Sea->RowPos[19], 40000);
    for (int f = 21; f < 24; ++f) EXPECT_EQ(At(5, 160 + f * BandH), Background) << f;
}

TEST_F(SeaTest, MissingSetDrawsNothing) {
    Sea = std::make_unique<TScrollingSea>(&DXDraw);
    Sea->LoadSprites(Path);
    for (int i = 0; i < 3; ++i) Sea->Process();
    for (int y = 150; y < 480; y += 10) EXPECT_EQ(At(0, y), Background) << y;
}

// apache.spr: image 0, 2 frames of HeliW x HeliH with delay 2.
constexpr int HeliW = 48, HeliH = 40, HeliBase = 120;

class ApacheTest : public PickupsTest {
protected:
    void SetUp() override {
        PickupsTest::SetUp();
        WriteStrip("heli.bmp", HeliW, HeliH, 2, HeliBase);
        WriteSet("apache.spr", {Img("heli.bmp", HeliW, HeliH, 2, 2)});
        weapons_fixture::WriteWeaponSets(Dir);
        Weapon = std::make_unique<TWeapon>(&DXDraw, nullptr);
        Weapon->LoadSprites(Path);
        Apache = std::make_unique<TApache>(&DXDraw);
        // The helicopter borrows the weapon object for its shots and does not own it.
        Apache->Weapon = Weapon.get();
        Apache->LoadSprites(Path);
    }
    std::unique_ptr<TWeapon> Weapon;
    // Declared after Weapon, so it is destroyed first and its borrowed pointer does not outlive
    // the weapon.
    std::unique_ptr<TApache> Apache;
};

TEST_F(ApacheTest, SpawnTakesTheImagesSizeAndAnimationWithItsSound) {
    Apache->Spawn(700, -200, 8);
    const TApacheSlot& s = Apache->Slots[0];
    EXPECT_TRUE(s.Active);
    EXPECT_EQ(Apache->Count, 1);
    EXPECT_EQ(s.X, 700);
    EXPECT_EQ(s.Y, -200);
    EXPECT_EQ(s.Speed, 8);
    EXPECT_EQ(s.Width, HeliW);
    EXPECT_EQ(s.Height, HeliH);
    EXPECT_EQ(s.NumFrames, 2);
    EXPECT_EQ(s.FrameDelay, 2);
    EXPECT_EQ(s.Variant, 0);
    EXPECT_EQ(Sounds, (std::vector<std::pair<int, int>>{{25, 0}}));
}

// Screen place is position less camera: 1400 - 1000 = 400 and 300 - 100 = 200. The first picture
// is at 400 although X reads 1392 after the call.
TEST_F(ApacheTest, FliesLeftAgainstTheCameraDrawnBeforeEachStep) {
    Apache->Spawn(1400, 300, 8);
    const TApacheSlot& s = Apache->Slots[0];
    // Frames of delay 2: 0 0 1 1 0 ...
    const int frames[5] = {0, 0, 1, 1, 0};
    for (int n = 0; n < 5; ++n) {
        SCOPED_TRACE(n);
        // Without this the previous picture, 8 px further right, would still cover the pixel that
        // is checked as background past the right edge.
        Clear();
        Apache->Process(1000, 100);
        const int x = 400 - 8 * n, y = 200;
        EXPECT_EQ(At(x, y), Pix(StripColor(HeliBase, frames[n])));
        EXPECT_EQ(At(x + HeliW - 1, y + HeliH - 1), Pix(StripColor(HeliBase, frames[n])));
        EXPECT_EQ(At(x - 1, y), Background);
        EXPECT_EQ(At(x + HeliW, y), Background);
        EXPECT_EQ(s.X, 1400 - 8 * (n + 1));
    }
}

TEST_F(ApacheTest, FiresEveryTwelveFramesFromUnderItsCabin) {
    Apache->Spawn(2000, 50, 8);
    // Drops the spawn sound, so that the list ends up with the three shots' sounds alone.
    Sounds.clear();
    std::vector<int> fired;
    for (int n = 1; n <= 36; ++n) {
        // The weapon itself is not processed here, so the shots stay where they were fired and a
        // higher count means a new one.
        const int32_t before = Weapon->EnemyShotCount;
        Apache->Process(1500, 0);
        if (Weapon->EnemyShotCount > before) fired.push_back(n);
    }
    EXPECT_EQ(fired, (std::vector<int>{12, 24, 36}));
    const TEnemyShot& shot = Weapon->EnemyShots[0];
    EXPECT_EQ(shot.X, 2000 - 12 * 8 + 200) << "from where it is after the frame's step";
    EXPECT_EQ(shot.Y, 50 + 440);
    EXPECT_EQ(shot.DX, -16);
    EXPECT_EQ(shot.DY, 10);
    EXPECT_EQ(shot.Image, 7);
    EXPECT_EQ(shot.Damage, 10);
    EXPECT_EQ(shot.InsetX, 4);
    EXPECT_EQ(shot.InsetY, 4);
    EXPECT_EQ(shot.InsetW, 4);
    EXPECT_EQ(shot.InsetH, 4);
    EXPECT_EQ(Sounds, (std::vector<std::pair<int, int>>(3, {15, -50})));
}

TEST_F(ApacheTest, LeavesOncePastTheLeftEdgeByItsWidth) {
    // From 1096 at 8 px a frame it is at 952 = ScrollX - Width after 18 frames, still there; gone after 19.
    Apache->Spawn(1096, 0, 8);
    for (int n = 0; n < 18; ++n) Apache->Process(1000, 0);
    EXPECT_TRUE(Apache->Slots[0].Active);
    EXPECT_EQ(Apache->Slots[0].X, 1000 - HeliW);
    Apache->Process(1000, 0);
    EXPECT_FALSE(Apache->Slots[0].Active);
    EXPECT_EQ(Apache->Count, 0);
    Clear();
    Apache->Process(1000, 0);
    EXPECT_EQ(Weapon->EnemyShotCount, 1) << "fired at frame 12 only";
}

// Slots[2] exists, so the limit comes from the live count and not from the size of the array.
TEST_F(ApacheTest, AtMostTwoLiveAndAFreedSlotIsTakenAgain) {
    // At speed 200 the first step takes it from 100 to -100, past the limit of -48 for a camera at
    // 0.
    Apache->Spawn(100, 0, 200);
    Apache->Spawn(5000, 0, 8);
    Apache->Spawn(6000, 0, 8);
    EXPECT_EQ(Apache->Count, 2);
    EXPECT_FALSE(Apache->Slots[2].Active);
    EXPECT_EQ(Sounds.size(), 2u) << "the third is not created";

    Apache->Process(0, 0);  // the first one is past the edge at once
    EXPECT_FALSE(Apache->Slots[0].Active);
    EXPECT_EQ(Apache->Count, 1);
    Apache->Spawn(7000, 0, 8);
    EXPECT_TRUE(Apache->Slots[0].Active);
    EXPECT_EQ(Apache->Slots[0].X, 7000);
    EXPECT_EQ(Apache->Count, 2);

    Apache->Reset();
    EXPECT_EQ(Apache->Count, 0);
    for (const TApacheSlot& s : Apache->Slots) EXPECT_FALSE(s.Active);
}

// The test data set: the tunnel and the sea show behind the maps of levels 7 and 9, where the map has
// nothing of its own.
class SceneryLevelTest : public level_fixture::LevelTest {};

TEST_F(SceneryLevelTest, BackdropsShowBehindTheirLevelsMaps) {
    struct Case {
        int Level;
        int Y0, Y1;  // screen rows where only the backdrop is seen (clear of the banner and the display)
    };
    for (const Case& c : {Case{7, 80, 130}, Case{9, 360, 470}}) {
        SCOPED_TRACE(c.Level);
        Start(c.Level);
        ASSERT_NE(Level->Maps, nullptr);
        // Read before the level runs, so that the lone backdrop gets the camera height from which
        // the level's frame started.
        const int32_t scrollY = Level->Maps->ScrollY;
        DXDraw.Surface.Fill(0);
        Level->Process();

        // A second surface holds the backdrop without a map. Where the map is empty both surfaces
        // must agree pixel for pixel.
        TDXDraw alone;
        alone.Initialize();
        alone.Surface.Fill(0);
        if (c.Level == 7) {
            TSubway subway(&alone);
            subway.LoadSprites(Path);
            subway.Process(0, scrollY);
        } else {
            TScrollingSea sea(&alone);
            sea.LoadSprites(Path);
            sea.Process();
        }
        int differ = 0, drawn = 0;
        for (int y = c.Y0; y < c.Y1; y += 4)
            for (int x = 300; x < 480; x += 4) {
                drawn += alone.Surface.Pixel(x, y) != 0;
                differ += DXDraw.Surface.Pixel(x, y) != alone.Surface.Pixel(x, y);
            }
        // Guards the comparison below: if the backdrop had not been loaded, two black areas would
        // agree as well.
        EXPECT_GT(drawn, 0);
        EXPECT_EQ(differ, 0);
        Level->UnloadLevel();
    }
}

}  // namespace
