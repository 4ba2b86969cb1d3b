// The bonus carrier "dropbot.spr" with its debris "dropbotd.spr", and the bonuses "bonus.spr". The pictures
// are palette bitmaps with magenta at entry 0, so the flash tint can work on them.
#include <string>

#include "testdata_pictures.h"

namespace {

constexpr uint32_t Hull = Rgb(90, 110, 150), HullDark = Rgb(50, 60, 90), Crate = Rgb(230, 180, 40),
                   CrateDark = Rgb(150, 100, 20);

// Image 0: a hovering carrier pod with twin rotors, a red eye looking left and a crate slung beneath;
// the rotors spin and the lamp blinks in four frames. It has the flash-tinted list.
void WriteCarrier(const std::string& dir) {
    TSprDesc desc = FlashDesc();
    constexpr int W = 128, H = 96;
    AddKeyed(dir, desc, "dropbot.bmp", Strip(W, H, 4, [](TCanvas& c, int x, int f) {
            // Rotor masts and blades.
            for (int m : {36, 92}) {
                c.FillRect(x + m - 2, 8, 4, 14, HullDark);
                const int blade = f % 2 ? 26 : 12;
                c.FillRect(x + m - blade, 6, 2 * blade, 3, Rgb(220, 220, 230));
            }
            // The pod.
            c.FillRect(x + 20, 22, 88, 30, Hull);
            c.Disc(x + 22, 37, 15, Hull);
            c.Disc(x + 106, 37, 15, Hull);
            c.FillRect(x + 12, 44, 104, 6, HullDark);
            c.Disc(x + 16, 34, 6, Rgb(255, 60, 50));
            c.Disc(x + 15, 33, 2, White);
            c.Disc(x + 64, 26, 3, f < 2 ? Rgb(60, 255, 80) : Rgb(20, 90, 30));
            // Cables and the crate.
            c.FillRect(x + 46, 52, 2, 14, Black);
            c.FillRect(x + 80, 52, 2, 14, Black);
            c.FillRect(x + 40, 66, 48, 28, Crate);
            c.FrameRect(x + 40, 66, 48, 28, CrateDark, 2);
            c.Text(x + 59, 73, "?", CrateDark, 2);
        }), W, H, 4, 5);
    WriteSet(dir, "dropbot.spr", desc);
}

// Image 0 a hull plate, image 1 the crate: each tumbles through four frames.
void WriteCarrierDebris(const std::string& dir) {
    TSprDesc desc;
    AddKeyed(dir, desc, "dropbotd0.bmp", Strip(32, 32, 4, [](TCanvas& c, int x, int f) {
            if (f % 2 == 0)
                c.FillRect(x + 4, 12, 24, 8, Hull);
            else
                c.FillRect(x + 12, 4, 8, 24, Hull);
            c.Disc(x + 16, 16, 3, f < 2 ? HullDark : Rgb(255, 60, 50));
        }), 32, 32, 4, 3);
    AddKeyed(dir, desc, "dropbotd1.bmp", Strip(28, 28, 4, [](TCanvas& c, int x, int f) {
            const int inset = f % 2 ? 6 : 3;
            c.FillRect(x + inset, inset, 28 - 2 * inset, 28 - 2 * inset, Crate);
            c.FrameRect(x + inset, inset, 28 - 2 * inset, 28 - 2 * inset, CrateDark, 2);
        }), 28, 28, 4, 3);
    WriteSet(dir, "dropbotd.spr", desc);
}

// The seven bonuses, 32 x 32 in four frames of a pulsing rim: 0 health (a red cross), 1 drone missiles
// (a small drone), 2 to 6 the weapons 0 to 4 (a capsule in the weapon's colour with its number).
void WriteBonuses(const std::string& dir) {
    TSprDesc desc;
    const uint32_t rim[4] = {Rgb(255, 255, 255), Rgb(255, 240, 160), Rgb(255, 200, 80), Rgb(255, 240, 160)};
    const uint32_t weapon[5] = {Rgb(230, 30, 30), Rgb(40, 220, 60), Rgb(60, 140, 255), Rgb(255, 200, 30),
                                Rgb(170, 40, 230)};
    for (int kind = 0; kind < 7; ++kind) {
        AddKeyed(dir, desc, "bonus" + std::to_string(kind) + ".bmp", Strip(32, 32, 4, [&](TCanvas& c, int x, int f) {
                c.Disc(x + 16, 16, 15, rim[f]);
                c.Disc(x + 16, 16, 12, Rgb(30, 30, 50));
                if (kind == 0) {
                    c.FillRect(x + 13, 7, 6, 18, Rgb(230, 30, 30));
                    c.FillRect(x + 7, 13, 18, 6, Rgb(230, 30, 30));
                } else if (kind == 1) {
                    c.Disc(x + 16, 18, 6, Rgb(140, 150, 160));
                    c.FillRect(x + 8, 9, 16, 2, Rgb(220, 220, 230));
                    c.Disc(x + 19, 17, 2, Rgb(255, 60, 60));
                } else {
                    c.Disc(x + 16, 16, 9, weapon[kind - 2]);
                    c.Text(x + 11, 9, std::to_string(kind - 1), Black, 2);
                }
            }), 32, 32, 4, 8);
    }
    WriteSet(dir, "bonus.spr", desc);
}

}  // namespace

void WriteBonusData(const std::string& dir) {
    WriteCarrier(dir);
    WriteCarrierDebris(dir);
    WriteBonuses(dir);
}
