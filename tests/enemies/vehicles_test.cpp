// The vehicles: spawn constants and pool limits, the hit boxes (two of them by frame parity for the
// armed vehicles), shots tied to animation frames, the transporter's back-and-forth animation and
// its shots and bot releases at points of its path, the big rocket's contact death, smoke and right
// edge, the hit shake, and each kind's death effects in their order of random draws.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "enemies/homing_fliers.h"
#include "enemies/vehicles.h"
#include "support/enemy_fixture.h"

namespace {

using namespace enemy_fixture;

// Width, height, frame count and frame delay of each kind. SetUp writes the sprites from these
// values and the tests compute sizes, cycles and moves from them too, so a change here shifts both
// sides together. Offsets written as plain numbers in the cases do not follow.
constexpr int GunW = 208, GunH = 128, GunFrames = 8, GunDelay = 2;
constexpr int BuggyW = 192, BuggyH = 160, BuggyFrames = 4, BuggyDelay = 2;
constexpr int MechW = 256, MechH = 288, MechFrames = 12, MechDelay = 1;
constexpr int TransW = 192, TransH = 128, TransFrames = 3, TransDelay = 1;
constexpr int RocketW = 96, RocketH = 40, RocketFrames = 2, RocketDelay = 2;

// One object of each vehicle kind on the base fixture's shared pools. A test steps the real
// objects, then repeats the expected effects on RefExplode and RefJewel from the same starting
// RandomState. Comparing the state left behind as well catches a draw too many or too few even
// where the effects agree.
class VehiclesTest : public EnemyTest {
protected:
    void SetUp() override {
        EnemyTest::SetUp();
        // The sprites have to be written before Make, which loads them from Path. The last
        // argument, where given, covers the debris images used in the death test: 3 for the
        // buggy's images 0 to 2, 2 for the rocket's 0 and 1.
        WriteKind("wgunner", GunW, GunH, GunFrames, GunDelay);
        WriteKind("buggy", BuggyW, BuggyH, BuggyFrames, BuggyDelay, 3);
        WriteKind("bigmech", MechW, MechH, MechFrames, MechDelay, 4);
        WriteKind("trans", TransW, TransH, TransFrames, TransDelay, 4);
        WriteKind("bigrocket", RocketW, RocketH, RocketFrames, RocketDelay, 2);
        WriteKind("bgbot", 32, 32, 4, 3);
        Gunner = Make<TWheelGunner>();
        Buggy = Make<TBuggy>();
        Mech = Make<TBigMech>();
        Bgbot = Make<TBgbot>();
        Trans = Make<TTrans>();
        // The transporter borrows the bot pool through a raw pointer, so the pool has to exist by
        // now and outlive its use.
        Trans->Bgbot = Bgbot.get();
        Rocket = Make<TBigRocket>();
    }
    // Builds a kind on the fixture's pools, which stay owned by the fixture and are handed over as
    // raw pointers. Weapon is not a constructor argument and has to be set before the first step
    // of a kind that fires.
    template <class Kind>
    std::unique_ptr<Kind> Make() {
        auto k = std::make_unique<Kind>(&DXDraw, Explode.get(), Jewel.get());
        k->Weapon = Weapon.get();
        k->LoadSprites(Path);
        return k;
    }
    void ResetAll() {
        Gunner->Reset();
        Buggy->Reset();
        Mech->Reset();
        Trans->Reset();
        Rocket->Reset();
        Bgbot->Reset();
    }
    // The bots are not stepped here. The kinds without a live instance are, so a test that
    // compares RandomState afterwards also requires that an idle kind draws nothing.
    void ProcessAll(int sx = 0, int sy = 0) {
        Gunner->Process(sx, sy);
        Buggy->Process(sx, sy);
        Mech->Process(sx, sy);
        Trans->Process(sx, sy);
        Rocket->Process(sx, sy);
    }

