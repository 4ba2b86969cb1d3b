// Software surfaces: the translucent arithmetic, and the keyed, plain and translucent draws pixel for
// pixel against plain loops.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "engine/sprite_set.h"
#include "platform/surface.h"
#include "support/bmp_writer.h"
#include "support/spr_writer.h"
#include "support/temp_dir.h"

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

// ---- Keyed and translucent draws against a plain pixel loop ----

constexpr uint16_t kKey = MagentaPixel;
constexpr uint16_t kGround = RGBToPixel(40, 80, 120);
constexpr int kCopy = -1;  // Alpha of a plain (keyed or unkeyed) draw in the reference below

// What a draw must leave: every pixel of SrcRect inside Src, moved by (X - SrcRect.Left,
// Y - SrcRect.Top), that lands inside Dst is copied (Alpha kCopy) or blended, unless it is Src's key
// and the draw is Transparent. Positions in 64 bits, so that any int rectangle can be given.
void ReferenceDraw(TDirectDrawSurface& dst, int64_t x, int64_t y, const TRect& srcRect, const TDirectDrawSurface& src,
                   bool transparent, int alpha) {
    const int64_t top = std::max<int64_t>(srcRect.Top, 0), bottom = std::min<int64_t>(srcRect.Bottom, src.Height());
    const int64_t left = std::max<int64_t>(srcRect.Left, 0), right = std::min<int64_t>(srcRect.Right, src.Width());
    for (int64_t sy = top; sy < bottom; ++sy)
        for (int64_t sx = left; sx < right; ++sx) {
            const int64_t dx = x + (sx - srcRect.Left), dy = y + (sy - srcRect.Top);
            if (dx < 0 || dy < 0 || dx >= dst.Width() || dy >= dst.Height()) continue;
            const uint16_t p = src.Pixel(int(sx), int(sy));
            if (transparent && p == src.TransparentPixel()) continue;
            const uint16_t d = dst.Pixel(int(dx), int(dy));
            dst.SetPixel(int(dx), int(dy), alpha == kCopy ? p : BlendPixel(p, d, alpha));
        }
}

bool SamePixels(const TDirectDrawSurface& a, const TDirectDrawSurface& b) {
    return a.Width() == b.Width() && a.Height() == b.Height() &&
           std::equal(a.Bits(), a.Bits() + size_t(a.Width()) * a.Height(), b.Bits());
}

// The first difference, for the failure message.
std::string FirstDifference(const TDirectDrawSurface& got, const TDirectDrawSurface& want) {
    for (int y = 0; y < got.Height(); ++y)
        for (int x = 0; x < got.Width(); ++x)
            if (got.Pixel(x, y) != want.Pixel(x, y))
                return testing::PrintToString(x) + "," + testing::PrintToString(y) + ": got " +
                       testing::PrintToString(got.Pixel(x, y)) + " want " + testing::PrintToString(want.Pixel(x, y));
    return "none";
}

// A colour that is never the key, different for every position.
uint16_t Solid(int x, int y) {
    const uint16_t p = uint16_t(x * 37 + y * 1001 + 1);
    return p == kKey ? uint16_t(p + 1) : p;
}

