// Drawing sprites and a full map into the back buffer.
#include <benchmark/benchmark.h>

#include "engine/sprite_set.h"
#include "engine/tile_map.h"

namespace {

// A 64 x 32 picture of two 32 x 32 patterns with a magenta border.
void FillItem(TPictureCollectionItem& item, bool systemMemory) {
    // The picture holds two 32 x 32 patterns side by side, so its width is twice the pattern width
    // set below.
    item.Picture.SetSize(64, 32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 64; ++x) {
            // Taking x modulo 32 gives each pattern its own border: columns 0 to 3 and 28 to 31
            // are keyed, leaving a 24 x 24 opaque middle. At x = 35 the remainder is 3, still
            // border; at x = 36 it is 4, the first opaque column of the second pattern.
            const bool edge = (x % 32) < 4 || (x % 32) > 27 || y < 4 || y > 27;
            item.Picture.SetColor(x, y, edge ? RGBColor(255, 0, 255) : RGBColor(x * 4, y * 8, 90));
        }
    item.PatternWidth = item.PatternHeight = 32;
    item.SystemMemory = systemMemory;
    item.Transparent = true;
    item.TransparentColor = RGBColor(255, 0, 255);
    item.Restore();
}

void BM_SpriteDraw(benchmark::State& state) {
    const bool systemMemory = state.range(0) != 0;
    const int alpha = int(state.range(1));
    TDXDraw dx;
    dx.Initialize();
    CreateScratchSurfaces(dx);
    TVSprite sprite(&dx);
    FillItem(sprite.Lists[0].Add(), systemMemory);
    sprite.Alpha = alpha;
    for (auto _ : state) {
        for (int i = 0; i < 200; ++i) {
            // Places depend on i alone, so each iteration draws the same 200 sprites: i = 17 gives
            // 629 % 620 = 9 across and 901 % 460 = 441 down.
            sprite.Place((i * 37) % 620, (i * 53) % 460, 0, 0, i & 1);
            sprite.Draw();
        }
        benchmark::DoNotOptimize(dx.Surface.Bits());
    }
    // Counted in sprites, not passes, so the reported rate is sprites per second.
    state.SetItemsProcessed(state.iterations() * 200);
    FreeScratchSurfaces();
}
BENCHMARK(BM_SpriteDraw)->Args({0, 255})->Args({1, 255})->Args({0, 128})->Args({1, 128});

void BM_MapDraw(benchmark::State& state) {
    TDXDraw dx;
    dx.Initialize();
    TMaps map(&dx);
    TPictureCollectionItem& bg = map.ImageList.Add();
    bg.Picture.SetSize(640, 480);
    bg.Restore();
    FillItem(map.ImageList.Add(), false);
    TPictureCollectionItem& mirror = map.ImageList.Add();
    mirror.Picture.SetSize(640, 480);
    mirror.Restore();
    // The mirror picture is the third one added, hence index 2.
    map.MirrorIndex = 2;
    map.Width = 20000;
    map.Height = 2000;
    map.ObjectCount = MaxMapObjects;
    // Every object slot is used, 32 px apart in three repeating heights: object 4 lands at x =
    // 128, y = 432.
    for (int i = 0; i < MaxMapObjects; ++i) map.Objects[i] = TMapObject{i * 32, 400 + (i % 3) * 32, 0, 2, 4, 1};
    for (auto _ : state) {
        map.ScrollRight();
        map.Draw();
        benchmark::DoNotOptimize(dx.Surface.Bits());
    }
}
BENCHMARK(BM_MapDraw);

}  // namespace
