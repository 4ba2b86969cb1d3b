// The blits' vector code is all inlined (see BLIT_INLINE below): no vector crosses a call, so the
// calling convention of 32-byte vectors outside AVX code does not matter here.
#pragma GCC diagnostic ignored "-Wpsabi"

#include "platform/surface.h"

#include <algorithm>
#include <cstring>
#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

void PixelToRGB(uint16_t pixel, int& r, int& g, int& b) {
    int r5 = (pixel >> 11) & 31, g6 = (pixel >> 5) & 63, b5 = pixel & 31;
    r = (r5 << 3) | (r5 >> 2);
    g = (g6 << 2) | (g6 >> 4);
    b = (b5 << 3) | (b5 >> 2);
}

namespace {

// The blits work on vectors of pixels in whatever registers the target has: V8 is 8 pixels (SSE2,
// NEON), V16 is 16 pixels (AVX2, or two V8 halves). Loads and stores go through memcpy, so rows need
// no alignment. Every helper is forced inline, so that each one takes the instruction set of the row
// loop it is used in (see TSurfaceBlits).
#define BLIT_INLINE inline __attribute__((always_inline))
typedef uint16_t V8 __attribute__((vector_size(16)));
typedef uint16_t V16 __attribute__((vector_size(32)));
template <class V>
constexpr int Lanes = int(sizeof(V) / sizeof(uint16_t));

template <class V>
BLIT_INLINE V Load(const uint16_t* p) {
    V v;
    std::memcpy(&v, p, sizeof v);
    return v;
}
template <class V>
BLIT_INLINE void Store(uint16_t* p, V v) {
    std::memcpy(p, &v, sizeof v);
}
template <class V>
BLIT_INLINE V Splat(uint16_t x) {
    V v;
    for (int i = 0; i < Lanes<V>; ++i) v[i] = x;
    return v;
}
// The first lanes of V, as a narrower vector W.
template <class W, class V>
BLIT_INLINE W Part(V v) {
    W w;
    std::memcpy(&w, &v, sizeof w);
    return w;
}
// Dst where Src is the key, else Value.
template <class V>
BLIT_INLINE V UnlessKey(V src, V key, V dst, V value) {
    const V keep = V(src == key);
    return (dst & keep) | (value & ~keep);
}

// Works Op over the N pixels of a run (N at least one vector) a vector at a time: Op(Src, Dst) gives
// the new Dst. The last vector, which may overlap the one before, is loaded first: every vector is then
// worked out from the pixels as they were before the run, so the overlap is written twice with the
// same value, and no load waits on a store to part of it.
template <class V, class Op>
BLIT_INLINE void EachVector(uint16_t* d, const uint16_t* s, int n, const Op& op) {
    constexpr int L = Lanes<V>;
    const V lastS = Load<V>(s + n - L), lastD = Load<V>(d + n - L);
    int i = 0;
    for (; i + 2 * L <= n - L; i += 2 * L) {
        const V a = op(Load<V>(s + i), Load<V>(d + i));
        const V b = op(Load<V>(s + i + L), Load<V>(d + i + L));
        Store<V>(d + i, a);
        Store<V>(d + i + L, b);
    }
    for (; i < n - L; i += L) Store<V>(d + i, op(Load<V>(s + i), Load<V>(d + i)));
    Store<V>(d + n - L, op(lastS, lastD));
}

// A run without key pixels, copied without reading the destination. Up to four vectors it takes no
// loop: as many vectors from each end as cover it, overlapping in the middle (every load before any
// store); longer runs go to memcpy.
template <class V>
BLIT_INLINE void CopySolid(uint16_t* d, const uint16_t* s, int n) {
    constexpr int L = Lanes<V>;
    if (n > 4 * L) {
        std::memcpy(d, s, size_t(n) * 2);
    } else if (n > 2 * L) {
        const V a0 = Load<V>(s), a1 = Load<V>(s + L), b0 = Load<V>(s + n - 2 * L), b1 = Load<V>(s + n - L);
        Store<V>(d, a0), Store<V>(d + L, a1), Store<V>(d + n - 2 * L, b0), Store<V>(d + n - L, b1);
    } else if (n >= L) {
        const V a = Load<V>(s), b = Load<V>(s + n - L);
        Store<V>(d, a), Store<V>(d + n - L, b);
    } else if constexpr (L > 8) {
        CopySolid<V8>(d, s, n);
    } else if (n >= 4) {
        uint64_t a, b;
        std::memcpy(&a, s, 8);
        std::memcpy(&b, s + n - 4, 8);
        std::memcpy(d, &a, 8);
        std::memcpy(d + n - 4, &b, 8);
    } else {
        for (int i = 0; i < n; ++i) d[i] = s[i];
    }
}

// The steps of the runs that read the destination, worked out once per draw: Op(Src, Dst) on vectors
// of V or fewer lanes, One(Src, Dst) on single pixels. Structs rather than lambdas, so that they can be
// forced inline.
template <class V>
struct TSelectStep {
    V Key;
    uint16_t KeyPixel;
    explicit TSelectStep(uint16_t key) : Key(Splat<V>(key)), KeyPixel(key) {}
    // Dst where Src is the key, else Src.
    template <class W>
    BLIT_INLINE W operator()(W src, W dst) const {
        return UnlessKey(src, Part<W>(Key), dst, src);
    }
    BLIT_INLINE uint16_t One(uint16_t src, uint16_t dst) const { return src != KeyPixel ? src : dst; }
};

template <class V, bool Keyed>
struct TBlendStep {
    V Alpha, InvAlpha, Key;
    int AlphaValue;
    uint16_t KeyPixel;
    TBlendStep(int alpha, uint16_t key)
        : Alpha(Splat<V>(uint16_t(alpha))),
          InvAlpha(Splat<V>(uint16_t(255 - alpha))),
          Key(Splat<V>(key)),
          AlphaValue(alpha),
          KeyPixel(key) {}
    // The blend, or (Keyed) Dst where Src is the key.
    template <class W>
    BLIT_INLINE W operator()(W src, W dst) const {
        const W blended = Blend565<W>(src, dst, Part<W>(Alpha), Part<W>(InvAlpha));
        return Keyed ? UnlessKey(src, Part<W>(Key), dst, blended) : blended;
    }
    BLIT_INLINE uint16_t One(uint16_t src, uint16_t dst) const {
        return Keyed && src == KeyPixel ? dst : BlendPixel(src, dst, AlphaValue);
    }
};

// Works Step over a run of N pixels: in vectors of V, in 8-pixel vectors when the run is shorter than
// one of V, and pixel by pixel below 8.
template <class V, class Step>
BLIT_INLINE void StepRun(uint16_t* d, const uint16_t* s, int n, const Step& step) {
    if (n >= Lanes<V>) {
        EachVector<V>(d, s, n, step);
    } else if constexpr (Lanes<V> > 8) {
        StepRun<V8>(d, s, n, step);
    } else {
        for (int i = 0; i < n; ++i) d[i] = step.One(s[i], d[i]);
    }
}

// The part of a blit that lands inside both surfaces: source (SX, SY), destination (DX, DY), W x H.
struct TBlitBox {
    int SX, SY, DX, DY, W, H;
};

// Where row Row (counted from the box's top) and source column X of a blit are, in both surfaces.
struct TRowPointers {
    uint16_t* DstBase;
    const uint16_t* SrcBase;
    size_t DstPitch, SrcPitch;
    int SrcLeft;

