/*
 * Draws and runs the logo, main menu, options, info and high-score screens. A call to a Handle_
 * method is one frame: it draws the screen, moves its slide one step, takes waiting input and
 * returns the screen state to go to, its own state meaning stay; the logo returns a rest count
 * instead. Slides, arrows and selected rows are globals, so they outlast a TGameMenu object, while
 * clicks and just-pressed actions are shared flags that whoever acts on them clears. LoadSprites
 * has to run first, as DrawImage and TextOut draw nothing without it.
 */
#include "frontend/game_menu.h"

#include <algorithm>

#include "engine/audio.h"
#include "engine/bitmap_font.h"
#include "engine/geometry.h"
#include "engine/input_actions.h"
#include "engine/sprite_set.h"
#include "engine/window_globals.h"
#include "frontend/game_files.h"
#include "platform/dx_draw.h"

// Handle_Logo lowers this by 4 until it equals 100 exactly, so the start value must be 100 plus a
// multiple of 4.
int32_t LogoY = 480;
int32_t LogoX = 640;
int32_t LogoRest = 0;
int32_t LogoTimer = 0, LogoFrame = 0;
// Height still to rise: 0 means in place. It falls by 8 and is tested against 0 exactly, so it has
// to start at a multiple of 8.
int32_t MenuSlide = 480;
int32_t BackdropX = 0, BackdropY = 0;
int32_t MenuItem = 0;
// Indexed by MenuItem; each entry lies 20 above the top of the matching click box (285 for
// StartBox at 305), so the two must move together.
const int32_t MenuArrowY[4] = {285, 321, 357, 393};
int32_t ArrowTimer = 0, ArrowFrame = 0;
int32_t OptionsSlide = 480;
int32_t OptionsItem = 0;
const int32_t OptionsArrowY[5] = {107, 177, 247, 317, 387};
int32_t OptionsArrowTimer = 0, OptionsArrowFrame = 0;
int32_t InfoSlide = 480;
int32_t HiSlide = 480;

// Repeats the initialisers above, so a changed start value has to be changed in both places.
void ResetGameMenuGlobals() {
    LogoY = 480;
    LogoX = 640;
    LogoRest = LogoTimer = LogoFrame = 0;
    MenuSlide = 480;
    BackdropX = BackdropY = 0;
    MenuItem = 0;
    ArrowTimer = ArrowFrame = 0;
    OptionsSlide = 480;
    OptionsItem = 0;
    OptionsArrowTimer = OptionsArrowFrame = 0;
    InfoSlide = 480;
    HiSlide = 480;
}

namespace {

// Indexes into InputJustPressed and InputPressed, in the row order of the input dialog; 4, jump,
// has no use in these menus.
constexpr int UpAction = 0;
constexpr int DownAction = 1;
constexpr int LeftAction = 2;
constexpr int RightAction = 3;
constexpr int FireAction = 5;

const char* const DifficultyNames[3] = {"EASY", "NORMAL", "HARD"};

// Acts on a just-pressed action once: true when it was set, and it is cleared.
bool TakeAction(int Action) {
    if (!InputJustPressed[Action]) return false;
    InputJustPressed[Action] = 0;
    return true;
}

bool PointerIn(const TRect& Box) { return PointInRect(CursorX, CursorY, Box); }

void NextDifficulty() {
    Settings.Difficulty = Settings.Difficulty + 1;
    if (Settings.Difficulty > 2) Settings.Difficulty = 0;
}

// Mend (docs/fixes.md#volume-range): keys and mouse alike clamp before the music hears the volume.
// A held left lowers a volume by 1, a held right raises it; it stays within 0..100 after every change.
void ChangeVolume(int32_t& Volume, bool Left, bool Right) {
    Volume = std::clamp(Volume - int32_t(Left) + int32_t(Right), 0, 100);
}

}  // namespace

