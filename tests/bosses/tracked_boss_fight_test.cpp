// The tracked boss's fight played from its spawn to its wreck: a whole attack cycle facing left while
// it rolls after the player, the turn of its upper body, a cycle facing right, the two alternating
// hit boxes, the pictures, the health report, the death and the burning wreck.
#include <gtest/gtest.h>

#include <vector>

#include "bosses/tracked_boss.h"
#include "fight_fixture_b.h"

namespace {

using namespace fight_fixture_b;

constexpr int W0 = 240, H0 = 160, Frames0 = 5, Delay0 = 2;  // the upper body, frames 0 (left) to 4 (right)
constexpr int W1 = 260, H1 = 120, Frames1 = 4;              // the base
constexpr int SY = 100;

class TracksFightTest : public FightTest {
protected:
    void SetUp() override {
        FightTest::SetUp();
        WriteBossSet("bosstracks", "btfight", {{W0, H0, Frames0, Delay0}, {W1, H1, Frames1, 1}});
        Boss = Make<TBossTracks>();
    }
    void TearDown() override {
        Boss->Reset();
        FightTest::TearDown();
    }
    TBossTracksSlot& S() { return Boss->Slots[0]; }
    TProbe Probe() {
        return {[this] { Boss->Process(CamX, SY); }, [this] { return S().HitPoints; },
                [this] {
                    const TBossTracksSlot k = S();
                    const int h = boss4::Report.BossHealth;
                    return std::function<void()>([=, this] {
                        S() = k;
                        boss4::Report.BossHealth = h;
                    });
                }};
    }
    THitArea Upper() { return {S().X + 90, S().Y - 88, W0 - 180, H0 - 64}; }
    THitArea Base() { return {S().X + 30, S().Y + 30, W1 - 60, H1 - 60}; }
    // Both boxes in the next two frames (the toggle's phase decides which comes first), then the two
    // frames run.
    void ExpectBoxes(const char* where) {
        for (int n = 0; n < 2; ++n) {
            SCOPED_TRACE(std::string(where) + (S().BoxToggle % 2 ? ": base" : ": upper body"));
            EXPECT_EQ(BoxMismatch(Probe(), S().BoxToggle % 2 ? Base() : Upper()), "");
            Run(*Boss, 1, nullptr, nullptr, CamX, SY);
        }
    }
    // One attack cycle facing one side: every shot and missile against the cycle's three windows,
    // each from where the boss stood after its roll; X moves Step a frame.
    void ExpectCycle(bool right, int step) {
        std::vector<TShotLog> shots, want;
        std::vector<TMissileLog> missiles, wantMissiles;
        for (int c = 1; c <= 1000; ++c) {
            ASSERT_EQ(S().CycleCounter, c - 1);
            const int x = S().X + step, y = S().Y;
            const uint32_t before = RandomState;
            Run(*Boss, 1, &shots, &missiles, CamX, SY);
            ASSERT_EQ(S().X, x) << c;
            if (c >= 100 && c <= 300 && c % 8 == 1)
                want.push_back(right ? TShotLog{x + 214, y - 18, 8, 0, 7, 5, 4, 4, 4, 4}
                                     : TShotLog{x + 10, y - 18, -8, 0, 7, 5, 4, 4, 4, 4});
            if (c >= 400 && c <= 600 && c % 4 == 1) {
                const uint32_t after = RandomState;
                RandomState = before;
                const int s = Random(2) == 1 ? -1 : 1;
                const int a = Random(8);
                const int b = Random(3);
                RandomState = after;
                want.push_back(right ? TShotLog{x + 154, y - 48, a + 8, (b + 1) * s, 1, 10, 4, 4, 8, 8}
                                     : TShotLog{x + 64, y - 48, -(a + 8), (b + 1) * s, 1, 10, 4, 4, 8, 8});
            }
            if (c >= 700 && c <= 900 && c % 32 == 1)
                wantMissiles.push_back(right ? TMissileLog{x + 186, y - 106, 8, 10}
                                             : TMissileLog{x + 20, y - 106, 24, 10});
        }
        EXPECT_EQ(shots, want);
        EXPECT_EQ(missiles, wantMissiles);
        EXPECT_EQ(OfImage(want, 7).size(), 25u);
        EXPECT_EQ(OfImage(want, 1).size(), 50u);
        EXPECT_EQ(wantMissiles.size(), 7u);
        EXPECT_EQ(S().CycleCounter, 0);
    }

