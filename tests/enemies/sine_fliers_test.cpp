// The sine-wave fliers: their wave tables, the wave height in boxes, drawing and effects, both
// flight directions and the mirroring rules, each kind's guns and their timing, the plane's slow
// entry, and each kind's death effects in their order of random draws.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <tuple>
#include <type_traits>

#include "enemies/sine_fliers.h"
#include "support/enemy_fixture.h"

namespace {

using namespace enemy_fixture;

// Sprite sizes in pixels, written into the test images by SetUp and used again as the full width
// and height from which HitBoxesRideTheWave subtracts. Changing one here moves the expected right
// and bottom edges of that kind's box.
constexpr int Ship1W = 128, Ship1H = 96;
constexpr int Ship2W = 160, Ship2H = 150;
constexpr int BeeW = 128, BeeH = 64;
constexpr int RocketW = 112, RocketH = 112;
constexpr int SpeederW = 200, SpeederH = 160;
constexpr int ZenW = 180, ZenH = 120;
// The plane needs at least six frames: it holds frame 4 until it has entered, and its test then
// expects it to come to rest on frame 5, PlaneFrames - 1.
constexpr int PlaneW = 160, PlaneH = 96, PlaneFrames = 6, PlaneDelay = 2;
constexpr int FishW = 64, FishH = 64;
constexpr int Frames = 4, Delay = 2;

// A phase where every kind's wave is well away from 0.
constexpr int32_t Phase = 100;

// Holds one pool of each kind beside the shared weapon, explosion and jewel pools. The tests about
// random effects run a kind from a fixed RandomState, set that state back, make the same draws
// through the Ref helpers and compare both the effects and the final state. Equal final states
// show that no draw was added or left out.
class FliersTest : public EnemyTest {
protected:
    // The sprite files are written before the first Make, because Make loads them at once. The
    // last WriteKind argument fits the debris images thrown in EachKindsDeath: 3 where images 0 to
    // 2 are used, 2 for the rocket man's 0 and 1, and 1 for the plane and the fish.
    void SetUp() override {
        EnemyTest::SetUp();
        WriteKind("ship1", Ship1W, Ship1H, Frames, Delay, 3);
        WriteKind("ship2", Ship2W, Ship2H, Frames, Delay, 3);
        WriteKind("beebot", BeeW, BeeH, Frames, Delay, 3);
        WriteKind("rocketman", RocketW, RocketH, Frames, Delay, 2);
        WriteKind("speeder", SpeederW, SpeederH, Frames, Delay, 3);
        // Delay 1 lets the zenbot's animation step in each Process call, which
        // TheZenbotsAnimationRunsBackAndForth relies on when it expects a new entry of the
        // sequence per call.
        WriteKind("zenbot", ZenW, ZenH, Frames, 1, 3);
        WriteKind("fplane", PlaneW, PlaneH, PlaneFrames, PlaneDelay, 1);
        WriteKind("flyfish", FishW, FishH, Frames, Delay, 1);
        Ship = Make<TShip1>();
        Ship2 = Make<TShip1>(2);
        Bee = Make<TBeeBot>();
        Rocket = Make<TRocketMan>();
        Speeder = Make<TSpeeder>();
        Zen = Make<TZenbot>();
        Plane = Make<TFplane>();
        Fish = Make<TFlyFish>();
    }
    // Builds a kind on the fixture's shared pools, so that its shots, debris and jewels land where
    // the tests count them. The caller owns the result, while the kind itself is handed plain
    // pointers to pools that the fixture owns.
    template <class Kind>
    std::unique_ptr<Kind> Make(int shipType = 1) {
        auto k = std::make_unique<Kind>(&DXDraw, Explode.get(), Jewel.get());
        k->Weapon = Weapon.get();
        // Set before LoadSprites, since the two ships have sprites of different sizes and Ship2 is
        // expected to spawn 160 wide instead of 128. For the other kinds the branch is discarded
        // at compile time, so they need no ShipType and the argument has no effect.
        if constexpr (std::is_same_v<Kind, TShip1>) k->ShipType = shipType;
        k->LoadSprites(Path);
        return k;
    }
    // Empties the enemy pools only. Weapon, Explode, Jewel, the player and RandomState keep what
    // they hold, so a test that loops over cases has to reset those itself where they matter.
    void ResetAll() {
        Ship->Reset();
        Ship2->Reset();
        Bee->Reset();
        Rocket->Reset();
        Speeder->Reset();
        Zen->Reset();
        Plane->Reset();
        Fish->Reset();
    }
    // Lets a table-driven test run a frame without knowing which kind its case spawned. After
    // ResetAll and one spawn, the other pools have no instance to act on.
    void ProcessAll(int sx = 0, int sy = 0) {
        Ship->Process(sx, sy);
        Ship2->Process(sx, sy);
        Bee->Process(sx, sy);
        Rocket->Process(sx, sy);
        Speeder->Process(sx, sy);
        Zen->Process(sx, sy);
        Plane->Process(sx, sy);
        Fish->Process(sx, sy);
    }
    // The height a flier has at a given phase, from its own kind's table. Spawn draws phases from
    // Random(1000), beyond the ship's period of 314 for instance, so the period goes along with
    // the table. Guns and boxes use the phase from before the frame's step, so the tests read it
    // before calling Process or undo the step afterwards.
    template <class Kind>
    static int32_t W(const Kind& k, int32_t phase) {
        return WaveValue(phase, k.WavePeriod, k.WaveTable);
    }
    // Puts the expected piece into RefExplode instead of Explode, with the kind's own debris
    // sprite, for ExpectSameEffects to compare. The position is in world coordinates and already
    // includes the wave height.
    template <class Kind>
    void RefDebris(const Kind& k, int x, int y, int dx, int dy, int image) {
        RefExplode->AddExplosion(x, y, dx, dy, -1, 0, k.DebrisSprite.get(), image);
    }
    // Costs one draw per jewel, made before the spawn. Three jewels in a row therefore take three
    // draws, and the order of the calls decides which jewel gets which type.
    void RefJewelAt(int x, int y) {
        const int32_t type = Random(5);
        RefJewel->Spawn(x, y, type);
    }
    // The step of a debris piece with a random sign, drawn as the kinds draw it.
    static std::pair<int, int> Signed(int across, int down, int lift) {
        // The draws stand in separate statements because C++ leaves the order of evaluation within
        // one expression open, and the order sign, across, down must match the kinds. With draws
        // of 0, 3 and 2, Signed(6, 5, 5) gives (-3, 7).
        const int32_t sign = Random(2) == 0 ? -1 : 1;
        const int32_t dx = Random(across);
        const int32_t dy = Random(down);
        return {sign * dx, dy + lift};
    }
    // Like Signed but without the sign draw: the piece has a fixed side, and the caller negates
    // the first value to throw it left. With draws of 1 and 4, Plain(4, 3, 8, 6) gives (4, 10), or
    // (-4, 10) on the left. The push keeps the sideways step away from 0.
    static std::pair<int, int> Plain(int across, int push, int down, int lift) {
        const int32_t dx = Random(across);
        const int32_t dy = Random(down);
        return {dx + push, dy + lift};
    }
    // Needs at least one shot in the pool, since a count of 0 would index entry -1. The callers
    // first check that the count is 1 or has just grown.
    const TEnemyShot& LastShot() const { return Weapon->EnemyShots[Weapon->EnemyShotCount - 1]; }

