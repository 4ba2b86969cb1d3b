// The intro and the ending: the story pictures (JPEG strips), the text strips, the four map scenes with
// their tile sets, the cart and pod of the kidnap scene and the falling pilot.
#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "testdata_pictures.h"

namespace {

// Draws the pictures in code and hands the encoded bytes to WriteDataFile under the given
// directory. The story pictures go through PictureStrip, which stacks the animation patterns in
// one tall canvas. A map scene is built in a fixed pattern: its tile bitmaps, a tile set naming
// them, then a map whose objects pick a tile by its position in that set. Positions come from
// plain arithmetic on loop counters, with no random numbers, so the layout is the same on each
// run. WriteIntroData calls the writers one after another, and they share nothing but the
// directory.
constexpr uint32_t Gold = Rgb(255, 200, 40);
constexpr uint32_t Night = Rgb(8, 10, 36);

// Scatters stars by stepping x and y with different multipliers and wrapping them by the canvas
// width and by h, so the same seed gives the same sky. With seed 1 on a 640 wide canvas and h 240,
// star 0 lands at (31, y0 + 13) and star 1 at (204, y0 + 110). Both Width() and h must be above
// zero, as they are divisors.
void Stars(TCanvas& c, int y0, int h, int count, int seed) {
    for (int i = 0; i < count; ++i)
        c.FillRect((i * 173 + seed * 31) % c.Width(), y0 + (i * 97 + seed * 13) % h, 2, 2,
                   i % 3 ? White : Rgb(180, 200, 255));
}

// A vertical strip of Frames patterns of 640 x H; pattern f is drawn by Draw(canvas, top, f).
template <class F>
TCanvas PictureStrip(int h, int frames, F draw) {
    TCanvas c(640, h * frames);
    // All patterns share one canvas, so draw has to add its top argument to each y: with h 240,
    // pattern 2 starts at y 480. They are painted from the top down, so a pattern's background
    // covers anything the one above let run over its lower edge.
    for (int f = 0; f < frames; ++f) draw(c, f * h, f);
    return c;
}

// A figure standing with its feet at (X, Y): head, body, arms raised by Wave.
void Figure(TCanvas& c, int x, int y, uint32_t color, int scale, int wave = 0) {
    // Offsets are measured up from the feet and multiplied by scale. The head's centre is 46 units
    // up with a radius of 9, so a figure is 55 units tall: 110 px at scale 2 and 165 px at scale
    // 3.
    c.Disc(x, y - 46 * scale, 9 * scale, Rgb(240, 200, 160));
    c.FillRect(x - 10 * scale, y - 36 * scale, 20 * scale, 24 * scale, color);
    c.FillRect(x - 9 * scale, y - 12 * scale, 7 * scale, 12 * scale, Rgb(40, 40, 60));
    c.FillRect(x + 2 * scale, y - 12 * scale, 7 * scale, 12 * scale, Rgb(40, 40, 60));
    // The arms keep their length and move up as a whole. Wave is in units before scaling, so 12 at
    // scale 3 lifts them 36 px.
    c.FillRect(x - 16 * scale, y - (34 + wave) * scale, 6 * scale, 16 * scale, color);
    c.FillRect(x + 10 * scale, y - (34 + wave) * scale, 6 * scale, 16 * scale, color);
}

// "earth.jpg": the planet turning in space, four 640 x 240 patterns.
void WriteEarth(const std::string& dir) {
    WriteDataFile(dir, "earth.jpg", Jpeg(PictureStrip(240, 4, [](TCanvas& c, int top, int f) {
        c.FillRect(0, top, 640, 240, Rgb(4, 6, 24));
        // The seed is the same in all four patterns, so the stars stand still while the continents
        // move. They are drawn before the planet, which hides those behind it.
        Stars(c, top, 240, 60, 1);
        c.Disc(320, top + 120, 100, Rgb(30, 80, 200));
        // Continents that drift across the disc as it turns.
        for (int k = 0; k < 3; ++k) {
            // Each continent moves 18 px right per pattern, and the remainder keeps cx between 240
            // and 409. The third one (k 2) goes 380, 398, then wraps to 246 and 264, coming back
            // in on the left.
            const int cx = 240 + ((k * 70 + f * 18) % 170), cy = top + 80 + k * 35;
            c.Disc(cx, cy, 22 - k * 4, Rgb(40, 150, 60));
            c.Disc(cx + 14, cy + 8, 14 - k * 2, Rgb(60, 170, 70));
        }
        c.Disc(320, top + 28, 22, Rgb(235, 240, 255));
        c.Text(20, top + 12, "EARTH", Rgb(120, 170, 255), 2);
    }), 85));
}

// "factory.jpg": a factory at night with smoke rising from its chimneys, four patterns.
void WriteFactory(const std::string& dir) {
    WriteDataFile(dir, "factory.jpg", Jpeg(PictureStrip(240, 4, [](TCanvas& c, int top, int f) {
        Bands(c, top, 240, Rgb(20, 10, 30), Rgb(90, 40, 40), 12);
        c.FillRect(0, top + 200, 640, 40, Rgb(40, 35, 35));
        c.FillRect(120, top + 110, 400, 90, Rgb(70, 70, 80));
        // Adding f to the window's number flips its parity from one pattern to the next, so
        // neighbouring windows differ and each one changes every time. The window at x 140 has
        // number 2 and is dim in pattern 0, bright in pattern 1.
        for (int x = 140; x < 500; x += 60)
            c.FillRect(x, top + 130, 30, 20, (x / 60 + f) % 2 ? Rgb(255, 210, 90) : Rgb(200, 140, 50));
        for (int k = 0; k < 3; ++k) {
            const int cx = 180 + k * 130;
            c.FillRect(cx - 12, top + 40, 24, 70, Rgb(90, 60, 50));
            // Higher puffs are drawn larger and lighter, from radius 9 and grey 110 to radius 13
            // and grey 150. The upward shift wraps at 12, which is also the vertical distance
            // between two puffs.
            for (int p = 0; p < 3; ++p)
                c.Disc(cx + p * 8, top + 30 - p * 12 - (f * 4) % 12, 9 + p * 2, Rgb(110 + p * 20, 110 + p * 20, 110 + p * 20));
        }
        c.Text(20, top + 12, "FACTORY", Gold, 2);
    }), 85));
}

// "meeting.jpg": two figures talking, their arms moving, three patterns.
void WriteMeeting(const std::string& dir) {
    WriteDataFile(dir, "meeting.jpg", Jpeg(PictureStrip(240, 3, [](TCanvas& c, int top, int f) {
        Bands(c, top, 240, Rgb(60, 40, 30), Rgb(120, 90, 60), 8);
        c.FillRect(200, top + 170, 240, 20, Rgb(90, 60, 30));
        // The two waves run against each other, 0, 4, 8 here and 8, 4, 0 for the other figure, so
        // one raises its arms as the other lowers them. At scale 2 that is a travel of 16 px.
        Figure(c, 220, top + 220, Rgb(40, 120, 200), 2, f * 4);
        Figure(c, 420, top + 220, Rgb(200, 60, 40), 2, (2 - f) * 4);
        c.Text(20, top + 12, "MEETING", Gold, 2);
    }), 85));
}

// "meeting2.jpg": a plan on the wall coming into view, four patterns.
void WriteMeeting2(const std::string& dir) {
    WriteDataFile(dir, "meeting2.jpg", Jpeg(PictureStrip(240, 4, [](TCanvas& c, int top, int f) {
        c.FillRect(0, top, 640, 240, Rgb(30, 40, 50));
        // The sheet grows from 120 x 60 to 420 x 192. Taking half of w and h off the centre below
        // keeps it centred at (320, top + 120) at each size, and the largest still fits the 240 px
        // pattern.
        const int w = 120 + f * 100, h = 60 + f * 44;
        c.FillRect(320 - w / 2, top + 120 - h / 2, w, h, Rgb(220, 220, 200));
        c.FrameRect(320 - w / 2, top + 120 - h / 2, w, h, Rgb(90, 60, 30), 4);
        // One more mark appears with each pattern, from one to four. Start and spacing both follow
        // w, so the marks spread with the sheet: in the last pattern they sit at x 180, 232, 285
        // and 337.
        for (int k = 0; k <= f; ++k) c.Disc(320 - w / 3 + k * w / 8, top + 120, 6, Rgb(200, 30, 30));
        c.Text(20, top + 12, "THE PLAN", Gold, 2);
    }), 85));
}

// "meeting3.jpg": the two heroes ready to go, a light growing behind them, four patterns.
void WriteMeeting3(const std::string& dir) {
    WriteDataFile(dir, "meeting3.jpg", Jpeg(PictureStrip(240, 4, [](TCanvas& c, int top, int f) {
        c.FillRect(0, top, 640, 240, Rgb(15, 20, 45));
        // The radius runs 30, 58, 86, 114. The last value stays just inside the 120 px between the
        // centre and the pattern's edges, so a bigger step would spill into the neighbouring
        // pattern.
        c.Disc(320, top + 120, 30 + f * 28, Mix(Rgb(60, 60, 120), Rgb(255, 220, 120), f, 3));
        // The arms go up, by 20 px at scale 2, only in the last pattern, when the light is at its
        // largest.
        Figure(c, 270, top + 225, Rgb(40, 120, 200), 2, f == 3 ? 10 : 0);
        Figure(c, 370, top + 225, Rgb(60, 170, 60), 2, f == 3 ? 10 : 0);
        c.Text(20, top + 12, "READY", Gold, 2);
    }), 85));
}

// "introtext.bmp": the eight text strips, 640 x 120 each.
void WriteIntroText(const std::string& dir) {
    const char* const lines[8][2] = {
        {"A QUIET PLANET,", "AT PEACE FOR A HUNDRED YEARS."},
        {"FAR FROM THE CITIES,", "LIGHTS COME ON IN THE HILLS."},
        {"AN ARMY IS BEING BUILT", "IN SECRET."},
        {"THE FACTORIES WORK", "DAY AND NIGHT."},
        {"THEN THE RAIDS BEGIN.", ""},
        {"THE FOREST FOLK", "ARE CARRIED AWAY."},
        {"TWO FRIENDS MEET", "TO MAKE A PLAN."},
        {"THEY WILL BRING", "EVERYONE HOME."},
    };
    // The height is eight strips of 120 px. Another text needs this height, the array bound and
    // the loop limit changed together.
    TCanvas c(640, 960, Black);
    for (int t = 0; t < 8; ++t) {
        c.FillRect(0, t * 120, 640, 2, Rgb(60, 60, 90));
        CenteredText(c, t * 120 + 28, lines[t][0], White, 3);
        CenteredText(c, t * 120 + 64, lines[t][1], White, 3);
    }
    WriteDataFile(dir, "introtext.bmp", Bmp8(c));
}

// "bdeath.jpg": the enemy base going up in flames, four 640 x 480 patterns (the flames flicker in a loop).
void WriteBaseDeath(const std::string& dir) {
    WriteDataFile(dir, "bdeath.jpg", Jpeg(PictureStrip(480, 4, [](TCanvas& c, int top, int f) {
        Bands(c, top, 480, Rgb(40, 10, 10), Rgb(140, 60, 20), 12);
        c.FillRect(0, top + 400, 640, 80, Rgb(40, 30, 25));
        c.FillRect(170, top + 250, 300, 150, Rgb(60, 60, 70));
        c.FillRect(250, top + 180, 60, 70, Rgb(60, 60, 70));
        for (int k = 0; k < 5; ++k) {
            // The remainder takes each flame through all four radii, 30, 42, 54 and 66, once per
            // cycle, and pattern 3 leads back into pattern 0 without a jump. The k * 3 gives
            // neighbours different phases: in pattern 0 the five radii are 30, 66, 54, 42, 30.
            const int cx = 190 + k * 65, r = 30 + ((k * 3 + f) % 4) * 12;
            c.Disc(cx, top + 250, r, Rgb(255, 120, 20));
            c.Disc(cx, top + 250, r / 2, Rgb(255, 230, 90));
        }
        CenteredText(c, top + 30, "THE BASE FALLS", White, 4);
    }), 85));
}

// "victory.jpg": the heroes and the freed forest folk waving, four 640 x 480 patterns.
void WriteVictory(const std::string& dir) {
    WriteDataFile(dir, "victory.jpg", Jpeg(PictureStrip(480, 4, [](TCanvas& c, int top, int f) {
        Bands(c, top, 380, Rgb(90, 150, 230), Rgb(200, 230, 250), 12);
        c.FillRect(0, top + 380, 640, 100, Rgb(60, 160, 60));
        c.Disc(540, top + 80, 40, Rgb(255, 230, 100));
        // The waves alternate between 0 and 12 in opposite phase, so one hero's arms are up while
        // the other's are down.
        Figure(c, 250, top + 420, Rgb(40, 120, 200), 3, (f % 2) * 12);
        Figure(c, 390, top + 420, Rgb(60, 170, 60), 3, ((f + 1) % 2) * 12);
        // The centres come out at x 0, 100, 200, 420, 520 and 620. The extra 120 from the fourth
        // head on leaves a gap in the middle of the row. Heads with even and odd k bob 6 px in
        // turn.
        for (int k = 0; k < 6; ++k) c.Disc(60 + k * 100 + (k > 2 ? 120 : 0) - 60, top + 455 - (k + f) % 2 * 6, 10, Rgb(20, 20, 30));
        CenteredText(c, top + 30, "VICTORY!", Gold, 6);
    }), 85));
}

// Image is the position of the tile in the scene's WriteTileSet list, counted from 0. It, frames
// and delay are narrowed to a byte without a check, so a value above 255 would wrap silently. The
// defaults describe a still picture.
TMapObjectDesc Object(int x, int y, int image, int frames = 1, int delay = 1) {
    TMapObjectDesc o;
    o.X = x;
    o.Y = y;
    o.Image = uint8_t(image);
    o.FrameCount = uint8_t(frames);
    o.FrameDelay = uint8_t(delay);
    return o;
}

void WriteScene(const std::string& dir, const std::string& name, const TMapDesc& map) {
    // A map with 501 objects passes and one with 502 throws before the map file is written. The
    // scene's bitmaps and tile set are already on disk by then.
    if (map.Objects.size() > 501) throw std::runtime_error(name + ": too many map objects");
    WriteDataFile(dir, name, WriteMap(map));
}

// "intro.map": hills at night with a hidden factory whose windows light up; 2400 x 480.
void WriteIntroScene(const std::string& dir) {
    TCanvas sky(640, 480);
    Bands(sky, 0, 480, Night, Rgb(40, 30, 80), 16);
    Stars(sky, 0, 300, 80, 2);
    WriteDataFile(dir, "introsky.bmp", Bmp8(sky));
    TCanvas hill(400, 200, Magenta);
    for (int x = 0; x < 400; ++x) {
        // Half a sine wave gives the hill a rounded top: 80 px high at the left edge and 139 in
        // the middle, where the value falls just short of 140 and is cut to a whole number. Each
        // column is filled down to the bottom row of the bitmap.
        const int h = int(80 + 60 * std::sin(x * 3.14159 / 400));
        hill.FillRect(x, 200 - h, 1, h, Rgb(20, 50, 30));
    }
    WriteDataFile(dir, "introhill.bmp", Bmp8(hill));
    TCanvas ground(320, 80, Rgb(30, 40, 30));
    ground.FillRect(0, 0, 320, 8, Rgb(50, 80, 40));
    WriteDataFile(dir, "introgrnd.bmp", Bmp8(ground));
    // The factory: two patterns, dark windows and lit ones.
    TCanvas works(2 * 240, 160, Magenta);
    // The two patterns lie side by side, 240 px apart, and differ only in the colour of the
    // windows, so the building itself stays still when they alternate.
    for (int f = 0; f < 2; ++f) {
        works.FillRect(f * 240, 40, 240, 120, Rgb(50, 50, 60));
        works.FillRect(f * 240 + 30, 0, 24, 40, Rgb(70, 50, 40));
        works.FillRect(f * 240 + 170, 10, 24, 30, Rgb(70, 50, 40));
        for (int x = 20; x < 220; x += 40)
            works.FillRect(f * 240 + x, 70, 20, 16, f ? Rgb(255, 220, 100) : Rgb(30, 30, 40));
    }
    WriteDataFile(dir, "introfact.bmp", Bmp8(works));
    // The order here fixes the image numbers used for the objects below: 0 sky, 1 hill, 2 ground,
    // 3 factory. Pictures painted on Magenta are entered with true, full ones with false. The
    // factory also gives its pattern size, because its bitmap is 480 px wide but one pattern is
    // 240.
    WriteDataFile(dir, "intro.til",
                  WriteTileSet({Tile("introsky.bmp", false), Tile("introhill.bmp", true),
                                Tile("introgrnd.bmp", false), Tile("introfact.bmp", true, 240, 160)}));
    TMapDesc map;
    map.Width = 2400;
    map.Height = 480;
    map.TileSet = "intro.til";
    // Hills are 400 px wide and set 330 apart, so they overlap by 70 px and leave no gap. They are
    // listed first so that the factories and the ground come in front; their bottom at y 420
    // reaches 20 px into the ground.
    for (int x = -100; x < 2400; x += 330) map.Objects.push_back(Object(x, 220, 1));
    // The factory is 160 px high, so y 240 puts its base exactly on the ground at y 400. Its two
    // patterns are used here with a delay of 30.
    for (int x = 500; x < 2400; x += 600) map.Objects.push_back(Object(x, 240, 3, 2, 30));
    for (int x = 0; x < 2400; x += 320) map.Objects.push_back(Object(x, 400, 2));
    WriteScene(dir, "intro.map", map);
}

// "kidnap.map": a forest village being raided; the cart stands at x 1080 on the ground at y 365; 1400 x 480.
void WriteKidnapScene(const std::string& dir) {
    TCanvas sky(640, 480);
    Bands(sky, 0, 480, Rgb(60, 20, 20), Rgb(230, 120, 50), 16);
    WriteDataFile(dir, "kidsky.bmp", Bmp8(sky));
    TCanvas ground(320, 120, Rgb(70, 50, 30));
    ground.FillRect(0, 0, 320, 10, Rgb(50, 120, 40));
    WriteDataFile(dir, "kidgrnd.bmp", Bmp8(ground));
    TCanvas tree(96, 180, Magenta);
    tree.FillRect(40, 90, 16, 90, Rgb(90, 55, 30));
    tree.Disc(48, 60, 44, Rgb(30, 100, 40));
    WriteDataFile(dir, "kidtree.bmp", Bmp8(tree));
    TCanvas hut(120, 100, Magenta);
    hut.FillRect(10, 40, 100, 60, Rgb(140, 100, 60));
    // Each roof row is 3 px wider than the one above, starting from nothing at the tip. The last
    // row, y 39, starts at x 2 and is 117 px wide, so the eaves stick out past the wall, which
    // runs from 10 to 110.
    for (int y = 0; y < 40; ++y) hut.FillRect(60 - y * 3 / 2, y, y * 3, 1, Rgb(170, 60, 40));
    hut.FillRect(50, 65, 20, 35, Rgb(60, 40, 20));
    WriteDataFile(dir, "kidhut.bmp", Bmp8(hut));
    WriteDataFile(dir, "kidnap.til",
                  WriteTileSet({Tile("kidsky.bmp", false), Tile("kidgrnd.bmp", false), Tile("kidtree.bmp", true),
                                Tile("kidhut.bmp", true)}));
    TMapDesc map;
    map.Width = 1400;
    map.Height = 480;
    map.TileSet = "kidnap.til";
    // Trees are 180 px high and huts 100, so y 185 and y 265 both bring their feet to the ground
    // line at 365. Moving the ground means moving these two values as well as the cart's height.
    for (int x = 20; x < 1400; x += 230) map.Objects.push_back(Object(x, 185, 2));
    for (int x : {60, 300, 620}) map.Objects.push_back(Object(x, 265, 3));
    for (int x = 0; x < 1400; x += 320) map.Objects.push_back(Object(x, 365, 1));
    WriteScene(dir, "kidnap.map", map);
}

// "bbdrop.map": the shaft the pilot falls down, 640 x 4000, walls on both sides.
void WriteDropScene(const std::string& dir) {
    TCanvas sky(640, 480);
    Bands(sky, 0, 480, Rgb(10, 10, 20), Rgb(40, 30, 50), 12);
    WriteDataFile(dir, "dropsky.bmp", Bmp8(sky));
    TCanvas wall(100, 128, Rgb(70, 70, 80));
    // The joints are 32 px apart and the tile is 128 px high, so the courses stay even where one
    // wall tile follows another.
    for (int y = 0; y < 128; y += 32) wall.FillRect(0, y, 100, 3, Rgb(40, 40, 50));
    wall.FillRect(70, 40, 16, 16, Rgb(255, 120, 30));
    WriteDataFile(dir, "dropwall.bmp", Bmp8(wall));
    TCanvas girder(200, 20, Magenta);
    girder.FillRect(0, 0, 200, 20, Rgb(150, 90, 30));
    // Painting Magenta over the finished bar cuts 10 x 12 px holes, which show what is behind
    // because the tile is entered as keyed.
    for (int x = 0; x < 200; x += 20) girder.FillRect(x, 4, 10, 12, Magenta);
    WriteDataFile(dir, "dropgird.bmp", Bmp8(girder));
    TCanvas floor(640, 80, Rgb(60, 50, 40));
    floor.FillRect(0, 0, 640, 8, Rgb(120, 110, 90));
    WriteDataFile(dir, "dropflr.bmp", Bmp8(floor));
    WriteDataFile(dir, "bbdrop.til",
                  WriteTileSet({Tile("dropsky.bmp", false), Tile("dropwall.bmp", false), Tile("dropgird.bmp", true),
                                Tile("dropflr.bmp", false)}));
    TMapDesc map;
    map.Width = 640;
    map.Height = 4000;
    map.TileSet = "bbdrop.til";
    // Rows start at 0 and the last one, at y 3968, runs past the bottom, so the walls have no gap.
    // That is 32 rows and 64 objects. The 100 px walls at x 0 and 540 leave a shaft 440 px wide.
    for (int y = 0; y < 4000; y += 128) {
        map.Objects.push_back(Object(0, y, 1));
        map.Objects.push_back(Object(540, y, 1));
    }
    // The division numbers the girders from 0, and the parity picks the side: y 300 gives 0 and x
    // 340, y 750 gives 1 and x 100. Being 200 px wide, each girder touches the inner face of its
    // wall.
    for (int y = 300; y < 3800; y += 450) map.Objects.push_back(Object(y / 450 % 2 ? 100 : 340, y, 2));
    // Listed last so that it covers the feet of the walls; its 80 px end exactly at the map height
    // of 4000.
    map.Objects.push_back(Object(0, 3920, 3));
    WriteScene(dir, "bbdrop.map", map);
}

// "home.map": the forest village at peace in daylight, 1840 x 480.
void WriteHomeScene(const std::string& dir) {
    TCanvas sky(640, 480);
    Bands(sky, 0, 480, Rgb(80, 150, 240), Rgb(210, 235, 255), 16);
    // Clouds (the picture alternates with its mirror image, so nothing in it should be one of a kind).
    for (int k = 0; k < 3; ++k)
        for (int p = 0; p < 3; ++p) sky.Disc(80 + k * 220 + p * 26, 70 + (k % 2) * 40 - (p % 2) * 10, 20, White);
    WriteDataFile(dir, "homesky.bmp", Bmp8(sky));
    TCanvas ground(320, 120, Rgb(90, 60, 35));
    ground.FillRect(0, 0, 320, 12, Rgb(70, 170, 60));
    WriteDataFile(dir, "homegrnd.bmp", Bmp8(ground));
    TCanvas house(140, 120, Magenta);
    house.FillRect(10, 50, 120, 70, Rgb(220, 190, 140));
    // The slope is 7/5 px per row on each side, in whole numbers. The last row, y 49, starts at x
    // 2 and is 137 px wide, which just fits the 140 px bitmap.
    for (int y = 0; y < 50; ++y) house.FillRect(70 - y * 7 / 5, y, y * 14 / 5, 1, Rgb(170, 60, 40));
    house.FillRect(60, 80, 24, 40, Rgb(110, 70, 40));
    house.FillRect(24, 70, 22, 18, Rgb(150, 200, 255));
    WriteDataFile(dir, "homehouse.bmp", Bmp8(house));
    TCanvas tree(96, 180, Magenta);
    tree.FillRect(40, 90, 16, 90, Rgb(100, 60, 30));
    tree.Disc(48, 60, 44, Rgb(50, 150, 60));
    WriteDataFile(dir, "hometree.bmp", Bmp8(tree));
    WriteDataFile(dir, "home.til",
                  WriteTileSet({Tile("homesky.bmp", false), Tile("homegrnd.bmp", false),
                                Tile("homehouse.bmp", true), Tile("hometree.bmp", true)}));
    TMapDesc map;
    map.Width = 1840;
    map.Height = 480;
    map.TileSet = "home.til";
    // Trees and houses get their y from the ground line at 370 minus their own height, 180 and
    // 120. Both repeat every 420 px from different starts, so they alternate without touching.
    for (int x = 40; x < 1840; x += 420) map.Objects.push_back(Object(x, 190, 3));
    for (int x = 230; x < 1840; x += 420) map.Objects.push_back(Object(x, 250, 2));
    for (int x = 0; x < 1840; x += 320) map.Objects.push_back(Object(x, 370, 1));
    WriteScene(dir, "home.map", map);
}

// A sprite set of one keyed image.
void WriteSingleSet(const std::string& dir, const std::string& spr, const std::string& bmp, const TCanvas& picture,
                    int pw, int ph, int frames, int delay) {
    // The pattern size and count must agree with the way the picture was laid out; the callers
    // give the same numbers to Strip and to this function. AddImage has to come before WriteSet,
    // which takes the finished description.
    TSprDesc desc;
    AddImage(dir, desc, bmp, Bmp8(picture), pw, ph, frames, delay);
    WriteSet(dir, spr, desc);
}

// "pgcart.spr": the raiders' cart, 120 x 80, its wheels turning; "fbpilotd.spr": the enemy pilot tumbling
// down, 120 x 120. The pod on the cart is the blob pod enemy's own "blobpod.spr" (the game reads one file for
// both), written with the wandering fliers.
void WriteSceneSprites(const std::string& dir) {
    WriteSingleSet(dir, "pgcart.spr", "pgcart.bmp", Strip(120, 80, 2, [](TCanvas& c, int x, int f) {
        c.FillRect(x + 6, 20, 108, 40, Rgb(110, 80, 50));
        c.FrameRect(x + 6, 20, 108, 40, Rgb(60, 40, 20), 3);
        for (int w : {28, 92}) {
            c.Disc(x + w, 64, 15, Rgb(40, 40, 40));
            // The spoke is a 24 x 3 bar lying flat in pattern 0 and standing upright in pattern 1,
            // so switching between them reads as a turning wheel.
            c.FillRect(x + w - (f ? 1 : 12), 64 - (f ? 12 : 1), f ? 3 : 24, f ? 24 : 3, Rgb(160, 160, 160));
        }
    }), 120, 80, 2, 4);
    WriteSingleSet(dir, "fbpilotd.spr", "fbpilotd.bmp", Strip(120, 120, 4, [](TCanvas& c, int x, int f) {
        const int cx = x + 60;
        c.Disc(cx, 40, 14, Rgb(240, 200, 160));
        c.FillRect(cx - 16, 54, 32, 36, Rgb(120, 40, 40));
        // The arms swap height with each pattern, one at y 28 and the other at y 52, while f / 2
        // below moves the legs together only every second pattern. That makes four different poses
        // out of two simple switches.
        const int s = f % 2 ? 1 : -1;
        c.FillRect(cx - 40, 40 + s * 12, 24, 10, Rgb(120, 40, 40));
        c.FillRect(cx + 16, 40 - s * 12, 24, 10, Rgb(120, 40, 40));
        c.FillRect(cx - 14 + (f / 2) * 6, 90, 10, 26, Rgb(40, 40, 60));
        c.FillRect(cx + 4 - (f / 2) * 6, 90, 10, 26, Rgb(40, 40, 60));
    }), 120, 120, 4, 2);
}

}  // namespace

// No exception is caught here, so a writer that throws leaves the files of the later ones
// unwritten. A new picture or scene needs its own call in this list.
void WriteIntroData(const std::string& dir) {
    WriteEarth(dir);
    WriteFactory(dir);
    WriteMeeting(dir);
    WriteMeeting2(dir);
    WriteMeeting3(dir);
    WriteIntroText(dir);
    WriteBaseDeath(dir);
    WriteVictory(dir);
    WriteIntroScene(dir);
    WriteKidnapScene(dir);
    WriteDropScene(dir);
    WriteHomeScene(dir);
    WriteSceneSprites(dir);
}
