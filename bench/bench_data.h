// The test data set the level benchmarks load, written once per run into a directory of this run's own
// in the temporary directory, removed at exit.
#pragma once
#include <stdlib.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <memory>
#include <string>
#include <vector>

#include "engine/sprite_set.h"
#include "engine/window_globals.h"
#include "game/level.h"
#include "testdata.h"

// The run's own directory: made with a name no other run has, removed with all it holds at exit.
inline const std::filesystem::path& BenchRunDir() {
    static const std::filesystem::path dir = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "zarnock-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary directory");
        static std::string removed;
        removed = pattern;
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(removed, ec);
        });
        return std::filesystem::path(pattern);
    }();
    return dir;
}

// The test data set as the game's data directory "data/" in the run's directory (with the slash).
inline const std::string& BenchDataDir() {
    static const std::string dir = [] {
        const std::string d = (BenchRunDir() / "data").string() + "/";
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