    // Adds the expected piece to the reference pool. The -1 is the animation number that marks
    // debris, the same mark the contact test counts through Anim.
    template <class Kind>
    void RefDebris(const Kind& k, int x, int y, int dx, int dy, int image) {
        RefExplode->AddExplosion(x, y, dx, dy, -1, 0, k.DebrisSprite.get(), image);
    }
    // A piece flung to a random side: sign, |DX| = Random(spreadX) + addX, DY = Random(spreadY) + addY.
    template <class Kind>
    void RefSideways(const Kind& k, int x, int y, int spreadX, int addX, int spreadY, int addY, int image) {
        // Each draw has its own statement because C++ leaves the evaluation order of function
        // arguments open. Sign, sideways speed and fall speed have to come in this order to match
        // the state. With spreadX 5 and addX 2 the sideways speed is 2 to 6.
        const int32_t sign = Random(2) == 0 ? -1 : 1;
        const int32_t dx = Random(spreadX) + addX;
        const int32_t dy = Random(spreadY) + addY;
        RefDebris(k, x, y, sign * dx, dy, image);
    }
    // Spawns past the live limit and checks the pool and the last instance's constants.
    template <class Kind>
    void CheckPool(Kind& k, const char* name, int limit, int points, int hitPoints, int width) {
        SCOPED_TRACE(name);
        // Three spawns more than fit: for a limit of 4 there are seven calls, Count has to stop at
        // 4 and Slots[4] has to stay unused. The arguments are X, Y, speed and damage.
        for (int n = 0; n < limit + 3; ++n) k.Spawn(700, 20, 3, 5);
        EXPECT_EQ(k.Count, limit);
        EXPECT_FALSE(k.Slots[limit].Active);
        const auto& s = k.Slots[limit - 1];
        EXPECT_TRUE(s.Active);
        EXPECT_EQ(s.MissileLock, -1);
        EXPECT_EQ(s.Points, points);
        EXPECT_EQ(s.HitPoints, hitPoints);
        EXPECT_EQ(s.Damage, 5);
        EXPECT_EQ(s.Speed, 3);
        EXPECT_EQ(s.X, 700);
        EXPECT_EQ(s.Width, width);
    }
    // The type draw is part of the expected sequence, so calling this at another point of a replay
    // changes every draw after it.
    void RefJewelAt(int x, int y) {
        const int32_t type = Random(5);
        RefJewel->Spawn(x, y, type);
    }

