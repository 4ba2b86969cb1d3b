// A level load on the test data set, from the data directory and from the AES-encrypted archive built
// from the same files, with the loading bar connected as the frame loop connects it; and the opening
// of that archive, which the game does once.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "bench_data.h"
#include "engine/data_access.h"
#include "platform/archive.h"
#include "support/zip_writer.h"

namespace {

namespace fs = std::filesystem;

// The archive holds the test data set's files, in the directory's order, under the built-in password.
const std::string& BenchArchive() {
    static const std::string path = [] {
        const fs::path data = BenchDataDir();
        const fs::path archive = data.parent_path().parent_path() / "zarnock-bench-data.dat";
        TZipEntries entries;
        for (const auto& file : fs::directory_iterator(data)) {
            std::ifstream in(file.path(), std::ios::binary);
            entries.push_back({file.path().filename().string(),
                               std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {})});
        }
        WriteZip(archive.string(), entries, BuiltInArchivePassword());
        return archive.string();
    }();
    return path;
}

void LoadLevels(benchmark::State& state, const std::string& archive, const std::string& dataPath) {
    const int levelNo = int(state.range(0));
    ArchiveName = archive;
    ArchivePassword = BuiltInArchivePassword();
    DataPath = dataPath;
    TBenchLevel bench;
    TLevel& level = *bench.level;
    // The game opens its archive once, at start (BM_OpenArchive measures that): open it before timing.
    if (!archive.empty()) benchmark::DoNotOptimize(ArchiveReadable(archive.c_str(), ArchivePassword.c_str()));
    for (auto _ : state) {
        LoadProgress = [&level](int32_t bytes) { level.ShowLoadProgress(bytes); };
        level.LoadLevel(levelNo, DataPath);
        LoadProgress = nullptr;
        state.PauseTiming();
        level.UnloadLevel();
        state.ResumeTiming();
    }
    ArchiveName.clear();
    DataPath.clear();
}

void BM_LoadLevelFromDirectory(benchmark::State& state) {
    LoadLevels(state, "", BenchDataDir());
}

void BM_LoadLevelFromArchive(benchmark::State& state) {
    LoadLevels(state, BenchArchive(), "");
}

// What the archive costs once, at start: the walk that indexes it and decodes every entry.
void BM_OpenArchive(benchmark::State& state) {
    const std::string& path = BenchArchive();
    for (auto _ : state) {
        TArchive archive;
        benchmark::DoNotOptimize(archive.Open(path, BuiltInArchivePassword()));
    }
}

BENCHMARK(BM_LoadLevelFromDirectory)->Arg(1)->Arg(7)->Arg(12)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadLevelFromArchive)->Arg(1)->Arg(7)->Arg(12)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenArchive)->Unit(benchmark::kMillisecond);

}  // namespace
