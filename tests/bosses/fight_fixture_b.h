// Shared set-up of the whole-fight tests of the bosses of levels 6 to 9: a boss's hit box read off
// with one-pixel shots (each probe a frame that is then undone), the frames an animation shows, and
// the effects and colours a frame leaves.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "late_bosses_fixture.h"

namespace fight_fixture_b {

using namespace late_bosses_fixture;

// A box in map pixels as the test expects it; W 0 for "no box at all".
struct THitArea {
    int X = 0, Y = 0, W = 0, H = 0;
    bool operator==(const THitArea&) const = default;
};
inline std::ostream& operator<<(std::ostream& os, const THitArea& r) {
    return os << "(" << r.X << ", " << r.Y << ", " << r.W << ", " << r.H << ")";
}

// A particle as it was added: debris (Anim -1) with its image, or an animation of the explosion set.
struct TParticleRow {
    int X, Y, DX, DY, Anim, Image;
    bool operator==(const TParticleRow&) const = default;
};
inline std::ostream& operator<<(std::ostream& os, const TParticleRow& p) {
    return os << "particle(" << p.X << "," << p.Y << " step " << p.DX << "," << p.DY << " anim " << p.Anim << " image "
              << p.Image << ")";
}

// How a test lets the fixture probe its boss: one frame of the boss, its hit points, and a keeper
// that takes a copy of the boss's record (and module counters) and gives back what puts it back.
struct TProbe {
    std::function<void()> Frame;
    std::function<int()> Health;
    std::function<std::function<void()>()> Keep;
};

class FightTest : public LateBossTest {
protected:
    // Everything outside the boss that a frame can change.
    struct TWorld {
        uint32_t Random;
        TPlayerState Player;
        int32_t ExplodeCount;
        bool Burning, Quiet;
        TShot Shots[ShotEntries];
        int32_t ShotCount;
        TMissile PlayerMissiles[MissileEntries];
        int32_t MissileCount;
        int32_t EnemyShotCount;
        size_t Sounds;
    };
    TWorld SaveWorld() const {
        TWorld w{RandomState,       Player, Explode->Count,       Explode->Burning,       Explode->Quiet, {},
                 Weapon->ShotCount, {},     Weapon->MissileCount, Weapon->EnemyShotCount, Sounds.size()};
        for (int i = 0; i < ShotEntries; ++i) w.Shots[i] = Weapon->Shots[i];
        for (int i = 0; i < MissileEntries; ++i) w.PlayerMissiles[i] = Weapon->Missiles[i];
        return w;
    }
    void RestoreWorld(const TWorld& w) {
        RandomState = w.Random;
        Player = w.Player;
        Explode->Count = w.ExplodeCount;
        Explode->Burning = w.Burning;
        Explode->Quiet = w.Quiet;
        for (int i = 0; i < ShotEntries; ++i) Weapon->Shots[i] = w.Shots[i];
        Weapon->ShotCount = w.ShotCount;
        for (int i = 0; i < MissileEntries; ++i) Weapon->Missiles[i] = w.PlayerMissiles[i];
        Weapon->MissileCount = w.MissileCount;
        Weapon->EnemyShotCount = w.EnemyShotCount;
        Missiles->Reset();
        Sounds.resize(w.Sounds);
    }

    // Whether a player shot whose tested middle is the one pixel (X, Y) hits the boss in its next
    // frame. The frame is undone.
    bool HitsAt(const TProbe& p, int x, int y) {
        const TWorld w = SaveWorld();
        auto undo = p.Keep();
        for (TShot& s : Weapon->Shots) s = TShot{};
        Weapon->ShotCount = 0;
        PutShot(x - 4, y - 4, 1, 9, 9);
        const int before = p.Health();
        p.Frame();
        const bool hit = p.Health() < before;
        undo();
        RestoreWorld(w);
        return hit;
    }
    // "" when the boss's box in its next frame is Want: a pixel inside each edge hits and one
    // outside misses; else the probes that went wrong.
    std::string BoxMismatch(const TProbe& p, const THitArea& want) {
        std::ostringstream out;
        auto probe = [&](int x, int y, bool hits) {
            if (HitsAt(p, x, y) != hits) out << " (" << x << ", " << y << ") " << (hits ? "missed" : "hit");
        };
        const int l = want.X, t = want.Y, r = want.X + want.W - 1, b = want.Y + want.H - 1;
        const int mx = want.X + want.W / 2, my = want.Y + want.H / 2;
        probe(l, my, true);
        probe(l - 1, my, false);
        probe(r, my, true);
        probe(r + 1, my, false);
        probe(mx, t, true);
        probe(mx, t - 1, false);
        probe(mx, b, true);
        probe(mx, b + 1, false);
        return out.str();
    }
    // "" when none of the points hits the boss in its next frame; else the ones that did.
    std::string NoBoxAt(const TProbe& p, const std::vector<std::pair<int, int>>& points) {
        std::ostringstream out;
        for (const auto& [x, y] : points)
            if (HitsAt(p, x, y)) out << " (" << x << ", " << y << ") hit";
        return out.str();
    }

    // The screen pixel (X, Y) shows frame Frame of image Image of a set written with Base, plain or
    // in the flash tint.
    bool Shows(int x, int y, int image, int frame, bool flash = false, int base = KindBase) const {
        const uint32_t c = ImageColor(image, frame, base);
        return At(x, y) == Pix(flash ? FlashTinted(c) : c);
    }

    // The particles added from entry From on.
    std::vector<TParticleRow> ParticlesSince(int from) const {
        std::vector<TParticleRow> out;
        for (int i = from; i < Explode->Count; ++i) {
            const TParticle& e = Explode->Entries[i];
            out.push_back({e.X, e.Y, e.DX, e.DY, e.Anim, e.DebrisImage});
        }
        return out;
    }
};

}  // namespace fight_fixture_b
