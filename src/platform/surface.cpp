#include "platform/surface.h"

#include <algorithm>

void PixelToRGB(uint16_t pixel, int& r, int& g, int& b) {
    int r5 = (pixel >> 11) & 31, g6 = (pixel >> 5) & 63, b5 = pixel & 31;
    r = (r5 << 3) | (r5 >> 2);
    g = (g6 << 2) | (g6 >> 4);
    b = (b5 << 3) | (b5 >> 2);
}

uint16_t BlendPixel(uint16_t src, uint16_t dst, int alpha) {
    alpha = std::clamp(alpha, 0, 255);
    const int inv = 255 - alpha;
    int r = (((src >> 11) & 31) * alpha + ((dst >> 11) & 31) * inv) / 256;
    int g = (((src >> 5) & 63) * alpha + ((dst >> 5) & 63) * inv) / 256;
    int b = ((src & 31) * alpha + (dst & 31) * inv) / 256;
    return uint16_t((r << 11) | (g << 5) | b);
}

void TDirectDrawSurface::SetSize(int width, int height) {
    FWidth = std::max(0, width);
    FHeight = std::max(0, height);
    FPixels.assign(size_t(FWidth) * size_t(FHeight), 0);
}

uint16_t TDirectDrawSurface::Pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= FWidth || y >= FHeight) return 0;
    return FPixels[size_t(y) * FWidth + x];
}

void TDirectDrawSurface::SetPixel(int x, int y, uint16_t p) {
    if (x < 0 || y < 0 || x >= FWidth || y >= FHeight) return;
    FPixels[size_t(y) * FWidth + x] = p;
}

void TDirectDrawSurface::Fill(uint16_t pixel) { std::fill(FPixels.begin(), FPixels.end(), pixel); }

static bool ClipTo(TRect& r, int w, int h) {
    r.Left = std::max(r.Left, 0);
    r.Top = std::max(r.Top, 0);
    r.Right = std::min(r.Right, w);
    r.Bottom = std::min(r.Bottom, h);
    return r.Left < r.Right && r.Top < r.Bottom;
}

void TDirectDrawSurface::FillRect(const TRect& rect, uint16_t pixel) {
    TRect r = rect;
    if (!ClipTo(r, FWidth, FHeight)) return;
    for (int y = r.Top; y < r.Bottom; ++y)
        std::fill_n(&FPixels[size_t(y) * FWidth + r.Left], r.Width(), pixel);
}

void TDirectDrawSurface::FillRectAlpha(const TRect& rect, uint16_t pixel, int alpha) {
    TRect r = rect;
    if (!ClipTo(r, FWidth, FHeight)) return;
    for (int y = r.Top; y < r.Bottom; ++y) {
        uint16_t* row = &FPixels[size_t(y) * FWidth];
        for (int x = r.Left; x < r.Right; ++x) row[x] = BlendPixel(pixel, row[x], alpha);
    }
}

void TDirectDrawSurface::Draw(int x, int y, const TRect& srcRect, const TDirectDrawSurface& src, bool transparent) {
    TRect s = srcRect;
    // Clip the source to its own surface, moving the destination along.
    if (s.Left < 0) { x -= s.Left; s.Left = 0; }
    if (s.Top < 0) { y -= s.Top; s.Top = 0; }
    s.Right = std::min(s.Right, src.FWidth);
    s.Bottom = std::min(s.Bottom, src.FHeight);
    // Then the destination to this surface.
    if (x < 0) { s.Left -= x; x = 0; }
    if (y < 0) { s.Top -= y; y = 0; }
    s.Right = std::min(s.Right, s.Left + (FWidth - x));
    s.Bottom = std::min(s.Bottom, s.Top + (FHeight - y));
    if (s.Left >= s.Right || s.Top >= s.Bottom) return;
    const uint16_t key = src.FKey;
    const int w = s.Width();
    for (int row = 0; row < s.Height(); ++row) {
        const uint16_t* sp = &src.FPixels[size_t(s.Top + row) * src.FWidth + s.Left];
        uint16_t* dp = &FPixels[size_t(y + row) * FWidth + x];
        if (!transparent) {
            std::copy_n(sp, w, dp);
        } else {
            for (int i = 0; i < w; ++i)
                if (sp[i] != key) dp[i] = sp[i];
        }
    }
}

// Shared body of the scaled draws: maps every destination pixel inside both surfaces to a source pixel.
template <class Put>
static void ScaledBlit(TDirectDrawSurface& dst, const TRect& destRect, const TRect& srcRect,
                       const TDirectDrawSurface& src, Put put) {
    const int dw = destRect.Width(), dh = destRect.Height();
    const int sw = srcRect.Width(), sh = srcRect.Height();
    if (dw <= 0 || dh <= 0 || sw <= 0 || sh <= 0) return;
    TRect clip = destRect;
    if (!ClipTo(clip, dst.Width(), dst.Height())) return;
    if (dw == sw && dh == sh) {
        // Unscaled: one source pixel per destination pixel, no division per pixel.
        const int ox = srcRect.Left - destRect.Left, oy = srcRect.Top - destRect.Top;
        clip.Left = std::max(clip.Left, -ox);
        clip.Top = std::max(clip.Top, -oy);
        clip.Right = std::min(clip.Right, src.Width() - ox);
        clip.Bottom = std::min(clip.Bottom, src.Height() - oy);
        for (int y = clip.Top; y < clip.Bottom; ++y) {
            const uint16_t* srow = src.Bits() + size_t(y + oy) * src.Width() + ox;
            uint16_t* drow = dst.Bits() + size_t(y) * dst.Width();
            for (int x = clip.Left; x < clip.Right; ++x) put(drow[x], srow[x]);
        }
        return;
    }
    for (int y = clip.Top; y < clip.Bottom; ++y) {
        const int sy = srcRect.Top + int((int64_t(y - destRect.Top) * sh) / dh);
        if (sy < 0 || sy >= src.Height()) continue;
        const uint16_t* srow = src.Bits() + size_t(sy) * src.Width();
        uint16_t* drow = dst.Bits() + size_t(y) * dst.Width();
        for (int x = clip.Left; x < clip.Right; ++x) {
            const int sx = srcRect.Left + int((int64_t(x - destRect.Left) * sw) / dw);
            if (sx < 0 || sx >= src.Width()) continue;
            put(drow[x], srow[sx]);
        }
    }
}

void TDirectDrawSurface::StretchDraw(const TRect& destRect, const TRect& srcRect, const TDirectDrawSurface& src,
                                     bool transparent) {
    const uint16_t key = src.FKey;
    ScaledBlit(*this, destRect, srcRect, src, [&](uint16_t& d, uint16_t s) {
        if (!transparent || s != key) d = s;
    });
}

void TDirectDrawSurface::DrawAlpha(const TRect& destRect, const TRect& srcRect, const TDirectDrawSurface& src,
                                   bool transparent, int alpha) {
    const uint16_t key = src.FKey;
    ScaledBlit(*this, destRect, srcRect, src, [&](uint16_t& d, uint16_t s) {
        if (!transparent || s != key) d = BlendPixel(s, d, alpha);
    });
}
