// The ground followers: each kind set down on the floor at its own point, a slope followed down and
// up, hits tested where it stood before the placement, the wheelie's shared debris sign, the mine
// robot going off on contact, and the H-man's images, its contact box and its gun.
#include <gtest/gtest.h>

#include <cstdlib>

#include "enemies/ground_followers.h"
#include "engine/collision_map.h"
#include "ground_kinds_fixture.h"
#include "support/col_writer.h"
#include "support/seed_search.h"

namespace {

using namespace ground_kinds_fixture;

constexpr int WheelieW = 96, WheelieH = 80;
constexpr int MinebotW = 64, MinebotH = 64;
constexpr int HmanW = 128, HmanH = 144, HmanFrames = 4, HmanDelay = 2;
constexpr int FloorY = 500;

class GroundFollowersTest : public GroundKindsTest {
protected:
    void SetUp() override {
        GroundKindsTest::SetUp();
        WriteImages("wheelie", {{WheelieW, WheelieH, 4, 2}}, 3);
        WriteImages("minebot", {{MinebotW, MinebotH, 4, 2}});
        WriteImages("hman", {{HmanW, HmanH, HmanFrames, HmanDelay}, {HmanW, HmanH, 2, 5}, {HmanW, HmanH, 3, 1}});
        SetCollisionMap({{0, FloorY, 20000, 200, 1}});
        Wheelie = Make<TWheelie>();
        Minebot = Make<TMinebot>();
        Hman = Make<THman>();
    }
    void TearDown() override {
        SetCollisionMap({});
        GroundKindsTest::TearDown();
    }
    void ProcessAll(int scrollX = 0) {
        Wheelie->Process(scrollX, 0);
        Minebot->Process(scrollX, 0);
        Hman->Process(scrollX, 0);
    }

    std::unique_ptr<TWheelie> Wheelie;
    std::unique_ptr<TMinebot> Minebot;
    std::unique_ptr<THman> Hman;
};

template <class Kind>
void ExpectPool(Kind& k, int limit, int points, int hitPoints, int w, int h) {
    for (int i = 0; i < limit + 5; ++i) k.Spawn(100, 0, 1, 1);
    EXPECT_EQ(k.Count, limit);
    EXPECT_FALSE(k.Slots[limit].Active);
    EXPECT_EQ(k.Slots[0].Points, points);
    EXPECT_EQ(k.Slots[0].HitPoints, hitPoints);
    EXPECT_EQ(k.Slots[0].Width, w);
    EXPECT_EQ(k.Slots[0].Height, h);
    EXPECT_EQ(k.Slots[0].MissileLock, -1);
}

TEST_F(GroundFollowersTest, SpawnConstantsAndPoolLimits) {
    ExpectPool(*Wheelie, 10, 120, 30, WheelieW, WheelieH);
    ExpectPool(*Minebot, 32, 120, 30, MinebotW, MinebotH);
    ExpectPool(*Hman, 10, 500, 150, HmanW, HmanH);
    EXPECT_EQ(Hman->Slots[0].Image, 0);
    EXPECT_EQ(Hman->Slots[0].FireTimer, 0);
}

TEST_F(GroundFollowersTest, EachKindStandsOnTheFloorBelowItsOwnFootPoint) {
    // The floor begins 10 px before the kind's foot point, so a kind that looked at its middle
    // instead would find no floor there (the H-man looks 24 px right of its middle).
    struct TCase {
        const char* Kind;
        int FootOffset;  // from X
        int StandY;      // Y once on the floor
    };
    const TCase cases[] = {
        {"wheelie", WheelieW / 2, FloorY - WheelieH},
        {"minebot", MinebotW / 2, FloorY - MinebotH},
        {"hman", (HmanW + 48) / 2, FloorY - (HmanH - 8)},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Kind);
        const int x = 1000;
        SetCollisionMap({{x + c.FootOffset - 10, FloorY, 5000, 200, 1}});
        Wheelie->Reset();
        Minebot->Reset();
        Hman->Reset();
        const std::string kind = c.Kind;
        const int dropY = c.StandY - 150;
        if (kind == "wheelie") Wheelie->Spawn(x, dropY, 0, 1);
        if (kind == "minebot") Minebot->Spawn(x, dropY, 0, 1);
        if (kind == "hman") Hman->Spawn(x, dropY, 0, 1);
        // Read afresh after every frame.
        auto y = [&] {
            return kind == "wheelie" ? Wheelie->Slots[0].Y : kind == "minebot" ? Minebot->Slots[0].Y : Hman->Slots[0].Y;
        };
        ProcessAll();
        EXPECT_EQ(y(), c.StandY);
        ProcessAll();
        EXPECT_EQ(y(), c.StandY) << "it stays on the floor";
    }
}

