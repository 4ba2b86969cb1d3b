// The bosses of levels 3 to 6: the walking robot's parts, the minotaur, the bug man with its debris,
// and the frog machine with the frog man and their debris. The walkers face left; the mirrored variant
// faces right. The pictures are palette bitmaps with the colour key as entry 0, so the flash tint
// shows. Frame counts are such that every frame the bosses jump to exists (the minotaur resumes its
// walk at frames 3 and 4 and chooses its attack on walk frame 18).
#include <cmath>
#include <string>
#include <vector>

#include "testdata_pictures.h"

namespace {

constexpr double Pi = 3.14159265;

// ---- the walking robot ----

constexpr uint32_t Steel = Rgb(150, 155, 170), SteelDark = Rgb(70, 75, 90), SteelLight = Rgb(200, 205, 215);
constexpr uint32_t Visor = Rgb(255, 60, 40), Muzzle = Rgb(255, 220, 90), Rust = Rgb(140, 90, 60);

void WriteWalkingRobot(const std::string& dir) {
    // The body (150 x 140: the chains hang from x 16 and 134 at y 108, and from its sides at y 46)
    // and the main gun (28 x 72) that slides up out of its top at x 62.
    TSprDesc body = FlashDesc(false);
    AddKeyed(dir, body, "boss1body.bmp", Strip(150, 140, 1, [&](TCanvas& c, int x, int) {
            c.FillRect(x + 20, 10, 110, 110, Steel);
            c.FrameRect(x + 20, 10, 110, 110, SteelDark, 3);
            c.FillRect(x + 40, 30, 70, 16, Visor);
            c.FillRect(x + 36, 60, 78, 40, SteelLight);
            for (int i = 0; i < 4; ++i) c.FillRect(x + 44 + i * 18, 66, 8, 28, SteelDark);
            c.FillRect(x + 8, 100, 30, 18, SteelDark);  // hips
            c.FillRect(x + 112, 100, 30, 18, SteelDark);
            c.FillRect(x, 38, 22, 18, SteelDark);  // shoulders
            c.FillRect(x + 128, 38, 22, 18, SteelDark);
        }), 150, 140, 1, 1);
    AddKeyed(dir, body, "boss1gun.bmp", Strip(28, 72, 1, [&](TCanvas& c, int x, int) {
            c.FillRect(x + 4, 10, 20, 62, SteelLight);
            c.FrameRect(x + 4, 10, 20, 62, SteelDark, 2);
            c.FillRect(x + 9, 0, 10, 14, SteelDark);
        }), 28, 72, 1, 1);
    WriteSet(dir, "boss1part1.spr", body);

    TSprDesc parts = FlashDesc(true);
    // 0 an arm gun: 20 x 72, 4 frames of muzzle flash while it is out.
    AddKeyed(dir, parts, "boss1armgun.bmp", Strip(20, 72, 4, [&](TCanvas& c, int x, int f) {
            c.FillRect(x + 3, 8, 14, 64, Steel);
            c.FrameRect(x + 3, 8, 14, 64, SteelDark, 2);
            if (f % 2 == 0) c.Disc(x + 10, 6, 6, Muzzle);
        }), 20, 72, 4, 2);
    // 1 a chain link: 12 x 12.
    AddKeyed(dir, parts, "boss1link.bmp", Strip(12, 12, 1, [&](TCanvas& c, int x, int) {
            c.Disc(x + 6, 6, 5, SteelDark);
            c.Disc(x + 6, 6, 2, Magenta);
        }), 12, 12, 1, 1);
    // 2 a claw: 64 x 64, 6 frames from open to shut.
    AddKeyed(dir, parts, "boss1claw.bmp", Strip(64, 64, 6, [&](TCanvas& c, int x, int f) {
            const int gap = 24 - f * 4;
            c.FillRect(x + 14, 4, 36, 18, Steel);
            c.FrameRect(x + 14, 4, 36, 18, SteelDark, 2);
            c.FillRect(x + 32 - gap - 8, 20, 8, 40, SteelLight);  // jaws
            c.FillRect(x + 32 + gap, 20, 8, 40, SteelLight);
            c.FrameRect(x + 32 - gap - 8, 20, 8, 40, SteelDark);
            c.FrameRect(x + 32 + gap, 20, 8, 40, SteelDark);
        }), 64, 64, 6, 2);
    // 3 a foot: 100 x 120, 4 frames from flat to the toes lifted.
    AddKeyed(dir, parts, "boss1foot.bmp", Strip(100, 120, 4, [&](TCanvas& c, int x, int f) {
            c.FillRect(x + 38, 10, 24, 70, SteelDark);  // ankle
            c.FillRect(x + 10, 80 - f * 4, 80, 24 + f * 2, Steel);
            c.FrameRect(x + 10, 80 - f * 4, 80, 24 + f * 2, SteelDark, 2);
            c.FillRect(x + 6, 104, 88, 14 - f * 2, Rust);
        }), 100, 120, 4, 3);
    WriteSet(dir, "boss1part2.spr", parts);
}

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
    TSprDesc desc = FlashDesc(true);
    // 0 charge: 200 x 160, 6 frames, the head goes down.
    AddKeyed(dir, desc, "minocharge.bmp", Strip(200, 160, 6, [&](TCanvas& c, int x, int f) {
            Bull(c, x, 200, (f % 2) * 12 - 6, f * 8, 0);
        }), 200, 160, 6, 2);
    // 1 dying: 200 x 160, 6 frames, it sinks and blackens.
    AddKeyed(dir, desc, "minodie.bmp", Strip(200, 160, 6, [&](TCanvas& c, int x, int f) {
            c.Disc(x + 110, 100 + f * 8, 44 - f * 3, f < 3 ? BullHide : BullDark);
            c.Disc(x + 50, 80 + f * 12, 22, f < 4 ? BullHide : Rgb(50, 40, 40));
            c.FillRect(x + 20, 150, 160, 10, Rgb(50, 40, 30));
        }), 200, 160, 6, 5);
    // 2 shooting: 160 x 160, 4 frames, reared up with the arm gun at x 10, y 73 flashing.
    AddKeyed(dir, desc, "minoshoot.bmp", Strip(160, 160, 4, [&](TCanvas& c, int x, int f) {
            Bull(c, x, 160, 0, 0, 1.0);
            c.FillRect(x + 10, 70, 50, 10, Rgb(150, 150, 160));
            if (f == 0) c.Disc(x + 12, 75, 6, Rgb(255, 220, 80));
        }), 160, 160, 4, 3);
    // 3 rear up (backward: lower): 160 x 160, 4 frames.
    AddKeyed(dir, desc, "minorear.bmp", Strip(160, 160, 4, [&](TCanvas& c, int x, int f) {
            Bull(c, x, 160, 0, 0, f / 3.0);
        }), 160, 160, 4, 3);
    // 4 turn: 180 x 160, 5 frames, the head swings back over the shoulders.
    AddKeyed(dir, desc, "minoturn.bmp", Strip(180, 160, 5, [&](TCanvas& c, int x, int f) {
            Bull(c, x + f * 12, 180 - f * 24, 0, -f * 4, 0);
        }), 180, 160, 5, 3);
    // 5 walk: 180 x 160, 20 frames.
    AddKeyed(dir, desc, "minowalk.bmp", Strip(180, 160, 20, [&](TCanvas& c, int x, int f) {
            Bull(c, x, 180, int(std::sin(f * Pi / 5) * 10), 0, 0);
        }), 180, 160, 20, 2);
    WriteSet(dir, "minotaur.spr", desc);
}


