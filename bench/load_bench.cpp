// The game's start-up and a level load on the test data set, each from the data directory and from the
// AES-encrypted archive built from the same files. Start-up is what the main window does before the first
// frame: choose and open the data source, load the menu's sprites, the music and the sounds. A level load
// runs with the loading bar connected as the frame loop connects it: the first one after start-up, and
// one repeated with the game started once.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <thread>

#include "bench_data.h"
#include "engine/audio.h"
#include "engine/data_access.h"
#include "frontend/game_menu.h"
#include "platform/archive.h"
#include "platform/dx_input.h"
#include "support/zip_writer.h"

namespace {

namespace fs = std::filesystem;

// The run's directory holds "data/" and, in "arc/", the archive "zarnock.dat" with the data set's files in
// the directory's order under the built-in password: the game started in the run's directory finds the
// data directory, started in "arc/" the archive.
const fs::path& ArchiveDir() {
    static const fs::path dir = [] {
        const fs::path data = BenchDataDir();
        const fs::path d = BenchRunDir() / "arc";
        fs::create_directories(d);
        TZipEntries entries;
        for (const auto& file : fs::directory_iterator(data)) {
            std::ifstream in(file.path(), std::ios::binary);
            entries.push_back({file.path().filename().string(),
                               std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {})});
        }
        WriteZip((d / "zarnock.dat").string(), entries, BuiltInArchivePassword());
        return d;
    }();
    return dir;
}

const std::string& BenchArchive() {
    static const std::string path = (ArchiveDir() / "zarnock.dat").string();
    return path;
}

// The working directory for the time of a benchmark.
struct TWorkingDir {
    fs::path Old = fs::current_path();
    explicit TWorkingDir(const fs::path& Dir) { fs::current_path(Dir); }
    ~TWorkingDir() {
        std::error_code ec;
        fs::current_path(Old, ec);
    }
};

// What the main window does before its first frame: choose and open the data source, name the music
// and the sounds to the data reader, load the menu's sprites, the music and the sounds. The menu and the audio are released by FinishStartUp.
std::unique_ptr<TGameMenu> StartGame(TDXDraw& dx, TDXInput& input) {
    ChooseDataSource();
    ArchivePassword = BuiltInArchivePassword();
    if (!MissingDataMessage().empty()) return nullptr;
    auto menu = std::make_unique<TGameMenu>(&dx, &input);
    HintAudioFiles(DataPath);
    menu->LoadSprites(DataPath);
    benchmark::DoNotOptimize(InitAudio(DataPath));
    return menu;
}

void FinishStartUp(std::unique_ptr<TGameMenu>& menu) {
    menu.reset();
    FreeAudio();
}

void StartUp(benchmark::State& state, const fs::path& workingDir) {
    BenchDataDir();
    ArchiveDir();
    TWorkingDir here(workingDir);
    TDXDraw dx;
    dx.Initialize();
    TDXInput input;
    for (auto _ : state) {
        auto menu = StartGame(dx, input);
        if (!menu) {
            state.SkipWithError("no data");
            break;
        }
        state.PauseTiming();
        FinishStartUp(menu);
        CloseArchive();
        state.ResumeTiming();
    }
    ArchiveName.clear();
    DataPath.clear();
}

void BM_StartUpFromDirectory(benchmark::State& state) { StartUp(state, BenchRunDir()); }

void BM_StartUpFromArchive(benchmark::State& state) { StartUp(state, ArchiveDir()); }

void LoadLevel(TLevel& level, int levelNo) {
    LoadProgress = [&level](int32_t bytes) { level.ShowLoadProgress(bytes); };
    level.LoadLevel(levelNo, DataPath);
    LoadProgress = nullptr;
}

// A level loaded again and again with the data source chosen and opened once, before timing.
void LoadLevels(benchmark::State& state, const fs::path& workingDir) {
    const int levelNo = int(state.range(0));
    BenchDataDir();
    ArchiveDir();
    TWorkingDir here(workingDir);
    TBenchLevel bench;
    TLevel& level = *bench.level;
    TDXInput input;
    auto menu = StartGame(bench.dx, input);
    if (!menu) state.SkipWithError("no data");
    FinishStartUp(menu);
    // The first load after start-up is its own benchmark.
    LoadLevel(level, levelNo);
    level.UnloadLevel();
    for (auto _ : state) {
        LoadLevel(level, levelNo);
        state.PauseTiming();
        level.UnloadLevel();
        state.ResumeTiming();
    }
    CloseArchive();
    ArchiveName.clear();
    DataPath.clear();
}

void BM_LoadLevelFromDirectory(benchmark::State& state) { LoadLevels(state, BenchRunDir()); }

void BM_LoadLevelFromArchive(benchmark::State& state) { LoadLevels(state, ArchiveDir()); }

// The game's first level load: the game started (the archive opened, the menu and the audio loaded),
// then the level loaded after the second argument's milliseconds in the menu: at once, while whatever
// start-up set going in the background may still run, or after as long as a quick player stays there.
void FirstLoad(benchmark::State& state, const fs::path& workingDir) {
    const int levelNo = int(state.range(0));
    const auto inMenu = std::chrono::milliseconds(state.range(1));
    BenchDataDir();
    ArchiveDir();
    TWorkingDir here(workingDir);
    TBenchLevel bench;
    TLevel& level = *bench.level;
    TDXInput input;
    for (auto _ : state) {
        state.PauseTiming();
        CloseArchive();
        auto menu = StartGame(bench.dx, input);
        if (!menu) {
            state.SkipWithError("no data");
            break;
        }
        std::this_thread::sleep_for(inMenu);
        FinishStartUp(menu);
        state.ResumeTiming();
        LoadLevel(level, levelNo);
        state.PauseTiming();
        level.UnloadLevel();
        state.ResumeTiming();
    }
    CloseArchive();
    ArchiveName.clear();
    DataPath.clear();
}

void BM_FirstLoadLevelFromDirectory(benchmark::State& state) { FirstLoad(state, BenchRunDir()); }

void BM_FirstLoadLevelFromArchive(benchmark::State& state) { FirstLoad(state, ArchiveDir()); }

// The archive's opening alone.
void BM_OpenArchive(benchmark::State& state) {
    const std::string& path = BenchArchive();
    for (auto _ : state) {
        TArchive archive;
        benchmark::DoNotOptimize(archive.Open(path, BuiltInArchivePassword()));
    }
}

BENCHMARK(BM_StartUpFromDirectory)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartUpFromArchive)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadLevelFromDirectory)->Arg(1)->Arg(7)->Arg(12)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadLevelFromArchive)->Arg(1)->Arg(7)->Arg(12)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FirstLoadLevelFromDirectory)->Args({1, 0})->Args({7, 0})->Args({12, 0})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FirstLoadLevelFromArchive)
    ->Args({1, 0})
    ->Args({7, 0})
    ->Args({12, 0})
    ->Args({7, 300})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenArchive)->Unit(benchmark::kMillisecond);

}  // namespace
