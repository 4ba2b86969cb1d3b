// Shared set-up of the whole-fight tests of the bosses of levels 10 to 12: contact boxes read the way
// a player meets them (a 1 x 1 player put at a box's corners and just outside them, one frame run on
// a copy of the boss), and the sweep of the sweeping guns.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "late_bosses_fixture.h"

namespace fight_fixture_c {

using namespace late_bosses_fixture;

// A box in map pixels.
struct TArea {
    int X, Y, W, H;
    bool operator==(const TArea&) const = default;
};
inline std::ostream& operator<<(std::ostream& os, const TArea& a) {
    return os << "(" << a.X << ", " << a.Y << ", " << a.W << ", " << a.H << ")";
}

using boss_fixture::Sweep;
using boss_fixture::TStep;

// A player shot or missile put in the boss's way before frame Frame, and the boss's hit points after it.
struct THitCase {
    int Frame;
    bool Missile;
    int X, Y, Damage, HitPoints;
};

class FightTest : public LateBossTest {
protected:
    // Puts the shots and missiles of Hits that come before frame Frame.
    template <size_t N>
    void PutHits(const THitCase (&Hits)[N], int Frame) {
        for (const THitCase& h : Hits)
            if (h.Frame == Frame) {
                if (h.Missile)
                    PutMissile(0, h.X, h.Y, h.Damage);
                else
                    PutShot(h.X, h.Y, h.Damage);
            }
    }
    // The health a 1 x 1 player at (X, Y) loses in the frame Step runs (on a copy of the boss, with no
    // weapon, missile or explosion pool); the player, the random state and the sounds are put back.
    int LossAt(int x, int y, const std::function<void()>& Step) {
        const TPlayerState Saved = Player;
        const uint32_t SavedRandom = RandomState;
        const size_t SavedSounds = Sounds.size();
        PlacePlayer(x, y, 1, 1);
        Player.Health = 100000;
        Player.Hurt = false;
        Step();
        const int Lost = 100000 - Player.Health;
        EXPECT_EQ(Player.Hurt, Lost != 0) << "hurt with the health taken, at (" << x << ", " << y << ")";
        Player = Saved;
        RandomState = SavedRandom;
        Sounds.resize(SavedSounds);
        return Lost;
    }
    // The frame Step runs hurts Damage on Box: at its top-left and bottom-right pixels, and not on the
    // pixels just outside them. An empty box hurts nowhere (probed at Near).
    void ExpectContactBox(const std::function<void()>& Step, const TArea& Box, int Damage, const TArea& Near = {}) {
        if (Box.W <= 0 || Box.H <= 0) {
            for (int dx : {0, Near.W / 2, Near.W - 1})
                for (int dy : {0, Near.H / 2, Near.H - 1})
                    EXPECT_EQ(LossAt(Near.X + dx, Near.Y + dy, Step), 0) << "no box, at +" << dx << ", +" << dy;
            return;
        }
        struct TProbe {
            const char* Where;
            int X, Y, Loss;
        };
        const int R = Box.X + Box.W - 1, B = Box.Y + Box.H - 1;
        const TProbe Probes[] = {
            {"top left", Box.X, Box.Y, Damage}, {"bottom right", R, B, Damage}, {"left of it", Box.X - 1, Box.Y, 0},
            {"above it", Box.X, Box.Y - 1, 0},  {"right of it", R + 1, B, 0},   {"below it", R, B + 1, 0},
        };
        for (const TProbe& p : Probes) EXPECT_EQ(LossAt(p.X, p.Y, Step), p.Loss) << Box << " " << p.Where;
    }
};

}  // namespace fight_fixture_c