    // Both are TShip1 pools and differ in ShipType. Only Ship2 fires, so tests that want a ship
    // without shots use Ship.
    std::unique_ptr<TShip1> Ship, Ship2;
    std::unique_ptr<TBeeBot> Bee;
    std::unique_ptr<TRocketMan> Rocket;
    std::unique_ptr<TSpeeder> Speeder;
    std::unique_ptr<TZenbot> Zen;
    std::unique_ptr<TFplane> Plane;
    std::unique_ptr<TFlyFish> Fish;
};

TEST_F(FliersTest, EachKindBuildsItsWaveTable) {
    // Holds pointers to the WavePeriod fields, in the same order as the expected values below; the
    // two lists are matched by index, so a kind added to one must go into the same place in the
    // other.
    const std::pair<const char*, const int32_t*> periods[] = {
        {"ship", &Ship->WavePeriod},       {"bee", &Bee->WavePeriod},    {"rocket", &Rocket->WavePeriod},
        {"speeder", &Speeder->WavePeriod}, {"zenbot", &Zen->WavePeriod}, {"fplane", &Plane->WavePeriod},
        {"flyfish", &Fish->WavePeriod},
    };
    const int32_t expected[] = {314, 419, 314, 418, 418, 418, 635};
    for (size_t i = 0; i < std::size(periods); ++i) EXPECT_EQ(*periods[i].second, expected[i]) << periods[i].first;
    // The third zero, the end mark after it, and -1 beyond.
    const int32_t p = Fish->WavePeriod;
    // WavePeriod is itself the index of the zero that closes one full wave, so a table holds
    // period + 1 wave values, then the mark, then filler up to WaveTableSize.
    EXPECT_EQ(Fish->WaveTable[p], 0);
    EXPECT_EQ(Fish->WaveTable[p + 1], 65535);
    EXPECT_EQ(Fish->WaveTable[p + 2], -1);
    EXPECT_EQ(Fish->WaveTable[WaveTableSize - 1], -1);
    // The fish leaps 100 px either way.
    EXPECT_EQ(*std::max_element(Fish->WaveTable, Fish->WaveTable + p), 100);
    // Both searches stop before index p. Had they run on to p + 1, the end mark 65535 would have
    // been taken for the highest point of the wave.
    EXPECT_EQ(*std::min_element(Fish->WaveTable, Fish->WaveTable + p), -100);
}

// Spawns each kind from a known RandomState, then rewinds and repeats the draws in the expected
// order: phase first, then the fire timer for the kinds that have a random one. Swapped draws
// would show up as wrong values in the slot, and surplus ones as a different final state.
TEST_F(FliersTest, SpawnTakesTheKindsConstantsAndDrawsThePhaseFirst) {
    struct TCase {
        const char* Kind;
        // The kinds are unrelated classes as far as this test goes, with Spawn taking four or five
        // arguments, so each case wraps its spawn and its reading of slot 0 in functions of one
        // common type.
        std::function<void()> Spawn;
        std::function<std::tuple<int, int, int, int, int>()> Read;  // points, hit points, width, phase, fire
        int Points, HitPoints, Width, FireRange;                    // FireRange 0: no draw, timer 0
    };
    const TCase cases[] = {
        {"ship1", [&] { Ship->Spawn(10, 20, 3, 2, 0); },
         [&] {
             const auto& s = Ship->Slots[0];
             return std::tuple(s.Points, s.HitPoints, s.Width, s.Phase, s.FireTimer);
         },
         250, 50, Ship1W, 40},
        {"ship2", [&] { Ship2->Spawn(10, 20, 3, 2, 0); },
         [&] {
             const auto& s = Ship2->Slots[0];
             return std::tuple(s.Points, s.HitPoints, s.Width, s.Phase, s.FireTimer);
         },
         500, 80, Ship2W, 40},
        {"beebot", [&] { Bee->Spawn(10, 20, 2, 1, 1); },
         [&] {
             const auto& s = Bee->Slots[0];
             return std::tuple(s.Points, s.HitPoints, s.Width, s.Phase, s.FireTimer);
         },
         150, 30, BeeW, 120},
        {"rocketman", [&] { Rocket->Spawn(10, 20, 3, 1, 0); },
         [&] {
             const auto& s = Rocket->Slots[0];
             return std::tuple(s.Points, s.HitPoints, s.Width, s.Phase, s.FireTimer);
         },
         120, 30, RocketW, 0},
        {"speeder", [&] { Speeder->Spawn(10, 20, 3, 1); },
         [&] {
             const auto& s = Speeder->Slots[0];
             return std::tuple(s.Points, s.HitPoints, s.Width, s.Phase, s.FireTimer + s.FireTimer2);
         },
         400, 100, SpeederW, 0},
        {"zenbot", [&] { Zen->Spawn(10, 20, 4, 1); },
         [&] {
             const auto& s = Zen->Slots[0];
             return std::tuple(s.Points, s.HitPoints, s.Width, s.Phase, s.FireTimer + s.FireTimer2);
         },
         400, 100, ZenW, 0},
        {"fplane", [&] { Plane->Spawn(10, 20, 6, 2); },
         [&] {
             const auto& s = Plane->Slots[0];
             // Three fields that should all start at zero share one place in the tuple. Entered is
             // a bool and adds 1 if it is set, so a plane that started as entered would fail here.
             return std::tuple(s.Points, s.HitPoints, s.Width, s.Phase, s.FireTimer + s.SmokeTimer + s.Entered);
         },
         200, 50, PlaneW, 0},
        {"flyfish", [&] { Fish->Spawn(10, 20, 5, 2); },
         [&] {
             const auto& s = Fish->Slots[0];
             // The fish has no gun, so a constant 0 fills the timer's place and keeps the tuple
             // the same shape as for the other kinds.
             return std::tuple(s.Points, s.HitPoints, s.Width, s.Phase, 0);
         },
         120, 30, FishW, 0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Kind);
        // Makes the new instance land in slot 0, which is the slot that Read looks at.
        ResetAll();
        RandomState = 4242;
        c.Spawn();
        const uint32_t after = RandomState;
        RandomState = 4242;
        const int32_t phase = Random(1000);
        // A range of 0 must skip the call altogether: one extra Random would advance RandomState
        // and break the comparison below for kinds that start with their timers at zero.
        const int32_t fire = c.FireRange ? Random(c.FireRange) : 0;
        EXPECT_EQ(RandomState, after);
        EXPECT_EQ(c.Read(), std::tuple(c.Points, c.HitPoints, c.Width, phase, fire));
    }
    // Reversed: the ship starts mirrored, the bee bot does not.
    Ship->Spawn(10, 20, 3, 2, 1);
    // The loop's last ResetAll left both pools empty, so these two instances are in slot 0 as
    // well. Variant 2 stands for the mirrored picture; the bee bot keeps variant 0 although its
    // Reverse is set.
    Bee->Spawn(10, 20, 3, 2, 1);
    EXPECT_EQ(std::tuple(Ship->Slots[0].Reverse, Ship->Slots[0].Variant, Ship->Slots[0].MissileLock),
              std::tuple(true, 2, -1));
    EXPECT_EQ(std::tuple(Bee->Slots[0].Reverse, Bee->Slots[0].Variant), std::tuple(true, 0));
}

// Twenty spawns go past both limits, 10 and 16. The surplus ones must be dropped without writing a
// slot, hence the look at the first slot beyond the limit for the ship and the bee bot.
TEST_F(FliersTest, PoolLimits) {
    for (int i = 0; i < 20; ++i) {
        Ship->Spawn(100, 0, 1, 1, 0);
        Bee->Spawn(100, 0, 1, 1, 0);
        Rocket->Spawn(100, 0, 1, 1, 0);
        Speeder->Spawn(100, 0, 1, 1);
        Zen->Spawn(100, 0, 1, 1);
        Plane->Spawn(100, 0, 1, 1);
        Fish->Spawn(100, 0, 1, 1);
    }
    EXPECT_EQ(Ship->Count, 10);
    EXPECT_FALSE(Ship->Slots[10].Active);
    EXPECT_EQ(Bee->Count, 16);
    EXPECT_FALSE(Bee->Slots[16].Active);
    EXPECT_EQ(Rocket->Count, 16);
    EXPECT_EQ(Speeder->Count, 10);
    EXPECT_EQ(Zen->Count, 10);
    EXPECT_EQ(Plane->Count, 10);
    EXPECT_EQ(Fish->Count, 10);
}

// Finds each box's edges from outside, by putting a tiny player box just inside and just outside
// of its corners and looking for contact damage. The fourth Spawn argument is that damage, 4 in
// these cases, so one touch takes the player from 50 to 46.
TEST_F(FliersTest, HitBoxesRideTheWave) {
    struct TCase {
        const char* Kind;
        // Spawns the one instance at (100, 100), standing still, and returns its wave height.
        std::function<int()> Spawn;
        // For the ship the values 30, 26, 60, 46 give a box at (130, 126 + w) that is 128 - 60 =
        // 68 wide and 96 - 46 = 50 high.
        int A, B, C, D;  // box (100 + A, 100 + w + B, Width - C, Height - D)
        int Width, Height;
    };
    // Replaces the random phase with the fixed one. Together with speed 0, which moves neither X
    // nor the phase, it keeps the box in one place for every probe.
    auto still = [](auto& slot) { slot.Phase = Phase; };
    const TCase cases[] = {
        {"ship",
         [&] {
             Ship->Spawn(100, 100, 0, 4, 0);
             still(Ship->Slots[0]);
             return W(*Ship, Phase);
         },
         30, 26, 60, 46, Ship1W, Ship1H},
        {"bee",
         [&] {
             Bee->Spawn(100, 100, 0, 4, 0);
             still(Bee->Slots[0]);
             // Spawn may draw a timer of 119, which would drop a bomb in the very frame being
             // probed. Starting at 0 rules that out.
             Bee->Slots[0].FireTimer = 0;
             return W(*Bee, Phase);
         },
         32, 16, 64, 32, BeeW, BeeH},
        {"rocket even",
         [&] {
             Rocket->Spawn(100, 100, 0, 4, 0);
             still(Rocket->Slots[0]);
             return W(*Rocket, Phase);
         },
         30, 26, 60, 80, RocketW, RocketH},
        {"rocket odd",
         [&] {
             Rocket->Spawn(100, 100, 0, 4, 0);
             still(Rocket->Slots[0]);
             // The rocket man changes its box with the parity of FireTimer as it stands when the
             // frame begins: 0 above gives the low, wide box, 1 gives this taller and narrower
             // one.
             Rocket->Slots[0].FireTimer = 1;
             return W(*Rocket, Phase);
         },
         50, 26, 70, 52, RocketW, RocketH},
        {"rocket odd reversed",
         [&] {
             Rocket->Spawn(100, 100, 0, 4, 1);
             still(Rocket->Slots[0]);
             // Reversed, the odd box is mirrored inside the sprite: it is 112 - 70 = 42 wide and
             // starts at 50 when facing left, so here it starts at 112 - 50 - 42 = 20. The even
             // box, at 30 and 52 wide, is symmetric and would not show the difference.
             Rocket->Slots[0].FireTimer = 1;
             return W(*Rocket, Phase);
         },
         20, 26, 70, 52, RocketW, RocketH},
        {"speeder even",
         [&] {
             Speeder->Spawn(100, 100, 0, 4);
             still(Speeder->Slots[0]);
             return W(*Speeder, Phase);
         },
         80, 10, 128, 80, SpeederW, SpeederH},
        {"speeder odd",
         [&] {
             Speeder->Spawn(100, 100, 0, 4);
             still(Speeder->Slots[0]);
             // The speeder goes by the parity of its animation timer, not of a gun timer, so it is
             // FrameTimer that has to be set to reach the second box.
             Speeder->Slots[0].FrameTimer = 1;
             return W(*Speeder, Phase);
         },
         20, 60, 40, 70, SpeederW, SpeederH},
        {"zenbot",
         [&] {
             Zen->Spawn(100, 100, 0, 4);
             still(Zen->Slots[0]);
             return W(*Zen, Phase);
         },
         32, 32, 116, 64, ZenW, ZenH},
        {"fplane",
         [&] {
             Plane->Spawn(100, 100, 0, 4);
             still(Plane->Slots[0]);
             return W(*Plane, Phase);
         },
         16, 28, 100, 56, PlaneW, PlaneH},
        {"flyfish",
         [&] {
             Fish->Spawn(100, 100, 0, 4);
             still(Fish->Slots[0]);
             return W(*Fish, Phase);
         },
         10, 20, 20, 35, FishW, FishH},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Kind);
        // Whether a 2 x 2 player box at (x, y) touches the instance.
        auto touches = [&](int x, int y) {
            // Every probe starts over with a fresh instance and full health, so neither an earlier
            // contact nor a moved instance can affect the next one.
            ResetAll();
            c.Spawn();
            PlacePlayer(x, y, 2, 2);
            Player.Health = 50;
            ProcessAll();
            // Compares with exactly 46, so a second contact in the same frame, which would leave
            // 42, does not count as a pass.
            return Player.Health == 46;
        };
        ResetAll();
        const int w = c.Spawn();
        // With a wave height of 0 a box that ignored the wave would pass as well, so the chosen
        // phase has to give some other height.
        ASSERT_NE(w, 0);
        const int bx = 100 + c.A, by = 100 + w + c.B, bw = c.Width - c.C, bh = c.Height - c.D;
        // The player box is 2 px wide, so at bx - 1 it covers one column of the target and at bx -
        // 2 none; on the far side bx + bw - 1 still touches and bx + bw does not. For the ship
        // this makes 129 and 197 touch, 128 and 198 miss.
        const int inX[2] = {bx - 1, bx + bw - 1}, outX[2] = {bx - 2, bx + bw};
        const int inY[2] = {by - 1, by + bh - 1}, outY[2] = {by - 2, by + bh};
        // The low bit of corner picks left or right, the high bit top or bottom. The misses move
        // out along one axis while the other stays inside, so each edge is tested by itself.
        for (int corner = 0; corner < 4; ++corner) {
            const int h = corner % 2, v = corner / 2;
            EXPECT_TRUE(touches(inX[h], inY[v])) << "corner " << corner;
            EXPECT_FALSE(touches(outX[h], inY[v])) << "corner " << corner;
            EXPECT_FALSE(touches(inX[h], outY[v])) << "corner " << corner;
        }
    }
}