    TRowPointers(TDirectDrawSurface& dst, const TDirectDrawSurface& src, const TBlitBox& c)
        : DstBase(dst.Bits() + size_t(c.DY) * dst.Width() + c.DX),
          SrcBase(src.Bits() + size_t(c.SY) * src.Width()),
          DstPitch(size_t(dst.Width())),
          SrcPitch(size_t(src.Width())),
          SrcLeft(c.SX) {}
    BLIT_INLINE uint16_t* Dst(int row, int x) const { return DstBase + size_t(row) * DstPitch + (x - SrcLeft); }
    BLIT_INLINE const uint16_t* Src(int row, int x) const { return SrcBase + size_t(row) * SrcPitch + x; }
};

// What the row loops do with the stretches of a row: Solid ones hold no key pixel, Mixed ones may.
template <class V>
struct TKeyedCopy {
    TRowPointers P;
    TSelectStep<V> Select;
    BLIT_INLINE void Solid(int row, int x, int n) const { CopySolid<V>(P.Dst(row, x), P.Src(row, x), n); }
    BLIT_INLINE void Mixed(int row, int x, int n) const { StepRun<V>(P.Dst(row, x), P.Src(row, x), n, Select); }
};

template <class V>
struct TKeyedBlend {
    TRowPointers P;
    TBlendStep<V, false> Blend;
    TBlendStep<V, true> KeyedBlend;
    BLIT_INLINE void Solid(int row, int x, int n) const { StepRun<V>(P.Dst(row, x), P.Src(row, x), n, Blend); }
    BLIT_INLINE void Mixed(int row, int x, int n) const { StepRun<V>(P.Dst(row, x), P.Src(row, x), n, KeyedBlend); }
};

// Clips source box SrcRect of a Src W x H surface, drawn with its top-left corner at (X, Y), to both
// surfaces. The sums are done in 64 bits: coordinates from data may be anywhere in 32 bits.
bool ClipBlit(int64_t x, int64_t y, const TRect& srcRect, int srcW, int srcH, int dstW, int dstH, TBlitBox& box) {
    int64_t l = srcRect.Left, t = srcRect.Top, r = srcRect.Right, b = srcRect.Bottom;
    // The source to its own surface, moving the destination along.
    if (l < 0) {
        x -= l;
        l = 0;
    }
    if (t < 0) {
        y -= t;
        t = 0;
    }
    r = std::min<int64_t>(r, srcW);
    b = std::min<int64_t>(b, srcH);
    // Then the destination to its surface.
    if (x < 0) {
        l -= x;
        x = 0;
    }
    if (y < 0) {
        t -= y;
        y = 0;
    }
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

// Keyed copies up to this wide are drawn row by row whole, testing every pixel: the same few vectors on
// every row beat looking up runs whose number and lengths change from row to row (with 8-pixel vectors
// too, where the runs' short copies cost more than the tests they save).
constexpr int NarrowBlit = 128;
// Keyed translucent draws cost more per pixel: with 8- and 16-pixel vectors skipping the key runs pays
// in narrow pictures too. With 32-pixel vectors the short stretches between the runs fall to narrower
// vectors, so narrow pictures are drawn whole there.
template <class V>
constexpr int NarrowBlend = Lanes<V> >= 32 ? NarrowBlit : 0;

// Key gaps shorter than this inside a row are drawn over (testing each pixel) rather than skipped:
// starting a new run costs more than testing that many pixels.
constexpr int MergeGap = 16;

#if defined(__x86_64__) || defined(__i386__)
#define BLIT_X86 1
#define BLIT_AVX512 __attribute__((target("avx512bw,avx512vl")))
typedef uint16_t V32 __attribute__((vector_size(64)));

// The widest vectors of the processor, in pixels, looked up once.
int WidestVectors() {
    static const int widest = [] {
        __builtin_cpu_init();
        if (__builtin_cpu_supports("avx512bw") && __builtin_cpu_supports("avx512vl")) return 32;
        return __builtin_cpu_supports("avx2") ? 16 : 8;
    }();
    return widest;
}

// A run of 32-pixel vectors with AVX-512, Keyed: the source's key pixels are left out of each store by
// its mask, so the run reads no destination pixel, and the tail is one more masked load and store.
template <bool Keyed>
BLIT_AVX512 BLIT_INLINE void MaskedRun(uint16_t* d, const uint16_t* s, int n, __m512i key) {
    int i = 0;
    for (; i + 32 <= n; i += 32) {
        const __m512i v = _mm512_loadu_si512(s + i);
        _mm512_mask_storeu_epi16(d + i, Keyed ? _mm512_cmpneq_epi16_mask(v, key) : __mmask32(~0u), v);
    }
    if (i < n) {
        const __mmask32 tail = __mmask32((1u << (n - i)) - 1);
        const __m512i v = _mm512_maskz_loadu_epi16(tail, s + i);
        _mm512_mask_storeu_epi16(d + i, Keyed ? tail & _mm512_cmpneq_epi16_mask(v, key) : tail, v);
    }
}

#else
int WidestVectors() { return 8; }
#endif

}  // namespace

int BlitVectorPixels = 32;

int BlitWidestVectors() { return WidestVectors(); }

// The row loops of the unscaled draws, once for each vector width.
struct TSurfaceBlits {
    // Op.Solid(Row, X, Count) for the stretches of box C's rows that hold no key pixel and
    // Op.Mixed(Row, X, Count) for those that may (Row counted from the box's top, X a source column);
    // without runs, or in a box up to Narrow pixels wide, every row is one mixed stretch.
    template <int Narrow, class Op>
    static BLIT_INLINE void ForRuns(const TDirectDrawSurface& src, const TBlitBox& c, const Op& op) {
        const int left = c.SX, right = c.SX + c.W;
        if (!src.FHasRuns || c.W <= Narrow) {
            for (int row = 0; row < c.H; ++row) op.Mixed(row, left, c.W);
            return;
        }
        const TDirectDrawSurface::TRun* runs = src.FRuns.data();
        const size_t pitch = size_t(src.FWidth + TDirectDrawSurface::RunBlock - 1) / TDirectDrawSurface::RunBlock + 1;
        const uint32_t* index = src.FRunIndex.data() + size_t(c.SY) * pitch;
        const size_t block = size_t(left / TDirectDrawSurface::RunBlock), last = pitch - 1;
        for (int row = 0; row < c.H; ++row, index += pitch) {
            const TDirectDrawSurface::TRun* end = runs + index[last];
            for (const TDirectDrawSurface::TRun* r = runs + index[block]; r < end; ++r) {
                int a = r->Start, b = r->End;
                if (a >= right) break;
                if (b <= left) continue;
                a = std::max(a, left);
                b = std::min(b, right);
                if (r->Mixed)
                    op.Mixed(row, a, b - a);
                else
                    op.Solid(row, a, b - a);
            }
        }
    }

