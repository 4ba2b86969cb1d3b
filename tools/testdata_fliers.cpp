// The enemy homing missile, the homing fliers and the wandering fliers, each with its debris set
// (the missile has none). The missile and the crab mech are drawn on each of the 32 headings (frame
// h shows heading h); the others flap or spin through their frames, and the wanderers show a muzzle
// flash on frame 3, the frame they fire on, where their shots and missiles leave. The pictures are
// palette bitmaps so the flash tint shows; no set is mirrored, as these kinds face the way they fly.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "testdata_pictures.h"

namespace {

constexpr double Pi = 3.14159265358979;

// A thick line of discs from (x0, y0) to (x1, y1).
void Line(TCanvas& c, double x0, double y0, double x1, double y1, int r, uint32_t color) {
    const int steps = std::max(1, int(std::hypot(x1 - x0, y1 - y0)));
    for (int i = 0; i <= steps; ++i) {
        const double t = double(i) / steps;
        c.Disc(int(std::lround(x0 + (x1 - x0) * t)), int(std::lround(y0 + (y1 - y0) * t)), r, color);
    }
}

// The unit step of heading h: 0 up, clockwise in 32 steps.
double HeadingX(int h) { return std::sin(h * Pi / 16); }
double HeadingY(int h) { return -std::cos(h * Pi / 16); }

// A pair of wings about (cx, cy), raised on even frames and lowered on odd ones.
void Wings(TCanvas& c, int cx, int cy, int span, int f, uint32_t color, uint32_t edge) {
    const int lift = f % 2 == 0 ? -span / 3 : span / 4;
    Line(c, cx, cy, cx - span, cy + lift, 4, color);
    Line(c, cx, cy, cx + span, cy + lift, 4, color);
    c.Disc(cx - span, cy + lift, 3, edge);
    c.Disc(cx + span, cy + lift, 3, edge);
}

// The enemy homing missile: 32 x 32, frame h pointing along heading h, a flame at its tail.
void WriteMissile(const std::string& dir) {
    const uint32_t body = Rgb(200, 200, 210), nose = Rgb(220, 40, 40), flame = Rgb(255, 200, 40);
    TSprDesc desc = FlashDesc();
    AddKeyed(dir, desc, "enemyhm.bmp", Strip(32, 32, 32, [&](TCanvas& c, int x, int h) {
            const double ux = HeadingX(h), uy = HeadingY(h);
            const double cx = x + 15.5, cy = 15.5;
            Line(c, cx - 9 * ux, cy - 9 * uy, cx + 7 * ux, cy + 7 * uy, 3, body);
            c.Disc(int(std::lround(cx + 9 * ux)), int(std::lround(cy + 9 * uy)), 3, nose);
            c.Disc(int(std::lround(cx - 12 * ux)), int(std::lround(cy - 12 * uy)), 3, flame);
        }), 32, 32, 32, 1);
    WriteSet(dir, "enemyhm.spr", desc);
}

// The chaser: 64 x 64, a spiked orb whose spikes turn.
void WriteChaser(const std::string& dir) {
    const uint32_t shell = Rgb(180, 60, 200), spike = Rgb(240, 200, 250), eye = Rgb(255, 255, 0);
    TSprDesc desc = FlashDesc();
    AddKeyed(dir, desc, "chaser.bmp", Strip(64, 64, 4, [&](TCanvas& c, int x, int f) {
            for (int s = 0; s < 8; ++s) {
                const int h = s * 4 + f;
                Line(c, x + 32, 32, x + 32 + 28 * HeadingX(h), 32 + 28 * HeadingY(h), 2, spike);
            }
            c.Disc(x + 32, 32, 16, shell);
            c.Disc(x + 32, 30, 5, eye);
        }), 64, 64, 4, 3);
    WriteSet(dir, "chaser.spr", desc);
    WriteChunkSet(dir, "chaserd", 24, shell, spike);
}

// The dragonfly: 48 x 48, a long body under beating wings.
void WriteDfly(const std::string& dir) {
    const uint32_t body = Rgb(40, 160, 120), wing = Rgb(170, 230, 230), eye = Rgb(200, 30, 30);
    TSprDesc desc = FlashDesc();
    AddKeyed(dir, desc, "dfly.bmp", Strip(48, 48, 4, [&](TCanvas& c, int x, int f) {
            Wings(c, x + 24, 18, 18, f, wing, body);
            Line(c, x + 24, 12, x + 24, 42, 3, body);
            c.Disc(x + 21, 11, 3, eye);
            c.Disc(x + 27, 11, 3, eye);
        }), 48, 48, 4, 2);
    WriteSet(dir, "dfly.spr", desc);
    WriteChunkSet(dir, "dflyd", 16, body, wing);
}

// The bat mech: 112 x 64, a metal bat with wide flapping wings.
void WriteBatMech(const std::string& dir) {
    const uint32_t metal = Rgb(90, 90, 110), wing = Rgb(60, 50, 80), eye = Rgb(255, 60, 60);
    TSprDesc desc = FlashDesc();
    AddKeyed(dir, desc, "batmech.bmp", Strip(112, 64, 4, [&](TCanvas& c, int x, int f) {
            Wings(c, x + 56, 28, 48, f, wing, metal);
            c.FillRect(x + 44, 18, 24, 32, metal);
            c.FrameRect(x + 44, 18, 24, 32, wing);
            c.Disc(x + 50, 26, 3, eye);
            c.Disc(x + 62, 26, 3, eye);
        }), 112, 64, 4, 3);
    WriteSet(dir, "batmech.spr", desc);
    WriteChunkSet(dir, "batmechd", 24, metal, wing);
}

// The eyeball: 128 x 80, a winged eye whose pupil looks about.
void WriteEyeBall(const std::string& dir) {
    const uint32_t white = Rgb(240, 240, 230), iris = Rgb(40, 120, 220), pupil = Rgb(10, 10, 10);
    const uint32_t wing = Rgb(150, 40, 40);
    TSprDesc desc = FlashDesc();
    AddKeyed(dir, desc, "eyeball.bmp", Strip(128, 80, 4, [&](TCanvas& c, int x, int f) {
            Wings(c, x + 64, 36, 56, f, wing, white);
            c.Disc(x + 64, 40, 24, white);
            const int lx = (f == 1) - (f == 3);
            c.Disc(x + 64 + 10 * lx, 42, 11, iris);
            c.Disc(x + 64 + 10 * lx, 42, 5, pupil);
        }), 128, 80, 4, 4);
    WriteSet(dir, "eyeball.spr", desc);
    WriteChunkSet(dir, "eyeballd", 24, white, wing);
}

// The big face bot: 192 x 176, a huge mechanical face whose jaw works.
void WriteBigFaceBot(const std::string& dir) {
    const uint32_t plate = Rgb(150, 140, 100), dark = Rgb(70, 60, 40), eye = Rgb(80, 255, 80);
    TSprDesc desc = FlashDesc();
    AddKeyed(dir, desc, "bigfacebot.bmp", Strip(192, 176, 4, [&](TCanvas& c, int x, int f) {
            c.FillRect(x + 40, 8, 112, 104, plate);
            c.FrameRect(x + 40, 8, 112, 104, dark, 3);
            c.Disc(x + 72, 44, 12, dark);
            c.Disc(x + 120, 44, 12, dark);
            c.Disc(x + 72, 44, 6, eye);
            c.Disc(x + 120, 44, 6, eye);
            const int jaw = (f % 2) * 10;
            c.FillRect(x + 56, 112 + jaw, 80, 36, plate);
            c.FrameRect(x + 56, 112 + jaw, 80, 36, dark, 2);
            for (int t = 0; t < 5; ++t) c.FillRect(x + 62 + t * 15, 112 + jaw, 8, 10, White);
            Line(c, x + 40, 60, x + 8, 90 + 8 * (f % 2), 6, dark);
            Line(c, x + 152, 60, x + 184, 90 + 8 * (f % 2), 6, dark);
        }), 192, 176, 4, 4);
    WriteSet(dir, "bigfacebot.spr", desc);
    WriteChunkSet(dir, "bigfacebotd", 32, plate, dark);
}

// The bot: 64 x 64; image 0 an open bot with blinking lights, image 1 the bot unfolding as it drops
// out of its transporter.
void WriteBgbot(const std::string& dir) {
    const uint32_t shell = Rgb(60, 140, 200), dark = Rgb(20, 50, 80), light = Rgb(255, 240, 80);
    TSprDesc desc = FlashDesc();
    AddKeyed(dir, desc, "bgbot0.bmp", Strip(64, 64, 4, [&](TCanvas& c, int x, int f) {
            c.Disc(x + 32, 32, 20, shell);
            c.Disc(x + 32, 32, 8, dark);
            for (int l = 0; l < 4; ++l)
                c.Disc(x + 32 + int(16 * HeadingX(l * 8 + f * 2)), 32 + int(16 * HeadingY(l * 8 + f * 2)), 3, light);
            Line(c, x + 14, 44, x + 6, 58, 2, dark);
            Line(c, x + 50, 44, x + 58, 58, 2, dark);
        }), 64, 64, 4, 3);
    AddKeyed(dir, desc, "bgbot1.bmp", Strip(64, 64, 4, [&](TCanvas& c, int x, int f) {
            const int r = 8 + f * 4;
            c.Disc(x + 32, 32, r, shell);
            c.FrameRect(x + 32 - r, 32 - r, 2 * r, 2 * r, dark);
            c.Disc(x + 32, 32, 3, light);
        }), 64, 64, 4, 3);
    WriteSet(dir, "bgbot.spr", desc);
    WriteChunkSet(dir, "bgbotd", 24, shell, dark);
}

// The stinger: 96 x 64, a wasp with a long sting.
void WriteStinger(const std::string& dir) {
    const uint32_t yellow = Rgb(240, 200, 30), black = Rgb(30, 30, 30), wing = Rgb(200, 220, 240);
    TSprDesc desc = FlashDesc();
    AddKeyed(dir, desc, "stinger.bmp", Strip(96, 64, 4, [&](TCanvas& c, int x, int f) {
            Wings(c, x + 48, 20, 30, f, wing, black);
            c.Disc(x + 48, 20, 9, black);
            for (int s = 0; s < 4; ++s) c.Disc(x + 48, 30 + s * 6, 8 - s, s % 2 ? black : yellow);
            Line(c, x + 48, 52, x + 48, 62, 1, black);
        }), 96, 64, 4, 2);
    WriteSet(dir, "stinger.spr", desc);
    WriteChunkSet(dir, "stingerd", 24, yellow, black);
}

// The hornet mech: 144 x 112 in two frames: wings spread wide (the tall narrow box) and folded
// down beside the body (the wide low box). Its debris: a wing, the head, the sting.
void WriteHornetMech(const std::string& dir) {
    const uint32_t armour = Rgb(200, 120, 30), dark = Rgb(60, 40, 20), wing = Rgb(180, 200, 220);
    TSprDesc desc = FlashDesc();
    AddKeyed(dir, desc, "hornetm.bmp", Strip(144, 112, 2, [&](TCanvas& c, int x, int f) {
            if (f == 0) {
                Line(c, x + 60, 30, x + 8, 10, 6, wing);
                Line(c, x + 84, 30, x + 136, 10, 6, wing);
            } else {
                Line(c, x + 60, 34, x + 28, 60, 6, wing);
                Line(c, x + 84, 34, x + 116, 60, 6, wing);
            }
            c.Disc(x + 72, 26, 12, armour);
            c.FillRect(x + 60, 38, 24, 48, armour);
            c.FrameRect(x + 60, 38, 24, 48, dark, 2);
            Line(c, x + 72, 86, x + 72, 106, 3, dark);
        }), 144, 112, 2, 2);
    WriteSet(dir, "hornetm.spr", desc);

    TSprDesc debris;
    AddKeyed(dir, debris, "hornetmd0.bmp", Strip(32, 32, 4, [&](TCanvas& c, int x, int f) {
            Line(c, x + 16 - 12 * HeadingX(f * 4), 16 - 12 * HeadingY(f * 4), x + 16 + 12 * HeadingX(f * 4),
                 16 + 12 * HeadingY(f * 4), 4, wing);
        }), 32, 32, 4, 3);
    AddKeyed(dir, debris, "hornetmd1.bmp", Chunk(24, 4, armour, dark), 24, 24, 4, 3);
    AddKeyed(dir, debris, "hornetmd2.bmp", Strip(16, 16, 4, [&](TCanvas& c, int x, int f) {
            Line(c, x + 8 - 6 * HeadingX(f * 4), 8 - 6 * HeadingY(f * 4), x + 8 + 6 * HeadingX(f * 4),
                 8 + 6 * HeadingY(f * 4), 2, dark);
        }), 16, 16, 4, 3);
    WriteSet(dir, "hornetmd.spr", debris);
}

// The crab mech: 64 x 64, frame h with its claws pointing along heading h.
void WriteCrabMech(const std::string& dir) {
    const uint32_t shell = Rgb(210, 70, 40), claw = Rgb(250, 150, 100), dark = Rgb(80, 20, 10);
    TSprDesc desc = FlashDesc();
    AddKeyed(dir, desc, "crabmech.bmp", Strip(64, 64, 32, [&](TCanvas& c, int x, int h) {
            const double ux = HeadingX(h), uy = HeadingY(h);
            const double cx = x + 31.5, cy = 31.5;
            // Legs across the heading, claws ahead.
            for (int side = -1; side <= 1; side += 2)
                for (int l = 0; l < 3; ++l)
                    Line(c, cx - uy * side * 10 + ux * (l - 1) * 7, cy + ux * side * 10 + uy * (l - 1) * 7,
                         cx - uy * side * 20 + ux * (l - 1) * 8, cy + ux * side * 20 + uy * (l - 1) * 8, 1, dark);
            c.Disc(int(std::lround(cx)), int(std::lround(cy)), 13, shell);
            for (int side = -1; side <= 1; side += 2) {
                const double px = cx + ux * 20 - uy * side * 9, py = cy + uy * 20 + ux * side * 9;
                c.Disc(int(std::lround(px)), int(std::lround(py)), 5, claw);
            }
        }), 64, 64, 32, 1);
    WriteSet(dir, "crabmech.spr", desc);
    WriteChunkSet(dir, "crabmechd", 24, shell, claw);
}

// A muzzle flash on frame 3 at each of the points given (relative to the pattern).
void Muzzles(TCanvas& c, int x, int f, const std::vector<std::pair<int, int>>& at, int w, int h) {
    if (f != 3) return;
    for (const auto& [px, py] : at)
        c.Disc(x + std::min(std::max(px, 4), w - 5), std::min(std::max(py, 4), h - 5), 4, Rgb(255, 230, 120));
}

// The face bot: 112 x 96, a grinning face with a gun at each cheek.
void WriteFacebot(const std::string& dir) {
    const uint32_t skin = Rgb(230, 170, 120), dark = Rgb(90, 50, 30), gun = Rgb(120, 120, 130);
    TSprDesc desc = FlashDesc();
    AddKeyed(dir, desc, "facebot.bmp", Strip(112, 96, 4, [&](TCanvas& c, int x, int f) {
            c.Disc(x + 56, 40, 34, skin);
            c.Disc(x + 44, 30, 5, dark);
            c.Disc(x + 68, 30, 5, dark);
            c.FillRect(x + 38, 52 + (f % 2) * 2, 36, 6, dark);
            c.FillRect(x + 2, 48, 24, 8, gun);
            c.FillRect(x + 86, 48, 24, 8, gun);
            Line(c, x + 40, 74, x + 30, 92, 3, dark);
            Line(c, x + 72, 74, x + 82, 92, 3, dark);
            Muzzles(c, x, f, {{0, 56}, {111, 56}}, 112, 96);
        }), 112, 96, 4, 4);
    WriteSet(dir, "facebot.spr", desc);
    WriteChunkSet(dir, "facebotd", 32, skin, dark);
}

// The drone missile launcher: 112 x 80, a drone with a launch tube on each side and a gun beneath.
void WriteDroneML(const std::string& dir) {
    const uint32_t hull = Rgb(100, 130, 90), dark = Rgb(40, 55, 35), rotor = Rgb(200, 200, 200);
    TSprDesc desc = FlashDesc();
    AddKeyed(dir, desc, "droneml.bmp", Strip(112, 80, 4, [&](TCanvas& c, int x, int f) {
            const int blade = f % 2 == 0 ? 40 : 20;
            c.FillRect(x + 56 - blade, 6, 2 * blade, 4, rotor);
            c.FillRect(x + 54, 8, 4, 14, dark);
            c.FillRect(x + 24, 22, 64, 36, hull);
            c.FrameRect(x + 24, 22, 64, 36, dark, 2);
            c.FillRect(x + 2, 44, 22, 10, dark);
            c.FillRect(x + 88, 44, 22, 10, dark);
            c.FillRect(x + 52, 58, 8, 10, dark);
            Muzzles(c, x, f, {{4, 52}, {108, 52}, {56, 66}}, 112, 80);
        }), 112, 80, 4, 3);
    WriteSet(dir, "droneml.spr", desc);
    WriteChunkSet(dir, "dronemld", 24, hull, dark);
}

// The blob pod: 112 x 96, a pulsing pod that drops blobs from its underside. Its debris: a shell
// half, a tendril and a blob.
void WriteBlobpod(const std::string& dir) {
    const uint32_t skin = Rgb(110, 200, 80), dark = Rgb(40, 90, 30), blob = Rgb(200, 255, 120);
    TSprDesc desc = FlashDesc();
    AddKeyed(dir, desc, "blobpod.bmp", Strip(112, 96, 4, [&](TCanvas& c, int x, int f) {
            const int swell = (f % 2) * 4;
            c.Disc(x + 56, 44, 30 + swell, skin);
            c.Disc(x + 56, 44, 12, dark);
            for (int t = 0; t < 3; ++t) Line(c, x + 36 + t * 20, 70, x + 32 + t * 24, 90, 2, dark);
            Muzzles(c, x, f, {{52, 90}}, 112, 96);
        }), 112, 96, 4, 3);
    WriteSet(dir, "blobpod.spr", desc);

    TSprDesc debris;
    AddKeyed(dir, debris, "blobpodd0.bmp", Chunk(32, 4, skin, dark), 32, 32, 4, 3);
    AddKeyed(dir, debris, "blobpodd1.bmp", Strip(24, 24, 4, [&](TCanvas& c, int x, int f) {
            Line(c, x + 12 - 9 * HeadingX(f * 4), 12 - 9 * HeadingY(f * 4), x + 12 + 9 * HeadingX(f * 4),
                 12 + 9 * HeadingY(f * 4), 2, dark);
        }), 24, 24, 4, 3);
    AddKeyed(dir, debris, "blobpodd2.bmp", Strip(16, 16, 4, [&](TCanvas& c, int x, int f) {
            c.Disc(x + 8, 8, 4 + f % 2 * 2, blob);
        }), 16, 16, 4, 3);
    WriteSet(dir, "blobpodd.spr", debris);
}

// The fly mech: 192 x 96, a wide armoured fly with two guns under its body.
void WriteCFlyMech(const std::string& dir) {
    const uint32_t armour = Rgb(70, 90, 140), dark = Rgb(25, 30, 60), wing = Rgb(190, 210, 240);
    const uint32_t eye = Rgb(255, 80, 40);
    TSprDesc desc = FlashDesc();
    AddKeyed(dir, desc, "cflymech.bmp", Strip(192, 96, 4, [&](TCanvas& c, int x, int f) {
            Wings(c, x + 96, 24, 84, f, wing, dark);
            c.FillRect(x + 52, 14, 88, 28, armour);
            c.FrameRect(x + 52, 14, 88, 28, dark, 2);
            c.Disc(x + 70, 24, 6, eye);
            c.Disc(x + 122, 24, 6, eye);
            c.FillRect(x + 60, 40, 8, 12, dark);
            c.FillRect(x + 120, 40, 8, 12, dark);
            Muzzles(c, x, f, {{64, 52}, {124, 52}}, 192, 96);
        }), 192, 96, 4, 4);
    WriteSet(dir, "cflymech.spr", desc);
    WriteChunkSet(dir, "cflymechd", 32, armour, wing);
}

// The bot carrier: 176 x 128, a heavy carrier with two missile tubes and a gun in its belly. Its
// debris: a hull plate and a tube.
void WriteGbotcarrier(const std::string& dir) {
    const uint32_t hull = Rgb(120, 110, 100), dark = Rgb(50, 45, 40), glow = Rgb(80, 200, 255);
    TSprDesc desc = FlashDesc();
    AddKeyed(dir, desc, "gbotcarrier.bmp", Strip(176, 128, 4, [&](TCanvas& c, int x, int f) {
            c.FillRect(x + 16, 20, 144, 76, hull);
            c.FrameRect(x + 16, 20, 144, 76, dark, 3);
            for (int w = 0; w < 4; ++w) c.Disc(x + 40 + w * 32, 44, 6, (w + f) % 4 == 0 ? glow : dark);
            c.FillRect(x + 8, 76, 28, 24, dark);
            c.FillRect(x + 128, 76, 28, 24, dark);
            c.FillRect(x + 76, 96, 12, 24, dark);
            Muzzles(c, x, f, {{22, 100}, {142, 100}, {82, 120}}, 176, 128);
        }), 176, 128, 4, 3);
    WriteSet(dir, "gbotcarrier.spr", desc);

    TSprDesc debris;
    AddKeyed(dir, debris, "gbotcarrierd0.bmp", Chunk(40, 4, hull, dark), 40, 40, 4, 3);
    AddKeyed(dir, debris, "gbotcarrierd1.bmp", Strip(24, 24, 4, [&](TCanvas& c, int x, int f) {
            Line(c, x + 12 - 8 * HeadingX(f * 4), 12 - 8 * HeadingY(f * 4), x + 12 + 8 * HeadingX(f * 4),
                 12 + 8 * HeadingY(f * 4), 4, dark);
        }), 24, 24, 4, 3);
    WriteSet(dir, "gbotcarrierd.spr", debris);
}

}  // namespace

void WriteFliersData(const std::string& dir) {
    WriteMissile(dir);
    WriteChaser(dir);
    WriteDfly(dir);
    WriteBatMech(dir);
    WriteEyeBall(dir);
    WriteBigFaceBot(dir);
    WriteBgbot(dir);
    WriteStinger(dir);
    WriteHornetMech(dir);
    WriteCrabMech(dir);
    WriteFacebot(dir);
    WriteDroneML(dir);
    WriteBlobpod(dir);
    WriteCFlyMech(dir);
    WriteGbotcarrier(dir);
}