TEST_F(FliersTest, DrawnAtTheWaveHeightMirroredOnlyWhereTheKindMirrors) {
    const uint16_t first = Pix(StripColor(KindBase, 0)), last = Pix(StripColor(KindBase, Frames - 1));
    // A reversed ship is drawn from the mirrored picture: the whole strip runs backward.
    Ship->Spawn(120, 150, 0, 1, 1);
    Ship->Slots[0].Phase = Phase;
    // A second ship facing left, in slot 1 with the same phase, so that one height w serves both.
    // With a scroll of (20, 50) they appear at screen X 100 and 300, both with their top at 100 +
    // w.
    Ship->Spawn(320, 150, 0, 1, 0);
    Ship->Slots[1].Phase = Phase;
    const int w = W(*Ship, Phase);
    Clear();
    Ship->Process(20, 50);
    EXPECT_EQ(At(110, 100 + w), last);
    EXPECT_EQ(At(310, 100 + w), first);
    // The row above the sprite must still be background and its last row must be painted, which
    // pins the height exactly; a picture shifted by a few pixels would pass a single look at the
    // middle.
    EXPECT_EQ(At(310, 100 + w - 1), Background);
    EXPECT_EQ(At(310, 100 + w + Ship1H - 1), first);

    // A reversed bee bot is drawn as it is, also while it flashes.
    Bee->Spawn(120, 150, 0, 1, 1);
    Bee->Slots[0].FireTimer = 0;
    Clear();
    Bee->Process(20, 50);
    // The phase is the random one from Spawn. Reading it after Process is still right, because at
    // speed 0 it does not advance.
    const int wb = W(*Bee, Bee->Slots[0].Phase);
    EXPECT_EQ(At(160, 100 + wb + 30), first);
    // The shot is placed in world coordinates, (180, 180 + wb), while the pixel is read on the
    // screen, 20 px further left and 50 px further up. Both name the same point of the bee bot.
    PutShot(120 + 60, 150 + wb + 30, 1);
    Clear();
    Bee->Process(20, 50);
    EXPECT_EQ(Bee->Slots[0].Variant, 1);
    EXPECT_EQ(At(160, 100 + wb + 30), Pix(RGBColor(60 + 120, 40 + 30, 195 - 50)));
    for (int n = 0; n < 4; ++n) Bee->Process(20, 50);
    EXPECT_EQ(Bee->Slots[0].Variant, 0);
}

