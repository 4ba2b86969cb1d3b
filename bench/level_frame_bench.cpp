// One frame of a loaded level on the test data set: map, every object of the level, head-up display.
#include <benchmark/benchmark.h>

#include <string>

#include "bench_data.h"
#include "engine/data_access.h"
#include "engine/sprite_set.h"
#include "frame/zkmain.h"
#include "game/level.h"

namespace {

void BM_LevelFrame(benchmark::State& state) {
    const int levelNo = int(state.range(0));
    const std::string data = BenchDataDir();
    TBenchLevel bench;
    TLevel& level = *bench.level;
    level.LoadLevel(levelNo, data);
    // Let the spawn script bring the level's first enemies.
    for (int i = 0; i < 120; ++i) level.Process();
    for (auto _ : state) {
        level.Process();
        benchmark::DoNotOptimize(bench.dx.Surface.Bits());
    }
}
BENCHMARK(BM_LevelFrame)->Arg(1)->Arg(7)->Arg(9)->Arg(12)->Unit(benchmark::kMicrosecond);

}  // namespace
