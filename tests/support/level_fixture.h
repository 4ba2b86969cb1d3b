// Shared set-up of the level tests: a headless display, the test data set written once per suite, the
// level object, and records of its steps, the music and sounds played and the messages shown.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio.h"
#include "engine/data_access.h"
#include "engine/geometry.h"
#include "engine/input_actions.h"
#include "engine/tile_map.h"
#include "frame/zkmain.h"
#include "frontend/game_files.h"
#include "game/level.h"
#include "game/player.h"
#include "platform/dx_draw.h"
#include "platform/message_box.h"
#include "support/temp_dir.h"
#include "testdata.h"

namespace level_fixture {

class LevelTest : public testing::Test {
protected:
    // The test data set, written once for the suite.
    static inline std::unique_ptr<TempDir> Data;
    static inline std::string Path;

    static void SetUpTestSuite() {
        Data = std::make_unique<TempDir>();
        WriteTestData(Data->Path());
        Path = Data->Path() + "/";
    }
    static void TearDownTestSuite() { Data.reset(); }

    TDXDraw DXDraw;
    std::unique_ptr<TLevel> Level;
    std::vector<std::string> Steps;
    std::vector<int> Music;
    std::vector<int> Sounds;
    std::vector<std::string> Messages;
    std::function<void(const std::string&, const std::string&)> OldMessageBox;

    void SetUp() override {
        ArchiveName.clear();
        LoadProgress = nullptr;
        DXDraw.Initialize();
        RandomState = 0;
        Player = {};
        PlayerAlive = true;
        Settings.Difficulty = 1;
        SelectedCharacter = 0;
        MouseSteerEnabled = true;
        MouseSteerActive = false;
        ScrollLockX = 0;
        ScrollLocked = false;
        SetAudioObserver([this](const char* what, int index, int) {
            (std::string(what) == "music" ? Music : Sounds).push_back(index);
        });
        OldMessageBox =
            SetMessageBoxHandler([this](const std::string& text, const std::string&) { Messages.push_back(text); });
        SetLevelTrace([this](const std::string& step) { Steps.push_back(step); });
        Level = std::make_unique<TLevel>(&DXDraw);
    }

    void TearDown() override {
        Level.reset();
        SetLevelTrace(nullptr);
        SetAudioObserver(nullptr);
        SetMessageBoxHandler(OldMessageBox);
        Player = {};
        Settings.Difficulty = 1;
        SelectedCharacter = -1;
        MouseSteerActive = false;
        CompleteX = 640;
        CompleteHold = 200;
        CrosshairBlink = 0;
    }

    // A new game on level N with the character given.
    void Start(int N, int Character = 0) {
        SelectedCharacter = Character;
        Level->NewGame();
        Level->LoadLevel(N, Path);
    }

    // The steps recorded with the given prefix ("create ", "load ", "process " ...), prefix removed.
    std::vector<std::string> StepsOf(const std::string& prefix) const {
        std::vector<std::string> out;
        for (const std::string& s : Steps)
            if (s.rfind(prefix, 0) == 0) out.push_back(s.substr(prefix.size()));
        return out;
    }
};

// Splits "A B C" into its words.
inline std::vector<std::string> Words(const std::string& text) {
    std::vector<std::string> out;
    size_t i = 0;
    while (i < text.size()) {
        const size_t j = text.find(' ', i);
        const size_t end = j == std::string::npos ? text.size() : j;
        if (end > i) out.push_back(text.substr(i, end - i));
        i = end + 1;
    }
    return out;
}

}  // namespace level_fixture
