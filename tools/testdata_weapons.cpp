// The weapon pictures: "weapons.spr" (the five player shots, the homing missile in 32 headings, the hurt
// spark) and "enemyfire.spr" (the enemy shots).
#include <cmath>
#include <string>

#include "testdata_pictures.h"

namespace {

// The player shots, one look per weapon type; all travel horizontally or vertically and read the same
// both ways.
void WritePlayerShots(const std::string& dir, TSprDesc& desc) {
    // 0: a red laser bolt with a pulsing white core.
    AddImage(dir, desc, "wshot0.bmp", Strip(32, 10, 2, [](TCanvas& c, int x, int f) {
            c.FillRect(x + 1, 2, 30, 6, Rgb(230, 30, 30));
            c.FillRect(x + 4, 4 - f, 24, 2 + 2 * f, Rgb(255, 220, 220));
        }).Bmp(), 32, 10, 2, 2);
    // 1: a green plasma ball that flickers between two sizes.
    AddImage(dir, desc, "wshot1.bmp", Strip(24, 24, 2, [](TCanvas& c, int x, int f) {
            c.Disc(x + 12, 12, 10 - 2 * f, Rgb(40, 220, 60));
            c.Disc(x + 12, 12, 5, Rgb(200, 255, 200));
        }).Bmp(), 24, 24, 2, 2);
    // 2: a blue wave of three rings.
    AddImage(dir, desc, "wshot2.bmp", Strip(28, 28, 3, [](TCanvas& c, int x, int f) {
            for (int r = 0; r < 3; ++r)
                c.FrameRect(x + 2 + 4 * r, 2 + 4 * r - f, 24 - 8 * r, 24 - 8 * r + 2 * f, Rgb(60, 140, 255), 2);
        }).Bmp(), 28, 28, 3, 2);
    // 3: the start weapon, a yellow bullet with an orange tail.
    AddImage(dir, desc, "wshot3.bmp", Strip(20, 8, 2, [](TCanvas& c, int x, int f) {
            c.FillRect(x + 2 + f, 2, 8, 4, Rgb(255, 140, 20));
            c.FillRect(x + 9, 1, 9, 6, Rgb(255, 230, 40));
        }).Bmp(), 20, 8, 2, 2);
    // 4: a purple beam, the strongest.
    AddImage(dir, desc, "wshot4.bmp", Strip(40, 14, 2, [](TCanvas& c, int x, int f) {
            c.FillRect(x, 3, 40, 8, Rgb(170, 40, 230));
            c.FillRect(x + 2, 6 - f, 36, 2 + 2 * f, Rgb(240, 200, 255));
        }).Bmp(), 40, 14, 2, 2);
}

// The homing missile in 32 headings, 0 straight up and clockwise: a grey body with a red nose and
// orange fins, 8 headings a row.
void WriteMissile(const std::string& dir, TSprDesc& desc) {
    constexpr int size = 32, headings = 32, perRow = 8;
    TCanvas c(size * perRow, size * (headings / perRow), Magenta);
    constexpr double pi = 3.14159265358979323846;
    for (int h = 0; h < headings; ++h) {
        const int ox = (h % perRow) * size, oy = (h / perRow) * size;
        const double a = h * 2 * pi / headings;
        const double dx = std::sin(a), dy = -std::cos(a);
        const double cx = ox + size / 2.0, cy = oy + size / 2.0;
        for (int k = -11; k <= 11; ++k) {
            const uint32_t col = k > 7 ? Rgb(230, 30, 30) : Mix(Rgb(120, 120, 130), Rgb(220, 220, 230), (k + 11) / 22.0);
            c.Disc(int(std::lround(cx + dx * k)), int(std::lround(cy + dy * k)), k > 7 ? 2 : 3, col);
        }
        for (int side : {-1, 1}) {  // fins at the tail
            const double fx = cx - dx * 9 + dy * side * 5, fy = cy - dy * 9 - dx * side * 5;
            c.Disc(int(std::lround(fx)), int(std::lround(fy)), 2, Rgb(255, 150, 30));
        }
    }
    AddImage(dir, desc, "wmissile.bmp", c.Bmp(), size, size, headings, 1);
}

// The spark over a hurt player's head: a small white and yellow star.
void WriteHurtSpark(const std::string& dir, TSprDesc& desc) {
    TCanvas c(16, 16, Magenta);
    c.FillRect(7, 0, 2, 16, Rgb(255, 240, 80));
    c.FillRect(0, 7, 16, 2, Rgb(255, 240, 80));
    for (int i = 3; i < 13; ++i) {
        c.Put(i, i, Rgb(255, 200, 40));
        c.Put(15 - i, i, Rgb(255, 200, 40));
    }
    c.Disc(8, 8, 2, White);
    AddImage(dir, desc, "wspark.bmp", c.Bmp(), 16, 16, 1, 1);
}

// The enemy shots, big enough for the insets the enemies use (up to 8 px off each size).
void WriteEnemyShots(const std::string& dir) {
    TSprDesc desc;
    struct Ball {
        int Size;
        uint32_t Outer, Inner;
    };
    // 0 orange, 1 red, 2 cyan, 3 (a laser, below), 4 green, 5 purple orb, 6 (a long bolt, below), 7 yellow bullet.
    const Ball balls[8] = {{16, Rgb(255, 130, 20), Rgb(255, 230, 120)}, {16, Rgb(220, 20, 20), Rgb(255, 160, 160)},
                           {20, Rgb(20, 200, 230), Rgb(200, 255, 255)}, {},
                           {20, Rgb(60, 200, 40), Rgb(210, 255, 190)},  {24, Rgb(150, 40, 200), Rgb(240, 190, 255)},
                           {},                                         {16, Rgb(250, 220, 30), Rgb(255, 255, 210)}};
    for (int i = 0; i < 8; ++i) {
        const std::string name = "efire" + std::to_string(i) + ".bmp";
        if (i == 3) {
            AddImage(dir, desc, name, Strip(24, 10, 2, [](TCanvas& c, int x, int f) {
                    c.FillRect(x + 1, 2, 22, 6, Rgb(255, 60, 120));
                    c.FillRect(x + 3, 4, 18, 2 - f, Rgb(255, 220, 235));
                }).Bmp(), 24, 10, 2, 2);
        } else if (i == 6) {
            AddImage(dir, desc, name, Strip(32, 12, 2, [](TCanvas& c, int x, int f) {
                    c.FillRect(x + 1, 3, 30, 6, Rgb(255, 90, 0));
                    c.FillRect(x + 4 + 8 * f, 5, 12, 2, Rgb(255, 240, 150));
                }).Bmp(), 32, 12, 2, 2);
        } else {
            const Ball b = balls[i];
            AddImage(dir, desc, name, Strip(b.Size, b.Size, 4, [&](TCanvas& c, int x, int f) {
                    const int r = b.Size / 2;
                    c.Disc(x + r, r, r - 1 - (f % 2), b.Outer);
                    c.Disc(x + r, r, r / 2 - (f == 3 ? 1 : 0), b.Inner);
                }).Bmp(), b.Size, b.Size, 4, 3);
        }
    }
    WriteSet(dir, "enemyfire.spr", desc);
}

}  // namespace

void WriteWeaponData(const std::string& dir) {
    TSprDesc weapons;
    WritePlayerShots(dir, weapons);
    WriteMissile(dir, weapons);
    WriteHurtSpark(dir, weapons);
    WriteSet(dir, "weapons.spr", weapons);
    WriteEnemyShots(dir);
}
