// The main window as a player meets it: the menu bar clicked with the mouse, the picture and the pointer at
// other sizes than 640x480 and in full screen, typed control characters, focus, and the idle loop between
// frames. Everything goes through SDL's event queue into the real window on the dummy driver.
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <thread>

#include "e2e_fixture.h"
#include "engine/input_actions.h"
#include "frontend/dialogs.h"

namespace {

using Clock = std::chrono::steady_clock;

class WindowE2E : public GameE2E {
protected:
    TSdlWindow& Win() { return App->Window(); }
    TZarnockForm& Form() { return App->Form(); }

    static void Motion(int x, int y) {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.x = x;
        e.motion.y = y;
        SDL_PushEvent(&e);
    }
    static void Button(int x, int y, bool down) {
        SDL_Event e{};
        e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
        e.button.x = x;
        e.button.y = y;
        SDL_PushEvent(&e);
    }
    static void KeyDown(SDL_Keycode sym, Uint16 mod) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.state = SDL_PRESSED;
        e.key.keysym.sym = sym;
        e.key.keysym.scancode = SDL_GetScancodeFromKey(sym);
        e.key.keysym.mod = mod;
        SDL_PushEvent(&e);
    }
    static void WindowEvent(Uint8 which) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = which;
        SDL_PushEvent(&e);
    }
    void AltReturn() {
        KeyDown(SDLK_RETURN, KMOD_LALT);
        Frame();
    }
    using GameE2E::Key;
    static void Key(SDL_Scancode sc, bool down, Uint16 mod, bool repeat = false) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
        e.key.repeat = repeat;
        e.key.keysym.scancode = sc;
        e.key.keysym.sym = SDL_GetKeyFromScancode(sc);
        e.key.keysym.mod = mod;
        SDL_PushEvent(&e);
    }
    // Alt+Return as a player types it: Alt down, Return held for some frames (the key repeating), then both
    // let go; with AltFirst, Alt is let go while Return is still held and repeats without it.
    void AltReturnHeld(bool AltFirst = false) {
        Key(SDL_SCANCODE_LALT, true, KMOD_LALT);
        Frame();
        Key(SDL_SCANCODE_RETURN, true, KMOD_LALT);
        Frames(3);
        if (AltFirst) Key(SDL_SCANCODE_LALT, false, 0);
        for (int i = 0; i < 6; ++i) {
            Key(SDL_SCANCODE_RETURN, true, AltFirst ? 0 : KMOD_LALT, true);
            Frame();
        }
        Key(SDL_SCANCODE_RETURN, false, AltFirst ? 0 : KMOD_LALT);
        if (!AltFirst) Key(SDL_SCANCODE_LALT, false, 0);
        Frames(2);
    }

    // A click on a menu item as drawn in the last frames: pointer there, press in one frame, release in the
    // next, and one more frame in whose event pump the item's command runs.
    void ClickMenu(const TMenuItem& item) {
        const TSdlWindow::TItemArea* a = Win().MenuItemArea(item);
        ASSERT_NE(a, nullptr) << item.Caption << " was never drawn";
        const int x = int((a->X0 + a->X1) / 2), y = int((a->Y0 + a->Y1) / 2);
        Motion(x, y);
        Button(x, y, true);
        Frame();
        Button(x, y, false);
        Frames(2);
    }
    // Opens a menu of the bar and clicks one of its items.
    void ChooseFromMenu(const TMenuItem& menu, const TMenuItem& item) {
        ASSERT_NO_FATAL_FAILURE(ClickMenu(menu));
        ASSERT_NO_FATAL_FAILURE(ClickMenu(item));
    }

    // The colour drawn at a window pixel in the last picture, as 0xRRGGBB.
    uint32_t PixelAt(int x, int y) {
        SDL_Renderer* r = SDL_GetRenderer(Win().Handle());
        SDL_Rect at{x, y, 1, 1};
        uint8_t px[4] = {};
        if (SDL_RenderReadPixels(r, &at, SDL_PIXELFORMAT_RGB888, px, 4) != 0) return 0xFFFFFFFFu;
        return uint32_t(px[2]) << 16 | uint32_t(px[1]) << 8 | px[0];
    }
    // Presents a picture whose left half is red and right half blue.
    void PresentHalves() {
        Screen().FillRect(Rect(0, 0, 320, 480), 0xF800);
        Screen().FillRect(Rect(320, 0, 640, 480), 0x001F);
        Form().DXDraw1.Flip();
    }
    // The pointer as the game has it after a move to a window point.
    std::pair<int, int> PointerAfterMove(int x, int y) {
        Motion(x, y);
        App->ProcessMessages();
        return {CursorX, CursorY};
    }
    // Whether a press and a release at two window points make a click for the game.
    bool Clicks(int downX, int downY, int upX, int upY) {
        Clicked = false;
        Button(downX, downY, true);
        Button(upX, upY, false);
        App->ProcessMessages();
        return Clicked;
    }
    // The SDL window at a size of our own while the game is in full screen (the dummy desktop is 1024x768,
    // which is 4:3 already).
    void FullScreenAt(int w, int h) {
        AltReturn();
        ASSERT_TRUE(Form().DXDraw1.FullScreen);
        SDL_SetWindowFullscreen(Win().Handle(), 0);
        SDL_SetWindowSize(Win().Handle(), w, h);
        App->ProcessMessages();
    }

    // Frames run by the frame timer (a frame may present more than once).
    long TimerFrames = 0;
    void SetUp() override {
        GameE2E::SetUp();
        std::function<void()> frame = Form().DXTimer1.OnTimer;
        Form().DXTimer1.OnTimer = [this, frame] {
            ++TimerFrames;
            frame();
        };
    }

    // Steps of the real message loop for a while of real time; the frames run meanwhile.
    long StepFor(std::chrono::milliseconds span, long* steps = nullptr) {
        const long before = TimerFrames;
        const auto end = Clock::now() + span;
        while (Clock::now() < end && App->Step())
            if (steps) ++*steps;
        return TimerFrames - before;
    }
};

