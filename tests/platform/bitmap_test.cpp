// Bitmap decoding, mirroring, surfaces, image-list patterns and JPEG decoding.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/bitmap.h"
#include "platform/image_list.h"
#include "platform/jpeg.h"
#include "support/bmp_writer.h"
#include "support/jpeg_writer.h"

namespace {

// Entry 1 is magenta, which the surface test expects as MagentaPixel, and entry 2 has three
// different channels, so a reader that swaps red and blue is caught.
const std::vector<uint32_t> kPalette = {RGBColor(0, 0, 0), RGBColor(255, 0, 255), RGBColor(10, 230, 100),
                                        RGBColor(200, 100, 30)};
// 5 x 3, rows from the top, with runs long enough for the RLE encoder to use.
const std::vector<uint8_t> kIndices = {0, 1, 2, 3, 3,  //
                                       2, 2, 2, 1, 0,  //
                                       3, 0, 0, 0, 0};

TEST(DIB, EightBitPictureKeepsItsPaletteAndIndices) {
    for (bool rle : {false, true}) {
        SCOPED_TRACE(rle ? "RLE8" : "plain");
        // Both encodings must give the same picture. In the plain one each row of 5 index bytes is
        // padded to 8, so the padding must not show up as pixels.
        const auto bytes = WriteBmp8(5, 3, kIndices, kPalette, rle);
        TDIB dib;
        ASSERT_TRUE(dib.LoadFromMemory(bytes.data(), bytes.size()));
        EXPECT_EQ(dib.Width(), 5);
        EXPECT_EQ(dib.Height(), 3);
        ASSERT_TRUE(dib.HasPalette());
        // Only a lower bound, so a palette longer than the four colours given is accepted too.
        ASSERT_GE(dib.Palette().size(), 4u);
        EXPECT_EQ(dib.Palette()[2].Red, 10);
        EXPECT_EQ(dib.Palette()[2].Green, 230);
        EXPECT_EQ(dib.Palette()[2].Blue, 100);
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 5; ++x) {
                EXPECT_EQ(dib.Index(x, y), kIndices[size_t(y) * 5 + x]) << x << "," << y;
                EXPECT_EQ(dib.Color(x, y), kPalette[kIndices[size_t(y) * 5 + x]]);
            }
    }
}

TEST(DIB, TrueColourPictureAndMirror) {
    std::vector<uint32_t> colors;
    // Each position gets its own colour, for example (160, 100, 7) at x 2, y 1, so a swapped row,
    // column or channel shows. A row is 9 bytes of pixels padded to 12 in the file.
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) colors.push_back(RGBColor(x * 80, y * 100, 7));
    const auto bytes = WriteBmp24(3, 2, colors);
    TDIB dib;
    ASSERT_TRUE(dib.LoadFromMemory(bytes.data(), bytes.size()));
    EXPECT_FALSE(dib.HasPalette());
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) EXPECT_EQ(dib.Color(x, y), colors[size_t(y) * 3 + x]);

    // Mirrors in place, left to right only: column x now holds what column 2 - x held, the middle
    // column stays, and the rows keep their order.
    dib.Mirror();
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) EXPECT_EQ(dib.Color(x, y), colors[size_t(y) * 3 + (2 - x)]);
}

TEST(DIB, MirrorOfAPalettePictureKeepsThePalette) {
    const auto bytes = WriteBmp8(5, 3, kIndices, kPalette);
    TDIB dib;
    ASSERT_TRUE(dib.LoadFromMemory(bytes.data(), bytes.size()));
    dib.Mirror();
    ASSERT_TRUE(dib.HasPalette());
    // The indices move and the colours behind them do not: the top row 0 1 2 3 3 must read 3 3 2 1
    // 0.
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x) EXPECT_EQ(dib.Index(x, y), kIndices[size_t(y) * 5 + (4 - x)]);
}

TEST(DIB, DataThatIsNotABitmapFails) {
    TDIB dib;
    // The signature is right, but 7 bytes are fewer than the 14 of a bitmap's file header, so the
    // length has to be checked as well.
    const std::vector<uint8_t> junk = {'B', 'M', 1, 2, 3, 4, 5};
    EXPECT_FALSE(dib.LoadFromMemory(junk.data(), junk.size()));
    EXPECT_TRUE(dib.Empty());
    EXPECT_FALSE(dib.LoadFromMemory(nullptr, 0));
    // A good picture loaded before does not survive a failed load.
    const auto bytes = WriteBmp8(5, 3, kIndices, kPalette);
    ASSERT_TRUE(dib.LoadFromMemory(bytes.data(), bytes.size()));
    EXPECT_FALSE(dib.LoadFromMemory(junk.data(), junk.size()));
    EXPECT_TRUE(dib.Empty());
}