// ---- the bug man ----

constexpr uint32_t Carapace = Rgb(60, 130, 110), CarapaceDark = Rgb(20, 70, 60), BugWing = Rgb(170, 220, 230);
constexpr uint32_t BugWingEdge = Rgb(90, 140, 160), BugEye = Rgb(240, 60, 40), Launcher = Rgb(120, 120, 130);

// The flier in a 260 x 160 pattern at x: wings beating by Beat, a body with the face at the left.
void Bug(TCanvas& c, int x, int beat, int tuck) {
    c.FillRect(x + 20 + tuck, 20 - beat, 100 - tuck, 26, BugWing);  // wings
    c.FillRect(x + 140, 20 - beat, 100 - tuck, 26, BugWing);
    c.FrameRect(x + 20 + tuck, 20 - beat, 100 - tuck, 26, BugWingEdge);
    c.FrameRect(x + 140, 20 - beat, 100 - tuck, 26, BugWingEdge);
    c.Disc(x + 130, 80, 46, Carapace);  // body
    c.Disc(x + 130, 80, 30, CarapaceDark);
    c.Disc(x + 82, 64, 22, Carapace);  // head
    c.Disc(x + 74, 58, 5, BugEye);
    c.Disc(x + 90, 58, 5, BugEye);
    for (int leg = 0; leg < 3; ++leg) c.FillRect(x + 104 + leg * 22, 120, 6, 26, CarapaceDark);
}

