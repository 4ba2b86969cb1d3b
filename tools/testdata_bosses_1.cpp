// The bosses of levels 1 and 2: the pig-face (ground form, air form, debris) and the snake head.
// Both face left; the mirrored variant faces right. The pictures are palette bitmaps with the colour
// key as entry 0, so the flash tint shows. Frame counts are such that every frame the bosses jump to
// exists (the pig-face resumes its walk at frames 6, 7 and 10).
#include <cmath>
#include <string>
#include <vector>

#include "testdata_pictures.h"

namespace {

constexpr double Pi = 3.14159265;

// ---- the pig-face ----

constexpr uint32_t PigSkin = Rgb(230, 150, 160), PigDark = Rgb(150, 70, 90), PigSnout = Rgb(250, 190, 200);
constexpr uint32_t PigEye = Rgb(30, 10, 10), PigTusk = Rgb(245, 240, 220), PigCloth = Rgb(90, 60, 40);
constexpr uint32_t Wing = Rgb(110, 90, 140), WingEdge = Rgb(60, 40, 80);

// The body standing at X within a W x 150 pattern, its head at the left; Lean moves the head forward,
// Arms raises the arms (0 down .. 1 up).
void PigBody(TCanvas& c, int x, int w, int lean, double arms, int step) {
    const int cx = x + w / 2;
    c.FillRect(cx - 30 + step, 112, 18, 36, PigCloth);  // legs
    c.FillRect(cx + 12 - step, 112, 18, 36, PigCloth);
    c.Disc(cx, 84, 42, PigSkin);  // belly
    c.Disc(cx + 4, 90, 30, PigSnout);
    const int armY = 80 - int(arms * 40);
    c.FillRect(cx - 60 - lean, armY, 30, 12, PigDark);  // arms
    c.FillRect(cx + 30, armY, 30, 12, PigDark);
    const int hx = cx - 26 - lean;
    c.Disc(hx, 44, 30, PigSkin);  // head
    c.Disc(hx - 22, 50, 14, PigSnout);  // snout
    c.Disc(hx - 27, 48, 3, PigDark);
    c.Disc(hx - 18, 48, 3, PigDark);
    c.Disc(hx - 6, 34, 4, PigEye);
    c.FillRect(hx - 30, 62, 4, 10, PigTusk);  // tusk
    c.FillRect(hx + 8, 12, 12, 14, PigDark);  // ear
}

void WritePigface(const std::string& dir) {
    TSprDesc ground = FlashDesc(true);
    // 0 walk: 12 frames.
    AddKeyed(dir, ground, "pigfacewalk.bmp", Strip(176, 150, 12, [&](TCanvas& c, int x, int f) {
            PigBody(c, x, 176, 0, 0.2, int(std::sin(f * Pi / 6) * 10));
        }), 176, 150, 12, 3);
    // 1 close attack: 6 frames, the arms swing down in front.
    AddKeyed(dir, ground, "pigfacejab.bmp", Strip(176, 150, 6, [&](TCanvas& c, int x, int f) {
            const double a = f < 3 ? f / 2.0 : (5 - f) / 2.0;
            PigBody(c, x, 176, 10 + int(a * 14), 1.0 - a, 0);
            if (f == 2 || f == 3) c.FillRect(x, 100, 40, 10, PigTusk);  // the blow
        }), 176, 150, 6, 3);
    // 2 turn: 6 frames, the head comes round to face the viewer.
    AddKeyed(dir, ground, "pigfaceturn.bmp", Strip(176, 150, 6, [&](TCanvas& c, int x, int f) {
            PigBody(c, x, 176, -f * 8, 0.3, 0);
        }), 176, 150, 6, 3);
    // 3 dying: 6 frames, the body sinks and blackens.
    AddKeyed(dir, ground, "pigfacedie.bmp", Strip(176, 150, 6, [&](TCanvas& c, int x, int f) {
            const int sink = f * 16;
            c.Disc(x + 88, 90 + sink / 2, 48 - f * 3, f < 3 ? PigSkin : PigDark);
            c.Disc(x + 56, 60 + sink, 26, f < 4 ? PigSkin : Rgb(60, 40, 40));
            c.FillRect(x + 20, 140, 136, 10, Rgb(50, 40, 30));
        }), 176, 150, 6, 5);
    // 4 transform (and, backward, land): 208 x 150, 6 frames, wings unfolding from the back.
    AddKeyed(dir, ground, "pigfacemorph.bmp", Strip(208, 150, 6, [&](TCanvas& c, int x, int f) {
            const int span = 10 + f * 16;
            c.FillRect(x + 104 - span, 30, span, 24, Wing);
            c.FillRect(x + 104, 30, span, 24, Wing);
            c.FrameRect(x + 104 - span, 30, 2 * span, 24, WingEdge);
            PigBody(c, x + 16, 176, 0, 0.5, 0);
        }), 208, 150, 6, 4);
    WriteSet(dir, "pigfaceg.spr", ground);

    // The air form: 160 x 128, 4 frames of wing beat; bombs leave at x 34 and 114, y 114.
    TSprDesc air = FlashDesc(false);
    AddKeyed(dir, air, "pigfacefly.bmp", Strip(160, 128, 4, [&](TCanvas& c, int x, int f) {
            const int beat = int(std::sin(f * Pi / 2) * 18);
            c.FillRect(x + 4, 30 - beat, 60, 22, Wing);
            c.FillRect(x + 96, 30 - beat, 60, 22, Wing);
            c.FrameRect(x + 4, 30 - beat, 60, 22, WingEdge);
            c.FrameRect(x + 96, 30 - beat, 60, 22, WingEdge);
            c.Disc(x + 80, 64, 36, PigSkin);
            c.Disc(x + 58, 58, 12, PigSnout);
            c.Disc(x + 66, 46, 4, PigEye);
            c.FillRect(x + 30, 104, 12, 12, PigDark);  // bomb racks
            c.FillRect(x + 110, 104, 12, 12, PigDark);
        }), 160, 128, 4, 4);
    WriteSet(dir, "pigfacea.spr", air);

    TSprDesc debris;
    AddKeyed(dir, debris, "pigfaced.bmp", Strip(40, 40, 4, [&](TCanvas& c, int x, int f) {
            c.Disc(x + 20, 20, 16, PigSkin);
            c.FillRect(x + 8 + f * 4, 16, 8, 8, PigDark);
            c.FrameRect(x + 4, 4, 32, 32, WingEdge);
        }), 40, 40, 4, 3);
    WriteSet(dir, "pigfaced.spr", debris);
}

// ---- the snake head ----

constexpr uint32_t Scale = Rgb(70, 150, 80), ScaleDark = Rgb(30, 80, 40), Belly = Rgb(200, 210, 130);
constexpr uint32_t Fang = Rgb(250, 250, 240), SnakeEye = Rgb(250, 220, 40), Mouth = Rgb(120, 20, 30);

// The coiled body in a pattern of 176 x 200 starting at x (the head at the left) with the head's
// top left corner at (hx, hy) and the jaw open by Open pixels.
void SnakeBody(TCanvas& c, int x, int hx, int hy, int open, int sway) {
    for (int seg = 0; seg < 6; ++seg) {
        const int cx = x + 70 + seg * 16, cy = 160 - seg * 6 + (seg % 2 ? sway : -sway);
        c.Disc(cx, cy, 34 - seg * 2, Scale);
        c.Disc(cx, cy + 12, 12, Belly);
    }
    // The neck, from the first coil up to the back of the head.
    for (int i = 0; i <= 10; ++i) {
        const int nx = x + 70 + (hx + 40 - x - 70) * i / 10, ny = 150 + (hy + 24 - 150) * i / 10;
        c.Disc(nx, ny, 14, Scale);
        c.Disc(nx - 4, ny + 6, 6, Belly);
    }
    c.FillRect(hx, hy, 64, 40, Scale);  // head
    c.FrameRect(hx, hy, 64, 40, ScaleDark, 2);
    c.Disc(hx + 44, hy + 12, 5, SnakeEye);
    if (open > 0) {
        c.FillRect(hx, hy + 40, 56, open, Mouth);
        c.FillRect(hx + 4, hy + 40, 4, 8, Fang);
        c.FillRect(hx + 20, hy + 40, 4, 8, Fang);
    }
    c.FillRect(hx + 10, hy + 40 + open, 50, 12, Scale);  // jaw
}

void WriteSnakehead(const std::string& dir) {
    TSprDesc desc = FlashDesc(true);
    // 0 crawl: 8 frames.
    AddKeyed(dir, desc, "snakecrawl.bmp", Strip(176, 200, 8, [&](TCanvas& c, int x, int f) {
            SnakeBody(c, x, x + 20, 40, 0, int(std::sin(f * Pi / 4) * 6));
        }), 176, 200, 8, 3);
    // 1 spit: 4 frames, the head lowers and the mouth opens toward x 30, y 132.
    AddKeyed(dir, desc, "snakespit.bmp", Strip(176, 200, 4, [&](TCanvas& c, int x, int f) {
            SnakeBody(c, x, x + 20, 40 + f * 18, f * 4, 0);
        }), 176, 200, 4, 4);
    // 2 spray: 4 frames, the head rears up with the mouth to the sky.
    AddKeyed(dir, desc, "snakespray.bmp", Strip(176, 200, 4, [&](TCanvas& c, int x, int f) {
            SnakeBody(c, x, x + 56, 40 - f * 8, 0, 0);
            if (f == 3) c.Disc(x + 90, 6, 6, Mouth);
        }), 176, 200, 4, 4);
    // 3 turn: 6 frames, the head swings back over the body.
    AddKeyed(dir, desc, "snaketurn.bmp", Strip(176, 200, 6, [&](TCanvas& c, int x, int f) {
            SnakeBody(c, x, x + 20 + f * 16, 40 - f * 2, 0, 0);
        }), 176, 200, 6, 3);
    // 4 dying: 6 frames, the body slumps and darkens.
    AddKeyed(dir, desc, "snakedie.bmp", Strip(176, 200, 6, [&](TCanvas& c, int x, int f) {
            for (int seg = 0; seg < 6; ++seg)
                c.Disc(x + 40 + seg * 20, 170, 30 - f * 2, f < 3 ? Scale : Rgb(50, 50, 40));
            c.FillRect(x + 10, 120 + f * 10, 60, 36, f < 4 ? Scale : ScaleDark);
        }), 176, 200, 6, 5);
    // 5 bite: 256 x 200 (80 more to the left), 5 frames, the head striking down and forward.
    AddKeyed(dir, desc, "snakebite.bmp", Strip(256, 200, 5, [&](TCanvas& c, int x, int f) {
            const int reach = f == 0 || f == 4 ? 0 : f;
            SnakeBody(c, x + 80, x + 48 - reach * 8, 48 + reach * 16, reach * 6, 0);
        }), 256, 200, 5, 4);
    WriteSet(dir, "snakehead.spr", desc);
}

}  // namespace

void WriteBosses1Data(const std::string& dir) {
    WritePigface(dir);
    WriteSnakehead(dir);
}
