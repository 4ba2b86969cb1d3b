// The straight walkers: the worm, the rhino man, the tri-mech and the mini, each with its debris set.
// Every kind faces left (the way it walks); the mirrored variant faces right. The pictures are
// palette bitmaps so the flash tint shows.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "testdata_pictures.h"

namespace {

// The worm: 96 x 64, 8 frames. Frames 0-3 gather the body into a hump, frames 4-7 stretch the head
// forward (the frames in which it advances).
void WriteWorm(const std::string& dir) {
    const uint32_t body = Rgb(120, 170, 60), belly = Rgb(200, 210, 120), eye = Rgb(20, 20, 20);
    TSprDesc desc = FlashDesc(false);
    AddKeyed(dir, desc, "worm.bmp", Strip(96, 64, 8, [&](TCanvas& c, int x, int f) {
            const double hump = f < 4 ? f / 3.0 : (7 - f) / 3.0;  // 0 flat .. 1 arched
            const int reach = f < 4 ? 0 : (f - 3) * 3;
            for (int seg = 0; seg < 7; ++seg) {
                const double t = seg / 6.0;
                const int cx = x + 24 - reach + int(t * (60 + reach));
                const int cy = 50 - int(std::sin(t * 3.14159) * 24 * hump);
                c.Disc(cx, cy, seg == 0 ? 11 : 9, body);
                c.Disc(cx, cy + 3, 4, belly);
            }
            c.Disc(x + 20 - reach, 46 - int(hump * 2), 2, eye);
        }), 96, 64, 8, 3);
    WriteSet(dir, "worm.spr", desc);

    WriteChunkSet(dir, "wormd", 24, body, belly);
}

// The rhino man: 96 x 96, 8 walking frames, a horned brute facing left.
void WriteRhinoman(const std::string& dir) {
    const uint32_t hide = Rgb(130, 120, 110), dark = Rgb(70, 60, 55), horn = Rgb(230, 220, 190);
    TSprDesc desc = FlashDesc(true);
    AddKeyed(dir, desc, "rhinoman.bmp", Strip(96, 96, 8, [&](TCanvas& c, int x, int f) {
            const int swing = int(std::sin(f * 3.14159 / 4) * 10);
            c.FillRect(x + 40 + swing, 64, 10, 30, dark);  // legs
            c.FillRect(x + 50 - swing, 64, 10, 30, dark);
            c.FillRect(x + 32, 28, 36, 40, hide);  // body
            c.FrameRect(x + 32, 28, 36, 40, dark);
            c.Disc(x + 30, 30, 14, hide);  // head
            c.FillRect(x + 10, 22, 12, 5, horn);  // horn
            c.FillRect(x + 10, 16, 4, 8, horn);
            c.Disc(x + 26, 26, 2, dark);
            c.FillRect(x + 36 - swing / 2, 44, 8, 20, dark);  // arm
        }), 96, 96, 8, 4);
    WriteSet(dir, "rhinoman.spr", desc);

    WriteChunkSet(dir, "rhinomand", 32, hide, horn);
}

// The tri-mech: 128 x 96, 6 frames; three barrels at the front (left) end at heights 17, 33 and 47,
// where the fan leaves them.
void WriteTriMech(const std::string& dir) {
    const uint32_t plate = Rgb(90, 110, 140), dark = Rgb(40, 50, 70), barrel = Rgb(170, 170, 180);
    const uint32_t glow = Rgb(255, 200, 60);
    TSprDesc desc = FlashDesc(true);
    AddKeyed(dir, desc, "trimech.bmp", Strip(128, 96, 6, [&](TCanvas& c, int x, int f) {
            const int step = (f % 3) * 6;
            c.FillRect(x + 50 + step, 66, 12, 28, dark);  // legs
            c.FillRect(x + 86 - step, 66, 12, 28, dark);
            c.FillRect(x + 36, 10, 76, 58, plate);  // hull
            c.FrameRect(x + 36, 10, 76, 58, dark, 2);
            const int recoil = f == 5 ? 4 : 0;  // the barrels kick as the cycle ends
            c.FillRect(x + 4 + recoil, 14, 34, 6, barrel);
            c.FillRect(x + 0 + recoil, 30, 38, 6, barrel);
            c.FillRect(x + 4 + recoil, 44, 34, 6, barrel);
            if (f == 5) {
                c.Disc(x + 4, 17, 3, glow);
                c.Disc(x + 3, 33, 3, glow);
                c.Disc(x + 4, 47, 3, glow);
            }
            c.Disc(x + 96, 24, 5, glow);  // sensor
        }), 128, 96, 6, 4);
    WriteSet(dir, "trimech.spr", desc);

    WriteChunkSet(dir, "trimechd", 32, plate, barrel);
}

// The mini: 160 x 80, 4 frames. Even frames crouch with the hull low at the front, odd frames raise
// the turret at the back: the two hit boxes.
void WriteMini(const std::string& dir) {
    const uint32_t hull = Rgb(200, 150, 50), dark = Rgb(90, 60, 20), wheel = Rgb(40, 40, 40);
    const uint32_t hub = Rgb(160, 160, 160);
    TSprDesc desc = FlashDesc(false);
    AddKeyed(dir, desc, "mini.bmp", Strip(160, 80, 4, [&](TCanvas& c, int x, int f) {
            const bool up = f % 2 != 0;
            c.FillRect(x + 16, 44, 120, 24, hull);
            c.FrameRect(x + 16, 44, 120, 24, dark);
            if (up) {
                c.FillRect(x + 84, 16, 32, 30, hull);  // turret raised
                c.FrameRect(x + 84, 16, 32, 30, dark);
                c.FillRect(x + 60, 24, 26, 5, dark);
            } else {
                c.FillRect(x + 18, 38, 36, 8, hull);  // nose plate raised
            }
            for (int w = 0; w < 3; ++w) {
                const int cx = x + 36 + w * 40;
                c.Disc(cx, 70, 9, wheel);
                c.Disc(cx + (f % 2 ? 2 : -2), 70, 3, hub);
            }
        }), 160, 80, 4, 3);
    WriteSet(dir, "mini.spr", desc);

    TSprDesc debris;
    AddKeyed(dir, debris, "minid0.bmp", Chunk(32, 4, hull, dark), 32, 32, 4, 3);
    AddKeyed(dir, debris, "minid1.bmp", Strip(20, 20, 3, [&](TCanvas& c, int x, int f) {
            c.Disc(x + 10, 10, 9, wheel);
            c.Disc(x + 10 + (f - 1) * 3, 10, 3, hub);
        }), 20, 20, 3, 2);
    WriteSet(dir, "minid.spr", debris);
}

}  // namespace

void WriteWalkersData(const std::string& dir) {
    WriteWorm(dir);
    WriteRhinoman(dir);
    WriteTriMech(dir);
    WriteMini(dir);
}
