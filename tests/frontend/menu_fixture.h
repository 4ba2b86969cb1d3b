// A headless display, a small "menu.spr" of solid-colour pictures and a recorder of texts and sounds.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio.h"
#include "engine/bitmap_font.h"
#include "engine/data_access.h"
#include "engine/geometry.h"
#include "engine/input_actions.h"
#include "engine/sprite_set.h"
#include "frame/zkmain.h"
#include "frontend/game_files.h"
#include "frontend/game_menu.h"
#include "platform/dx_draw.h"
#include "support/bmp_writer.h"
#include "support/spr_writer.h"
#include "support/temp_dir.h"

namespace menutest {

// The colour of each picture of the fixture set (opaque, so every pixel drawn shows it).
constexpr uint32_t ArrowFrame0 = RGBColor(255, 0, 0);
constexpr uint32_t ArrowFrame1 = RGBColor(0, 255, 0);
constexpr uint32_t BackdropColor = RGBColor(0, 0, 255);
constexpr uint32_t BackgroundColor = RGBColor(128, 128, 128);
constexpr uint32_t InfoColor = RGBColor(255, 128, 0);
constexpr uint32_t PanelColor = RGBColor(0, 128, 128);
constexpr uint32_t PointerColor = RGBColor(128, 0, 128);
constexpr uint32_t Title7Color = RGBColor(64, 64, 0);
constexpr uint32_t Title8Color = RGBColor(0, 64, 64);
constexpr uint32_t Title9Color = RGBColor(64, 0, 64);
constexpr uint32_t Logo10Color = RGBColor(200, 0, 0);
constexpr uint32_t Logo11Frames[3] = {RGBColor(0, 200, 0), RGBColor(0, 0, 200), RGBColor(200, 200, 0)};
constexpr uint32_t GlyphColor = RGBColor(255, 255, 0);

// Every image but the backdrop (16 by 16) and the font is 8 by 8 a pattern.
constexpr int Side = 8;
constexpr int BackdropSide = 16;

// These values only change what is written into "menu.spr". The bitmaps stay as they are, two
// patterns for the arrow and three for the logo, so a larger count describes patterns the strip
// does not hold.
struct TMenuSetOptions {
    int ArrowFrameCount = 2, ArrowFrameDelay = 3;
    int LogoFrameCount = 3, LogoFrameDelay = 2;
};

inline std::vector<uint8_t> SolidBmp(int Width, int Height, uint32_t Color) {
    return WriteBmp24(Width, Height, std::vector<uint32_t>(size_t(Width * Height), Color));
}

// A strip of solid patterns, one colour each.
inline std::vector<uint8_t> StripBmp(const std::vector<uint32_t>& Colors) {
    // Two colours give a strip 16 pixels wide: x 0 to 7 takes Colors[0] and x 8 to 15 takes
    // Colors[1].
    const int w = Side * int(Colors.size());
    std::vector<uint32_t> px(size_t(w * Side));
    for (int y = 0; y < Side; ++y)
        for (int x = 0; x < w; ++x) px[size_t(y * w + x)] = Colors[size_t(x / Side)];
    return WriteBmp24(w, Side, px);
}

// 96 glyphs, each two marked columns and a gap, with yellow rows below on a black (keyed) ground.
inline std::vector<uint8_t> FontBmp() {
    // The extra column at x 288 closes the strip after the last glyph's gap.
    const int w = 96 * 3 + 1, h = 6;
    std::vector<uint32_t> px(size_t(w * h), 0);
    for (int x = 0; x < w; ++x) {
        // Glyph n covers columns 3n and 3n + 1, and 3n + 2 is its gap. The second test is needed
        // for x 288, which is divisible by 3 and would otherwise count as a 97th glyph.
        const bool marked = x % 3 != 2 && x < 96 * 3;
        px[size_t(x)] = marked ? RGBColor(255, 255, 255) : RGBColor(40, 40, 40);
        // Row 0 keeps the column marks, so the glyph's own pixels start at row 1. Gap columns stay
        // 0, the colour WriteMenuSet makes transparent for this image.
        for (int y = 1; y < h; ++y)
            if (marked) px[size_t(y * w + x)] = GlyphColor;
    }
    return WriteBmp24(w, h, px);
}

inline void WriteMenuSet(const TempDir& Dir, const TMenuSetOptions& O = {}) {
    // With pw left at 0 both pattern sizes are written as 0; only the two strips pass a size, and
    // they alone have more than one frame by default.
    auto image = [](const std::string& name, int pw = 0, int count = 1, int delay = 1) {
        TSprImageDesc s;
        s.Name = name;
        s.PatternWidth = pw;
        s.PatternHeight = pw ? Side : 0;
        s.FrameCount = count;
        s.FrameDelay = delay;
        return s;
    };
    TSprDesc desc;
    // A picture's position here is its index in the set, and the numbers in the title and logo
    // names match it: "title7.bmp" is entry 7, "logo11.bmp" entry 11. Inserting or reordering
    // entries shifts these and the font's index 5 used below.
    desc.Images = {image("arrow.bmp", Side, O.ArrowFrameCount, O.ArrowFrameDelay),
                   image("tile.bmp"),
                   image("back.bmp"),
                   image("info.bmp"),
                   image("panel.bmp"),
                   image("menufont.bmp"),
                   image("pointer.bmp"),
                   image("title7.bmp"),
                   image("title8.bmp"),
                   image("title9.bmp"),
                   image("logo10.bmp"),
                   image("logo11.bmp", Side, O.LogoFrameCount, O.LogoFrameDelay)};
    desc.Images[5].Transparent = true;
    desc.Images[5].TransparentColor = 0;
    Dir.Write("menu.spr", WriteSpr(desc));
    Dir.Write("arrow.bmp", StripBmp({ArrowFrame0, ArrowFrame1}));
    Dir.Write("tile.bmp", SolidBmp(BackdropSide, BackdropSide, BackdropColor));
    Dir.Write("back.bmp", SolidBmp(Side, Side, BackgroundColor));
    Dir.Write("info.bmp", SolidBmp(Side, Side, InfoColor));
    Dir.Write("panel.bmp", SolidBmp(Side, Side, PanelColor));
    Dir.Write("menufont.bmp", FontBmp());
    Dir.Write("pointer.bmp", SolidBmp(Side, Side, PointerColor));
    Dir.Write("title7.bmp", SolidBmp(Side, Side, Title7Color));
    Dir.Write("title8.bmp", SolidBmp(Side, Side, Title8Color));
    Dir.Write("title9.bmp", SolidBmp(Side, Side, Title9Color));
    Dir.Write("logo10.bmp", SolidBmp(Side, Side, Logo10Color));
    Dir.Write("logo11.bmp", StripBmp({Logo11Frames[0], Logo11Frames[1], Logo11Frames[2]}));
}

// Equality compares position and text together, so a test can match a whole recorded list at once.
struct TTextCall {
    int X, Y;
    std::string Text;
    bool operator==(const TTextCall&) const = default;
};
// Lets a failed GoogleTest comparison print the call in readable form.
inline std::ostream& operator<<(std::ostream& os, const TTextCall& t) {
    return os << "(" << t.X << "," << t.Y << " \"" << t.Text << "\")";
}

// The real menu, with every text it draws recorded.
class RecordingMenu : public TGameMenu {
public:
    using TGameMenu::TGameMenu;
    std::vector<TTextCall> Texts;

protected:
    // Records the call first, then passes it on, so the text still reaches the real drawing code.
    // Texts keeps growing until a test clears it.
    void TextOut(int X, int Y, const std::string& Text) override {
        Texts.push_back({X, Y, Text});
        TGameMenu::TextOut(X, Y, Text);
    }
};

// DXDraw is declared before Menu because Menu holds its address: members are built in this order
// and destroyed in reverse. SetUp does not load the sprites; a test calls Load, with its own
// options if it needs them.
class MenuTest : public ::testing::Test {
protected:
    TempDir Dir;
    TDXDraw DXDraw;
    RecordingMenu Menu{&DXDraw, nullptr};
    std::vector<int> Sounds;
    std::vector<int> Music;

