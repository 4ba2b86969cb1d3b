// The test data set the level benchmarks load, written once per run into the temporary directory.
#pragma once
#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/sprite_set.h"
#include "engine/window_globals.h"
#include "game/level.h"
#include "testdata.h"

inline const std::string& BenchDataDir() {
    static const std::string dir = [] {
        const std::string d = (std::filesystem::temp_directory_path() / "zarnock-bench-data").string() + "/";
        WriteTestData(d);
        return d;
    }();
    return dir;
}

// The value at fraction Q (0 to 1) of the sorted samples.
inline double Quantile(std::vector<double> samples, double q) {
    if (samples.empty()) return 0;
    std::sort(samples.begin(), samples.end());
    const size_t i = std::min(samples.size() - 1, size_t(q * double(samples.size() - 1) + 0.5));
    return samples[i];
}

// A display with its scratch surfaces and a level with a new game for the first character, as the frame
// loop has them when a game starts; the level is unloaded and the surfaces freed at the end.
struct TBenchLevel {
    TDXDraw dx;
    std::unique_ptr<TLevel> level;
    TBenchLevel() {
        dx.Initialize();
        CreateScratchSurfaces(dx);
        SelectedCharacter = 0;
        level = std::make_unique<TLevel>(&dx);
        level->NewGame();
    }
    ~TBenchLevel() {
        level->UnloadLevel();
        FreeScratchSurfaces();
    }
    TBenchLevel(const TBenchLevel&) = delete;
    TBenchLevel& operator=(const TBenchLevel&) = delete;
};