constexpr uint32_t Red = 0xFF0000, Blue = 0x0000FF, Black = 0x000000;

TEST_F(WindowE2E, EveryMenuItemWorksWhenClicked) {
    Frames(3);
    // Levels shows after Ctrl+Shift; its item 7 is then chosen for the next game.
    KeyDown(SDLK_LSHIFT, KMOD_LCTRL | KMOD_LSHIFT);
    Frames(2);
    ASSERT_TRUE(Form().Levels1.Visible);
    ChooseFromMenu(Form().Levels1, Form().LevelItems[6]);
    EXPECT_EQ(Form().CheckedLevel(), 7);
    EXPECT_TRUE(Form().LevelItems[6].Checked);
    EXPECT_FALSE(Form().LevelItems[0].Checked);

    // Window > Restore brings a resized window back to a 640x480 client area.
    SDL_SetWindowSize(Win().Handle(), 1000, 719);
    Frames(2);
    ChooseFromMenu(Form().Window1, Form().Restore1);
    EXPECT_EQ(Win().ClientWidth(), 640);
    EXPECT_EQ(Win().ClientHeight(), 480);

    // Game > FullScreen switches, Alt+Return switches back; twice, so the menu still works after a switch.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        ChooseFromMenu(Form().Game1, Form().ToggleFullScreen1);
        EXPECT_TRUE(Form().DXDraw1.FullScreen);
        EXPECT_TRUE(SDL_GetWindowFlags(Win().Handle()) & SDL_WINDOW_FULLSCREEN_DESKTOP);
        EXPECT_TRUE(Form().DXTimer1.Enabled);
        EXPECT_TRUE(Frame());
        AltReturn();
        EXPECT_FALSE(Form().DXDraw1.FullScreen);
        EXPECT_FALSE(SDL_GetWindowFlags(Win().Handle()) & SDL_WINDOW_FULLSCREEN);
        EXPECT_EQ(Win().BorderStyle(), TBorderStyle::bsSizeable);
        EXPECT_EQ(Win().ClientWidth(), 640);
        EXPECT_EQ(Win().ClientHeight(), 480);
        Frames(2);
    }

    // Controls > Input Settings and About open their dialogs.
    ChooseFromMenu(Form().Input1, Form().ConfigureInput1);
    ASSERT_NE(InputForm, nullptr);
    EXPECT_TRUE(InputForm->Visible);
    InputForm->Close();
    Frames(2);
    ClickMenu(Form().About1);
    ASSERT_NE(AboutForm, nullptr);
    EXPECT_TRUE(AboutForm->Visible);
    EXPECT_EQ(AboutForm->LabelText, "Zarnock V1.02");
    AboutForm->Button1Click();
    Frames(2);

    // Game > Exit closes the window, and its end writes the game's files.
    std::remove(Dir->File("zarnock.cnf").c_str());
    ChooseFromMenu(Form().Game1, Form().Exit1);
    EXPECT_TRUE(Win().CloseRequested());
    EXPECT_FALSE(Frame());
    App->Finalize();
    EXPECT_EQ(Dir->Read("zarnock.cnf").size(), 104u);
}

