#include "platform/surface.h"

#include <algorithm>
#include <cstring>

void PixelToRGB(uint16_t pixel, int& r, int& g, int& b) {
    int r5 = (pixel >> 11) & 31, g6 = (pixel >> 5) & 63, b5 = pixel & 31;
    r = (r5 << 3) | (r5 >> 2);
    g = (g6 << 2) | (g6 >> 4);
    b = (b5 << 3) | (b5 >> 2);
}

namespace {

// Eight pixels at a time, in whatever vector registers the target has (two SSE2 halves, one NEON
// register, ...). Loads and stores go through memcpy, so rows need no alignment.
typedef uint16_t V8 __attribute__((vector_size(16)));

inline V8 Load(const uint16_t* p) {
    V8 v;
    std::memcpy(&v, p, sizeof v);
    return v;
}
inline void Store(uint16_t* p, V8 v) { std::memcpy(p, &v, sizeof v); }
inline V8 Splat(uint16_t x) { return V8{x, x, x, x, x, x, x, x}; }
// Src where it is not Key, else Dst.
inline V8 SelectKeyed(V8 src, V8 dst, V8 key) {
    const V8 keep = V8(src == key);
    return (dst & keep) | (src & ~keep);
}

// Pixel Count of a run: runs up to 64 pixels are done in at most four vectors from each end, the two
// halves overlapping, so the work of a run has no loop and few branches. Both copies below may do a
// pixel twice: the solid copy because source and destination never overlap, the keyed one because
// doing a pixel again gives the same result.
template <class Op>
inline void OverlappedRun(int n, Op op) {
    if (n > 64) {
        int i = 0;
        for (; i + 32 <= n; i += 32) op(i, 4);
        if (i < n) op(n - 32, 4);
    } else if (n > 32) {
        op(0, 4);
        op(n - 32, 4);
    } else if (n > 16) {
        op(0, 2);
        op(n - 16, 2);
    } else {
        op(0, 1);
        op(n - 8, 1);
    }
}

// A run without key pixels.
inline void CopySolid(uint16_t* d, const uint16_t* s, int n) {
    if (n >= 8) {
        if (n > 256) {
            std::memcpy(d, s, size_t(n) * 2);
            return;
        }
        OverlappedRun(n, [&](int at, int vectors) {
            for (int v = 0; v < vectors; ++v) Store(d + at + 8 * v, Load(s + at + 8 * v));
        });
    } else if (n >= 4) {
        std::memcpy(d, s, 8);
        std::memcpy(d + n - 4, s + n - 4, 8);
    } else if (n >= 2) {
        std::memcpy(d, s, 4);
        std::memcpy(d + n - 2, s + n - 2, 4);
    } else if (n == 1) {
        d[0] = s[0];
    }
}

// A run that may hold key pixels: every destination pixel is rewritten, with itself where the source
// is the key.
inline void CopyKeyed(uint16_t* d, const uint16_t* s, int n, uint16_t key) {
    if (n < 8) {
        for (int i = 0; i < n; ++i) d[i] = s[i] != key ? s[i] : d[i];
        return;
    }
    const V8 k = Splat(key);
    OverlappedRun(n, [&](int at, int vectors) {
        for (int v = 0; v < vectors; ++v) {
            uint16_t* dp = d + at + 8 * v;
            Store(dp, SelectKeyed(Load(s + at + 8 * v), Load(dp), k));
        }
    });
}

// Translucent runs. Keyed: key pixels of the source leave the destination as it is. The blend is not
// idempotent, so a tail shorter than a vector goes through a small buffer.
template <bool Keyed>
inline V8 BlendVector(V8 s, V8 d, V8 a, V8 ia, V8 k) {
    const V8 blended = Blend565<V8>(s, d, a, ia);
    if constexpr (Keyed) {
        const V8 keep = V8(s == k);
        return (d & keep) | (blended & ~keep);
    }
    return blended;
}

template <bool Keyed>
inline void BlendRun(uint16_t* d, const uint16_t* s, int n, int alpha, uint16_t key) {
    const V8 a = Splat(uint16_t(alpha)), ia = Splat(uint16_t(255 - alpha)), k = Splat(key);
    int i = 0;
    for (; i + 8 <= n; i += 8) Store(d + i, BlendVector<Keyed>(Load(s + i), Load(d + i), a, ia, k));
    if (i < n) {
        uint16_t sb[8] = {}, db[8] = {};
        const size_t rest = size_t(n - i) * 2;
        std::memcpy(sb, s + i, rest);
        std::memcpy(db, d + i, rest);
        Store(db, BlendVector<Keyed>(Load(sb), Load(db), a, ia, k));
        std::memcpy(d + i, db, rest);
    }
}

// The part of a blit that lands inside both surfaces: source (SX, SY), destination (DX, DY), W x H.
struct TBlitBox {
    int SX, SY, DX, DY, W, H;
};

// Clips source box SrcRect of a Src W x H surface, drawn with its top-left corner at (X, Y), to both
// surfaces. The sums are done in 64 bits: coordinates from data may be anywhere in 32 bits.
bool ClipBlit(int64_t x, int64_t y, const TRect& srcRect, int srcW, int srcH, int dstW, int dstH, TBlitBox& box) {
    int64_t l = srcRect.Left, t = srcRect.Top, r = srcRect.Right, b = srcRect.Bottom;
    // The source to its own surface, moving the destination along.
    if (l < 0) { x -= l; l = 0; }
    if (t < 0) { y -= t; t = 0; }
    r = std::min<int64_t>(r, srcW);
    b = std::min<int64_t>(b, srcH);
    // Then the destination to its surface.
    if (x < 0) { l -= x; x = 0; }
    if (y < 0) { t -= y; y = 0; }
    r = std::min(r, l + (dstW - x));
    b = std::min(b, t + (dstH - y));
    if (l >= r || t >= b) return false;
    box = TBlitBox{int(l), int(t), int(x), int(y), int(r - l), int(b - t)};
    return true;
}

bool ClipTo(TRect& r, int w, int h) {
    r.Left = std::max(r.Left, 0);
    r.Top = std::max(r.Top, 0);
    r.Right = std::min(r.Right, w);
    r.Bottom = std::min(r.Bottom, h);
    return r.Left < r.Right && r.Top < r.Bottom;
}

// Both boxes of a draw have the same size: it is unscaled. In 64 bits, as rectangles may come from data.
bool SameSize(const TRect& a, const TRect& b) {
    return int64_t(a.Right) - a.Left == int64_t(b.Right) - b.Left &&
           int64_t(a.Bottom) - a.Top == int64_t(b.Bottom) - b.Top;
}

// Key gaps shorter than this inside a row are drawn over (testing each pixel) rather than skipped:
// starting a new run costs more than testing that many pixels.
constexpr int MergeGap = 16;

}  // namespace

