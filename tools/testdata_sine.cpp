// The sine-wave fliers and the centipedes: the two ships, the bee bot, the rocket man, the speeder,
// the zenbot, the fighter plane, the flying fish, the chain centipede and the shaped centipede, each
// with its debris set. Every flier faces left (the mirrored variant faces right); guns sit where their
// shots leave. The pictures are palette bitmaps so the flash tint shows.
#include <cmath>
#include <string>
#include <vector>

#include "testdata_pictures.h"

namespace {

// A debris set of Count chunks in the given colours.
void WriteDebris(const std::string& dir, const std::string& name, const std::vector<uint32_t>& colors, uint32_t edge,
                 int size = 28) {
    TSprDesc debris;
    for (size_t i = 0; i < colors.size(); ++i) {
        const std::string bmp = name + std::to_string(i) + ".bmp";
        AddKeyed(dir, debris, bmp, Chunk(size, 4, colors[i], edge), size, size, 4, 3);
    }
    WriteSet(dir, name + ".spr", debris);
}

// A glow that pulses with the frame: a flame behind an engine, a muzzle flash.
void Flame(TCanvas& c, int x, int y, int f, uint32_t outer, uint32_t inner) {
    const int r = 4 + (f % 2) * 2;
    c.Disc(x, y, r, outer);
    c.Disc(x, y, r / 2, inner);
}

const uint32_t FireOuter = Rgb(255, 150, 40), FireInner = Rgb(255, 240, 160);

// A ship: a wedge hull with a cockpit bubble and a pulsing engine at the back (right). The second
// ship is larger and carries a gun pod under its nose, where its shots leave (58, 130).
void WriteShip(const std::string& dir, const std::string& name, int w, int h, uint32_t hull, uint32_t trim,
               bool gun) {
    const uint32_t glass = Rgb(120, 220, 255), dark = Rgb(40, 40, 60);
    TSprDesc desc = FlashDesc(true);
    AddKeyed(dir, desc, name + ".bmp", Strip(w, h, 4, [&](TCanvas& c, int x, int f) {
            const int mid = gun ? h / 2 - 10 : h / 2;
            c.FillRect(x + 24, mid - 16, w - 48, 32, hull);  // hull
            c.FrameRect(x + 24, mid - 16, w - 48, 32, dark);
            for (int i = 0; i < 20; ++i) c.FillRect(x + 4 + i, mid - i / 2, 1, i + 1, hull);  // nose
            c.FillRect(x + w / 2 - 10, mid - 34, 40, 18, trim);  // fin
            c.Disc(x + 40, mid - 10, 9, glass);  // cockpit
            c.FillRect(x + 32, mid + 16, w - 64, 8, trim);  // wing
            Flame(c, x + w - 20, mid, f, FireOuter, FireInner);
            if (gun) {
                c.FillRect(x + 54, mid + 16, 12, 130 - (mid + 16), dark);  // pylon and pod
                c.FillRect(x + 50, 120, 20, 10, trim);
                if (f == 3) Flame(c, x + 60, 132, f, FireOuter, FireInner);
            }
        }), w, h, 4, 3);
    WriteSet(dir, name + ".spr", desc);
    WriteDebris(dir, name + "d", {hull, trim, dark}, dark);
}

// The bee bot: a round body with a striped abdomen, beating wings and a bomb bay under it (56, 44).
// Never mirrored.
void WriteBeeBot(const std::string& dir) {
    const uint32_t body = Rgb(240, 200, 40), stripe = Rgb(40, 30, 20), wing = Rgb(200, 230, 255);
    TSprDesc desc = FlashDesc(false);
    AddKeyed(dir, desc, "beebot.bmp", Strip(128, 64, 4, [&](TCanvas& c, int x, int f) {
            const int lift = f % 2 ? 14 : 4;
            c.FillRect(x + 50, lift, 24, 20 - lift / 2, wing);  // wings
            c.FillRect(x + 76, lift + 2, 20, 18 - lift / 2, wing);
            c.Disc(x + 48, 34, 14, body);  // head and thorax
            c.Disc(x + 80, 36, 18, body);  // abdomen
            for (int s = 0; s < 3; ++s) c.FillRect(x + 70 + s * 9, 20, 4, 32, stripe);
            c.Disc(x + 40, 30, 3, stripe);  // eye
            c.FillRect(x + 56, 44, 12, 8, stripe);  // bomb bay
        }), 128, 64, 4, 2);
    WriteSet(dir, "beebot.spr", desc);
    WriteDebris(dir, "beebotd", {body, stripe, wing}, stripe, 24);
}

// The rocket man: a pilot with a jet pack and a pistol held down and forward (0, 82).
void WriteRocketMan(const std::string& dir) {
    const uint32_t suit = Rgb(70, 120, 70), skin = Rgb(230, 190, 150), pack = Rgb(130, 130, 140);
    const uint32_t dark = Rgb(30, 30, 30);
    TSprDesc desc = FlashDesc(true);
    AddKeyed(dir, desc, "rocketman.bmp", Strip(112, 112, 4, [&](TCanvas& c, int x, int f) {
            c.FillRect(x + 60, 30, 20, 44, pack);  // jet pack
            Flame(c, x + 70, 80 + (f % 2) * 4, f, FireOuter, FireInner);
            c.FillRect(x + 40, 34, 24, 40, suit);  // body
            c.Disc(x + 50, 24, 10, skin);  // head
            c.FillRect(x + 40, 74, 8, 26, suit);  // legs
            c.FillRect(x + 54, 74, 8, 22, suit);
            c.FillRect(x + 12, 60, 30, 6, suit);  // arm reaching down and forward
            c.FillRect(x + 2, 64, 14, 18, dark);  // pistol
        }), 112, 112, 4, 3);
    WriteSet(dir, "rocketman.spr", desc);
    WriteDebris(dir, "rocketmand", {suit, pack}, dark);
}

// The speeder: a long hover craft with a cannon low at the nose (0, 72) and a turret on top (54, 8).
void WriteSpeeder(const std::string& dir) {
    const uint32_t hull = Rgb(180, 60, 60), dark = Rgb(70, 20, 20), glass = Rgb(255, 220, 120);
    TSprDesc desc = FlashDesc(false);
    AddKeyed(dir, desc, "speeder.bmp", Strip(200, 140, 4, [&](TCanvas& c, int x, int f) {
            c.FillRect(x + 20, 60, 170, 40, hull);  // hull
            c.FrameRect(x + 20, 60, 170, 40, dark, 2);
            c.FillRect(x + 0, 70, 24, 8, dark);  // nose cannon
            c.FillRect(x + 70, 20, 80, 40, hull);  // cabin
            c.Disc(x + 90, 40, 10, glass);
            c.FillRect(x + 54, 6, 40, 10, dark);  // turret gun
            c.FillRect(x + 80, 10, 30, 12, hull);
            for (int j = 0; j < 3; ++j) Flame(c, x + 60 + 50 * j, 108, f + j, FireOuter, FireInner);  // jets
        }), 200, 140, 4, 2);
    WriteSet(dir, "speeder.spr", desc);
    WriteDebris(dir, "speederd", {hull, dark, glass}, dark, 32);
}

// The zenbot: a flying machine with a pulsing core; its frames open and close the core (played
// back and forth). Guns at (12, 10) and (40, 54).
void WriteZenbot(const std::string& dir) {
    const uint32_t shell = Rgb(150, 150, 210), dark = Rgb(50, 50, 90), core = Rgb(120, 255, 200);
    TSprDesc desc = FlashDesc(false);
    AddKeyed(dir, desc, "zenbot.bmp", Strip(180, 112, 5, [&](TCanvas& c, int x, int f) {
            c.FillRect(x + 30, 24, 130, 64, shell);
            c.FrameRect(x + 30, 24, 130, 64, dark, 2);
            c.FillRect(x + 10, 8, 40, 6, dark);  // upper gun
            c.FillRect(x + 38, 52, 20, 6, dark);  // lower gun
            const int open = 4 + f * 4;
            c.FillRect(x + 90 - open, 56 - open, 2 * open, 2 * open / 2 + 2, core);  // core
            c.FillRect(x + 150, 40, 24, 30, dark);  // tail
        }), 180, 112, 5, 3);
    WriteSet(dir, "zenbot.spr", desc);
    WriteDebris(dir, "zenbotd", {shell, dark, core}, dark, 32);
}

// The fighter plane: frames 0-3 bank in, frame 4 shows the muzzle flash of its nose guns (16, 24),
// frame 5 the afterburner it flies off with. The exhausts at the tail (right).
void WriteFplane(const std::string& dir) {
    const uint32_t skin = Rgb(140, 150, 120), dark = Rgb(60, 70, 50), glass = Rgb(160, 220, 255);
    TSprDesc desc = FlashDesc(false);
    AddKeyed(dir, desc, "fplane.bmp", Strip(160, 88, 6, [&](TCanvas& c, int x, int f) {
            const int bank = f < 4 ? 3 - f : 0;
            c.FillRect(x + 16, 30 + bank, 130, 22, skin);  // fuselage
            c.FrameRect(x + 16, 30 + bank, 130, 22, dark);
            c.FillRect(x + 60, 14 + bank * 2, 40, 16, skin);  // wings
            c.FillRect(x + 60, 52, 40, 16 - bank * 2, skin);
            c.FillRect(x + 124, 12, 14, 20, dark);  // tail fin
            c.Disc(x + 40, 30 + bank, 8, glass);
            if (f == 4) Flame(c, x + 14, 40, f, FireOuter, FireInner);
            if (f == 5) Flame(c, x + 148, 40, f, FireOuter, FireInner);
        }), 160, 88, 6, 3);
    WriteSet(dir, "fplane.spr", desc);
    WriteDebris(dir, "fplaned", {skin}, dark, 32);
}

// The flying fish: a fish whose fins flap.
void WriteFlyFish(const std::string& dir) {
    const uint32_t scale = Rgb(60, 140, 220), belly = Rgb(210, 230, 250), fin = Rgb(30, 80, 160);
    TSprDesc desc = FlashDesc(false);
    AddKeyed(dir, desc, "flyfish.bmp", Strip(64, 72, 4, [&](TCanvas& c, int x, int f) {
            c.Disc(x + 30, 42, 16, scale);
            c.Disc(x + 28, 48, 8, belly);
            c.FillRect(x + 44, 34, 16, 16, fin);  // tail
            const int up = f % 2 ? 18 : 4;
            c.FillRect(x + 24, 40 - up, 16, up, fin);  // fin
            c.Disc(x + 20, 38, 3, Black);
        }), 64, 72, 4, 3);
    WriteSet(dir, "flyfish.spr", desc);
    WriteDebris(dir, "flyfishd", {scale}, fin, 24);
}

// The chain centipede's piece: a 64 x 48 ring whose legs walk with the frame.
void WriteCentipede(const std::string& dir) {
    const uint32_t shell = Rgb(150, 90, 40), dark = Rgb(70, 40, 20), leg = Rgb(220, 170, 90);
    TSprDesc desc = FlashDesc(false);
    AddKeyed(dir, desc, "cent1.bmp", Strip(64, 48, 4, [&](TCanvas& c, int x, int f) {
            c.Disc(x + 32, 22, 18, shell);
            c.Disc(x + 32, 22, 8, dark);
            const int step = (f % 2) * 6 - 3;
            c.FillRect(x + 20 + step, 38, 4, 10, leg);
            c.FillRect(x + 40 - step, 38, 4, 10, leg);
        }), 64, 48, 4, 3);
    WriteSet(dir, "cent1.spr", desc);
    WriteDebris(dir, "cent1d", {shell, dark, leg}, dark, 20);
}

// The shaped centipede: a head (0), a tall fore body (1) with a glowing eye over it (8), and a
// tapering body (2 to 6) ending in a tail fin (7).
void WriteCent2(const std::string& dir) {
    const uint32_t shell = Rgb(90, 160, 90), dark = Rgb(30, 70, 30), eye = Rgb(255, 80, 60);
    const uint32_t jaw = Rgb(220, 220, 160);
    TSprDesc desc = FlashDesc(false);
    AddKeyed(dir, desc, "cent2p0.bmp", Strip(80, 72, 2, [&](TCanvas& c, int x, int f) {
            c.Disc(x + 44, 36, 28, shell);
            c.FrameRect(x + 20, 16, 48, 40, dark);
            c.FillRect(x + 6, 30 + f * 4, 20, 6, jaw);  // mandibles
            c.FillRect(x + 6, 44 - f * 4, 20, 6, jaw);
        }), 80, 72, 2, 6);
    AddKeyed(dir, desc, "cent2p1.bmp", Strip(96, 128, 2, [&](TCanvas& c, int x, int f) {
            c.FillRect(x + 24, 16, 56, 100, shell);
            c.FrameRect(x + 24, 16, 56, 100, dark, 2);
            for (int s = 0; s < 4; ++s) c.FillRect(x + 24, 30 + s * 22, 56, 3, dark);
            c.FillRect(x + 30 + f * 4, 116, 6, 12, dark);  // legs
            c.FillRect(x + 64 - f * 4, 116, 6, 12, dark);
        }), 96, 128, 2, 8);
    const int sizes[5] = {48, 44, 40, 36, 32};
    for (int j = 0; j < 5; ++j) {
        const int s = sizes[j];
        AddKeyed(dir, desc, "cent2p" + std::to_string(2 + j) + ".bmp", Strip(s, s, 2, [&](TCanvas& c, int x, int f) {
                c.Disc(x + s / 2, s / 2 - 2, s / 2 - 3, shell);
                c.Disc(x + s / 2, s / 2 - 2, s / 5, dark);
                c.FillRect(x + s / 2 - 6 + (f ? 3 : -3), s - 6, 3, 6, dark);
                c.FillRect(x + s / 2 + 4 - (f ? 3 : -3), s - 6, 3, 6, dark);
            }), s, s, 2, 5 + j);
    }
    AddKeyed(dir, desc, "cent2p7.bmp", Strip(44, 40, 2, [&](TCanvas& c, int x, int f) {
            c.FillRect(x + 4, 14, 20, 12, shell);
            for (int i = 0; i < 16; ++i) {
                const int spread = f ? i / 2 : i * 3 / 4;  // the fin beats
                c.FillRect(x + 24 + i, 20 - spread, 1, 2 * spread + 1, dark);
            }
        }), 44, 40, 2, 7);
    AddKeyed(dir, desc, "cent2p8.bmp", Strip(24, 24, 4, [&](TCanvas& c, int x, int f) {
            c.Disc(x + 12, 12, 10, dark);
            c.Disc(x + 12, 12, 4 + f, eye);
        }), 24, 24, 4, 4);
    WriteSet(dir, "cent2.spr", desc);
    WriteDebris(dir, "cent2d", {shell, dark, jaw, eye, shell}, dark, 28);
}

}  // namespace

void WriteSineData(const std::string& dir) {
    WriteShip(dir, "ship1", 128, 96, Rgb(170, 170, 190), Rgb(90, 110, 200), false);
    WriteShip(dir, "ship2", 160, 140, Rgb(190, 120, 60), Rgb(120, 60, 40), true);
    WriteBeeBot(dir);
    WriteRocketMan(dir);
    WriteSpeeder(dir);
    WriteZenbot(dir);
    WriteFplane(dir);
    WriteFlyFish(dir);
    WriteCentipede(dir);
    WriteCent2(dir);
}