// Rows of every kind of run a picture has: no key at all, only key, solid runs of every length around
// the vector sizes with key gaps around the lengths worth skipping, single pixels far apart, a run too
// long for the short copies, and noise. 300 x 8.
TDirectDrawSurface RunPicture() {
    constexpr int W = 300, H = 8;
    TDirectDrawSurface s(W, H);
    s.SetTransparentPixel(kKey);
    uint32_t seed = 99;
    for (int y = 0; y < H; ++y) {
        std::vector<bool> keyed(W, false);
        switch (y) {
            case 0: break;
            case 1: keyed.assign(W, true); break;
            case 2:
            case 3: {
                // Solid and key runs taking their lengths from a list; row 3 starts with a key run.
                const int lengths[] = {1, 7, 8, 9, 15, 16, 17, 2, 23, 24, 25, 31, 32, 33, 3, 63, 64, 65, 4, 5};
                bool solid = y == 2;
                int x = 0;
                for (int i = 0; x < W; i = (i + 1) % 20, solid = !solid) {
                    const int n = lengths[(i + 7 * (y - 2)) % 20];
                    for (int k = 0; k < n && x < W; ++k, ++x) keyed[x] = !solid;
                }
                break;
            }
            case 4:
                keyed.assign(W, true);
                for (int x = 0; x < W; x += 41) keyed[x] = false;
                keyed[W - 1] = false;
                break;
            case 5:
                for (int x = 270; x < 275; ++x) keyed[x] = true;
                break;
            default:
                for (int x = 0; x < W; ++x) {
                    seed = seed * 1103515245u + 12345u;
                    keyed[x] = (seed >> 16) % 100 < (y == 6 ? 40 : 85);
                }
        }
        for (int x = 0; x < W; ++x) s.SetPixel(x, y, keyed[x] ? kKey : Solid(x, y));
    }
    return s;
}

TDirectDrawSurface RunPictureWithRuns() {
    TDirectDrawSurface s = RunPicture();
    s.BuildRuns();
    return s;
}

// Source boxes and places: widths 1 to 70 and past the short copies, from left columns at and around the
// runs' row index blocks, placed inside and across each of the four edges of a 320 x 12 target.
struct TBlitCase {
    TRect Src;
    int X, Y;
};

std::vector<TBlitCase> BlitCases() {
    std::vector<TBlitCase> cases;
    std::vector<int> widths;
    for (int w = 1; w <= 70; ++w) widths.push_back(w);
    for (int w : {100, 129, 257, 300}) widths.push_back(w);
    int turn = 0;
    for (int w : widths)
        for (int left : {0, 1, 5, 31, 32, 33, 97}) {
            if (left + w > 300) continue;
            const TRect src = Rect(left, 0, left + w, 8);
            // Inside at an odd and an even column, then across the left, right, top and bottom edges.
            const int places[][2] = {{3, 2}, {18, 1}, {-(w / 2) - 1, 0}, {320 - w / 2, 3}, {7, -5}, {11, 9}};
            for (const auto& p : places) cases.push_back({src, p[0], p[1]});
            // Source boxes that reach past the source picture on each side.
            if (turn++ % 5 == 0) {
                cases.push_back({Rect(left - 3, -2, left + w, 8), 4, 1});
                cases.push_back({Rect(left, 1, left + w + 40, 12), 6, 0});
            }
        }
    return cases;
}

// Every case runs on each row loop this processor has: vectors of 32, 16 and 8 pixels, and the plain
// per-pixel loops (1).
std::vector<int> BlitPaths() {
    std::vector<int> paths;
    for (int vectors : {32, 16, 8})
        if (vectors <= BlitWidestVectors()) paths.push_back(vectors);
    paths.push_back(1);
    return paths;
}

class SurfaceBlit : public testing::TestWithParam<int> {
protected:
    void SetUp() override { BlitVectorPixels = GetParam(); }
    void TearDown() override { BlitVectorPixels = 32; }
};
INSTANTIATE_TEST_SUITE_P(Vectors, SurfaceBlit, testing::ValuesIn(BlitPaths()),
                         [](const testing::TestParamInfo<int>& info) { return std::to_string(info.param); });