// A reversed flier moves right, so being far off to the left must not remove it: ten frames at 4
// px bring it from -3000 to -2960. The second half then walks one over the right edge.
TEST_F(FliersTest, AReversedShipFlashesMirroredAndLeavesOnlyAtTheRightEdge) {
    Ship->Spawn(-3000, 300, 4, 1, 1);
    for (int n = 0; n < 10; ++n) Ship->Process(0, 0);
    EXPECT_TRUE(Ship->Slots[0].Active);
    EXPECT_EQ(Ship->Slots[0].X, -2960);
    const int w = W(*Ship, Ship->Slots[0].Phase);
    // Aims 60 px and 40 px into the sprite, well inside the box, which spans 30 to 98 across and
    // 26 to 76 down, so this frame's 4 px move cannot carry the box off the shot.
    PutShot(-2960 + 60, 300 + w + 40, 1);
    Ship->Process(0, 0);
    // Variant 3 is the tinted mirrored picture. When the flash ends the variant must fall back to
    // 2, not to 0, or the ship would suddenly face the other way.
    EXPECT_EQ(Ship->Slots[0].Variant, 3);
    for (int n = 0; n < 4; ++n) Ship->Process(0, 0);
    EXPECT_EQ(Ship->Slots[0].Variant, 2);

    Ship->Reset();
    // With a scroll of 50 this is exactly the edge. The comparison is strict and uses the X from
    // the start of the frame, so the ship moves 4 px once more and is removed by the next call.
    // Leaving this way gives no score.
    Ship->Spawn(ScreenWidth + 50, 300, 4, 1, 1);
    Ship->Process(50, 0);  // X = ScrollX + ScreenWidth: still there
    EXPECT_TRUE(Ship->Slots[0].Active);
    Ship->Process(50, 0);
    EXPECT_FALSE(Ship->Slots[0].Active);
    EXPECT_EQ(Ship->Count, 0);
    EXPECT_EQ(Player.Score, 0);
}

TEST_F(FliersTest, AReversedShipOrRocketManStaysMirroredAndFlashesMirrored) {
    // Drawn from the mirrored strip frame after frame (frame f shows the colour of frame 3 - f),
    // tinted while the flash of a hit in the third frame runs, then mirrored again.
    auto check = [&](auto& k, int hitPoints) {
        // A generic lambda, since the ship and the rocket man are different classes whose Spawn
        // takes the same five arguments, the last of them the facing.
        k.Spawn(300, 200, 0, 1, 1);
        k.Slots[0].Phase = Phase;
        const int w = W(k, Phase);
        for (int n = 0; n < 8; ++n) {
            SCOPED_TRACE(n);
            // Read before Process, because the frame is drawn before the animation steps on. Eight
            // calls at delay 2 show each of the four frames twice.
            const int frame = k.Slots[0].Frame;
            // This point lies in the ship's box and in both boxes of the rocket man, so the hit
            // does not depend on which one his timer selects.
            if (n == 2) PutShot(300 + 40, 200 + w + 30, 1);
            Clear();
            k.Process(0, 0);
            const uint32_t mirrored = StripColor(KindBase, Frames - 1 - frame);
            // Four pictures are tinted, in calls 2 to 5, but Variant is already back at 2 after
            // call 5: the flash timer runs out after that call has drawn. Hence the tighter limit
            // in the variant check.
            const bool flashing = n >= 2 && n <= 5;
            EXPECT_EQ(At(300 + 20, 200 + w + 20), Pix(flashing ? FlashTinted(mirrored) : mirrored));
            EXPECT_EQ(k.Slots[0].Variant, flashing && n < 5 ? 3 : 2);
        }
        // Exactly one hit point is gone, so the shot was used up by its first hit and did not
        // strike again in the later frames.
        EXPECT_EQ(k.Slots[0].HitPoints, hitPoints - 1);
    };
    {
        SCOPED_TRACE("ship");
        check(*Ship, 50);
    }
    {
        SCOPED_TRACE("rocket man");
        check(*Rocket, 30);
    }
}