TEST_F(WindowE2E, AltReturnOnTheMainMenuOnlySwitchesTheScreen) {
    ASSERT_NO_FATAL_FAILURE(SkipToMainMenu());
    Frames(70);
    // Five switches, the last with Alt let go before Return: the menu stays, nothing is chosen or typed.
    for (int round = 0; round < 5; ++round) {
        SCOPED_TRACE(round);
        LastKey = 0;
        AltReturnHeld(round == 4);
        EXPECT_EQ(Form().DXDraw1.FullScreen, round % 2 == 0);
        EXPECT_EQ(ScreenState, 2);
        EXPECT_EQ(LevelNumber, 0);
        EXPECT_NE(LastKey, 13);
    }
    // Return alone still fires: "start" opens the select screen.
    Tap(SDL_SCANCODE_RETURN);
    EXPECT_EQ(LevelNumber, 255);
}

TEST_F(WindowE2E, AltReturnInThePauseScreenNeitherLeavesNorResumes) {
    ASSERT_NO_FATAL_FAILURE(StartLevel(1));
    Frames(20);
    Tap(SDL_SCANCODE_ESCAPE);
    ASSERT_TRUE(Level->Paused);
    for (const int choice : {0, 1}) {
        SCOPED_TRACE(choice);
        Tap(choice == 0 ? SDL_SCANCODE_LEFT : SDL_SCANCODE_RIGHT);
        ASSERT_EQ(Level->PauseChoice, choice);
        const bool fullScreen = Form().DXDraw1.FullScreen;
        AltReturnHeld();
        EXPECT_NE(Form().DXDraw1.FullScreen, fullScreen);
        EXPECT_TRUE(Level->Paused);
        EXPECT_EQ(LevelNumber, 1);
        EXPECT_EQ(Level->LevelNo, 1);
    }
    // Return alone answers the question: No resumes the level.
    Tap(SDL_SCANCODE_RETURN);
    EXPECT_FALSE(Level->Paused);
    EXPECT_EQ(LevelNumber, 1);
}

TEST_F(WindowE2E, NoFrameRunsWhileAMenuOfTheBarIsOpen) {
    ASSERT_NO_FATAL_FAILURE(SkipToMainMenu());
    Frames(70);
    const auto closedBy = [&](const char* how, const std::function<void()>& close) {
        SCOPED_TRACE(how);
        ASSERT_NO_FATAL_FAILURE(ClickMenu(Form().Window1));
        ASSERT_TRUE(Win().MenuOpen());
        const int idle = MenuIdleFrames;
        EXPECT_EQ(StepFor(std::chrono::milliseconds(300)), 0) << "frames under the open menu";
        EXPECT_EQ(MenuIdleFrames, idle);
        EscPressed = KeyPressed = Clicked = false;
        close();
        EXPECT_GT(StepFor(std::chrono::milliseconds(300)), 3) << "frames after the menu closed";
        EXPECT_FALSE(Win().MenuOpen());
        EXPECT_GT(MenuIdleFrames, idle);
        EXPECT_FALSE(EscPressed) << "the Esc was the menu's";
        EXPECT_FALSE(KeyPressed);
        EXPECT_FALSE(Clicked) << "the click that closed the menu was the menu's";
        EXPECT_EQ(ScreenState, 2);
    };
    closedBy("Esc", [] {
        KeyDown(SDLK_ESCAPE, 0);
        Key(SDL_SCANCODE_ESCAPE, false, 0);
    });
    closedBy("a click on the picture", [] {
        Motion(400, 300);
        Button(400, 300, true);
        Button(400, 300, false);
    });
    SDL_SetWindowSize(Win().Handle(), 1000, 719);
    closedBy("a choice", [&] {
        const TSdlWindow::TItemArea* a = Win().MenuItemArea(Form().Restore1);
        ASSERT_NE(a, nullptr);
        const int x = int((a->X0 + a->X1) / 2), y = int((a->Y0 + a->Y1) / 2);
        Motion(x, y);
        Button(x, y, true);
        StepFor(std::chrono::milliseconds(50));
        Button(x, y, false);
    });
    EXPECT_EQ(Win().ClientWidth(), 640) << "Restore was chosen";
}

