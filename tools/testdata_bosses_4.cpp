// The bosses of levels 11 and 12: the giant (body, flail heads, hands, chain links, arms), the final
// machine (body, engine pair, twelve debris pieces), its pilot (one image per state) and the laser
// beaks with their debris. The pictures are palette bitmaps with the colour key as entry 0, so the flash tint shows.
// Sizes follow the boxes and offsets the bosses use: the giant's body is 240 x 260 with its wreck
// on frame 2, the machine is 640 wide with its engines showing under the wings, the pilot's landing
// lasts long enough to reach the ground first and its walk has the frames 4 and 6 it resumes at.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "testdata_pictures.h"

namespace {

constexpr double Pi = 3.14159265;

void Line(TCanvas& c, int x0, int y0, int x1, int y1, uint32_t color, int thick = 1) {
    const int n = std::max(std::abs(x1 - x0), std::abs(y1 - y0)) + 1;
    for (int i = 0; i < n; ++i) {
        const int x = x0 + (x1 - x0) * i / std::max(1, n - 1), y = y0 + (y1 - y0) * i / std::max(1, n - 1);
        c.FillRect(x - thick / 2, y - thick / 2, thick, thick, color);
    }
}

// ---- the giant: a hulking brute on two fists ----

constexpr uint32_t Skin = Rgb(170, 110, 80), SkinDark = Rgb(110, 60, 40), Iron = Rgb(90, 90, 100),
                   IronLight = Rgb(170, 170, 185), Eye = Rgb(255, 60, 30), Char = Rgb(50, 35, 30);

void GiantBody(TCanvas& c, int x, int f) {
    const bool wreck = f == 2;
    const uint32_t skin = wreck ? Char : Skin, dark = wreck ? Rgb(30, 20, 15) : SkinDark;
    // Shoulders and chest, a small head between them, a belt over the lower body.
    c.FillRect(x + 40, 40, 160, 140, skin);
    c.FrameRect(x + 40, 40, 160, 140, dark, 3);
    c.Disc(x + 120, 36, 30, skin);
    c.FillRect(x + 100, 26, 16, 8, wreck ? Rgb(80, 40, 20) : Eye);
    c.FillRect(x + 126, 26, 16, 8, wreck ? Rgb(80, 40, 20) : Eye);
    c.FillRect(x + 106, 50, 28, 6 + 2 * (f % 2), dark);
    c.FillRect(x + 64, 178, 112, 36, wreck ? Rgb(40, 40, 40) : Iron);
    c.FrameRect(x + 64, 178, 112, 36, IronLight, 2);
    c.FillRect(x + 112, 186, 16, 20, IronLight);
    c.FillRect(x + 72, 214, 40, 40, skin);
    c.FillRect(x + 128, 214, 40, 40, skin);
    // Breathing: the chest plates move with the frame.
    for (int p = 0; p < 3; ++p) c.FillRect(x + 60 + 44 * p, 80 + 4 * (f % 2), 32, 60, dark);
    if (wreck)
        for (int s = 0; s < 8; ++s) c.Disc(x + 50 + 20 * s, 60 + (s * 37) % 120, 8, Rgb(20, 20, 20));
}

void FlailHead(TCanvas& c, int x, int f) {
    c.Disc(x + 32, 32, 18, Iron);
    c.Disc(x + 28, 28, 6, IronLight);
    for (int s = 0; s < 8; ++s) {
        const double a = (s + 0.5 * f) * Pi / 4;
        Line(c, x + 32 + int(std::cos(a) * 16), 32 + int(std::sin(a) * 16), x + 32 + int(std::cos(a) * 30),
             32 + int(std::sin(a) * 30), IronLight, 3);
    }
}

// A fist on the ground at the top of its pattern; the fingers close as it grips.
void Hand(TCanvas& c, int x, int f) {
    c.FillRect(x + 10, 10, 44, 50, Skin);
    c.FrameRect(x + 10, 10, 44, 50, SkinDark, 2);
    for (int k = 0; k < 4; ++k) c.FillRect(x + 12 + 11 * k, 56 - 4 * f, 9, 10 + 4 * f, SkinDark);
    c.FillRect(x + 20, 0, 24, 12, Iron);
}

void Link(TCanvas& c, int x, int size, uint32_t color) {
    c.FrameRect(x + 1, 1, size - 2, size - 2, color, 2);
}

// An arm reaching out from the shoulder; the fist pulses as it comes out.
void Arm(TCanvas& c, int x, int f) {
    c.FillRect(x + 40, 16, 60, 40, Skin);
    c.FrameRect(x + 40, 16, 60, 40, SkinDark, 2);
    c.FillRect(x + 20, 50, 44, 70, Skin);
    c.FrameRect(x + 20, 50, 44, 70, SkinDark, 2);
    c.FillRect(x + 16, 110, 52, 26, Mix(Skin, Eye, f, 6));
    c.FillRect(x + 26, 60, 24, 8, Iron);
}

void WriteGiant(const std::string& dir) {
    TSprDesc main = FlashDesc(false);
    AddKeyed(dir, main, "brutbody.bmp", Strip(240, 260, 3, [](TCanvas& c, int x, int f) { GiantBody(c, x, f); }), 240,
             260, 3, 8);
    AddKeyed(dir, main, "brutflail.bmp", Strip(64, 64, 2, [](TCanvas& c, int x, int f) { FlailHead(c, x, f); }), 64,
             64, 2, 3);
    AddKeyed(dir, main, "bruthand.bmp", Strip(64, 150, 4, [](TCanvas& c, int x, int f) { Hand(c, x, f); }), 64, 150,
             4, 4);
    AddKeyed(dir, main, "brutflink.bmp", Strip(8, 8, 1, [](TCanvas& c, int x, int) { Link(c, x, 8, IronLight); }), 8,
             8, 1, 1);
    AddKeyed(dir, main, "brutalink.bmp", Strip(12, 12, 1, [](TCanvas& c, int x, int) { Link(c, x, 12, Iron); }), 12,
             12, 1, 1);
    WriteSet(dir, "brutmain.spr", main);

    // The right arm is the same picture drawn mirrored.
    TSprDesc arms = FlashDesc(true);
    AddKeyed(dir, arms, "brutarm.bmp", Strip(120, 140, 4, [](TCanvas& c, int x, int f) { Arm(c, x, f); }), 120, 140, 4,
             4);
    WriteSet(dir, "brutarms.spr", arms);
}

// ---- the final machine: a steel bird with its engines under the wings ----

constexpr uint32_t Hull = Rgb(120, 130, 150), HullDark = Rgb(60, 64, 80), Glass = Rgb(90, 200, 230),
                   Flame = Rgb(255, 170, 40), FlameCore = Rgb(255, 250, 200);

// The body, drawn 64 px below the machine's corner. The opening spreads the wing flaps and opens the
// canopy.
void MachineBody(TCanvas& c, int x, int f) {
    // Wings across the whole width, tapering to the tips.
    for (int i = 0; i < 320; ++i) {
        const int h = 20 + i * 60 / 320;
        c.FillRect(x + i, 60 + (60 - h) / 2 + 10, 1, h, Hull);
        c.FillRect(x + 639 - i, 60 + (60 - h) / 2 + 10, 1, h, Hull);
    }
    c.FillRect(x, 128, 640, 6, HullDark);
    // Flaps lowering as it opens.
    for (int side = 0; side < 2; ++side) {
        const int fx = side == 0 ? x + 40 : x + 460;
        c.FillRect(fx, 134, 140, 6 + 6 * f, HullDark);
    }
    // A broad hull over the wings, a narrow fuselage between the engine pods, a beaked head on top.
    c.FillRect(x + 230, 40, 180, 80, Hull);
    c.FrameRect(x + 230, 40, 180, 80, HullDark, 3);
    for (int r = 0; r < 4; ++r) c.Disc(x + 250 + 46 * r, 80, 8, f >= 2 ? Flame : HullDark);
    c.FillRect(x + 290, 20, 60, 260, Hull);
    c.FrameRect(x + 290, 20, 60, 260, HullDark, 3);
    c.FillRect(x + 300, 0, 40, 30, Hull);
    for (int k = 0; k < 16; ++k) c.FillRect(x + 312 + k / 2, 30 + k, 16 - k, 1, HullDark);
    c.FillRect(x + 300, 40, 40, 20 - 4 * f, Glass);
    c.FillRect(x + 300, 230, 40, 40, HullDark);
}

void Engine(TCanvas& c, int x, int f) {
    c.FillRect(x + 8, 0, 48, 30, HullDark);
    c.FrameRect(x + 8, 0, 48, 30, Hull, 2);
    c.FillRect(x + 16, 30, 32, 8 + 4 * f, Flame);
    c.FillRect(x + 24, 30, 16, 4 + 4 * f, FlameCore);
}

void WriteMachine(const std::string& dir) {
    TSprDesc desc = FlashDesc(false);
    AddKeyed(dir, desc, "bbbody.bmp", Strip(640, 300, 4, [](TCanvas& c, int x, int f) { MachineBody(c, x, f); }), 640,
             300, 4, 6);
    // Never drawn.
    AddKeyed(dir, desc, "bbspare.bmp", Strip(32, 32, 1, [](TCanvas& c, int x, int) { c.FillRect(x, 0, 32, 32, Hull); }),
             32, 32, 1, 1);
    AddKeyed(dir, desc, "bbengine.bmp", Strip(64, 48, 3, [](TCanvas& c, int x, int f) { Engine(c, x, f); }), 64, 48,
             3, 2);
    WriteSet(dir, "bbreath.spr", desc);

    TSprDesc debris;
    for (int k = 0; k < 12; ++k) {
        const int size = 16 + 4 * (k % 5);
        AddKeyed(dir, debris, "bbdeb" + std::to_string(k) + ".bmp", Chunk(size, 4, k % 3 ? Hull : HullDark, Glass),
                 size, size, 4, 3);
    }
    WriteSet(dir, "bbreathd.spr", debris);
}

// ---- the pilot: a helmeted figure facing left ----

constexpr uint32_t Suit = Rgb(200, 60, 60), SuitDark = Rgb(110, 30, 30), Helmet = Rgb(230, 230, 240),
                   Visor = Rgb(40, 220, 120), Gun = Rgb(60, 60, 60);

// One pose of the pilot in a 100 x 120 pattern: Lean shifts the body, Step swings the legs, Raise
// lifts the arm.
void PilotPose(TCanvas& c, int x, int lean, int step, int raise, bool gun) {
    c.Disc(x + 50 + lean, 24, 16, Helmet);
    c.FillRect(x + 36 + lean, 18, 14, 8, Visor);
    c.FillRect(x + 34 + lean, 40, 34, 40, Suit);
    c.FrameRect(x + 34 + lean, 40, 34, 40, SuitDark, 2);
    c.FillRect(x + 38 + step, 80, 10, 38, SuitDark);
    c.FillRect(x + 54 - step, 80, 10, 38, SuitDark);
    c.FillRect(x + 16 + lean, 50 - raise, 22, 8, Suit);
    if (gun) c.FillRect(x + 2 + lean, 56, 20, 8, Gun);
}

void WritePilot(const std::string& dir) {
    TSprDesc desc = FlashDesc(true);
    // 0 landing: a crouch rising to standing; 1 jump; 2 close attack; 3 walk; 4 turn; 5 shoot.
    AddKeyed(dir, desc, "fbland.bmp",
             Strip(100, 120, 8, [](TCanvas& c, int x, int f) { PilotPose(c, x, 0, 0, 8 - f, false); }), 100, 120, 8, 3);
    AddKeyed(dir, desc, "fbjump.bmp",
             Strip(100, 120, 4, [](TCanvas& c, int x, int f) { PilotPose(c, x, -2 * f, 4 * f, 10 + 4 * f, false); }),
             100, 120, 4, 4);
    AddKeyed(dir, desc, "fbhit.bmp",
             Strip(100, 120, 6, [](TCanvas& c, int x, int f) { PilotPose(c, x, -3 * (f % 3), 2, 20 - 8 * (f % 3), false); }),
             100, 120, 6, 3);
    AddKeyed(dir, desc, "fbwalk.bmp", Strip(100, 120, 8, [](TCanvas& c, int x, int f) {
                 PilotPose(c, x, 0, int(std::lround(8 * std::sin(f * Pi / 4))), 0, false);
             }), 100, 120, 8, 3);
    AddKeyed(dir, desc, "fbturn.bmp",
             Strip(100, 120, 6, [](TCanvas& c, int x, int f) { PilotPose(c, x, 6 - 2 * f, 0, 0, false); }), 100, 120, 6,
             3);
    AddKeyed(dir, desc, "fbshoot.bmp",
             Strip(100, 120, 4, [](TCanvas& c, int x, int f) { PilotPose(c, x, f % 2, 0, 4, true); }), 100, 120, 4, 3);
    WriteSet(dir, "fbpilot.spr", desc);
    // Its debris set "fbpilotd.spr", the pilot tumbling down, is written with the intro's pictures,
    // which show it too.
}

// ---- the laser beak: a drone with a long glowing beak ----

constexpr uint32_t Drone = Rgb(150, 150, 90), DroneDark = Rgb(80, 80, 40), Laser = Rgb(255, 40, 200);

void Beak(TCanvas& c, int x, int f, bool homing) {
    c.Disc(x + 48, 40, 20, Drone);
    c.Disc(x + 48, 40, 8, DroneDark);
    // Wings folding out while it launches, flapping while it homes.
    const int spread = homing ? 10 + 8 * (f % 2) : 4 + 4 * f;
    c.FillRect(x + 28 - spread, 34, spread, 8, DroneDark);
    c.FillRect(x + 68, 34, spread, 8, DroneDark);
    c.FillRect(x + 44, 60, 8, 18, Laser);
}

void WriteBeak(const std::string& dir) {
    TSprDesc desc = FlashDesc(false);
    AddKeyed(dir, desc, "lblaunch.bmp", Strip(96, 80, 6, [](TCanvas& c, int x, int f) { Beak(c, x, f, false); }), 96,
             80, 6, 4);
    AddKeyed(dir, desc, "lbhome.bmp", Strip(96, 80, 2, [](TCanvas& c, int x, int f) { Beak(c, x, f, true); }), 96, 80,
             2, 4);
    WriteSet(dir, "lbeak.spr", desc);
    WriteChunkSet(dir, "lbeakd", 20, Drone, Laser);
}

}  // namespace

void WriteBosses4Data(const std::string& dir) {
    WriteGiant(dir);
    WriteMachine(dir);
    WritePilot(dir);
    WriteBeak(dir);
}
