// The straight walkers: the worm's stop-and-go, the rhino man's and tri-mech's two facings, the
// tri-mech's fan, the mini's alternating hit box and hit shake, and each kind's death effects in
// their order of random draws.
#include <gtest/gtest.h>

#include "enemies/straight_walkers.h"
#include "support/enemy_fixture.h"

namespace {

using namespace enemy_fixture;

// Each kind gets its own sheet size, frame count and frame delay, and the tests count calls from
// them. One animation cycle takes frames x delay calls of Process: 16 for the worm and the rhino
// man, 8 for the tri-mech, 4 for the mini.
constexpr int WormW = 96, WormH = 64, WormFrames = 8, WormDelay = 2;
constexpr int RhinoW = 96, RhinoH = 96, RhinoFrames = 8, RhinoDelay = 2;
constexpr int TriW = 128, TriH = 96, TriFrames = 4, TriDelay = 2;
// A delay of 1 makes the mini change frame on each call, which the hit box parity test relies on.
constexpr int MiniW = 160, MiniH = 80, MiniFrames = 4, MiniDelay = 1;

// Holds one live object of each kind. The tests drive them through Spawn and Process, then compare
// the effects left in Explode and Jewel with a replay built by hand in RefExplode and RefJewel.
class WalkersTest : public EnemyTest {
protected:
    // The sprite sets must be written before the Make calls, because Make loads them at once. The
    // extra 2 for the mini gives it a second debris picture, which its death flings as image 1.
    void SetUp() override {
        EnemyTest::SetUp();
        WriteKind("worm", WormW, WormH, WormFrames, WormDelay);
        WriteKind("rhinoman", RhinoW, RhinoH, RhinoFrames, RhinoDelay);
        WriteKind("trimech", TriW, TriH, TriFrames, TriDelay);
        WriteKind("mini", MiniW, MiniH, MiniFrames, MiniDelay, 2);
        Worm = Make<TWorm>();
        Rhinoman = Make<TRhinoman>();
        TriMech = Make<TTriMech>();
        Mini = Make<TMini>();
    }
    template <class Kind>
    std::unique_ptr<Kind> Make() {
        // The fixture keeps ownership of the explosion, jewel and weapon objects; a kind only
        // holds raw pointers to them.
        auto k = std::make_unique<Kind>(&DXDraw, Explode.get(), Jewel.get());
        k->Weapon = Weapon.get();
        k->LoadSprites(Path);
        return k;
    }
    // The debris piece the replay expects, flung from the kind's debris set.
    template <class Kind>
    void RefDebris(const Kind& k, int x, int y, int dx, int dy, int image) {
        RefExplode->AddExplosion(x, y, dx, dy, -1, 0, k.DebrisSprite.get(), image);
    }
    void RefJewelAt(int x, int y) {
        // This draw advances the shared random state, so the helper has to be called at the very
        // point of the replay where the kind drops its jewel. Called earlier or later, the draws
        // around it would give other values.
        const int32_t type = Random(5);
        RefJewel->Spawn(x, y, type);
    }
    // Runs F on the kind of that name of the two that walk either way and mirror while reversed.
    template <class F>
    void WithReversible(const std::string& kind, F&& f) {
        // The two kinds are different types, so f must be a generic callable. A name that matches
        // neither runs nothing, so the strings here and in the calling tests must stay identical.
        if (kind == "rhino man") f(*Rhinoman);
        if (kind == "tri-mech") f(*TriMech);
    }

