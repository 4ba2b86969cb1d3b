// The character-select screen's pictures: "select.spr" and its bitmaps.
// Screen layout: background tiles, the bar from y 312, the keys picture at (0, 332) and the help text at
// (90, 333), the portrait at (10, 48), the character card at (202, 48) with the strip showing at both
// sides, the title at (64, 4) and the start button at (270, 255).
#include <algorithm>
#include <string>

#include "testdata_pictures.h"

namespace {

constexpr uint32_t Gold = Rgb(255, 200, 40);
constexpr uint32_t ChipBlue = Rgb(40, 120, 255);
constexpr uint32_t KidRed = Rgb(230, 50, 40);
constexpr uint32_t Skin = Rgb(250, 200, 160);

// A darker, greyer colour: how the character that is not chosen is shown.
uint32_t Dim(uint32_t c) {
    auto ch = [&](int shift) { return uint32_t((int((c >> shift) & 255) + 90) / 3) << shift; };
    return ch(0) | ch(8) | ch(16);
}

// A standing figure, feet at (cx, base), Scale pixels a unit. Chip wears a blue suit with a round helmet,
// a visor and an antenna; the kid a red shirt, jeans and a yellow cap.
void Figure(TCanvas& c, int cx, int base, int s, int character, bool lit) {
    auto col = [&](uint32_t v) { return lit ? v : Dim(v); };
    const uint32_t body = character == 0 ? ChipBlue : KidRed;
    const uint32_t legs = character == 0 ? Rgb(20, 60, 150) : Rgb(40, 60, 130);
    c.FillRect(cx - 5 * s, base - 12 * s, 4 * s, 12 * s, col(legs));
    c.FillRect(cx + 1 * s, base - 12 * s, 4 * s, 12 * s, col(legs));
    c.FillRect(cx - 6 * s, base - 26 * s, 12 * s, 14 * s, col(body));
    c.FillRect(cx - 9 * s, base - 25 * s, 3 * s, 11 * s, col(body));
    c.FillRect(cx + 6 * s, base - 25 * s, 3 * s, 11 * s, col(body));
    if (character == 0) {
        c.FillRect(cx + 6 * s, base - 18 * s, 9 * s, 3 * s, col(Rgb(160, 160, 170)));  // arm cannon
        c.Disc(cx, base - 32 * s, 6 * s, col(Rgb(200, 210, 230)));
        c.FillRect(cx - 4 * s, base - 34 * s, 8 * s, 3 * s, col(Rgb(30, 220, 255)));  // visor
        c.FillRect(cx, base - 42 * s, s, 5 * s, col(Rgb(200, 210, 230)));           // antenna
        c.Disc(cx, base - 43 * s, s + 1, col(KidRed));
    } else {
        c.Disc(cx, base - 32 * s, 6 * s, col(Skin));
        c.FillRect(cx - 6 * s, base - 39 * s, 12 * s, 4 * s, col(Gold));  // cap
        c.FillRect(cx, base - 36 * s, 9 * s, 2 * s, col(Gold));           // its peak
        c.FillRect(cx + 2 * s, base - 33 * s, 2 * s, 2 * s, col(Black));  // eye
        c.FillRect(cx + 6 * s, base - 18 * s, 7 * s, 2 * s, col(Rgb(90, 90, 90)));  // blaster
    }
}

const char* const Names[2] = {"CHIP", "MAIN KID"};

// 192 by 192: the chosen character large, framed in its colour, its name below.
TCanvas Portrait(int character) {
    const uint32_t accent = character == 0 ? ChipBlue : KidRed;
    TCanvas c(192, 192);
    c.Gradient(Rgb(20, 20, 40), Dim(accent));
    c.FrameRect(0, 0, 192, 192, accent, 4);
    Figure(c, 96, 150, 3, character, true);
    c.FillRect(4, 156, 184, 32, Rgb(10, 10, 20));
    CenteredText(c, 162, Names[character], White, 3);
    return c;
}

// 366 by 192: both characters side by side, the chosen one lit and framed with its name on top.
TCanvas Card(int character) {
    const uint32_t accent = character == 0 ? ChipBlue : KidRed;
    TCanvas c(366, 192, Rgb(16, 16, 32));
    c.FrameRect(0, 0, 366, 192, accent, 4);
    CenteredText(c, 12, std::string("PLAYER: ") + Names[character], Gold, 2);
    for (int k = 0; k < 2; ++k) {
        const bool lit = k == character;
        const int x = 23 + k * 170;
        if (lit) c.FillRect(x, 40, 150, 140, Rgb(40, 40, 70));
        c.FrameRect(x, 40, 150, 140, lit ? Gold : Rgb(60, 60, 70), lit ? 3 : 1);
        Figure(c, x + 75, 150, 2, k, lit);
        c.Text(x + (150 - TCanvas::TextWidth(Names[k], 2)) / 2, 158, Names[k], lit ? White : Rgb(90, 90, 100), 2);
    }
    return c;
}

// 192 by 192, seamless across: right-pointing chevrons in the character's colour.
TCanvas ChevronStrip(int character) {
    const uint32_t accent = character == 0 ? ChipBlue : KidRed;
    TCanvas c(192, 192, Rgb(10, 10, 25));
    for (int y = 0; y < 192; ++y) {
        const int d = std::abs(24 - y % 48);
        for (int x0 = 0; x0 < 192; x0 += 48)
            c.FillRect(x0 + 24 - d, y, 10, 1, Dim(accent));
    }
    return c;
}

}  // namespace

