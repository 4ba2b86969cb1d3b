/*
 * Runs the main window: it owns the menu, select screen, level and intro objects and steps one of
 * them on each timer tick. Window handlers only record input in globals; DXTimer1Timer then
 * updates the controls, calls Handle_Scroller and flips the display. LevelNumber chooses between
 * the front end, the select screen and a level, and within the front end ScreenState chooses the
 * screen. FormCreate must run before ticks can be handled, because they use the objects it makes.
 * Clicks and Esc are flags that the tick handling clears, so one press acts once.
 */
#include "frame/zkmain.h"

#include <algorithm>

#include "engine/audio.h"
#include "engine/data_access.h"
#include "engine/geometry.h"
#include "engine/input_actions.h"
#include "engine/sprite_set.h"
#include "frontend/dialogs.h"
#include "frontend/game_files.h"
#include "frontend/game_menu.h"
#include "frontend/intro.h"
#include "frontend/select_char.h"
#include "game/level.h"
#include "platform/archive.h"
#include "platform/message_box.h"

TGameMenu* GameMenu = nullptr;
TSelectChar* SelectChar = nullptr;
TLevel* Level = nullptr;
TIntro* Intro = nullptr;
int32_t LevelNumber = LevelFrontEnd;
int32_t ScreenState = StateLogo;
TBorderStyle SavedBorderStyle = TBorderStyle::bsSizeable;
bool EscPressed = false;
bool ShowScoresNext = false;
bool ScoresAfterGame = false;
int32_t MenuIdleFrames = 0;
TInputForm* InputForm = nullptr;
TAboutForm* AboutForm = nullptr;

// Sets the object pointers to null without deleting, so it belongs before FormCreate or after
// FormDestroy, when nothing is owned through them. InputForm and AboutForm are left alone.
void ResetMainWindowGlobals() {
    GameMenu = nullptr;
    SelectChar = nullptr;
    Level = nullptr;
    Intro = nullptr;
    LevelNumber = LevelFrontEnd;
    ScreenState = StateLogo;
    SavedBorderStyle = TBorderStyle::bsSizeable;
    EscPressed = ShowScoresNext = ScoresAfterGame = false;
    MenuIdleFrames = 0;
    SelectedCharacter = -1;
    CursorX = CursorY = 0;
    Clicked = LeftHeld = RightHeld = KeyPressed = false;
    LastKey = 0;
}

constexpr int FireAction = 5;
// Frames the logo rests before the intro; frames of the main menu before the intro plays again.
constexpr int32_t LogoRestFrames = 200, MenuIdleLimit = 600;

// FormDestroy deletes the four objects, so any factory put in place of these must also return one
// made with new.
TZarnockForm::TFactories TZarnockForm::DefaultFactories() {
    TFactories f;
    f.GameMenu = [](TDXDraw* d, TDXInput* i) { return new TGameMenu(d, i); };
    f.SelectChar = [](TDXDraw* d) { return new TSelectChar(d); };
    f.Level = [](TDXDraw* d) { return new TLevel(d); };
    f.Intro = [](TDXDraw* d) { return new TIntro(d); };
    f.InitAudio = [](const std::string& dataPath) { return InitAudio(dataPath); };
    return f;
}

// The timer stays off until DXDraw1Initialize has made the scratch surfaces. The handlers capture
// this, so the form must stay at one address while they are installed.
TZarnockForm::TZarnockForm(TWindowHost& host) : Factories(DefaultFactories()), Host(host) {
    DXTimer1.Enabled = false;
    DXTimer1.ActiveOnly = true;
    DXTimer1.Rate = 60;
    DXTimer1.OnTimer = [this] { DXTimer1Timer(); };
    DXInput1.DeadZone = 50;
    DXInput1.Range = 1000;
    DXInput1.JoystickID = 0;
    DXDraw1.OnInitialize = [this] { DXDraw1Initialize(); };
    DXDraw1.OnFinalize = [this] { DXDraw1Finalize(); };
    DXDraw1.OnRestoreSurface = [this] { DXDraw1RestoreSurface(); };
    BuildMenu();
}

// FormDestroy is skipped if it has already run. Finalize comes while the members its handler uses
// still exist, and the menu is taken from the host because its items are members of this form.
TZarnockForm::~TZarnockForm() {
    if (FCreated) FormDestroy();
    DXDraw1.Finalize();
    Host.SetMenu(nullptr);
}