TEST(DIB, SurfaceIsRGB565) {
    const auto bytes = WriteBmp8(5, 3, kIndices, kPalette);
    TDIB dib;
    ASSERT_TRUE(dib.LoadFromMemory(bytes.data(), bytes.size()));
    TDirectDrawSurface s;
    dib.ToSurface(s);
    ASSERT_EQ(s.Width(), 5);
    ASSERT_EQ(s.Height(), 3);
    EXPECT_EQ(s.Pixel(2, 0), RGBToPixel(10, 230, 100));
    EXPECT_EQ(s.Pixel(1, 0), MagentaPixel);
    // Index 3 at the start of the last row; the first row starts with index 0, so a surface filled
    // upside down fails here.
    EXPECT_EQ(s.Pixel(0, 2), RGBToPixel(200, 100, 30));
}

// An item over a 6 x 4 true-colour picture whose pixel colour tells its position.
TPictureCollectionItem PositionItem(int patternW, int patternH) {
    TPictureCollectionItem item;
    item.Picture.SetSize(6, 4);
    // The steps of 40 and 60 are far wider than the 8 and 4 levels that RGB565 merges, so
    // neighbouring pixels stay different after conversion. The largest values, 208 and 188, still
    // fit a byte.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 6; ++x) item.Picture.SetColor(x, y, RGBColor(8 + x * 40, 8 + y * 60, 200));
    item.PatternWidth = patternW;
    item.PatternHeight = patternH;
    item.Restore();
    return item;
}

// The RGB565 pixel that PositionItem's picture has at x, y. Both use the same formula and must be
// changed together.
uint16_t PositionPixel(int x, int y) { return RGBToPixel(8 + x * 40, 8 + y * 60, 200); }

TEST(ImageList, PatternsAreNumberedRowByRow) {
    struct Case {
        int pw, ph, count, w, h;
    } cases[] = {
        {2, 2, 6, 2, 2},  // 3 x 2 patterns
        {4, 2, 2, 4, 2},  // 1 x 2; the last two columns belong to no pattern
        {0, 0, 1, 6, 4},  // whole picture
        {0, 1, 4, 6, 1},  // each size falls back on its own
        {7, 1, 0, 7, 1},  // wider than the picture: no pattern
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pw << "x" << c.ph);
        const TPictureCollectionItem item = PositionItem(c.pw, c.ph);
        // The count is whole patterns across times whole patterns down: 4 x 2 gives 6 / 4 = 1
        // across and 4 / 2 = 2 down. A size of 0 stands for the picture's own, and a pattern that
        // is too wide still reports its width of 7.
        EXPECT_EQ(item.PatternCount(), c.count);
        EXPECT_EQ(item.Width(), c.w);
        EXPECT_EQ(item.Height(), c.h);
    }
    const TPictureCollectionItem item = PositionItem(2, 2);
    TDirectDrawSurface dest(10, 10);
    // With three patterns in a row, 4 % 3 = 1 and 4 / 3 = 1, so the source starts at (2, 2).
    // Destination (2, 2) thus shows source (3, 3), and (3, 1) lies just right of the pattern and
    // keeps its 0.
    item.Draw(dest, 1, 1, 4, false);  // pattern 4: column 1 of the second row
    EXPECT_EQ(dest.Pixel(1, 1), PositionPixel(2, 2));
    EXPECT_EQ(dest.Pixel(2, 2), PositionPixel(3, 3));
    EXPECT_EQ(dest.Pixel(3, 1), 0);
}

TEST(ImageList, MissingPatternsDrawNothing) {
    const TPictureCollectionItem item = PositionItem(2, 2);
    TDirectDrawSurface dest(10, 10);
    // A colour the picture does not have, and not the 0 of a new surface, so a stray pixel would
    // be noticed.
    dest.Fill(0x1234);
    // The valid numbers are 0 to 5; 6 is the first one past the end.
    for (int pattern : {-1, 6, 1000}) {
        item.Draw(dest, 0, 0, pattern, false);
        item.DrawAlpha(dest, Bounds(0, 0, 2, 2), pattern, 128);
    }
    TPictureCollectionItem empty;
    // With no picture and no pattern size, the fallback to the picture's size gives 0 x 0.
    empty.Restore();
    empty.Draw(dest, 0, 0, 0, false);
    EXPECT_EQ(empty.Width(), 0);
    EXPECT_EQ(empty.Height(), 0);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x) ASSERT_EQ(dest.Pixel(x, y), 0x1234);
}

