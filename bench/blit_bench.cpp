// The game's keyed and translucent blits against SDL's on the same RGB565 pictures: SDL_BlitSurface with
// the colour key and RLE acceleration, and with the key, RLE and an alpha mod. BM_BlitSdl times SDL's
// blits, BM_Blit the game's; each times only its own. BM_Blit's counters: ratio = the game's time /
// SDL's (goal: 1 or less; SDL's time is BM_BlitSdl's, or, when that did not run, measured once beside),
// transparent = the share of keyed pixels in the picture. The vectors:1 rows are the plain per-pixel loops.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <map>
#include <tuple>
#include <vector>

#include "platform/image_list.h"

namespace {

using Clock = std::chrono::steady_clock;

const uint32_t Key = RGBColor(255, 0, 255);
// Each row runs this long at least, a fifth of the library's default, so that the 60 rows take well under
// a minute; every row still runs a few hundred iterations or more.
constexpr double MinSeconds = 0.2;

// Sprite-like: a sheet of 64 x 64 blobs (a disc with a hole off its centre), about 40 % of it key, in
// long runs. Noisy: every pixel keyed with a chance of 40 %, so runs are a few pixels long.
void MakePicture(TPictureCollectionItem& item, int w, int h, bool noisy) {
    item.Picture.SetSize(w, h);
    uint32_t seed = 7;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            bool keyed;
            if (noisy) {
                seed = seed * 1103515245u + 12345u;
                keyed = ((seed >> 16) % 100) < 40;
            } else {
                const int cx = x % 64 - 32, cy = y % 64 - 32;
                const int hx = cx - 6, hy = cy + 4;
                keyed = cx * cx + cy * cy > 870 || hx * hx + hy * hy < 9 * 9;
            }
            item.Picture.SetColor(x, y, keyed ? Key : RGBColor(x * 3 + 1, y * 5 + 2, (x ^ y) & 0x7F));
        }
    item.Transparent = true;
    item.TransparentColor = Key;
    item.Restore();
}

double TransparentShare(const TDirectDrawSurface& s) {
    size_t n = 0;
    const size_t total = size_t(s.Width()) * s.Height();
    for (size_t i = 0; i < total; ++i) n += s.Bits()[i] == s.TransparentPixel();
    return double(n) / double(total);
}

SDL_Surface* SdlCopy(const TDirectDrawSurface& s) {
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, s.Width(), s.Height(), 16, SDL_PIXELFORMAT_RGB565);
    for (int y = 0; y < s.Height(); ++y)
        std::memcpy(static_cast<uint8_t*>(out->pixels) + size_t(y) * out->pitch, s.Bits() + size_t(y) * s.Width(),
                    size_t(s.Width()) * 2);
    return out;
}

// One benchmark's set-up, from its first three args: picture (0: 64 x 64, 1: 640 x 480), noisy, alpha
// (255: the keyed blit, else translucent).
struct TBlitCase {
    bool Large, Noisy;
    int Alpha, W, H;
    TPictureCollectionItem Item;
    TDirectDrawSurface Dst{640, 480};
    // Places on the screen, at odd and even columns, every blit inside it.
    std::vector<SDL_Rect> Places;

    explicit TBlitCase(const benchmark::State& state)
        : Large(state.range(0) != 0),
          Noisy(state.range(1) != 0),
          Alpha(int(state.range(2))),
          W(Large ? 640 : 64),
          H(Large ? 480 : 64) {
        MakePicture(Item, W, H, Noisy);
        Dst.Fill(RGBToPixel(20, 40, 60));
        const int n = Large ? 1 : 64;
        for (int i = 0; i < n; ++i)
            Places.push_back(
                SDL_Rect{Large ? 0 : (i * 97 + 13) % (640 - W), Large ? 0 : (i * 61 + 7) % (480 - H), W, H});
    }
    std::tuple<bool, bool, int> Id() const { return {Large, Noisy, Alpha}; }
};