// The phase steps by the speed just as X does, so the distance covered fixes the height. From 900,
// the flier at speed 2 reaches column 894 after three frames and the one at speed 3 after two, and
// both must have the same height there.
TEST_F(FliersTest, AFliersHeightDependsOnlyOnTheColumnItHasReached) {
    // Two fliers from one point with one phase but different speeds trace one curve; so do two
    // reversed ones.
    struct TCase {
        int Reverse, X;
    };
    for (const TCase c : {TCase{0, 900}, TCase{1, -300}}) {
        SCOPED_TRACE(c.Reverse);
        Rocket->Reset();
        Rocket->Spawn(c.X, 200, 2, 1, c.Reverse);
        Rocket->Spawn(c.X, 200, 3, 1, c.Reverse);
        Rocket->Slots[0].Phase = Rocket->Slots[1].Phase = 37;
        // Maps a column to the wave height seen there first. Whichever flier comes to a column
        // later is compared with the entry and does not replace it.
        std::map<int, int> curve;
        int common = 0;
        for (int n = 0; n < 200; ++n) {
            for (int i = 0; i < 2; ++i) {
                const auto& s = Rocket->Slots[i];
                // X and Phase are read together between two Process calls; taking one before and
                // the other after the step would pair a column with its neighbour's height.
                const int w = W(*Rocket, s.Phase);
                auto [it, added] = curve.emplace(s.X, w);
                if (!added) {
                    EXPECT_EQ(it->second, w) << "column " << s.X;
                    ++common;
                }
            }
            Rocket->Process(-2000, 0);
        }
        // Without this floor the test would also pass if the fliers never shared a column and
        // nothing had been compared.
        EXPECT_GT(common, 50);
    }
}

TEST_F(FliersTest, AHitShakesEveryKindButLeavesItsPhase) {
    // A shot just inside each kind's box (its first box where it has two).
    auto check = [&](auto& k, int boxX, int boxY, int hitPoints) {
        // Picks the Spawn call by what compiles for the kind: five arguments for those that can be
        // reversed, four for the others. Adding or removing a Spawn parameter changes the branch
        // taken here.
        if constexpr (requires { k.Spawn(0, 0, 0, 0, 0); })
            k.Spawn(300, 200, 0, 1, 0);
        else
            k.Spawn(300, 200, 0, 1);
        auto& s = k.Slots[0];
        s.Phase = Phase;
        // Keeps the guns from being due and holds the rocket man to his even box, the one the
        // offsets below belong to. The fish has no FireTimer, so the line is compiled only where
        // the field exists.
        if constexpr (requires { s.FireTimer; }) s.FireTimer = 0;
        const int w = W(k, Phase);
        PutShot(300 + boxX, 200 + w + boxY, 5);
        RandomState = 777;
        k.Process(0, 0);
        EXPECT_EQ(s.HitPoints, hitPoints - 5);
        // The shake moves X and Y but must not reach the phase; at speed 0 nothing else changes it
        // either, so it has to be the same value as before.
        EXPECT_EQ(s.Phase, Phase);
        const uint32_t after = RandomState;
        RandomState = 777;
        int x = 300, y = 200;
        // RefHit repeats the shake from the same seed and changes x and y in place, starting from
        // the spawn point, since the instance does not move by itself.
        RefHit(300 + boxX, 200 + w + boxY, x, y);
        EXPECT_EQ(s.X, x);
        EXPECT_EQ(s.Y, y);
        EXPECT_EQ(RandomState, after);
    };
    struct TCase {
        const char* Kind;
        std::function<void()> Run;
    };
    const TCase cases[] = {
        {"ship", [&] { check(*Ship, 30, 26, 50); }},         {"bee bot", [&] { check(*Bee, 32, 16, 30); }},
        {"rocket man", [&] { check(*Rocket, 30, 26, 30); }}, {"speeder", [&] { check(*Speeder, 80, 10, 100); }},
        {"zenbot", [&] { check(*Zen, 32, 32, 100); }},       {"plane", [&] { check(*Plane, 16, 28, 50); }},
        {"fly fish", [&] { check(*Fish, 10, 20, 30); }},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Kind);
        // Clears whatever the previous case left in the weapon, so that the single new shot
        // accounts for the whole loss of 5 hit points.
        Weapon->Reset();
        c.Run();
    }
}

TEST_F(FliersTest, OnlyTheSecondShipFiresDownAndForwardEveryFortyFrames) {
    Ship->Spawn(300, 100, 0, 1, 0);
    for (int n = 0; n < 100; ++n) Ship->Process(0, 0);
    EXPECT_EQ(Weapon->EnemyShotCount, 0);

    struct TCase {
        int Reverse, DX, OffsetX;
    };
    // The offsets are measured from the ship's left side in both directions: facing left, the shot
    // starts at 296 + 58 = 354, and facing right at 304 + 98 = 402.
    for (const TCase c : {TCase{0, -8, 58}, TCase{1, 8, 98}}) {
        SCOPED_TRACE(c.Reverse);
        Ship2->Reset();
        Weapon->Reset();
        Ship2->Spawn(300, 100, 2, 1, c.Reverse);
        // Two short of the period: the first call brings the timer to 39 without a shot, the
        // second to 40, which fires and sets it back to 0.
        Ship2->Slots[0].FireTimer = 38;
        Ship2->Process(0, 0);
        EXPECT_EQ(Weapon->EnemyShotCount, 0);
        // Taken between the two calls, because the shot uses the height from before that frame's
        // phase step, although its X already includes the frame's move.
        const int w = W(*Ship2, Ship2->Slots[0].Phase);
        Ship2->Process(0, 0);
        ASSERT_EQ(Weapon->EnemyShotCount, 1);
        const int x = 300 + (c.Reverse ? 4 : -4);
        const TEnemyShot& s = LastShot();
        EXPECT_EQ(s.X, x + c.OffsetX);
        EXPECT_EQ(s.Y, 100 + w + 130);
        EXPECT_EQ(s.DX, c.DX);
        EXPECT_EQ(s.DY, 8);
        EXPECT_EQ(s.Image, 4);
        EXPECT_EQ(s.Damage, 30);
        EXPECT_EQ(std::tuple(s.InsetX, s.InsetY, s.InsetW, s.InsetH), std::tuple(4, 4, 8, 8));
        EXPECT_EQ(Ship2->Slots[0].FireTimer, 0);
        // Pins the period from both sides: 39 further calls must stay silent and the 40th must
        // fire.
        for (int n = 0; n < 39; ++n) Ship2->Process(0, 0);
        EXPECT_EQ(Weapon->EnemyShotCount, 1);
        Ship2->Process(0, 0);
        EXPECT_EQ(Weapon->EnemyShotCount, 2);
    }
}

// Each timer is set one below its period, for instance 17 of 18 for the speeder's first gun, so
// the gun is due in the same call that finds the hit points at 0. The second call shows that the
// dead instance is gone and fires no more.
TEST_F(FliersTest, KindsThatFireAfterDyingStillFireInTheFrameTheyDie) {
    struct TCase {
        const char* Kind;
        std::function<void()> SpawnDue;  // one instance, dead, with a gun due this frame
        std::function<void()> Process;
    };
    const TCase cases[] = {
        {"ship2",
         [&] {
             Ship2->Spawn(300, 100, 0, 1, 0);
             Ship2->Slots[0].FireTimer = 39;
             Ship2->Slots[0].HitPoints = 0;
         },
         [&] { Ship2->Process(0, 0); }},
        {"bee",
         [&] {
             Bee->Spawn(300, 100, 0, 1, 0);
             Bee->Slots[0].FireTimer = 119;
             Bee->Slots[0].HitPoints = 0;
         },
         [&] { Bee->Process(0, 0); }},
        {"speeder",
         [&] {
             Speeder->Spawn(300, 100, 0, 1);
             Speeder->Slots[0].FireTimer = 17;
             Speeder->Slots[0].HitPoints = 0;
         },
         [&] { Speeder->Process(0, 0); }},
        {"zenbot",
         [&] {
             Zen->Spawn(300, 100, 0, 1);
             // Uses the second gun; the first timer stays at 0 and is not due, so a single shot is
             // expected here too.
             Zen->Slots[0].FireTimer2 = 41;
             Zen->Slots[0].HitPoints = 0;
         },
         [&] { Zen->Process(0, 0); }},
        {"rocketman (fires before it dies)",
         [&] {
             Rocket->Spawn(300, 100, 0, 1, 0);
             Rocket->Slots[0].FireTimer = 23;
             Rocket->Slots[0].HitPoints = 0;
         },
         [&] { Rocket->Process(0, 0); }},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Kind);
        ResetAll();
        Weapon->Reset();
        c.SpawnDue();
        c.Process();
        EXPECT_EQ(Weapon->EnemyShotCount, 1);
        c.Process();
        EXPECT_EQ(Weapon->EnemyShotCount, 1);
    }
}

