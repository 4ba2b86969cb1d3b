// The main window: program start and end, its menu, key and mouse handlers, and the frame loop.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/window_globals.h"
#include "platform/dx_draw.h"
#include "platform/dx_input.h"
#include "platform/dx_timer.h"
#include "platform/window_host.h"

class TGameMenu;
class TSelectChar;
class TLevel;
class TIntro;
class TInputForm;
class TAboutForm;

// Globals of the main window.
extern TGameMenu* GameMenu;
extern TSelectChar* SelectChar;
extern TLevel* Level;
extern TIntro* Intro;
extern int32_t LevelNumber;
extern int32_t ScreenState;
extern TBorderStyle SavedBorderStyle;
extern bool EscPressed;
extern bool ShowScoresNext;
extern bool ScoresAfterGame;
extern int32_t MenuIdleFrames;
extern TInputForm* InputForm;
extern TAboutForm* AboutForm;

// Resets every global above, and the pointer, key and character globals, to its start value (tests).
void ResetMainWindowGlobals();

enum TMouseButton { mbLeft, mbRight, mbMiddle };

class TZarnockForm {
public:
    explicit TZarnockForm(TWindowHost& host);
    ~TZarnockForm();

    // How FormCreate makes the objects it owns; tests put recording doubles here.
    struct TFactories {
        std::function<TGameMenu*(TDXDraw*, TDXInput*)> GameMenu;
        std::function<TSelectChar*(TDXDraw*)> SelectChar;
        std::function<TLevel*(TDXDraw*)> Level;
        std::function<TIntro*(TDXDraw*)> Intro;
        std::function<bool(const std::string& dataPath)> InitAudio;
    };
    static TFactories DefaultFactories();
    TFactories Factories;

    TWindowHost& Host;
    TDXDraw DXDraw1;
    TDXTimer DXTimer1;
    TDXInput DXInput1;

    TMenuItem MainMenu1, Game1, ToggleFullScreen1, Exit1, Input1, ConfigureInput1, Window1, Restore1, Levels1, About1;
    TMenuItem LevelItems[12];  // N11 .. N121

    // The program must end (the audio failed to start).
    bool Terminated = false;

    void FormCreate();
    void FormDestroy();
    // The window has been shown (centred, maximized): the display initialises.
    void FormShow() {
        Host.ShowMaximized();
        DXDraw1.Initialize();
    }

    void DXDraw1Initialize();
    void DXDraw1Finalize();
    void DXDraw1RestoreSurface();
    void ToggleScreen();

    void ToggleFullScreen1Click() { ToggleScreen(); }
    void Exit1Click() { Host.Close(); }
    void ConfigureInput1Click();
    void About1Click();
    void Restore1Click() { Host.SetClientSize(TDXDraw::SurfaceWidth, TDXDraw::SurfaceHeight); }
    void LevelClick(int index);  // N11Click .. N121Click

    void FormKeyDown(int Key, bool Shift, bool Ctrl, bool Alt);
    void FormKeyPress(char Key);
    void DXDraw1MouseMove(int X, int Y);
    void DXDraw1Click() { Clicked = true; }
    void DXDraw1MouseDown(TMouseButton Button);
    void DXDraw1MouseUp(TMouseButton Button);

    // One frame.
    void DXTimer1Timer();
    void Handle_Scroller();
    void Handle_Menus();
    void UpdateHiScore();

    // The caption number of the checked Levels item (the last checked one wins).
    int CheckedLevel() const;

private:
    bool FCreated = false;
    void BuildMenu();
    void ShowDefaultPointer();
    // Clicked, fire and Esc: what skips a screen, cleared when a screen is left.
    void ClearClickFireEsc();
};