    std::unique_ptr<TWheelGunner> Gunner;
    std::unique_ptr<TBuggy> Buggy;
    std::unique_ptr<TBigMech> Mech;
    // Declared before Trans, so it is destroyed after it: members go in reverse order, and the
    // transporter's raw pointer never outlasts the bots.
    std::unique_ptr<TBgbot> Bgbot;
    std::unique_ptr<TTrans> Trans;
    std::unique_ptr<TBigRocket> Rocket;
};

TEST_F(VehiclesTest, SpawnConstantsAndPoolLimits) {
    CheckPool(*Gunner, "wheel gunner", 4, 300, 100, GunW);
    CheckPool(*Buggy, "buggy", 4, 200, 50, BuggyW);
    CheckPool(*Mech, "big mech", 4, 800, 200, MechW);
    CheckPool(*Trans, "transporter", 10, 400, 100, TransW);
    CheckPool(*Rocket, "big rocket", 16, 400, 100, RocketW);
    // A slot taken again starts its own fields afresh.
    Trans->Slots[0].Backward = true;
    // The pool is full at this point, so clearing this slot makes it the one free place and the
    // next Spawn has to take it. Count is lowered by hand to agree with the number of active
    // slots.
    Trans->Slots[0].Active = false;
    Trans->Count -= 1;
    Trans->Spawn(10, 10, 1, 1);
    EXPECT_FALSE(Trans->Slots[0].Backward);
    Rocket->Slots[2].SmokeTimer = 2;
    Rocket->Slots[2].Active = false;
    Rocket->Count -= 1;
    Rocket->Spawn(10, 10, 1, 1);
    EXPECT_EQ(Rocket->Slots[2].SmokeTimer, 0);
}

TEST_F(VehiclesTest, HitBoxes) {
    struct TCase {
        const char* Kind;
        int Frame;
        int BX, BY, BW, BH;  // the box of an instance at (100, 100) showing Frame
    };
    // Even and odd frames of the armed kinds have different boxes. For the wheel gunner, frame 0
    // gives an inset of (96, 20) and a size of 80 x 88, frame 1 an inset of (24, 70) and 38 x 28.
    // The transporter and the rocket repeat one box for both parities.
    const TCase cases[] = {
        {"wheel gunner", 0, 196, 120, GunW - 128, GunH - 40},
        {"wheel gunner", 1, 124, 170, GunW - 170, GunH - 100},
        {"buggy", 2, 196, 130, BuggyW - 128, BuggyH - 60},
        {"buggy", 3, 124, 180, BuggyW - 150, BuggyH - 120},
        {"big mech", 4, 210, 150, MechW - 184, MechH - 80},
        {"big mech", 5, 150, 200, MechW - 100, MechH - 230},
        {"transporter", 0, 132, 140, TransW - 64, TransH - 70},
        {"transporter", 1, 132, 140, TransW - 64, TransH - 70},
        {"big rocket", 0, 110, 114, RocketW - 20, RocketH - 20},
        {"big rocket", 1, 110, 114, RocketW - 20, RocketH - 20},
    };
    // Whether a 2 x 2 player box at (x, y) touches the one instance of the case's kind.
    auto touches = [&](const TCase& c, int x, int y) {
        // Every probe starts from empty pools, so the health lost can come from one instance
        // alone.
        ResetAll();
        // A std::string makes the comparisons below go by text; two const char pointers would be
        // compared by address.
        const std::string kind = c.Kind;
        // Frame delays far off, so that the frame does not change before the box is taken.
        if (kind == "wheel gunner") Gunner->Spawn(100, 100, 0, 4), Gunner->Slots[0].Frame = c.Frame;
        if (kind == "buggy") Buggy->Spawn(100, 100, 0, 4), Buggy->Slots[0].Frame = c.Frame;
        if (kind == "big mech") Mech->Spawn(100, 100, 0, 4), Mech->Slots[0].Frame = c.Frame;
        if (kind == "transporter") Trans->Spawn(100, 100, 0, 4), Trans->Slots[0].Frame = c.Frame;
        if (kind == "big rocket") Rocket->Spawn(100, 100, 0, 4), Rocket->Slots[0].Frame = c.Frame;
        // Two pixels is the smallest player that can overlap a box by one pixel and still have one
        // pixel outside it.
        PlacePlayer(x, y, 2, 2);
        Player.Health = 50;
        ProcessAll();
        // The damage is 4, so 50 becomes 46 on exactly one contact. A second hit in the same step
        // would give 42 and count as a failure.
        return Player.Health == 46;
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::string(c.Kind) + " frame " + std::to_string(c.Frame));
        // The player covers x and x + 1. For the rocket, BX is 110 and BW is 76: at 109 or 185 it
        // shares one column with the box, at 108 or 186 none. The rows work the same way.
        const int inX[2] = {c.BX - 1, c.BX + c.BW - 1}, outX[2] = {c.BX - 2, c.BX + c.BW};
        const int inY[2] = {c.BY - 1, c.BY + c.BH - 1}, outY[2] = {c.BY - 2, c.BY + c.BH};
        for (int corner = 0; corner < 4; ++corner) {
            // Corners 0 to 3 are top left, top right, bottom left and bottom right: h picks the
            // column side, v the row side.
            const int h = corner % 2, v = corner / 2;
            EXPECT_TRUE(touches(c, inX[h], inY[v])) << "corner " << corner;
            // One axis is moved out while the other stays in, so each edge is tested on its own.
            EXPECT_FALSE(touches(c, outX[h], inY[v])) << "corner " << corner;
            EXPECT_FALSE(touches(c, inX[h], outY[v])) << "corner " << corner;
        }
    }
}

TEST_F(VehiclesTest, TheWheelGunnerFiresAsItsAnimationReachesFrameSeven) {
    struct TCase {
        int Frames;
        std::vector<int> Firing;  // the frames (1-based) with a shot, delay 1, over 15 frames
    };
    // The shot depends on the frame counter reaching 7. Six frames wrap too early and never fire.
    // Seven reach 7 in the step that wraps, so steps 7 and 14 fire. Eight reach it at 7 and again
    // eight steps later, at 15.
    const TCase cases[] = {{6, {}}, {7, {7, 14}}, {8, {7, 15}}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Frames);
        WriteKind("wgunner", GunW, GunH, c.Frames, 1);
        // The gunner's pool is not reset between cases. The expected steps leave no room for shots
        // from the previous case's instance, so they depend on loading the sprites to clear it.
        Gunner->LoadSprites(Path);
        Weapon->Reset();
        Gunner->Spawn(1000, 300, 2, 1);
        std::vector<int> firing;
        for (int n = 1; n <= 15; ++n) {
            // Nothing steps the weapon here, so its count only grows, and any difference means a
            // shot in this very step.
            const int before = Weapon->EnemyShotCount;
            Gunner->Process(0, 0);
            if (Weapon->EnemyShotCount != before) firing.push_back(n);
        }
        EXPECT_EQ(firing, c.Firing);
    }
    // The shell leaves from the position after this frame's move.
    ASSERT_GE(Weapon->EnemyShotCount, 1);
    // Still the weapon of the last case, eight frames. Its first shot came in step 7, after seven
    // moves of 2: 1000 - 14 + 64 = 1050.
    const TEnemyShot& s = Weapon->EnemyShots[0];
    EXPECT_EQ(s.X, 1000 - 2 * 7 + 64);
    EXPECT_EQ(s.Y, 300 + 72);
    EXPECT_EQ(s.DX, -12);
    EXPECT_EQ(s.DY, 0);
    EXPECT_EQ(s.Image, 4);
    EXPECT_EQ(s.Damage, 10);
    EXPECT_EQ(s.InsetX, 4);
    EXPECT_EQ(s.InsetY, 4);
    EXPECT_EQ(s.InsetW, 8);
    EXPECT_EQ(s.InsetH, 8);
}