    template <class V>
    static BLIT_INLINE void Keyed(const TDirectDrawSurface& src, const TBlitBox& c, const TRowPointers& p) {
        ForRuns<NarrowBlit>(src, c, TKeyedCopy<V>{p, TSelectStep<V>(src.FKey)});
    }
    template <class V>
    static BLIT_INLINE void Translucent(const TDirectDrawSurface& src, const TBlitBox& c, const TRowPointers& p,
                                        bool keyed, int alpha) {
        const TBlendStep<V, false> blend(alpha, src.FKey);
        if (keyed) {
            ForRuns<NarrowBlend<V>>(src, c, TKeyedBlend<V>{p, blend, TBlendStep<V, true>(alpha, src.FKey)});
        } else {
            for (int row = 0; row < c.H; ++row) StepRun<V>(p.Dst(row, c.SX), p.Src(row, c.SX), c.W, blend);
        }
    }

    static void KeyedV8(const TDirectDrawSurface& src, const TBlitBox& c, const TRowPointers& p) {
        Keyed<V8>(src, c, p);
    }
    static void TranslucentV8(const TDirectDrawSurface& src, const TBlitBox& c, const TRowPointers& p, bool keyed,
                              int alpha) {
        Translucent<V8>(src, c, p, keyed, alpha);
    }
#ifdef BLIT_X86
    __attribute__((target("avx2"))) static void KeyedV16(const TDirectDrawSurface& src, const TBlitBox& c,
                                                         const TRowPointers& p) {
        Keyed<V16>(src, c, p);
    }
    __attribute__((target("avx2"))) static void TranslucentV16(const TDirectDrawSurface& src, const TBlitBox& c,
                                                               const TRowPointers& p, bool keyed, int alpha) {
        Translucent<V16>(src, c, p, keyed, alpha);
    }
    BLIT_AVX512 static void KeyedV32(const TDirectDrawSurface& src, const TBlitBox& c, const TRowPointers& p) {
        // The masked stores make the runs needless: every row is one keyed run.
        const __m512i key = _mm512_set1_epi16(short(src.FKey));
        for (int row = 0; row < c.H; ++row) MaskedRun<true>(p.Dst(row, c.SX), p.Src(row, c.SX), c.W, key);
    }
    BLIT_AVX512 static void TranslucentV32(const TDirectDrawSurface& src, const TBlitBox& c, const TRowPointers& p,
                                           bool keyed, int alpha) {
        Translucent<V32>(src, c, p, keyed, alpha);
    }
#endif
    // Pixel by pixel, without runs or vectors.
    static void KeyedPlain(const TDirectDrawSurface& src, const TBlitBox& c, const TRowPointers& p) {
        const uint16_t key = src.FKey;
        for (int row = 0; row < c.H; ++row) {
            uint16_t* d = p.Dst(row, c.SX);
            const uint16_t* s = p.Src(row, c.SX);
            for (int i = 0; i < c.W; ++i)
                if (s[i] != key) d[i] = s[i];
        }
    }
    static void TranslucentPlain(const TDirectDrawSurface& src, const TBlitBox& c, const TRowPointers& p, bool keyed,
                                 int alpha) {
        const uint16_t key = src.FKey;
        for (int row = 0; row < c.H; ++row) {
            uint16_t* d = p.Dst(row, c.SX);
            const uint16_t* s = p.Src(row, c.SX);
            for (int i = 0; i < c.W; ++i)
                if (!keyed || s[i] != key) d[i] = BlendPixel(s[i], d[i], alpha);
        }
    }

