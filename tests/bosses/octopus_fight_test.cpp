// The octopus's fight played from its spawn to its wreck: 200 walking frames, a volley, 200 more, the
// rear-up into the big attack with its shake, rings and missile pairs, the settle, a turn round, a
// volley to the right, and a death while walking that rears up before the collapse; every box, shot,
// picture and burst on the way.
#include <gtest/gtest.h>

#include <vector>

#include "bosses/octopus.h"
#include "fight_fixture_b.h"

namespace {

using namespace fight_fixture_b;

enum { Walking = 0, Turning = 1, Firing = 2, Attacking = 3, Dying = 4 };

constexpr TImage Walk{300, 200, 4, 1}, Turn{280, 220, 6, 1}, Volley{320, 200, 4, 1}, Attack{290, 230, 2, 1},
    Die{310, 180, 5, 2};
constexpr int DeathBase = 150;
constexpr int OY = 140, SY = 40;

// The ring of the big attack, in the order it is thrown.
constexpr int Ring[24][4] = {{52, 45, -4, -4}, {212, 45, 4, -4}, {60, 60, -5, -4}, {204, 60, 5, -4}, {72, 70, -5, -3},
                             {192, 70, 5, -3}, {36, 80, -6, -2}, {228, 80, 6, -2}, {48, 84, -6, -1}, {216, 84, 6, -1},
                             {60, 88, -6, 0},  {204, 88, 6, 0},  {36, 115, -6, 2}, {228, 115, 6, 2}, {48, 111, -6, 1},
                             {216, 111, 6, 1}, {60, 107, -6, 0}, {204, 107, 6, 0}, {52, 148, -4, 4}, {212, 148, 4, 4},
                             {60, 133, -5, 4}, {204, 133, 5, 4}, {72, 123, -5, 3}, {192, 123, 5, 3}};
// The volley's fan of four, facing left and facing right.
constexpr int FanLeft[4][4] = {{90, 10, -6, -3}, {60, 60, -6, -2}, {60, 120, -6, 2}, {90, 170, -6, 3}};
constexpr int FanRight[4][4] = {{165, 10, 6, -3}, {180, 60, 6, -2}, {180, 120, 6, 2}, {165, 170, 6, 3}};

class OctoFightTest : public FightTest {
protected:
    void SetUp() override {
        FightTest::SetUp();
        WriteBossSet("octonorm", "octfn", {Walk, Turn, Volley, Attack});
        WriteBossSet("octodie", "octfd", {Die}, DeathBase);
        Boss = Make<TOcto>();
    }
    void TearDown() override {
        Boss->Reset();
        FightTest::TearDown();
    }
    TOctoSlot& S() { return Boss->Slots[0]; }
    TProbe Probe() {
        return {[this] { Boss->Process(CamX(), SY); }, [this] { return S().HitPoints; },
                [this] {
                    const TOctoSlot k = S();
                    const int h = boss5::Report.BossHealth;
                    return std::function<void()>([=, this] {
                        S() = k;
                        boss5::Report.BossHealth = h;
                    });
                }};
    }
    // The camera keeps the drawing origin 100 px into the screen.
    int CamX() { return S().X - 100; }
    // One frame, the player's centre kept on the walking octopus's so that it does not turn.
    void Frame(std::vector<TShotLog>* shots = nullptr, std::vector<TMissileLog>* missiles = nullptr,
               bool follow = true) {
        if (follow) PlacePlayer(S().X + 60 + Walk.W / 2 - 20, 3000, 40, 60);
        Clear();
        Run(*Boss, 1, shots, missiles, CamX(), SY);
    }
    // A random state whose next Random(2) gives Coin.
    static uint32_t StateFor(int coin) {
        for (uint32_t r = 1;; ++r) {
            RandomState = r;
            if (Random(2) == coin) return r;
        }
    }
    // 200 walking frames at 2 px a frame, the walk's 4 frames looping, then the attack choice on
    // walk frame 1 with Random(2) giving Coin.
    void WalkToChoice(int coin, bool right) {
        const int WalkAfter[4] = {1, 2, 3, 0};
        for (int n = 1; n <= 200; ++n) {
            const int x = S().X, f = S().Frame[Walking];
            if (n == 3) {
                EXPECT_EQ(BoxMismatch(Probe(), {x + 120, OY + 40, Walk.W - 120, Walk.H - 80}), "") << "walking";
            }
            Frame();
            ASSERT_EQ(S().State, Walking) << n;
            ASSERT_EQ(S().X, x + (right ? 2 : -2)) << n;
            ASSERT_EQ(S().Frame[Walking], WalkAfter[(n - 1) % 4]) << n;
            if (n <= 4) {
                // Drawn 60 px right of its origin, mirrored facing right.
                EXPECT_TRUE(Shows(100 + 60, OY - SY, 0, right ? Walk.Frames - 1 - f : f)) << n;
                EXPECT_EQ(At(100 + 60 - 1, OY - SY + 5), Background) << n;
                EXPECT_EQ(At(100 + 60 + 5, OY - SY - 1), Background) << n;
            }
        }
        EXPECT_EQ(S().WalkTimer, 200);
        RandomState = StateFor(coin);
    }
    // The rest of a volley of 100 frames begun in the choice frame: a fan of 4 at each end of the
    // volley's 4 frames, then the walk again at its frame 0.
    void ExpectVolley(bool right) {
        std::vector<TShotLog> shots, want;
        const int x = S().X;
        ASSERT_EQ(S().VolleyTimer, 1);
        for (int v = 2; v <= 100; ++v) {
            if (v == 2) {
                EXPECT_EQ(BoxMismatch(Probe(), {x + 104, OY + 40, Volley.W - 88, Volley.H - 80}), "") << "volley";
            }
            const int f = S().Frame[Firing];
            Frame(&shots);
            if (v == 2) {
                EXPECT_TRUE(Shows(100 + 60, OY - SY, 2, right ? Volley.Frames - 1 - f : f))
                    << "the volley shifted as the walk";
                EXPECT_EQ(At(100 + 60 - 1, OY - SY + 5), Background);
            }
            ASSERT_EQ(S().State, v < 100 ? Firing : Walking) << v;
            ASSERT_EQ(S().X, x);
            if (v < 100) { ASSERT_EQ(S().Frame[Firing], v % 4) << v; }
            if (v % 4 == 0)
                for (const auto& f : right ? FanRight : FanLeft)
                    want.push_back({x + f[0], OY + f[1], f[2], f[3], 5, 15, 4, 4, 8, 8});
        }
        EXPECT_EQ(shots, want);
        EXPECT_EQ(want.size(), 100u);
        EXPECT_EQ(S().Frame[Walking], 0);
        EXPECT_EQ(S().VolleyTimer, 0);
    }

