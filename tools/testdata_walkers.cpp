// The straight walkers: the worm, the rhino man, the tri-mech and the mini, each with its debris set.
// Every kind faces left (the way it walks); the mirrored variant faces right. The pictures are
// palette bitmaps so the flash tint shows.
#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "support/bmp_writer.h"
#include "support/spr_writer.h"
#include "testdata.h"

namespace {

// The canvas as an 8-bit bitmap with the colour key as palette entry 0 (the flash tint passes over
// entry 0 and the key); 24-bit when it has more than 256 colours.
std::vector<uint8_t> KeyedBmp8(const TCanvas& c) {
    std::map<uint32_t, uint8_t> index{{Magenta, 0}};
    std::vector<uint32_t> palette{Magenta};
    std::vector<uint8_t> pixels(size_t(c.Width()) * c.Height());
    for (int y = 0; y < c.Height(); ++y)
        for (int x = 0; x < c.Width(); ++x) {
            const uint32_t col = c.At(x, y);
            auto it = index.find(col);
            if (it == index.end()) {
                if (palette.size() == 256) return c.Bmp();
                it = index.emplace(col, uint8_t(palette.size())).first;
                palette.push_back(col);
            }
            pixels[size_t(y) * c.Width() + x] = it->second;
        }
    return WriteBmp8(c.Width(), c.Height(), pixels, palette);
}

template <class F>
TCanvas Strip(int w, int h, int frames, F draw) {
    TCanvas c(w * frames, h, Magenta);
    for (int f = 0; f < frames; ++f) draw(c, f * w, f);
    return c;
}

void Add(const std::string& dir, TSprSpec& spec, const std::string& name, const TCanvas& picture, int pw, int ph,
         int frames, int delay) {
    WriteDataFile(dir, name, KeyedBmp8(picture));
    TSprImageSpec s;
    s.Name = name;
    s.PatternWidth = pw;
    s.PatternHeight = ph;
    s.FrameCount = frames;
    s.FrameDelay = delay;
    s.Transparent = true;
    s.TransparentColor = Magenta;
    spec.Images.push_back(s);
}

void WriteSet(const std::string& dir, const std::string& name, const TSprSpec& spec) {
    WriteDataFile(dir, name, WriteSpr(spec));
}

TSprSpec KindSpec(bool mirrored) {
    TSprSpec spec;
    spec.Mirrored = mirrored;
    spec.Flash = true;
    return spec;
}

// A tumbling chunk: a block that turns a quarter per frame.
TCanvas Chunk(int size, int frames, uint32_t color, uint32_t edge) {
    return Strip(size, size, frames, [&](TCanvas& c, int x, int f) {
        const int s = size * 2 / 3, o = (size - s) / 2;
        if (f % 2 == 0) {
            c.FillRect(x + o, o + s / 4, s, s / 2, color);
            c.FrameRect(x + o, o + s / 4, s, s / 2, edge);
        } else {
            c.FillRect(x + o + s / 4, o, s / 2, s, color);
            c.FrameRect(x + o + s / 4, o, s / 2, s, edge);
        }
    });
}

// The worm: 96 x 64, 8 frames. Frames 0-3 gather the body into a hump, frames 4-7 stretch the head
// forward (the frames in which it advances).
void WriteWorm(const std::string& dir) {
    const uint32_t body = Rgb(120, 170, 60), belly = Rgb(200, 210, 120), eye = Rgb(20, 20, 20);
    TSprSpec spec = KindSpec(false);
    Add(dir, spec, "worm.bmp", Strip(96, 64, 8, [&](TCanvas& c, int x, int f) {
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
    WriteSet(dir, "worm.spr", spec);

    TSprSpec debris;
    Add(dir, debris, "wormd.bmp", Chunk(24, 4, body, belly), 24, 24, 4, 3);
    WriteSet(dir, "wormd.spr", debris);
}

// The rhino man: 96 x 96, 8 walking frames, a horned brute facing left.
void WriteRhinoman(const std::string& dir) {
    const uint32_t hide = Rgb(130, 120, 110), dark = Rgb(70, 60, 55), horn = Rgb(230, 220, 190);
    TSprSpec spec = KindSpec(true);
    Add(dir, spec, "rhinoman.bmp", Strip(96, 96, 8, [&](TCanvas& c, int x, int f) {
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
    WriteSet(dir, "rhinoman.spr", spec);

    TSprSpec debris;
    Add(dir, debris, "rhinomand.bmp", Chunk(32, 4, hide, horn), 32, 32, 4, 3);
    WriteSet(dir, "rhinomand.spr", debris);
}

// The tri-mech: 128 x 96, 6 frames; three barrels at the front (left) end at heights 17, 33 and 47,
// where the fan leaves them.
void WriteTriMech(const std::string& dir) {
    const uint32_t plate = Rgb(90, 110, 140), dark = Rgb(40, 50, 70), barrel = Rgb(170, 170, 180);
    const uint32_t glow = Rgb(255, 200, 60);
    TSprSpec spec = KindSpec(true);
    Add(dir, spec, "trimech.bmp", Strip(128, 96, 6, [&](TCanvas& c, int x, int f) {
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
    WriteSet(dir, "trimech.spr", spec);

    TSprSpec debris;
    Add(dir, debris, "trimechd.bmp", Chunk(32, 4, plate, barrel), 32, 32, 4, 3);
    WriteSet(dir, "trimechd.spr", debris);
}

// The mini: 160 x 80, 4 frames. Even frames crouch with the hull low at the front, odd frames raise
// the turret at the back: the two hit boxes.
void WriteMini(const std::string& dir) {
    const uint32_t hull = Rgb(200, 150, 50), dark = Rgb(90, 60, 20), wheel = Rgb(40, 40, 40);
    const uint32_t hub = Rgb(160, 160, 160);
    TSprSpec spec = KindSpec(false);
    Add(dir, spec, "mini.bmp", Strip(160, 80, 4, [&](TCanvas& c, int x, int f) {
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
    WriteSet(dir, "mini.spr", spec);

    TSprSpec debris;
    Add(dir, debris, "minid0.bmp", Chunk(32, 4, hull, dark), 32, 32, 4, 3);
    Add(dir, debris, "minid1.bmp", Strip(20, 20, 3, [&](TCanvas& c, int x, int f) {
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