TEST_F(VehiclesTest, TheBuggyFiresOnceACycleAsItsAnimationWraps) {
    Buggy->Spawn(1000, 300, 5, 1);
    // Four frames of delay 2 make a cycle of 8 steps, so the wraps, and with them the shots, fall
    // on steps 8 and 16.
    const int cycle = BuggyFrames * BuggyDelay;
    std::vector<int> firing;
    for (int n = 1; n <= 2 * cycle; ++n) {
        const int before = Weapon->EnemyShotCount;
        Buggy->Process(0, 0);
        if (Weapon->EnemyShotCount != before) firing.push_back(n);
    }
    EXPECT_EQ(firing, (std::vector<int>{cycle, 2 * cycle}));
    const TEnemyShot& s = Weapon->EnemyShots[0];
    // The wrapping step has already moved the buggy: eight moves of 5 leave it at 960, and the
    // shot starts 64 to the right, at 1024.
    EXPECT_EQ(s.X, 1000 - 5 * cycle + 64);
    EXPECT_EQ(s.Y, 336);
    EXPECT_EQ(s.DX, -16);
    EXPECT_EQ(s.DY, 0);
    EXPECT_EQ(s.Image, 4);
    EXPECT_EQ(s.Damage, 6);
    EXPECT_EQ(s.InsetW, 8);
}

TEST_F(VehiclesTest, TheBigMechsShotsPerCycleFollowItsFrameCount) {
    struct TCase {
        int Frames, Shots;
    };
    // Shots belong to frames 5, 7 and 11, so a cycle has as many as there are such numbers up to
    // its frame count. Six frames reach 5 alone, ten reach 5 and 7, eleven reach all three, the
    // last as the animation wraps.
    const TCase cases[] = {{4, 0}, {5, 1}, {6, 1}, {7, 2}, {10, 2}, {11, 3}, {12, 3}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Frames);
        WriteKind("bigmech", MechW, MechH, c.Frames, 1, 4);
        Mech->LoadSprites(Path);
        Weapon->Reset();
        Mech->Spawn(1000, 100, 0, 1);
        for (int n = 0; n < c.Frames; ++n) Mech->Process(0, 0);
        EXPECT_EQ(Weapon->EnemyShotCount, c.Shots);
        // A second full cycle has to add the same number again, which shows that the firing
        // repeats and is not tied to the first run after a spawn.
        for (int n = 0; n < c.Frames; ++n) Mech->Process(0, 0);
        EXPECT_EQ(Weapon->EnemyShotCount, 2 * c.Shots);
    }
}

TEST_F(VehiclesTest, TheBigMechsTwoGuns) {
    Mech->Spawn(1000, 100, 2, 1);
    for (int n = 0; n < MechFrames; ++n) Mech->Process(0, 0);
    ASSERT_EQ(Weapon->EnemyShotCount, 3);
    struct TShotCase {
        // Step is the frame that fires. With a delay of 1 it is also the number of moves made,
        // which is why the X values below multiply it by the speed of 2.
        int Step, X, Y, DX, Image, Damage, InsetW;
    };
    // Frames 5 and 11 the bolt gun, frame 7 the cannon; X after that frame's move.
    const TShotCase shots[] = {
        {5, 1000 - 2 * 5 + 56, 180, -16, 7, 5, 4},
        {7, 1000 - 2 * 7 + 10, 196, -12, 4, 10, 8},
        {11, 1000 - 2 * 11 + 56, 180, -16, 7, 5, 4},
    };
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(shots[i].Step);
        const TEnemyShot& s = Weapon->EnemyShots[i];
        EXPECT_EQ(s.X, shots[i].X);
        EXPECT_EQ(s.Y, shots[i].Y);
        EXPECT_EQ(s.DX, shots[i].DX);
        EXPECT_EQ(s.DY, 0);
        EXPECT_EQ(s.Image, shots[i].Image);
        EXPECT_EQ(s.Damage, shots[i].Damage);
        EXPECT_EQ(s.InsetX, 4);
        EXPECT_EQ(s.InsetW, shots[i].InsetW);
        EXPECT_EQ(s.InsetH, shots[i].InsetW);
    }
}

