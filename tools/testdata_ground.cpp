// The ground followers, patrollers and the minion: the wheelie, the mine robot, the H-man, the
// patrolling rhino man, the sea crab and the minion, each with its debris set (the patrolling rhino
// man flings the plain rhino man's). Every kind faces left; the mirrored variant faces right. The
// pictures are palette bitmaps so the flash tint shows.
#include <cmath>
#include <string>
#include <vector>

#include "testdata_pictures.h"

namespace {

// A swinging leg pair under a body: the walk of frame F of N.
void Legs(TCanvas& c, int x, int cx, int top, int length, int f, int n, uint32_t color, int width = 10) {
    const int swing = int(std::sin(f * 6.28318 / n) * 10);
    c.FillRect(x + cx - width + swing, top, width, length, color);
    c.FillRect(x + cx - swing, top, width, length, color);
}

// The wheelie: 96 x 80, 4 frames; a dome on one big wheel whose bottom is the picture's bottom.
void WriteWheelie(const std::string& dir) {
    const uint32_t shell = Rgb(70, 150, 190), dark = Rgb(30, 60, 90), tyre = Rgb(35, 35, 35);
    const uint32_t hub = Rgb(190, 190, 180), eye = Rgb(255, 60, 40);
    TSprDesc desc = FlashDesc(false);
    AddKeyed(dir, desc, "wheelie.bmp", Strip(96, 80, 4, [&](TCanvas& c, int x, int f) {
            c.Disc(x + 48, 62, 17, tyre);  // the wheel, touching the bottom row
            const double a = f * 1.5708;
            c.Disc(x + 48 + int(std::cos(a) * 10), 62 + int(std::sin(a) * 10), 4, hub);
            c.FillRect(x + 46, 36, 4, 12, dark);  // the fork
            c.Disc(x + 48, 30, 20, shell);  // the dome
            c.FrameRect(x + 30, 36, 36, 8, dark);
            c.Disc(x + 34, 26, 4, f % 2 ? eye : Rgb(200, 40, 30));  // the eye, looking left
        }), 96, 80, 4, 3);
    WriteSet(dir, "wheelie.spr", desc);

    TSprDesc debris;
    AddKeyed(dir, debris, "wheelied0.bmp", Strip(24, 24, 4, [&](TCanvas& c, int x, int f) {
            c.Disc(x + 12, 12, 10, tyre);
            c.Disc(x + 12 + (f % 2 ? 4 : -4), 12, 3, hub);
        }), 24, 24, 4, 2);
    AddKeyed(dir, debris, "wheelied1.bmp", Chunk(28, 4, shell, dark), 28, 28, 4, 3);
    AddKeyed(dir, debris, "wheelied2.bmp", Chunk(20, 4, dark, hub), 20, 20, 4, 3);
    WriteSet(dir, "wheelied.spr", debris);
}

// The mine robot: 64 x 64, 4 frames; a spiked ball on stubby legs with a light that blinks.
void WriteMinebot(const std::string& dir) {
    const uint32_t ball = Rgb(90, 90, 100), spike = Rgb(200, 200, 210), leg = Rgb(50, 50, 55);
    const uint32_t light = Rgb(255, 40, 40);
    TSprDesc desc = FlashDesc(false);
    AddKeyed(dir, desc, "minebot.bmp", Strip(64, 64, 4, [&](TCanvas& c, int x, int f) {
            Legs(c, x, 32, 46, 18, f, 4, leg, 8);
            for (int s = 0; s < 8; ++s) {
                const double a = s * 0.7854;
                c.Disc(x + 32 + int(std::cos(a) * 19), 28 + int(std::sin(a) * 19), 3, spike);
            }
            c.Disc(x + 32, 28, 16, ball);
            c.Disc(x + 32, 20, 4, f < 2 ? light : Rgb(90, 20, 20));
        }), 64, 64, 4, 3);
    WriteSet(dir, "minebot.spr", desc);

    WriteChunkSet(dir, "minebotd", 24, ball, spike);
}

// The H-man: 128 x 144, three images of 4 frames. Its body stands right of the middle over its foot
// point (x 88), its feet 8 px into the ground. Image 0 walks, image 1 aims its gun from (0, 42) with
// a flash in the last frame, image 2 leans in with a long claw reaching up and left.
void WriteHman(const std::string& dir) {
    const uint32_t skin = Rgb(170, 90, 150), dark = Rgb(80, 40, 70), metal = Rgb(160, 160, 170);
    const uint32_t visor = Rgb(120, 255, 200);
    auto body = [&](TCanvas& c, int x, int f) {
        Legs(c, x, 92, 110, 34, f, 4, dark, 12);
        c.FillRect(x + 62, 50, 52, 64, skin);  // torso
        c.FrameRect(x + 62, 50, 52, 64, dark, 2);
        c.Disc(x + 88, 36, 14, skin);  // head
        c.FillRect(x + 76, 32, 14, 5, visor);
    };
    TSprDesc desc = FlashDesc(false);
    AddKeyed(dir, desc, "hman0.bmp", Strip(128, 144, 4, [&](TCanvas& c, int x, int f) {
            body(c, x, f);
            c.FillRect(x + 66 + (f % 2 ? 4 : -4), 60, 10, 40, dark);  // arm swinging
        }), 128, 144, 4, 4);
    AddKeyed(dir, desc, "hman1.bmp", Strip(128, 144, 4, [&](TCanvas& c, int x, int f) {
            body(c, x, 0);
            c.FillRect(x + 4, 38, 66, 9, metal);  // the gun, out to the left
            c.FillRect(x + 60, 44, 12, 20, dark);
            if (f == 3) {
                c.Disc(x + 5, 42, 5, Rgb(255, 230, 120));
                c.Disc(x + 5, 42, 2, White);
            }
        }), 128, 144, 4, 4);
    AddKeyed(dir, desc, "hman2.bmp", Strip(128, 144, 4, [&](TCanvas& c, int x, int f) {
            body(c, x, f);
            const int reach = f * 6;
            c.FillRect(x + 50 - reach, 56, 20 + reach, 10, dark);  // the claw arm
            c.FillRect(x + 36 - reach, 36, 14, 30, metal);
            c.FillRect(x + 32 - reach, 36, 6, 10, metal);
        }), 128, 144, 4, 4);
    WriteSet(dir, "hman.spr", desc);

    WriteChunkSet(dir, "hmand", 40, skin, dark);
}

// The patrolling rhino man: 128 x 128, three images of 8 frames. Image 0 walks, image 1 turns
// about (the head swings from left to right), image 2 attacks: on odd frames both arms swing out
// wide and low across the picture.
void WriteRhinoman2(const std::string& dir) {
    const uint32_t hide = Rgb(150, 100, 80), dark = Rgb(80, 50, 40), horn = Rgb(240, 225, 190);
    const uint32_t armour = Rgb(110, 110, 130);
    auto body = [&](TCanvas& c, int x, int f, int walk) {
        Legs(c, x, 66, 100, 28, walk ? f : 0, 8, dark, 12);
        c.FillRect(x + 36, 30, 56, 74, hide);
        c.FrameRect(x + 36, 30, 56, 74, dark, 2);
        c.FillRect(x + 40, 50, 48, 20, armour);
    };
    auto head = [&](TCanvas& c, int x, int hx, bool left) {
        c.Disc(x + hx, 28, 14, hide);
        c.FillRect(x + (left ? hx - 22 : hx + 10), 20, 12, 5, horn);
        c.Disc(x + (left ? hx - 5 : hx + 5), 24, 2, dark);
    };
    TSprDesc desc = FlashDesc(true);
    AddKeyed(dir, desc, "rhinoman2w.bmp", Strip(128, 128, 8, [&](TCanvas& c, int x, int f) {
            body(c, x, f, 1);
            head(c, x, 40, true);
            c.FillRect(x + 44 - int(std::sin(f * 0.7854) * 6), 56, 10, 30, dark);
        }), 128, 128, 8, 4);
    AddKeyed(dir, desc, "rhinoman2t.bmp", Strip(128, 128, 8, [&](TCanvas& c, int x, int f) {
            body(c, x, f, 0);
            head(c, x, 40 + f * 7, f < 4);
        }), 128, 128, 8, 4);
    AddKeyed(dir, desc, "rhinoman2a.bmp", Strip(128, 128, 8, [&](TCanvas& c, int x, int f) {
            body(c, x, f, 0);
            head(c, x, 40, true);
            if (f % 2) {
                c.FillRect(x + 10, 58, 108, 12, dark);  // both arms out wide
                c.FillRect(x + 10, 52, 10, 24, horn);
                c.FillRect(x + 108, 52, 10, 24, horn);
            } else {
                c.FillRect(x + 40, 40, 10, 36, dark);  // arms drawn back
                c.FillRect(x + 80, 40, 10, 36, dark);
            }
        }), 128, 128, 8, 4);
    WriteSet(dir, "rhinoman2.spr", desc);
}

// The sea crab: 80 x 48, 4 frames; a wide shell on scuttling legs, claws raised in front.
void WriteSeaCrab(const std::string& dir) {
    const uint32_t shell = Rgb(220, 90, 50), dark = Rgb(120, 40, 20), claw = Rgb(240, 140, 90);
    TSprDesc desc = FlashDesc(false);
    AddKeyed(dir, desc, "seacrab.bmp", Strip(80, 48, 4, [&](TCanvas& c, int x, int f) {
            for (int l = 0; l < 3; ++l) {
                const int lift = (f + l) % 2 ? 4 : 0;
                c.FillRect(x + 14 + l * 6, 30, 4, 16 - lift, dark);
                c.FillRect(x + 54 + l * 6, 30, 4, 16 - lift, dark);
            }
            c.FillRect(x + 14, 14, 52, 20, shell);
            c.FrameRect(x + 14, 14, 52, 20, dark);
            const int snap = f % 2 ? 3 : 0;
            c.Disc(x + 10, 10 + snap, 7, claw);
            c.Disc(x + 70, 10 + snap, 7, claw);
            c.Disc(x + 32, 12, 2, Black);
            c.Disc(x + 48, 12, 2, Black);
        }), 80, 48, 4, 3);
    WriteSet(dir, "seacrab.spr", desc);

    WriteChunkSet(dir, "seacrabd", 24, shell, claw);
}

// The minion: four images. Walk 96 x 96 in 8 frames; turn 96 x 96 in 4 (the head swings round);
// attack 112 x 96 in 4, a blade slashing out to the left; jump 96 x 96 in 4, crouched to stretched.
void WriteMinion(const std::string& dir) {
    const uint32_t skin = Rgb(110, 170, 90), dark = Rgb(40, 80, 40), blade = Rgb(210, 210, 220);
    const uint32_t eye = Rgb(255, 220, 0);
    auto body = [&](TCanvas& c, int x, int cx, int top) {
        c.FillRect(x + cx - 16, top, 32, 36, skin);
        c.FrameRect(x + cx - 16, top, 32, 36, dark);
    };
    TSprDesc desc = FlashDesc(true);
    AddKeyed(dir, desc, "minion0.bmp", Strip(96, 96, 8, [&](TCanvas& c, int x, int f) {
            Legs(c, x, 50, 66, 30, f, 8, dark);
            body(c, x, 48, 32);
            c.Disc(x + 44, 24, 11, skin);
            c.Disc(x + 38, 22, 2, eye);
        }), 96, 96, 8, 3);
    AddKeyed(dir, desc, "minion1.bmp", Strip(96, 96, 4, [&](TCanvas& c, int x, int f) {
            Legs(c, x, 50, 66, 30, 0, 8, dark);
            body(c, x, 48, 32);
            c.Disc(x + 44 + f * 3, 24, 11, skin);
            c.Disc(x + 38 + f * 6, 22, 2, eye);
        }), 96, 96, 4, 3);
    AddKeyed(dir, desc, "minion2.bmp", Strip(112, 96, 4, [&](TCanvas& c, int x, int f) {
            Legs(c, x, 58, 66, 30, 0, 8, dark);
            body(c, x, 56, 32);
            c.Disc(x + 52, 24, 11, skin);
            c.Disc(x + 46, 22, 2, eye);
            const int out = f < 2 ? f * 14 : (3 - f) * 14;
            c.FillRect(x + 30 - out, 44, 14 + out, 5, blade);
        }), 112, 96, 4, 3);
    AddKeyed(dir, desc, "minion3.bmp", Strip(96, 96, 4, [&](TCanvas& c, int x, int f) {
            const int crouch = (3 - f) * 6;
            c.FillRect(x + 38, 66 + crouch / 2, 10, 30 - crouch / 2, dark);
            c.FillRect(x + 52, 66 + crouch / 2, 10, 30 - crouch / 2, dark);
            body(c, x, 48, 32 + crouch);
            c.Disc(x + 44, 24 + crouch, 11, skin);
            c.Disc(x + 38, 22 + crouch, 2, eye);
            c.FillRect(x + 20, 36 + crouch - f * 4, 14, 6, skin);  // arms thrown up
        }), 96, 96, 4, 4);
    WriteSet(dir, "minion.spr", desc);

    WriteChunkSet(dir, "miniond", 28, skin, dark);
}

}  // namespace

void WriteGroundData(const std::string& dir) {
    WriteWheelie(dir);
    WriteMinebot(dir);
    WriteHman(dir);
    WriteRhinoman2(dir);
    WriteSeaCrab(dir);
    WriteMinion(dir);
}