void WriteSelectData(const std::string& dir) {
    // 0: the background tile, laid every 160 by 120.
    TCanvas tile(160, 120, Rgb(30, 15, 50));
    tile.FrameRect(0, 0, 160, 120, Rgb(55, 30, 85), 2);
    tile.Disc(80, 60, 14, Rgb(50, 25, 80));
    tile.Disc(80, 60, 6, Rgb(70, 40, 110));
    WriteDataFile(dir, "seltile.bmp", tile.Bmp());

    // 1: the bar, laid every 256 from y 312 to the bottom.
    TCanvas bar(256, 168);
    bar.Gradient(Rgb(120, 125, 140), Rgb(40, 42, 50));
    bar.FillRect(0, 0, 256, 3, Rgb(220, 225, 240));
    for (int x = 16; x < 256; x += 64) bar.Disc(x, 10, 3, Rgb(70, 72, 85));
    WriteDataFile(dir, "selbar.bmp", bar.Bmp());

    for (int character = 0; character < 2; ++character) {
        const std::string n = std::to_string(character);
        WriteDataFile(dir, "selstrip" + n + ".bmp", ChevronStrip(character).Bmp());      // 2, 3
        WriteDataFile(dir, "selportrait" + n + ".bmp", Portrait(character).Bmp());  // 4, 5
        WriteDataFile(dir, "selcard" + n + ".bmp", Card(character).Bmp());        // 6, 7
    }

    // 9: the controls, arrow keys and the fire key, beside the help text (11).
    TCanvas keys(80, 120, Magenta);
    const int kx[4] = {28, 28, 4, 52}, ky[4] = {8, 56, 32, 32};
    for (int k = 0; k < 4; ++k) {
        keys.FillRect(kx[k], ky[k], 24, 22, Rgb(220, 220, 230));
        keys.FrameRect(kx[k], ky[k], 24, 22, Black);
        // A small triangle pointing up, down, left or right.
        for (int i = 0; i < 6; ++i) {
            const int cx = kx[k] + 12, cy = ky[k] + 11;
            if (k == 0) keys.FillRect(cx - i, cy - 3 + i, 2 * i + 1, 1, Black);
            if (k == 1) keys.FillRect(cx - i, cy + 3 - i, 2 * i + 1, 1, Black);
            if (k == 2) keys.FillRect(cx - 3 + i, cy - i, 1, 2 * i + 1, Black);
            if (k == 3) keys.FillRect(cx + 3 - i, cy - i, 1, 2 * i + 1, Black);
        }
    }
    keys.FillRect(4, 88, 72, 24, Gold);
    keys.FrameRect(4, 88, 72, 24, Black);
    keys.Text(40 - TCanvas::TextWidth("FIRE", 2) / 2, 93, "FIRE", Black, 2);
    WriteDataFile(dir, "selkeys.bmp", keys.Bmp());

    // 10: the start button, whose place is the click box (270, 255)-(370, 295).
    TCanvas start(100, 40, Rgb(20, 120, 40));
    start.FrameRect(0, 0, 100, 40, Gold, 3);
    CenteredText(start, 13, "START", White, 2);
    WriteDataFile(dir, "selstart.bmp", start.Bmp());

    // 11: the help text.
    TCanvas help(460, 120, Magenta);
    help.Text(0, 14, "LEFT / RIGHT    CHOOSE", White, 2);
    help.Text(0, 44, "CLICK A PANEL   SWAP", White, 2);
    help.Text(0, 98, "FIRE OR START   PLAY", Gold, 2);
    WriteDataFile(dir, "selhelp.bmp", help.Bmp());

    // 12: the title above the panels.
    TCanvas title(512, 40, Magenta);
    CenteredText(title, 6, "CHOOSE YOUR FIGHTER", Gold, 4);
    WriteDataFile(dir, "seltitle.bmp", title.Bmp());

    TSprDesc select;
    select.Images = {SprImage("seltile.bmp", false),
                     SprImage("selbar.bmp", false),
                     SprImage("selstrip0.bmp", false),
                     SprImage("selstrip1.bmp", false),
                     SprImage("selportrait0.bmp", false),
                     SprImage("selportrait1.bmp", false),
                     SprImage("selcard0.bmp", false),
                     SprImage("selcard1.bmp", false),
                     SprImage("menufont.bmp", true),
                     SprImage("selkeys.bmp", true),
                     SprImage("selstart.bmp", false),
                     SprImage("selhelp.bmp", true),
                     SprImage("seltitle.bmp", true)};
    WriteSet(dir, "select.spr", select);
}
