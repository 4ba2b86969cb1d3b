// The explosion animations, the head-up display, the jewels, the drone and the hostages.
#include <algorithm>
#include <cmath>
#include <string>

#include "testdata_pictures.h"

namespace {

// The pictures here are 24-bit: none of these sets has the flash-tinted list.
void Add(const std::string& dir, TSprDesc& desc, const std::string& name, const TCanvas& picture, int pw, int ph,
         int frames, int delay) {
    AddImage(dir, desc, name, picture.Bmp(), pw, ph, frames, delay);
}

// A fireball that swells and cools from yellow to red and dark smoke.
TCanvas Fireball(int size, int frames) {
    return Strip(size, size, frames, [&](TCanvas& c, int x, int f) {
        const double t = double(f) / std::max(1, frames - 1);
        const int r = int(size / 2 * (0.4 + 0.6 * std::sqrt(t)));
        c.Disc(x + size / 2, size / 2, r, Mix(Rgb(255, 90, 0), Rgb(90, 40, 30), t));
        c.Disc(x + size / 2, size / 2, std::max(1, r * 2 / 3), Mix(Rgb(255, 200, 40), Rgb(150, 60, 20), t));
        if (t < 0.5) c.Disc(x + size / 2, size / 2, std::max(1, r / 3), Mix(White, Rgb(255, 160, 40), t * 2));
    });
}

// A puff that grows and thins out.
TCanvas Smoke(int size, int frames, uint32_t color) {
    return Strip(size, size, frames, [&](TCanvas& c, int x, int f) {
        const int r = size / 4 + (size / 4) * f / std::max(1, frames - 1);
        const uint32_t col = Mix(color, Rgb(200, 200, 200), double(f) / frames);
        c.Disc(x + size / 2 - r / 3, size / 2, r * 2 / 3, col);
        c.Disc(x + size / 2 + r / 3, size / 2 - r / 4, r * 2 / 3, col);
        c.Disc(x + size / 2, size / 2 + r / 4, r * 2 / 3, col);
    });
}

// 0-4 the preset animations, 5 the spark of a hit, 6 the smoke of a missile trail.
void WriteExplosions(const std::string& dir) {
    TSprDesc desc;
    Add(dir, desc, "xfire.bmp", Fireball(32, 6), 32, 32, 6, 2);
    Add(dir, desc, "xsmall.bmp", Fireball(48, 6), 48, 48, 6, 2);
    Add(dir, desc, "xlarge.bmp", Fireball(96, 8), 96, 96, 8, 2);
    Add(dir, desc, "xsmoke.bmp", Smoke(32, 6, Rgb(110, 110, 110)), 32, 32, 6, 3);
    Add(dir, desc, "xdark.bmp", Smoke(24, 6, Rgb(60, 55, 50)), 24, 24, 6, 3);
    Add(dir, desc, "xspark.bmp", Strip(16, 16, 4, [](TCanvas& c, int x, int f) {
            const int len = 8 - 2 * f;
            c.FillRect(x + 8 - len, 7, 2 * len, 2, Rgb(255, 240, 120));
            c.FillRect(x + 7, 8 - len, 2, 2 * len, Rgb(255, 240, 120));
            c.Disc(x + 8, 8, std::max(1, 3 - f), White);
        }), 16, 16, 4, 1);
    Add(dir, desc, "xtrail.bmp", Smoke(12, 4, Rgb(170, 170, 170)), 12, 12, 4, 2);
    WriteSet(dir, "explode.spr", desc);
}

// The five jewel colours, shared by the jewels and the pips of the display.
const uint32_t JewelColors[5] = {Rgb(230, 30, 40), Rgb(40, 210, 60), Rgb(40, 90, 240), Rgb(250, 220, 30),
                                 Rgb(190, 50, 220)};

// A penguin standing in the box at (X, 0), W x H, flapping (Flap) its flippers.
void Penguin(TCanvas& c, int x, int w, int h, int flap) {
    const int cx = x + w / 2;
    c.Disc(cx, h - 22, 15, Rgb(20, 20, 30));              // body
    c.Disc(cx, h - 20, 10, White);                        // belly
    c.Disc(cx, h - 42, 9, Rgb(20, 20, 30));               // head
    c.Put(cx - 3, h - 44, White);
    c.Put(cx + 3, h - 44, White);
    c.FillRect(cx - 2, h - 40, 5, 3, Rgb(255, 160, 20));  // beak
    c.FillRect(cx - 8, h - 4, 6, 3, Rgb(255, 160, 20));   // feet
    c.FillRect(cx + 3, h - 4, 6, 3, Rgb(255, 160, 20));
    c.FillRect(cx - 19, h - 30 - flap, 4, 14, Rgb(20, 20, 30));
    c.FillRect(cx + 16, h - 30 - flap, 4, 14, Rgb(20, 20, 30));
}

// 0 the captive in its cage, 1 the freed penguin waving.
void WriteHostages(const std::string& dir) {
    TSprDesc desc;
    Add(dir, desc, "pcaged.bmp", Strip(48, 64, 2, [](TCanvas& c, int x, int f) {
            Penguin(c, x, 48, 64, f);
            for (int b = 0; b < 5; ++b) c.FillRect(x + 2 + b * 11, 0, 2, 64, Rgb(150, 150, 160));
            c.FillRect(x, 0, 48, 3, Rgb(150, 150, 160));
            c.FillRect(x, 61, 48, 3, Rgb(150, 150, 160));
        }), 48, 64, 2, 20);
    Add(dir, desc, "pfreed.bmp", Strip(48, 64, 2, [](TCanvas& c, int x, int f) {
            Penguin(c, x, 48, 64, 6 * f);
            c.Text(x + 14, 0, "OK", Rgb(120, 255, 120), 1);
        }), 48, 64, 2, 10);
    WriteSet(dir, "penguin.spr", desc);
}

// Image n the jewel of colour n: a cut stone whose glint turns round in four frames.
void WriteJewels(const std::string& dir) {
    TSprDesc desc;
    for (int n = 0; n < 5; ++n) {
        const uint32_t color = JewelColors[n];
        Add(dir, desc, "jewel" + std::to_string(n) + ".bmp", Strip(16, 16, 4, [&](TCanvas& c, int x, int f) {
                for (int y = 0; y < 16; ++y) {
                    const int half = y < 8 ? y : 15 - y;
                    c.FillRect(x + 8 - half - 1, y, 2 * half + 2, 1, Mix(color, Black, y / 24.0));
                }
                const int gx[4] = {5, 8, 10, 7}, gy[4] = {5, 4, 7, 9};
                c.FillRect(x + gx[f], gy[f], 2, 2, White);
            }), 16, 16, 4, 6);
    }
    WriteSet(dir, "jewels.spr", desc);
}

// Image 0: a grey pod with a spinning rotor on top and a blinking eye facing right; drawn mirrored when
// the character faces left.
void WriteDrone(const std::string& dir) {
    TSprDesc desc;
    desc.Mirrored = true;
    Add(dir, desc, "drone.bmp", Strip(32, 24, 4, [](TCanvas& c, int x, int f) {
            c.Disc(x + 16, 15, 8, Rgb(140, 150, 160));
            c.FillRect(x + 6, 13, 20, 6, Rgb(100, 110, 125));
            c.Disc(x + 22, 14, 2, f % 2 ? Rgb(255, 60, 60) : Rgb(120, 20, 20));
            const int blade = f % 2 ? 12 : 6;
            c.FillRect(x + 16 - blade, 3, 2 * blade, 2, Rgb(220, 220, 230));
            c.FillRect(x + 15, 4, 2, 4, Rgb(90, 90, 100));
            c.FillRect(x + 10, 22, 12, 2, Rgb(255, 160, 40));
        }), 32, 24, 4, 4);
    WriteSet(dir, "drone.spr", desc);
}

// A label picture: Text in Color on a rounded dark plate.
TCanvas Plate(int w, int h, const std::string& text, uint32_t color, int scale) {
    TCanvas c(w, h, Magenta);
    c.FillRect(2, 0, w - 4, h, Rgb(20, 20, 40));
    c.FillRect(0, 2, w, h - 4, Rgb(20, 20, 40));
    c.FrameRect(1, 1, w - 2, h - 2, color);
    CenteredText(c, (h - 7 * scale) / 2, text, color, scale);
    return c;
}

// 0 the panel, 1 the jewel pips, 2 and 3 the health and ammunition marks, 4 the font, 5 the score mark,
// 6 and 7 the portraits, 8 the sign that the player must go back, 9 the level-complete picture,
// 10 the boss bar, 11 the player health bar, 12 the steering crosshair.
void WritePanel(const std::string& dir) {
    TSprDesc desc;
    // Drawn at (10, 10); the jewel bars stand in the well from (21, 18) to (59, 45).
    // 52 high, so the player's health bar below it at y 64 stands free.
    TCanvas panel(620, 52, Magenta);
    panel.FillRect(0, 0, 620, 52, Rgb(24, 30, 60));
    panel.FrameRect(0, 0, 620, 52, Rgb(110, 130, 190), 2);
    panel.FillRect(8, 5, 44, 34, Rgb(8, 8, 20));
    panel.FrameRect(8, 5, 44, 34, Rgb(70, 80, 120));
    for (int n = 0; n < 5; ++n) panel.FillRect(11 + 8 * n, 40, 6, 2, JewelColors[n]);
    panel.FillRect(176, 22, 260, 20, Rgb(12, 16, 36));
    Add(dir, desc, "hudpanel.bmp", panel, 620, 52, 1, 1);

    Add(dir, desc, "hudpip.bmp", Strip(6, 4, 5, [](TCanvas& c, int x, int f) {
            c.FillRect(x, 0, 6, 4, JewelColors[f]);
            c.FillRect(x + 1, 0, 2, 1, White);
        }), 6, 4, 5, 1);

    // The health mark: a red cross; the ammunition mark: a small drone.
    TCanvas health(44, 28, Magenta);
    health.FillRect(16, 2, 12, 24, Rgb(230, 30, 30));
    health.FillRect(8, 8, 28, 12, Rgb(230, 30, 30));
    health.FrameRect(8, 2, 28, 24, Rgb(255, 200, 200));
    Add(dir, desc, "hudhealth.bmp", health, 44, 28, 1, 1);
    TCanvas ammo(40, 24, Magenta);
    ammo.Disc(20, 14, 8, Rgb(140, 150, 160));
    ammo.FillRect(8, 3, 24, 2, Rgb(220, 220, 230));
    ammo.Disc(26, 13, 2, Rgb(255, 60, 60));
    Add(dir, desc, "hudammo.bmp", ammo, 40, 24, 1, 1);

    const TCanvas font = FontPicture(Rgb(255, 230, 120));
    Add(dir, desc, "hudfont.bmp", font, 0, 0, 1, 1);

    Add(dir, desc, "hudscore.bmp", Plate(58, 24, "SCORE", Rgb(255, 230, 120), 1), 58, 24, 1, 1);

    // The portraits of character 0 (blue suit) and character 1 (green helmet).
    for (int n = 0; n < 2; ++n) {
        TCanvas face(48, 48, Rgb(30, 40, 80));
        face.FrameRect(0, 0, 48, 48, Rgb(200, 200, 230), 2);
        face.Disc(24, 22, 13, Rgb(250, 200, 160));
        face.FillRect(12, 8, 24, 7, n == 0 ? Rgb(60, 90, 230) : Rgb(40, 170, 60));
        face.FillRect(18, 20, 3, 3, Black);
        face.FillRect(27, 20, 3, 3, Black);
        face.FillRect(19, 29, 10, 2, Rgb(150, 40, 40));
        face.FillRect(8, 36, 32, 10, n == 0 ? Rgb(60, 90, 230) : Rgb(40, 170, 60));
        face.Text(n == 0 ? 4 : 38, 38, n == 0 ? "C" : "K", White, 1);
        Add(dir, desc, n == 0 ? "hudchar0.bmp" : "hudchar1.bmp", face, 48, 48, 1, 1);
    }

    Add(dir, desc, "hudback.bmp", Plate(108, 40, "GO BACK", Rgb(255, 80, 60), 2), 108, 40, 1, 1);

    TCanvas complete(256, 64, Magenta);
    complete.FillRect(0, 0, 256, 64, Rgb(20, 60, 30));
    complete.FrameRect(0, 0, 256, 64, Rgb(255, 220, 60), 3);
    CenteredText(complete, 6, "LEVEL", Rgb(255, 220, 60), 3);
    CenteredText(complete, 34, "COMPLETE", Rgb(255, 220, 60), 3);
    Add(dir, desc, "hudcomplete.bmp", complete, 256, 64, 1, 1);

    // Bars drawn cut to their share from the left: red to yellow for the boss, green for the player.
    TCanvas boss(400, 16, Magenta);
    for (int x = 0; x < 400; ++x) boss.FillRect(x, 1, 1, 14, Mix(Rgb(200, 20, 20), Rgb(255, 220, 40), x / 399.0));
    boss.FillRect(0, 0, 400, 1, White);
    Add(dir, desc, "hudbossbar.bmp", boss, 400, 16, 1, 1);
    TCanvas bar(200, 8, Magenta);
    for (int x = 0; x < 200; ++x) bar.FillRect(x, 0, 1, 8, Mix(Rgb(20, 140, 30), Rgb(120, 255, 120), x / 199.0));
    Add(dir, desc, "hudhealthbar.bmp", bar, 200, 8, 1, 1);

    TCanvas cross(32, 32, Magenta);
    cross.FrameRect(6, 6, 20, 20, Rgb(255, 60, 60), 2);
    cross.FillRect(15, 0, 2, 12, Rgb(255, 60, 60));
    cross.FillRect(15, 20, 2, 12, Rgb(255, 60, 60));
    cross.FillRect(0, 15, 12, 2, Rgb(255, 60, 60));
    cross.FillRect(20, 15, 12, 2, Rgb(255, 60, 60));
    Add(dir, desc, "hudcross.bmp", cross, 32, 32, 1, 1);

    WriteSet(dir, "panel.spr", desc);
}

}  // namespace

void WritePickupsData(const std::string& dir) {
    WriteExplosions(dir);
    WritePanel(dir);
    WriteJewels(dir);
    WriteDrone(dir);
    WriteHostages(dir);
}