// The boxes are fixed screen positions and do not follow a sliding panel. The first four belong to
// the main menu, the other five to the options screen.
TGameMenu::TGameMenu(TDXDraw* DXDraw, TDXInput* DXInput) : DXDraw(DXDraw), DXInput(DXInput) {
    StartBox = Rect(250, 305, 405, 325);
    OptionsBox = Rect(250, 341, 352, 361);
    InfoBox = Rect(250, 377, 352, 397);
    QuitBox = Rect(250, 413, 304, 433);
    DifficultyBox = Rect(165, 122, 480, 156);
    MusicBox = Rect(165, 192, 400, 226);
    SoundBox = Rect(165, 262, 410, 296);
    HiScoresBox = Rect(165, 332, 350, 366);
    BackBox = Rect(165, 402, 232, 436);
}

TGameMenu::~TGameMenu() { TGameMenu::FreeSprites(); }

void TGameMenu::LoadSprites(const std::string& DataPath) {
    FreeSprites();
    Sprite = std::make_unique<TVSprite>(DXDraw);
    Sprite->LoadFromFile(DataPath, "menu.spr");
    // Without that item the font draws nothing.
    Font = std::make_unique<TBitmapFont>(Sprite->Lists[0].Find("menufont.bmp"));
}

void TGameMenu::FreeSprites() {
    // The font goes before the sprite set because it was built from an item found in that set's
    // list.
    Font.reset();
    Sprite.reset();
}

void TGameMenu::DrawImage(int Image, int X, int Y, int Frame) {
    if (!Sprite) return;
    Sprite->Place(X, Y, 0, Image, Frame);
    Sprite->Draw();
}

void TGameMenu::TextOut(int X, int Y, const std::string& Text) {
    if (Font && DXDraw) Font->TextOut(*DXDraw, X, Y, Text);
}

// Timer is never reset here; the frame advances at multiples of the delay. With a delay of 4 and 3
// frames, counts 4, 8 and 12 give frames 1, 2 and 0.
void TGameMenu::StepArrow(int32_t& Timer, int32_t& Frame) {
    const TImageInfo arrow = ImageInfo(Sprite.get(), 0);
    Timer = Timer + 1;
    if (Timer % arrow.FrameDelay == 0) {
        Frame = Frame + 1;
        if (Frame >= arrow.NumFrames) Frame = 0;
    }
}

void TGameMenu::DrawCursor(int X, int Y) { DrawImage(6, X, Y); }

// Lays 160 by 192 tiles one tile beyond the surface size, so an offset scrolled to -159 or -191
// still leaves no gap at the right or bottom edge.
void TGameMenu::DrawBackdrop(int X, int Y) {
    if (!DXDraw) return;
    for (int dy = 0; dy < DXDraw->Height + 192; dy += 192)
        for (int dx = 0; dx < DXDraw->Width + 160; dx += 160) DrawImage(1, X + dx, Y + dy);
}

int TGameMenu::Handle_Logo() {
    if (DXDraw) DXDraw->Surface.Fill(RGBToPixel(255, 255, 255));
    DrawImage(10, 160, LogoY, 0);
    DrawImage(11, LogoX, 240, LogoFrame);
    const TImageInfo logo = ImageInfo(Sprite.get(), 11);
    LogoTimer = LogoTimer + 1;
    if (LogoTimer >= logo.FrameDelay) {
        LogoTimer = 0;
        LogoFrame = LogoFrame + 1;
    }
    // Three phases in turn: image 10 rises from 480 to 100 in 95 frames, image 11 moves left from
    // 640 to 288 in 176 frames, then LogoRest counts the frames both have stood still.
    if (LogoY != 100)
        LogoY = LogoY - 4;
    else if (LogoX < 290)
        LogoRest = LogoRest + 1;
    else
        LogoX = LogoX - 2;
    if (LogoFrame >= logo.NumFrames) LogoFrame = 0;
    return LogoRest;
}