void WriteBugman(const std::string& dir) {
    TSprDesc desc = FlashDesc(false);
    // All four images have the size and frame count of image 0: they share its animation.
    // 0 hover.
    AddKeyed(dir, desc, "bughover.bmp", Strip(260, 160, 4, [&](TCanvas& c, int x, int f) {
            Bug(c, x, int(std::sin(f * Pi / 2) * 14), 0);
        }), 260, 160, 4, 3);
    // 1 bombs: the bay under the body at x 81, y 128 open.
    AddKeyed(dir, desc, "bugbomb.bmp", Strip(260, 160, 4, [&](TCanvas& c, int x, int f) {
            Bug(c, x, int(std::sin(f * Pi / 2) * 14), 0);
            c.FillRect(x + 74, 120, 24, 12, f % 2 ? Rgb(250, 200, 60) : CarapaceDark);
        }), 260, 160, 4, 3);
    // 2 missiles: the launcher at x 114, y 116 lowered.
    AddKeyed(dir, desc, "bugmissile.bmp", Strip(260, 160, 4, [&](TCanvas& c, int x, int f) {
            Bug(c, x, int(std::sin(f * Pi / 2) * 14), 0);
            c.FillRect(x + 108, 110, 20, 30, Launcher);
            c.FrameRect(x + 108, 110, 20, 30, CarapaceDark);
        }), 260, 160, 4, 3);
    // 3 dive: the wings fold back frame by frame.
    AddKeyed(dir, desc, "bugdive.bmp", Strip(260, 160, 4, [&](TCanvas& c, int x, int f) {
            Bug(c, x, -10, f * 20);
        }), 260, 160, 4, 3);
    WriteSet(dir, "bugman.spr", desc);

    WriteChunkSet(dir, "bugmand", 48, Carapace, CarapaceDark);
}

// ---- the frog machine and the frog man ----

constexpr uint32_t Hull = Rgb(110, 130, 90), HullDark = Rgb(50, 65, 40), HullLight = Rgb(170, 190, 140);
constexpr uint32_t Glass = Rgb(120, 200, 230), Flame = Rgb(255, 170, 40), FlameCore = Rgb(255, 240, 160);
constexpr uint32_t FrogSkin = Rgb(80, 170, 60), FrogBelly = Rgb(200, 220, 120), FrogDark = Rgb(30, 90, 30);
constexpr uint32_t FrogEye = Rgb(250, 210, 40);