TEST_F(FliersTest, TheBeeBotDropsABombEvery120Frames) {
    Bee->Spawn(300, 100, 2, 1, 1);
    // Replaces the random start, so the first bomb comes after exactly 120 calls.
    Bee->Slots[0].FireTimer = 0;
    for (int n = 0; n < 119; ++n) Bee->Process(0, 0);
    EXPECT_EQ(Weapon->EnemyShotCount, 0);
    const int w = W(*Bee, Bee->Slots[0].Phase);
    Bee->Process(0, 0);
    ASSERT_EQ(Weapon->EnemyShotCount, 1);
    const TEnemyShot& s = LastShot();
    // The bomb is placed after the move, so 120 steps of 2 px count: 300 + 240 + 56 = 596.
    EXPECT_EQ(s.X, 300 + 2 * 120 + 56);
    EXPECT_EQ(s.Y, 100 + w + 44);
    EXPECT_EQ(std::tuple(s.DX, s.DY, s.Image, s.Damage), std::tuple(0, 4, 0, 30));
    EXPECT_EQ(std::tuple(s.InsetX, s.InsetY, s.InsetW, s.InsetH), std::tuple(4, 4, 8, 8));
}

TEST_F(FliersTest, TheRocketManFiresEvery24FramesFromWhereItStoodBeforeMoving) {
    struct TCase {
        int Reverse, DX, OffsetX, Step;
    };
    for (const TCase c : {TCase{0, -6, 0, -3}, TCase{1, 6, 84, 3}}) {
        SCOPED_TRACE(c.Reverse);
        Rocket->Reset();
        Weapon->Reset();
        Rocket->Spawn(300, 100, 3, 1, c.Reverse);
        // No timer needs to be set here: the rocket man's starts at 0 on Spawn, so the 24th call
        // is the first to fire.
        for (int n = 0; n < 23; ++n) Rocket->Process(0, 0);
        EXPECT_EQ(Weapon->EnemyShotCount, 0);
        const int w = W(*Rocket, Rocket->Slots[0].Phase);
        Rocket->Process(0, 0);
        ASSERT_EQ(Weapon->EnemyShotCount, 1);
        const TEnemyShot& s = LastShot();
        // Only 23 steps count, since he fires before he moves in the 24th call: 300 - 69 = 231
        // facing left, and 300 + 69 + 84 = 453 facing right. The other guns tested here use the
        // position after the move.
        EXPECT_EQ(s.X, 300 + 23 * c.Step + c.OffsetX);
        EXPECT_EQ(s.Y, 100 + w + 82);
        EXPECT_EQ(std::tuple(s.DX, s.DY, s.Image, s.Damage), std::tuple(c.DX, 5, 7, 5));
        EXPECT_EQ(std::tuple(s.InsetX, s.InsetY, s.InsetW, s.InsetH), std::tuple(4, 4, 4, 4));
        for (int n = 0; n < 24; ++n) Rocket->Process(0, 0);
        EXPECT_EQ(Weapon->EnemyShotCount, 2);
    }
}

TEST_F(FliersTest, TwoGunsOnTimersOfTheirOwn) {
    struct TGun {
        // InsetW is checked as the height inset too. Period counts Process calls, and the offsets
        // are added to what Position returns.
        int Image, Period, OffsetX, OffsetY, DX, Damage, InsetW;
    };
    struct TCase {
        const char* Kind;
        std::function<void()> Spawn;
        std::function<void()> Process;
        // The phase falls by the speed in each frame, so adding Speed gives back the one the
        // shot's height was taken from, while X is used as it stands after the move.
        std::function<std::pair<int, int>()> Position;  // X and Y + w after the frame's move
        TGun Low, High;
    };
    const TCase cases[] = {
        {"speeder",
         [&] { Speeder->Spawn(3000, 100, 1, 1); },
         [&] { Speeder->Process(0, 0); },
         [&] {
             const auto& s = Speeder->Slots[0];
             return std::pair(s.X, s.Y + W(*Speeder, s.Phase + s.Speed));
         },
         {7, 18, 0, 72, -10, 5, 4},
         {4, 48, 54, 8, -9, 10, 8}},
        {"zenbot",
         [&] { Zen->Spawn(3000, 100, 1, 1); },
         [&] { Zen->Process(0, 0); },
         [&] {
             const auto& s = Zen->Slots[0];
             return std::pair(s.X, s.Y + W(*Zen, s.Phase + s.Speed));
         },
         {7, 14, 12, 10, -14, 5, 4},
         {4, 42, 40, 54, -12, 10, 8}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Kind);
        ResetAll();
        Weapon->Reset();
        c.Spawn();
        // Counts from 1 because both timers start at 0, so the call number is a multiple of the
        // period exactly when a gun fires. Starting at X 3000 and moving 1 px a call, the instance
        // is never near the left edge where it would leave.
        for (int frame = 1; frame <= 100; ++frame) {
            const int before = Weapon->EnemyShotCount;
            c.Process();
            const auto [x, y] = c.Position();
            int expected = before;
            // The order matters when both guns fire at once: the low gun's shot has to come first
            // in the pool. Within 100 calls this happens only for the zenbot, at 42 and 84; the
            // speeder's periods of 18 and 48 first meet at 144.
            for (const TGun& g : {c.Low, c.High}) {
                if (frame % g.Period != 0) continue;
                const TEnemyShot& s = Weapon->EnemyShots[expected++];
                EXPECT_EQ(s.Image, g.Image) << frame;
                EXPECT_EQ(s.X, x + g.OffsetX) << frame;
                EXPECT_EQ(s.Y, y + g.OffsetY) << frame;
                EXPECT_EQ(std::tuple(s.DX, s.DY, s.Damage), std::tuple(g.DX, 0, g.Damage)) << frame;
                EXPECT_EQ(std::tuple(s.InsetX, s.InsetY, s.InsetW, s.InsetH), std::tuple(4, 4, g.InsetW, g.InsetW));
            }
            // Catches shots fired outside the schedule. It is an assertion that stops the test,
            // because the next round takes its index from this count.
            ASSERT_EQ(Weapon->EnemyShotCount, expected) << frame;
        }
    }
}