TEST_F(GroundFollowersTest, AWheelieFollowsASlopeDownAndUp) {
    // Rolling left: a lower floor, a slope climbing to an upper floor, then a slope back down.
    SetCollisionMap({
        {1000, FloorY, 3000, 200, 1},      // lower floor from x 1000
        {800, FloorY - 100, 200, 100, 3},  // falls to the right from (800, 400) to (1000, 500)
        {400, FloorY - 100, 400, 300, 1},  // upper floor, x 400 to 800
        {200, FloorY - 100, 200, 100, 4},  // rises to the right from (200, 500) to (400, 400)
        {0, FloorY, 200, 200, 1},
    });
    auto surface = [](int px) {
        if (px >= 1000) return FloorY;
        if (px >= 800) return FloorY - 100 + (px - 800) / 2;
        if (px >= 400) return FloorY - 100;
        if (px >= 200) return FloorY - (px - 200) / 2;
        return FloorY;
    };
    Wheelie->Spawn(1300, FloorY - WheelieH, 2, 1);
    while (Wheelie->Slots[0].X > 0) {
        const int px = Wheelie->Slots[0].X + WheelieW / 2;
        Wheelie->Process(Wheelie->Slots[0].X - 300, 0);
        ASSERT_TRUE(Wheelie->Slots[0].Active);
        ASSERT_LE(std::abs(Wheelie->Slots[0].Y + WheelieH - surface(px)), 2) << "foot at " << px;
    }
}

TEST_F(GroundFollowersTest, HitsAreTestedWhereItStoodBeforeThePlacement) {
    // Dropped from 120 px up: this frame's box is the one up there, the picture already on the floor.
    Wheelie->Spawn(300, 300, 0, 1);
    PutShot(340, 450, 10);  // over the box it will have on the floor
    PutShot(340, 330, 10);  // over the box where it was
    Clear();
    Wheelie->Process(0, 0);
    EXPECT_EQ(Wheelie->Slots[0].Y, FloorY - WheelieH);
    EXPECT_EQ(Wheelie->Slots[0].HitPoints, 20);
    ASSERT_EQ(Weapon->ShotCount, 1);
    EXPECT_EQ(Weapon->Shots[0].Y, 450);
    EXPECT_EQ(At(310, 310), Background);
    EXPECT_NE(At(310, FloorY - WheelieH + 10), Background);
    // The next frame's box is the one on the floor.
    Wheelie->Process(0, 0);
    EXPECT_EQ(Wheelie->Slots[0].HitPoints, 10);
    EXPECT_EQ(Weapon->ShotCount, 0);
}

TEST_F(GroundFollowersTest, TheWheeliesPiecesShareOneSignOnceItTurns) {
    // The expected pieces with the sign kept once it turns, or drawn anew for each piece.
    struct TPiece {
        int X, Y, DX, DY, Image;
    };
    TExplode scratch(&DXDraw);
    auto pieces = [&](uint32_t seed, bool sticky) {
        RandomState = seed;
        std::vector<TPiece> out;
        const int at[3][3] = {{16, 64, 0}, {16, 16, 1}, {16, 32, 2}};
        int sign = 1;
        for (const auto& p : at) {
            const int r = Random(2);
            if (sticky) {
                if (r == 0) sign = -1;
            } else {
                sign = r == 0 ? -1 : 1;
            }
            const int dx = Random(6);
            const int dy = Random(8);
            out.push_back({400 + p[0], 420 + p[1], sign * dx, dy + 6, p[2]});
            // The explosion pool draws for a debris piece too.
            scratch.Reset();
            scratch.AddExplosion(0, 0, 0, 0, -1, 0, Wheelie->DebrisSprite.get(), p[2]);
        }
        return out;
    };
    uint32_t seed = 1;
    for (; SeedInSearch(seed); ++seed) {
        const auto a = pieces(seed, true), b = pieces(seed, false);
        bool differ = false;
        for (int i = 0; i < 3; ++i) differ |= a[i].DX != b[i].DX;
        if (differ) break;
    }
    Wheelie->Spawn(400, FloorY - WheelieH, 0, 1);
    Wheelie->Slots[0].HitPoints = 0;
    RandomState = seed;
    Wheelie->Process(0, 0);
    EXPECT_FALSE(Wheelie->Slots[0].Active);
    EXPECT_EQ(Player.Score, 120);
    const uint32_t after = RandomState;
    const auto expected = pieces(seed, true);
    RandomState = seed;
    for (int i = 0; i < 3; ++i) {
        Random(2);
        Random(6);
        Random(8);
        RefDebris(*Wheelie, expected[i].X, expected[i].Y, expected[i].DX, expected[i].DY, expected[i].Image);
    }
    RefExplode->Burst(380, 420, 1);
    RefJewelAt(448, 468);
    ExpectSameEffects();
    EXPECT_EQ(RandomState, after);
}