void TDirectDrawSurface::SetSize(int width, int height) {
    DropRuns();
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
    DropRuns();
    FPixels[size_t(y) * FWidth + x] = p;
}

void TDirectDrawSurface::BuildRuns() {
    DropRuns();
    FRuns.clear();
    FRunIndex.clear();
    // Run columns are 16-bit; a wider picture is drawn testing every pixel.
    if (Empty() || FWidth > 0xFFFF) return;
    const int blocks = (FWidth + RunBlock - 1) / RunBlock;
    FRunIndex.reserve(size_t(FHeight) * (blocks + 1));
    for (int y = 0; y < FHeight; ++y) {
        const uint16_t* row = &FPixels[size_t(y) * FWidth];
        const size_t first = FRuns.size();
        int x = 0;
        for (;;) {
            while (x < FWidth && row[x] == FKey) ++x;
            if (x >= FWidth) break;
            const int start = x;
            while (x < FWidth && row[x] != FKey) ++x;
            TRun* last = FRuns.size() > first ? &FRuns.back() : nullptr;
            if (last && start - last->End < MergeGap) {
                last->End = uint16_t(x);
                last->Mixed = 1;
            } else {
                FRuns.push_back(TRun{uint16_t(start), uint16_t(x), 0});
            }
        }
        size_t run = first;
        for (int b = 0; b < blocks; ++b) {
            while (run < FRuns.size() && FRuns[run].End <= b * RunBlock) ++run;
            FRunIndex.push_back(uint32_t(run));
        }
        FRunIndex.push_back(uint32_t(FRuns.size()));
    }
    FHasRuns = true;
}

