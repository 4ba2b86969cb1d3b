// The two player characters: "chip.spr" (green and yellow) and "mk3000.spr" (blue and orange).
// Every pose is a strip of frames of one size, the feet 8 px above the bottom edge, facing right;
// the mirrored variant faces left.
#include <algorithm>
#include <cstdlib>
#include <string>

#include "testdata_pictures.h"

namespace {

enum class TStance { Stand, Walk, Crouch, Air, Hurt, Dead };

struct TFigure {
    uint32_t Main, Accent;
    int BodyWidth;
    std::string Label;
    bool JetPack;
};

struct TPose {
    TStance Stance;
    int GunDX, GunDY;  // where the gun points from the shoulder; 0, 0 for none
    int Frames, Delay;
};

// A thick line of square dots.
void Thick(TCanvas& c, int x0, int y0, int x1, int y1, int t, uint32_t color) {
    const int n = std::max({1, std::abs(x1 - x0), std::abs(y1 - y0)});
    for (int i = 0; i <= n; ++i) c.FillRect(x0 + (x1 - x0) * i / n - t / 2, y0 + (y1 - y0) * i / n - t / 2, t, t, color);
}

// One frame of the figure in the pattern at Left.
void DrawFigure(TCanvas& c, int left, int pw, int ph, const TFigure& fig, const TPose& pose, int f) {
    const int cx = left + pw / 2, feet = ph - 8;
    const uint32_t m = fig.Main, a = fig.Accent;
    const int bw = fig.BodyWidth;
    if (pose.Stance == TStance::Dead) {
        // Falls over backward, then lies on the ground.
        const int lean = std::min(3, f);
        const int hx = cx - 14 * lean, hy = feet - 100 + 28 * lean;
        Thick(c, cx + 20, feet - 4, hx, hy + 12, bw / 2, m);
        c.Disc(hx - 8, hy, 14, a);
        return;
    }
    int hip = feet - 40, shoulder = feet - 80;
    int legSpread = 8, legLift = 0;
    switch (pose.Stance) {
        case TStance::Walk:
            legSpread = (f % 4 < 2 ? 4 : 18) * (f % 8 < 4 ? 1 : -1);
            break;
        case TStance::Crouch:
            hip += 22, shoulder += 24;
            break;
        case TStance::Air:
            legLift = std::min(16, 4 + 4 * f);
            break;
        default:
            break;
    }
    const int lean = pose.Stance == TStance::Hurt ? -6 - 3 * f : 0;
    const int bob = pose.Stance == TStance::Stand && pose.GunDX == 0 && pose.GunDY == 0 ? (f % 2) : 0;
    // Legs, body, head with the label, the gun arm.
    Thick(c, cx, hip, cx - legSpread, feet - legLift, 10, m);
    Thick(c, cx, hip, cx + legSpread, feet - legLift / 2, 10, m);
    if (fig.JetPack) c.FillRect(cx - bw / 2 - 14 + lean, shoulder + 2, 14, 36, a);
    c.FillRect(cx - bw / 2 + lean, shoulder - 6 + bob, bw, hip - shoulder + 8, m);
    c.Text(cx - TCanvas::TextWidth(fig.Label, 2) / 2 + lean, shoulder + 8 + bob, fig.Label, a, 2);
    c.Disc(cx + lean * 2, shoulder - 22 + bob, 15, a);
    c.FillRect(cx + lean * 2 + 2, shoulder - 26 + bob, 10, 4, m);
    if (pose.GunDX || pose.GunDY)
        Thick(c, cx + lean, shoulder + 6, cx + pose.GunDX, feet + pose.GunDY, 8, a);
    else
        Thick(c, cx + lean, shoulder + 4, cx + lean + 6, hip - 4, 8, a);
}

// Writes one picture per pose and returns the set's records, image i being pose i.
TSprDesc PoseStrips(const std::string& dir, const std::string& prefix, int pw, int ph, const TFigure& fig,
                    const TPose* poses, int count) {
    TSprDesc desc;
    desc.Mirrored = true;
    for (int i = 0; i < count; ++i) {
        const TPose& pose = poses[i];
        const TCanvas strip = Strip(pw, ph, pose.Frames, [&](TCanvas& c, int x, int f) {
            DrawFigure(c, x, pw, ph, fig, pose, f);
        });
        AddImage(dir, desc, prefix + std::to_string(i) + ".bmp", strip.Bmp(), pw, ph, pose.Frames, pose.Delay);
    }
    return desc;
}

// The jet flame under the kid's pack, drawn behind the body while it hovers.
TSprImageDesc Flame(const std::string& dir, const std::string& name, int pw, int ph, const TFigure& fig) {
    constexpr int frames = 3;
    TCanvas strip(pw * frames, ph, Magenta);
    for (int f = 0; f < frames; ++f) {
        const int x = f * pw + pw / 2 - fig.BodyWidth / 2 - 7, top = ph - 8 - 44;
        const int len = 30 + 8 * f;
        for (int i = 0; i < len; i += 4) strip.Disc(x, top + i, std::max(2, 9 - i / 5), i % 8 < 4 ? fig.Accent : White);
    }
    WriteDataFile(dir, name, strip.Bmp());
    return SprImage(name, true, pw, ph, frames, 3);
}

}  // namespace