TEST_F(GroundFollowersTest, AMineRobotGoesOffOnTouchingThePlayer) {
    Minebot->Spawn(400, FloorY - MinebotH, 2, 7);
    PlacePlayer(430, FloorY - 40, 10, 10);
    Player.Health = 100;
    RandomState = 4711;
    Minebot->Process(0, 0);
    EXPECT_EQ(Player.Health, 93);
    EXPECT_TRUE(Player.Hurt);
    EXPECT_FALSE(Minebot->Slots[0].Active);
    EXPECT_EQ(Minebot->Count, 0);
    EXPECT_EQ(Player.Score, 120);
    const uint32_t after = RandomState;
    RandomState = 4711;
    const int32_t sign = RefSign();
    const int32_t dx = Random(6);
    const int32_t dy = Random(8);
    RefDebris(*Minebot, 400, 436, sign * dx, dy + 6, 0);
    RefExplode->Burst(360, 404, 2);
    RefExplode->Burst(380, 420, 1);
    RefExplode->Burst(400, 436, 0);
    RefJewelAt(400, 452);
    ExpectSameEffects();
    EXPECT_EQ(RandomState, after);
    // Once.
    Minebot->Process(0, 0);
    EXPECT_EQ(Player.Health, 93);
}

TEST_F(GroundFollowersTest, AMineRobotTouchingThePlayerAsItPassesTheLeftEdgeIsJustGone) {
    Minebot->Spawn(-MinebotW - 1, FloorY - MinebotH, 2, 7);
    PlacePlayer(-40, FloorY - 40, 10, 10);
    Player.Health = 100;
    Minebot->Process(0, 0);
    EXPECT_EQ(Player.Health, 93);
    EXPECT_FALSE(Minebot->Slots[0].Active);
    EXPECT_EQ(Player.Score, 0);
    EXPECT_EQ(Explode->Count, 0);
    EXPECT_EQ(Jewel->Count, 0);
}

constexpr int HmanY = FloorY - (HmanH - 8);
constexpr int HmanCycle = HmanFrames * HmanDelay;

TEST_F(GroundFollowersTest, TheHmanChoosesItsImageAtTheEndOfEachCycle) {
    const int x = 1000;
    struct TCase {
        int PlayerX, Before, After;
    };
    const TCase cases[] = {
        {900, 0, 2},                // close, the player to its left
        {x - 160, 1, 2},            // 160 px is still close
        {x - 161, 2, 1},            // far
        {x - 1500, 0, 1},           // far
        {x + HmanW / 2 + 1, 2, 0},  // passed it
        {x, 1, 1},                  // between the ranges it keeps its image
        {x, 2, 2},
        {x + HmanW / 2, 1, 1},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.PlayerX);
        Hman->Reset();
        Hman->Spawn(x, HmanY, 0, 1);
        Hman->Slots[0].Image = c.Before;
        PlacePlayer(c.PlayerX, -5000, 10, 10);
        for (int n = 0; n < HmanCycle - 1; ++n) Hman->Process(700, 0);
        EXPECT_EQ(Hman->Slots[0].Image, c.Before);
        Hman->Process(700, 0);
        EXPECT_EQ(Hman->Slots[0].Image, c.After);
        // The chosen image is the one drawn.
        Clear();
        Hman->Process(700, 0);
        EXPECT_EQ(At(x - 700 + 5, HmanY + 5), Pix(KindColor(c.After, 0)));
    }
}