void TZarnockForm::BuildMenu() {
    auto item = [](TMenuItem& m, const char* name, const char* caption, std::function<void()> click = {}) {
        m.Name = name;
        m.Caption = caption;
        m.OnClick = std::move(click);
    };
    item(MainMenu1, "MainMenu1", "");
    item(Game1, "Game1", "Game");
    item(ToggleFullScreen1, "ToggleFullScreen1", "FullScreen  ( Alt+Return )", [this] { ToggleFullScreen1Click(); });
    item(Exit1, "Exit1", "Exit", [this] { Exit1Click(); });
    item(Input1, "Input1", "Controls");
    item(ConfigureInput1, "ConfigureInput1", "Input Settings", [this] { ConfigureInput1Click(); });
    item(Window1, "Window1", "Window");
    item(Restore1, "Restore1", "Restore", [this] { Restore1Click(); });
    item(Levels1, "Levels1", "Levels");
    item(About1, "About1", "About", [this] { About1Click(); });
    // The menus hold pointers to member items, so those items must outlive their use by the host.
    Game1.Items = {&ToggleFullScreen1, &Exit1};
    Input1.Items = {&ConfigureInput1};
    Window1.Items = {&Restore1};
    Levels1.Visible = false;
    for (int i = 0; i < 12; ++i) {
        TMenuItem& m = LevelItems[i];
        // Gives "N11" for the first level and "N121" for the twelfth.
        m.Name = "N" + std::to_string(i + 1) + "1";
        m.Caption = std::to_string(i + 1);
        m.RadioItem = true;
        m.GroupIndex = 1;
        m.Checked = i == 0;
        m.OnClick = [this, i] { LevelClick(i); };
        Levels1.Items.push_back(&m);
    }
    MainMenu1.Items = {&Game1, &Input1, &Window1, &Levels1, &About1};
    Host.SetMenu(&MainMenu1);
}

void TZarnockForm::LevelClick(int index) {
    if (index < 0 || index >= 12) return;
    for (int i = 0; i < 12; ++i) LevelItems[i].Checked = i == index;
}

// Read only when a game starts from the select screen, so choosing another level during play has
// no effect until the next start. Level 1 is the answer if no item is checked.
int TZarnockForm::CheckedLevel() const {
    int level = 1;
    for (int i = 0; i < 12; ++i)
        if (LevelItems[i].Checked) level = i + 1;
    return level;
}

void TZarnockForm::FormCreate() {
    GameMenu = Factories.GameMenu(&DXDraw1, &DXInput1);
    SelectChar = Factories.SelectChar(&DXDraw1);
    Level = Factories.Level(&DXDraw1);
    Level->DataPath = DataPath;
    // The level sets the pointer over the display as the window's own handlers do.
    Level->SetPointer = [this](TPointerShape shape) { Host.SetPointer(shape); };
    Intro = Factories.Intro(&DXDraw1);
    // Set before the early returns below, so that FormDestroy still deletes the objects after a
    // failed start.
    FCreated = true;
    // Settings and scores are read before anything can end the start, because FormDestroy writes
    // both back even then and would otherwise save values that were never loaded.
    GameMenu->LoadSettings();
    GameMenu->LoadHiScores();
    Host.SetClientSize(TDXDraw::SurfaceWidth, TDXDraw::SurfaceHeight);
    ChooseDataSource();
    ArchivePassword = BuiltInArchivePassword();
    // Mend (docs/fixes.md#no-game-data): without data the game would run black and silent: say so once
    // and end as on any other end.
    if (const std::string Missing = MissingDataMessage(); !Missing.empty()) {
        ShowMessageBox(Missing, "Error!");
        Terminated = true;
        Host.Close();
        return;
    }
    LevelNumber = LevelFrontEnd;
    // The music and sounds can be decoded from the archive while the menu's sprites load.
    HintAudioFiles(DataPath);
    GameMenu->LoadSprites(DataPath);
    EscPressed = ShowScoresNext = ScoresAfterGame = false;
    SavedBorderStyle = Host.BorderStyle();
    if (!Factories.InitAudio(DataPath)) {
        // The audio error has been shown; the program ends through the usual destroy path.
        Terminated = true;
        Host.Close();
        return;
    }
    PlayMusic(MusicLogo);
}

// Saving comes first because GameMenu does it and is deleted below. Clearing FCreated makes a
// second call, such as the destructor's, do nothing.
void TZarnockForm::FormDestroy() {
    if (!FCreated) return;
    FCreated = false;
    GameMenu->SaveSettings();
    GameMenu->SaveHiScores();
    delete Intro;
    // DXDraw1RestoreSurface tests this pointer, so it must not be left pointing at the deleted
    // object.
    Intro = nullptr;
    delete Level;
    Level = nullptr;
    delete SelectChar;
    SelectChar = nullptr;
    delete GameMenu;
    GameMenu = nullptr;
    FreeAudio();
}

void TZarnockForm::DXDraw1Initialize() {
    // The scratch surfaces come before the timer is enabled, and DXDraw1Finalize stops the timer
    // before freeing them, so ticks are confined to the time they exist.
    CreateScratchSurfaces(DXDraw1);
    DXTimer1.Enabled = true;
    for (int i = 0; i < 5; ++i) {
        DXDraw1.Surface.Fill(0);
        DXDraw1.FlipNow();
    }
}

void TZarnockForm::DXDraw1Finalize() {
    DXTimer1.Enabled = false;
    FreeScratchSurfaces();
}

void TZarnockForm::DXDraw1RestoreSurface() {
    // The scratch surface is a software surface: restoring keeps its contents.
    if (Intro) Intro->ResetFade();
}

// Finalize stops the timer and frees the scratch surfaces, and Initialize brings both back, so no
// tick falls into the change. On the way to full screen the placement and border style are saved
// before the border is removed, since the way back restores them.
void TZarnockForm::ToggleScreen() {
    DXDraw1.Finalize();
    if (DXDraw1.FullScreen) {
        Host.RestoreWindowPlacement();
        Host.SetBorderStyle(SavedBorderStyle);
        DXDraw1.FullScreen = false;
    } else {
        Host.SaveWindowPlacement();
        Host.SetPointer(TPointerShape::crNone);
        SavedBorderStyle = Host.BorderStyle();
        Host.SetBorderStyle(TBorderStyle::bsNone);
        DXDraw1.FullScreen = true;
    }
    DXDraw1.Initialize();
}

void TZarnockForm::ConfigureInput1Click() {
    if (InputForm) {
        InputForm->DXInput.JoystickID = DXInput1.JoystickID;
        InputForm->Show();
    }
    GameMenu->SaveSettings();
    GameMenu->LoadSettings();
}

void TZarnockForm::About1Click() {
    if (!AboutForm) return;
    AboutForm->LabelText = "Zarnock V1.02";
    AboutForm->Show();
}

void TZarnockForm::FormKeyDown(int Key, bool Shift, bool Ctrl, bool Alt) {
    if (Alt && Key == 13) ToggleScreen();
    // No particular key is tested: each key-down event with Ctrl and Shift held shows or hides the
    // Levels menu.
    if (Ctrl && Shift) Levels1.Visible = !Levels1.Visible;
}

void TZarnockForm::FormKeyPress(char Key) {
    if (Key == 27) EscPressed = true;
    LastKey = Key;
    KeyPressed = true;
}

void TZarnockForm::DXDraw1MouseMove(int X, int Y) {
    CursorX = X;
    CursorY = Y;
    // The position is kept twice, once for the menus and the level and once for mouse steering;
    // the button handlers below do the same.
    SteerMouseX = X;
    SteerMouseY = Y;
}

void TZarnockForm::DXDraw1MouseDown(TMouseButton Button) {
    if (Button == mbLeft) {
        LeftHeld = true;
        MouseLeftDown = true;
    } else if (Button == mbRight) {
        RightHeld = true;
        MouseRightDown = true;
    }
}

void TZarnockForm::DXDraw1MouseUp(TMouseButton Button) {
    if (Button == mbLeft) {
        LeftHeld = false;
        MouseLeftDown = false;
    } else if (Button == mbRight) {
        RightHeld = false;
        MouseRightDown = false;
    }
}

void TZarnockForm::DXTimer1Timer() {
    // A tick that cannot draw is skipped whole, so clicks and keys recorded meanwhile wait for the
    // next one that can.
    if (!DXDraw1.CanDraw()) return;
    UpdateInput(DXInput1);
    DXDraw1.Height = Host.ClientHeight();
    DXDraw1.Width = Host.ClientWidth();
    Handle_Scroller();
    DXDraw1.Flip();
}

// Called on a change of screen, so that the press that ended one screen does not act on the next.
// Handle_Menus can go from the logo to the intro within one call, where a click still set would
// skip the intro at once.
void TZarnockForm::ClearClickFireEsc() {
    Clicked = false;
    InputJustPressed[FireAction] = 0;
    EscPressed = false;
}

void TZarnockForm::ShowDefaultPointer() {
    if (!DXDraw1.FullScreen) Host.SetPointer(TPointerShape::crDefault);
}

