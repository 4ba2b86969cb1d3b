// The bitmap font: glyph marks in row 0, advances and drawing.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/bitmap_font.h"
#include "engine/data_access.h"
#include "engine/sprite_set.h"
#include "support/bmp_writer.h"
#include "support/spr_writer.h"
#include "support/temp_dir.h"

namespace {

// Differs from white, from the key colour and from the glyph colours, so any pixel drawn by
// mistake shows up.
constexpr uint16_t kBackground = RGBToPixel(0, 0, 96);
// One row of marks and three rows of glyph pixels.
constexpr int kHeight = 4;

// Palette: 0 the key (magenta), 1 white, 2 nearly white (white once in RGB565, but no mark), then one
// colour per glyph.
std::vector<uint32_t> FontPalette(size_t glyphs) {
    // 252 becomes 31 in five bits and 63 in six, the same as 255. Marks must therefore be told
    // apart by the full palette colour, before conversion to screen pixels.
    std::vector<uint32_t> p = {RGBColor(255, 0, 255), RGBColor(255, 255, 255), RGBColor(252, 252, 252)};
    for (size_t j = 0; j < glyphs; ++j) p.push_back(RGBColor(int(10 + j * 2), int(200 - j), 40));
    return p;
}

// The screen pixel for glyph j. It must use the same formula as FontPalette, or the drawing test
// compares with the wrong colour.
uint16_t GlyphPixel(size_t j) { return RGBToPixel(int(10 + j * 2), int(200 - j), 40); }

// Indices holds Width * kHeight palette indices row by row, from the top. Starts holds the first
// marked column of each glyph.
struct TFontPicture {
    int Width = 0;
    std::vector<uint8_t> Indices;
    std::vector<int> Starts;
};

// Glyph j is Widths[j] columns wide; one unmarked column stands before the first glyph and after each.
// With LastColumnMarked the picture ends with one more white column.
TFontPicture MakeFontPicture(const std::vector<int>& widths, bool lastColumnMarked = false) {
    // Widths {2, 3} give owners -1 0 0 -1 1 1 1 -1: eight columns, with glyphs starting at 1 and
    // 4.
    TFontPicture f;
    std::vector<int> owner;  // glyph of each column, -1 between glyphs
    owner.push_back(-1);
    for (size_t j = 0; j < widths.size(); ++j) {
        f.Starts.push_back(int(owner.size()));
        for (int i = 0; i < widths[j]; ++i) owner.push_back(int(j));
        owner.push_back(-1);
    }
    // -2 gives a column that is white in row 0 like a glyph but has only the key colour below.
    if (lastColumnMarked) owner.push_back(-2);
    f.Width = int(owner.size());
    f.Indices.assign(size_t(f.Width) * kHeight, 0);
    for (int x = 0; x < f.Width; ++x) {
        // Gaps get the nearly white index rather than the key, so each picture also checks that
        // only exact white counts as a mark.
        f.Indices[x] = owner[x] == -1 ? 2 : 1;
        for (int y = 1; y < kHeight; ++y)
            f.Indices[size_t(y) * f.Width + x] = owner[x] >= 0 ? uint8_t(3 + owner[x]) : 0;
    }
    return f;
}

class BitmapFontTest : public testing::Test {
protected:
    void SetUp() override {
        // Both are globals, reset so that nothing set elsewhere affects loading here.
        ArchiveName.clear();
        LoadProgress = nullptr;
        DXDraw.Initialize();
        DXDraw.Surface.Fill(kBackground);
    }

    // Loads the picture as "menufont.bmp", image 1 of a sprite set, as the menus do.
    TBitmapFont LoadFont(const TFontPicture& f, size_t glyphs) {
        Dir.Write("menufont.bmp", WriteBmp8(f.Width, kHeight, f.Indices, FontPalette(glyphs)));
        // A one-pixel image placed first, so the font picture has to be found by name and not by
        // being image 0.
        Dir.Write("other.bmp", WriteBmp8(1, 1, {1}, FontPalette(0)));
        TSprDesc desc;
        desc.Images = {{"other.bmp"}, {"menufont.bmp", 0, 0, 1, 1, false, true, RGBColor(255, 0, 255)}};
        Dir.Write("menu.spr", WriteSpr(desc));
        // Kept in the fixture because the font is built from an item inside this set, which must
        // outlive it. A second LoadFont in the same test would destroy the item behind the first
        // font.
        Sprite = std::make_unique<TVSprite>(&DXDraw);
        EXPECT_TRUE(Sprite->LoadFromFile(Dir.Path() + "/", "menu.spr"));
        return TBitmapFont(Sprite->Lists[0].Find("menufont.bmp"));
    }

