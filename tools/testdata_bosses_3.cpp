// The bosses of levels 7 to 10: the wheel crawler (body, chain link, wheel, debris), the tracked boss
// (upper body turning from left to right, tracked base), the octopus (walk, turn, volley, big attack
// and its collapse) and the armoured car (hull, weapon mount, three weapons, wheel). The pictures are
// palette bitmaps with the colour key as entry 0, so the flash tint shows. The wheel crawler's
// wheels are drawn with the body's frame, so the wheel image has as many frames as the body; the
// octopus's turn image has more than 5 frames, since it collapses on frame 4 of it.
#include <cmath>
#include <string>
#include <vector>

#include "testdata_pictures.h"

namespace {

constexpr double Pi = 3.14159265;

// A wheel of radius R centred in a W x W square at (x, y), its spokes turned by Turn (0 .. 1).
void Wheel(TCanvas& c, int x, int w, int r, double turn, uint32_t tyre, uint32_t hub, int y = 0) {
    const int cx = x + w / 2, cy = y + w / 2;
    c.Disc(cx, cy, r, tyre);
    c.Disc(cx, cy, r * 2 / 3, hub);
    for (int s = 0; s < 3; ++s) {
        const double a = (turn + s / 3.0) * 2 * Pi;
        for (int t = 0; t < r * 2 / 3; ++t) c.Put(cx + int(std::cos(a) * t), cy + int(std::sin(a) * t), tyre);
    }
    c.Disc(cx, cy, 3, tyre);
}

// ---- the wheel crawler: a blob of a body on chains ----

constexpr uint32_t Blob = Rgb(120, 60, 150), BlobDark = Rgb(60, 20, 80), BlobEye = Rgb(250, 240, 80);
constexpr uint32_t Steel = Rgb(150, 150, 160), SteelDark = Rgb(70, 70, 80), Gun = Rgb(40, 40, 50);

void WriteWheelCrawler(const std::string& dir) {
    TSprDesc desc = FlashDesc(false);
    // 0 body: 200 x 170, 4 frames of pulsing; the guns at (94, 20), (56, 40) and (150, 40), the
    // missile tubes at (40, 125) and (145, 125), the chain eyes at (40, 30), (40, 130), (154, 30)
    // and (154, 130).
    AddKeyed(dir, desc, "wcrawlbody.bmp", Strip(200, 170, 4, [&](TCanvas& c, int x, int f) {
            const int pulse = int(std::sin(f * Pi / 2) * 6);
            c.Disc(x + 100, 85, 70 + pulse, Blob);
            c.Disc(x + 100, 95, 46, BlobDark);
            c.Disc(x + 80, 70, 12, BlobEye);
            c.Disc(x + 120, 70, 12, BlobEye);
            c.Disc(x + 80 + (f % 2) * 3, 72, 5, Gun);
            c.Disc(x + 120 + (f % 2) * 3, 72, 5, Gun);
            c.FillRect(x + 92, 8, 16, 20, Gun);  // main gun
            c.FillRect(x + 52, 32, 12, 12, Gun);  // side guns
            c.FillRect(x + 146, 32, 12, 12, Gun);
            c.FillRect(x + 34, 120, 20, 12, SteelDark);  // missile tubes
            c.FillRect(x + 140, 120, 20, 12, SteelDark);
            for (const int ex : {40, 154})
                for (const int ey : {30, 130}) c.Disc(x + ex, ey, 6, Steel);
        }), 200, 170, 4, 4);
    // 1 chain link: 12 x 12.
    AddKeyed(dir, desc, "wcrawllink.bmp", Strip(12, 12, 1, [&](TCanvas& c, int x, int) {
            c.FrameRect(x + 1, 2, 10, 8, Steel, 2);
        }), 12, 12, 1, 1);
    // 2 wheel: 40 x 40, as many frames as the body.
    AddKeyed(dir, desc, "wcrawlwheel.bmp", Strip(40, 40, 4, [&](TCanvas& c, int x, int f) {
            Wheel(c, x, 40, 19, f / 4.0, SteelDark, Steel);
        }), 40, 40, 4, 4);
    WriteSet(dir, "wheelcrawler.spr", desc);

    TSprDesc debris;
    AddKeyed(dir, debris, "wcrawld0.bmp", Strip(64, 64, 4, [&](TCanvas& c, int x, int f) {
            c.Disc(x + 32, 32, 26 - f, Blob);
            c.Disc(x + 24 + f * 4, 28, 8, BlobDark);
        }), 64, 64, 4, 3);
    AddKeyed(dir, debris, "wcrawld1.bmp", Strip(40, 40, 4, [&](TCanvas& c, int x, int f) {
            c.Disc(x + 20, 20, 16, BlobDark);
            c.Disc(x + 14 + f * 3, 16, 6, BlobEye);
        }), 40, 40, 4, 3);
    AddKeyed(dir, debris, "wcrawld2.bmp", Strip(12, 12, 2, [&](TCanvas& c, int x, int f) {
            if (f == 0)
                c.FrameRect(x + 1, 2, 10, 8, Steel, 2);
            else
                c.FrameRect(x + 2, 1, 8, 10, Steel, 2);
        }), 12, 12, 2, 2);
    AddKeyed(dir, debris, "wcrawld3.bmp", Strip(40, 40, 4, [&](TCanvas& c, int x, int f) {
            Wheel(c, x, 40, 19, f / 4.0, SteelDark, Steel);
        }), 40, 40, 4, 2);
    WriteSet(dir, "wheelcrawlerd.spr", debris);
}

// ---- the tracked boss ----

constexpr uint32_t Olive = Rgb(110, 120, 60), OliveDark = Rgb(60, 70, 30), Track = Rgb(50, 45, 40);
constexpr uint32_t Visor = Rgb(240, 80, 40);

void WriteBossTracks(const std::string& dir) {
    TSprDesc desc = FlashDesc(false);
    // 0 upper body: 260 x 140, drawn 120 px above the base; 7 frames from facing left (frame 0,
    // guns at the left: level gun at y 102, heavy gun at y 72, missile tube at y 14) round to
    // facing right (frame 6).
    AddKeyed(dir, desc, "trackstop.bmp", Strip(260, 140, 7, [&](TCanvas& c, int x, int f) {
            const double t = f / 6.0;  // 0 left .. 1 right
            c.FillRect(x + 70, 20, 120, 110, Olive);
            c.FrameRect(x + 70, 20, 120, 110, OliveDark, 3);
            const int vx = x + 80 + int(t * 70);
            c.FillRect(vx, 40, 30, 14, Visor);
            const int mid = f == 3;  // facing the viewer: the guns hidden behind
            if (!mid) {
                const bool right = f > 3;
                const int gx = right ? x + 190 : x + 10;
                const int reach = int(std::abs(t - 0.5) * 2 * 60);
                c.FillRect(right ? gx : gx + 60 - reach, 98, reach, 8, Gun);  // level gun
                c.FillRect(right ? gx - 36 : gx + 54, 66, 36, 14, Gun);  // heavy gun
                c.FillRect(right ? gx - 14 : gx + 10, 8, 40, 16, SteelDark);  // missile tube
            }
        }), 260, 140, 7, 3);
    // 1 tracked base: 260 x 100, 4 frames of running track.
    AddKeyed(dir, desc, "tracksbase.bmp", Strip(260, 100, 4, [&](TCanvas& c, int x, int f) {
            c.FillRect(x + 20, 10, 220, 30, OliveDark);
            c.FillRect(x + 10, 40, 240, 56, Track);
            for (int w = 0; w < 5; ++w) Wheel(c, x + 20 + w * 44, 44, 18, f / 4.0, Track, Steel, 46);
            for (int l = 0; l < 12; ++l) c.FillRect(x + 14 + l * 20 + f * 5, 92, 8, 4, Steel);
        }), 260, 100, 4, 2);
    WriteSet(dir, "bosstracks.spr", desc);
}

// ---- the octopus ----

constexpr uint32_t Octo = Rgb(200, 80, 70), OctoDark = Rgb(120, 30, 30), OctoSpot = Rgb(240, 170, 120);
constexpr uint32_t OctoEye = Rgb(250, 250, 220), Pupil = Rgb(10, 10, 10), Burnt = Rgb(60, 40, 35);

// The octopus facing left in a pattern from x: the head's centre (hx, hy) and eight legs below with
// their swing Step.
void OctoBody(TCanvas& c, int x, int hx, int hy, int r, int step, int legY) {
    for (int l = 0; l < 8; ++l) {
        const int lx = x + hx - r + l * r / 4 + ((l + step) % 2 ? 6 : -6);
        c.FillRect(lx, hy + r / 2, 12, legY - hy - r / 2, OctoDark);
        c.Disc(lx + 6, legY, 7, Octo);
    }
    c.Disc(x + hx, hy, r, Octo);
    c.Disc(x + hx + r / 3, hy - r / 3, r / 5, OctoSpot);
    c.Disc(x + hx - r / 2, hy, r / 5, OctoEye);
    c.Disc(x + hx - r / 2 - 4, hy, r / 10, Pupil);
}

void WriteOctopus(const std::string& dir) {
    TSprDesc desc = FlashDesc(true);
    // 0 walk: 240 x 200 (drawn 60 px right of X), 8 frames.
    AddKeyed(dir, desc, "octowalk.bmp", Strip(240, 200, 8, [&](TCanvas& c, int x, int f) {
            OctoBody(c, x, 120, 80, 60, f, 186);
        }), 240, 200, 8, 4);
    // 1 turn and rear up: 300 x 220, 7 frames; frames 0 to 4 rear up, the last ones turn the head.
    AddKeyed(dir, desc, "octoturn.bmp", Strip(300, 220, 7, [&](TCanvas& c, int x, int f) {
            const int rise = std::min(f, 4) * 10;
            OctoBody(c, x, 150 + (f > 4 ? (f - 4) * 20 : 0), 90 - rise, 64, 0, 206);
        }), 300, 220, 7, 3);
    // 2 volley: 260 x 200 (drawn 60 px right of X), 4 frames, the arms thrown forward.
    AddKeyed(dir, desc, "octovolley.bmp", Strip(260, 200, 4, [&](TCanvas& c, int x, int f) {
            OctoBody(c, x, 130, 80, 60, 0, 186);
            for (int a = 0; a < 4; ++a) c.FillRect(x + 10 + (3 - f) * 8, 20 + a * 50, 60, 10, OctoDark);
        }), 260, 200, 4, 4);
    // 3 big attack: 300 x 220, 2 frames, reared up with its arms spread.
    AddKeyed(dir, desc, "octoattack.bmp", Strip(300, 220, 2, [&](TCanvas& c, int x, int f) {
            OctoBody(c, x, 150, 50, 64, f, 206);
            c.FillRect(x + 20, 80 + f * 4, 80, 12, OctoDark);
            c.FillRect(x + 200, 80 + f * 4, 80, 12, OctoDark);
        }), 300, 220, 2, 6);
    WriteSet(dir, "octonorm.spr", desc);

    // The collapse: 300 x 220, 6 frames, sinking into a charred heap.
    TSprDesc die = FlashDesc(false);
    AddKeyed(dir, die, "octodie.bmp", Strip(300, 220, 6, [&](TCanvas& c, int x, int f) {
            const int r = 64 - f * 6;
            c.FillRect(x + 40, 190, 220, 26, Burnt);
            c.Disc(x + 150, 90 + f * 20, r, f < 3 ? Octo : OctoDark);
            if (f >= 2) c.Disc(x + 120, 110 + f * 16, r / 2, Burnt);
        }), 300, 220, 6, 5);
    WriteSet(dir, "octodie.spr", die);
}

// ---- the armoured car ----

constexpr uint32_t Armour = Rgb(130, 110, 80), ArmourDark = Rgb(70, 60, 40), Glass = Rgb(90, 160, 200);
constexpr uint32_t Tyre = Rgb(30, 30, 30), Rim = Rgb(170, 170, 170), Muzzle = Rgb(230, 200, 60);

void WriteArmouredCar(const std::string& dir) {
    TSprDesc desc = FlashDesc(false);
    // 0 hull: 430 x 130; the wheels are drawn at x 82, 160, 267 and 345, y 87.
    AddKeyed(dir, desc, "apchull.bmp", Strip(430, 130, 1, [&](TCanvas& c, int x, int) {
            c.FillRect(x + 20, 30, 390, 80, Armour);
            c.FillRect(x + 60, 10, 300, 24, Armour);
            c.FrameRect(x + 20, 30, 390, 80, ArmourDark, 3);
            c.FillRect(x + 30, 40, 40, 24, Glass);  // cab window at the front (left)
            for (int s = 0; s < 6; ++s) c.FillRect(x + 100 + s * 48, 60, 30, 8, ArmourDark);
            c.FillRect(x + 185, 10, 110, 6, ArmourDark);  // the hatch the weapons rise from
        }), 430, 130, 1, 1);
    // 1 mount: 90 x 70.
    AddKeyed(dir, desc, "apcmount.bmp", Strip(90, 70, 1, [&](TCanvas& c, int x, int) {
            c.FillRect(x + 10, 0, 70, 70, ArmourDark);
            for (int r = 0; r < 4; ++r) c.FillRect(x + 14, 8 + r * 16, 62, 4, Armour);
        }), 90, 70, 1, 1);
    // 2 twin gun: 150 x 100, barrels at x 15 and 135 (map x 180 and 300).
    AddKeyed(dir, desc, "apctwin.bmp", Strip(150, 100, 1, [&](TCanvas& c, int x, int) {
            c.FillRect(x + 30, 40, 90, 60, Armour);
            c.FrameRect(x + 30, 40, 90, 60, ArmourDark, 2);
            c.FillRect(x + 10, 10, 12, 40, Tyre);
            c.FillRect(x + 128, 10, 12, 40, Tyre);
            c.FillRect(x + 10, 6, 12, 6, Muzzle);
            c.FillRect(x + 128, 6, 12, 6, Muzzle);
        }), 150, 100, 1, 1);
    // 3 launcher: 110 x 100, two tubes.
    AddKeyed(dir, desc, "apclaunch.bmp", Strip(110, 100, 1, [&](TCanvas& c, int x, int) {
            c.FillRect(x + 10, 20, 90, 80, Armour);
            c.FrameRect(x + 10, 20, 90, 80, ArmourDark, 2);
            c.Disc(x + 35, 40, 12, Tyre);
            c.Disc(x + 35, 70, 12, Tyre);
            c.Disc(x + 35, 40, 4, Muzzle);
            c.Disc(x + 35, 70, 4, Muzzle);
        }), 110, 100, 1, 1);
    // 4 heavy gun: 130 x 110, a fat barrel with side vents.
    AddKeyed(dir, desc, "apcheavy.bmp", Strip(130, 110, 1, [&](TCanvas& c, int x, int) {
            c.FillRect(x + 20, 50, 90, 60, Armour);
            c.FrameRect(x + 20, 50, 90, 60, ArmourDark, 2);
            c.FillRect(x + 44, 4, 22, 50, Tyre);
            c.FillRect(x + 44, 0, 22, 6, Muzzle);
            c.FillRect(x + 0, 60, 20, 10, Tyre);
            c.FillRect(x + 110, 60, 20, 10, Tyre);
        }), 130, 110, 1, 1);
    // 5 wheel: 44 x 44, 4 frames.
    AddKeyed(dir, desc, "apcwheel.bmp", Strip(44, 44, 4, [&](TCanvas& c, int x, int f) {
            Wheel(c, x, 44, 21, f / 4.0, Tyre, Rim);
        }), 44, 44, 4, 3);
    WriteSet(dir, "apc.spr", desc);
}

}  // namespace

void WriteBosses3Data(const std::string& dir) {
    WriteWheelCrawler(dir);
    WriteBossTracks(dir);
    WriteOctopus(dir);
    WriteArmouredCar(dir);
}