TEST_P(SurfaceBlit, KeyedAndPlainDrawsMatchThePixelLoop) {
    const TDirectDrawSurface withRuns = RunPictureWithRuns();
    const TDirectDrawSurface withoutRuns = RunPicture();
    ASSERT_TRUE(withRuns.HasRuns());
    ASSERT_FALSE(withoutRuns.HasRuns());
    TDirectDrawSurface got(320, 12), want(320, 12);
    for (const TBlitCase& c : BlitCases())
        for (const TDirectDrawSurface* src : {&withRuns, &withoutRuns})
            for (bool transparent : {true, false}) {
                got.Fill(kGround);
                want.Fill(kGround);
                got.Draw(c.X, c.Y, c.Src, *src, transparent);
                ReferenceDraw(want, c.X, c.Y, c.Src, *src, transparent, kCopy);
                ASSERT_TRUE(SamePixels(got, want))
                    << "source " << c.Src.Left << "," << c.Src.Top << "-" << c.Src.Right << "," << c.Src.Bottom
                    << " at " << c.X << "," << c.Y << " runs " << src->HasRuns() << " keyed " << transparent << ": "
                    << FirstDifference(got, want);
            }
}

TEST_P(SurfaceBlit, TranslucentDrawsMatchThePixelLoop) {
    const TDirectDrawSurface withRuns = RunPictureWithRuns();
    const TDirectDrawSurface withoutRuns = RunPicture();
    TDirectDrawSurface got(320, 12), want(320, 12);
    // A target of many colours, so that every channel of the destination takes part.
    TDirectDrawSurface ground(320, 12);
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 320; ++x) ground.SetPixel(x, y, uint16_t(x * 2311 + y * 977));
    const std::vector<TBlitCase> cases = BlitCases();
    for (int alpha : {0, 1, 128, 254, 255})
        for (size_t i = 0; i < cases.size(); i += alpha == 128 ? 1 : 3) {
            const TBlitCase& c = cases[i];
            const TRect dest = Bounds(c.X, c.Y, c.Src.Width(), c.Src.Height());
            for (const TDirectDrawSurface* src : {&withRuns, &withoutRuns})
                for (bool transparent : {true, false}) {
                    got.Draw(0, 0, ground, false);
                    want.Draw(0, 0, ground, false);
                    got.DrawAlpha(dest, c.Src, *src, transparent, alpha);
                    ReferenceDraw(want, c.X, c.Y, c.Src, *src, transparent, alpha);
                    ASSERT_TRUE(SamePixels(got, want))
                        << "alpha " << alpha << " source " << c.Src.Left << "-" << c.Src.Right << " at " << c.X << ","
                        << c.Y << " runs " << src->HasRuns() << " keyed " << transparent << ": "
                        << FirstDifference(got, want);
                }
        }
}

// Coordinates from data can be anywhere in 32 bits: the clipping neither overflows nor draws
// anything but what lands on the target.
TEST_P(SurfaceBlit, HugeOffsetsClipLikeTheLoop) {
    constexpr int Min = std::numeric_limits<int>::min(), Max = std::numeric_limits<int>::max();
    const TDirectDrawSurface src = RunPictureWithRuns();
    const struct {
        int X, Y;
        TRect Src;
    } cases[] = {
        {Min, Min, Rect(0, 0, 300, 8)},
        {Max, Max, Rect(0, 0, 300, 8)},
        {Max - 2, 3, Rect(0, 0, 300, 8)},
        {5, 2, Rect(Min, Min, Max, Max)},
        {Min, 0, Rect(Min, 0, 300, 8)},
        {Max, 0, Rect(Min, 0, Max, 8)},
        {-3, -1, Rect(Min + 10, Min + 5, 40, 6)},
        {Max, Max, Rect(Max - 1, Max - 1, Max, Max)},
        {Min, Min, Rect(Min, Min, Min + 2, Min + 2)},
    };
    TDirectDrawSurface got(320, 12), want(320, 12);
    for (const auto& c : cases)
        for (int alpha : {kCopy, 100}) {
            got.Fill(kGround);
            want.Fill(kGround);
            if (alpha == kCopy) {
                got.Draw(c.X, c.Y, c.Src, src, true);
            } else {
                // The destination box of a translucent draw is the source box moved to (X, Y), when that fits
                // in 32 bits; otherwise the same size from the far end.
                const int64_t w = int64_t(c.Src.Right) - c.Src.Left, h = int64_t(c.Src.Bottom) - c.Src.Top;
                const bool fitsX = c.X + w <= Max, fitsY = c.Y + h <= Max;
                const int left = fitsX ? c.X : int(Max - w), top = fitsY ? c.Y : int(Max - h);
                got.DrawAlpha(Rect(left, top, int(left + w), int(top + h)), c.Src, src, true, alpha);
                ReferenceDraw(want, left, top, c.Src, src, true, alpha);
                ASSERT_TRUE(SamePixels(got, want)) << c.X << "," << c.Y << ": " << FirstDifference(got, want);
                continue;
            }
            ReferenceDraw(want, c.X, c.Y, c.Src, src, true, alpha);
            ASSERT_TRUE(SamePixels(got, want)) << c.X << "," << c.Y << ": " << FirstDifference(got, want);
        }
}

