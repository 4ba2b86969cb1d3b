// Sprite sets: loading, the four variants, drawing, and the scratch surfaces.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/data_access.h"
#include "engine/sprite_set.h"
#include "platform/message_box.h"
#include "platform/picture_budget.h"
#include "support/bmp_writer.h"
#include "support/spr_writer.h"
#include "support/temp_dir.h"

namespace {

// Pure blue, which is 31 in the blue field of RGB565 and 0 in the others. TranslucentArithmetic
// computes its expected pixels from that 31, and no colour of kPalette or kTinted maps to it, so
// an untouched pixel can be told apart.
constexpr uint16_t kBackground = RGBToPixel(0, 0, 255);

// Gives each test an empty data directory, an initialised display and the scratch surfaces, with
// the back buffer in one known colour. The picture budget and the progress callback are globals,
// so they are put back on both sides of a test.
class SpriteSetTest : public testing::Test {
protected:
    void SetUp() override {
        Path = Dir.Path() + "/";
        ArchiveName.clear();
        LoadProgress = nullptr;
        PictureBudget = DefaultPictureBudget;
        DXDraw.Initialize();
        // Needs the display initialised first, because the surfaces are created from it and take
        // its size.
        CreateScratchSurfaces(DXDraw);
        DXDraw.Surface.Fill(kBackground);
    }
    void TearDown() override {
        FreeScratchSurfaces();
        // A test's callback refers to a vector local to that test, which no longer exists here, so
        // the global must not keep it.
        LoadProgress = nullptr;
        PictureBudget = DefaultPictureBudget;
    }

    // ASSERT_EQ leaves this helper at the first wrong pixel, so a bad draw gives one failure
    // instead of up to 307200. It does not end the calling test.
    void ExpectBackBufferUntouched() {
        for (int y = 0; y < DXDraw.Surface.Height(); ++y)
            for (int x = 0; x < DXDraw.Surface.Width(); ++x)
                ASSERT_EQ(DXDraw.Surface.Pixel(x, y), kBackground) << x << "," << y;
    }