void WriteCharactersData(const std::string& dir) {
    // Chip, 128 x 144. Gun directions follow the muzzle points the level fires from.
    const TFigure chip{Rgb(40, 170, 70), Rgb(250, 210, 50), 30, "C", false};
    const TPose chipPoses[16] = {
        {TStance::Stand, 0, 0, 4, 8},      // 0 standing
        {TStance::Stand, 36, -68, 2, 4},   // 1 firing
        {TStance::Stand, -30, -128, 2, 4},  // 2 firing up
        {TStance::Air, 0, 0, 4, 4},        // 3 jumping, played once
        {TStance::Air, -30, -128, 2, 4},   // 4 firing up
        {TStance::Air, 36, -68, 2, 4},     // 5 firing forward
        {TStance::Air, -22, -10, 2, 4},    // 6 firing down
        {TStance::Air, 28, -100, 2, 4},    // 7 firing diagonally up
        {TStance::Air, 28, -28, 2, 4},     // 8 firing diagonally down
        {TStance::Walk, 0, 0, 8, 4},       // 9 walking
        {TStance::Walk, 28, -100, 8, 4},   // 10 walking, firing up
        {TStance::Walk, 36, -68, 8, 4},    // 11 walking, firing
        {TStance::Hurt, 0, 0, 3, 6},       // 12 hurt, played once
        {TStance::Dead, 0, 0, 4, 8},       // 13 death, held
        {TStance::Crouch, 0, 0, 2, 8},     // 14 crouching
        {TStance::Crouch, 36, -54, 2, 4},  // 15 crouching, firing
    };
    WriteSet(dir, "chip.spr", PoseStrips(dir, "chip_", 128, 144, chip, chipPoses, 16));

    // The kid, 176 x 144, with a jet pack and its flame (image 10).
    const TFigure kid{Rgb(40, 100, 230), Rgb(250, 140, 30), 36, "K", true};
    const TPose kidPoses[10] = {
        {TStance::Stand, 50, -72, 2, 4},   // 0 firing
        {TStance::Stand, 39, -105, 2, 4},  // 1 firing up
        {TStance::Walk, 0, 0, 8, 4},       // 2 walking
        {TStance::Walk, 50, -72, 8, 4},    // 3 walking, firing
        {TStance::Walk, 39, -105, 8, 4},   // 4 walking, firing up
        {TStance::Air, 50, -72, 2, 4},     // 5 jumping, firing forward
        {TStance::Air, 39, -105, 2, 4},    // 6 jumping, firing up
        {TStance::Air, 32, -38, 2, 4},     // 7 jumping, firing down
        {TStance::Stand, 0, 0, 4, 8},      // 8 standing
        {TStance::Air, 0, 0, 4, 4},        // 9 jumping, looped
    };
    TSprDesc desc = PoseStrips(dir, "mk3000_", 176, 144, kid, kidPoses, 10);
    desc.Images.push_back(Flame(dir, "mk3000_10.bmp", 176, 144, kid));
    WriteSet(dir, "mk3000.spr", desc);
}
