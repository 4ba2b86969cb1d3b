// The heaviest frame level 7 can show: the explosion pool full, every shot, enemy-shot and missile slot
// taken and every enemy pool of the level full, all of it on screen. Rebuilt before each frame (outside
// the timing) through the objects' own Reset, Spawn, AddShot, FireMissile, AddEnemyShot and AddExplosion.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "bench_data.h"
#include "enemies/enemy_missile.h"
#include "enemies/homing_fliers.h"
#include "enemies/patrollers.h"
#include "enemies/sine_fliers.h"
#include "enemies/vehicles.h"
#include "enemies/wandering_fliers.h"
#include "engine/geometry.h"
#include "engine/sprite_set.h"
#include "engine/tile_map.h"
#include "frame/zkmain.h"
#include "game/explode.h"
#include "game/jewels.h"
#include "game/level.h"
#include "game/player.h"
#include "game/weapons.h"
#include "platform/surface.h"

namespace {

// Positions spread over the screen, the same every frame.
struct TSpread {
    uint32_t State = 12345;
    int Next(int n) {
        State = State * 1103515245u + 12345u;
        return int((State >> 8) % uint32_t(n));
    }
};

template <class Pool, class SpawnOne>
int FillPool(Pool* P, TSpread& s, int sx, int sy, SpawnOne spawn) {
    if (!P) return 0;
    P->Reset();
    for (int i = 0; i < Pool::LiveLimit; ++i) spawn(*P, sx + 20 + s.Next(520), sy + 20 + s.Next(360));
    return P->Count;
}

// Fills every pool; returns the live enemies.
int BuildHeavyFrame(const TLevel& level) {
    TSpread s;
    const int sx = level.Maps->ScrollX, sy = level.Maps->ScrollY;
    Player.Health = 100;
    Player.Hurt = false;
    for (int32_t& j : Player.Jewels) j = 0;
    Jewel->Reset();

    Explode->Reset();
    for (int i = 0; i < TExplode::MaxParticles; ++i)
        Explode->AddExplosion(sx + s.Next(600), sy + s.Next(440), s.Next(3) - 1, -s.Next(3), i % 5, 0);

    Weapon->Reset();
    for (int i = 0; i < MaxShots; ++i) Weapon->AddShot(sx + s.Next(600), sy + s.Next(460), 8, 0, i % 5, 1);
    for (int i = 0; i < MaxMissiles; ++i) Weapon->FireMissile(sx + s.Next(600), sy + s.Next(440), (i * 2) % 32, 1);
    for (int i = 0; i < MaxEnemyShots; ++i)
        Weapon->AddEnemyShot(sx + s.Next(600), sy + s.Next(460), -2, 1, i % 4, 1, 2, 2, 4, 4);

    int live = 0;
    live += FillPool(Rhinoman2, s, sx, sy, [](auto& p, int x, int y) { p.Spawn(x, y, 1, 100, 1, 0); });
    live += FillPool(HornetMech, s, sx, sy, [](auto& p, int x, int y) { p.Spawn(x, y, 1); });
    live += FillPool(CrabMech, s, sx, sy, [](auto& p, int x, int y) { p.Spawn(x, y, 8, 1); });
    live += FillPool(Blobpod, s, sx, sy, [](auto& p, int x, int y) { p.Spawn(x, y, 1); });
    live += FillPool(BigRocket, s, sx, sy, [](auto& p, int x, int y) { p.Spawn(x, y, 2, 1); });
    live += FillPool(Speeder, s, sx, sy, [](auto& p, int x, int y) { p.Spawn(x, y, 2, 1); });
    live += FillPool(Gbotcarrier, s, sx, sy, [](auto& p, int x, int y) { p.Spawn(x, y, 1); });
    live += FillPool(EHomingMissile, s, sx, sy, [](auto& p, int x, int y) { p.Spawn(x, y, 8, 1); });
    return live;
}

// Arg: the widest vectors the blits may use, in pixels (as far as the processor has them).
void BM_HeavyFrame(benchmark::State& state) {
    BlitVectorPixels = int(state.range(0));
    const std::string data = BenchDataDir();
    RandomState = 0;
    TBenchLevel bench;
    TLevel& level = *bench.level;
    level.LoadLevel(7, data);
    // Past the banner, into play.
    for (int i = 0; i < 120; ++i) level.Process();

    std::vector<double> frames;
    int live = 0, particles = 0;
    for (auto _ : state) {
        live = BuildHeavyFrame(level);
        particles = Explode->Count;
        const auto t0 = std::chrono::steady_clock::now();
        level.Process();
        const auto t1 = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(bench.dx.Surface.Bits());
        const double seconds = std::chrono::duration<double>(t1 - t0).count();
        state.SetIterationTime(seconds);
        frames.push_back(seconds * 1e6);
    }
    state.counters["median_us"] = Quantile(frames, 0.5);
    state.counters["p95_us"] = Quantile(frames, 0.95);
    state.counters["enemies"] = live;
    state.counters["particles"] = particles;
    BlitVectorPixels = 32;
}
BENCHMARK(BM_HeavyFrame)
    ->ArgName("vectors")
    ->Arg(32)
    ->Arg(16)
    ->Arg(8)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->MinTime(2.0);

}  // namespace