TEST_F(WindowE2E, TheWindowKeepsItsMinimumSize) {
    // The picture and the menu bar: after the window opened (shown and maximized), after a restore from
    // maximized and Window > Restore, and after full screen and back; a smaller size is not taken.
    const auto check = [&](const char* when) {
        SCOPED_TRACE(when);
        int w = 0, h = 0;
        SDL_GetWindowMinimumSize(Win().Handle(), &w, &h);
        EXPECT_EQ(w, 640);
        EXPECT_EQ(h, 480 + Win().MenuBarHeight());
        SDL_SetWindowSize(Win().Handle(), 300, 200);
        App->ProcessMessages();
        SDL_GetWindowSize(Win().Handle(), &w, &h);
        EXPECT_EQ(w, 640);
        EXPECT_EQ(h, 499);
    };
    Frame();
    EXPECT_TRUE(SDL_GetWindowFlags(Win().Handle()) & SDL_WINDOW_SHOWN);
    check("open");
    SDL_MaximizeWindow(Win().Handle());
    App->ProcessMessages();
    SDL_RestoreWindow(Win().Handle());
    App->ProcessMessages();
    check("maximized and restored");
    Win().SetClientSize(640, 480);
    check("Window > Restore");
    for (int round = 0; round < 2; ++round) {
        AltReturn();
        AltReturn();
        ASSERT_FALSE(Form().DXDraw1.FullScreen);
        check("full screen and back");
    }
}

TEST_F(WindowE2E, ThePictureAndThePointerFollowTheStretchedWindow) {
    // Twice the picture's size, and a size of another shape: the picture fills the client area below the
    // menu bar, and the pointer maps through the same stretch.
    const struct { int w, h; } sizes[] = {{1280, 960}, {1000, 700}};
    for (const auto& s : sizes) {
        SCOPED_TRACE(s.w);
        const int top = Win().MenuBarHeight();
        SDL_SetWindowSize(Win().Handle(), s.w, s.h + top);
        App->ProcessMessages();
        PresentHalves();
        const int half = s.w / 2;
        EXPECT_EQ(PixelAt(0, top), Red);
        EXPECT_EQ(PixelAt(half - 1, top + s.h - 1), Red);
        EXPECT_EQ(PixelAt(half, top), Blue);
        EXPECT_EQ(PixelAt(s.w - 1, top + s.h - 1), Blue);

        const struct {
            int x, y, px, py;
        } points[] = {
            {0, top, 0, 0},
            {s.w - 1, top + s.h - 1, 639, 479},
            {half, top + s.h / 2, 320, 240},
            {s.w / 4, top + s.h / 4, 160, 120},
        };
        for (const auto& p : points)
            EXPECT_EQ(PointerAfterMove(p.x, p.y), std::make_pair(p.px, p.py)) << p.x << "," << p.y;
    }
    // A press on the picture released over the menu bar is no click; released on the picture it is.
    EXPECT_FALSE(Clicks(500, 300, 500, 5));
    EXPECT_FALSE(LeftHeld);
    EXPECT_TRUE(Clicks(500, 300, 510, 310));
    // A press on the menu bar never reaches the game.
    EXPECT_FALSE(Clicks(500, 5, 500, 300));
}