void WriteFrogMachine(const std::string& dir) {
    TSprDesc desc = FlashDesc(false);
    // 0 the machine: 360 x 200, a wide hull with a drive pod at each end (x 12 and 284, y 56).
    AddKeyed(dir, desc, "boss2body.bmp", Strip(360, 200, 1, [&](TCanvas& c, int x, int) {
            c.FillRect(x + 70, 20, 220, 130, Hull);
            c.FrameRect(x + 70, 20, 220, 130, HullDark, 3);
            c.FillRect(x + 110, 40, 140, 40, Glass);
            c.FrameRect(x + 110, 40, 140, 40, HullDark, 2);
            for (int side = 0; side < 2; ++side) {
                const int px = x + (side == 0 ? 12 : 284);
                c.FillRect(px, 56, 64, 42, HullLight);
                c.FrameRect(px, 56, 64, 42, HullDark, 2);
            }
            c.FillRect(x + 60, 70, 20, 12, HullDark);
            c.FillRect(x + 280, 70, 20, 12, HullDark);
        }), 360, 200, 1, 1);
    // 1 the machine flying across: 360 x 160, the hull turned nose first to the left.
    AddKeyed(dir, desc, "boss2fly.bmp", Strip(360, 160, 1, [&](TCanvas& c, int x, int) {
            c.FillRect(x + 40, 40, 280, 80, Hull);
            c.FrameRect(x + 40, 40, 280, 80, HullDark, 3);
            c.FillRect(x + 10, 60, 30, 40, HullLight);
            c.FillRect(x + 60, 50, 80, 26, Glass);
            c.FillRect(x + 190, 106, 30, 14, HullDark);  // the gun at x 200, y 116
        }), 360, 160, 1, 1);
    // 2 the top: 96 x 96, 6 frames, a turret rising out of the hull (shots at x 162, y -35).
    AddKeyed(dir, desc, "boss2top.bmp", Strip(96, 96, 6, [&](TCanvas& c, int x, int f) {
            const int up = f * 8;
            c.FillRect(x + 24, 60 - up, 48, 36 + up, HullLight);
            c.FrameRect(x + 24, 60 - up, 48, 36 + up, HullDark, 2);
            c.FillRect(x + 42, 46 - up, 12, 16, HullDark);
        }), 96, 96, 6, 3);
    // 3 the bottom: 64 x 48, 4 frames, a bomb hatch (bombs at x 166, y 112) opening and closing.
    AddKeyed(dir, desc, "boss2bottom.bmp", Strip(64, 48, 4, [&](TCanvas& c, int x, int f) {
            c.FillRect(x + 4, 0, 56, 30, Hull);
            c.FrameRect(x + 4, 0, 56, 30, HullDark, 2);
            const int open = f < 2 ? f * 8 : (3 - f) * 8;
            c.FillRect(x + 32 - open, 24, 2 * open + 2, 10, HullDark);
        }), 64, 48, 4, 3);
    // 4 a drive: 80 x 100, 4 frames of flame; drawn behind the hull, the flame shows below it.
    AddKeyed(dir, desc, "boss2drive.bmp", Strip(80, 100, 4, [&](TCanvas& c, int x, int f) {
            const int len = 22 + (f % 2) * 14 + f * 2;
            c.FillRect(x + 26, 40, 28, 20, HullDark);
            c.FillRect(x + 28, 60, 24, len, Flame);
            c.FillRect(x + 34, 60, 12, len / 2, FlameCore);
        }), 80, 100, 4, 2);
    // 5 the exhaust behind the flying machine: 60 x 40, as many frames as the drive.
    AddKeyed(dir, desc, "boss2exhaust.bmp", Strip(60, 40, 4, [&](TCanvas& c, int x, int f) {
            const int len = 30 + (f % 2) * 16;
            c.FillRect(x, 10, len, 20, Flame);
            c.FillRect(x, 15, len / 2, 10, FlameCore);
        }), 60, 40, 4, 2);
    WriteSet(dir, "boss2.spr", desc);

    // Nine pieces: plates of the hull, the glass, the pods and the turret.
    TSprDesc debris;
    const uint32_t colours[9][2] = {{Hull, HullDark}, {HullLight, HullDark}, {HullLight, HullDark},
                                    {Hull, HullDark}, {HullLight, HullDark}, {Glass, HullDark},
                                    {Hull, HullLight}, {HullLight, Hull},    {HullLight, Hull}};
    for (int k = 0; k < 9; ++k)
        AddKeyed(dir, debris, "boss2d" + std::to_string(k) + ".bmp",
            Chunk(24 + (k % 3) * 12, 4, colours[k][0], colours[k][1]), 24 + (k % 3) * 12, 24 + (k % 3) * 12, 4, 3);
    WriteSet(dir, "boss2d.spr", debris);
}