TEST_F(FliersTest, TheSpeedersOddBoxCountsOnlyInFramesThatBeginWithAnOddFrameTimer) {
    // A player box inside the odd box (20, 60, 160, 90) but left of the even one (80, 10, 72, 80).
    for (const int delay : {1, 2}) {
        SCOPED_TRACE(delay);
        WriteKind("speeder", SpeederW, SpeederH, Frames, delay, 3);
        Speeder->LoadSprites(Path);
        Speeder->Spawn(100, 100, 0, 1);
        const int w = W(*Speeder, Speeder->Slots[0].Phase);
        PlacePlayer(100 + 30, 100 + w + 100, 2, 2);
        Player.Health = 100;
        for (int n = 0; n < 6; ++n) Speeder->Process(0, 0);
        // At delay 1 the animation timer is back at 0 before each frame, so the odd box never
        // applies and the health stays at 100. At delay 2 it alternates between 0 and 1, and three
        // of the six frames begin with 1, each costing the contact damage of 1.
        EXPECT_EQ(Player.Health, delay == 1 ? 100 : 97);
    }
}

TEST_F(FliersTest, TheZenbotsAnimationRunsBackAndForth) {
    Zen->Spawn(3000, 100, 0, 1);
    // Records the frame after each call, so the list starts with 1. At the top end frame 3 comes
    // twice in a row, while at the bottom 0 comes only once.
    std::vector<int> frames;
    for (int n = 0; n < 10; ++n) {
        Zen->Process(0, 0);
        frames.push_back(Zen->Slots[0].Frame);
    }
    EXPECT_EQ(frames, (std::vector<int>{1, 2, 3, 3, 2, 1, 0, 1, 2, 3}));
}

TEST_F(FliersTest, ThePlaneCreepsInThenFliesTrailingSmokeAndFiresOnFrameFour) {
    constexpr int Speed = 6;
    Plane->Spawn(640, 200, Speed, 1);
    const int32_t phase0 = Plane->Slots[0].Phase;
    // A reference into the pool, so the checks below follow the plane from call to call without
    // reading the slot again.
    const auto& s = Plane->Slots[0];
    // Creeping at 2 px a frame; the animation stands while more than half of the plane is off.
    for (int n = 0; n < 40; ++n) Plane->Process(0, 0);
    EXPECT_EQ(s.X, 560);
    EXPECT_EQ(s.Frame, 0);
    EXPECT_FALSE(s.Entered);
    // While X creeps by 2 px the phase already runs at the full speed of 6, so during the entry
    // the height is not tied to the column as it is for the rocket man.
    EXPECT_EQ(s.Phase, phase0 - 40 * Speed);
    EXPECT_EQ(Explode->Count, 0);
    // It counts on from there; before it has entered it holds frame 4, firing every 4 frames.
    int framesOnFour = 0, shots = 0;
    while (!s.Entered) {
        const int before = Weapon->EnemyShotCount;
        // Height and position are both taken before the call: the shot check needs the height from
        // before the phase step, and the creep check needs the old X.
        const int w = W(*Plane, s.Phase);
        const int x = s.X;
        Plane->Process(0, 0);
        // The call that completes the entry already moves at full speed and may step past frame 4,
        // so the limits for creeping apply only while Entered is still false.
        if (!s.Entered) {
            ASSERT_LE(s.Frame, 4);
            ASSERT_EQ(s.X, x - 2);
        }
        if (s.Frame == 4) ++framesOnFour;
        if (Weapon->EnemyShotCount > before) {
            ++shots;
            const TEnemyShot& shot = LastShot();
            EXPECT_EQ(shot.X, s.X + 16);
            EXPECT_EQ(shot.Y, 200 + w + 24);
            EXPECT_EQ(std::tuple(shot.DX, shot.DY, shot.Image, shot.Damage), std::tuple(-16, 0, 7, 5));
        }
    }
    // At 480 the right edge is at 640 and the plane still creeps; at 478 it is at 638, the plane
    // counts as entered, and the same call moves it 6 px to 472.
    EXPECT_EQ(s.X, 478 - Speed);  // entered where its right edge came on the screen
    EXPECT_GT(framesOnFour, 8);
    // One shot for every fourth frame spent on frame 4; the integer division drops a last group
    // that the entry cut short.
    EXPECT_EQ(shots, framesOnFour / 4);
    EXPECT_GE(s.Frame, 4);
    // In full flight: puffs every 3 frames at its tail; past frame 4 the guns stop for good.
    Explode->Reset();
    const int shotsBefore = Weapon->EnemyShotCount;
    for (int n = 0; n < 12; ++n) {
        const int w = W(*Plane, s.Phase);
        const int x = s.X;
        const int particles = Explode->Count;
        Plane->Process(0, 0);
        EXPECT_EQ(s.X, x - Speed);
        if (Explode->Count > particles) {
            // Puffs come in pairs, one per check below. Their X follows the plane after its move,
            // while their height again uses the phase from before the step.
            ASSERT_EQ(Explode->Count, particles + 2);
            const TParticle& a = Explode->Entries[particles];
            const TParticle& b = Explode->Entries[particles + 1];
            EXPECT_EQ(std::tuple(a.X, a.Y, a.DX, a.DY, a.Anim), std::tuple(s.X + 140, 200 + w + 4, 1, -1, 6));
            EXPECT_EQ(std::tuple(b.X, b.Y, b.DX, b.DY, b.Anim), std::tuple(s.X + 136, 200 + w + 28, 1, -1, 6));
        }
    }
    // Twelve calls with a pair in every third one make 4 x 2 = 8 particles. The animation has
    // stopped at its last frame instead of starting over, so frame 4 does not come round again to
    // restart the guns.
    EXPECT_EQ(Explode->Count, 8);
    EXPECT_EQ(s.Frame, PlaneFrames - 1);
    EXPECT_EQ(Weapon->EnemyShotCount, shotsBefore);
}

// Each flier meets both conditions for removal, being one pixel past its far edge and out of hit
// points. Leaving has to be decided first; otherwise a flier killed out of sight would still give
// points, debris and a jewel.
TEST_F(FliersTest, AFlierPastTheFarEdgeAndOutOfHitPointsLeavesWithoutScore) {
    Fish->Spawn(-FishW - 1, 200, 0, 1);
    Fish->Slots[0].HitPoints = 0;
    Bee->Spawn(ScreenWidth + 1, 200, 0, 1, 1);
    Bee->Slots[0].HitPoints = 0;
    Bee->Slots[0].FireTimer = 0;
    Fish->Process(0, 0);
    Bee->Process(0, 0);
    EXPECT_FALSE(Fish->Slots[0].Active);
    EXPECT_FALSE(Bee->Slots[0].Active);
    EXPECT_EQ(Player.Score, 0);
    EXPECT_EQ(Explode->Count, 0);
    EXPECT_EQ(Jewel->Count, 0);
}