TEST_F(WindowE2E, FullScreenKeepsThePictureFourByThreeBetweenBlackBars) {
    ASSERT_NO_FATAL_FAILURE(FullScreenAt(1920, 1080));
    EXPECT_EQ(Win().MenuBarHeight(), 0);
    PresentHalves();
    // The picture fills the centred 1440x1080 rectangle from x 240 to 1679; its halves meet at 960.
    const struct {
        int x, y;
        uint32_t colour;
    } pixels[] = {
        {240, 0, Red},   {959, 1079, Red}, {960, 0, Blue},      {1679, 1079, Blue},
        {239, 0, Black}, {0, 540, Black},  {1680, 1079, Black}, {1919, 540, Black},
    };
    for (const auto& p : pixels) EXPECT_EQ(PixelAt(p.x, p.y), p.colour) << p.x << "," << p.y;

    // The pointer maps through that rectangle; over a bar it is at the picture's nearest edge.
    const struct {
        int x, y, px, py;
    } points[] = {
        {240, 0, 0, 0}, {1679, 1079, 639, 479}, {960, 540, 320, 240},  {0, 540, 0, 240},
        {100, 0, 0, 0}, {1919, 1079, 639, 479}, {1800, 540, 639, 240},
    };
    for (const auto& p : points) EXPECT_EQ(PointerAfterMove(p.x, p.y), std::make_pair(p.px, p.py)) << p.x << "," << p.y;

    // Clicks count on the picture only.
    EXPECT_TRUE(Clicks(300, 500, 1600, 600));
    EXPECT_FALSE(Clicks(300, 500, 100, 500));    // released on the left bar
    EXPECT_FALSE(Clicks(1800, 500, 1000, 500));  // pressed on the right bar
    EXPECT_FALSE(LeftHeld);

    // A taller screen puts the bars above and below.
    SDL_SetWindowSize(Win().Handle(), 1200, 1200);
    App->ProcessMessages();
    PresentHalves();
    EXPECT_EQ(PixelAt(0, 150), Red);
    EXPECT_EQ(PixelAt(1199, 1049), Blue);
    EXPECT_EQ(PixelAt(600, 149), Black);
    EXPECT_EQ(PixelAt(600, 1050), Black);
    EXPECT_EQ(PointerAfterMove(1199, 1049), std::make_pair(639, 479));
    EXPECT_EQ(PointerAfterMove(0, 10), std::make_pair(0, 0));

    // Back in the window the picture is stretched over the client area again.
    AltReturn();
    ASSERT_FALSE(Form().DXDraw1.FullScreen);
    SDL_SetWindowSize(Win().Handle(), 1200, 1200);
    App->ProcessMessages();
    PresentHalves();
    EXPECT_EQ(PixelAt(0, 1199), Red);
    EXPECT_EQ(PixelAt(1199, Win().MenuBarHeight()), Blue);
}

TEST_F(WindowE2E, TypedControlCharactersReachTheGame) {
    const struct {
        SDL_Keycode sym;
        Uint16 mod;
        int typed;
    } cases[] = {
        {SDLK_ESCAPE, 0, 27},
        {SDLK_RETURN, 0, 13},
        {SDLK_KP_ENTER, 0, 13},
        {SDLK_BACKSPACE, 0, 8},
        {SDLK_TAB, 0, 9},
        {SDLK_TAB, KMOD_LSHIFT, 9},
        {SDLK_a, KMOD_LCTRL, 1},
        {SDLK_m, KMOD_RCTRL, 13},
        {SDLK_z, KMOD_LCTRL, 26},
        {SDLK_q, KMOD_LCTRL | KMOD_LSHIFT, 17},
        {SDLK_LEFTBRACKET, KMOD_LCTRL, 27},
        {SDLK_BACKSLASH, KMOD_LCTRL, 28},
        {SDLK_RIGHTBRACKET, KMOD_LCTRL, 29},
        {SDLK_RETURN, KMOD_LCTRL, 10},
        {SDLK_BACKSPACE, KMOD_LCTRL, 127},
        // Printable characters come from text input, not from the key; Alt and Ctrl+Tab type nothing.
        {SDLK_a, 0, -1},
        {SDLK_a, KMOD_LALT, -1},
        {SDLK_TAB, KMOD_LCTRL, -1},
        {SDLK_1, KMOD_LCTRL, -1},
        {SDLK_LEFT, 0, -1},
    };
    Frame();
    for (const auto& c : cases) {
        KeyPressed = false;
        LastKey = 0;
        EscPressed = false;
        KeyDown(c.sym, c.mod);
        App->ProcessMessages();
        SCOPED_TRACE(SDL_GetKeyName(c.sym));
        SCOPED_TRACE(c.mod);
        EXPECT_EQ(KeyPressed, c.typed >= 0);
        if (c.typed >= 0) {
            EXPECT_EQ(uint8_t(LastKey), c.typed);
            EXPECT_EQ(EscPressed, c.typed == 27);
        }
    }
}

