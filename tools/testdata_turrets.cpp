// The turrets, the nests and the gun platform: the ape rising out of cover, the missile launcher with
// its two tubes, the launching turret's idle and launching pictures, the hive, the blob, the drifting
// platform and its wreck, and the big gun platform. Guns and tubes sit where their shots and
// missiles leave. The pictures are palette bitmaps so the flash tint shows; none of these kinds is ever
// drawn mirrored.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "testdata_pictures.h"

namespace {

// The ape: 128 x 160, 10 frames. A rock of cover fills the bottom; frame f shows the ape risen f
// steps above it, the last frame with its arms up and its gun at (44, 24), where the shots leave.
void WriteApeMan(const std::string& dir) {
    const uint32_t fur = Rgb(120, 80, 40), face = Rgb(200, 160, 120), rock = Rgb(110, 110, 100);
    const uint32_t dark = Rgb(50, 50, 45), gun = Rgb(60, 60, 70);
    TSprDesc desc = FlashDesc();
    AddKeyed(dir, desc, "apeman.bmp", Strip(128, 160, 10, [&](TCanvas& c, int x, int f) {
            const int top = 128 - f * 12;  // the head's top
            c.FillRect(x + 36, top + 24, 56, 150 - top - 24, fur);  // body down into the cover
            c.Disc(x + 64, top + 16, 16, fur);
            c.Disc(x + 64, top + 20, 9, face);
            c.Disc(x + 59, top + 17, 2, dark);
            c.Disc(x + 69, top + 17, 2, dark);
            if (f == 9) {
                c.FillRect(x + 22, top + 10, 14, 30, fur);  // arms up, the gun across
                c.FillRect(x + 92, top + 10, 14, 30, fur);
                c.FillRect(x + 36, 22, 56, 6, gun);
            }
            c.FillRect(x + 8, 124, 112, 36, rock);
            c.FrameRect(x + 8, 124, 112, 36, dark, 2);
        }), 128, 160, 10, 3);
    WriteSet(dir, "apeman.spr", desc);

    TSprDesc debris;
    AddKeyed(dir, debris, "apemand0.bmp", Chunk(32, 4, fur, face), 32, 32, 4, 3);
    AddKeyed(dir, debris, "apemand1.bmp", Chunk(24, 4, fur, dark), 24, 24, 4, 3);
    WriteSet(dir, "apemand.spr", debris);
}

// The missile launcher: 96 x 144, 8 frames. Two tubes at x 14 and 68 tilt up over frames 0-5 and
// glow at their mouths on frame 5, where the missiles leave; then they fold back.
void WriteLauncher(const std::string& dir) {
    const uint32_t hull = Rgb(80, 100, 80), dark = Rgb(30, 40, 30), tube = Rgb(150, 150, 140);
    const uint32_t glow = Rgb(255, 180, 40);
    TSprDesc desc = FlashDesc();
    AddKeyed(dir, desc, "hmlauncher.bmp", Strip(96, 144, 8, [&](TCanvas& c, int x, int f) {
            const int lift = f <= 5 ? f : 10 - f;  // 0 folded .. 5 upright
            const int top = 6 + (5 - lift) * 12;
            c.FillRect(x + 14, top, 16, 100 - top, tube);
            c.FillRect(x + 68, top, 16, 100 - top, tube);
            c.FrameRect(x + 14, top, 16, 100 - top, dark);
            c.FrameRect(x + 68, top, 16, 100 - top, dark);
            if (f == 5) {
                c.Disc(x + 22, 8, 6, glow);
                c.Disc(x + 76, 8, 6, glow);
            }
            c.FillRect(x + 4, 96, 88, 48, hull);
            c.FrameRect(x + 4, 96, 88, 48, dark, 2);
        }), 96, 144, 8, 4);
    WriteSet(dir, "hmlauncher.spr", desc);
    WriteChunkSet(dir, "hmlauncherd", 32, hull, tube);
}

// The launching turret: 96 x 160. Image 0 (14 frames) idles, swaying its body; image 1 (14 frames)
// raises a launcher until frame 12, when both mouths at (20, 0) and (60, 0) glow.
void WriteFman(const std::string& dir) {
    const uint32_t armour = Rgb(150, 60, 60), dark = Rgb(60, 20, 20), visor = Rgb(120, 220, 255);
    const uint32_t pod = Rgb(170, 170, 170), glow = Rgb(255, 220, 80);
    auto body = [&](TCanvas& c, int x, int sway) {
        c.FillRect(x + 28 + sway, 60, 40, 70, armour);
        c.FrameRect(x + 28 + sway, 60, 40, 70, dark);
        c.Disc(x + 48 + sway, 48, 14, armour);
        c.FillRect(x + 40 + sway, 44, 16, 5, visor);
        c.FillRect(x + 32, 130, 12, 30, dark);
        c.FillRect(x + 52, 130, 12, 30, dark);
    };
    TSprDesc desc = FlashDesc();
    AddKeyed(dir, desc, "fman0.bmp", Strip(96, 160, 14, [&](TCanvas& c, int x, int f) {
            body(c, x, f / 2 - 3);
        }), 96, 160, 14, 4);
    AddKeyed(dir, desc, "fman1.bmp", Strip(96, 160, 14, [&](TCanvas& c, int x, int f) {
            body(c, x, 0);
            const int top = 4 + (12 - std::min(f, 12)) * 3;  // the launcher rises to the top edge
            c.FillRect(x + 16, top, 64, 20, pod);
            c.FrameRect(x + 16, top, 64, 20, dark);
            c.FillRect(x + 22, top + 20, 8, 40 - top / 2, dark);
            c.FillRect(x + 66, top + 20, 8, 40 - top / 2, dark);
            if (f == 12) {
                c.Disc(x + 24, 4, 4, glow);
                c.Disc(x + 64, 4, 4, glow);
            }
        }), 96, 160, 14, 4);
    WriteSet(dir, "fman.spr", desc);
    WriteChunkSet(dir, "fmand", 40, armour, dark);
}

// The hive: 96 x 96, 4 frames of a pulsing nest with its opening at (28, 24), where the flies leave;
// "hived.spr" holds its burnt-out wreck.
void WriteHive(const std::string& dir) {
    const uint32_t wax = Rgb(210, 170, 60), band = Rgb(150, 110, 30), hole = Rgb(40, 25, 10);
    const uint32_t ash = Rgb(70, 60, 50), ember = Rgb(200, 70, 20);
    TSprDesc desc = FlashDesc();
    AddKeyed(dir, desc, "hive.bmp", Strip(96, 96, 4, [&](TCanvas& c, int x, int f) {
            const int r = 40 + (f % 2 == 0 ? 0 : 2) + (f == 2 ? 2 : 0);
            c.Disc(x + 48, 52, r, wax);
            for (int b = 0; b < 4; ++b) c.FillRect(x + 16, 28 + b * 16, 64, 3, band);
            c.Disc(x + 32, 30, 7, hole);
        }), 96, 96, 4, 6);
    WriteSet(dir, "hive.spr", desc);
    TSprDesc wreck;
    AddKeyed(dir, wreck, "hived.bmp", Strip(96, 96, 1, [&](TCanvas& c, int x, int) {
            c.Disc(x + 48, 62, 32, ash);
            c.FillRect(x + 20, 56, 56, 4, hole);
            c.Disc(x + 40, 50, 4, ember);
            c.Disc(x + 60, 66, 3, ember);
        }), 96, 96, 1, 1);
    WriteSet(dir, "hived.spr", wreck);
}

// The blob: 88 x 104, 4 frames of a quivering mound with four vents (up, down, left, right) where
// its volleys leave. Its wreck is its own first frame.
void WriteGBlob(const std::string& dir) {
    const uint32_t slime = Rgb(90, 190, 70), shade = Rgb(40, 120, 40), vent = Rgb(220, 250, 120);
    TSprDesc desc = FlashDesc();
    AddKeyed(dir, desc, "gblob.bmp", Strip(88, 104, 4, [&](TCanvas& c, int x, int f) {
            const int squash = f % 2 == 0 ? 0 : 3;
            c.Disc(x + 44, 64 + squash, 34 - squash, slime);
            c.Disc(x + 44, 72, 18, shade);
            c.Disc(x + 44, 48, 4, vent);
            c.Disc(x + 44, 84, 4, vent);
            c.Disc(x + 22, 64, 4, vent);
            c.Disc(x + 66, 64, 4, vent);
        }), 88, 104, 4, 5);
    WriteSet(dir, "gblob.spr", desc);
}

// The drifting platform: 128 x 96, 4 frames of a hovering deck with its gun at (30, 8) pointing up
// and to the left; "naubotd.spr" holds its wreck.
void WriteNaubot(const std::string& dir) {
    const uint32_t deck = Rgb(120, 130, 160), dark = Rgb(40, 45, 60), gun = Rgb(180, 180, 190);
    const uint32_t jet = Rgb(120, 200, 255), scorch = Rgb(50, 40, 35);
    TSprDesc desc = FlashDesc();
    AddKeyed(dir, desc, "naubot.bmp", Strip(128, 96, 4, [&](TCanvas& c, int x, int f) {
            c.FillRect(x + 20, 30, 90, 36, deck);
            c.FrameRect(x + 20, 30, 90, 36, dark, 2);
            for (int i = 0; i < 6; ++i) c.FillRect(x + 30 + i * 6, 30 - i * 4, 8, 6, gun);  // barrel
            c.FillRect(x + 36, 66, 16, 10 + (f % 2) * 6, jet);
            c.FillRect(x + 80, 66, 16, 10 + ((f + 1) % 2) * 6, jet);
        }), 128, 96, 4, 4);
    WriteSet(dir, "naubot.spr", desc);
    TSprDesc wreck;
    AddKeyed(dir, wreck, "naubotd.bmp", Strip(128, 96, 1, [&](TCanvas& c, int x, int) {
            c.FillRect(x + 20, 50, 90, 30, scorch);
            c.FillRect(x + 30, 40, 30, 10, dark);
            c.FillRect(x + 70, 44, 24, 6, deck);
        }), 128, 96, 1, 1);
    WriteSet(dir, "naubotd.spr", wreck);
}

// The gun platform: 256 x 200, 4 frames of a heavy flier with spinning rotors at both ends and its
// gun turret under the middle at (140, 140), where the sweep leaves.
void WriteGunpod(const std::string& dir) {
    const uint32_t hull = Rgb(110, 100, 90), dark = Rgb(45, 40, 35), rotor = Rgb(200, 200, 210);
    const uint32_t light = Rgb(255, 60, 40), turret = Rgb(150, 140, 120);
    TSprDesc desc = FlashDesc();
    AddKeyed(dir, desc, "gunpod.bmp", Strip(256, 200, 4, [&](TCanvas& c, int x, int f) {
            c.FillRect(x + 40, 64, 176, 72, hull);
            c.FrameRect(x + 40, 64, 176, 72, dark, 3);
            c.FillRect(x + 100, 48, 56, 16, hull);  // the cabin
            c.Disc(x + 148, 140, 18, turret);
            c.Disc(x + 148, 140, 6, dark);
            for (int side = 0; side < 2; ++side) {
                const int cx = x + (side == 0 ? 28 : 228);
                const int span = 28 - f * 6;  // the blades turning
                c.FillRect(cx - span, 56, 2 * span, 6, rotor);
                c.FillRect(cx - 4, 56, 8, 40, dark);
            }
            if (f % 2 == 0) c.Disc(x + 128, 60, 4, light);
        }), 256, 200, 4, 4);
    WriteSet(dir, "gunpod.spr", desc);
}

}  // namespace

void WriteTurretsData(const std::string& dir) {
    WriteApeMan(dir);
    WriteLauncher(dir);
    WriteFman(dir);
    WriteHive(dir);
    WriteGBlob(dir);
    WriteNaubot(dir);
    WriteGunpod(dir);
}
