// Recording doubles of the objects the main window drives, all writing into one call log.
#pragma once
#include <string>
#include <vector>

#include "engine/data_access.h"
#include "frontend/game_menu.h"
#include "frontend/intro.h"
#include "frontend/select_char.h"
#include "game/level.h"

// Stands in for the menu, character selection, intro and level objects, so that a test can script
// their answers and check the order in which they were driven. The overrides and destructors
// append a text entry to one shared log, so calls on different doubles form a single sequence. A
// test sets the public result fields, runs the code under test, then searches the log. The doubles
// hold the log by reference, and it must outlive them because their destruction writes to it too.
struct CallLog {
    std::vector<std::string> Calls;
    void Add(const std::string& s) { Calls.push_back(s); }
    bool Has(const std::string& s) const;
    int Count(const std::string& s) const;
    // Position of the first call S, or -1.
    int IndexOf(const std::string& s) const;
    void Clear() { Calls.clear(); }
};

class FakeGameMenu : public TGameMenu {
public:
    // Virtual calls made by the base constructor or destructor do not reach these overrides, so
    // they leave no entry.
    FakeGameMenu(CallLog& log) : TGameMenu(nullptr, nullptr), Log(log) {}
    ~FakeGameMenu() override { Log.Add("GameMenu.Destroy"); }
    CallLog& Log;
    // Returned unchanged on each call until the test assigns another value; with the defaults,
    // Handle_MainMenu logs its name and gives 2.
    int LogoResult = 0, MainMenuResult = 2, OptionsResult = 4, InfoResult = 5, HiScoresResult = 13;
    int Handle_Logo() override {
        Log.Add("Handle_Logo");
        return LogoResult;
    }
    int Handle_MainMenu() override {
        Log.Add("Handle_MainMenu");
        return MainMenuResult;
    }
    int Handle_Options() override {
        Log.Add("Handle_Options");
        return OptionsResult;
    }
    int Handle_Info() override {
        Log.Add("Handle_Info");
        return InfoResult;
    }
    int Handle_HiScores() override {
        Log.Add("Handle_HiScores");
        return HiScoresResult;
    }
    void DrawCursor(int, int) override { Log.Add("DrawCursor"); }
    // The path is part of the entry: "data/" gives "GameMenu.LoadSprites data/", and the prefix
    // keeps it apart from the same call on FakeSelectChar.
    void LoadSprites(const std::string& path) override { Log.Add("GameMenu.LoadSprites " + path); }
    void FreeSprites() override { Log.Add("GameMenu.FreeSprites"); }
    void LoadSettings() override { Log.Add("LoadSettings"); }
    void SaveSettings() override { Log.Add("SaveSettings"); }
    void LoadHiScores() override { Log.Add("LoadHiScores"); }
    void SaveHiScores() override { Log.Add("SaveHiScores"); }
};

class FakeSelectChar : public TSelectChar {
public:
    FakeSelectChar(CallLog& log) : TSelectChar(nullptr), Log(log) {}
    ~FakeSelectChar() override { Log.Add("SelectChar.Destroy"); }
    CallLog& Log;
    int Choice = -1;
    int Process() override {
        Log.Add("SelectChar.Process");
        return Choice;
    }
    void ToggleChoice() override { Log.Add("ToggleChoice"); }
    void LoadSprites(const std::string& path) override { Log.Add("SelectChar.LoadSprites " + path); }
    void FreeSprites() override { Log.Add("SelectChar.FreeSprites"); }
};

class FakeIntro : public TIntro {
public:
    FakeIntro(CallLog& log) : TIntro(nullptr), Log(log) {}
    ~FakeIntro() override { Log.Add("Intro.Destroy"); }
    CallLog& Log;
    bool IntroEnds = false, EndingEnds = false;
    // The path is dropped, so a test sees that loading was asked for but not from where.
    void LoadIntro(const std::string&) override { Log.Add("LoadIntro"); }
    void LoadEnding(const std::string&) override { Log.Add("LoadEnding"); }
    bool RunIntro() override {
        Log.Add("RunIntro");
        return IntroEnds;
    }
    bool RunEnding() override {
        Log.Add("RunEnding");
        return EndingEnds;
    }
    void Unload() override { Log.Add("Intro.Unload"); }
    void ResetFade() override { Log.Add("ResetFade"); }
};

class FakeLevel : public TLevel {
public:
    FakeLevel(CallLog& log) : TLevel(nullptr), Log(log) {}
    ~FakeLevel() override { Log.Add("Level.Destroy"); }
    CallLog& Log;
    // Set ExitLevel (and GameFinished) in the next Process.
    bool ExitOnProcess = false;
    void ShowLoadProgress(int32_t bytes) override { Log.Add("ShowLoadProgress " + std::to_string(bytes)); }
    void NewGame() override { Log.Add("NewGame"); }
    void LoadLevel(int level, const std::string&) override {
        Log.Add("LoadLevel " + std::to_string(level));
        // The callback may be empty, hence the check. It runs after the entry is added, so level 3
        // logs "LoadLevel 3" before anything the callback logs.
        if (LoadProgress) LoadProgress(100);
    }
    void UnloadLevel() override { Log.Add("UnloadLevel"); }
    void Process() override {
        Log.Add("Level.Process");
        // ExitOnProcess is not cleared here, so later calls raise ExitLevel again until the test
        // resets it.
        if (ExitOnProcess) ExitLevel = true;
    }
};
