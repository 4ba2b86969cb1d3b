// The real program on SDL's dummy drivers and the test data set, stepped frame by frame and fed SDL events.
#pragma once
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/application.h"
#include "engine/audio.h"
#include "frame/zkmain.h"
#include "frontend/game_menu.h"
#include "game/level.h"
#include "game/player.h"
#include "support/temp_dir.h"
#include "testdata.h"

class GameE2E : public ::testing::Test {
protected:
    std::unique_ptr<TempDir> Dir;
    std::unique_ptr<TApplication> App;
    bool Running = true;
    // The music and the sounds started since the program was set up, by index.
    std::vector<int> Music, Sounds;

    // A fixture that checks which presents wait returns true.
    virtual bool WaitForVBlank() const { return false; }

    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        Dir = std::make_unique<TempDir>(true);
        WriteTestData(Dir->File("data"));
        ResetMainWindowGlobals();
        ResetGameMenuGlobals();
        App = std::make_unique<TApplication>();
        // Frames are stepped as fast as they run, without waiting for the display's vertical blank.
        App->VSync = WaitForVBlank();
        ASSERT_TRUE(App->Initialize());
        SetAudioObserver([this](const char* what, int index, int) {
            (std::string(what) == "music" ? Music : Sounds).push_back(index);
        });
    }

    void TearDown() override {
        SetAudioObserver(nullptr);
        if (App) App->Finalize();
        App.reset();
        Dir.reset();
    }

    // One frame: the pending events, then the frame timer's event. False once the window has closed.
    bool Frame() {
        if (!Running) return false;
        Running = App->ProcessMessages();
        if (Running) App->Form().DXTimer1Timer();
        // The frame's own close request (quit) ends the loop before the next frame.
        if (App->Window().CloseRequested()) Running = false;
        return Running;
    }
    void Frames(int n) {
        for (int i = 0; i < n && Frame(); ++i) {}
    }

    static void Key(SDL_Scancode sc, bool down) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
        e.key.keysym.scancode = sc;
        e.key.keysym.sym = SDL_GetKeyFromScancode(sc);
        SDL_PushEvent(&e);
    }
    // A key pressed for one frame and released in the next.
    void Tap(SDL_Scancode sc) {
        Key(sc, true);
        Frame();
        Key(sc, false);
        Frame();
    }
    // The window position of a picture pixel.
    void ToWindow(int px, int py, int& wx, int& wy) {
        int w = 0, h = 0;
        SDL_GetWindowSize(App->Window().Handle(), &w, &h);
        const int top = App->Window().MenuBarHeight();
        wx = (px * w + w / 2) / 640;
        wy = top + (py * (h - top) + (h - top) / 2) / 480;
    }
    void MoveTo(int px, int py) {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        ToWindow(px, py, e.motion.x, e.motion.y);
        SDL_PushEvent(&e);
    }
    // A left click at a picture pixel, in one frame.
    void ClickAt(int px, int py) {
        MoveTo(px, py);
        for (bool down : {true, false}) {
            SDL_Event e{};
            e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
            ToWindow(px, py, e.button.x, e.button.y);
            SDL_PushEvent(&e);
        }
    }
    // Esc skips the logo and then the intro, until the main menu runs (it is still sliding in).
    void SkipToMainMenu() {
        for (int i = 0; i < 100 && ScreenState != 2; ++i) {
            if (ScreenState == 0 || ScreenState == 1)
                Tap(SDL_SCANCODE_ESCAPE);
            else
                Frame();
        }
        ASSERT_EQ(ScreenState, 2);
    }
    // From the logo into the first frame of level Number (1 to 12), checked in the Levels menu: "start" in
    // the main menu once it has slid in, then fire on the select screen once it is ready, with Character
    // (0 or 1) chosen by a click on the portrait.
    void StartLevel(int Number, int Character = 0) {
        ASSERT_NO_FATAL_FAILURE(SkipToMainMenu());
        App->Form().LevelClick(Number - 1);
        Frames(70);
        Tap(SDL_SCANCODE_RETURN);  // "start" is the highlighted entry
        ASSERT_EQ(LevelNumber, 255) << "the select screen";
        Frames(160);
        if (Character == 1) {
            ClickAt(100, 150);  // the portrait toggles the character
            Frames(2);
        }
        ASSERT_EQ(SelectedCharacter, Character);
        Tap(SDL_SCANCODE_RETURN);
        ASSERT_EQ(LevelNumber, Number);
        ASSERT_EQ(Level->LevelNo, Number);
        ASSERT_EQ(SelectedCharacter, Character);
        ASSERT_EQ(Player.Character, Character);
    }
    TDirectDrawSurface& Screen() { return App->Form().DXDraw1.Surface; }
};
