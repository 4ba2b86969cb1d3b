// The budget of decoded picture memory: what items hold, what the decoders refuse past it, and what comes
// back when pictures are freed.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/bitmap.h"
#include "platform/image_list.h"
#include "platform/jpeg.h"
#include "platform/picture_budget.h"
#include "support/bmp_writer.h"
#include "support/jpeg_writer.h"

namespace {

class PictureBudgetTest : public testing::Test {
protected:
    void SetUp() override { PictureBudget = DefaultPictureBudget; }
    void TearDown() override { PictureBudget = DefaultPictureBudget; }
    // Leaves exactly Bytes of the budget free.
    static void Leave(uint64_t Bytes) { PictureBudget = PictureBytesHeld() + Bytes; }
};

std::vector<uint8_t> PaletteBitmap(int W, int H) {
    std::vector<uint8_t> indices(size_t(W) * H);
    for (size_t i = 0; i < indices.size(); ++i) indices[i] = uint8_t(i % 3);
    return WriteBmp8(W, H, indices, {RGBColor(0, 0, 0), RGBColor(255, 0, 255), RGBColor(10, 200, 30)});
}

std::vector<uint32_t> Gradient(int W, int H) {
    std::vector<uint32_t> colors(size_t(W) * H);
    for (size_t i = 0; i < colors.size(); ++i) colors[i] = RGBColor(int(i % 256), int(i / 256 % 256), 90);
    return colors;
}

TEST_F(PictureBudgetTest, ItemsHoldTheirPictureAndSurfaceUntilTheyAreFreed) {
    const uint64_t start = PictureBytesHeld();
    const auto bmp = PaletteBitmap(64, 32);
    const auto jpg = WriteJpeg(48, 16, Gradient(48, 16));
    TDXImageList list;
    TPictureCollectionItem& a = list.Add();
    ASSERT_TRUE(a.Picture.LoadFromMemory(bmp.data(), bmp.size()));
    a.Transparent = true;
    a.TransparentColor = RGBColor(255, 0, 255);
    a.Restore();
    TPictureCollectionItem& b = list.Add();
    ASSERT_TRUE(DecodeJpeg(jpg.data(), jpg.size(), b.Picture));
    b.Restore();

    // One byte a pixel for the palette picture, three for the true-colour one, two for each surface.
    EXPECT_GE(a.HeldBytes(), 64u * 32 * (1 + 2));
    EXPECT_LE(a.HeldBytes(), TPictureCollectionItem::MostBytes(64, 32, true));
    EXPECT_GE(b.HeldBytes(), 48u * 16 * (3 + 2));
    EXPECT_LE(b.HeldBytes(), TPictureCollectionItem::MostBytes(48, 16, false));
    EXPECT_EQ(a.HeldBytes(), a.Picture.HeldBytes() + a.Surface().HeldBytes());
    EXPECT_EQ(PictureBytesHeld() - start, a.HeldBytes() + b.HeldBytes());

    // Building the surface again replaces what the item held.
    const uint64_t held = PictureBytesHeld();
    a.PatternWidth = 16;
    a.Restore();
    EXPECT_EQ(PictureBytesHeld(), held);

    list.Clear();
    EXPECT_EQ(PictureBytesHeld(), start);
}

// The decoders read the size from the header and refuse a picture the budget cannot hold before decoding
// it; a bitmap needs room for SDL's picture beside ours for a moment.
TEST_F(PictureBudgetTest, DecodersRefuseWhatTheBudgetCannotHold) {
    const auto bmp8 = PaletteBitmap(100, 50);
    const auto bmp24 = WriteBmp24(100, 50, Gradient(100, 50));
    const auto jpg = WriteJpeg(100, 50, Gradient(100, 50));
    struct Case {
        const char* What;
        const std::vector<uint8_t>& Bytes;
        int Kind;                // 0 bitmap, 1 JPEG picture, 2 JPEG surface
        uint64_t Kept, Passing;  // bytes of the decoded picture; those held only while decoding
    };
    const Case cases[] = {
        {"8-bit bitmap", bmp8, 0, TDIB::MostBytes(100, 50, true), 100 * 50},
        {"24-bit bitmap", bmp24, 0, TDIB::MostBytes(100, 50, false), 300 * 50},
        {"JPEG picture", jpg, 1, TDIB::MostBytes(100, 50, false), 0},
        {"JPEG surface", jpg, 2, 100 * 50 * 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        for (uint64_t room : {c.Kept - 1, c.Kept + c.Passing - 1, c.Kept + c.Passing}) {
            Leave(room);
            const bool fits = room >= c.Kept + c.Passing;
            TDIB dib;
            TDirectDrawSurface s;
            const bool decoded = c.Kind == 0   ? dib.LoadFromMemory(c.Bytes.data(), c.Bytes.size())
                                 : c.Kind == 1 ? DecodeJpeg(c.Bytes.data(), c.Bytes.size(), dib)
                                               : DecodeJpeg(c.Bytes.data(), c.Bytes.size(), s);
            EXPECT_EQ(decoded, fits) << "room " << room;
            EXPECT_EQ(c.Kind == 2 ? s.Width() : dib.Width(), fits ? 100 : 0);
        }
    }
}

// A progressive picture keeps all its coefficients while it is decoded: past what the budget leaves, the
// decoder fails instead of allocating them.
TEST_F(PictureBudgetTest, AProgressivePictureIsRefusedWhenItsDecoderWouldPassTheBudget) {
    const auto colors = Gradient(256, 256);
    const auto baseline = WriteJpeg(256, 256, colors, 90);
    const auto progressive = WriteJpeg(256, 256, colors, 90, false, true);
    const uint64_t picture = TDIB::MostBytes(256, 256, false);
    TDIB dib;
    Leave(picture + 16 * 1024);
    EXPECT_TRUE(DecodeJpeg(baseline.data(), baseline.size(), dib));
    dib.Clear();
    EXPECT_FALSE(DecodeJpeg(progressive.data(), progressive.size(), dib));
    EXPECT_TRUE(dib.Empty());
    Leave(picture + 2 * 1024 * 1024);
    EXPECT_TRUE(DecodeJpeg(progressive.data(), progressive.size(), dib));
    EXPECT_EQ(dib.Width(), 256);
}

// A decoded picture whose surface the budget cannot hold is dropped when the surface would be built: the
// item draws nothing and holds nothing.
TEST_F(PictureBudgetTest, APictureWhoseSurfaceWouldPassTheBudgetIsDropped) {
    const auto bmp = PaletteBitmap(64, 32);
    TPictureCollectionItem item;
    ASSERT_TRUE(item.Picture.LoadFromMemory(bmp.data(), bmp.size()));
    const uint64_t start = PictureBytesHeld();
    Leave(item.Picture.HeldBytes() + 64 * 32);
    item.Restore();
    EXPECT_FALSE(item.HasPicture());
    EXPECT_EQ(item.PatternCount(), 0);
    EXPECT_EQ(item.HeldBytes(), 0u);
    EXPECT_EQ(PictureBytesHeld(), start);
    TDirectDrawSurface target(8, 8);
    item.Draw(target, 0, 0, 0);
    EXPECT_EQ(target.Pixel(0, 0), 0);

    PictureBudget = DefaultPictureBudget;
    ASSERT_TRUE(item.Picture.LoadFromMemory(bmp.data(), bmp.size()));
    Leave(TPictureCollectionItem::MostBytes(64, 32, true));
    item.Restore();
    EXPECT_TRUE(item.HasPicture());
    EXPECT_GT(PictureBytesHeld(), start);
}

}  // namespace