int TGameMenu::Handle_MainMenu() {
    // The menu reacts from the first frame that begins with the backdrop in place.
    const bool sliding = MenuSlide != 0;
    if (sliding) {
        DrawBackdrop(0, MenuSlide);
        BackdropX = 0;
        BackdropY = 0;
    } else {
        DrawBackdrop(BackdropX, BackdropY);
        BackdropX = BackdropX - 1;
        BackdropY = BackdropY - 1;
        // A shift of one whole tile looks the same as none, so the jump back to 0 is not visible.
        // The axes wrap separately because the tile is not square.
        if (BackdropX <= -160) BackdropX = 0;
        if (BackdropY <= -192) BackdropY = 0;
        DrawImage(7, 120, 60);
        DrawImage(8, 244, 301);
        DrawImage(9, 0, 448);
    }
    if (sliding) {
        MenuSlide = MenuSlide - 8;
        return StateMainMenu;  // a waiting click stays set
    }
    DrawImage(0, 170, MenuArrowY[MenuItem], ArrowFrame);
    StepArrow(ArrowTimer, ArrowFrame);

    int result = StateMainMenu;
    if (Clicked) {
        // Cleared even when the pointer is in no box, so a stray click cannot act in a later
        // frame.
        Clicked = false;
        if (PointerIn(StartBox)) {
            MenuItem = 0;
            MenuSlide = 480;
            result = StateStartGame;
        } else if (PointerIn(OptionsBox)) {
            MenuItem = 1;
            MenuSlide = 480;
            result = StateOptions;
        } else if (PointerIn(InfoBox)) {
            MenuItem = 2;
            MenuSlide = 480;
            result = StateInfo;
        } else if (PointerIn(QuitBox)) {
            MenuItem = 3;
            // Quitting leaves MenuSlide at 0, so the menu does not slide in again if it is still
            // shown.
            result = StateQuit;
        }
    }
    if (TakeAction(DownAction)) {
        MenuItem = std::min(MenuItem + 1, 3);
        PlaySound(SoundBrowse, 0);
    }
    if (TakeAction(UpAction)) {
        MenuItem = std::max(MenuItem - 1, 0);
        PlaySound(SoundBrowse, 0);
    }
    // Runs after the up and down steps, so fire pressed in the same frame acts on the newly
    // selected row.
    if (TakeAction(FireAction)) {
        switch (MenuItem) {
            case 0:
                MenuSlide = 480;
                result = StateStartGame;
                break;
            case 1:
                MenuSlide = 480;
                result = StateOptions;
                break;
            case 2:
                MenuSlide = 480;
                result = StateInfo;
                break;
            default: result = StateQuit; break;
        }
    }
    if (result != StateMainMenu && result != StateQuit) PlaySound(SoundSelect, 0);
    return result;
}