// SDL's copies of a case's pictures, keyed (and translucent) with RLE, the RLE copy built by a first blit.
struct TSdlBlit {
    SDL_Surface* Src;
    SDL_Surface* Dst;
    const std::vector<SDL_Rect>& Places;

    explicit TSdlBlit(const TBlitCase& c)
        : Src(SdlCopy(c.Item.Surface())), Dst(SdlCopy(c.Dst)), Places(c.Places) {
        SDL_SetColorKey(Src, SDL_TRUE, c.Item.Surface().TransparentPixel());
        if (c.Alpha != 255) {
            SDL_SetSurfaceBlendMode(Src, SDL_BLENDMODE_BLEND);
            SDL_SetSurfaceAlphaMod(Src, uint8_t(c.Alpha));
        }
        SDL_SetSurfaceRLE(Src, 1);
        Run();
    }
    ~TSdlBlit() {
        SDL_FreeSurface(Src);
        SDL_FreeSurface(Dst);
    }
    void Run() {
        for (SDL_Rect p : Places) SDL_BlitSurface(Src, nullptr, Dst, &p);
        benchmark::ClobberMemory();
    }
};

// SDL's seconds per iteration of each case, from the last run of its BM_BlitSdl.
std::map<std::tuple<bool, bool, int>, double>& SdlSeconds() {
    static std::map<std::tuple<bool, bool, int>, double> seconds;
    return seconds;
}

double Since(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

// Args: picture, noisy, alpha (see TBlitCase).
void BM_BlitSdl(benchmark::State& state) {
    const TBlitCase c(state);
    TSdlBlit sdl(c);
    const auto start = Clock::now();
    for (auto _ : state) sdl.Run();
    SdlSeconds()[c.Id()] = Since(start) / double(state.iterations());
    state.SetItemsProcessed(state.iterations() * int64_t(c.Places.size()));
}

// SDL's time for a case whose BM_BlitSdl did not run: a quarter of a second of its blits.
double MeasureSdl(const TBlitCase& c) {
    TSdlBlit sdl(c);
    int64_t n = 0;
    const auto start = Clock::now();
    do {
        sdl.Run();
        ++n;
    } while (Since(start) < 0.25);
    return Since(start) / double(n);
}

// Args: picture, noisy, alpha (see TBlitCase), vectors (pixels per vector at most: the processor's widest
// up to that; 1: the plain per-pixel loops).
void BM_Blit(benchmark::State& state) {
    TBlitCase c(state);
    BlitVectorPixels = int(state.range(3));
    const auto start = Clock::now();
    for (auto _ : state) {
        for (const SDL_Rect& p : c.Places) {
            if (c.Alpha == 255)
                c.Item.Draw(c.Dst, p.x, p.y, 0);
            else
                c.Item.DrawAlpha(c.Dst, Bounds(p.x, p.y, c.W, c.H), 0, c.Alpha);
        }
        benchmark::ClobberMemory();
    }
    const double game = Since(start) / double(state.iterations());
    BlitVectorPixels = 32;
    auto sdl = SdlSeconds().find(c.Id());
    if (sdl == SdlSeconds().end()) sdl = SdlSeconds().emplace(c.Id(), MeasureSdl(c)).first;
    state.counters["ratio"] = game / sdl->second;
    state.counters["transparent"] = TransparentShare(c.Item.Surface());
    state.SetItemsProcessed(state.iterations() * int64_t(c.Places.size()));
}
BENCHMARK(BM_BlitSdl)
    ->ArgNames({"large", "noisy", "alpha"})
    ->ArgsProduct({{0, 1}, {0, 1}, {255, 128, 200}})
    ->MinTime(MinSeconds)
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Blit)
    ->ArgNames({"large", "noisy", "alpha", "vectors"})
    ->ArgsProduct({{0, 1}, {0, 1}, {255, 128, 200}, {32, 16, 8, 1}})
    ->MinTime(MinSeconds)
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace
