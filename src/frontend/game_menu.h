// The front-end screens: logo, main menu, options, information page, high-score table.
// Each screen method draws one frame and returns the next front-end state.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/surface.h"

class TDXDraw;
class TDXInput;
class TVSprite;
class TBitmapFont;

// Screen globals. They start as below when the program starts; each slide is set back to 480 when
// its screen is left, the logo's are never reset (the logo plays once per run).
extern int32_t LogoY;     // 480: y of logo image 10
extern int32_t LogoX;     // 640: x of logo image 11
extern int32_t LogoRest;  // frames the logo has rested
extern int32_t LogoTimer, LogoFrame;
extern int32_t MenuSlide;  // 480: y offset of the main menu's backdrop while it slides in
extern int32_t BackdropX, BackdropY;
extern int32_t MenuItem;  // 0 start, 1 options, 2 information, 3 quit
extern const int32_t MenuArrowY[4];
extern int32_t ArrowTimer, ArrowFrame;
extern int32_t OptionsSlide;  // 480: y of the options panel
extern int32_t OptionsItem;   // 0 difficulty, 1 music, 2 sound, 3 high scores, 4 back
extern const int32_t OptionsArrowY[5];
extern int32_t OptionsArrowTimer, OptionsArrowFrame;
extern int32_t InfoSlide;  // 480: y of the information page
extern int32_t HiSlide;    // 480: y of the high-score table's title

// Puts every screen global back to its start value (tests).
void ResetGameMenuGlobals();

// Front-end states (ScreenState); the screens return the next one.
constexpr int StateLogo = 0;
constexpr int StateIntro = 1;
constexpr int StateMainMenu = 2;
constexpr int StateStartGame = 3;
constexpr int StateOptions = 4;
constexpr int StateInfo = 5;
constexpr int StateQuit = 6;
constexpr int StateEnding = 7;
constexpr int StateHiScores = 13;

// LevelNumber outside a game: the front end and the character-select screen. 1 to 12 is a level.
constexpr int LevelFrontEnd = 0;
constexpr int LevelSelectChar = 255;

class TGameMenu {
public:
    TGameMenu(TDXDraw* DXDraw, TDXInput* DXInput);
    virtual ~TGameMenu();
    TGameMenu(const TGameMenu&) = delete;
    TGameMenu& operator=(const TGameMenu&) = delete;

    // Each returns the next front-end state.
    virtual int Handle_Logo();  // LogoRest: 200 when the logo is done
    virtual int Handle_MainMenu();
    virtual int Handle_Options();
    virtual int Handle_Info();
    virtual int Handle_HiScores();
    virtual void DrawCursor(int X, int Y);
    virtual void LoadSprites(const std::string& DataPath);
    virtual void FreeSprites();

    virtual void LoadSettings();
    virtual void SaveSettings();
    virtual void LoadHiScores();
    virtual void SaveHiScores();

    // Tiles image 1 (160 by 192) over the display control, offset by (X, Y).
    void DrawBackdrop(int X, int Y);

    // "menu.spr" and the font cut from its "menufont.bmp"; none while freed.
    std::unique_ptr<TVSprite> Sprite;
    std::unique_ptr<TBitmapFont> Font;

    // Click boxes, edges included.
    TRect StartBox, OptionsBox, InfoBox, QuitBox;
    TRect DifficultyBox, MusicBox, SoundBox, HiScoresBox, BackBox;

protected:
    TDXDraw* DXDraw;
    TDXInput* DXInput;

    // Text drawn with Font (nothing while it is freed).
    virtual void TextOut(int X, int Y, const std::string& Text);

private:
    void DrawImage(int Image, int X, int Y, int Frame = 0);
    // One frame of an arrow's animation (image 0).
    void StepArrow(int32_t& Timer, int32_t& Frame);
};
