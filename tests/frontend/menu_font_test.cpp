// The menu font is found in the menu set whatever case its sprite file spells "menufont.bmp" in.
#include <filesystem>

#include "menu_fixture.h"

namespace menutest {
namespace {

TEST_F(MenuTest, TheMenuFontIsFoundInAnyCase) {
    for (const std::string spelled : {"MenuFont.bmp", "MENUFONT.BMP", "menufont.bmp"}) {
        SCOPED_TRACE(spelled);
        WriteMenuSet(Dir);
        // Record 5 names the font picture, and the picture's file is spelled the same way.
        std::vector<uint8_t> spr = Dir.Read("menu.spr");
        ASSERT_EQ(spr[6 + 39 * 5], spelled.size());
        std::copy(spelled.begin(), spelled.end(), spr.begin() + 6 + 39 * 5 + 1);
        Dir.Write("menu.spr", spr);
        std::filesystem::rename(Dir.File("menufont.bmp"), Dir.File(spelled));
        Menu.LoadSprites(Dir.Path() + "/");

        // The options screen in place draws the difficulty's name in the font.
        for (int i = 0; i < 55; ++i) Menu.Handle_Options();
        Settings.Difficulty = 2;
        DXDraw.Surface.Fill(0);
        Menu.Handle_Options();
        EXPECT_EQ(Menu.Texts.back(), (TTextCall{366, 124, "HARD"}));
        EXPECT_EQ(Px(367, 124), Pix(GlyphColor));

        Menu.FreeSprites();
        ResetGameMenuGlobals();
        std::filesystem::remove(Dir.File(spelled));
    }
}

}  // namespace
}  // namespace menutest
