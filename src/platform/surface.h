// Software surfaces in the game's display format, 16-bit RGB565.
#pragma once
#include <cstdint>
#include <vector>

struct TRect {
    int Left = 0, Top = 0, Right = 0, Bottom = 0;
    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
};

inline TRect Rect(int left, int top, int right, int bottom) { return TRect{left, top, right, bottom}; }
// The far edges in 64 bits, held to the int range: positions can come from data files.
inline TRect Bounds(int x, int y, int w, int h) {
    const auto edge = [](int64_t v) { return int(v < INT32_MIN ? INT32_MIN : v > INT32_MAX ? INT32_MAX : v); };
    return TRect{x, y, edge(int64_t(x) + w), edge(int64_t(y) + h)};
}

// Colour values are Windows COLORREFs: 0x00BBGGRR.
constexpr uint32_t RGBColor(int r, int g, int b) {
    return uint32_t(r & 255) | (uint32_t(g & 255) << 8) | (uint32_t(b & 255) << 16);
}
constexpr uint16_t RGBToPixel(int r, int g, int b) {
    return uint16_t(((r & 0xF8) << 8) | ((g & 0xFC) << 3) | ((b & 0xF8) >> 3));
}
constexpr uint16_t ColorToPixel(uint32_t color) {
    return RGBToPixel(int(color & 255), int((color >> 8) & 255), int((color >> 16) & 255));
}
// Expands a pixel back to 8-bit channels (low bits replicated).
void PixelToRGB(uint16_t pixel, int& r, int& g, int& b);

// The translucent arithmetic, in the pixel's own channel widths, for one pixel or a vector of pixels:
// every channel := (source x Alpha + destination x InvAlpha) / 256, InvAlpha = 255 - Alpha.
// No channel sum passes 63 x 255, so 16-bit lanes hold it. Always inlined: the blits use it inside
// row loops built for wider vector instructions than the rest of the program.
template <class P>
inline __attribute__((always_inline)) P Blend565(P src, P dst, P alpha, P invAlpha) {
    const P r = P((((src >> 11) & 31) * alpha + ((dst >> 11) & 31) * invAlpha) >> 8);
    const P g = P((((src >> 5) & 63) * alpha + ((dst >> 5) & 63) * invAlpha) >> 8);
    const P b = P(((src & 31) * alpha + (dst & 31) * invAlpha) >> 8);
    return P((r << 11) | (g << 5) | b);
}

// One pixel of the translucent draw; Alpha is clamped to 0..255.
inline uint16_t BlendPixel(uint16_t src, uint16_t dst, int alpha) {
    alpha = alpha < 0 ? 0 : alpha > 255 ? 255 : alpha;
    return Blend565<uint16_t>(src, dst, uint16_t(alpha), uint16_t(255 - alpha));
}

constexpr uint16_t MagentaPixel = RGBToPixel(255, 0, 255);

// The draws use the widest vectors the processor has (32 pixels with AVX-512, 16 with AVX2, else 8),
// up to this many pixels; below 8 (1, say) they use plain per-pixel loops. Tests and benchmarks lower it
// to run the narrower code too.
extern int BlitVectorPixels;
// The widest vectors this processor has, in pixels: 32, 16 or 8.
int BlitWidestVectors();

class TDirectDrawSurface {
public:
    TDirectDrawSurface() = default;
    TDirectDrawSurface(int width, int height) { SetSize(width, height); }

    // Resizes and clears to colour 0; the memory of a larger picture (and of its key runs) is given back.
    void SetSize(int width, int height);
    // Bytes the surface holds now (its pixels and its key runs).
    uint64_t HeldBytes() const;
    // The most a surface of this size holds with its key runs built, whatever its pixels.
    static uint64_t MostBytes(int64_t width, int64_t height);
    int Width() const { return FWidth; }
    int Height() const { return FHeight; }
    bool Empty() const { return FWidth <= 0 || FHeight <= 0; }
    TRect ClientRect() const { return TRect{0, 0, FWidth, FHeight}; }

    // Row-major pixels, pitch == Width(). Writable access drops the key runs (see BuildRuns).
    uint16_t* Bits() {
        DropRuns();
        return FPixels.data();
    }
    const uint16_t* Bits() const { return FPixels.data(); }
    uint16_t Pixel(int x, int y) const;       // 0 outside
    void SetPixel(int x, int y, uint16_t p);  // ignored outside

    // Colour key used when this surface is the source of a keyed draw.
    void SetTransparentColor(uint32_t color) { SetTransparentPixel(ColorToPixel(color)); }
    void SetTransparentPixel(uint16_t pixel) {
        if (pixel != FKey) DropRuns();
        FKey = pixel;
    }
    uint16_t TransparentPixel() const { return FKey; }

    // Works out, row by row, where the key colour lies in the picture as it stands, so that keyed and
    // translucent draws from it copy the solid stretches whole and skip the keyed ones. Built once
    // when a picture is loaded; any later change of the pixels or the key drops them, and the draws
    // then test every pixel (with the same result).
    void BuildRuns();
    bool HasRuns() const { return FHasRuns; }

    void Fill(uint16_t pixel);
    void FillRect(const TRect& r, uint16_t pixel);
    // Every channel := (pixel x Alpha + dest x (255 - Alpha)) / 256.
    void FillRectAlpha(const TRect& r, uint16_t pixel, int alpha);

    // Copies Src's SrcRect to (X, Y), skipping Src's key colour when Transparent. Clipped to both.
    void Draw(int x, int y, const TRect& srcRect, const TDirectDrawSurface& src, bool transparent);
    void Draw(int x, int y, const TDirectDrawSurface& src, bool transparent) {
        Draw(x, y, src.ClientRect(), src, transparent);
    }
    // Scales SrcRect of Src into DestRect (nearest pixel).
    void StretchDraw(const TRect& destRect, const TRect& srcRect, const TDirectDrawSurface& src, bool transparent);
    // Translucent copy of SrcRect into DestRect (scaled when the sizes differ).
    void DrawAlpha(const TRect& destRect, const TRect& srcRect, const TDirectDrawSurface& src, bool transparent,
                   int alpha);

private:
    // Columns per entry of the runs' row index.
    static constexpr int RunBlock = 32;

    // Columns [Start, End) of one row that hold no key pixel (Mixed 0), or that begin and end with a
    // non-key pixel and hold key gaps too short to be worth skipping (Mixed 1).
    struct TRun {
        uint16_t Start, End, Mixed;
    };

    int FWidth = 0, FHeight = 0;
    uint16_t FKey = 0;
    std::vector<uint16_t> FPixels;
    bool FHasRuns = false;
    std::vector<TRun> FRuns;
    // Per row, per RunBlock columns: the first run of the row that ends right of the block's left column;
    // one more entry per row for the end of its runs.
    std::vector<uint32_t> FRunIndex;

    void DropRuns() { FHasRuns = false; }
    // The row loops of the draws (surface.cpp).
    friend struct TSurfaceBlits;
};