int TGameMenu::Handle_Options() {
    DrawImage(2, 0, 0);
    DrawImage(4, 160, OptionsSlide);
    // The slide takes 55 frames from 480 to 40; arrow, difficulty name and volume bars wait for it
    // because their positions fit only the resting panel. Input below is handled during the slide
    // too.
    if (OptionsSlide <= 40) {
        DrawImage(0, 80, OptionsArrowY[OptionsItem], OptionsArrowFrame);
        StepArrow(OptionsArrowTimer, OptionsArrowFrame);
        if (Settings.Difficulty >= 0 && Settings.Difficulty <= 2)
            TextOut(366, 124, DifficultyNames[Settings.Difficulty]);
        if (DXDraw) {
            TDirectDrawSurface& s = DXDraw->Surface;
            const uint16_t navy = RGBToPixel(0, 0, 128), white = RGBToPixel(255, 255, 255);
            s.FillRect(Rect(166, 230, 466, 245), navy);
            s.FillRect(Rect(166, 300, 466, 315), navy);
            // Three pixels per volume step: 50 fills 166 to 316, and 100 reaches 466, the full
            // width of the navy bar.
            s.FillRect(Rect(166, 230, 166 + 3 * Settings.MusicVolume, 245), white);
            s.FillRect(Rect(166, 300, 166 + 3 * Settings.SoundVolume, 315), white);
        }
    } else {
        OptionsSlide = OptionsSlide - 8;
    }

    int result = StateOptions;
    bool toMainMenu = false;
    if (Clicked) {
        Clicked = false;
        if (PointerIn(DifficultyBox)) {
            NextDifficulty();
            OptionsItem = 0;
            PlaySound(SoundSelect, 0);
        } else if (PointerIn(HiScoresBox)) {
            OptionsSlide = 480;
            OptionsItem = 3;
            result = StateHiScores;
        } else if (PointerIn(BackBox)) {
            OptionsSlide = 480;
            OptionsItem = 4;
            toMainMenu = true;
        }
    } else if (PointerIn(MusicBox)) {
        // The arrow moves here only while a button is held, so merely passing the pointer over the
        // box keeps the selected row.
        if (LeftHeld || RightHeld) OptionsItem = 1;
        ChangeVolume(Settings.MusicVolume, LeftHeld, RightHeld);
        ApplyMusicVolume();
    } else if (PointerIn(SoundBox)) {
        if (LeftHeld || RightHeld) OptionsItem = 2;
        ChangeVolume(Settings.SoundVolume, LeftHeld, RightHeld);
    }

    if (TakeAction(DownAction)) {
        OptionsItem = std::min(OptionsItem + 1, 4);
        PlaySound(SoundBrowse, 0);
    }
    if (TakeAction(UpAction)) {
        OptionsItem = std::max(OptionsItem - 1, 0);
        PlaySound(SoundBrowse, 0);
    }
    // The row is tested before TakeAction, so fire is not used up on the volume rows, which have
    // no use for it.
    if (OptionsItem == 0 && TakeAction(FireAction)) {
        NextDifficulty();
        PlaySound(SoundSelect, 0);
    }

    // Reads the held state, not the just-pressed one, so a held key changes the volume by 1 a
    // frame; left and right together cancel out.
    const bool left = InputPressed[LeftAction], right = InputPressed[RightAction];
    if (OptionsItem == 1 && (left || right)) {
        ChangeVolume(Settings.MusicVolume, left, right);
        ApplyMusicVolume();
    } else if (OptionsItem == 2 && (left || right)) {
        ChangeVolume(Settings.SoundVolume, left, right);
    }
    if (OptionsItem == 3 && TakeAction(FireAction)) {
        OptionsSlide = 480;
        result = StateHiScores;
    } else if (OptionsItem == 4 && TakeAction(FireAction)) {
        OptionsSlide = 480;
        OptionsItem = 0;
        toMainMenu = true;
    }

    // Decided last, so going back wins over a high-score choice made in the same frame.
    if (toMainMenu) {
        if (DXDraw) HoldScreen(*DXDraw);
        result = StateMainMenu;
    }
    if (result != StateOptions) PlaySound(SoundSelect, 0);
    return result;
}

int TGameMenu::Handle_Info() {
    DrawImage(2, 0, 0);
    DrawImage(3, 160, InfoSlide);
    if (InfoSlide > 40) InfoSlide = InfoSlide - 2;
    // Taken before Clicked is looked at, so that when both arrive together both are cleared and
    // neither carries over to the main menu.
    const bool fire = TakeAction(FireAction);
    if (!fire && !Clicked) return StateInfo;
    if (DXDraw) HoldScreen(*DXDraw);
    Clicked = false;
    InfoSlide = 480;
    PlaySound(SoundSelect, 0);
    return StateMainMenu;
}

int TGameMenu::Handle_HiScores() {
    DrawImage(2, 0, 0);
    TextOut(220, HiSlide, "TOP SCORERS");
    for (int i = 0; i < 10; ++i) {
        // At rest HiSlide is 20, which puts the rows at 60 to 420 in steps of 40.
        const int y = HiSlide + 40 * (i + 1);
        // The tenth row's two-digit number starts further left so the names line up.
        TextOut(i == 9 ? 23 : 40, y, std::to_string(i + 1) + ".  " + HiScoreName(HiScores.Names[i]));
        TextOut(450, y, std::to_string(HiScores.Scores[i]));
    }
    if (HiSlide > 20) HiSlide = HiSlide - 4;
    const bool fire = TakeAction(FireAction);
    if (!fire && !Clicked) return StateHiScores;
    Clicked = false;
    // Makes the list rise from the bottom again at the next visit; the options screen had its own
    // slide reset when it was left for this one.
    HiSlide = 480;
    PlaySound(SoundSelect, 0);
    return StateOptions;
}
