// The level scenery: the subway tunnel's layers, the sea's bands and the background helicopter.
#include <cmath>
#include <string>
#include <vector>

#include "testdata_pictures.h"

namespace {

// 0 the tunnel roof with its lamps (200 x 48 at the top), 1 and 2 the far wall in 160-wide panels
// (300 high, from y 40), 2 with a station sign; 3 the cable duct under the platforms (200 x 70 from
// y 340), 4 the track bed with its sleepers (200 x 70 from y 410).
void WriteSubway(const std::string& dir) {
    TSprDesc desc;

    TCanvas roof(200, 48, Magenta);
    roof.FillRect(0, 0, 200, 36, Rgb(36, 34, 40));
    for (int x = 0; x < 200; x += 50) roof.FillRect(x, 36, 30, 12 - (x / 50) % 2 * 4, Rgb(36, 34, 40));
    roof.FillRect(0, 30, 200, 3, Rgb(70, 66, 60));
    roof.FillRect(80, 20, 40, 8, Rgb(255, 240, 180));
    roof.FrameRect(78, 18, 44, 12, Rgb(90, 90, 100));
    AddImage(dir, desc, "subroof.bmp", Bmp8(roof), 200, 48, 1, 1);

    for (int n = 0; n < 2; ++n) {
        TCanvas wall(160, 300, Rgb(58, 62, 70));
        for (int y = 0; y < 300; y += 20)
            for (int x = (y / 20) % 2 * 20; x < 160; x += 40) wall.FillRect(x + 1, y + 1, 38, 18, Rgb(70, 76, 86));
        wall.FillRect(0, 0, 8, 300, Rgb(40, 42, 48));
        wall.FillRect(0, 200, 160, 6, Rgb(150, 40, 40));
        if (n == 1) {
            wall.FillRect(30, 90, 100, 40, Rgb(20, 50, 140));
            wall.FrameRect(30, 90, 100, 40, White, 2);
            wall.Text(30 + (100 - TCanvas::TextWidth("METRO", 2)) / 2, 103, "METRO", White, 2);
        } else {
            wall.FillRect(70, 60, 20, 12, Rgb(255, 230, 150));
        }
        AddImage(dir, desc, n == 0 ? "subwall0.bmp" : "subwall1.bmp", Bmp8(wall), 160, 300, 1, 1);
    }

    TCanvas duct(200, 70, Rgb(30, 30, 34));
    duct.FillRect(0, 0, 200, 6, Rgb(200, 170, 40));
    for (int x = 0; x < 200; x += 40) duct.FillRect(x, 6, 20, 6, Rgb(20, 20, 20));
    for (int y = 24; y < 70; y += 14) duct.FillRect(0, y, 200, 4, Rgb(60, 56, 52));
    duct.FillRect(120, 30, 30, 6, Rgb(255, 90, 40));
    AddImage(dir, desc, "subduct.bmp", Bmp8(duct), 200, 70, 1, 1);

    TCanvas track(200, 70, Rgb(54, 46, 40));
    for (int x = 10; x < 200; x += 40) track.FillRect(x, 20, 18, 50, Rgb(90, 70, 50));
    track.FillRect(0, 26, 200, 5, Rgb(190, 190, 200));
    track.FillRect(0, 52, 200, 5, Rgb(190, 190, 200));
    track.FillRect(0, 0, 200, 4, Rgb(30, 26, 22));
    AddImage(dir, desc, "subtrack.bmp", Bmp8(track), 200, 70, 1, 1);

    WriteSet(dir, "subway.spr", desc);
}

// Image 0: twenty bands of 320 x 16, one a frame, stacked in one column: darker and calmer far off at the
// top, brighter with taller crests toward the front. The set is mirrored, as every second copy of a band
// is drawn mirrored so the copies meet without a seam.
void WriteSea(const std::string& dir) {
    constexpr int W = 320, H = 16, Bands = 20;
    TCanvas sea(W, H * Bands, Magenta);
    for (int b = 0; b < Bands; ++b) {
        const double t = double(b) / (Bands - 1);
        const uint32_t deep = Mix(Rgb(20, 50, 110), Rgb(30, 110, 170), t);
        const uint32_t crest = Mix(Rgb(60, 100, 160), Rgb(200, 230, 250), t);
        sea.FillRect(0, b * H, W, H, deep);
        const int amp = 1 + b / 5;
        const int waves = 4 + (b % 3);
        for (int x = 0; x < W; ++x) {
            const int top = b * H + 8 + int(std::lround(amp * std::sin(x * waves * 2 * M_PI / W + b)));
            sea.FillRect(x, top, 1, 2, crest);
            sea.FillRect(x, top + 2, 1, 3, Mix(deep, crest, 0.4));
        }
    }
    TSprDesc desc;
    desc.Mirrored = true;
    AddImage(dir, desc, "seabands.bmp", Bmp8(sea), W, H, Bands, 1);
    WriteSet(dir, "sea.spr", desc);
}

// Image 0: a gunship 400 x 460 seen from the side, nose to the left, in the bottom of its picture (it
// flies high above the player, so only its lower part shows); the rotor turns in two frames. The chin
// gun's muzzle is at (200, 440).
void WriteApache(const std::string& dir) {
    constexpr int W = 400, H = 460, Frames = 2;
    TCanvas c(W * Frames, H, Magenta);
    const uint32_t hull = Rgb(70, 86, 60), dark = Rgb(44, 54, 38), glass = Rgb(120, 200, 230);
    for (int f = 0; f < Frames; ++f) {
        const int x0 = f * W;
        // Tail boom, fin and tail rotor.
        c.FillRect(x0 + 250, 330, 130, 18, hull);
        c.FillRect(x0 + 360, 292, 16, 56, dark);
        c.FillRect(x0 + 352 + (f ? 0 : 12), 300 + (f ? 12 : 0), f ? 40 : 6, f ? 6 : 40, Rgb(160, 160, 160));
        // Cabin, canopy and engine hump.
        c.Disc(x0 + 150, 370, 56, hull);
        c.FillRect(x0 + 150, 316, 110, 100, hull);
        c.Disc(x0 + 110, 352, 26, glass);
        c.FillRect(x0 + 98, 348, 30, 4, dark);
        c.FillRect(x0 + 170, 300, 70, 20, dark);
        // Stub wing with rocket pods.
        c.FillRect(x0 + 140, 396, 120, 8, dark);
        c.FillRect(x0 + 150, 404, 36, 10, Rgb(100, 100, 90));
        c.FillRect(x0 + 214, 404, 36, 10, Rgb(100, 100, 90));
        // Chin gun pointing down and back.
        c.Disc(x0 + 200, 426, 9, dark);
        c.FillRect(x0 + 197, 430, 6, 12, Rgb(30, 30, 30));
        // Rotor mast and blades: long across one frame, foreshortened the next.
        c.FillRect(x0 + 200, 282, 10, 20, dark);
        const int half = f ? 60 : 190;
        c.FillRect(x0 + 205 - half, 278, 2 * half, 5, Rgb(40, 40, 40));
        // Skids.
        c.FillRect(x0 + 110, 448, 150, 4, dark);
        c.FillRect(x0 + 130, 436, 4, 12, dark);
        c.FillRect(x0 + 236, 436, 4, 12, dark);
    }
    TSprDesc desc;
    AddImage(dir, desc, "apache.bmp", Bmp8(c), W, H, Frames, 2);
    WriteSet(dir, "apache.spr", desc);
}

}  // namespace

void WriteSceneryData(const std::string& dir) {
    WriteSubway(dir);
    WriteSea(dir);
    WriteApache(dir);
}