    std::unique_ptr<TBossTracks> Boss;
    // The camera, moved along as the boss rolls.
    int CamX = 2300;
};

TEST_F(TracksFightTest, TheFightFromSpawnToWreck) {
    Boss->Spawn(2640, 400, 5);
    EXPECT_EQ(Music, std::vector<int>{6});
    EXPECT_TRUE(boss4::Report.BossActive);
    Player.Health = 100;
    // Far left: it faces left and rolls after the player, the base playing forward.
    PlacePlayer(2640 - 400, 1000, 20, 40);
    const int BaseAfter[6] = {1, 2, 3, 0, 1, 2};
    for (int n = 0; n < 6; ++n) {
        const int x = S().X, f0 = S().Frame[0], f1 = S().Frame[1];
        if (n == 0) { EXPECT_EQ(BoxMismatch(Probe(), Upper()), "") << "its first box is the upper body's"; }
        Clear();
        Run(*Boss, 1, nullptr, nullptr, CamX, SY);
        EXPECT_EQ(S().X, x - 1);
        EXPECT_EQ(S().Frame[0], 0);
        EXPECT_EQ(S().Frame[1], BaseAfter[n]) << n;
        // The upper body 120 above the base, both drawn before the roll.
        EXPECT_TRUE(Shows(x - CamX + 5, 400 - 120 - SY + 5, 0, f0)) << n;
        EXPECT_TRUE(Shows(x - CamX, 400 - 120 - SY, 0, f0)) << "its top left corner " << n;
        EXPECT_EQ(At(x - CamX + 5, 400 - 120 - SY - 1), Background) << n;
        EXPECT_EQ(At(x - CamX - 1, 400 - 120 - SY + 5), Background) << n;
        EXPECT_TRUE(Shows(x - CamX + 5, 400 - SY + H1 - 5, 1, f1)) << n;
        EXPECT_EQ(boss4::Report.BossHealth, 7000);
    }
    // Not chasing at 150 left of X: it stands.
    PlacePlayer(S().X - 150, 1000, 20, 40);
    const int still = S().X;
    Run(*Boss, 3, nullptr, nullptr, CamX, SY);
    EXPECT_EQ(S().X, still);
    EXPECT_FALSE(S().Chasing);
    ExpectBoxes("facing left");

    // A whole cycle facing left, rolling left after a player who keeps 400 ahead.
    Boss->Slots[0].CycleCounter = 0;
    PlacePlayer(1000, 1000, 20, 40);
    ExpectCycle(false, -1);

    // The player past the upper body's right edge: it turns, a frame every 2, neither rolling nor
    // firing while it turns; a player between X - 50 and X + W0 holds it mid-turn.
    CamX = S().X - 340;
    PlacePlayer(S().X + W0 + 1, 1000, 20, 40);
    S().FrameTimer[0] = 0;
    S().CycleCounter = 103;  // a level shot due in the turn's second frame, and in the hold
    const int xt = S().X, base0 = S().Frame[1];
    std::vector<TShotLog> turning;
    const int TurnAfter[3] = {0, 1, 1};
    for (int n = 0; n < 3; ++n) {
        Run(*Boss, 1, &turning, nullptr, CamX, SY);
        EXPECT_EQ(S().Frame[0], TurnAfter[n]) << n;
    }
    PlacePlayer(S().X + W0, 1000, 20, 40);
    Run(*Boss, 10, &turning, nullptr, CamX, SY);
    EXPECT_EQ(S().Frame[0], 1);
    EXPECT_EQ(S().X, xt);
    EXPECT_EQ(S().Frame[1], base0);
    EXPECT_EQ(turning.size(), 0u) << "nothing fired mid-turn";
    PlacePlayer(S().X + W1 + 101, 1000, 20, 40);
    const int TurnRest[5] = {2, 2, 3, 3, 4};
    for (int n = 0; n < 5; ++n) {
        const int f0 = S().Frame[0];
        Clear();
        Run(*Boss, 1, nullptr, nullptr, CamX, SY);
        EXPECT_EQ(S().Frame[0], TurnRest[n]) << n;
        EXPECT_TRUE(Shows(xt - CamX + 5, 400 - 120 - SY + 5, 0, f0)) << n;
    }
    EXPECT_EQ(S().X, xt + 1) << "rolling right from the frame it faces right";
    EXPECT_EQ(S().Frame[1], (base0 + 3) % 4) << "the base playing backward, wrapping below 0";
    // Rolling only past 100 right of the base.
    PlacePlayer(S().X + W1 + 100, 1000, 20, 40);
    Run(*Boss, 2, nullptr, nullptr, CamX, SY);
    EXPECT_EQ(S().X, xt + 1);
    ExpectBoxes("facing right");

    // A whole cycle facing right, rolling right.
    S().CycleCounter = 0;
    PlacePlayer(S().X + 2000, 1000, 20, 40);
    ExpectCycle(true, 1);
    EXPECT_EQ(Player.Health, 100);

    CamX = S().X - 340;
    // Contact costs 5 a frame; a missile on the base alone hits only in a base frame.
    PlacePlayer(S().X + 2000, 1000, 20, 40);
    if (S().BoxToggle % 2) Run(*Boss, 1, nullptr, nullptr, CamX, SY);
    const THitArea base = Base();
    PutMissile(0, base.X + 40, base.Y + 20, 20);
    Run(*Boss, 1, nullptr, nullptr, CamX, SY);
    EXPECT_EQ(S().HitPoints, 7000) << "an upper-body frame";
    const int x = S().X, f0 = S().Frame[0];
    Clear();
    Run(*Boss, 1, nullptr, nullptr, CamX, SY);
    EXPECT_EQ(S().HitPoints, 6980);
    EXPECT_TRUE(Shows(x - CamX + 5, 400 - 120 - SY + 5, 0, f0, true)) << "drawn in the flash in the frame of the hit";
    EXPECT_EQ(S().Variant, 1);
    EXPECT_EQ(boss4::Report.BossHealth, 6980);
    PlacePlayer(Upper().X, Upper().Y, 2, 2);
    Run(*Boss, 1, nullptr, nullptr, CamX, SY);
    EXPECT_EQ(Player.Health, 95);

    // Its death: two bursts and the score once; then a wreck that neither turns, rolls, fires nor
    // is hit, bursts three times every 30 frames and keeps reporting its health.
    PlacePlayer(S().X + 2000, 1000, 20, 40);
    S().HitPoints = 10;
    S().CycleCounter = 99;  // the wreck's frames run through the level shots' window
    Player.Score = 0;
    const THitArea last = S().BoxToggle % 2 ? Base() : Upper();
    PutShot(last.X + 10, last.Y + 10, 15);
    Explode->Reset();
    RefExplode->Reset();
    uint32_t before = RandomState;
    const int wx = S().X, wy = S().Y;
    Run(*Boss, 1, nullptr, nullptr, CamX, SY);
    uint32_t after = RandomState;
    RandomState = before;
    const int a = Random(50), b = Random(50);
    RefExplode->AddExplosion(last.X + 10 - b, last.Y + 10 - a, 0, 0, 5, 0);
    RefExplode->Burst(wx + 50, wy, 2);
    RefExplode->Burst(wx + 60, wy - 80, 1);
    RandomState = after;
    EXPECT_EQ(Player.Score, 21000);
    EXPECT_EQ(S().Wrecked, 1);
    EXPECT_EQ(boss4::Report.BossHealth, -5);
    EXPECT_TRUE(S().Active);
    EXPECT_EQ(Boss->Count, 1);
    const int w0 = S().Frame[0], w1 = S().Frame[1];
    PlacePlayer(wx - 1000, 1000, 20, 40);
    std::vector<TShotLog> shots;
    std::vector<TMissileLog> missiles;
    for (int n = 2; n <= 95; ++n) {
        if (n == 10) {
            EXPECT_EQ(NoBoxAt(Probe(), {{wx + 130, wy + 60}, {wx + 120, wy - 40}, {0, 0}}), "") << "the wreck";
        }
        boss4::Report.BossHealth = 123;
        before = RandomState;
        Clear();
        Run(*Boss, 1, &shots, &missiles, CamX, SY);
        after = RandomState;
        ASSERT_EQ(boss4::Report.BossHealth, -5) << n;
        EXPECT_TRUE(Shows(wx - CamX + 5, wy - 120 - SY + 5, 0, w0, n <= 4)) << n;
        if (n % 30 == 0) {
            RandomState = before;
            RefExplode->Burning = true;
            RefExplode->Burst(wx + 8, wy + 12, 0);
            RefExplode->Quiet = true;
            RefExplode->Burst(wx + 110, wy + 12, 0);
            RefExplode->Quiet = true;
            RefExplode->Burst(wx + 60, wy - 70, 0);
            RandomState = after;
        }
    }
    ExpectSameEffects();
    EXPECT_EQ(S().X, wx);
    EXPECT_EQ(S().Frame[0], w0);
    EXPECT_EQ(S().Frame[1], w1);
    EXPECT_EQ(S().CycleCounter, 194);
    EXPECT_EQ(Player.Score, 21000);
    EXPECT_EQ(shots.size(), 0u);
    EXPECT_EQ(missiles.size(), 0u);
}

}  // namespace