    void SetUp() override {
        ArchiveName.clear();
        LoadProgress = nullptr;
        ResetGameMenuGlobals();
        ResetMainWindowGlobals();
        ClearInput();
        DefaultSettings(Settings, 0);
        DefaultHiScores(HiScores);
        DXDraw.Initialize();
        CreateScratchSurfaces(DXDraw);
        DXDraw.Surface.Fill(0);
        // Any event other than "sound" lands in Music. The lambda captures this, so TearDown has
        // to remove it before the fixture is destroyed.
        SetAudioObserver([this](const char* what, int index, int) {
            (std::string(what) == "sound" ? Sounds : Music).push_back(index);
        });
    }
    void TearDown() override {
        SetAudioObserver(nullptr);
        Menu.FreeSprites();
        FreeScratchSurfaces();
        ResetGameMenuGlobals();
        ResetMainWindowGlobals();
        ClearInput();
    }

    static void ClearInput() {
        for (int a = 0; a < ActionCount; ++a) InputJustPressed[a] = InputPressed[a] = 0;
    }
    void Load(const TMenuSetOptions& O = {}) {
        WriteMenuSet(Dir, O);
        Menu.LoadSprites(Dir.Path() + "/");
    }
    uint16_t Px(int x, int y) const { return DXDraw.Surface.Pixel(x, y); }
    // Converts a 24-bit colour to the surface's 16-bit form, so that it can be compared with what
    // Px returns.
    static uint16_t Pix(uint32_t color) { return ColorToPixel(color); }
    void PointAt(int x, int y) {
        CursorX = x;
        CursorY = y;
    }
};

}  // namespace menutest
