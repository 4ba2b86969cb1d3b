// The front end's pictures: the menu sprite set and its bitmaps.
#include <cstdlib>

#include "testdata_pictures.h"

namespace {

constexpr uint32_t Navy = Rgb(16, 24, 88);
constexpr uint32_t Gold = Rgb(255, 200, 40);
constexpr uint32_t Sky = Rgb(90, 160, 255);

// A framed panel with a title and labelled rows at the given offsets.
TCanvas Panel(int w, int h, const std::string& title, const std::vector<std::pair<int, std::string>>& rows) {
    TCanvas c(w, h, Navy);
    c.FrameRect(0, 0, w, h, Gold, 3);
    CenteredText(c, 14, title, Gold, 3);
    for (const auto& [y, text] : rows) c.Text(12, y, text, White, 2);
    return c;
}

}  // namespace

void WriteFrontEndData(const std::string& dir) {
    // 0: the selection arrow, four frames of a pulsing triangle.
    TCanvas arrow(4 * 32, 32, Magenta);
    for (int f = 0; f < 4; ++f)
        for (int y = 8; y < 32; ++y) {
            const int len = 12 - std::abs(20 - y);
            arrow.FillRect(f * 32 + 2 * f, y, len + 4, 1, f % 2 ? Gold : Rgb(255, 120, 0));
        }
    WriteDataFile(dir, "arrow.bmp", arrow.Bmp());

    // 1: the backdrop tile of the main menu.
    TCanvas tile(160, 192, Rgb(20, 40, 110));
    tile.FillRect(0, 0, 80, 96, Rgb(30, 60, 150));
    tile.FillRect(80, 96, 80, 96, Rgb(30, 60, 150));
    tile.Disc(40, 48, 10, Rgb(60, 100, 200));
    WriteDataFile(dir, "backtile.bmp", tile.Bmp());

    // 2: the background of the options, information and high-score screens.
    TCanvas back(640, 480);
    back.Gradient(Rgb(10, 10, 60), Rgb(60, 10, 90));
    for (int i = 0; i < 40; ++i) back.Put((i * 97) % 640, (i * 53) % 480, White);
    WriteDataFile(dir, "menuback.bmp", back.Bmp());

    // 3: the information page.
    WriteDataFile(dir, "infopage.bmp",
                  Panel(320, 400, "INFO",
                        {{70, "FIGHT THROUGH"}, {94, "TWELVE LEVELS."}, {130, "FREE THE HOSTAGES,"}, {154, "GRAB THE JEWELS,"},
                         {178, "BEAT THE BOSSES."}, {226, "ARROWS  MOVE"}, {250, "SPACE   JUMP"}, {274, "RETURN  FIRE"},
                         {298, "ESC     PAUSE"}, {346, "TEST DATA SET"}})
                      .Bmp());

    // 4: the options panel, drawn at (160, 40): rows line up with the click boxes.
    WriteDataFile(dir, "options.bmp",
                  Panel(320, 400, "OPTIONS",
                        {{84, "DIFFICULTY"}, {154, "MUSIC"}, {224, "SOUND"}, {294, "HIGH SCORES"}, {364, "BACK"}})
                      .Bmp());

    // 5: the font.
    WriteDataFile(dir, "menufont.bmp", FontPicture(Gold).Bmp());

    // 6: the mouse pointer.
    TCanvas pointer(16, 16, Magenta);
    for (int y = 0; y < 16; ++y) pointer.FillRect(0, y, std::max(1, 12 - y * 3 / 4), 1, y % 15 ? White : Black);
    pointer.FrameRect(0, 0, 1, 16, Black);
    WriteDataFile(dir, "pointer.bmp", pointer.Bmp());

    // 7, 8, 9: the main menu's title, its entries (at 244, 301) and the footer (at 0, 448).
    TCanvas title(400, 100, Magenta);
    CenteredText(title, 22, "ZARNOCK", Gold, 8);
    WriteDataFile(dir, "title.bmp", title.Bmp());
    TCanvas entries(160, 136, Magenta);
    const char* names[] = {"START", "OPTIONS", "INFO", "QUIT"};
    for (int i = 0; i < 4; ++i) entries.Text(8, 7 + 36 * i, names[i], White, 2);
    WriteDataFile(dir, "entries.bmp", entries.Bmp());
    TCanvas footer(640, 32, Rgb(10, 10, 40));
    footer.Text(8, 9, "TEST DATA SET - NOT THE ORIGINAL ARTWORK", Sky, 2);
    WriteDataFile(dir, "footer.bmp", footer.Bmp());

    // 10, 11: the logo: a name plate and a spinning emblem of four frames.
    TCanvas plate(320, 120, Magenta);
    plate.FillRect(0, 20, 320, 80, Navy);
    CenteredText(plate, 43, "ZAR LABS", Gold, 5);
    WriteDataFile(dir, "logo.bmp", plate.Bmp());
    TCanvas emblem(4 * 64, 64, Magenta);
    for (int f = 0; f < 4; ++f) {
        emblem.Disc(f * 64 + 32, 32, 28, Rgb(200, 30, 30));
        emblem.FillRect(f * 64 + 30 - f * 6 + 9, 8, 6 + f * 4, 48, Gold);
    }
    WriteDataFile(dir, "emblem.bmp", emblem.Bmp());

    TSprDesc menu;
    menu.Images = {SprImage("arrow.bmp", true, 32, 32, 4, 8),
                   SprImage("backtile.bmp", false),
                   SprImage("menuback.bmp", false),
                   SprImage("infopage.bmp", false),
                   SprImage("options.bmp", false),
                   SprImage("menufont.bmp", true),
                   SprImage("pointer.bmp", true),
                   SprImage("title.bmp", true),
                   SprImage("entries.bmp", true),
                   SprImage("footer.bmp", false),
                   SprImage("logo.bmp", true),
                   SprImage("emblem.bmp", true, 64, 64, 4, 6)};
    WriteSet(dir, "menu.spr", menu);
}