// Typed text reaches the game as bytes of the Windows Western code page, as the high-score file holds names.
TEST_F(WindowE2E, TypedTextReachesTheGameAsWesternCodePageBytes) {
    struct TTyped : TWindowEvents {
        std::string Keys;
        void KeyDown(int, bool, bool, bool) override {}
        void KeyPress(char key) override { Keys += key; }
        void MouseMove(int, int) override {}
        void MouseDown(int) override {}
        void MouseUp(int) override {}
        void Click() override {}
    };
    const struct {
        const char* text;
        const char* bytes;
    } cases[] = {
        {"a", "a"},
        {"Jos\u00e9", "Jos\xE9"},
        {"\u00e9", "\xE9"},
        {"\u20ac", "\x80"},
        {"\u00fc", "\xFC"},
        {"\u00a0", "\xA0"},
        {"\u00ff", "\xFF"},
        {"\u201a", "\x82"},
        {"\u0192", "\x83"},
        {"\u2026", "\x85"},
        {"\u0160", "\x8A"},
        {"\u2018", "\x91"},
        {"\u2122", "\x99"},
        {"\u0153", "\x9C"},
        {"\u017e", "\x9E"},
        {"\u0178", "\x9F"},
        {"\u00df\u00e6\u00f8", "\xDF\xE6\xF8"},
        // Not in the code page: left out, the rest kept.
        {"\u03a9", ""},
        {"\u4e2d", ""},
        {"\U0001F600", ""},
        {"\u0081", ""},
        {"\u0090", ""},
        {"\u0101", ""},
        {"x\u0416y", "xy"},
        // Broken UTF-8: a cut sequence, a stray continuation byte, an overlong form.
        {"\xC3", ""},
        {"\xC3(", "("},
        {"\xA9x", "x"},
        {"\xC0\xA9", ""},
        {"\xE2\x82", ""},
        {"\xFFz", "z"},
    };
    Frame();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        SDL_Event e{};
        e.type = SDL_TEXTINPUT;
        std::snprintf(e.text.text, sizeof e.text.text, "%s", c.text);
        SDL_PushEvent(&e);
        TTyped typed;
        Win().PumpEvents(typed, Form().DXInput1);
        EXPECT_EQ(typed.Keys, c.bytes);
    }
    // The game's own handler gets the byte.
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    std::snprintf(e.text.text, sizeof e.text.text, "%s", "\u00e9");
    SDL_PushEvent(&e);
    App->ProcessMessages();
    EXPECT_TRUE(KeyPressed);
    EXPECT_EQ(uint8_t(LastKey), 0xE9);
}

TEST_F(WindowE2E, LosingTheFocusStopsTheFramesAndClearsTheKeys) {
    StepFor(std::chrono::milliseconds(100));
    KeyDown(SDLK_LEFT, 0);
    StepFor(std::chrono::milliseconds(100));
    ASSERT_EQ(InputPressed[2], 1) << "left held";

    WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    EXPECT_EQ(StepFor(std::chrono::milliseconds(200)), 0) << "frames while inactive";
    EXPECT_FALSE(Win().Active());
    EXPECT_FALSE(Form().DXInput1.Keys[37]);

    WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    EXPECT_GT(StepFor(std::chrono::milliseconds(200)), 3) << "frames after the focus came back";
    EXPECT_EQ(InputPressed[2], 0) << "the key let go while away is not held";
}