// Scaled draws map every target pixel to a source pixel in 64 bits too: a box from one end of the
// coordinates to the other shows the source stretched, without overflow.
TEST_P(SurfaceBlit, HugeScaledBoxesMapLikeTheLoop) {
    constexpr int Min = std::numeric_limits<int>::min(), Max = std::numeric_limits<int>::max();
    const TDirectDrawSurface src = RunPictureWithRuns();
    const struct {
        TRect Box, Src;
    } cases[] = {
        {Rect(Min, Min, Max, Max), src.ClientRect()},
        {Rect(-1, Min, 5, Max), src.ClientRect()},
        {Rect(Min, 0, 310, 12), src.ClientRect()},
        {Rect(Min, Min, Max, Max), Rect(Min, Min, Max, Max - 1)},
        {Rect(-2, -3, 318, 11), Rect(Min, Min + 1, Max, Max)},
    };
    TDirectDrawSurface got(320, 12), want(320, 12);
    for (const auto& c : cases)
        for (int alpha : {kCopy, 60}) {
            got.Fill(kGround);
            want.Fill(kGround);
            if (alpha == kCopy)
                got.StretchDraw(c.Box, c.Src, src, true);
            else
                got.DrawAlpha(c.Box, c.Src, src, true, alpha);
            const TRect& b = c.Box;
            const __int128 dw = __int128(b.Right) - b.Left, dh = __int128(b.Bottom) - b.Top;
            const __int128 sw = __int128(c.Src.Right) - c.Src.Left, sh = __int128(c.Src.Bottom) - c.Src.Top;
            for (int y = std::max(b.Top, 0); y < std::min(b.Bottom, 12); ++y)
                for (int x = std::max(b.Left, 0); x < std::min(b.Right, 320); ++x) {
                    const __int128 sx = c.Src.Left + (x - __int128(b.Left)) * sw / dw;
                    const __int128 sy = c.Src.Top + (y - __int128(b.Top)) * sh / dh;
                    if (sx < 0 || sy < 0 || sx >= src.Width() || sy >= src.Height()) continue;
                    const uint16_t p = src.Pixel(int(sx), int(sy));
                    if (p == kKey) continue;
                    want.SetPixel(x, y, alpha == kCopy ? p : BlendPixel(p, want.Pixel(x, y), alpha));
                }
            ASSERT_TRUE(SamePixels(got, want)) << b.Left << "," << b.Top << ": " << FirstDifference(got, want);
        }
}

