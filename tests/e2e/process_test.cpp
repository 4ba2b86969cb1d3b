// The real program, started headless with SDL's dummy drivers.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "support/temp_dir.h"

namespace {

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
        // The destroy path wrote the game's files.
        EXPECT_TRUE(dir.Exists("zarnock.cnf"));
        EXPECT_TRUE(dir.Exists("zarnock.hof"));
    }
}

}  // namespace