// With three frames a full run there and back takes six steps. At each turn one step goes into
// reversing without changing the frame, hence the doubled 2 and the doubled 0.
TEST_F(VehiclesTest, TheTransportersAnimationRunsBackAndForth) {
    Trans->Spawn(1000, 100, 0, 1);
    std::vector<int> frames;
    for (int n = 0; n < 10; ++n) {
        Trans->Process(0, 0);
        frames.push_back(Trans->Slots[0].Frame);
    }
    // The last and the first frame each show for two steps at the turn.
    EXPECT_EQ(frames, (std::vector<int>{1, 2, 2, 1, 0, 0, 1, 2, 2, 1}));
}

TEST_F(VehiclesTest, TheTransporterFiresAndReleasesAtPointsOfItsPath) {
    struct TCase {
        int StartX, Speed, Frames;
        std::vector<int> ShotXs, BotXs;  // the positions, after the move, at which each happens
    };
    // A shot needs X % 40 == 1, a release X % 32 == 1, both on the position after the move. From
    // 100 by 1 the path is 99 to 20, which meets 81 and 41, and 97, 65 and 33. From 300 by 3 it
    // jumps over 281 and 241 but lands on 201 and 225.
    const TCase cases[] = {
        {100, 1, 80, {81, 41}, {97, 65, 33}},
        {100, 2, 80, {}, {}},   // an even X with an even speed never leaves 1
        {-10, 1, 100, {}, {}},  // the remainder of a negative X is never 1
        {300, 3, 40, {201}, {225}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.StartX) + " by " + std::to_string(c.Speed));
        Trans->Reset();
        Bgbot->Reset();
        Weapon->Reset();
        Trans->Spawn(c.StartX, 200, c.Speed, 1);
        // The scroll of -1000 keeps the left screen edge far from the lowest position reached,
        // -110 in the third case, so no instance is removed on the way.
        for (int n = 0; n < c.Frames; ++n) Trans->Process(-1000, 0);
        ASSERT_EQ(Weapon->EnemyShotCount, int(c.ShotXs.size()));
        for (size_t i = 0; i < c.ShotXs.size(); ++i) {
            const TEnemyShot& s = Weapon->EnemyShots[i];
            EXPECT_EQ(s.X, c.ShotXs[i] - 8);
            EXPECT_EQ(s.Y, 292);
            EXPECT_EQ(s.DX, -4);
            EXPECT_EQ(s.DY, 3);
            EXPECT_EQ(s.Image, 4);
            EXPECT_EQ(s.Damage, 10);
            EXPECT_EQ(s.InsetW, 8);
        }
        ASSERT_EQ(Bgbot->Count, int(c.BotXs.size()));
        for (size_t i = 0; i < c.BotXs.size(); ++i) {
            // Bots are not stepped in this test, so each slot still holds its release point, 128
            // right of and 64 below the transporter's corner.
            EXPECT_EQ(Bgbot->Slots[i].X, c.BotXs[i] + 128);
            EXPECT_EQ(Bgbot->Slots[i].Y, 264);
            EXPECT_EQ(Bgbot->Slots[i].Damage, 30);
        }
    }
}

TEST_F(VehiclesTest, TheTransporterFiresAndReleasesInTheFrameItIsRemoved) {
    // Shot down at 82: it moves to 81, which both fires (81 mod 40) and releases (81 mod 32 is 17: no).
    // Shot down at 98: it moves to 97, which releases only. Leaving at 162: it moves to 161, both.
    struct TCase {
        int X, ScrollX;
        bool Dead;
        int Shots, Bots, Score;
    };
    // In the last case the scroll is 355. After the move the right edge of the transporter is 161
    // + 192 = 353, left of the screen, so it leaves without a score but still fires and releases.
    const TCase cases[] = {
        {82, -1000, true, 1, 0, 400},
        {98, -1000, true, 0, 1, 400},
        {162, 162 + TransW + 1, false, 1, 1, 0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.X);
        Trans->Reset();
        Bgbot->Reset();
        Weapon->Reset();
        Player.Score = 0;
        Trans->Spawn(c.X, 200, 1, 1);
        if (c.Dead) Trans->Slots[0].HitPoints = 0;
        Trans->Process(c.ScrollX, 0);
        EXPECT_FALSE(Trans->Slots[0].Active);
        EXPECT_EQ(Player.Score, c.Score);
        EXPECT_EQ(Weapon->EnemyShotCount, c.Shots);
        EXPECT_EQ(Bgbot->Count, c.Bots);
        // One more step on the emptied slot: a removed instance must not fire again.
        Trans->Process(c.ScrollX, 0);
        EXPECT_EQ(Weapon->EnemyShotCount, c.Shots);
    }
}