TEST_F(WindowE2E, BetweenFramesTheLoopSleepsAndWakesForEvents) {
    StepFor(std::chrono::milliseconds(100));
    // One second of the loop: at most 60 frames, and a pass of the loop does not come back empty many times
    // a frame (it sleeps until the frame is due).
    long steps = 0;
    const long frames = StepFor(std::chrono::milliseconds(1000), &steps);
    EXPECT_LE(frames, 61);
    EXPECT_GE(frames, 20);
    EXPECT_LE(steps, frames * 3) << steps << " passes for " << frames << " frames";

    // After a stall the frames go on at their pace, without a burst to catch up (here the frames only
    // count, so that a burst would not be hidden by their cost).
    const std::function<void()> frame = Form().DXTimer1.OnTimer;
    long counted = 0;
    Form().DXTimer1.OnTimer = [&counted] { ++counted; };
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    StepFor(std::chrono::milliseconds(100));
    EXPECT_LE(counted, 8);
    Form().DXTimer1.OnTimer = frame;

    // A key typed after a sleep has ended (while a frame runs) is read by the next pump.
    Win().WaitForEvents(20000);
    LastKey = 0;
    KeyDown(SDLK_TAB, 0);
    App->ProcessMessages();
    EXPECT_EQ(LastKey, 9);

    // With the next frame a second away, a key typed meanwhile reaches the game at once.
    Form().DXTimer1.Rate = 1;
    const long before = TimerFrames;
    while (TimerFrames == before) App->Step();
    LastKey = 0;
    std::thread typist([] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        KeyDown(SDLK_TAB, 0);
    });
    // A pass of the loop reads the events first: the key reached the game when the pass that read it began.
    const auto start = Clock::now();
    auto readAt = start;
    while (LastKey != 9 && Clock::now() - start < std::chrono::seconds(3)) {
        readAt = Clock::now();
        App->Step();
    }
    const auto waited = readAt - start;
    typist.join();
    EXPECT_EQ(LastKey, 9);
    EXPECT_LT(waited, std::chrono::milliseconds(500));
    EXPECT_EQ(TimerFrames, before + 1) << "no frame before its time";
    Form().DXTimer1.Rate = 60;
}

// The window as the game opens it, its frames waiting for the vertical blank (SDL's dummy driver grants
// waiting presents and paces them at the display's rate).
class VSyncE2E : public WindowE2E {
protected:
    bool WaitForVBlank() const override { return true; }
};

TEST_F(VSyncE2E, TheLoadingBarHoldScreenAndDisplayStartPresentAtOnceTheFramesWait) {
    // The display's start: its five black pictures at once.
    EXPECT_EQ(Win().WaitedPresents(), 0);
    EXPECT_GE(Win().ImmediatePresents(), 5);
    Frame();
    EXPECT_EQ(Win().WaitedPresents(), 1);

    ASSERT_NO_FATAL_FAILURE(SkipToMainMenu());
    Frames(70);
    Tap(SDL_SCANCODE_RETURN);
    ASSERT_EQ(LevelNumber, 255);
    Frames(160);
    ASSERT_EQ(SelectedCharacter, 0);

    // The frame that starts the level: HoldScreen's nine presents and the loading bar's at once, then the
    // frame's own present, which waits.
    const long waited = Win().WaitedPresents(), atOnce = Win().ImmediatePresents();
    const long flips = Form().DXDraw1.FlipCount();
    Key(SDL_SCANCODE_RETURN, true);
    Frame();
    ASSERT_EQ(LevelNumber, 1);
    const long presents = Form().DXDraw1.FlipCount() - flips;
    EXPECT_GT(presents, 9 + 10);
    EXPECT_EQ(Win().WaitedPresents() - waited, 1);
    EXPECT_EQ(Win().ImmediatePresents() - atOnce, presents - 1);

    // The frames of play wait.
    Key(SDL_SCANCODE_RETURN, false);
    Frames(3);
    EXPECT_EQ(Win().WaitedPresents() - waited, 4);
}

}  // namespace
