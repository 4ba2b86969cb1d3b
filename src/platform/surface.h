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
inline TRect Bounds(int x, int y, int w, int h) { return TRect{x, y, x + w, y + h}; }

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

constexpr uint16_t MagentaPixel = RGBToPixel(255, 0, 255);

class TDirectDrawSurface {
public:
    TDirectDrawSurface() = default;
    TDirectDrawSurface(int width, int height) { SetSize(width, height); }

    // Resizes and clears to colour 0.
    void SetSize(int width, int height);
    int Width() const { return FWidth; }
    int Height() const { return FHeight; }
    bool Empty() const { return FWidth <= 0 || FHeight <= 0; }
    TRect ClientRect() const { return TRect{0, 0, FWidth, FHeight}; }

    // Row-major pixels, pitch == Width().
    uint16_t* Bits() { return FPixels.data(); }
    const uint16_t* Bits() const { return FPixels.data(); }
    uint16_t Pixel(int x, int y) const;        // 0 outside
    void SetPixel(int x, int y, uint16_t p);   // ignored outside

    // Colour key used when this surface is the source of a keyed draw.
    void SetTransparentColor(uint32_t color) { FKey = ColorToPixel(color); }
    void SetTransparentPixel(uint16_t pixel) { FKey = pixel; }
    uint16_t TransparentPixel() const { return FKey; }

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
    int FWidth = 0, FHeight = 0;
    uint16_t FKey = 0;
    std::vector<uint16_t> FPixels;
};

// The translucent channel arithmetic of one pixel.
uint16_t BlendPixel(uint16_t src, uint16_t dst, int alpha);
