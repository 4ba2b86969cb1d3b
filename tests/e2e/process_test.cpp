// The real program, started headless with SDL's dummy drivers.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "support/temp_dir.h"
#include "support/zip_writer.h"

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

// The game in Dir; its standard error goes to the file Errors when one is named. With no display
// to show them on, message boxes are written there.
pid_t StartGame(const std::string& dir, const std::string& errors = "", const char* audioDriver = "dummy") {
    const pid_t pid = fork();
    if (pid == 0) {
        if (chdir(dir.c_str()) != 0) _exit(126);
        if (!errors.empty()) {
            const int fd = open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (fd < 0 || dup2(fd, 2) < 0) _exit(126);
        }
        unsetenv("DISPLAY");
        unsetenv("WAYLAND_DISPLAY");
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", audioDriver, 1);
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
        std::filesystem::create_directory(dir.File("data"));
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

// Without data to run on, the game says so in one message box that names the working directory, what
// it looked for and how to run on the test data set, and ends through its destroy path.
TEST(Process, WithoutDataToRunOnSaysSoOnceAndEnds) {
    struct Case {
        const char* Name;
        std::function<void(const TempDir&)> Setup;
        const char* Says;
    };
    const Case cases[] = {
        {"empty directory", [](const TempDir&) {}, "No game data found in "},
        {"wrong password",
         [](const TempDir& d) {
             WriteZip(d.File("zarnock.dat"), {{"menu.spr", {1, 2, 3}}}, "not the password");
         },
         "cannot be read with the game's password"},
        {"not an archive", [](const TempDir& d) { d.Write("Zarnock.DAT", "PK but no archive"); }, "Zarnock.DAT"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TempDir dir, log;
        c.Setup(dir);
        const pid_t pid = StartGame(dir.Path(), log.File("stderr"));
        ASSERT_GT(pid, 0);
        const int status = WaitFor(pid, std::chrono::seconds(20));
        if (status == -1) kill(pid, SIGKILL), waitpid(pid, nullptr, 0);
        ASSERT_NE(status, -1) << "still running";
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 1);
        const std::vector<uint8_t> bytes = log.Read("stderr");
        const std::string errors(bytes.begin(), bytes.end());
        size_t boxes = 0;
        for (size_t at = errors.find("Error!: "); at != std::string::npos; at = errors.find("Error!: ", at + 1))
            ++boxes;
        EXPECT_EQ(boxes, 1u) << errors;
        const std::string here = std::filesystem::canonical(dir.Path()).string();
        for (const std::string& text :
             {std::string(c.Says), "The game looks in " + here + " for", std::string("\"zarnock.dat\""),
              std::string("\"data\""), std::string("\"bash run.sh\"")})
            EXPECT_NE(errors.find(text), std::string::npos) << text << " in: " << errors;
        EXPECT_EQ(dir.Read("zarnock.cnf"), DefaultSettingsFile());
        EXPECT_EQ(dir.Read("zarnock.hof"), DefaultHiScoreFile());
    }
}

// Without a sound device the game says "Error initializing audio!" and ends with the status run.sh
// recognises, its files written.
TEST(Process, WithoutASoundDeviceSaysSoAndEndsWithItsOwnStatus) {
    TempDir dir, log;
    std::filesystem::create_directory(dir.File("data"));
    const pid_t pid = StartGame(dir.Path(), log.File("stderr"), "no-such-audio-driver");
    ASSERT_GT(pid, 0);
    const int status = WaitFor(pid, std::chrono::seconds(20));
    if (status == -1) kill(pid, SIGKILL), waitpid(pid, nullptr, 0);
    ASSERT_NE(status, -1) << "still running";
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 3);
    const std::vector<uint8_t> bytes = log.Read("stderr");
    const std::string errors(bytes.begin(), bytes.end());
    EXPECT_NE(errors.find("Error initializing audio!"), std::string::npos) << errors;
    EXPECT_EQ(dir.Read("zarnock.cnf"), DefaultSettingsFile());
}

}  // namespace