TEST(ImageList, ColourKeyIsComparedAfterConversion) {
    TPictureCollectionItem item;
    item.Picture.SetSize(3, 1);
    item.Picture.SetColor(0, 0, RGBColor(255, 0, 255));
    item.Picture.SetColor(1, 0, RGBColor(250, 2, 251));  // another colour, the same RGB565 pixel
    // Red 240 keeps 30 in its five bits where 255 and 250 both keep 31, so this pixel differs from
    // the key after conversion and must be drawn.
    item.Picture.SetColor(2, 0, RGBColor(240, 0, 255));
    item.Transparent = true;
    item.TransparentColor = RGBColor(255, 0, 255);
    item.Restore();
    TDirectDrawSurface dest(3, 1);
    dest.Fill(0x0841);
    // The last argument is left to its default, with which the key applies: the two keyed pixels
    // keep the background 0x0841.
    item.Draw(dest, 0, 0, 0);
    EXPECT_EQ(dest.Pixel(0, 0), 0x0841);
    EXPECT_EQ(dest.Pixel(1, 0), 0x0841);
    EXPECT_EQ(dest.Pixel(2, 0), RGBToPixel(240, 0, 255));
}

TEST(ImageList, FindAndItemBounds) {
    TDXImageList list;
    list.Add().Name = "a.bmp";
    list.Add().Name = "menufont.bmp";
    EXPECT_EQ(list.Find("menufont.bmp"), list.Item(1));
    EXPECT_EQ(list.Find("other.bmp"), nullptr);
    EXPECT_EQ(list.Item(-1), nullptr);
    // Item numbers follow the order of adding, so with two items -1 and 2 are the nearest numbers
    // out of range.
    EXPECT_EQ(list.Item(2), nullptr);
    list.Clear();
    EXPECT_TRUE(list.Empty());
}

TEST(Jpeg, DecodesColourAndGreyPictures) {
    // The colour changes at x 16, on a border of JPEG's 8 x 8 blocks and also of the 16 x 16 areas
    // used when chroma is halved, so no block mixes the two halves.
    std::vector<uint32_t> colors(32 * 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 32; ++x)
            colors[size_t(y) * 32 + x] = x < 16 ? RGBColor(200, 40, 40) : RGBColor(30, 60, 220);
    for (bool grey : {false, true}) {
        SCOPED_TRACE(grey ? "grey" : "colour");
        const auto bytes = WriteJpeg(32, 16, colors, 95, grey);
        TDIB dib;
        ASSERT_TRUE(DecodeJpeg(bytes.data(), bytes.size(), dib));
        ASSERT_EQ(dib.Width(), 32);
        ASSERT_EQ(dib.Height(), 16);
        // Lossy: compare well inside each half.
        for (int x : {4, 26}) {
            const uint32_t want = colors[size_t(8) * 32 + x], got = dib.Color(x, 8);
            for (int shift : {0, 8, 16}) {
                // In a grey picture all three channels must come near the source's green, 40 on
                // the left and 60 on the right, and not its luminance, which would be about 88 on
                // the left.
                const int w = grey ? int((want >> 8) & 255) : int((want >> shift) & 255);
                EXPECT_NEAR(int((got >> shift) & 255), w, 8) << "x " << x << " shift " << shift;
            }
        }
        TDirectDrawSurface s;
        ASSERT_TRUE(DecodeJpeg(bytes.data(), bytes.size(), s));
        EXPECT_EQ(s.Width(), 32);
        EXPECT_EQ(s.Height(), 16);
    }
}

TEST(Jpeg, UndecodableDataFailsWithoutEndingTheProgram) {
    const std::vector<uint8_t> junk(200, 0x5A);
    std::vector<uint8_t> badHeader = WriteJpeg(8, 8, std::vector<uint32_t>(64, 0));
    badHeader.resize(20);  // the header is cut before the frame
    // The cast gives both pointers one type; without it the braced list would mix const and
    // non-const pointers and its type could not be deduced.
    for (const std::vector<uint8_t>* data : {&junk, static_cast<const std::vector<uint8_t>*>(&badHeader)}) {
        TDIB dib;
        // The outputs start with a size, so finding them empty afterwards shows that the failed
        // decode cleared them.
        dib.SetSize(2, 2);
        EXPECT_FALSE(DecodeJpeg(data->data(), data->size(), dib));
        EXPECT_TRUE(dib.Empty());
        TDirectDrawSurface s(4, 4);
        EXPECT_FALSE(DecodeJpeg(data->data(), data->size(), s));
        EXPECT_TRUE(s.Empty());
    }
    TDIB dib;
    EXPECT_FALSE(DecodeJpeg(nullptr, 0, dib));
}

