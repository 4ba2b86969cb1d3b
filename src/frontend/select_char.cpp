/*
 * Brings the character-select screen in by stages and tracks which of two characters is
 * highlighted. LoadSprites puts the SelectScreen variables at the start of the slide-in, then each
 * Process call draws one frame and moves them on. Each stage waits for the one before: background
 * tiles, bar, images 9 and 11, then the panels, after which Ready is set.
 */
#include "frontend/select_char.h"

#include "engine/bitmap_font.h"
#include "engine/input_actions.h"
#include "engine/sprite_set.h"

namespace SelectScreen {
int32_t TileX = 640;
int32_t TileSpeed = 16;
int32_t BarY = 480;
int32_t ButtonX = 640;
int32_t PanelsY = -192;
int32_t StripOffset = -192;
int32_t Choice = 0;
bool Ready = false;
std::unique_ptr<TBitmapFont> SelectFont;
}  // namespace SelectScreen

using namespace SelectScreen;

namespace {

constexpr int UpAction = 0;
constexpr int DownAction = 1;
constexpr int LeftAction = 2;
constexpr int RightAction = 3;

// Acts on a just-pressed action once: true when it was set, and it is cleared.
bool TakeAction(int Action) {
    if (!InputJustPressed[Action]) return false;
    InputJustPressed[Action] = 0;
    return true;
}

}  // namespace

TSelectChar::TSelectChar(TDXDraw* DXDraw) : DXDraw(DXDraw) {}

TSelectChar::~TSelectChar() { TSelectChar::FreeSprites(); }

void TSelectChar::LoadSprites(const std::string& DataPath) {
    FreeSprites();
    Sprite = std::make_unique<TVSprite>(DXDraw);
    Sprite->LoadFromFile(DataPath, "select.spr");
    // Without that item the font draws nothing.
    SelectFont = std::make_unique<TBitmapFont>(Sprite->Lists[0].Find("menufont.bmp"));
    TileX = 640;
    TileSpeed = 16;
    BarY = 480;
    ButtonX = 640;
    PanelsY = -192;
    StripOffset = -192;
    Choice = 0;
    Ready = false;
}

void TSelectChar::FreeSprites() {
    // The font is built from a picture in the set, so it is released before the set.
    SelectFont.reset();
    Sprite.reset();
}

void TSelectChar::DrawImage(int Image, int X, int Y) {
    if (!Sprite) return;
    Sprite->Place(X, Y, 0, Image, 0);
    Sprite->Draw();
}

void TSelectChar::ToggleChoice() {
    Choice = Choice + 1;
    if (Choice > 1) Choice = 0;
}

int TSelectChar::Process() {
    Ready = false;

    for (int y = 0; y < 480; y += 120)
        for (int x = TileX; x < 640; x += 160) DrawImage(0, x, y);

    // The speed becomes 1 once the tiles have covered the screen, so it also serves as the signal
    // to raise the bar.
    if (TileSpeed == 1) {
        for (int x = 0; x < 640; x += 256) DrawImage(1, x, BarY);
        if (BarY >= 320) BarY = BarY - 8;
    }

    if (BarY <= 320) {
        DrawImage(9, ButtonX, 332);
        if (ButtonX > 9) ButtonX = ButtonX - 16;
        DrawImage(11, ButtonX + 90, 333);
    }

    if (ButtonX <= 10) {
        const int b = Choice == 0 ? 2 : 3;
        // Each pass draws the title and both panels again, so the last strip piece lies over the panels.
        for (int k = 0; k <= 4; ++k) {
            DrawImage(12, 64, PanelsY - 44);
            DrawImage(b + 2, 10, PanelsY);
            DrawImage(b + 4, 202, PanelsY);
            DrawImage(b, StripOffset + 192 * k, PanelsY);
        }
        // Thirty steps of 8 take the panels from -192 to 48, where they stay.
        if (PanelsY > 40) {
            DrawImage(10, StartButtonBox.Left, StartButtonBox.Top);
            Ready = true;
        } else {
            PanelsY = PanelsY + 8;
        }
    }

    StripOffset = StripOffset + 4;
    if (StripOffset >= 0) StripOffset = -192;

    TileX = TileX - TileSpeed;
    // The slide-in takes 50 frames, from 640 to -160. Later the same test moves the rows back by
    // one tile width, 160, so the scroll shows no jump.
    if (TileX < -159) {
        TileX = 0;
        TileSpeed = 1;
    }

    // Presses count during the slide-in too. When opposite actions arrive together, right or down
    // wins because it is tested last.
    if (TakeAction(LeftAction)) Choice = 0;
    if (TakeAction(UpAction)) Choice = 0;
    if (TakeAction(RightAction)) Choice = 1;
    if (TakeAction(DownAction)) Choice = 1;

    return Ready ? Choice : -1;
}