template <class Solid, class Mixed>
void TDirectDrawSurface::ForRuns(int Y, int Left, int Right, Solid&& solid, Mixed&& mixed) const {
    if (!FHasRuns) {
        mixed(Left, Right - Left);
        return;
    }
    const int blocks = (FWidth + RunBlock - 1) / RunBlock;
    const uint32_t* index = &FRunIndex[size_t(Y) * (blocks + 1)];
    const TRun* end = FRuns.data() + index[blocks];
    for (const TRun* r = FRuns.data() + index[Left / RunBlock]; r < end && r->Start < Right; ++r) {
        if (r->End <= Left) continue;
        const int a = std::max<int>(r->Start, Left), b = std::min<int>(r->End, Right);
        if (r->Mixed)
            mixed(a, b - a);
        else
            solid(a, b - a);
    }
}

void TDirectDrawSurface::Fill(uint16_t pixel) {
    DropRuns();
    std::fill(FPixels.begin(), FPixels.end(), pixel);
}

void TDirectDrawSurface::FillRect(const TRect& rect, uint16_t pixel) {
    TRect r = rect;
    if (!ClipTo(r, FWidth, FHeight)) return;
    DropRuns();
    for (int y = r.Top; y < r.Bottom; ++y)
        std::fill_n(&FPixels[size_t(y) * FWidth + r.Left], r.Width(), pixel);
}

void TDirectDrawSurface::FillRectAlpha(const TRect& rect, uint16_t pixel, int alpha) {
    TRect r = rect;
    if (!ClipTo(r, FWidth, FHeight)) return;
    DropRuns();
    alpha = std::clamp(alpha, 0, 255);
    std::vector<uint16_t> src(size_t(r.Width()), pixel);
    for (int y = r.Top; y < r.Bottom; ++y)
        BlendRun<false>(&FPixels[size_t(y) * FWidth + r.Left], src.data(), r.Width(), alpha, 0);
}

void TDirectDrawSurface::Draw(int x, int y, const TRect& srcRect, const TDirectDrawSurface& src, bool transparent) {
    if (&src == this) {
        // Drawing a surface onto itself reads the picture as it was before the draw.
        const TDirectDrawSurface before = src;
        Draw(x, y, srcRect, before, transparent);
        return;
    }
    TBlitBox c;
    if (!ClipBlit(x, y, srcRect, src.FWidth, src.FHeight, FWidth, FHeight, c)) return;
    DropRuns();
    const uint16_t key = src.FKey;
    for (int row = 0; row < c.H; ++row) {
        const uint16_t* sp = &src.FPixels[size_t(c.SY + row) * src.FWidth];
        uint16_t* dp = &FPixels[size_t(c.DY + row) * FWidth + c.DX];
        if (!transparent) {
            std::memcpy(dp, sp + c.SX, size_t(c.W) * 2);
            continue;
        }
        src.ForRuns(
            c.SY + row, c.SX, c.SX + c.W, [&](int a, int n) { CopySolid(dp + (a - c.SX), sp + a, n); },
            [&](int a, int n) { CopyKeyed(dp + (a - c.SX), sp + a, n, key); });
    }
}