TEST_F(VehiclesTest, AFullBotPoolIgnoresTheRelease) {
    for (int i = 0; i < 16; ++i) Bgbot->Spawn(5000, 5000, 1);
    Trans->Spawn(98, 200, 1, 1);
    // Position 97 is a release point but no firing point, since 97 % 40 is 17. The unchanged state
    // shows that a refused release uses no random draw.
    const uint32_t before = RandomState;
    Trans->Process(-1000, 0);
    EXPECT_EQ(Bgbot->Count, 16);
    EXPECT_FALSE(Bgbot->Slots[16].Active);
    EXPECT_EQ(RandomState, before);
    // Without a bot object the transporter still flies.
    Trans->Bgbot = nullptr;
    Trans->Reset();
    Trans->Spawn(98, 200, 1, 1);
    Trans->Process(-1000, 0);
    // The step reaches the same release point with a null Bgbot, so completing the move shows that
    // the pointer is checked first.
    EXPECT_EQ(Trans->Slots[0].X, 97);
}

TEST_F(VehiclesTest, HitsShakeTheTransporterAndTheRocketOnly) {
    // Position and hit points of the one instance a case spawns.
    struct TProbe {
        int32_t *X, *Y, *HitPoints;
    };
    // The slot has to come in by reference. The probe keeps the addresses of its fields and reads
    // them after the step; a copy would leave them dangling.
    auto probe = [](auto& slot) { return TProbe{&slot.X, &slot.Y, &slot.HitPoints}; };
    struct TCase {
        const char* Kind;
        bool Shakes;
        int BX, BY;  // a shot here lands on the middle of the box of an instance at (300, 200)
        std::function<TProbe()> Spawn;
    };
    // The offsets are those of the frame 0 boxes: for the wheel gunner 300 + 96 and 200 + 20. The
    // comma operator spawns first and then probes the slot just filled.
    const TCase cases[] = {
        {"wheel gunner", false, 396, 220, [&] { return Gunner->Spawn(300, 200, 0, 1), probe(Gunner->Slots[0]); }},
        {"buggy", false, 396, 230, [&] { return Buggy->Spawn(300, 200, 0, 1), probe(Buggy->Slots[0]); }},
        {"big mech", false, 410, 250, [&] { return Mech->Spawn(300, 200, 0, 1), probe(Mech->Slots[0]); }},
        {"transporter", true, 332, 240, [&] { return Trans->Spawn(300, 200, 0, 1), probe(Trans->Slots[0]); }},
        {"big rocket", true, 310, 214, [&] { return Rocket->Spawn(300, 200, 0, 1), probe(Rocket->Slots[0]); }},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Kind);
        ResetAll();
        Weapon->Reset();
        Explode->Reset();
        RefExplode->Reset();
        const TProbe p = c.Spawn();
        int32_t *x = p.X, *y = p.Y, *hp = p.HitPoints;
        const int bx = c.BX, by = c.BY;
        const int hp0 = *hp;
        PutShot(bx, by, 5, 16, 16);
        RandomState = 4242;
        ProcessAll();
        EXPECT_EQ(*hp, hp0 - 5);
        const uint32_t after = RandomState;
        RandomState = 4242;
        // The hit explosion draws its vertical offset first and its horizontal one second, so a
        // goes to Y and b to X.
        const int a = Random(50);
        const int b = Random(50);
        RefExplode->AddExplosion(bx - b, by - a, 0, 0, 5, 0, nullptr, 0);
        int ex = 300, ey = 200;
        // Four draws, two added and two taken away, move each axis by -3 to 3. A kind that does
        // not shake must make none of them, which the comparison of RandomState checks.
        if (c.Shakes) {
            ex += Random(4);
            ey += Random(4);
            ex -= Random(4);
            ey -= Random(4);
        }
        EXPECT_EQ(*x, ex);
        EXPECT_EQ(*y, ey);
        EXPECT_EQ(RandomState, after);
        ExpectSameEffects();
    }
}