// A picture changed after its runs were worked out draws what it holds now.
TEST_P(SurfaceBlit, APictureDrawnOntoAfterItsRunsDrawsItsNewPixels) {
    TDirectDrawSurface patch(20, 3);
    patch.Fill(RGBToPixel(0, 255, 0));
    patch.SetPixel(4, 1, kKey);
    const struct {
        const char* Name;
        std::function<void(TDirectDrawSurface&)> Change;
    } changes[] = {
        {"SetPixel", [](TDirectDrawSurface& s) { s.SetPixel(150, 2, RGBToPixel(255, 255, 0)); }},
        {"SetPixel to the key", [](TDirectDrawSurface& s) { s.SetPixel(3, 0, kKey); }},
        {"FillRect", [](TDirectDrawSurface& s) { s.FillRect(Rect(10, 1, 90, 7), kKey); }},
        {"FillRectAlpha", [](TDirectDrawSurface& s) { s.FillRectAlpha(Rect(100, 0, 160, 4), 0x1234, 90); }},
        {"Fill", [](TDirectDrawSurface& s) { s.Fill(0x0841); }},
        {"Draw", [&](TDirectDrawSurface& s) { s.Draw(35, 2, patch, false); }},
        {"keyed Draw", [&](TDirectDrawSurface& s) { s.Draw(60, 4, patch, true); }},
        {"StretchDraw",
         [&](TDirectDrawSurface& s) { s.StretchDraw(Rect(0, 0, 300, 8), Rect(0, 0, 20, 3), patch, true); }},
        {"DrawAlpha",
         [&](TDirectDrawSurface& s) { s.DrawAlpha(Rect(200, 1, 220, 4), Rect(0, 0, 20, 3), patch, false, 77); }},
        {"writing through Bits", [](TDirectDrawSurface& s) { std::fill_n(s.Bits() + 300 * 2 + 8, 50, kKey); }},
        {"a new key", [](TDirectDrawSurface& s) { s.SetTransparentPixel(Solid(0, 0)); }},
        {"SetSize",
         [](TDirectDrawSurface& s) {
             s.SetSize(300, 8);
             s.FillRect(Rect(0, 0, 150, 8), Solid(1, 1));
         }},
    };
    TDirectDrawSurface got(320, 12), want(320, 12);
    for (const auto& change : changes) {
        SCOPED_TRACE(change.Name);
        TDirectDrawSurface src = RunPicture();
        src.BuildRuns();
        // Drawn once with the runs, then changed.
        got.Draw(0, 0, src, true);
        change.Change(src);
        for (const TBlitCase& c : {TBlitCase{Rect(0, 0, 300, 8), 3, 2}, TBlitCase{Rect(33, 1, 170, 8), -5, 0}}) {
            got.Fill(kGround);
            want.Fill(kGround);
            got.Draw(c.X, c.Y, c.Src, src, true);
            ReferenceDraw(want, c.X, c.Y, c.Src, src, true, kCopy);
            ASSERT_TRUE(SamePixels(got, want)) << FirstDifference(got, want);
            got.Fill(kGround);
            want.Fill(kGround);
            got.DrawAlpha(Bounds(c.X, c.Y, c.Src.Width(), c.Src.Height()), c.Src, src, true, 128);
            ReferenceDraw(want, c.X, c.Y, c.Src, src, true, 128);
            ASSERT_TRUE(SamePixels(got, want)) << "translucent: " << FirstDifference(got, want);
        }
        // Worked out again, the runs follow the new picture.
        src.BuildRuns();
        got.Fill(kGround);
        want.Fill(kGround);
        got.Draw(2, 1, src, true);
        ReferenceDraw(want, 2, 1, src.ClientRect(), src, true, kCopy);
        ASSERT_TRUE(SamePixels(got, want)) << "rebuilt: " << FirstDifference(got, want);
    }
}

// Run columns are 16-bit: a wider picture keeps no runs and draws testing every pixel.
TEST_P(SurfaceBlit, APictureTooWideForRunsDrawsEveryPixel) {
    TDirectDrawSurface wide(70000, 2);
    wide.SetTransparentPixel(kKey);
    for (int x = 0; x < wide.Width(); ++x) {
        wide.SetPixel(x, 0, x % 3 ? Solid(x, 0) : kKey);
        wide.SetPixel(x, 1, x % 500 < 200 ? kKey : Solid(x, 1));
    }
    wide.BuildRuns();
    EXPECT_FALSE(wide.HasRuns());
    TDirectDrawSurface got(320, 12), want(320, 12);
    for (const TBlitCase& c : {TBlitCase{Rect(65400, 0, 65800, 2), -20, 3}, TBlitCase{Rect(0, 0, 70000, 2), 1, 0}}) {
        got.Fill(kGround);
        want.Fill(kGround);
        got.Draw(c.X, c.Y, c.Src, wide, true);
        ReferenceDraw(want, c.X, c.Y, c.Src, wide, true, kCopy);
        ASSERT_TRUE(SamePixels(got, want)) << c.Src.Left << ": " << FirstDifference(got, want);
    }
}

