// The character-select screen shown between the main menu and the first level.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/surface.h"

class TDXDraw;
class TVSprite;
class TBitmapFont;

// The screen's animation state, set to the start of the slide-in by LoadSprites.
namespace SelectScreen {
extern int32_t TileX;        // 640: x of the first background tile of each row
extern int32_t TileSpeed;    // 16: pixels the background moves left a frame; 1 once it has slid in
extern int32_t BarY;         // 480: y of the bar
extern int32_t ButtonX;      // 640: x of images 9 and 11
extern int32_t PanelsY;      // -192: y of the character panels
extern int32_t StripOffset;  // -192: x offset of the scrolling strip
extern int32_t Choice;       // 0: highlighted character, 0 or 1
extern bool Ready;           // the screen is in place and the choice can be confirmed
// Cut from the set's "menufont.bmp"; the screen draws no text with it.
extern std::unique_ptr<TBitmapFont> SelectFont;

// The click boxes (edges inclusive): a click on the upper part of the screen highlights the other
// character; one on the start button (image 10, drawn at the box's top left) starts the game.
constexpr TRect ChoiceBox{0, 48, 640, 240};
constexpr TRect StartButtonBox{270, 255, 370, 295};
}  // namespace SelectScreen

class TSelectChar {
public:
    explicit TSelectChar(TDXDraw* DXDraw);
    virtual ~TSelectChar();
    TSelectChar(const TSelectChar&) = delete;
    TSelectChar& operator=(const TSelectChar&) = delete;

    // Draws one frame; the highlighted character once the screen is in place, -1 before.
    virtual int Process();
    // Highlights the other character.
    virtual void ToggleChoice();
    // Loads "select.spr" and starts the slide-in with character 0 highlighted.
    virtual void LoadSprites(const std::string& DataPath);
    virtual void FreeSprites();

    // "select.spr"; none while freed.
    std::unique_ptr<TVSprite> Sprite;

protected:
    TDXDraw* DXDraw;

private:
    void DrawImage(int Image, int X, int Y);
};