// Shared body of the scaled draws: maps every destination pixel inside both surfaces to a source pixel.
template <class Put>
static void ScaledBlit(TDirectDrawSurface& dst, const TRect& destRect, const TRect& srcRect,
                       const TDirectDrawSurface& src, Put put) {
    const int64_t dw = int64_t(destRect.Right) - destRect.Left, dh = int64_t(destRect.Bottom) - destRect.Top;
    const int64_t sw = int64_t(srcRect.Right) - srcRect.Left, sh = int64_t(srcRect.Bottom) - srcRect.Top;
    if (dw <= 0 || dh <= 0 || sw <= 0 || sh <= 0) return;
    TRect clip = destRect;
    if (!ClipTo(clip, dst.Width(), dst.Height())) return;
    uint16_t* bits = dst.Bits();
    for (int y = clip.Top; y < clip.Bottom; ++y) {
        // Unsigned: the step times the source size can pass 2^63, never 2^64.
        const int64_t sy = srcRect.Top + int64_t(uint64_t(int64_t(y) - destRect.Top) * uint64_t(sh) / uint64_t(dh));
        if (sy < 0 || sy >= src.Height()) continue;
        const uint16_t* srow = src.Bits() + size_t(sy) * src.Width();
        uint16_t* drow = bits + size_t(y) * dst.Width();
        for (int x = clip.Left; x < clip.Right; ++x) {
            const int64_t sx =
                srcRect.Left + int64_t(uint64_t(int64_t(x) - destRect.Left) * uint64_t(sw) / uint64_t(dw));
            if (sx < 0 || sx >= src.Width()) continue;
            put(drow[x], srow[sx]);
        }
    }
}

void TDirectDrawSurface::StretchDraw(const TRect& destRect, const TRect& srcRect, const TDirectDrawSurface& src,
                                     bool transparent) {
    if (&src == this) {
        const TDirectDrawSurface before = src;
        StretchDraw(destRect, srcRect, before, transparent);
        return;
    }
    if (SameSize(destRect, srcRect)) {
        if (destRect.Right > destRect.Left && destRect.Bottom > destRect.Top)
            Draw(destRect.Left, destRect.Top, srcRect, src, transparent);
        return;
    }
    const uint16_t key = src.FKey;
    ScaledBlit(*this, destRect, srcRect, src, [&](uint16_t& d, uint16_t s) {
        if (!transparent || s != key) d = s;
    });
}

void TDirectDrawSurface::DrawAlpha(const TRect& destRect, const TRect& srcRect, const TDirectDrawSurface& src,
                                   bool transparent, int alpha) {
    if (&src == this) {
        const TDirectDrawSurface before = src;
        DrawAlpha(destRect, srcRect, before, transparent, alpha);
        return;
    }
    alpha = std::clamp(alpha, 0, 255);
    const uint16_t key = src.FKey;
    if (!SameSize(destRect, srcRect)) {
        ScaledBlit(*this, destRect, srcRect, src, [&](uint16_t& d, uint16_t s) {
            if (!transparent || s != key) d = BlendPixel(s, d, alpha);
        });
        return;
    }
    if (destRect.Right <= destRect.Left || destRect.Bottom <= destRect.Top) return;
    TBlitBox c;
    if (!ClipBlit(destRect.Left, destRect.Top, srcRect, src.FWidth, src.FHeight, FWidth, FHeight, c)) return;
    DropRuns();
    for (int row = 0; row < c.H; ++row) {
        const uint16_t* sp = &src.FPixels[size_t(c.SY + row) * src.FWidth];
        uint16_t* dp = &FPixels[size_t(c.DY + row) * FWidth + c.DX];
        if (!transparent) {
            BlendRun<false>(dp, sp + c.SX, c.W, alpha, key);
            continue;
        }
        src.ForRuns(
            c.SY + row, c.SX, c.SX + c.W, [&](int a, int n) { BlendRun<false>(dp + (a - c.SX), sp + a, n, alpha, key); },
            [&](int a, int n) { BlendRun<true>(dp + (a - c.SX), sp + a, n, alpha, key); });
    }
}
