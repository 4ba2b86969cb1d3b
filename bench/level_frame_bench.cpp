// One frame of a loaded level on the test data set: map, every object of the level, head-up display.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "engine/data_access.h"
#include "engine/sprite_set.h"
#include "frame/zkmain.h"
#include "game/level.h"
#include "testdata.h"

namespace {

const std::string& DataDir() {
    static const std::string dir = [] {
        const std::string d = (std::filesystem::temp_directory_path() / "zarnock-bench-data").string() + "/";
        WriteTestData(d);
        return d;
    }();
    return dir;
}

void BM_LevelFrame(benchmark::State& state) {
    const int levelNo = int(state.range(0));
    const std::string data = DataDir();
    TDXDraw dx;
    dx.Initialize();
    CreateScratchSurfaces(dx);
    SelectedCharacter = 0;
    TLevel level(&dx);
    level.NewGame();
    level.LoadLevel(levelNo, data);
    // Let the spawn script bring the level's first enemies.
    for (int i = 0; i < 120; ++i) level.Process();
    for (auto _ : state) {
        level.Process();
        benchmark::DoNotOptimize(dx.Surface.Bits());
    }
    level.UnloadLevel();
    FreeScratchSurfaces();
}
BENCHMARK(BM_LevelFrame)->Arg(1)->Arg(7)->Arg(9)->Arg(12)->Unit(benchmark::kMicrosecond);

}  // namespace
