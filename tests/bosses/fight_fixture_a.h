// Whole fights of the walking and flying bosses of the first levels, frame by frame, held against
// tables of what the player sees: runs of pictures (which image and frame, in which facing, where),
// the shots and missiles each boss lets go, and the health it reports.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "boss_fixture.h"

namespace fight_fixture_a {

using namespace boss_fixture;

// An image of a boss set as it shows: the colour base its strip was written with, its pattern size
// and its frame count.
struct TLook {
    int Base, W, H, N;
};
// The look of image I of a set written by WriteBossSet.
constexpr TLook LookOf(int image, const TBossImage& im) { return {KindBase + 16 * image, im.W, im.H, im.Frames}; }

// A run of frames drawn alike: Count frames of Look, showing Frames in turn (cycling when Loop, else
// holding the last one), drawn mirrored when Mirrored, its top left corner at (X + DX k, Y + DY k) in
// the map on its k-th frame.
struct TRun {
    const char* Name;
    TLook Look;
    int Count;
    std::vector<int> Frames;
    bool Loop;
    bool Mirrored;
    int X, DX, Y, DY;
};

// The frames 'From' to 'To', one after the other, each shown Each times.
inline std::vector<int> Seq(int from, int to, int each = 1) {
    std::vector<int> v;
    const int step = from <= to ? 1 : -1;
    for (int f = from;; f += step) {
        for (int e = 0; e < each; ++e) v.push_back(f);
        if (f == to) break;
    }
    return v;
}
inline std::vector<int> operator+(std::vector<int> a, const std::vector<int>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// What the screen shows of one picture: the colour of the pattern (a mirrored strip runs backward, so
// frame f of the mirrored list is pattern N - 1 - f turned over), tinted while it flashes, and the
// part of its box inside the 640 x 480 screen.
struct TSeen {
    uint16_t Pixel;
    TExtent Extent;
};
inline TSeen Expected(const TLook& l, int frame, bool mirrored, bool tinted, int sx, int sy) {
    const int pattern = mirrored ? l.N - 1 - frame : frame;
    const uint32_t plain = StripColor(l.Base, pattern);
    const int x0 = std::max(sx, 0), y0 = std::max(sy, 0);
    const int x1 = std::min(sx + l.W, 640), y1 = std::min(sy + l.H, 480);
    TExtent e{};
    if (x1 > x0 && y1 > y0) e = Block(x0, y0, x1 - x0, y1 - y0);
    return {ColorToPixel(tinted ? FlashTinted(plain) : plain), e};
}

class FightTest : public BossTest {
protected:
    // Frames 1, 2, ... of a fight: before frame p the script's action for p (if any) runs, then Step;
    // the screen must then show the picture the runs give for p, tinted on the frames of Tinted. Every
    // frame also calls Each(p) after the step. The runs must cover every frame of the fight.
    void PlayFight(const std::vector<TRun>& runs, const std::map<int, std::function<void()>>& script,
                   const std::vector<int>& tinted, int scrollX, int scrollY, const std::function<void()>& step,
                   const std::function<void(int)>& each) {
        int p = 0;
        for (const TRun& r : runs) {
            for (int k = 0; k < r.Count; ++k) {
                ++p;
                const auto a = script.find(p);
                if (a != script.end()) a->second();
                Clear();
                step();
                const int frame =
                    r.Loop ? r.Frames[k % r.Frames.size()] : r.Frames[std::min<size_t>(k, r.Frames.size() - 1)];
                const bool tint = std::find(tinted.begin(), tinted.end(), p) != tinted.end();
                const TSeen want =
                    Expected(r.Look, frame, r.Mirrored, tint, r.X + r.DX * k - scrollX, r.Y + r.DY * k - scrollY);
                const TExtent got = ExtentOf(DXDraw.Surface, want.Pixel);
                if (got != want.Extent) {
                    ADD_FAILURE() << "frame " << p << " (" << r.Name << " " << k << ", pattern frame " << frame
                                  << (r.Mirrored ? " mirrored" : "") << (tint ? " tinted" : "") << "): shows " << got
                                  << ", expected " << want.Extent;
                    return;
                }
                each(p);
                if (HasFatalFailure()) return;
            }
        }
    }

public:
    // The enemy shots added since the last call, in order, taken out of the pool (so that a long
    // fight never fills it).
    struct TShotSeen {
        int Frame, X, Y, DX, DY, Image, Damage;
        int InsetX = 4, InsetY = 4, InsetW = 8, InsetH = 8;
        bool operator==(const TShotSeen&) const = default;
    };
    void TakeShots(int p, std::vector<TShotSeen>& into) {
        for (int i = 0; i < Weapon->EnemyShotCount; ++i) {
            const TEnemyShot& s = Weapon->EnemyShots[i];
            into.push_back({p, s.X, s.Y, s.DX, s.DY, s.Image, s.Damage, s.InsetX, s.InsetY, s.InsetW, s.InsetH});
            Weapon->EnemyShots[i] = TEnemyShot{};
        }
        Weapon->EnemyShotCount = 0;
    }
};

inline std::ostream& operator<<(std::ostream& os, const FightTest::TShotSeen& s) {
    return os << "frame " << s.Frame << " at (" << s.X << ", " << s.Y << ") step (" << s.DX << ", " << s.DY
              << ") image " << s.Image << " damage " << s.Damage << " insets " << s.InsetX << " " << s.InsetY << " "
              << s.InsetW << " " << s.InsetH;
}

}  // namespace fight_fixture_a