TEST_F(GroundFollowersTest, TheHmanLeansInWithAContactBoxOfItsOwnWhenClose) {
    // At (1000, HmanY): the box (1056, +32, 64, 92), the close contact box (1032, +32, 86, 44).
    struct TCase {
        int Image, PX, PY;
        bool Hurt;
    };
    const TCase cases[] = {
        {0, 1040, HmanY + 40, false},
        {2, 1040, HmanY + 40, true},  // only in the close box
        {0, 1070, HmanY + 100, true},
        {2, 1070, HmanY + 100, false},  // only in the other box
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "image " << c.Image << " at " << c.PX << ", " << c.PY);
        Hman->Reset();
        Hman->Spawn(1000, HmanY, 0, 3);
        Hman->Slots[0].Image = c.Image;
        PlacePlayer(c.PX, c.PY, 2, 2);
        Player.Health = 50;
        Hman->Process(700, 0);
        EXPECT_EQ(Player.Health, c.Hurt ? 47 : 50);
    }
    // Shots still meet the other box.
    Hman->Reset();
    Hman->Spawn(1000, HmanY, 0, 3);
    Hman->Slots[0].Image = 2;
    PutShot(1032, HmanY + 36, 10);  // tested at 1036..1044: inside the close box only
    Hman->Process(700, 0);
    EXPECT_EQ(Hman->Slots[0].HitPoints, 150);
}

TEST_F(GroundFollowersTest, TheHmanFiresEvery64FramesWhileFarAndOnTheScreen) {
    Hman->Spawn(600, HmanY, 0, 1);
    PlacePlayer(100, -5000, 10, 10);
    // The far image comes with the first wrap, and the count starts in that frame.
    int frames = 0;
    auto run = [&](int n, int scrollX = 0) {
        for (int i = 0; i < n; ++i, ++frames) Hman->Process(scrollX, 0);
    };
    run(HmanCycle);
    EXPECT_EQ(Hman->Slots[0].Image, 1);
    run(62);
    EXPECT_EQ(Weapon->EnemyShotCount, 0);
    const int before = Explode->Count;
    run(1);
    ASSERT_EQ(Weapon->EnemyShotCount, 1);
    const TEnemyShot& s = Weapon->EnemyShots[0];
    EXPECT_EQ(s.X, 600);
    EXPECT_EQ(s.Y, HmanY + 42);
    EXPECT_EQ(s.DX, -4);
    EXPECT_EQ(s.DY, 0);
    EXPECT_EQ(s.Image, 4);
    EXPECT_EQ(s.Damage, 5);
    EXPECT_EQ(s.InsetX, 4);
    EXPECT_EQ(s.InsetY, 4);
    EXPECT_EQ(s.InsetW, 8);
    EXPECT_EQ(s.InsetH, 8);
    ASSERT_EQ(Explode->Count, before + 1);
    EXPECT_EQ(Explode->Entries[before].Anim, 5);
    EXPECT_EQ(Explode->Entries[before].X, 556);
    EXPECT_EQ(Explode->Entries[before].Y, HmanY + 14);
    EXPECT_EQ(Hman->Slots[0].FireTimer, 0);

    // Right of the screen (X = ScrollX + ScreenWidth) the count holds.
    run(10);
    EXPECT_EQ(Hman->Slots[0].FireTimer, 10);
    run(20, -40);
    EXPECT_EQ(Hman->Slots[0].FireTimer, 10);
    // So it does while the player has passed it and it shows its walking image.
    PlacePlayer(800, -5000, 10, 10);
    while (Hman->Slots[0].Image != 0) run(1);
    const int held = Hman->Slots[0].FireTimer;
    run(3 * HmanCycle);
    EXPECT_EQ(Hman->Slots[0].FireTimer, held);
    EXPECT_EQ(Weapon->EnemyShotCount, 1);
}

TEST_F(GroundFollowersTest, TheHmanStillFiresInTheFrameItDies) {
    Hman->Spawn(600, HmanY, 0, 1);
    Hman->Slots[0].Image = 1;
    Hman->Slots[0].FireTimer = 63;
    Hman->Slots[0].HitPoints = 0;
    PlacePlayer(100, -5000, 10, 10);
    Hman->Process(0, 0);
    EXPECT_FALSE(Hman->Slots[0].Active);
    EXPECT_EQ(Player.Score, 500);
    EXPECT_EQ(Weapon->EnemyShotCount, 1);
}

TEST_F(GroundFollowersTest, TheHmansDeath) {
    Hman->Spawn(600, HmanY, 0, 1);
    Hman->Slots[0].HitPoints = -3;
    RandomState = 99;
    Hman->Process(0, 0);
    EXPECT_EQ(Player.Score, 500);
    const uint32_t after = RandomState;
    RandomState = 99;
    const int32_t sign = RefSign();
    const int32_t dx = Random(6);
    const int32_t dy = Random(7);
    RefDebris(*Hman, 632, HmanY, sign * dx, dy + 7, 0);
    RefExplode->Burst(608, HmanY + 8, 1);
    RefJewelAt(664, HmanY + 48);
    ExpectSameEffects();
    EXPECT_EQ(RandomState, after);
}

}  // namespace
