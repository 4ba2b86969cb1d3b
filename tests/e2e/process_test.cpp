// The real program, started headless with SDL's dummy drivers.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "support/temp_dir.h"

namespace {

std::vector<uint8_t> Int32s(std::initializer_list<int32_t> values) {
    std::vector<uint8_t> out;
    for (int32_t v : values)
        for (int i = 0; i < 4; ++i) out.push_back(uint8_t(uint32_t(v) >> (8 * i)));
    return out;
}

// The files a first start writes: the default settings and bindings, ten entries "Rex Vantero" with 1000.
std::vector<uint8_t> DefaultSettingsFile() {
    return Int32s({0, 50, 12, 0, 0, 1, 2, 3, 5, 7, 4, 6, 8, 9, 0, 38, 40, 37, 39, 32, 13, 98, 99, 100, 101, 0});
}
std::vector<uint8_t> DefaultHiScoreFile() {
    std::vector<uint8_t> out;
    for (int i = 0; i < 10; ++i) {
        const std::string name = "Rex Vantero";
        out.push_back(uint8_t(name.size()));
        out.insert(out.end(), name.begin(), name.end());
        out.resize(out.size() + 32 - name.size(), 0);
    }
    for (int i = 0; i < 10; ++i) {
        const std::vector<uint8_t> score = Int32s({1000});
        out.insert(out.end(), score.begin(), score.end());
    }
    return out;
}

pid_t StartGame(const std::string& dir) {
    const pid_t pid = fork();
    if (pid == 0) {
        if (chdir(dir.c_str()) != 0) _exit(126);
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        execl(ZARNOCK_EXE, ZARNOCK_EXE, static_cast<char*>(nullptr));
        _exit(127);
    }
    return pid;
}

// Waits up to Timeout for the child; its wait status, or -1 when it is still running.
int WaitFor(pid_t pid, std::chrono::milliseconds timeout) {
    const auto end = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < end) {
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) return status;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return -1;
}

TEST(Process, EndsCleanlyWithinASecondOfATerminationSignal) {
    for (int sig : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(sig);
        TempDir dir;
        const pid_t pid = StartGame(dir.Path());
        ASSERT_GT(pid, 0);
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        ASSERT_EQ(WaitFor(pid, std::chrono::milliseconds(0)), -1) << "the game ended by itself";
        kill(pid, sig);
        const int status = WaitFor(pid, std::chrono::milliseconds(1000));
        if (status == -1) kill(pid, SIGKILL), waitpid(pid, nullptr, 0);
        ASSERT_NE(status, -1) << "still running a second after the signal";
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0);
        // The destroy path wrote the game's files, with their default bytes.
        EXPECT_EQ(dir.Read("zarnock.cnf"), DefaultSettingsFile());
        EXPECT_EQ(dir.Read("zarnock.hof"), DefaultHiScoreFile());
    }
}

}  // namespace