    std::unique_ptr<TOcto> Boss;
};

TEST_F(OctoFightTest, TheFightFromSpawnToWreck) {
    Boss->Spawn(2000, OY, 2, 1);
    EXPECT_EQ(Music, std::vector<int>{6});
    EXPECT_TRUE(boss5::Report.BossActive);
    EXPECT_FALSE(S().Reverse) << "it starts facing left";
    Player.Health = 100;

    // Walking, then a volley to the left in the choice frame.
    WalkToChoice(0, false);
    const int x0 = S().X;
    Frame();
    EXPECT_EQ(S().X, x0 - 2) << "the walk's step in the choice frame";
    ASSERT_EQ(S().State, Firing);
    EXPECT_EQ(S().Frame[Firing], 1) << "the volley's first frame runs in the choice frame";
    EXPECT_EQ(S().WalkTimer, 0);
    ExpectVolley(false);
    EXPECT_EQ(boss5::Report.BossHealth, 8000);

    // 200 more walking frames, then the rear-up: image 1 forward to frame 4, then the big attack.
    WalkToChoice(1, false);
    std::vector<TShotLog> shots, wantShots;
    std::vector<TMissileLog> missiles, wantMissiles;
    int rings = 0, pairs = 0;
    const int RearAfter[4] = {1, 2, 3, 4};
    for (int n = 0; n < 4; ++n) {
        const int f = S().Frame[Turning];
        if (n == 1) {
            EXPECT_EQ(BoxMismatch(Probe(), {S().X + 60, OY + 50, Turn.W - 120, Turn.H - 100}), "") << "rearing up";
        }
        Frame(&shots, &missiles, false);
        EXPECT_EQ(S().Frame[Turning], RearAfter[n]) << n;
        EXPECT_EQ(S().State, n < 3 ? Turning : Attacking) << n;
        if (n > 0) {
            EXPECT_TRUE(Shows(100, OY - SY, 1, f)) << "drawn without the walk's shift " << n;
            EXPECT_EQ(At(99, OY - SY + 5), Background) << n;
        }
    }
    EXPECT_FALSE(S().Reverse);

    // The big attack: 200 frames shaking by Random(4), Random(3); 7 rings and 5 missile pairs, each
    // in its own frame.
    const int xa = S().X;
    for (int a = 1; a <= 200; ++a) {
        SCOPED_TRACE("attack frame " + std::to_string(a));
        if (a == 2) {
            EXPECT_EQ(BoxMismatch(Probe(), {xa + 60, OY + 50, Attack.W - 120, Attack.H - 100}), "") << "attacking";
        }
        if (a > 1) {
            shots.clear();
            missiles.clear();
            const uint32_t before = RandomState;
            const int sx = S().ShakeX, sy = S().ShakeY;
            const int cam = CamX();
            Frame(&shots, &missiles, false);
            const uint32_t after = RandomState;
            RandomState = before;
            if (a < 200) {
                EXPECT_EQ(S().ShakeX, Random(4));
                EXPECT_EQ(S().ShakeY, Random(3));
            }
            RandomState = after;
            EXPECT_TRUE(Shows(xa + sx - cam + 3, OY + sy - SY + 3, 3, 0)) << "drawn at last frame's shake";
        }
        // The first frame ran with the rear-up above.
        wantShots.clear();
        wantMissiles.clear();
        if (a % 32 == 1)
            for (const auto& r : Ring) wantShots.push_back({xa + r[0], OY + r[1], r[2], r[3], 7, 5, 4, 4, 8, 8});
        if (a % 48 == 1) {
            wantMissiles.push_back({xa + 82, OY - 8, 0, 10});
            wantMissiles.push_back({xa + 160, OY - 8, 0, 10});
        }
        EXPECT_EQ(shots, wantShots);
        EXPECT_EQ(missiles, wantMissiles);
        rings += a % 32 == 1;
        pairs += a % 48 == 1;
    }
    EXPECT_EQ(rings, 7);
    EXPECT_EQ(pairs, 5);
    // Settled: back in image 1 at frame 4, unshaken, playing it back to 0 in the same facing.
    EXPECT_EQ(S().State, Turning);
    EXPECT_EQ(S().Frame[Turning], 4);
    EXPECT_EQ(S().ShakeX + S().ShakeY, 0);
    const int SettleAfter[4] = {3, 2, 1, 0};
    for (int n = 0; n < 4; ++n) {
        Frame(nullptr, nullptr, false);
        EXPECT_EQ(S().Frame[Turning], SettleAfter[n]) << n;
        EXPECT_EQ(S().State, n < 3 ? Turning : Walking) << n;
    }
    EXPECT_FALSE(S().Reverse);
    EXPECT_EQ(S().X, xa);
    EXPECT_EQ(Player.Health, 100);

    // The player more than 64 px right of its centre: it turns round, image 1 forward to its end,
    // the facing flipped, then backward to 0 mirrored, and walks right.
    const int xt = S().X;
    PlacePlayer(xt - 2 + 60 + Walk.W / 2 + 65 - 20, 3000, 40, 60);
    const int TurnAfter[10] = {1, 2, 3, 4, 5, 4, 3, 2, 1, 0};
    for (int n = 0; n < 10; ++n) {
        Frame(nullptr, nullptr, false);
        EXPECT_EQ(S().Frame[Turning], TurnAfter[n]) << n;
        EXPECT_EQ(S().Reverse, n >= 5) << n;
        EXPECT_EQ(S().State, n < 9 ? Turning : Walking) << n;
    }
    EXPECT_EQ(S().X, xt - 2);
    EXPECT_EQ(S().Variant, 2);

    // Walking right, then a volley to the right.
    S().WalkTimer = 0;
    S().Frame[Walking] = 0;
    S().FrameTimer[Walking] = 0;
    WalkToChoice(0, true);
    Frame();
    ASSERT_EQ(S().State, Firing);
    ExpectVolley(true);

    // Killed while walking: it rears up (no box, the score held back) to frame 4 of image 1, then
    // collapses into the second set's wreck with two bursts and its points, and burns.
    Frame();
    Player.Score = 0;
    S().HitPoints = 10;
    const THitArea box{S().X + 120, OY + 40, Walk.W - 120, Walk.H - 80};
    PutShot(box.X + 20, box.Y + 20, 15);
    Explode->Reset();
    RefExplode->Reset();
    uint32_t before = RandomState;
    Frame(nullptr, nullptr, false);
    uint32_t after = RandomState;
    RandomState = before;
    {
        const int a = Random(50), b = Random(50);
        RefExplode->AddExplosion(box.X + 20 - b, box.Y + 20 - a, 0, 0, 5, 0);
    }
    RandomState = after;
    EXPECT_EQ(S().State, Turning);
    EXPECT_TRUE(S().TurningLeft) << "facing right it rears up as a turn to the left";
    EXPECT_EQ(S().Frame[Turning], 1);
    EXPECT_EQ(boss5::Report.BossHealth, -5);
    const int xd = S().X;
    for (int n = 2; n <= 4; ++n) {
        if (n == 3) {
            EXPECT_EQ(NoBoxAt(Probe(), {{xd + 60 + 80, OY + 50 + 60}, {xd + 120 + 90, OY + 100}}), "")
                << "rearing up dead";
        }
        Frame(nullptr, nullptr, false);
        EXPECT_EQ(S().State, Turning) << n;
        EXPECT_EQ(S().Frame[Turning], n) << n;
        EXPECT_EQ(Player.Score, 0) << n;
    }
    before = RandomState;
    Frame(nullptr, nullptr, false);
    after = RandomState;
    RandomState = before;
    RefExplode->Burst(xd + 80, OY + 20, 1);
    RefExplode->Burst(xd + 80, OY + 80, 2);
    RandomState = after;
    EXPECT_EQ(S().State, Dying);
    EXPECT_EQ(Player.Score, 24000);
    EXPECT_EQ(S().Frame[Turning], 0);
    // The wreck: "octodie.spr" image 0 playing 5 frames of 2 and holding the last, unmirrored,
    // without the walk's shift; a burning burst and two quiet ones every 30 frames.
    const int DieDrawn[10] = {0, 1, 1, 2, 2, 3, 3, 4, 4, 4};
    for (int n = 6; n <= 65; ++n) {
        before = RandomState;
        const int cam = CamX();
        Frame(nullptr, nullptr, false);
        after = RandomState;
        if (n - 6 < 10) { EXPECT_TRUE(Shows(xd - cam + 5, OY - SY + 5, 0, DieDrawn[n - 6], false, DeathBase)) << n; }
        if (n % 30 == 0) {
            RandomState = before;
            RefExplode->Burning = true;
            RefExplode->Burst(xd + 30, OY + 100, 0);
            RefExplode->Quiet = true;
            RefExplode->Burst(xd + 100, OY + 60, 0);
            RefExplode->Quiet = true;
            RefExplode->Burst(xd + 150, OY + 100, 0);
            RandomState = after;
        }
        ASSERT_EQ(boss5::Report.BossHealth, -5);
    }
    ExpectSameEffects();
    EXPECT_EQ(S().Frame[Dying], Die.Frames - 1);
    EXPECT_EQ(S().X, xd);
    EXPECT_EQ(Player.Score, 24000);
    EXPECT_TRUE(S().Active);
}

}  // namespace