TEST_F(VehiclesTest, DeathEffectsInTheirOrder) {
    struct TCase {
        const char* Kind;
        int Points;
        std::function<void()> SpawnDead;  // one instance at (400, 300) with no hit points left
        std::function<void()> Replay;     // its effects, in order
    };
    // Each replay lists draws and effects in the kind's own order, so entries cannot be regrouped.
    // The buggy starts from -3 hit points, which shows that death asks for zero or less and not
    // for zero exactly.
    const TCase cases[] = {
        {"wheel gunner", 300,
         [&] {
             Gunner->Spawn(400, 300, 0, 1);
             Gunner->Slots[0].HitPoints = 0;
         },
         [&] {
             RefSideways(*Gunner, 400, 300, 4, 0, 5, 5, 0);
             RefExplode->Burst(400, 300, 1);
             RefExplode->Burst(528, 300, 1);
             RefExplode->Burst(472, 300, 2);
             RefJewelAt(460, 316);
         }},
        {"buggy", 200,
         [&] {
             Buggy->Spawn(400, 300, 0, 1);
             Buggy->Slots[0].HitPoints = -3;
         },
         [&] {
             // The buggy's first piece falls straight down: it has no sign and no sideways draw,
             // just a fall speed of 6 to 8.
             const int dy = Random(3);
             RefDebris(*Buggy, 400, 300, 0, dy + 6, 2);
             for (int i = 0; i < 2; ++i) RefSideways(*Buggy, 400, 420, 8, 0, 5, 6, 0);
             for (int i = 0; i < 2; ++i) RefSideways(*Buggy, 550, 400, 8, 0, 5, 6, 1);
             RefExplode->Burst(410, 330, 1);
             RefExplode->Burst(498, 330, 1);
             RefExplode->Burst(442, 330, 2);
             RefJewelAt(440, 340);
             RefJewelAt(480, 340);
             RefJewelAt(520, 340);
         }},
        {"big mech", 800,
         [&] {
             Mech->Spawn(400, 300, 0, 1);
             Mech->Slots[0].HitPoints = 0;
         },
         [&] {
             RefSideways(*Mech, 469, 316, 5, 2, 5, 5, 0);
             for (int i = 0; i < 2; ++i) RefSideways(*Mech, 418, 364, 5, 2, 5, 6, 1);
             for (int i = 0; i < 2; ++i) RefSideways(*Mech, 540, 384, 5, 2, 5, 6, 2);
             for (int i = 0; i < 2; ++i) RefSideways(*Mech, 504, 415, 5, 2, 5, 6, 3);
             RefExplode->Burst(416, 340, 1);
             RefExplode->Burst(528, 340, 1);
             RefExplode->Burst(472, 420, 2);
             RefJewelAt(500, 420);
             RefJewelAt(520, 360);
             RefJewelAt(540, 420);
             RefJewelAt(520, 460);
         }},
        {"transporter", 400,
         [&] {
             Trans->Spawn(400, 300, 0, 1);
             Trans->Slots[0].HitPoints = 0;
         },
         [&] {
             // This piece has no sign draw and goes left by 0 to 5. The three after it use
             // RefSideways and draw a sign each.
             const int dx = Random(6);
             const int dy = Random(6);
             RefDebris(*Trans, 400, 316, -dx, dy + 7, 0);
             RefSideways(*Trans, 528, 300, 6, 0, 6, 7, 1);
             RefSideways(*Trans, 528, 332, 6, 0, 6, 7, 2);
             RefSideways(*Trans, 528, 364, 6, 0, 6, 7, 3);
             RefExplode->Burst(464, 300, 2);
             RefExplode->Burst(432, 300, 1);
             RefJewelAt(528, 332);
         }},
        {"big rocket", 400,
         [&] {
             Rocket->Spawn(400, 300, 0, 1);
             Rocket->Slots[0].HitPoints = 0;
         },
         [&] {
             // The rocket's burst comes ahead of its debris, unlike the other kinds. Its two
             // pieces have fixed sides, 4 to 9 to the right and then 4 to 9 to the left.
             RefExplode->Burst(412, 268, 2);
             const int dx0 = Random(6);
             const int dy0 = Random(8);
             RefDebris(*Rocket, 460, 304, dx0 + 4, dy0 + 8, 0);
             const int dx1 = Random(6);
             const int dy1 = Random(8);
             RefDebris(*Rocket, 404, 304, -(dx1 + 4), dy1 + 8, 1);
             for (const int jx : {412, 424, 436, 452, 464}) RefJewelAt(jx, 316);
         }},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Kind);
        ResetAll();
        Explode->Reset();
        Jewel->Reset();
        RefExplode->Reset();
        RefJewel->Reset();
        Player.Score = 0;
        c.SpawnDead();
        RandomState = 777;
        ProcessAll();
        EXPECT_EQ(Player.Score, c.Points);
        const uint32_t after = RandomState;
        RandomState = 777;
        c.Replay();
        ExpectSameEffects();
        EXPECT_EQ(RandomState, after);
    }
}

