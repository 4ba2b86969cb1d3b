// The game's keyed and translucent blits against SDL's on the same RGB565 pictures, in the same run:
// SDL_BlitSurface with the colour key and RLE acceleration, and with the key, RLE and an alpha mod.
// Counters: ratio = the game's time / SDL's (goal: 1 or less), vs_loop = the game's time / a plain
// per-pixel loop's, transparent = the share of keyed pixels in the picture.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/image_list.h"

namespace {

using Clock = std::chrono::steady_clock;

const uint32_t Key = RGBColor(255, 0, 255);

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

// The straightforward loops the blits must beat.
void PlainKeyed(TDirectDrawSurface& d, int x, int y, const TDirectDrawSurface& s) {
    const uint16_t key = s.TransparentPixel();
    for (int row = 0; row < s.Height(); ++row) {
        const uint16_t* sp = s.Bits() + size_t(row) * s.Width();
        uint16_t* dp = d.Bits() + size_t(y + row) * d.Width() + x;
        for (int i = 0; i < s.Width(); ++i)
            if (sp[i] != key) dp[i] = sp[i];
    }
}

void PlainAlpha(TDirectDrawSurface& d, int x, int y, const TDirectDrawSurface& s, int alpha) {
    const uint16_t key = s.TransparentPixel();
    for (int row = 0; row < s.Height(); ++row) {
        const uint16_t* sp = s.Bits() + size_t(row) * s.Width();
        uint16_t* dp = d.Bits() + size_t(y + row) * d.Width() + x;
        for (int i = 0; i < s.Width(); ++i)
            if (sp[i] != key) dp[i] = BlendPixel(sp[i], dp[i], alpha);
    }
}

// Args: picture (0: 64 x 64, 1: 640 x 480), noisy, alpha (255: the keyed blit, else translucent),
// vectors (pixels per vector at most: the processor's widest up to that).
void BM_Blit(benchmark::State& state) {
    const bool large = state.range(0) != 0;
    const bool noisy = state.range(1) != 0;
    const int alpha = int(state.range(2));
    BlitVectorPixels = int(state.range(3));
    const int w = large ? 640 : 64, h = large ? 480 : 64;

    TPictureCollectionItem item;
    MakePicture(item, w, h, noisy);
    const TDirectDrawSurface& src = item.Surface();
    TDirectDrawSurface dst(640, 480), loopDst(640, 480);
    dst.Fill(RGBToPixel(20, 40, 60));
    loopDst.Fill(RGBToPixel(20, 40, 60));

    SDL_Surface* sdlSrc = SdlCopy(src);
    SDL_Surface* sdlDst = SdlCopy(dst);
    SDL_SetColorKey(sdlSrc, SDL_TRUE, src.TransparentPixel());
    if (alpha != 255) {
        SDL_SetSurfaceBlendMode(sdlSrc, SDL_BLENDMODE_BLEND);
        SDL_SetSurfaceAlphaMod(sdlSrc, uint8_t(alpha));
    }
    SDL_SetSurfaceRLE(sdlSrc, 1);

    // Places on the screen, at odd and even columns, every blit inside it.
    std::vector<SDL_Rect> places;
    const int n = large ? 1 : 64;
    for (int i = 0; i < n; ++i)
        places.push_back(SDL_Rect{large ? 0 : (i * 97 + 13) % (640 - w), large ? 0 : (i * 61 + 7) % (480 - h), w, h});

    double game = 0, sdl = 0, loop = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        for (const SDL_Rect& p : places) {
            if (alpha == 255)
                item.Draw(dst, p.x, p.y, 0);
            else
                item.DrawAlpha(dst, Bounds(p.x, p.y, w, h), 0, alpha);
        }
        benchmark::ClobberMemory();
        const auto t1 = Clock::now();
        for (SDL_Rect p : places) SDL_BlitSurface(sdlSrc, nullptr, sdlDst, &p);
        benchmark::ClobberMemory();
        const auto t2 = Clock::now();
        for (const SDL_Rect& p : places) {
            if (alpha == 255)
                PlainKeyed(loopDst, p.x, p.y, src);
            else
                PlainAlpha(loopDst, p.x, p.y, src, alpha);
        }
        benchmark::ClobberMemory();
        const auto t3 = Clock::now();
        const double g = std::chrono::duration<double>(t1 - t0).count();
        game += g;
        sdl += std::chrono::duration<double>(t2 - t1).count();
        loop += std::chrono::duration<double>(t3 - t2).count();
        state.SetIterationTime(g);
    }
    state.counters["ratio"] = sdl > 0 ? game / sdl : 0;
    state.counters["vs_loop"] = loop > 0 ? game / loop : 0;
    state.counters["transparent"] = TransparentShare(src);
    state.SetItemsProcessed(state.iterations() * int64_t(places.size()));
    SDL_FreeSurface(sdlSrc);
    SDL_FreeSurface(sdlDst);
    BlitVectorPixels = 32;
}
BENCHMARK(BM_Blit)
    ->ArgNames({"large", "noisy", "alpha", "vectors"})
    ->ArgsProduct({{0, 1}, {0, 1}, {255, 128, 200}, {32, 16, 8}})
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace
