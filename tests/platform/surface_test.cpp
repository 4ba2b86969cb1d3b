#include <gtest/gtest.h>

#include "platform/surface.h"

namespace {

TEST(Surface, TranslucentChannelArithmetic) {
    // Every channel: (source x Alpha + destination x (255 - Alpha)) / 256, in the pixel's own channel widths.
    const uint16_t src = RGBToPixel(248, 252, 248);  // 31, 63, 31
    const uint16_t dst = 0;
    const uint16_t half = BlendPixel(src, dst, 128);
    EXPECT_EQ((half >> 11) & 31, 31 * 128 / 256);
    EXPECT_EQ((half >> 5) & 63, 63 * 128 / 256);
    EXPECT_EQ(BlendPixel(src, dst, 255) >> 11, 31 * 255 / 256);
    EXPECT_EQ(BlendPixel(src, dst, 0), 0);
}

// The same source drawn translucently, unscaled and clipped at every edge, matches pixel by pixel the
// per-pixel arithmetic.
TEST(Surface, UnscaledTranslucentDrawClipsAndKeys) {
    TDirectDrawSurface src(4, 3);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x) src.SetPixel(x, y, RGBToPixel(x * 60, y * 100, 200));
    src.SetTransparentPixel(src.Pixel(1, 1));
    for (int dx : {-2, 0, 7}) {
        for (int dy : {-1, 0, 6}) {
            TDirectDrawSurface dst(8, 8);
            dst.Fill(RGBToPixel(40, 80, 120));
            dst.DrawAlpha(Bounds(dx, dy, 4, 3), Rect(0, 0, 4, 3), src, true, 100);
            for (int y = 0; y < 8; ++y)
                for (int x = 0; x < 8; ++x) {
                    const int sx = x - dx, sy = y - dy;
                    uint16_t want = RGBToPixel(40, 80, 120);
                    if (sx >= 0 && sx < 4 && sy >= 0 && sy < 3 && !(sx == 1 && sy == 1))
                        want = BlendPixel(src.Pixel(sx, sy), want, 100);
                    ASSERT_EQ(dst.Pixel(x, y), want) << dx << "," << dy << " at " << x << "," << y;
                }
        }
    }
}

TEST(Surface, KeyedDrawAndStretch) {
    TDirectDrawSurface src(2, 1);
    src.SetPixel(0, 0, MagentaPixel);
    src.SetPixel(1, 0, 0x1234);
    src.SetTransparentPixel(MagentaPixel);
    TDirectDrawSurface dst(4, 2);
    dst.Fill(7);
    dst.Draw(-1, 0, src, true);
    EXPECT_EQ(dst.Pixel(0, 0), 0x1234);
    EXPECT_EQ(dst.Pixel(1, 0), 7);
    dst.StretchDraw(Rect(0, 0, 4, 2), Rect(0, 0, 2, 1), src, false);
    EXPECT_EQ(dst.Pixel(1, 1), MagentaPixel);
    EXPECT_EQ(dst.Pixel(2, 1), 0x1234);
}

}  // namespace
