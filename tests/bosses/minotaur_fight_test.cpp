// A whole minotaur fight from its spawn at the right screen edge to its wreck: the walk in with homing
// missiles over its head, a charge to the screen edge with its dust, the turn at a player behind, the
// walk the other way, the rear-up into a shooting spell, a killing shot that lets the spell run to the
// end of its cycle, the lowering, and the death from walking into the burning wreck, each frame held
// against what the screen shows.
#include <gtest/gtest.h>

#include <functional>

#include "bosses/minotaur.h"
#include "enemies/enemy_missile.h"
#include "fight_fixture_a.h"

namespace {

using namespace fight_fixture_a;

constexpr int ScrollX = 700, ScrollY = 300;
// Images 0 charge, 1 dying, 2 shooting (a cycle of 10 frames), 3 rear up, 4 turn, 5 walk (20 frames, so
// that walk frame 18 comes round).
constexpr TBossImage Charge{200, 160, 4, 1}, Dying{200, 160, 3, 2}, Shooting{160, 160, 5, 2}, Rear{160, 176, 3, 1},
    Turning{180, 160, 4, 1}, Walking{180, 160, 20, 1};

class MinotaurFightTest : public FightTest {
protected:
    void SetUp() override {
        FightTest::SetUp();
        WriteBossSet("minotaur.spr", {Charge, Dying, Shooting, Rear, Turning, Walking});
        MapScrollX = ScrollX;
        MapScrollY = ScrollY;
        Missiles = std::make_unique<TEHomingMissile>(&DXDraw, Explode.get());
        Missiles->Weapon = Weapon.get();
        Missiles->LoadSprites(Path);
        Boss = Make<TMinotaur>();
        Boss->EHomingMissile = Missiles.get();
        Player.Health = 100000;
        Player.Score = 0;
    }
    void TearDown() override {
        boss2a::Report.BossActive = false;
        boss2a::Report.BossHealth = 1;
        BossTest::TearDown();
    }
    TMinotaurSlot& S() { return Boss->Slots[0]; }
    void PlayerCentredAt(int cx, int cy) { PlacePlayer(cx - 20, cy - 25, 40, 50); }
    // A state of the generator whose next Random(2) gives Want.
    static uint32_t StateGiving(int want) {
        for (uint32_t s = 1;; ++s) {
            RandomState = s;
            if (Random(2) == want) return s;
        }
    }

public:
    struct TMissileSeen {
        int Frame, X, Y, Heading, Damage;
        bool operator==(const TMissileSeen&) const = default;
    };
    // The missiles launched since the last call, taken out of their pool.
    void TakeMissiles(int p, std::vector<TMissileSeen>& into) {
        for (auto& m : Missiles->Slots)
            if (m.Active) {
                into.push_back({p, m.X, m.Y, m.Direction, m.Damage});
                m.Active = false;
                Missiles->Count -= 1;
            }
    }
    std::unique_ptr<TEHomingMissile> Missiles;
    std::unique_ptr<TMinotaur> Boss;
};

std::ostream& operator<<(std::ostream& os, const MinotaurFightTest::TMissileSeen& m) {
    return os << "frame " << m.Frame << " at (" << m.X << ", " << m.Y << ") heading " << m.Heading << " damage "
              << m.Damage;
}

TEST_F(MinotaurFightTest, AWholeFightFromTheScreenEdgeToTheBurningWreck) {
    const TLook LCharge = LookOf(0, Charge), LDying = LookOf(1, Dying), LShooting = LookOf(2, Shooting),
                LRear = LookOf(3, Rear), LTurn = LookOf(4, Turning), LWalk = LookOf(5, Walking);
    // Spawned at (700 + 640, 562) walking left 1 a frame. After 180 walking frames, on walk frame 18 (its
    // 198th frame), the choice: a charge at 5 a frame (stepped in the same frame), its image held on its
    // last frame until the screen's left edge and played back, the walk going on from frame 3; later a
    // rear-up into the shooting spell, lowered back to walk frame 4.
    const std::vector<TRun> runs = {
        {"walk in", LWalk, 198, Seq(0, 19), true, false, 1340, -1, 562, 0},
        {"charge", LCharge, 91, Seq(1, 2) + std::vector<int>(87, 3) + Seq(2, 1), false, false, 1137, -5, 562, 0},
        {"walk", LWalk, 3, Seq(3, 5), false, false, 682, -1, 562, 0},
        {"turn right", LTurn, 3, Seq(1, 3), false, false, 679, 0, 562, 0},
        {"turn right, mirrored", LTurn, 2, Seq(2, 1), false, true, 679, 0, 562, 0},
        {"walk right", LWalk, 178, Seq(0, 19), true, true, 679, 1, 562, 0},
        {"rear up", LRear, 2, Seq(1, 2), false, true, 857, 0, 562, 0},
        {"shoot", LShooting, 37, {0, 1, 1, 2, 2, 3, 3, 4, 4, 0}, true, true, 857, 0, 562, 0},
        {"lower", LRear, 2, Seq(2, 1), false, true, 857, 0, 562, 0},
        {"walk right", LWalk, 1, {4}, false, true, 857, 0, 562, 0},
        {"dying, then the wreck", LDying, 101, {0, 1, 1, 2}, false, true, 857, 0, 562, 0},
    };
    int killFrom = 0;
    uint32_t beforeKill = 0;
    const std::map<int, std::function<void()>> script = {
        // Far to its left, well below it.
        {1, [&] { PlayerCentredAt(760, 900); }},
        {198, [&] { RandomState = StateGiving(0); }},
        // Behind it, after its first missile of the new walk.
        {292, [&] { PlayerCentredAt(1000, 900); }},
        {475, [&] { RandomState = StateGiving(1); }},
        {500, [&] { S().HitPoints = 3; }},
        // In the shooting box (X + 44, Y + 48, 72, 80).
        {510,
         [&] {
             killFrom = Explode->Count;
             beforeKill = RandomState;
             PutShot(920, 630, 10);
         }},
    };
    EXPECT_FALSE(boss2a::Report.BossActive);
    EXPECT_EQ(boss2a::Report.BossHealth, 1);
    Boss->Spawn(ScrollX + 640, 562, 1, 10);
    EXPECT_TRUE(boss2a::Report.BossActive);
    EXPECT_EQ(Music, std::vector<int>{6});

    std::vector<TShotSeen> shots;
    std::vector<TMissileSeen> missiles;
    PlayFight(
        runs, script, {510, 511, 512, 513}, ScrollX, ScrollY, [&] { Boss->Process(ScrollX, ScrollY); },
        [&](int p) {
            TakeShots(p, shots);
            TakeMissiles(p, missiles);
            EXPECT_TRUE(boss2a::Report.BossActive);
            ASSERT_EQ(boss2a::Report.BossHealth, p < 500 ? 5000 : p < 510 ? 3 : -7) << p;
            // It scores only once it is back to walking.
            ASSERT_EQ(Player.Score, p < 517 ? 0 : 15000) << p;
        });

    // Missiles on the second walking frame and every 24 after, from over its head: facing left from
    // (X + 50, Y - 8) on heading 28, facing right from (X + 30, Y - 8) on heading 4, X before its step.
    std::vector<TMissileSeen> wantMissiles;
    for (int n = 2; n <= 194; n += 24) wantMissiles.push_back({n, 1341 - n + 50, 554, 28, 10});
    wantMissiles.push_back({291, 681 + 50, 554, 28, 10});
    for (int i = 22; i <= 166; i += 24) wantMissiles.push_back({298 + i, 679 + i + 30, 554, 4, 10});
    EXPECT_EQ(missiles, wantMissiles);
    // The shooting spell's shots on its frames 1 and 25, from (X + 90, Y + 73) facing right, 6 a frame.
    EXPECT_EQ(shots, (std::vector<TShotSeen>{{477, 947, 635, 6, 0, 4, 10}, {501, 947, 635, 6, 0, 4, 10}}));

    // A dust puff every 4 frames of the charge behind its feet (X + 8, Y + 140), drifting right and up.
    std::vector<std::vector<int>> dust, wantDust;
    for (int i = 0; i < killFrom; ++i) {
        const TParticle& e = Explode->Entries[i];
        if (e.Anim == 6) dust.push_back({e.X, e.Y, e.DX, e.DY});
    }
    for (int c = 1; c <= 92; c += 4) wantDust.push_back({1142 - 5 * c + 8, 702, 1, -1});
    EXPECT_EQ(dust, wantDust);

    // The killing shot's spark; the large burst at (X, Y + 48) once it walks; the burning burst at (X + 8,
    // Y + 12) every 30 frames counted from the killing one.
    RandomState = beforeKill;
    HitSpark(RefExplode.get(), 920, 630);
    RefExplode->Burst(857, 610, 2);
    for (int n = 0; n < 3; ++n) {
        RefExplode->Burning = true;
        RefExplode->Burst(865, 574, 0);
    }
    ASSERT_EQ(Explode->Count - killFrom, RefExplode->Count);
    for (int i = 0; i < RefExplode->Count; ++i) {
        const TParticle &a = Explode->Entries[killFrom + i], &b = RefExplode->Entries[i];
        EXPECT_EQ(std::vector<int>({a.X, a.Y, a.DX, a.DY, a.Anim, a.Delay}),
                  std::vector<int>({b.X, b.Y, b.DX, b.DY, b.Anim, b.Delay}))
            << "particle " << i;
    }
    EXPECT_EQ(S().BurnTimer, 19);  // 109 burning frames from the killing one
}

}  // namespace