    TempDir Dir;
    std::string Path;
    TDXDraw DXDraw;
};

// Entry 0 black, 1 exact magenta, 2 green past 225, 3 blue below 50, 4 nearly magenta.
const std::vector<uint32_t> kPalette = {RGBColor(0, 0, 0), RGBColor(255, 0, 255), RGBColor(10, 230, 100),
                                        RGBColor(200, 100, 30), RGBColor(255, 0, 254)};
// kPalette after the tint: red + 120, green + 30, blue - 50, each held to 0..255. Entry 2 goes
// from (10, 230, 100) to (130, 255, 50), its green stopping at 255 instead of 260. Exact black and
// exact magenta are left alone, while entry 4, one step away from magenta, is tinted like any
// other colour.
const std::vector<uint32_t> kTinted = {RGBColor(0, 0, 0), RGBColor(255, 0, 255), RGBColor(130, 255, 50),
                                       RGBColor(255, 130, 0), RGBColor(255, 30, 204)};
// 4 x 2, two patterns of 2 x 2 side by side.
const std::vector<uint8_t> kStrip = {0, 1, 2, 3,  //
                                     3, 2, 4, 0};

TEST_F(SpriteSetTest, PresetsOfANewSet) {
    TVSprite s(&DXDraw);
    EXPECT_EQ(std::string(s.Signature, 4), "QTSF");
    EXPECT_EQ(s.Mirrored, 0);
    EXPECT_EQ(s.Flash, 0);
    for (const TSpriteImage& r : s.Images) {
        EXPECT_EQ(r.Name.Str(), "nil");
        EXPECT_EQ(r.FrameCount, 1);
        EXPECT_EQ(r.FrameDelay, 1);
        // Width 0 makes the whole bitmap one pattern; SpriteKeyTest loads its bitmap with 0 x 0
        // and draws all three pixels as frame 0.
        EXPECT_EQ(r.PatternWidth, 0);
    }
    EXPECT_EQ(s.Alpha, 255);
    EXPECT_FALSE(s.DrawToCanvas);
}

TEST_F(SpriteSetTest, MissingFileDrawsNothingAndReadsFramesAsOne) {
    TVSprite s(&DXDraw);
    EXPECT_FALSE(s.LoadFromFile(Path, "absent.spr"));
    for (int i = 0; i < SpriteImageRecords; ++i) {
        EXPECT_EQ(s.Images[i].FrameCount, 1);
        EXPECT_EQ(s.Images[i].FrameDelay, 1);
        EXPECT_EQ(s.FrameCountOf(i), 1);
        EXPECT_EQ(s.FrameDelayOf(i), 1);
        EXPECT_EQ(s.ImageWidth(i), 0);
        EXPECT_EQ(s.ImageHeight(i), 0);
    }
    // All four variants are tried, since a failed load leaves every list without a picture and
    // Draw has to cope with that in each.
    for (int v = 0; v < 4; ++v) {
        s.Place(10, 10, v, 0, 0);
        s.Draw();
    }
    ExpectBackBufferUntouched();
}

TEST_F(SpriteSetTest, FrameCountsAndDelaysBelowOneReadAsOne) {
    Dir.Write("a.bmp", WriteBmp8(4, 2, kStrip, kPalette));
    TSprDesc desc;
    // The stored count 0 and delay -3 must both read as 1, so a modulo by either cannot divide by
    // zero. The second record shows that ordinary values, 4 and 7, pass through unchanged.
    desc.Images = {{"a.bmp", 2, 2, 0, -3}, {"a.bmp", 2, 2, 4, 7}};
    Dir.Write("a.spr", WriteSpr(desc));
    TVSprite s(&DXDraw);
    ASSERT_TRUE(s.LoadFromFile(Path, "a.spr"));
    EXPECT_EQ(s.FrameCountOf(0), 1);
    EXPECT_EQ(s.FrameDelayOf(0), 1);
    EXPECT_EQ(s.FrameCountOf(1), 4);
    EXPECT_EQ(s.FrameDelayOf(1), 7);
    // Indices just outside the table, at both ends, also give 1 instead of reading past the
    // records.
    EXPECT_EQ(s.FrameCountOf(-1), 1);
    EXPECT_EQ(s.FrameCountOf(SpriteImageRecords), 1);
}

// The name "nil" marks the end of the used records, but record 0 is loaded before that mark is
// looked for. A loop that tested the name first would leave the list empty and the count at 0.
TEST_F(SpriteSetTest, FirstRecordNamedNilStillTriesABitmapNamedNil) {
    Dir.Write("nil", WriteBmp8(4, 2, kStrip, kPalette));
    Dir.Write("empty.spr", WriteSpr(TSprDesc{}));
    TVSprite s(&DXDraw);
    ASSERT_TRUE(s.LoadFromFile(Path, "empty.spr"));
    EXPECT_EQ(s.Lists[0].Count(), 1);
    EXPECT_EQ(s.ImageWidth(0), 4);
    EXPECT_EQ(s.ImageHeight(0), 2);
}

TEST_F(SpriteSetTest, VariantsPixelForPixel) {
    Dir.Write("strip.bmp", WriteBmp8(4, 2, kStrip, kPalette));
    TSprDesc desc;
    desc.Mirrored = desc.Flash = true;
    desc.Images = {{"strip.bmp", 2, 2, 2, 1}};
    Dir.Write("strip.spr", WriteSpr(desc));
    TVSprite s(&DXDraw);
    ASSERT_TRUE(s.LoadFromFile(Path, "strip.spr"));

    // Palette indices each pattern must show, rows from the top. The mirrored lists mirror the whole
    // strip, so their frame f is frame 1 - f turned around.
    const uint8_t plain[2][2][2] = {{{0, 1}, {3, 2}}, {{2, 3}, {4, 0}}};
    // Row 0 of the strip, 0 1 2 3, turns into 3 2 1 0, and row 1, 3 2 4 0, into 0 4 2 3. Cut into
    // patterns of width 2, the first is {3, 2} over {0, 4} and the second {1, 0} over {2, 3}.
    const uint8_t mirrored[2][2][2] = {{{3, 2}, {0, 4}}, {{1, 0}, {2, 3}}};
    for (int variant = 0; variant < 4; ++variant)
        for (int frame = 0; frame < 2; ++frame) {
            SCOPED_TRACE(testing::Message() << "variant " << variant << " frame " << frame);
            DXDraw.Surface.Fill(kBackground);
            s.Place(10, 20, variant, 0, frame);
            s.Draw();
            // The variant number is two bits: bit 1 selects the mirrored pictures and bit 0 the
            // tinted colours. Variant 3 is therefore both.
            const auto& grid = variant >= 2 ? mirrored[frame] : plain[frame];
            const auto& colours = (variant & 1) ? kTinted : kPalette;
            // Index 1, magenta, is expected on the screen like the others, because this record
            // does not ask for transparency.
            for (int y = 0; y < 2; ++y)
                for (int x = 0; x < 2; ++x)
                    EXPECT_EQ(DXDraw.Surface.Pixel(10 + x, 20 + y), ColorToPixel(colours[grid[y][x]])) << x << "," << y;
            // The pixels just right of and just below the 2 x 2 pattern must keep the background,
            // which shows that the neighbouring pattern of the strip is not drawn along.
            EXPECT_EQ(DXDraw.Surface.Pixel(12, 20), kBackground);
            EXPECT_EQ(DXDraw.Surface.Pixel(10, 22), kBackground);
        }
}

TEST_F(SpriteSetTest, FlagsChooseTheVariantsBuilt) {
    Dir.Write("strip.bmp", WriteBmp8(4, 2, kStrip, kPalette));
    struct Case {
        bool mirrored, flash;
        // Expected list sizes by variant number: plain, tinted, mirrored, mirrored and tinted. The
        // last list is built only when both flags are set, and a variant that was not asked for
        // stays at 0.
        int counts[4];
    } cases[] = {{false, false, {1, 0, 0, 0}},
                 {false, true, {1, 1, 0, 0}},
                 {true, false, {1, 0, 1, 0}},
                 {true, true, {1, 1, 1, 1}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mirrored " << c.mirrored << " flash " << c.flash);
        TSprDesc desc;
        desc.Mirrored = c.mirrored;
        desc.Flash = c.flash;
        desc.Images = {{"strip.bmp", 2, 2}};
        Dir.Write("s.spr", WriteSpr(desc));
        TVSprite s(&DXDraw);
        ASSERT_TRUE(s.LoadFromFile(Path, "s.spr"));
        for (int v = 0; v < 4; ++v) EXPECT_EQ(s.Lists[v].Count(), c.counts[v]) << "list " << v;
        // Loading again empties the lists first.
        s.LoadImages(Path);
        for (int v = 0; v < 4; ++v) EXPECT_EQ(s.Lists[v].Count(), c.counts[v]) << "list " << v;
    }
}

// The tint changes palette entries, and a 24-bit bitmap has none. Variant 1 is still built and can
// be drawn, but shows the colours of the file.
TEST_F(SpriteSetTest, FlashLeavesATrueColourPictureAsItIs) {
    const std::vector<uint32_t> colors = {RGBColor(10, 230, 100), RGBColor(200, 100, 30)};
    Dir.Write("rgb.bmp", WriteBmp24(2, 1, colors));
    TSprDesc desc;
    desc.Flash = true;
    desc.Images = {{"rgb.bmp"}};
    Dir.Write("rgb.spr", WriteSpr(desc));
    TVSprite s(&DXDraw);
    ASSERT_TRUE(s.LoadFromFile(Path, "rgb.spr"));
    s.Place(0, 0, 1, 0, 0);
    s.Draw();
    EXPECT_EQ(DXDraw.Surface.Pixel(0, 0), ColorToPixel(colors[0]));
    EXPECT_EQ(DXDraw.Surface.Pixel(1, 0), ColorToPixel(colors[1]));
}

TEST_F(SpriteSetTest, ImagesKeepTheirRecordNumbersWhenABitmapIsMissing) {
    const std::vector<uint8_t> one = {2};
    std::filesystem::create_directory(Dir.File("sub"));
    const std::string sub = Path + "sub/";
    Dir.Write("sub/a.bmp", WriteBmp8(1, 1, one, kPalette));
    Dir.Write("sub/c.bmp", WriteBmp8(3, 1, {3, 3, 3}, kPalette));
    // A name that would leave the data directory is not looked up, though the file is there.
    Dir.Write("x.bmp", WriteBmp8(1, 1, one, kPalette));
    TSprDesc desc;
    desc.Mirrored = desc.Flash = true;
    // The third name points from sub to a bitmap that does exist one level up, so an empty image
    // at number 2 proves the name was refused, not merely that nothing was found.
    desc.Images = {{"a.bmp"}, {"missing.bmp"}, {"../x.bmp"}, {"c.bmp"}};
    Dir.Write("sub/set.spr", WriteSpr(desc));
    TVSprite s(&DXDraw);
    ASSERT_TRUE(s.LoadFromFile(sub, "set.spr"));
    // A record whose bitmap fails still adds an empty item to every list. Without it c.bmp would
    // move from number 3 to 1, and the image numbers passed to Place would pick the wrong picture.
    for (int v = 0; v < 4; ++v) EXPECT_EQ(s.Lists[v].Count(), 4) << "list " << v;
    EXPECT_EQ(s.ImageWidth(0), 1);
    EXPECT_EQ(s.ImageWidth(1), 0);
    EXPECT_EQ(s.ImageHeight(2), 0);
    EXPECT_EQ(s.ImageWidth(3), 3);
    EXPECT_EQ(s.ImageWidth(3, 3), 3);
    for (int v = 0; v < 4; ++v)
        for (int image : {1, 2}) {
            s.Place(0, 0, v, image, 0);
            s.Draw();
        }
    ExpectBackBufferUntouched();
    // Variant 3 is mirrored and tinted. c.bmp is index 3 throughout, so mirroring cannot change
    // the expected colour.
    s.Place(5, 5, 3, 3, 0);
    s.Draw();
    EXPECT_EQ(DXDraw.Surface.Pixel(5, 5), ColorToPixel(kTinted[3]));
}

// A set keeps at most 64 megapixels of pictures, every variant counted: records that name one large
// bitmap again and again load it only while that holds, and the others stay empty at their numbers.
TEST_F(SpriteSetTest, PicturesBeyondTheSetsShareAreNotDecoded) {
    Dir.Write("big.bmp", WriteBlankBmp8(4096, 4096, RGBColor(0, 255, 0)));  // 16 megapixels
    Dir.Write("small.bmp", WriteBmp8(4, 2, kStrip, kPalette));
    struct Case {
        bool Flash, Mirrored;
        int BigLoaded;  // of the four records naming big.bmp
    };
    // With both flags a record needs 4 copies x 16 = 64 megapixels, so one fills the set. With the
    // tint alone it needs 32 and two fit; with neither flag all four fit. Each case ends exactly
    // at the limit, which is why not even the 8 pixels of small.bmp find room afterwards.
    for (const Case& c : {Case{true, true, 1}, Case{true, false, 2}, Case{false, false, 4}}) {
        SCOPED_TRACE(testing::Message() << "flash " << c.Flash << ", mirrored " << c.Mirrored);
        TSprDesc desc;
        desc.Flash = c.Flash;
        desc.Mirrored = c.Mirrored;
        desc.Images = {{"big.bmp"}, {"big.bmp"}, {"big.bmp"}, {"big.bmp"}, {"small.bmp"}};
        Dir.Write("set.spr", WriteSpr(desc));
        TVSprite s(&DXDraw);
        ASSERT_TRUE(s.LoadFromFile(Path, "set.spr"));
        ASSERT_EQ(s.Lists[0].Count(), 5);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(s.ImageWidth(i), i < c.BigLoaded ? 4096 : 0) << "record " << i;
        // The set is full: even the small bitmap is left out.
        EXPECT_EQ(s.ImageWidth(4), 0);
    }
}

// A palette bitmap of W x H whose pixels run through the first three entries of kPalette.
std::vector<uint8_t> PaletteBitmap(int W, int H) {
    // The width is widened to size_t before multiplying, so the product is not formed in int.
    std::vector<uint8_t> indices(size_t(W) * H);
    // Runs of seven pixels: 0 to 6 get index 0, 7 to 13 index 1, 14 to 20 index 2, then it starts
    // over. Neither 64 nor 256 is a multiple of 21, so neighbouring rows differ.
    for (size_t i = 0; i < indices.size(); ++i) indices[i] = uint8_t(i / 7 % 3);
    return WriteBmp8(W, H, indices, kPalette);
}

TEST_F(SpriteSetTest, TheBudgetHoldsEveryVariantAndGetsItBackWhenTheSetGoes) {
    Dir.Write("a.bmp", PaletteBitmap(64, 32));
    Dir.Write("b.bmp", WriteBmp24(40, 20, std::vector<uint32_t>(800, RGBColor(1, 2, 3))));
    struct Case {
        bool Flash, Mirrored;
        // Bit v stands for list v: 3 is lists 0 and 1 (tint), 5 is lists 0 and 2 (mirror), 15 is
        // all four.
        unsigned Lists;  // one bit per list built
    };
    for (const Case& c : {Case{false, false, 1}, Case{true, false, 3}, Case{false, true, 5}, Case{true, true, 15}}) {
        SCOPED_TRACE(testing::Message() << "flash " << c.Flash << ", mirrored " << c.Mirrored);
        TSprDesc desc;
        desc.Flash = c.Flash;
        desc.Mirrored = c.Mirrored;
        desc.Images = {{"a.bmp"}, {"b.bmp"}};
        Dir.Write("set.spr", WriteSpr(desc));
        // The count of held bytes is global, so the test compares against its value at the start
        // instead of expecting zero.
        const uint64_t start = PictureBytesHeld();
        {
            TVSprite s(&DXDraw);
            ASSERT_TRUE(s.LoadFromFile(Path, "set.spr"));
            uint64_t sum = 0;
            for (int v = 0; v < 4; ++v) {
                ASSERT_EQ(s.Lists[v].Count(), c.Lists >> v & 1 ? 2 : 0);
                // The lower bounds are one byte per palette pixel or three per true-colour pixel,
                // plus two for the 16-bit surface: 64 x 32 x 3 = 6144 bytes for a.bmp and 40 x 20
                // x 5 = 4000 for b.bmp.
                for (int i = 0; i < s.Lists[v].Count(); ++i) {
                    // Each copy holds its own picture and surface.
                    EXPECT_GE(s.Lists[v][i].HeldBytes(), i == 0 ? 64u * 32 * 3 : 40u * 20 * 5) << v << "," << i;
                    sum += s.Lists[v][i].HeldBytes();
                }
            }
            // Equality, not just a bound: what the budget counts must be exactly what the items
            // say they hold, or repeated loading would let the two drift apart.
            EXPECT_EQ(PictureBytesHeld() - start, sum);
            // Loading the images again empties the lists first.
            s.LoadImages(Path);
            EXPECT_EQ(PictureBytesHeld() - start, sum);
        }
        // The inner block has ended and destroyed the set, which must have returned all of its
        // bytes.
        EXPECT_EQ(PictureBytesHeld(), start);
    }
}

// With the budget nearly spent, a bitmap that, with its copies, would pass it is skipped silently as a
// missing one is; the bitmaps after it still load, at their own record numbers.
TEST_F(SpriteSetTest, ABitmapThatWouldPassThePictureBudgetIsSkippedAndTheSetPlaysOn) {
    Dir.Write("small.bmp", WriteBmp8(4, 2, kStrip, kPalette));
    Dir.Write("big.bmp", PaletteBitmap(256, 128));
    std::vector<std::string> messages;
    // Collects message texts instead of showing them, so the end of the test can check that
    // skipping a bitmap was silent. The handler refers to messages and is replaced again before
    // that vector goes.
    const auto old =
        SetMessageBoxHandler([&](const std::string& text, const std::string&) { messages.push_back(text); });
    struct Case {
        bool Flash, Mirrored;
        bool BigLoaded;
    };
    // Room for the small bitmap's copies and two and a half copies of the big one.
    for (const Case& c : {Case{true, true, false}, Case{true, false, true}, Case{false, false, true}}) {
        SCOPED_TRACE(testing::Message() << "flash " << c.Flash << ", mirrored " << c.Mirrored);
        TSprDesc desc;
        desc.Flash = c.Flash;
        desc.Mirrored = c.Mirrored;
        desc.Images = {{"small.bmp", 2, 2}, {"big.bmp"}, {"small.bmp", 2, 2}};
        Dir.Write("set.spr", WriteSpr(desc));
        // Eight small copies cover two records in four variants. With both flags the big bitmap
        // needs 4 copies against room for 2.5 and is skipped as a whole; with the tint alone it
        // needs 2, and without flags 1, so it loads.
        PictureBudget = PictureBytesHeld() + 8 * TPictureCollectionItem::MostBytes(4, 2, true) +
                        TPictureCollectionItem::MostBytes(256, 128, true) * 5 / 2;
        TVSprite s(&DXDraw);
        ASSERT_TRUE(s.LoadFromFile(Path, "set.spr"));
        EXPECT_LE(PictureBytesHeld(), PictureBudget);
        // The highest variant built in this case: 3 with both flags, 1 with the tint alone, 0 with
        // neither. The order of the tests matters, as Flash is also true in the first case.
        const int last = c.Flash && c.Mirrored ? 3 : c.Flash ? 1 : 0;
        for (int v = 0; v <= last; ++v) {
            ASSERT_EQ(s.Lists[v].Count(), 3);
            EXPECT_EQ(s.ImageWidth(1, v), c.BigLoaded ? 256 : 0) << "variant " << v;
            EXPECT_EQ(s.ImageWidth(2, v), 2) << "variant " << v;
        }
        DXDraw.Surface.Fill(kBackground);
        // Draws the second pattern of record 2, the small bitmap after the big one, to show that
        // it is usable under its own number whether or not record 1 was loaded.
        s.Place(10, 10, last, 2, 1);
        s.Draw();
        EXPECT_NE(DXDraw.Surface.Pixel(10, 10), kBackground);
        PictureBudget = DefaultPictureBudget;
    }
    SetMessageBoxHandler(old);
    EXPECT_TRUE(messages.empty());
}

TEST_F(SpriteSetTest, ShortFileFillsOnlyItsLeadingRecords) {
    Dir.Write("a.bmp", WriteBmp8(4, 2, kStrip, kPalette));
    TSprDesc desc;
    desc.Images = {{"a.bmp", 2, 2, 3, 5}, {"a.bmp"}};
    std::vector<uint8_t> bytes = WriteSpr(desc);
    bytes.resize(6 + 39);  // the header and the first record only
    Dir.Write("short.spr", bytes);
    TVSprite s(&DXDraw);
    ASSERT_TRUE(s.LoadFromFile(Path, "short.spr"));
    EXPECT_EQ(s.Images[0].FrameCount, 3);
    // The second record was cut off, so it keeps the preset name "nil" and the image loop ends
    // there with one item.
    EXPECT_EQ(s.Images[1].Name.Str(), "nil");
    EXPECT_EQ(s.Lists[0].Count(), 1);
}

TEST_F(SpriteSetTest, RecordLoopStopsAtTheTableEnd) {
    Dir.Write("a.bmp", WriteBmp8(4, 2, kStrip, kPalette));
    TSprDesc desc;
    // Every record is in use, so there is no "nil" to end the loop, which must stop at the table
    // size instead of reading beyond it.
    desc.Images.assign(SpriteImageRecords, TSprImageDesc{"a.bmp"});
    Dir.Write("full.spr", WriteSpr(desc));
    TVSprite s(&DXDraw);
    ASSERT_TRUE(s.LoadFromFile(Path, "full.spr"));
    EXPECT_EQ(s.Lists[0].Count(), SpriteImageRecords);
}

TEST_F(SpriteSetTest, ProgressReportsTheFileAndEachBitmap) {
    const auto bmpA = WriteBmp8(4, 2, kStrip, kPalette);
    const auto bmpB = WriteBmp24(3, 3, std::vector<uint32_t>(9, 0));
    Dir.Write("a.bmp", bmpA);
    Dir.Write("b.bmp", bmpB);
    TSprDesc desc;
    desc.Mirrored = true;
    desc.Images = {{"a.bmp"}, {"gone.bmp"}, {"b.bmp"}};
    Dir.Write("p.spr", WriteSpr(desc));
    std::vector<int32_t> reports;
    LoadProgress = [&](int32_t bytes) { reports.push_back(bytes); };
    TVSprite s(&DXDraw);
    ASSERT_TRUE(s.LoadFromFile(Path, "p.spr"));
    // The descriptor comes first with its 1293 bytes, 6 of header and 33 records of 39. The
    // missing bitmap reports nothing, and the mirrored copies add no second report for a bitmap.
    EXPECT_EQ(reports, (std::vector<int32_t>{1293, int32_t(bmpA.size()), int32_t(bmpB.size())}));
}

// A 3 x 1 picture: magenta, black, white; its own key is black.
class SpriteKeyTest : public SpriteSetTest {
protected:
    // Writes the bitmap and the descriptor anew and replaces the previous sprite, so every case
    // starts from a fresh load with its own flags. An ASSERT that fails here ends only this
    // helper, not the calling test.
    void Load(bool systemMemory, bool transparent) {
        Dir.Write("k.bmp",
                  WriteBmp8(3, 1, {0, 1, 2}, {RGBColor(255, 0, 255), RGBColor(0, 0, 0), RGBColor(255, 255, 255)}));
        TSprDesc desc;
        desc.Images = {{"k.bmp", 0, 0, 1, 1, systemMemory, transparent, RGBColor(0, 0, 0)}};
        Dir.Write("k.spr", WriteSpr(desc));
        Sprite = std::make_unique<TVSprite>(&DXDraw);
        ASSERT_TRUE(Sprite->LoadFromFile(Path, "k.spr"));
    }
    // Destroyed before the DXDraw of the base class, which it points to, but only after TearDown
    // has freed the scratch surfaces.
    std::unique_ptr<TVSprite> Sprite;
};

TEST_F(SpriteKeyTest, SystemMemoryImagesAreKeyedWithMagenta) {
    constexpr uint16_t M = MagentaPixel, K = RGBToPixel(0, 0, 0), W = RGBToPixel(255, 255, 255), B = kBackground;
    auto blend = [](uint16_t p) { return BlendPixel(p, kBackground, 128); };
    struct Case {
        bool systemMemory, transparent;
        int alpha;
        // Expected pixels in the order of the bitmap: magenta, black, white. B stands where the
        // colour key lets the background through, and alpha 255 expects the source pixels
        // unblended.
        uint16_t want[3];
    } cases[] = {
        {true, true, 128, {B, blend(K), blend(W)}},  // magenta keyed, whatever the item's own key
        {true, true, 255, {B, K, W}},
        {true, false, 128, {blend(M), blend(K), blend(W)}},
        {true, false, 255, {M, K, W}},
        {false, true, 128, {blend(M), B, blend(W)}},  // the item's own key
        {false, true, 255, {M, B, W}},
        {false, false, 128, {blend(M), blend(K), blend(W)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "system " << c.systemMemory << " transparent " << c.transparent << " alpha "
                                        << c.alpha);
        Load(c.systemMemory, c.transparent);
        DXDraw.Surface.Fill(kBackground);
        Sprite->Alpha = c.alpha;
        Sprite->Place(100, 50, 0, 0, 0);
        Sprite->Draw();
        for (int x = 0; x < 3; ++x) EXPECT_EQ(DXDraw.Surface.Pixel(100 + x, 50), c.want[x]) << "x " << x;
        EXPECT_EQ(DXDraw.Surface.Pixel(103, 50), kBackground);
    }
}

TEST_F(SpriteSetTest, TranslucentArithmetic) {
    Dir.Write("r.bmp", WriteBmp24(1, 1, {RGBColor(255, 0, 0)}));
    TSprDesc desc;
    desc.Images = {{"r.bmp"}};
    Dir.Write("r.spr", WriteSpr(desc));
    TVSprite s(&DXDraw);
    ASSERT_TRUE(s.LoadFromFile(Path, "r.spr"));
    // Red 31 over blue 31 in RGB565: each channel (src x A + dst x (255 - A)) / 256.
    struct Case {
        int alpha, r, g, b;
    } cases[] = {{100, 31 * 100 / 256, 0, 31 * 155 / 256}, {0, 0, 0, 31 * 255 / 256}, {254, 30, 0, 0}};
    // Alpha 100 gives red 3100 / 256 = 12 and blue 4805 / 256 = 18. Dividing by 256 while the
    // weights add up to 255 loses a little: alpha 0 turns the background's blue 31 into 30 instead
    // of leaving it alone, and alpha 254 gives red 30.
    for (const Case& c : cases) {
        DXDraw.Surface.Fill(kBackground);
        s.Alpha = c.alpha;
        s.Place(7, 7, 0, 0, 0);
        s.Draw();
        EXPECT_EQ(DXDraw.Surface.Pixel(7, 7), uint16_t((c.r << 11) | (c.g << 5) | c.b)) << "alpha " << c.alpha;
    }
}

TEST_F(SpriteSetTest, DrawingWhatDoesNotExistDrawsNothing) {
    Dir.Write("a.bmp", WriteBmp8(4, 2, kStrip, kPalette));
    TSprDesc desc;
    // The sixth value puts the image in system memory, the kind whose drawing involves the scratch
    // surface filled below.
    desc.Images = {{"a.bmp", 2, 2, 2, 1, true}};
    Dir.Write("a.spr", WriteSpr(desc));
    TVSprite s(&DXDraw);
    ASSERT_TRUE(s.LoadFromFile(Path, "a.spr"));
    // Leftovers on the scratch surface must not reach the screen.
    ScratchSurface->Fill(RGBToPixel(255, 255, 0));
    struct Case {
        // Each row has one index without a picture behind it: frame 2 of two patterns, frame -1,
        // an image that was not loaded, image -1, a variant that was not built, and variants on
        // both sides of 0 to 3.
        int variant, image, frame;
    } cases[] = {{0, 0, 2}, {0, 0, -1}, {0, 1, 0}, {0, -1, 0}, {1, 0, 0}, {-1, 0, 0}, {4, 0, 0}};
    for (const Case& c : cases) {
        s.Place(0, 0, c.variant, c.image, c.frame);
        s.Draw();
    }
    ExpectBackBufferUntouched();
    EXPECT_EQ(s.Item(0, 4), nullptr);
    EXPECT_EQ(s.ImageWidth(0, -1), 0);
}

TEST_F(SpriteSetTest, PlacesAtTheEndsOfTheIntRangeDrawNothing) {
    Dir.Write("a.bmp", WriteBmp8(4, 2, kStrip, kPalette));
    TSprDesc desc;
    desc.Images = {{"a.bmp", 2, 2, 2, 1, true}};
    Dir.Write("a.spr", WriteSpr(desc));
    TVSprite s(&DXDraw);
    ASSERT_TRUE(s.LoadFromFile(Path, "a.spr"));
    ScratchSurface->Fill(RGBToPixel(255, 255, 0));
    // Positions come from data files: the picture's far edge must not overflow.
    const int ends[] = {INT32_MAX, INT32_MAX - 1, INT32_MIN, INT32_MIN + 1};
    for (int x : ends)
        for (int y : ends) {
            s.Place(x, y, 0, 0, 0);
            s.Draw();
        }
    ExpectBackBufferUntouched();
}

TEST_F(SpriteSetTest, DrawToCanvasDrawsOnTheIntroCanvas) {
    Dir.Write("a.bmp", WriteBmp8(4, 2, kStrip, kPalette));
    TSprDesc desc;
    desc.Images = {{"a.bmp"}};
    Dir.Write("a.spr", WriteSpr(desc));
    TVSprite s(&DXDraw);
    ASSERT_TRUE(s.LoadFromFile(Path, "a.spr"));
    s.DrawToCanvas = true;
    s.Place(3, 4, 0, 0, 0);
    s.Draw();
    ExpectBackBufferUntouched();
    // The picture is placed at (3, 4), so x = 5 is column 2 of its top row, which holds palette
    // index 2.
    EXPECT_EQ(IntroCanvas->Pixel(5, 4), ColorToPixel(kPalette[2]));
}

class RecordingOutput : public TDisplayOutput {
public:
    // Keeps a copy of each frame, as the caller's surface may change after the call returns.
    void Present(const TDirectDrawSurface& b) override { Frames.push_back(b); }
    void SetFullScreen(bool) override {}
    std::vector<TDirectDrawSurface> Frames;
};

bool SamePicture(const TDirectDrawSurface& a, const TDirectDrawSurface& b) {
    // The sizes are compared first, because std::equal is given only the length of a and would
    // otherwise run past a smaller b.
    if (a.Width() != b.Width() || a.Height() != b.Height()) return false;
    return std::equal(a.Bits(), a.Bits() + size_t(a.Width()) * a.Height(), b.Bits());
}

TEST_F(SpriteSetTest, HoldScreenShowsThePictureOfTheMoment) {
    RecordingOutput out;
    DXDraw.SetOutput(&out);
    // A gradient along both axes, so a picture shifted by a pixel or turned around would not
    // compare equal. The largest value is 639 x 7 + 479 x 13 = 10700, which fits 16 bits.
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x) DXDraw.Surface.SetPixel(x, y, uint16_t(x * 7 + y * 13));
    const TDirectDrawSurface picture = DXDraw.Surface;
    HoldScreen(DXDraw);
    EXPECT_TRUE(SamePicture(DXDraw.Surface, picture));
    ASSERT_EQ(out.Frames.size(), 9u);
    for (const auto& f : out.Frames) EXPECT_TRUE(SamePicture(f, picture));
    // The output is local to the test and DXDraw outlives it, so it is detached before it goes out
    // of scope.
    DXDraw.SetOutput(nullptr);
}

TEST_F(SpriteSetTest, ScratchSurfacesHaveTheDisplaySize) {
    ASSERT_NE(ScratchSurface, nullptr);
    ASSERT_NE(IntroCanvas, nullptr);
    EXPECT_EQ(ScratchSurface->Width(), 640);
    EXPECT_EQ(ScratchSurface->Height(), 480);
    EXPECT_EQ(ScratchSurface->TransparentPixel(), MagentaPixel);
    EXPECT_EQ(IntroCanvas->Width(), 640);
    // TearDown calls this a second time, so it has to accept pointers that are already null.
    FreeScratchSurfaces();
    EXPECT_EQ(ScratchSurface, nullptr);
    EXPECT_EQ(IntroCanvas, nullptr);
}

}  // namespace