// The frog man in a 160 x 200 pattern at x, facing left. Crouch lowers the body, Reach stretches the
// arm forward along the ground (the close box's strip at y 40 to 112).
void FrogBody(TCanvas& c, int x, int crouch, int reach, int step) {
    c.FillRect(x + 70 + step, 150, 24, 48, FrogDark);  // legs
    c.FillRect(x + 106 - step, 150, 24, 48, FrogDark);
    c.FillRect(x + 60 + step, 190, 40, 10, FrogSkin);  // feet
    c.FillRect(x + 100 - step, 190, 40, 10, FrogSkin);
    c.Disc(x + 100, 110 + crouch, 44, FrogSkin);  // body
    c.Disc(x + 96, 120 + crouch, 28, FrogBelly);
    c.Disc(x + 84, 50 + crouch, 30, FrogSkin);  // head
    c.Disc(x + 70, 30 + crouch, 9, FrogEye);
    c.Disc(x + 98, 30 + crouch, 9, FrogEye);
    c.FillRect(x + 58, 64 + crouch, 40, 4, FrogDark);  // mouth
    c.FillRect(x + 60 - reach, 90 + crouch, 40 + reach, 12, FrogSkin);  // arm
    c.Disc(x + 60 - reach, 96 + crouch, 10, FrogDark);
}

void WriteFrogman(const std::string& dir) {
    TSprDesc desc = FlashDesc(true);
    // 0 walk: 8 frames.
    AddKeyed(dir, desc, "frogwalk.bmp", Strip(160, 200, 8, [&](TCanvas& c, int x, int f) {
            FrogBody(c, x, 0, 0, int(std::sin(f * Pi / 4) * 10));
        }), 160, 200, 8, 3);
    // 1 close: 6 frames, the arm lashing out.
    AddKeyed(dir, desc, "frogclose.bmp", Strip(160, 200, 6, [&](TCanvas& c, int x, int f) {
            FrogBody(c, x, 6, f < 3 ? f * 18 : (5 - f) * 18, 0);
        }), 160, 200, 6, 3);
    // 2 wait: 4 frames, breathing.
    AddKeyed(dir, desc, "frogwait.bmp", Strip(160, 200, 4, [&](TCanvas& c, int x, int f) {
            FrogBody(c, x, f % 2 ? 4 : 0, 0, 0);
        }), 160, 200, 4, 6);
    WriteSet(dir, "frogman.spr", desc);

    // Image 0: the frog man falling curled up, also the piece flung at his death.
    TSprDesc fall;
    AddKeyed(dir, fall, "frogfall.bmp", Strip(120, 120, 4, [&](TCanvas& c, int x, int f) {
            c.Disc(x + 60, 60, 40, FrogSkin);
            c.Disc(x + 60, 66, 24, FrogBelly);
            const double a = f * Pi / 2;
            c.Disc(x + 60 + int(std::cos(a) * 34), 60 + int(std::sin(a) * 34), 10, FrogDark);
            c.Disc(x + 50, 40, 6, FrogEye);
        }), 120, 120, 4, 3);
    WriteSet(dir, "frogmand.spr", fall);
}

}  // namespace

void WriteBosses2Data(const std::string& dir) {
    WriteWalkingRobot(dir);
    WriteMinotaur(dir);
    WriteBugman(dir);
    WriteFrogMachine(dir);
    WriteFrogman(dir);
}