    void ExpectUntouched() {
        for (int y = 0; y < 480; ++y)
            for (int x = 0; x < 640; ++x) ASSERT_EQ(DXDraw.Surface.Pixel(x, y), kBackground) << x << "," << y;
    }

    // DXDraw is declared before Sprite, so the sprite set, which was given its address, is
    // destroyed first.
    TempDir Dir;
    TDXDraw DXDraw;
    std::unique_ptr<TVSprite> Sprite;
};

// Widths 1 to 3 in turn for the 96 characters of the set.
std::vector<int> AllWidths() {
    std::vector<int> w;
    // Neighbouring characters differ in width, so an offset by one in the set shows up: ' ' is 1
    // wide, '!' 2 and '"' 3.
    for (int j = 0; j < 96; ++j) w.push_back(1 + j % 3);
    return w;
}

TEST_F(BitmapFontTest, RowZeroMarksTheGlyphs) {
    const auto widths = AllWidths();
    const TFontPicture pic = MakeFontPicture(widths);
    const TBitmapFont font = LoadFont(pic, widths.size());
    ASSERT_EQ(font.Charset.size(), 96u);
    EXPECT_EQ(font.Charset.front(), ' ');
    EXPECT_EQ(font.Charset[94], '~');
    EXPECT_EQ(font.Charset[95], '_');
    for (int j = 0; j < 95; ++j) {
        const unsigned char c = static_cast<unsigned char>(font.Charset[size_t(j)]);
        // '_' occurs twice in the set, at 63 in ASCII order and again at 95. The later run wins,
        // so it is checked separately below.
        if (c == '_') continue;
        EXPECT_EQ(font.Glyphs[c].Start, pic.Starts[size_t(j)]) << c;
        EXPECT_EQ(font.Glyphs[c].Width, widths[size_t(j)]) << c;
    }
    // The 96th run redefines '_'.
    EXPECT_EQ(font.Glyphs['_'].Start, pic.Starts[95]);
    // A character with no run keeps width 0.
    EXPECT_EQ(font.Glyphs[0].Width, 0);
}

TEST_F(BitmapFontTest, TextAdvancesAndDrawsEachGlyphInItsBox) {
    const auto widths = AllWidths();
    const TFontPicture pic = MakeFontPicture(widths);
    const TBitmapFont font = LoadFont(pic, widths.size());
    // The set starts at the space, code 32, so 'A' is entry 33 with width 1 and 'B' entry 34 with
    // width 2.
    const int wA = widths['A' - 32], wB = widths['B' - 32];
    ASSERT_NE(wA, wB);
    const int end = font.TextOut(DXDraw, 100, 50, "AB");
    // Each glyph advances by its width plus one: 100 + 2 + 3 = 105.
    EXPECT_EQ(end, 100 + wA + 1 + wB + 1);

    // Each box is one column wider on both sides; those columns are keyed, so the glyphs stay apart.
    std::vector<uint16_t> want(size_t(end + 2 - 99), kBackground);
    // want[0] stands for x = 99. The box begins with the gap column left of the glyph, so the
    // pixels of 'A' start at 101, not 100, and those of 'B' at 103.
    for (int i = 0; i < wA; ++i) want[size_t(101 + i - 99)] = GlyphPixel('A' - 32);
    const int xB = 100 + wA + 1;
    for (int i = 0; i < wB; ++i) want[size_t(xB + 1 + i - 99)] = GlyphPixel('B' - 32);
    for (int y = 50; y < 50 + kHeight - 1; ++y)
        for (int x = 99; x <= end + 1; ++x)
            EXPECT_EQ(DXDraw.Surface.Pixel(x, y), want[size_t(x - 99)]) << x << "," << y;
    // Row 0 of the picture is not drawn, nor anything below its last row.
    for (int x = 99; x <= end + 1; ++x) {
        EXPECT_EQ(DXDraw.Surface.Pixel(x, 49), kBackground);
        EXPECT_EQ(DXDraw.Surface.Pixel(x, 50 + kHeight - 1), kBackground);
    }
}

TEST_F(BitmapFontTest, Advances) {
    const auto widths = AllWidths();
    const TBitmapFont font = LoadFont(MakeFontPicture(widths), widths.size());
    // A character without a glyph still advances by 1, that is width 0 plus one. The mixed text
    // gives 2 + 1 + 3 = 6, ending at 16. Its literal is split because "\x01B" would be read as one
    // hexadecimal escape.
    struct Case {
        std::string text;
        int advance;
    } cases[] = {
        {" ", widths[0] + 1},
        {"  ", 2 * (widths[0] + 1)},
        {"\x01", 1},
        {"\xE9\x7F", 2},
        {"A\x01"
         "B",
         widths['A' - 32] + 1 + 1 + widths['B' - 32] + 1},
        {"", 0},
    };
    for (const Case& c : cases) EXPECT_EQ(font.TextOut(DXDraw, 10, 10, c.text), 10 + c.advance) << c.text;
}

TEST_F(BitmapFontTest, CharactersOutsideTheSetDrawNothing) {
    const auto widths = AllWidths();
    const TBitmapFont font = LoadFont(MakeFontPicture(widths), widths.size());
    // The last two bytes are above 0x7F, negative where char is signed, so the glyph lookup has to
    // treat them as unsigned.
    font.TextOut(DXDraw, 0, 0, "\x01\x02\xE9\xFF");
    ExpectUntouched();
}

TEST_F(BitmapFontTest, RunInTheLastColumnIsNeverClosed) {
    const std::vector<int> widths = {2, 3};
    // The third run starts in the final column, and no unmarked column follows to end it. Its
    // character '"' therefore gets no glyph and advances by 1 only.
    const TBitmapFont font = LoadFont(MakeFontPicture(widths, true), widths.size() + 1);
    EXPECT_EQ(font.Glyphs[' '].Width, 2);
    EXPECT_EQ(font.Glyphs['!'].Width, 3);
    EXPECT_EQ(font.Glyphs['"'].Width, 0);
    EXPECT_EQ(font.TextOut(DXDraw, 0, 0, "\""), 1);
}

TEST_F(BitmapFontTest, RunsPastTheSetAreIgnored) {
    std::vector<int> widths = AllWidths();
    // Entry 96 has no character in the set. If it were stored over the last one, the start of '_'
    // would move.
    widths.push_back(5);  // a 97th run
    const TFontPicture pic = MakeFontPicture(widths);
    const TBitmapFont font = LoadFont(pic, widths.size());
    EXPECT_EQ(font.Glyphs['_'].Start, pic.Starts[95]);
    EXPECT_EQ(font.Glyphs['~'].Start, pic.Starts[94]);
}

TEST_F(BitmapFontTest, FontWithoutAPictureDrawsNothing) {
    TPictureCollectionItem empty;
    empty.Restore();
    // Two ways to have no picture: no item at all, and an item that was restored without an image.
    // In both the text still advances by 1 for each of its four characters, from 20 to 24.
    const TPictureCollectionItem* items[] = {nullptr, &empty};
    for (const TPictureCollectionItem* item : items) {
        const TBitmapFont font(item);
        EXPECT_EQ(font.TextOut(DXDraw, 20, 20, "AB C"), 24);
    }
    ExpectUntouched();
}

TEST_F(BitmapFontTest, NothingIsDrawnWhileTheDisplayCannotDraw) {
    const auto widths = AllWidths();
    const TBitmapFont font = LoadFont(MakeFontPicture(widths), widths.size());
    // After this call the surface must keep the background from SetUp, whatever text is sent to
    // it.
    DXDraw.SurfacesLost();
    font.TextOut(DXDraw, 0, 0, "ABC");
    ExpectUntouched();
}

}  // namespace
