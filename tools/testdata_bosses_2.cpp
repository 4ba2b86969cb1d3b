// The bosses of levels 3 to 6: the walking robot's parts, the minotaur, the bug man with its debris,
// and the frog machine with the frog man and their debris. The walkers face left; the mirrored variant
// faces right. The pictures are palette bitmaps with the colour key as entry 0, so the flash tint
// shows. Frame counts are such that every frame the bosses jump to exists (the minotaur resumes its
// walk at frames 3 and 4 and chooses its attack on walk frame 18).
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "support/bmp_writer.h"
#include "support/spr_writer.h"
#include "testdata.h"

namespace {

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

TSprSpec BossSpec(bool mirrored) {
    TSprSpec spec;
    spec.Mirrored = mirrored;
    spec.Flash = true;
    return spec;
}

// A tumbling chunk of Size: a block that turns a quarter per frame.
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

constexpr double Pi = 3.14159265;

// ---- the minotaur ----

constexpr uint32_t BullHide = Rgb(120, 70, 40), BullDark = Rgb(60, 30, 20), BullHorn = Rgb(235, 225, 200);
constexpr uint32_t BullEye = Rgb(250, 40, 20), Hoof = Rgb(40, 30, 30);

// The beast standing in a pattern at x, 160 high, its head at the left. Stride swings the legs,
// Lower brings the head down to charge, Rear lifts the fore body (0 .. 1).
void Bull(TCanvas& c, int x, int w, int stride, int lower, double rear) {
    const int cx = x + w / 2 + 10;
    const int lift = int(rear * 50);
    c.FillRect(cx + 10 + stride, 110, 16, 48, BullDark);  // hind legs
    c.FillRect(cx + 34 - stride, 110, 16, 48, BullDark);
    c.FillRect(cx + 10 + stride, 150, 16, 10, Hoof);
    c.FillRect(cx + 34 - stride, 150, 16, 10, Hoof);
    c.FillRect(cx - 40 - stride, 110 - lift, 16, 48, BullDark);  // fore legs
    c.FillRect(cx - 20 + stride, 110 - lift, 16, 48, BullDark);
    c.Disc(cx + 20, 90, 36, BullHide);  // haunch
    c.Disc(cx - 20, 80 - lift, 40, BullHide);  // chest
    const int hx = cx - 64, hy = 50 + lower - lift;
    c.Disc(hx + 10, hy, 24, BullHide);  // head
    c.Disc(hx - 4, hy + 12, 10, BullDark);  // muzzle
    c.Disc(hx + 4, hy - 6, 4, BullEye);
    c.FillRect(hx + 8, hy - 34, 6, 16, BullHorn);  // horns
    c.FillRect(hx - 6, hy - 34, 14, 6, BullHorn);
    c.FillRect(hx + 26, hy - 30, 6, 14, BullHorn);
}

void WriteMinotaur(const std::string& dir) {
    TSprSpec spec = BossSpec(true);
    // 0 charge: 200 x 160, 6 frames, the head goes down.
    Add(dir, spec, "minocharge.bmp", Strip(200, 160, 6, [&](TCanvas& c, int x, int f) {
            Bull(c, x, 200, (f % 2) * 12 - 6, f * 8, 0);
        }), 200, 160, 6, 2);
    // 1 dying: 200 x 160, 6 frames, it sinks and blackens.
    Add(dir, spec, "minodie.bmp", Strip(200, 160, 6, [&](TCanvas& c, int x, int f) {
            c.Disc(x + 110, 100 + f * 8, 44 - f * 3, f < 3 ? BullHide : BullDark);
            c.Disc(x + 50, 80 + f * 12, 22, f < 4 ? BullHide : Rgb(50, 40, 40));
            c.FillRect(x + 20, 150, 160, 10, Rgb(50, 40, 30));
        }), 200, 160, 6, 5);
    // 2 shooting: 160 x 160, 4 frames, reared up with the arm gun at x 10, y 73 flashing.
    Add(dir, spec, "minoshoot.bmp", Strip(160, 160, 4, [&](TCanvas& c, int x, int f) {
            Bull(c, x, 160, 0, 0, 1.0);
            c.FillRect(x + 10, 70, 50, 10, Rgb(150, 150, 160));
            if (f == 0) c.Disc(x + 12, 75, 6, Rgb(255, 220, 80));
        }), 160, 160, 4, 3);
    // 3 rear up (backward: lower): 160 x 160, 4 frames.
    Add(dir, spec, "minorear.bmp", Strip(160, 160, 4, [&](TCanvas& c, int x, int f) {
            Bull(c, x, 160, 0, 0, f / 3.0);
        }), 160, 160, 4, 3);
    // 4 turn: 180 x 160, 5 frames, the head swings back over the shoulders.
    Add(dir, spec, "minoturn.bmp", Strip(180, 160, 5, [&](TCanvas& c, int x, int f) {
            Bull(c, x + f * 12, 180 - f * 24, 0, -f * 4, 0);
        }), 180, 160, 5, 3);
    // 5 walk: 180 x 160, 20 frames.
    Add(dir, spec, "minowalk.bmp", Strip(180, 160, 20, [&](TCanvas& c, int x, int f) {
            Bull(c, x, 180, int(std::sin(f * Pi / 5) * 10), 0, 0);
        }), 180, 160, 20, 2);
    WriteDataFile(dir, "minotaur.spr", WriteSpr(spec));
}

}  // namespace

void WriteBosses2Data(const std::string& dir) {
    WriteMinotaur(dir);
}