TEST_F(FliersTest, EachKindsDeath) {
    constexpr int X = 400, Y = 300;
    struct TCase {
        const char* Kind;
        int Points;
        // Spawns and prepares the instance and hands the wave height on to Replay, which needs it
        // for each expected position.
        std::function<int()> KillOne;  // spawns one at (X, Y), dead; returns its wave height
        std::function<void()> Process;
        std::function<void(int)> Replay;
    };
    // A fixed phase and no hit points left. The cases spawn at speed 0, so the death happens
    // exactly at (X, Y + w).
    auto dead = [](auto& slot) {
        slot.Phase = Phase;
        slot.HitPoints = 0;
    };
    const TCase cases[] = {
        {"ship", 250,
         [&] {
             Ship->Spawn(X, Y, 0, 1, 0);
             dead(Ship->Slots[0]);
             return W(*Ship, Phase);
         },
         [&] { Ship->Process(0, 0); },
         [&](int w) {
             auto a = Signed(6, 5, 5);
             RefDebris(*Ship, X, Y + w, a.first, a.second, 2);
             auto b = Signed(6, 4, 4);
             RefDebris(*Ship, X, Y + w, b.first, b.second, 0);
             // Four pieces of one image, two to the left and then two to the right. Each draws its
             // own step, so the order of the sides decides which draw belongs to which piece.
             for (int side : {-1, -1, 1, 1}) {
                 auto p = Plain(4, 3, 8, 6);
                 RefDebris(*Ship, X, Y + w, side * p.first, p.second, 1);
             }
             RefExplode->Burst(X, Y + w, 1);
             RefJewelAt(X + 48, Y + w + 48);
         }},
        {"bee", 150,
         [&] {
             Bee->Spawn(X, Y, 0, 1, 0);
             dead(Bee->Slots[0]);
             Bee->Slots[0].FireTimer = 0;
             return W(*Bee, Phase);
         },
         [&] { Bee->Process(0, 0); },
         [&](int w) {
             auto a = Signed(4, 5, 5);
             RefDebris(*Bee, X + 16, Y + w, a.first, a.second, 0);
             auto b = Signed(6, 4, 6);
             RefDebris(*Bee, X, Y + w, b.first, b.second, 1);
             auto c = Plain(3, 2, 8, 6);
             // Two draws with the same ranges, the first thrown left and the second right;
             // exchanging them would keep the state in step but swap the pieces' speeds.
             RefDebris(*Bee, X, Y + w, -c.first, c.second, 2);
             auto d = Plain(3, 2, 8, 6);
             RefDebris(*Bee, X, Y + w, d.first, d.second, 2);
             RefExplode->Burst(X + 16, Y + w - 32, 0);
             RefJewelAt(X + 48, Y + w + 16);
         }},
        {"rocket", 120,
         [&] {
             // Spawned reversed, unlike the others that have a facing: his debris, burst and jewel
             // are expected at plain offsets from X, with nothing mirrored.
             Rocket->Spawn(X, Y, 0, 1, 1);
             dead(Rocket->Slots[0]);
             return W(*Rocket, Phase);
         },
         [&] { Rocket->Process(0, 0); },
         [&](int w) {
             auto a = Signed(6, 5, 6);
             RefDebris(*Rocket, X, Y + w, a.first, a.second, 0);
             auto b = Signed(6, 4, 4);
             RefDebris(*Rocket, X, Y + w, b.first, b.second, 1);
             RefExplode->Burst(X, Y + w - 16, 1);
             RefJewelAt(X + 48, Y + w + 16);
         }},
        {"speeder", 400,
         [&] {
             Speeder->Spawn(X, Y, 0, 1);
             dead(Speeder->Slots[0]);
             return W(*Speeder, Phase);
         },
         [&] { Speeder->Process(0, 0); },
         [&](int w) {
             auto a = Signed(8, 8, 8);
             RefDebris(*Speeder, X, Y + w, a.first, a.second, 0);
             auto b = Signed(8, 8, 8);
             RefDebris(*Speeder, X + 32, Y + w - 32, b.first, b.second, 1);
             auto c = Plain(4, 3, 8, 6);
             RefDebris(*Speeder, X, Y + w + 60, -c.first, c.second, 2);
             auto d = Plain(4, 3, 8, 6);
             RefDebris(*Speeder, X + 120, Y + w + 60, d.first, d.second, 2);
             RefExplode->Burst(X + 32, Y + w + 16, 1);
             // Three jewels side by side, 16 px apart, at X 448, 464 and 480, each with a type
             // draw of its own.
             for (int k = 0; k < 3; ++k) RefJewelAt(X + 48 + 16 * k, Y + w + 48);
         }},
        {"zenbot", 400,
         [&] {
             Zen->Spawn(X, Y, 0, 1);
             dead(Zen->Slots[0]);
             return W(*Zen, Phase);
         },
         [&] { Zen->Process(0, 0); },
         [&](int w) {
             auto a = Signed(8, 8, 8);
             RefDebris(*Zen, X + 22, Y + w + 10, a.first, a.second, 0);
             auto b = Plain(4, 3, 8, 6);
             RefDebris(*Zen, X + 42, Y + w + 42, -b.first, b.second, 1);
             auto c = Plain(4, 3, 8, 6);
             RefDebris(*Zen, X + 42, Y + w + 42, c.first, c.second, 1);
             auto d = Plain(4, 3, 8, 6);
             // The last pair starts from a different point than the pair before it, 2 px further
             // right and 18 px lower, and uses image 2, so the two pairs cannot be exchanged
             // unnoticed.
             RefDebris(*Zen, X + 44, Y + w + 60, -d.first, d.second, 2);
             auto e = Plain(4, 3, 8, 6);
             RefDebris(*Zen, X + 44, Y + w + 60, e.first, e.second, 2);
             RefExplode->Burst(X + 8, Y + w + 8, 1);
             for (int k = 0; k < 3; ++k) RefJewelAt(X + 48 + 16 * k, Y + w + 48);
         }},
        {"fplane", 200,
         [&] {
             Plane->Spawn(X, Y, 0, 1);
             dead(Plane->Slots[0]);
             return W(*Plane, Phase);
         },
         [&] { Plane->Process(0, 0); },
         [&](int w) {
             auto a = Signed(8, 8, 8);
             RefDebris(*Plane, X, Y + w, a.first, a.second, 0);
             RefExplode->Burst(X + 16, Y + w + 8, 1);
             for (int k = 0; k < 3; ++k) RefJewelAt(X + 48 + 16 * k, Y + w + 24);
         }},
        {"flyfish", 120,
         [&] {
             Fish->Spawn(X, Y, 0, 1);
             dead(Fish->Slots[0]);
             return W(*Fish, Phase);
         },
         [&] { Fish->Process(0, 0); },
         [&](int w) {
             auto a = Signed(8, 8, 8);
             RefDebris(*Fish, X, Y + w, a.first, a.second, 0);
             RefExplode->Burst(X - 16, Y + w - 16, 1);
             RefJewelAt(X + 32, Y + w + 32);
         }},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Kind);
        ResetAll();
        Explode->Reset();
        Jewel->Reset();
        // The reference pools have to be emptied along with the real ones; effects left from an
        // earlier case would otherwise turn up as differences in this one.
        RefExplode->Reset();
        RefJewel->Reset();
        Player.Score = 0;
        const int w = c.KillOne();
        // Seeded only after KillOne, because Spawn itself draws the phase. From here on the only
        // draws are those of the death, which Replay then repeats from the same state.
        RandomState = 9001;
        c.Process();
        EXPECT_EQ(Player.Score, c.Points);
        const uint32_t after = RandomState;
        RandomState = 9001;
        c.Replay(w);
        ExpectSameEffects();
        // Equal effects alone would not reveal a surplus draw at the very end, after the last
        // jewel; the final state does.
        EXPECT_EQ(RandomState, after);
    }
}

}  // namespace
