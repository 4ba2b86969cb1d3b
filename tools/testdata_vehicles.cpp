// The vehicles: the wheel gunner, the buggy, the big mech, the transporter and the big rocket, each
// with its debris set. The ground vehicles and the transporter face left (the way they move), the
// rocket faces right. The pictures are palette bitmaps so the flash tint shows; the guns sit where
// their shots leave, and the frames that fire show a muzzle flash.
#include <string>
#include <vector>

#include "testdata_pictures.h"

namespace {

// A rolling wheel: a tyre with a hub mark that turns with the frame.
TCanvas Wheel(int size, int frames, uint32_t tyre, uint32_t hub) {
    return Strip(size, size, frames, [&](TCanvas& c, int x, int f) {
        const int r = size / 2 - 1;
        c.Disc(x + size / 2, size / 2, r, tyre);
        c.Disc(x + size / 2 + (f % 2 ? r / 3 : -r / 3), size / 2, r / 3, hub);
    });
}

void Flash(TCanvas& c, int x, int y) {
    c.Disc(x, y, 7, Rgb(255, 230, 120));
    c.Disc(x, y, 3, White);
}

// The wheel gunner: 208 x 128, 8 frames. Even frames raise the gun housing in the middle, odd frames
// lower it and push the cannon's nose out low at the front (its two hit boxes); frame 7 fires from
// the barrel mouth at (64, 72).
void WriteWheelGunner(const std::string& dir) {
    const uint32_t hull = Rgb(110, 130, 80), dark = Rgb(50, 60, 35), tyre = Rgb(35, 35, 35);
    const uint32_t hub = Rgb(170, 170, 160), barrel = Rgb(150, 150, 150);
    TSprDesc desc = FlashDesc();
    AddKeyed(dir, desc, "wgunner.bmp", Strip(208, 128, 8, [&](TCanvas& c, int x, int f) {
            c.FillRect(x + 20, 88, 176, 20, hull);  // chassis
            c.FrameRect(x + 20, 88, 176, 20, dark);
            if (f % 2 == 0) {
                c.FillRect(x + 96, 20, 80, 70, hull);  // housing raised
                c.FrameRect(x + 96, 20, 80, 70, dark, 2);
            } else {
                c.FillRect(x + 96, 50, 80, 40, hull);  // housing lowered
                c.FrameRect(x + 96, 50, 80, 40, dark, 2);
                c.FillRect(x + 24, 74, 40, 14, hull);  // nose forward
            }
            c.FillRect(x + 64, 70, 40, 6, barrel);
            if (f == 7) Flash(c, x + 64, 73);
            for (int w = 0; w < 3; ++w) {
                const int cx = x + 44 + w * 60;
                c.Disc(cx, 112, 14, tyre);
                c.Disc(cx + (f % 2 ? 4 : -4), 112, 4, hub);
            }
        }), 208, 128, 8, 3);
    WriteSet(dir, "wgunner.spr", desc);

    WriteChunkSet(dir, "wgunnerd", 40, hull, dark);
}

// The buggy: 192 x 160, 4 frames. It bounces on its big wheels: odd frames low at the front, even
// frames up on the rear suspension (its two hit boxes); the last frame fires from (64, 36).
void WriteBuggy(const std::string& dir) {
    const uint32_t body = Rgb(200, 70, 50), dark = Rgb(90, 30, 20), tyre = Rgb(30, 30, 30);
    const uint32_t hub = Rgb(200, 200, 190), gun = Rgb(140, 140, 150);
    TSprDesc desc = FlashDesc();
    AddKeyed(dir, desc, "buggy.bmp", Strip(192, 160, 4, [&](TCanvas& c, int x, int f) {
            const int lift = f % 2 == 0 ? 0 : 30;
            c.FillRect(x + 30, 80 + lift / 2, 140, 36, body);  // tub
            c.FrameRect(x + 30, 80 + lift / 2, 140, 36, dark);
            c.FillRect(x + 96, 30 + lift, 64, 56 - lift / 2, body);  // roll cage and gunner
            c.FrameRect(x + 96, 30 + lift, 64, 56 - lift / 2, dark);
            c.FillRect(x + 64, 34, 40, 5, gun);
            c.FillRect(x + 98, 34, 6, 30, gun);  // the gun's post, down into the cage
            if (f == 3) Flash(c, x + 64, 36);
            c.Disc(x + 44, 132, 24, tyre);
            c.Disc(x + 156, 132, 24, tyre);
            c.Disc(x + 44 + (f % 2 ? 6 : -6), 132, 6, hub);
            c.Disc(x + 156 + (f % 2 ? 6 : -6), 132, 6, hub);
        }), 192, 160, 4, 4);
    WriteSet(dir, "buggy.spr", desc);

    TSprDesc debris;
    AddKeyed(dir, debris, "buggyd0.bmp", Wheel(32, 4, tyre, hub), 32, 32, 4, 2);
    AddKeyed(dir, debris, "buggyd1.bmp", Wheel(28, 4, tyre, hub), 28, 28, 4, 2);
    AddKeyed(dir, debris, "buggyd2.bmp", Chunk(48, 4, body, dark), 48, 48, 4, 3);
    WriteSet(dir, "buggyd.spr", debris);
}

// The big mech: 256 x 288, 12 frames of a heavy stride. Even frames stand tall on one leg, odd frames
// crouch low and wide (its two hit boxes); the shoulder gun at (56, 80) flashes on frames 5 and 11,
// the arm cannon at (10, 96) on frame 7.
void WriteBigMech(const std::string& dir) {
    const uint32_t armour = Rgb(120, 120, 140), dark = Rgb(55, 55, 70), joint = Rgb(200, 160, 60);
    const uint32_t gun = Rgb(170, 170, 175), eye = Rgb(255, 60, 40);
    TSprDesc desc = FlashDesc();
    AddKeyed(dir, desc, "bigmech.bmp", Strip(256, 288, 12, [&](TCanvas& c, int x, int f) {
            const bool crouch = f % 2 != 0;
            const int top = crouch ? 100 : 50;
            c.FillRect(x + 110, top, 80, 120, armour);  // torso
            c.FrameRect(x + 110, top, 80, 120, dark, 2);
            c.Disc(x + 150, top + 10, 5, eye);
            const int stride = (f % 6) * 8 - 20;
            c.FillRect(x + 120 + stride, top + 120, 22, 288 - top - 130, dark);  // legs
            c.FillRect(x + 160 - stride, top + 120, 22, 288 - top - 130, dark);
            c.FillRect(x + 110 + stride, 276, 44, 12, armour);  // feet
            c.FillRect(x + 150 - stride, 276, 44, 12, armour);
            c.Disc(x + 131 + stride, top + 122, 6, joint);
            c.Disc(x + 171 - stride, top + 122, 6, joint);
            c.FillRect(x + 56, 76, 56, 8, gun);  // shoulder gun
            c.FillRect(x + 10, 92, 100, 10, gun);  // arm cannon
            c.FillRect(x + 104, 76, 8, top - 66, dark);  // the guns' mount, down into the torso
            if (f == 5 || f == 11) Flash(c, x + 56, 80);
            if (f == 7) Flash(c, x + 12, 97);
        }), 256, 288, 12, 4);
    WriteSet(dir, "bigmech.spr", desc);

    TSprDesc debris;
    AddKeyed(dir, debris, "bigmechd0.bmp", Chunk(48, 4, armour, eye), 48, 48, 4, 3);
    AddKeyed(dir, debris, "bigmechd1.bmp", Chunk(40, 4, gun, dark), 40, 40, 4, 3);
    AddKeyed(dir, debris, "bigmechd2.bmp", Chunk(40, 4, dark, joint), 40, 40, 4, 3);
    AddKeyed(dir, debris, "bigmechd3.bmp", Chunk(32, 4, armour, dark), 32, 32, 4, 3);
    WriteSet(dir, "bigmechd.spr", debris);
}

// The transporter: 192 x 128, 4 frames of its rotors turning (played back and forth). The bay at
// (128, 64) lets the bots out; the chin gun at (-8, 92) fires down and forward.
void WriteTransporter(const std::string& dir) {
    const uint32_t hull = Rgb(70, 90, 120), dark = Rgb(30, 40, 60), glass = Rgb(120, 220, 240);
    const uint32_t rotor = Rgb(200, 200, 200), bay = Rgb(240, 170, 40);
    TSprDesc desc = FlashDesc();
    AddKeyed(dir, desc, "trans.bmp", Strip(192, 128, 4, [&](TCanvas& c, int x, int f) {
            c.FillRect(x + 16, 40, 168, 60, hull);  // fuselage
            c.FrameRect(x + 16, 40, 168, 60, dark, 2);
            c.FillRect(x + 4, 56, 20, 30, hull);  // nose
            c.FillRect(x + 8, 60, 14, 12, glass);
            c.FillRect(x + 120, 60, 40, 32, dark);  // bay
            c.FrameRect(x + 120, 60, 40, 32, bay);
            c.FillRect(x + 4, 88, 16, 6, rotor);  // chin gun
            const int blade = 20 + f * 14;
            c.FillRect(x + 50 - blade / 2, 24, blade, 4, rotor);  // rotors
            c.FillRect(x + 140 - blade / 2, 24, blade, 4, rotor);
            c.FillRect(x + 48, 28, 4, 12, dark);
            c.FillRect(x + 138, 28, 4, 12, dark);
            c.FillRect(x + 30, 104, 140, 4, dark);  // skids
        }), 192, 128, 4, 4);
    WriteSet(dir, "trans.spr", desc);

    TSprDesc debris;
    AddKeyed(dir, debris, "transd0.bmp", Chunk(40, 4, hull, glass), 40, 40, 4, 3);
    for (int i = 1; i <= 3; ++i)
        AddKeyed(dir, debris, "transd" + std::to_string(i) + ".bmp", Chunk(28 + 4 * i, 4, hull, i == 2 ? bay : dark),
            28 + 4 * i, 28 + 4 * i, 4, 3);
    WriteSet(dir, "transd.spr", debris);
}

// The big rocket: 96 x 40, 2 frames, nose to the right, its exhaust flickering at the tail.
void WriteBigRocket(const std::string& dir) {
    const uint32_t shell = Rgb(220, 220, 210), dark = Rgb(90, 90, 90), stripe = Rgb(200, 40, 40);
    const uint32_t fire = Rgb(255, 170, 40);
    TSprDesc desc = FlashDesc();
    AddKeyed(dir, desc, "bigrocket.bmp", Strip(96, 40, 2, [&](TCanvas& c, int x, int f) {
            c.FillRect(x + 14, 12, 62, 16, shell);  // body
            c.FrameRect(x + 14, 12, 62, 16, dark);
            for (int i = 0; i < 8; ++i) c.FillRect(x + 76 + i * 2, 13 + i, 2, 14 - 2 * i, stripe);  // nose cone
            c.FillRect(x + 40, 12, 6, 16, stripe);
            c.FillRect(x + 14, 4, 12, 8, dark);  // fins
            c.FillRect(x + 14, 28, 12, 8, dark);
            c.Disc(x + 8, 20, f == 0 ? 7 : 5, fire);
        }), 96, 40, 2, 3);
    WriteSet(dir, "bigrocket.spr", desc);

    TSprDesc debris;
    AddKeyed(dir, debris, "bigrocketd0.bmp", Chunk(24, 4, stripe, shell), 24, 24, 4, 3);
    AddKeyed(dir, debris, "bigrocketd1.bmp", Chunk(24, 4, shell, dark), 24, 24, 4, 3);
    WriteSet(dir, "bigrocketd.spr", debris);
}

}  // namespace

void WriteVehiclesData(const std::string& dir) {
    WriteWheelGunner(dir);
    WriteBuggy(dir);
    WriteBigMech(dir);
    WriteTransporter(dir);
    WriteBigRocket(dir);
}