// The three blocks are separate tests, not alternatives: when the menus or the select screen
// change LevelNumber, the block for the new value runs in the same tick.
void TZarnockForm::Handle_Scroller() {
    if (LevelNumber == LevelFrontEnd) Handle_Menus();

    if (LevelNumber == LevelSelectChar) {
        MouseSteerEnabled = false;
        SelectedCharacter = SelectChar->Process();
        GameMenu->DrawCursor(CursorX, CursorY);
        if (Clicked && PointInRect(CursorX, CursorY, SelectScreen::ChoiceBox)) {
            SelectChar->ToggleChoice();
            // Cleared here so that the same click is not tested against the start button below.
            Clicked = false;
            PlaySound(SoundBrowse, 0);
        }
        const bool start =
            (InputJustPressed[FireAction] && SelectedCharacter != -1) ||
            (Clicked && PointInRect(CursorX, CursorY, SelectScreen::StartButtonBox) && SelectedCharacter != -1);
        if (start) {
            PlaySound(SoundSelect, 0);
            // The picture is held before the sprites it was drawn from are freed, so it stays
            // visible during the load.
            HoldScreen(DXDraw1);
            GameMenu->FreeSprites();
            SelectChar->FreeSprites();
            LevelNumber = CheckedLevel();
            // LoadImageRecords calls this after each bitmap file it reads. It is set only around
            // the level load, so loading menu or intro sprites does not draw the level's progress.
            LoadProgress = [](int32_t bytes) { Level->ShowLoadProgress(bytes); };
            Level->NewGame();
            Level->LoadLevel(LevelNumber, DataPath);
            LoadProgress = nullptr;
            InputJustPressed[FireAction] = 0;
            Clicked = false;
        }
        // Starts the level off with the lowest score of the table. UpdateHiScore later takes a new
        // entry only if the level has raised this value. It stands after the start block, so it
        // also holds after NewGame.
        Level->HiScoreThreshold = HiScores.Scores[9];
        Clicked = false;
        EscPressed = false;
    }

    if (ValidLevel(LevelNumber)) {
        // A completed level leads to the next number, except when the game is finished; that case
        // goes through the exit block below.
        if (Level->LevelComplete && !Level->GameFinished) {
            Level->UnloadLevel();
            LoadProgress = [](int32_t bytes) { Level->ShowLoadProgress(bytes); };
            LevelNumber = LevelNumber + 1;
            Level->LoadLevel(LevelNumber, DataPath);
            LoadProgress = nullptr;
            ClearClickFireEsc();
        }
        Level->MouseX = CursorX;
        Level->MouseY = CursorY;
        Level->MouseClicked = Clicked;
        Level->Process();
        // Comes after Process, so a pause or a resume takes effect in the next tick. Resuming
        // turns mouse steering back on, which the menus switch off.
        if (EscPressed) {
            EscPressed = false;
            Level->PauseChoice = 1;
            Level->Paused = !Level->Paused;
            if (!Level->Paused) MouseSteerEnabled = true;
        }
        if (Level->ExitLevel) {
            PlayMusic(MusicMenu);
            Level->UnloadLevel();
            GameMenu->LoadSprites(DataPath);
            Host.SetPointer(TPointerShape::crNone);
            LevelNumber = LevelFrontEnd;
            ShowScoresNext = true;
            // Reads the score and player name from Level after UnloadLevel, which must therefore
            // leave both in place.
            UpdateHiScore();
            // A finished game shows the ending before the scores, so the request made above is
            // withdrawn; Handle_Menus makes it again when the ending is over.
            if (Level->GameFinished) {
                ShowScoresNext = false;
                Level->GameFinished = false;
                HoldScreen(DXDraw1);
                ScreenState = StateEnding;
                ClearClickFireEsc();
                Intro->LoadEnding(DataPath);
                PlayMusic(MusicEnding);
            }
        }
        Clicked = false;
        EscPressed = false;
    }
}