    std::unique_ptr<TWorm> Worm;
    std::unique_ptr<TRhinoman> Rhinoman;
    std::unique_ptr<TTriMech> TriMech;
    std::unique_ptr<TMini> Mini;
};

TEST_F(WalkersTest, EachKindTakesItsConstantsAndSizeAtSpawn) {
    // The arguments are X, Y, the step per frame and the contact damage, and for the two-way
    // walkers whether they go right. Reversed ones start in Variant 2, the others in Variant 0.
    Worm->Spawn(10, 20, 1, 5);
    Rhinoman->Spawn(10, 20, 1, 5, true);
    TriMech->Spawn(10, 20, 1, 5, false);
    Mini->Spawn(10, 20, 1, 5);
    EXPECT_EQ(Worm->Slots[0].Points, 200);
    EXPECT_EQ(Worm->Slots[0].HitPoints, 30);
    EXPECT_EQ(Worm->Slots[0].Width, WormW);
    EXPECT_EQ(Rhinoman->Slots[0].Points, 100);
    EXPECT_EQ(Rhinoman->Slots[0].HitPoints, 20);
    EXPECT_TRUE(Rhinoman->Slots[0].Reverse);
    EXPECT_EQ(Rhinoman->Slots[0].Variant, 2);
    EXPECT_EQ(TriMech->Slots[0].Points, 150);
    EXPECT_EQ(TriMech->Slots[0].HitPoints, 50);
    EXPECT_FALSE(TriMech->Slots[0].Reverse);
    EXPECT_EQ(TriMech->Slots[0].Variant, 0);
    EXPECT_EQ(Mini->Slots[0].Points, 120);
    EXPECT_EQ(Mini->Slots[0].HitPoints, 30);
    EXPECT_EQ(Mini->Slots[0].NumFrames, MiniFrames);
}

TEST_F(WalkersTest, PoolLimits) {
    // Twenty calls exceed both limits, 16 and 10, so the surplus spawns must be dropped and leave
    // the slot after the last one untouched.
    for (int i = 0; i < 20; ++i) {
        Worm->Spawn(100, 0, 1, 1);
        Rhinoman->Spawn(100, 0, 1, 1, false);
        TriMech->Spawn(100, 0, 1, 1, false);
        Mini->Spawn(100, 0, 1, 1);
    }
    EXPECT_EQ(Worm->Count, 16);
    EXPECT_FALSE(Worm->Slots[16].Active);
    EXPECT_EQ(Rhinoman->Count, 10);
    EXPECT_FALSE(Rhinoman->Slots[10].Active);
    EXPECT_EQ(TriMech->Count, 10);
    EXPECT_FALSE(TriMech->Slots[10].Active);
    EXPECT_EQ(Mini->Count, 16);
    EXPECT_FALSE(Mini->Slots[16].Active);
}

TEST_F(WalkersTest, TheWormCrawlsOnlyInTheLaterFramesOfItsAnimation) {
    Worm->Spawn(1000, 300, 3, 1);
    int x = 1000;
    for (int n = 0; n < 40; ++n) {
        // Frame f shows during frames 2f and 2f + 1 of each 16-frame cycle.
        const int frame = (n / WormDelay) % WormFrames;
        // A call moves by the frame it starts with, before the animation advances. Call n = 7
        // still has frame 3 and stays; n = 8 has frame 4 and steps to 997. A cycle gives 8 steps,
        // so 40 calls end at 1000 - 16 x 3 = 952.
        if (frame >= 4) x -= 3;
        Worm->Process(0, 0);
        ASSERT_EQ(Worm->Slots[0].X, x) << n;
    }
    // The first step comes after 4 x FrameDelay frames.
    Worm->Reset();
    Worm->Spawn(1000, 300, 3, 1);
    for (int n = 0; n < 4 * WormDelay; ++n) Worm->Process(0, 0);
    EXPECT_EQ(Worm->Slots[0].X, 1000);
    Worm->Process(0, 0);
    EXPECT_EQ(Worm->Slots[0].X, 997);
}

TEST_F(WalkersTest, HitBoxesOfTheKinds) {
    struct TCase {
        const char* Kind;
        int BX, BY, BW, BH;  // the box of an instance at (100, 100)
    };
    const TCase cases[] = {
        {"worm", 132, 120, WormW - 72, WormH - 40},
        {"rhinoman", 130, 126, RhinoW - 60, RhinoH - 46},
        {"trimech", 135, 126, TriW - 70, TriH - 46},
        {"mini", 116, 140, MiniW - 120, MiniH - 46},  // frame 0: the even box
    };
    // Whether a 2 x 2 player box at (X, Y) touches the one instance of Kind.
    auto touches = [&](const std::string& kind, int x, int y) {
        // All four pools are emptied so that only the kind under test can touch the player in the
        // calls below.
        Worm->Reset();
        Rhinoman->Reset();
        TriMech->Reset();
        Mini->Reset();
        // Step 0 keeps the box where the table has it, and damage 4 turns a single touch into 50 -
        // 4 = 46 health.
        if (kind == "worm") Worm->Spawn(100, 100, 0, 4);
        if (kind == "rhinoman") Rhinoman->Spawn(100, 100, 0, 4, false);
        if (kind == "trimech") TriMech->Spawn(100, 100, 0, 4, false);
        if (kind == "mini") Mini->Spawn(100, 100, 0, 4);
        PlacePlayer(x, y, 2, 2);
        Player.Health = 50;
        Worm->Process(0, 0);
        Rhinoman->Process(0, 0);
        TriMech->Process(0, 0);
        Mini->Process(0, 0);
        return Player.Health == 46;
    };
    for (const TCase& c : cases) {
        // One pixel of overlap at each corner touches; one pixel further out does not.
        const int inX[2] = {c.BX - 1, c.BX + c.BW - 1}, outX[2] = {c.BX - 2, c.BX + c.BW};
        // For the worm, BY = 120 and BH = 24: rows 119 and 143 each share one pixel row with the
        // box, while 118 and 144 only border on it.
        const int inY[2] = {c.BY - 1, c.BY + c.BH - 1}, outY[2] = {c.BY - 2, c.BY + c.BH};
        for (int corner = 0; corner < 4; ++corner) {
            // Corners run left top, right top, left bottom, right bottom. Each miss below moves
            // out along one axis only, so a wrong edge cannot hide behind the other axis.
            const int h = corner % 2, v = corner / 2;
            EXPECT_TRUE(touches(c.Kind, inX[h], inY[v])) << c.Kind << " corner " << corner;
            EXPECT_FALSE(touches(c.Kind, outX[h], inY[v])) << c.Kind << " corner " << corner;
            EXPECT_FALSE(touches(c.Kind, inX[h], outY[v])) << c.Kind << " corner " << corner;
        }
    }
}

TEST_F(WalkersTest, TheWormLeavesAtTheLeftEdgeWithoutScore) {
    Worm->Spawn(100, 300, 0, 1);
    Worm->Process(100 + WormW, 0);  // X = ScrollX - Width: still there
    EXPECT_TRUE(Worm->Slots[0].Active);
    // With no hit points left it would also be due to die. That it goes without score or jewel
    // shows that the edge is tested before death.
    Worm->Slots[0].HitPoints = 0;
    Worm->Process(100 + WormW + 1, 0);
    EXPECT_FALSE(Worm->Slots[0].Active);
    EXPECT_EQ(Worm->Count, 0);
    EXPECT_EQ(Player.Score, 0);
    EXPECT_EQ(Jewel->Count, 0);
}

TEST_F(WalkersTest, TheWormsDeath) {
    Worm->Spawn(400, 300, 0, 1);
    Worm->Slots[0].HitPoints = 0;
    // The pattern of all the death tests: fix the random state, let the kind die, keep the
    // resulting state, then rewind and repeat the expected draws and effects in order. Equal end
    // states prove that equally much was drawn.
    RandomState = 2024;
    Worm->Process(0, 0);
    EXPECT_FALSE(Worm->Slots[0].Active);
    EXPECT_EQ(Player.Score, 200);
    const uint32_t after = RandomState;
    RandomState = 2024;
    // Each draw has its own statement because C++ leaves the evaluation order of function
    // arguments open; drawn inside the call, sign, dx and dy could swap values.
    const int32_t sign = Random(2) == 0 ? -1 : 1;
    const int32_t dx = Random(4);
    const int32_t dy = Random(5);
    RefDebris(*Worm, 400, 300, sign * dx, dy + 5, 0);
    RefExplode->Burst(432, 268, 1);
    RefJewelAt(460, 316);
    ExpectSameEffects();
    EXPECT_EQ(RandomState, after);
}

TEST_F(WalkersTest, ARhinoManWalksEitherWayAndLeavesAtTheEdgeItWalksTo) {
    Rhinoman->Spawn(-3000, 300, 4, 1, true);
    Rhinoman->Spawn(800, 300, 4, 1, false);
    Rhinoman->Process(0, 0);
    EXPECT_EQ(Rhinoman->Slots[0].X, -2996);
    EXPECT_EQ(Rhinoman->Slots[1].X, 796);
    // Far left of the screen, the reversed one is never taken for having left.
    for (int n = 0; n < 100; ++n) Rhinoman->Process(0, 0);
    // After 101 steps of 4 it stands at -3000 + 404 = -2596, still wholly left of the screen,
    // where a left-going walker would have been removed.
    EXPECT_TRUE(Rhinoman->Slots[0].Active);

    Rhinoman->Reset();
    Rhinoman->Spawn(ScreenWidth + 50, 300, 4, 1, true);
    Rhinoman->Process(50, 0);  // X = ScrollX + ScreenWidth: still there
    EXPECT_TRUE(Rhinoman->Slots[0].Active);
    // The edge is tested before the step: the first call found X exactly on the limit and then
    // moved it 4 further, so only this call sees it beyond.
    Rhinoman->Process(50, 0);
    EXPECT_FALSE(Rhinoman->Slots[0].Active);
    EXPECT_EQ(Player.Score, 0);
}

TEST_F(WalkersTest, TheFlashOfAReversedWalkerReturnsToTheMirroredVariant) {
    for (const char* kind : {"rhino man", "tri-mech"}) {
        SCOPED_TRACE(kind);
        WithReversible(kind, [&](auto& k) {
            Weapon->Reset();
            k.Spawn(100, 100, 0, 1, true);
            k.Spawn(300, 100, 0, 1, false);
            EXPECT_EQ(k.Slots[0].Variant, 2);
            PutShot(150, 150, 1);
            PutShot(350, 150, 1);
            k.Process(0, 0);
            // The flash adds 1 to the variant of either facing: 2 becomes 3 and 0 becomes 1.
            EXPECT_EQ(k.Slots[0].Variant, 3);
            EXPECT_EQ(k.Slots[1].Variant, 1);
            for (int n = 0; n < 3; ++n) k.Process(0, 0);
            EXPECT_EQ(k.Slots[0].Variant, 2);
            EXPECT_EQ(k.Slots[1].Variant, 0);
            // One more call makes sure that the mirrored variant lasts once the flash is over.
            k.Process(0, 0);
            EXPECT_EQ(k.Slots[0].Variant, 2);
        });
    }
}

TEST_F(WalkersTest, AReversedWalkerIsDrawnFromTheMirroredPicture) {
    // The whole strip is mirrored, so frame 0 of the mirrored picture is the last frame's colour;
    // it stays mirrored frame after frame, also in the flash tint.
    struct TCase {
        const char* Kind;
        int Frames, Delay;
    };
    for (const TCase& c : {TCase{"rhino man", RhinoFrames, RhinoDelay}, TCase{"tri-mech", TriFrames, TriDelay}}) {
        SCOPED_TRACE(c.Kind);
        WithReversible(c.Kind, [&](auto& k) {
            k.Spawn(120, 150, 0, 1, true);
            k.Spawn(320, 150, 0, 1, false);
            for (int n = 0; n < c.Delay; ++n) {
                Clear();
                k.Process(20, 50);
                // The scroll (20, 50) puts the walker at (100, 100) on the screen, and the probe
                // lies 10 pixels inside. The rhino man shows strip colour 7 here and 6 in the next
                // frame, the tri-mech 3 and then 2.
                EXPECT_EQ(At(100 + 10, 100 + 10), Pix(StripColor(KindBase, c.Frames - 1))) << n;
                EXPECT_EQ(At(300 + 10, 100 + 10), Pix(StripColor(KindBase, 0))) << n;
            }
            // The next frame shows mirrored frame 1, tinted by a hit.
            PutShot(120 + 40, 150 + 40, 1);
            Clear();
            // The hit is taken before the drawing, so the tint already shows in this same call.
            k.Process(20, 50);
            EXPECT_EQ(At(100 + 10, 100 + 10), Pix(FlashTinted(StripColor(KindBase, c.Frames - 2))));
        });
    }
}

TEST_F(WalkersTest, TheRhinoMansDeath) {
    Rhinoman->Spawn(400, 300, 0, 1, true);
    // Death comes at zero or below, not only at exactly zero.
    Rhinoman->Slots[0].HitPoints = -5;
    RandomState = 55;
    Rhinoman->Process(0, 0);
    EXPECT_EQ(Player.Score, 100);
    const uint32_t after = RandomState;
    RandomState = 55;
    // This debris has a fixed speed, so unlike the worm's it takes no draw before the burst.
    RefDebris(*Rhinoman, 400, 300, 0, 6, 0);
    RefExplode->Burst(384, 284, 1);
    RefJewelAt(448, 348);
    ExpectSameEffects();
    EXPECT_EQ(RandomState, after);
}

TEST_F(WalkersTest, TheTriMechFiresItsFanWhenTheCycleWraps) {
    struct TCase {
        bool Reverse;
        int Shots[3][4];  // X, Y offsets from the moved position, DX, DY
    };
    const TCase cases[] = {
        {true, {{100, 17, 8, -1}, {114, 33, 8, 0}, {100, 47, 8, 1}}},
        {false, {{4, 17, -8, -1}, {0, 33, -8, 0}, {4, 47, -8, 1}}},
    };
    for (const TCase& c : cases) {
        TriMech->Reset();
        Weapon->Reset();
        TriMech->Spawn(300, 200, 2, 1, c.Reverse);
        const int cycle = TriFrames * TriDelay;
        for (int n = 0; n < cycle - 1; ++n) TriMech->Process(0, 0);
        EXPECT_EQ(Weapon->EnemyShotCount, 0);
        TriMech->Process(0, 0);
        // The fan leaves after the step of its call. Eight calls of 2 pixels put the reversed
        // tri-mech at 316 and the other at 284, so their first shots start at X 416 and 288.
        const int x = 300 + (c.Reverse ? 2 : -2) * cycle;
        ASSERT_EQ(Weapon->EnemyShotCount, 3);
        for (int i = 0; i < 3; ++i) {
            const TEnemyShot& s = Weapon->EnemyShots[i];
            EXPECT_EQ(s.X, x + c.Shots[i][0]) << i;
            EXPECT_EQ(s.Y, 200 + c.Shots[i][1]) << i;
            EXPECT_EQ(s.DX, c.Shots[i][2]) << i;
            EXPECT_EQ(s.DY, c.Shots[i][3]) << i;
            EXPECT_EQ(s.Image, 7);
            EXPECT_EQ(s.Damage, 3);
            EXPECT_EQ(s.InsetX, 4);
            EXPECT_EQ(s.InsetH, 4);
        }
        // And again a whole cycle later.
        for (int n = 0; n < cycle; ++n) TriMech->Process(0, 0);
        // The weapon is never processed here, so the first three shots stay in the pool and the
        // count adds up.
        EXPECT_EQ(Weapon->EnemyShotCount, 6);
    }
}

TEST_F(WalkersTest, ATriMechWithOneFrameFiresEveryFrameDelayFrames) {
    WriteKind("trimech", TriW, TriH, 1, 3);
    // The one-frame set replaces the one from SetUp and must be loaded before the spawn. Frame
    // then stays 0 throughout, so the shots must hang on the wrap itself and not on a change of
    // frame.
    TriMech->LoadSprites(Path);
    TriMech->Spawn(300, 200, 0, 1, false);
    std::vector<int> counts;
    for (int n = 0; n < 9; ++n) {
        TriMech->Process(0, 0);
        counts.push_back(Weapon->EnemyShotCount);
    }
    EXPECT_EQ(counts, (std::vector<int>{0, 0, 3, 3, 3, 6, 6, 6, 9}));
}

TEST_F(WalkersTest, TheTriMechFiresInTheFrameItDies) {
    TriMech->Spawn(300, 200, 0, 1, false);
    // Last frame with its timer one short: the next call wraps the cycle and so fires, in the same
    // call that finds no hit points left.
    TriMech->Slots[0].Frame = TriFrames - 1;
    TriMech->Slots[0].FrameTimer = TriDelay - 1;
    TriMech->Slots[0].HitPoints = 0;
    TriMech->Process(0, 0);
    EXPECT_FALSE(TriMech->Slots[0].Active);
    EXPECT_EQ(Player.Score, 150);
    EXPECT_EQ(Weapon->EnemyShotCount, 3);
    // The slot is inactive now and must not fire again.
    TriMech->Process(0, 0);
    EXPECT_EQ(Weapon->EnemyShotCount, 3);
}

TEST_F(WalkersTest, TheTriMechsDeath) {
    TriMech->Spawn(400, 300, 0, 1, false);
    TriMech->Slots[0].HitPoints = 0;
    RandomState = 8;
    TriMech->Process(0, 0);
    EXPECT_EQ(Player.Score, 150);
    const uint32_t after = RandomState;
    RandomState = 8;
    // A fresh tri-mech is at the start of its cycle, so no fan mixes with the effects replayed
    // here.
    RefDebris(*TriMech, 400, 300, 0, 8, 0);
    RefExplode->Burst(400, 300, 1);
    RefJewelAt(448, 348);
    ExpectSameEffects();
    EXPECT_EQ(RandomState, after);
}

TEST_F(WalkersTest, TheMinisHitBoxFollowsTheParityOfItsFrame) {
    // A shot tested at (194..202, 124..132) lies in the odd box (180..220, 116..150) only.
    Mini->Spawn(100, 100, 0, 1);
    PutShot(190, 120, 5);
    Mini->Process(0, 0);
    EXPECT_EQ(Mini->Slots[0].HitPoints, 30);
    EXPECT_EQ(Weapon->ShotCount, 1);
    // The first call tested the even box of frame 0 and only then advanced, so the waiting shot,
    // which nothing moves, meets the odd box in the second call.
    ASSERT_EQ(Mini->Slots[0].Frame, 1);
    Mini->Process(0, 0);
    EXPECT_EQ(Mini->Slots[0].HitPoints, 25);
    EXPECT_EQ(Weapon->ShotCount, 0);
}

TEST_F(WalkersTest, AHitShakesTheMiniAfterTheSpark) {
    Mini->Spawn(300, 200, 2, 1);
    PutShot(320, 245, 5);  // in the even box (316..356, 240..274)
    RandomState = 606;
    Mini->Process(0, 0);
    EXPECT_EQ(Mini->Slots[0].HitPoints, 25);
    const uint32_t after = RandomState;
    RandomState = 606;
    // The first draw shifts the spark in Y and the second in X, so the two must not be swapped.
    const int a = Random(50);
    const int b = Random(50);
    // The replayed spark also makes draws of its own, so it has to come before those of the shake.
    RefExplode->AddExplosion(320 - b, 245 - a, 0, 0, 5, 0, nullptr, 0);
    int x = 300, y = 200;
    // Each axis gains 0 to 3 and then loses 0 to 3, a net shift of -3 to 3. The shake changes the
    // stored position for good, and the walking step of 2 is added to it.
    x += Random(4);
    y += Random(4);
    x -= Random(4);
    y -= Random(4);
    EXPECT_EQ(Mini->Slots[0].X, x - 2);
    EXPECT_EQ(Mini->Slots[0].Y, y);
    EXPECT_EQ(RandomState, after);
}

TEST_F(WalkersTest, TheMinisDeath) {
    Mini->Spawn(400, 300, 0, 1);
    Mini->Slots[0].HitPoints = 0;
    RandomState = 31337;
    Mini->Process(0, 0);
    EXPECT_EQ(Player.Score, 120);
    const uint32_t after = RandomState;
    RandomState = 31337;
    RefDebris(*Mini, 464, 300, 0, 6, 0);
    // The two pieces of image 1 each take three draws, sign, dx and dy, with the throw in between.
    // Sideways speed runs from -4 to 4 and dy from 6 to 10; drawing for both pieces first would
    // mix up their values.
    for (int i = 0; i < 2; ++i) {
        const int32_t sign = Random(2) == 0 ? -1 : 1;
        const int32_t dx = Random(5);
        const int32_t dy = Random(5);
        RefDebris(*Mini, 400, 316, sign * dx, dy + 6, 1);
    }
    RefExplode->Burst(432, 252, 1);
    RefJewelAt(472, 316);
    ExpectSameEffects();
    EXPECT_EQ(RandomState, after);
}

}  // namespace