TEST_F(VehiclesTest, TheBigRocketBlowsUpOnThePlayer) {
    // The box of this rocket spans 410 to 486 by 314 to 334, so the player at (450, 320) is well
    // inside it. Contact alone kills the rocket, and the death still pays its score and jewels.
    Rocket->Spawn(400, 300, 3, 100);
    PlacePlayer(450, 320, 20, 20);
    Player.Health = 1000;
    Rocket->Process(0, 0);
    EXPECT_TRUE(Player.Hurt);
    EXPECT_EQ(Player.Health, 900);
    EXPECT_FALSE(Rocket->Slots[0].Active);
    EXPECT_EQ(Rocket->Count, 0);
    EXPECT_EQ(Player.Score, 400);
    EXPECT_EQ(Jewel->Count, 5);
    int debris = 0;
    for (int i = 0; i < Explode->Count; ++i) debris += Explode->Entries[i].Anim == -1;
    EXPECT_EQ(debris, 2);

    // Touching the player in the frame it passes the right edge: it has left, with no score.
    Player.Score = 0;
    Jewel->Reset();
    // The box starts 10 right of the rocket's corner and is 76 wide, so it reaches the player at
    // ScreenWidth + 40. Contact still costs 100 health, but leaving takes precedence over the
    // contact death.
    Rocket->Spawn(ScreenWidth + 1, 300, 3, 100);
    PlacePlayer(ScreenWidth + 40, 320, 20, 20);
    Rocket->Process(0, 0);
    EXPECT_EQ(Player.Health, 800);
    EXPECT_FALSE(Rocket->Slots[0].Active);
    EXPECT_EQ(Player.Score, 0);
    EXPECT_EQ(Jewel->Count, 0);
}

TEST_F(VehiclesTest, TheBigRocketLeavesOnlyPastTheRightEdge) {
    Rocket->Spawn(-150, 300, 3, 1);
    // Fifty moves of 3 bring it from -150 to 0. At the start its right edge is at -54, wholly left
    // of the screen, and it must survive that.
    for (int n = 0; n < 50; ++n) Rocket->Process(0, 0);  // far left of the screen and passing it
    EXPECT_TRUE(Rocket->Slots[0].Active);
    EXPECT_EQ(Rocket->Slots[0].X, 0);
    Rocket->Reset();
    Rocket->Spawn(500, 300, 10, 1);
    Rocket->Process(-140, 0);  // X = ScrollX + ScreenWidth: still there
    EXPECT_TRUE(Rocket->Slots[0].Active);
    // The previous step carried it 10 past the edge, so this one removes it, without a score.
    Rocket->Process(-140, 0);
    EXPECT_FALSE(Rocket->Slots[0].Active);
    EXPECT_EQ(Player.Score, 0);
}

TEST_F(VehiclesTest, TheBigRocketPuffsSmokeInItsFourthFrameAndEveryThirdAfter) {
    Rocket->Spawn(100, 200, 3, 1);
    std::vector<int> puffs;
    for (int n = 1; n <= 13; ++n) {
        const int before = Explode->Count;
        // The state is seeded just before the first puff. At that moment the pool holds this puff
        // alone, which lets the whole pool be compared with a single reference entry.
        if (n == 4) RandomState = 321;
        Rocket->Process(0, 0);
        if (Explode->Count != before) puffs.push_back(n);
        if (n == 4) {
            // The speed draw comes before the height draw; the puff leaves from the unmoved tail.
            const uint32_t after = RandomState;
            RandomState = 321;
            const int speed = Random(4);
            const int height = Random(8);
            // Three moves have been made before this step, so X is 100 + 9 = 109. The puff drifts
            // left at 4 to 7, starting 10 to 17 below the rocket's top.
            RefExplode->AddExplosion(109 + 3, 210 + height, -(speed + 4), 0, 6, 0, nullptr, 0);
            ExpectSameEffects();
            EXPECT_EQ(RandomState, after);
        }
    }
    EXPECT_EQ(puffs, (std::vector<int>{4, 7, 10, 13}));
}

}  // namespace