    static int Vectors() { return std::min(WidestVectors(), BlitVectorPixels); }
    static void KeyedRows(const TDirectDrawSurface& src, const TBlitBox& c, const TRowPointers& p) {
        const int vectors = Vectors();
#ifdef BLIT_X86
        if (vectors >= 32) return KeyedV32(src, c, p);
        if (vectors >= 16) return KeyedV16(src, c, p);
#endif
        if (vectors >= 8) return KeyedV8(src, c, p);
        KeyedPlain(src, c, p);
    }
    static void TranslucentRows(const TDirectDrawSurface& src, const TBlitBox& c, const TRowPointers& p, bool keyed,
                                int alpha) {
        const int vectors = Vectors();
#ifdef BLIT_X86
        if (vectors >= 32) return TranslucentV32(src, c, p, keyed, alpha);
        if (vectors >= 16) return TranslucentV16(src, c, p, keyed, alpha);
#endif
        if (vectors >= 8) return TranslucentV8(src, c, p, keyed, alpha);
        TranslucentPlain(src, c, p, keyed, alpha);
    }
};

void TDirectDrawSurface::SetSize(int width, int height) {
    DropRuns();
    std::vector<TRun>().swap(FRuns);
    std::vector<uint32_t>().swap(FRunIndex);
    FWidth = std::max(0, width);
    FHeight = std::max(0, height);
    const size_t n = size_t(FWidth) * size_t(FHeight);
    if (FPixels.capacity() == n)
        std::fill(FPixels.begin(), FPixels.end(), 0);
    else
        std::vector<uint16_t>(n, 0).swap(FPixels);
}

uint64_t TDirectDrawSurface::HeldBytes() const {
    return FPixels.capacity() * sizeof(uint16_t) + FRuns.capacity() * sizeof(TRun) +
           FRunIndex.capacity() * sizeof(uint32_t);
}

uint64_t TDirectDrawSurface::MostBytes(int64_t width, int64_t height) {
    if (width <= 0 || height <= 0) return 0;
    const uint64_t w = uint64_t(width), h = uint64_t(height);
    uint64_t bytes = w * h * sizeof(uint16_t);
    if (w > 0xFFFF) return bytes;
    // Runs after the first in a row begin at least MergeGap key pixels after the one before; the run
    // table grows by doubling, so it may hold twice its runs. The row index is allocated to size.
    const uint64_t runsPerRow = 1 + (w - 1) / (MergeGap + 1);
    const uint64_t blocks = (w + RunBlock - 1) / RunBlock + 1;
    bytes += h * (2 * runsPerRow * sizeof(TRun) + blocks * sizeof(uint32_t));
    return bytes;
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

void TDirectDrawSurface::Fill(uint16_t pixel) {
    DropRuns();
    std::fill(FPixels.begin(), FPixels.end(), pixel);
}

void TDirectDrawSurface::FillRect(const TRect& rect, uint16_t pixel) {
    TRect r = rect;
    if (!ClipTo(r, FWidth, FHeight)) return;
    DropRuns();
    for (int y = r.Top; y < r.Bottom; ++y) std::fill_n(&FPixels[size_t(y) * FWidth + r.Left], r.Width(), pixel);
}

void TDirectDrawSurface::FillRectAlpha(const TRect& rect, uint16_t pixel, int alpha) {
    TRect r = rect;
    if (!ClipTo(r, FWidth, FHeight)) return;
    DropRuns();
    alpha = std::clamp(alpha, 0, 255);
    // A one-row source of the colour, drawn translucently into every row.
    TDirectDrawSurface src(r.Width(), 1);
    src.Fill(pixel);
    const TBlitBox c{0, 0, r.Left, r.Top, r.Width(), r.Height()};
    TRowPointers p(*this, src, c);
    p.SrcPitch = 0;
    TSurfaceBlits::TranslucentRows(src, c, p, false, alpha);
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
    const TRowPointers p(*this, src, c);
    if (!transparent) {
        for (int row = 0; row < c.H; ++row) std::memcpy(p.Dst(row, c.SX), p.Src(row, c.SX), size_t(c.W) * 2);
        return;
    }
    TSurfaceBlits::KeyedRows(src, c, p);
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
    TSurfaceBlits::TranslucentRows(src, c, TRowPointers(*this, src, c), transparent, alpha);
}
