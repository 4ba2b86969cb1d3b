// A main window on a headless display with recording doubles for everything it drives.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/audio.h"
#include "engine/data_access.h"
#include "engine/input_actions.h"
#include "frame/zkmain.h"
#include "frontend/game_files.h"
#include "support/frame_doubles.h"
#include "support/temp_dir.h"

class FrameTest : public ::testing::Test {
protected:
    TempDir Dir{true};
    THeadlessWindow Window;
    CallLog Log;
    std::unique_ptr<TZarnockForm> Form;
    FakeGameMenu* Menu = nullptr;
    FakeSelectChar* Select = nullptr;
    FakeLevel* Lvl = nullptr;
    FakeIntro* Intr = nullptr;
    bool AudioStarts = true;

    void SetUp() override {
        // A data directory, so that the program finds data to run on.
        std::filesystem::create_directory(Dir.File("data"));
        ResetMainWindowGlobals();
        DataPath.clear();
        ArchiveName.clear();
        for (int a = 0; a < ActionCount; ++a) InputJustPressed[a] = InputPressed[a] = 0;
        MouseSteerEnabled = true;
        SetAudioObserver(
            [this](const char* what, int index, int) { Log.Add(std::string(what) + " " + std::to_string(index)); });
        Form = std::make_unique<TZarnockForm>(Window);
        Form->Factories.GameMenu = [this](TDXDraw*, TDXInput*) { return Menu = new FakeGameMenu(Log); };
        Form->Factories.SelectChar = [this](TDXDraw*) { return Select = new FakeSelectChar(Log); };
        Form->Factories.Level = [this](TDXDraw*) { return Lvl = new FakeLevel(Log); };
        Form->Factories.Intro = [this](TDXDraw*) { return Intr = new FakeIntro(Log); };
        Form->Factories.InitAudio = [this](const std::string&) {
            Log.Add("InitAudio");
            return AudioStarts;
        };
    }

    void TearDown() override {
        Form.reset();
        SetAudioObserver(nullptr);
        ResetMainWindowGlobals();
    }

    // FormCreate and the display's initialisation, as at program start; the log starts empty.
    void Start() {
        Form->FormCreate();
        Form->FormShow();
        Log.Clear();
    }

    // One frame of the frame timer.
    void Frame() { Form->DXTimer1Timer(); }
};