// The tests run in a fixed order and each may change ScreenState, so a later screen can start in
// the same call while an earlier one waits for the next tick.
void TZarnockForm::Handle_Menus() {
    MouseSteerEnabled = false;
    if (ShowScoresNext) {
        HoldScreen(DXDraw1);
        ShowScoresNext = false;
        ScreenState = StateHiScores;
        ScoresAfterGame = true;
    }
    if (ScreenState == StateLogo) {
        ShowDefaultPointer();
        // Called outside the condition below, so the logo is still handled in the tick in which a
        // click or key skips it. RunIntro and RunEnding follow the same pattern.
        const bool logoDone = GameMenu->Handle_Logo() == LogoRestFrames;
        if (logoDone || Clicked || EscPressed || InputJustPressed[FireAction]) {
            HoldScreen(DXDraw1);
            ScreenState = StateIntro;
            ClearClickFireEsc();
            Intro->LoadIntro(DataPath);
            PlayMusic(MusicIntro);
        }
    }
    if (ScreenState == StateIntro) {
        ShowDefaultPointer();
        const bool introDone = Intro->RunIntro();
        if (introDone || Clicked || EscPressed || InputJustPressed[FireAction]) {
            HoldScreen(DXDraw1);
            ScreenState = StateMainMenu;
            ClearClickFireEsc();
            Intro->Unload();
            MenuIdleFrames = 0;
            PlayMusic(MusicMenu);
        }
    }
    if (ScreenState == StateEnding) {
        ShowDefaultPointer();
        const bool endingDone = Intro->RunEnding();
        // Unlike the logo and the intro, the ending is not cut short by a click or the fire
        // action, only by Esc.
        if (endingDone || EscPressed) {
            HoldScreen(DXDraw1);
            ScreenState = StateMainMenu;
            ClearClickFireEsc();
            Intro->Unload();
            MenuIdleFrames = 0;
            // Acts at the top of the next call; the main menu block below still runs once before
            // the scores appear.
            ShowScoresNext = true;
            PlayMusic(MusicMenu);
        }
    }
    if (ScreenState == StateMainMenu) {
        Host.SetPointer(TPointerShape::crNone);
        ScreenState = GameMenu->Handle_MainMenu();
        MenuIdleFrames = MenuIdleFrames + 1;
        // The count goes from 599 to 600 in the tick that starts the intro, whose first step comes
        // in the next tick because its block lies above.
        if (MenuIdleFrames >= MenuIdleLimit) {
            MenuIdleFrames = 0;
            ShowDefaultPointer();
            HoldScreen(DXDraw1);
            ScreenState = StateIntro;
            ClearClickFireEsc();
            Intro->LoadIntro(DataPath);
            PlayMusic(MusicIntro);
        }
    }
    if (ScreenState == StateStartGame) {
        MenuIdleFrames = 0;
        HoldScreen(DXDraw1);
        SelectChar->LoadSprites(DataPath);
        LevelNumber = LevelSelectChar;
        // Not shown now, since LevelNumber has left the front end; it is the screen waiting when
        // LevelNumber returns there.
        ScreenState = StateMainMenu;
    }
    if (ScreenState == StateOptions) {
        MenuIdleFrames = 0;
        ScreenState = GameMenu->Handle_Options();
    }
    if (ScreenState == StateInfo) {
        MenuIdleFrames = 0;
        ScreenState = GameMenu->Handle_Info();
    }
    if (ScreenState == StateHiScores) {
        MenuIdleFrames = 0;
        ScreenState = GameMenu->Handle_HiScores();
        // After a game, leaving the scores leads to the main menu whatever state Handle_HiScores
        // returned.
        if (ScoresAfterGame && ScreenState != StateHiScores) {
            HoldScreen(DXDraw1);
            ScoresAfterGame = false;
            ScreenState = StateMainMenu;
        }
    }
    if (ScreenState == StateQuit) Host.Close();
    if (ScreenState != StateLogo && ScreenState != StateIntro && ScreenState != StateEnding)
        GameMenu->DrawCursor(CursorX, CursorY);
}

// The new score replaces the last entry and rises one place per pass. With 500, 300 and 100 at the
// end, a 400 overwrites the 100 and then passes the 300. The strict comparison leaves it below an
// equal older score. The table is saved even when nothing changed.
void TZarnockForm::UpdateHiScore() {
    if (Level->HiScoreThreshold > HiScores.Scores[9]) {
        HiScores.Scores[9] = Level->HiScoreThreshold;
        SetHiScoreName(HiScores.Names[9], Level->PlayerName);
        bool swapped = true;
        while (swapped) {
            swapped = false;
            for (int i = 0; i < 9; ++i) {
                if (HiScores.Scores[i] < HiScores.Scores[i + 1]) {
                    // The record is packed: swap through copies, not references.
                    const int32_t score = HiScores.Scores[i];
                    HiScores.Scores[i] = HiScores.Scores[i + 1];
                    HiScores.Scores[i + 1] = score;
                    const THiScoreName name = HiScores.Names[i];
                    HiScores.Names[i] = HiScores.Names[i + 1];
                    HiScores.Names[i + 1] = name;
                    swapped = true;
                }
            }
        }
    }
    GameMenu->SaveHiScores();
}