TEST_P(SurfaceBlit, DrawingASurfaceOntoItselfReadsThePictureBeforeTheDraw) {
    for (bool transparent : {true, false}) {
        TDirectDrawSurface s = RunPicture();
        s.BuildRuns();
        TDirectDrawSurface want = s;
        const TDirectDrawSurface before = s;
        s.Draw(5, 1, Rect(0, 0, 200, 8), s, transparent);
        ReferenceDraw(want, 5, 1, Rect(0, 0, 200, 8), before, transparent, kCopy);
        ASSERT_TRUE(SamePixels(s, want)) << transparent << ": " << FirstDifference(s, want);
    }
}

// The flash-tinted and mirrored variants of a sprite set each draw their own picture, keyed, at every edge.
TEST_P(SurfaceBlit, SpriteVariantsDrawTheirOwnPictures) {
    TempDir dir;
    // Two 24 x 3 patterns whose key runs are not symmetric, so a mirrored picture has other runs.
    constexpr int W = 48, H = 3;
    std::vector<uint8_t> indices(W * H);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const bool keyed = (x * 7 + y * 3) % 11 < 4 || x % 24 < 3 + y;
            indices[size_t(y * W + x)] = keyed ? 0 : uint8_t(1 + x % 5);
        }
    const std::vector<uint32_t> palette = {RGBColor(255, 0, 255), RGBColor(200, 10, 10), RGBColor(10, 200, 10),
                                           RGBColor(10, 10, 200), RGBColor(90, 90, 90),  RGBColor(250, 250, 250)};
    dir.Write("v.bmp", WriteBmp8(W, H, indices, palette));
    TSprDesc desc;
    desc.Mirrored = desc.Flash = true;
    desc.Images = {{"v.bmp", 24, 3, 2, 1, false, true, RGBColor(255, 0, 255)}};
    dir.Write("v.spr", WriteSpr(desc));
    TDXDraw dx;
    dx.Initialize();
    TVSprite sprite(&dx);
    ASSERT_TRUE(sprite.LoadFromFile(dir.Path() + "/", "v.spr"));
    TDirectDrawSurface want(dx.Surface.Width(), dx.Surface.Height());
    for (int variant = 0; variant < 4; ++variant) {
        const TPictureCollectionItem* item = sprite.Item(0, variant);
        ASSERT_NE(item, nullptr);
        for (int frame = 0; frame < 2; ++frame)
            for (const auto& at :
                 {std::pair{100, 50}, std::pair{-7, 10}, std::pair{630, 0}, std::pair{4, -1}, std::pair{301, 478}})
                for (int alpha : {255, 128}) {
                    SCOPED_TRACE(testing::Message() << "variant " << variant << " frame " << frame << " at " << at.first
                                                    << "," << at.second << " alpha " << alpha);
                    dx.Surface.Fill(kGround);
                    want.Fill(kGround);
                    sprite.Alpha = alpha;
                    sprite.Place(at.first, at.second, variant, 0, frame);
                    sprite.Draw();
                    ReferenceDraw(want, at.first, at.second, item->PatternRect(frame), item->Surface(), true,
                                  alpha == 255 ? kCopy : alpha);
                    ASSERT_TRUE(SamePixels(dx.Surface, want)) << FirstDifference(dx.Surface, want);
                }
    }
}

}  // namespace