// A header that declares 65000 x 65000 pixels is refused before anything is allocated for it.
TEST(Jpeg, AHugeDeclaredPictureIsRefused) {
    std::vector<uint8_t> bytes = WriteJpeg(8, 8, std::vector<uint32_t>(64, 0));
    bool patched = false;
    // The bound keeps i + 8, the last byte patched, inside the data. After the two marker bytes
    // come a 2-byte length and 1 byte of precision, which puts the height at i + 5 and the width
    // at i + 7; 0xFDE8 is 65000.
    for (size_t i = 0; i + 8 < bytes.size(); ++i) {
        if (bytes[i] == 0xFF && (bytes[i + 1] == 0xC0 || bytes[i + 1] == 0xC2)) {  // start of frame
            for (size_t k : {i + 5, i + 7}) {                                      // height, then width, big-endian
                bytes[k] = 0xFD;
                bytes[k + 1] = 0xE8;
            }
            patched = true;
            break;
        }
    }
    ASSERT_TRUE(patched);
    TDIB dib;
    EXPECT_FALSE(DecodeJpeg(bytes.data(), bytes.size(), dib));
    EXPECT_TRUE(dib.Empty());
}

// The old core header: 16-bit width and height, 3-byte palette entries, rows left out.
std::vector<uint8_t> CoreHeaderBmp(uint16_t width, uint16_t height) {
    // The pixel offset, 14 + 12 + 6 = 32, is also the length of the whole result, so there is no
    // pixel data behind the palette.
    std::vector<uint8_t> b = {'B', 'M', 0, 0, 0, 0, 0, 0, 0, 0, 14 + 12 + 6, 0, 0, 0, 12, 0, 0, 0};
    // Width, height, planes and bits per pixel, each with the low byte first.
    for (uint16_t v : {width, height, uint16_t(1), uint16_t(8)}) {
        b.push_back(uint8_t(v));
        b.push_back(uint8_t(v >> 8));
    }
    b.insert(b.end(), {0, 0, 0, 255, 255, 255});
    return b;
}

// Headers of a few dozen bytes can declare billions of pixels; the size is read from the header and a
// picture past 64 megapixels is refused before it is decoded.
TEST(DIB, PicturesPastSixtyFourMegapixelsAreRefusedFromTheHeader) {
    struct Case {
        const char* What;
        std::vector<uint8_t> Bytes;
        bool Decoded;
        int Width, Height;
    };
    // The cap is inclusive: 8192 x 8192 and 4096 x 16384 are both 67108864 pixels. A negative
    // height means rows from the top and is reported as positive; -2^31 has no positive 32-bit
    // counterpart. 65535 x 65535 is 4294836225, which would wrap to -131071 in a signed 32-bit
    // product and seem to be below the cap.
    const Case cases[] = {
        {"64 megapixels, the cap", WriteBlankBmp8(8192, 8192), true, 8192, 8192},
        {"one row more", WriteBlankBmp8(8192, 8193), false, 0, 0},
        {"603 megapixels", WriteBlankBmp8(30000, 20100), false, 0, 0},
        {"a strip 2^31 - 1 wide", WriteBlankBmp8(INT32_MAX, 1), false, 0, 0},
        {"top-down past the cap", WriteBlankBmp8(8192, -8193), false, 0, 0},
        {"top-down at the cap", WriteBlankBmp8(4096, -16384), true, 4096, 16384},
        {"height -2^31", WriteBlankBmp8(16, INT32_MIN), false, 0, 0},
        {"core header, 65535 square", CoreHeaderBmp(65535, 65535), false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        TDIB dib;
        EXPECT_EQ(dib.LoadFromMemory(c.Bytes.data(), c.Bytes.size()), c.Decoded);
        // Checked for refused pictures too: the declared size must not remain in the object.
        EXPECT_EQ(dib.Width(), c.Width);
        EXPECT_EQ(dib.Height(), c.Height);
    }
}

}  // namespace
