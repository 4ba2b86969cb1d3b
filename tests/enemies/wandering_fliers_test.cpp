// The wandering fliers: each kind's constants, hit box and step, the wander targets and the order
// of their draws, the volleys on the passes from frame 2 to frame 3 (the carrier's shot on every
// pass and its missiles on every sixth), firing in the frame of death, and each kind's death after
// the hit shake, in its order of random draws.
#include <gtest/gtest.h>

#include "enemies/enemy_missile.h"
#include "enemies/wandering_fliers.h"
#include "support/enemy_fixture.h"
#include "support/seed_search.h"

namespace {

using namespace enemy_fixture;

struct TSize {
    int W, H;
};
// The sprites and the hit box sizes in Kinds both use these, so the boxes follow a change of size
// while their offsets stay.
constexpr TSize FacebotSize{112, 96}, DroneSize{112, 80}, BlobSize{112, 96}, FlySize{192, 96}, CarrierSize{176, 128};
// Four frames of delay 1: the passes from frame 2 to frame 3 fall on frames 3, 7, 11, ... (4k - 1).
constexpr int Frames = 4;
// Step number of the k-th pass, counting both from 1. Pass 1 is step 3, pass 5 step 19, pass 9
// step 35. It holds for four frames of delay 1 and no other animation.
constexpr int PassFrame(int k) { return 4 * k - 1; }

// One object of each wandering kind, plus the homing missile pool that three of them launch into.
// Weapon and Missiles are never stepped by these tests, so whatever is fired stays in its slot
// with its starting values and the counts add up.
class WanderersTest : public EnemyTest {
protected:
    void SetUp() override {
        EnemyTest::SetUp();
        WriteKind("facebot", FacebotSize.W, FacebotSize.H, Frames, 1);
        WriteKind("droneml", DroneSize.W, DroneSize.H, Frames, 1);
        WriteKind("blobpod", BlobSize.W, BlobSize.H, Frames, 1, 3);
        WriteKind("cflymech", FlySize.W, FlySize.H, Frames, 1);
        WriteKind("gbotcarrier", CarrierSize.W, CarrierSize.H, Frames, 1, 2);
        WriteKind("enemyhm", 32, 32, 32, 1);
        // The missile pool takes no jewels, so Make does not suit it. It is built before the kinds
        // because three of them receive its raw pointer below.
        Missiles = std::make_unique<TEHomingMissile>(&DXDraw, Explode.get());
        Missiles->Weapon = Weapon.get();
        Missiles->LoadSprites(Path);
        Facebot = Make<TFacebot>();
        DroneML = Make<TDroneML>();
        Blobpod = Make<TBlobpod>();
        CFlyMech = Make<TCFlyMech>();
        Gbotcarrier = Make<TGbotcarrier>();
        DroneML->EHomingMissile = Missiles.get();
        CFlyMech->EHomingMissile = Missiles.get();
        Gbotcarrier->EHomingMissile = Missiles.get();
    }
    template <class Kind>
    std::unique_ptr<Kind> Make() {
        auto k = std::make_unique<Kind>(&DXDraw, Explode.get(), Jewel.get());
        k->Weapon = Weapon.get();
        k->LoadSprites(Path);
        return k;
    }
    // Calls f with the kind of that name. The kinds are different types, so f is a generic lambda
    // and has to compile for all five. An unknown name calls nothing and reports nothing. An
    // ASSERT inside f leaves the lambda alone, and the test goes on.
    template <class F>
    void WithKind(const std::string& name, F&& f) {
        if (name == "facebot") f(*Facebot);
        if (name == "droneml") f(*DroneML);
        if (name == "blobpod") f(*Blobpod);
        if (name == "cflymech") f(*CFlyMech);
        if (name == "gbotcarrier") f(*Gbotcarrier);
    }
    template <class Kind>
    void RefDebris(const Kind& k, int x, int y, int dx, int dy, int image) {
        RefExplode->AddExplosion(x, y, dx, dy, -1, 0, k.DebrisSprite.get(), image);
    }
    void RefJewelAt(int x, int y) {
        const int32_t type = Random(5);
        RefJewel->Spawn(x, y, type);
    }
    // Empties the shared pools, the reference pools and the recorded sounds. The wanderers
    // themselves and the player's score are not touched, so a test that reuses a kind resets those
    // itself.
    void ResetPools() {
        Explode->Reset();
        Jewel->Reset();
        RefExplode->Reset();
        RefJewel->Reset();
        Weapon->Reset();
        Missiles->Reset();
        Sounds.clear();
    }

    std::unique_ptr<TEHomingMissile> Missiles;
    std::unique_ptr<TFacebot> Facebot;
    std::unique_ptr<TDroneML> DroneML;
    std::unique_ptr<TBlobpod> Blobpod;
    std::unique_ptr<TCFlyMech> CFlyMech;
    std::unique_ptr<TGbotcarrier> Gbotcarrier;
};

struct TKindCase {
    const char* Kind;
    // AimPeriod is the number of steps between two wander targets, RangeY the range of the
    // target's vertical draw.
    int Points, HitPoints, AimPeriod, RangeY;
    int BX, BY, BW, BH;  // the hit box of an instance at (100, 100)
};
// The box offset is half of what is taken off the size, so each box is centred. The facebot loses
// 80 x 72 and starts at (40, 12) in x and at (4, 24) in y terms only where its table values say
// so: 140 and 104.
const TKindCase Kinds[] = {
    {"facebot", 200, 60, 30, 100, 140, 104, FacebotSize.W - 80, FacebotSize.H - 72},
    {"droneml", 120, 30, 15, 100, 116, 116, DroneSize.W - 32, DroneSize.H - 32},
    {"blobpod", 120, 30, 15, 100, 132, 116, BlobSize.W - 64, BlobSize.H - 32},
    {"cflymech", 400, 100, 60, 100, 164, 132, FlySize.W - 128, FlySize.H - 64},
    {"gbotcarrier", 400, 100, 8, 150, 132, 132, CarrierSize.W - 64, CarrierSize.H - 64},
};

TEST_F(WanderersTest, EachKindsConstantsAndLimit) {
    for (const TKindCase& c : Kinds) {
        WithKind(c.Kind, [&](auto& k) {
            SCOPED_TRACE(c.Kind);
            // Twenty spawns against a limit of 16. The last four must be dropped, leaving
            // Slots[16] unused.
            for (int i = 0; i < 20; ++i) k.Spawn(100 + i, 200, 3);
            EXPECT_EQ(k.Count, 16);
            EXPECT_FALSE(k.Slots[16].Active);
            const TWandererSlot& s = k.Slots[0];
            EXPECT_EQ(s.Points, c.Points);
            EXPECT_EQ(s.HitPoints, c.HitPoints);
            EXPECT_EQ(s.AimPeriod, c.AimPeriod);
            EXPECT_EQ(s.Damage, 3);
            EXPECT_EQ(s.MissileLock, -1);
            EXPECT_EQ(s.Direction, 0);
            EXPECT_EQ(s.FireCycle, 0);
        });
    }
}

TEST_F(WanderersTest, HitBoxesOfTheKindsAndContactEveryFrame) {
    auto touches = [&](const char* kind, int x, int y) {
        // The result leaves through this variable because WithKind discards what the lambda
        // returns.
        bool hurt = false;
        WithKind(kind, [&](auto& k) {
            k.Reset();
            k.Spawn(100, 100, 4);
            PlacePlayer(x, y, 2, 2);
            Player.Health = 50;
            // A fresh wanderer has heading 0 and moves up in this step, yet the expected boxes
            // belong to (100, 100), so contact is taken before the move.
            k.Process(0, 0);
            hurt = Player.Health == 46;
            EXPECT_TRUE(k.Slots[0].Active) << kind;  // contact does not harm it
        });
        return hurt;
    };
    for (const TKindCase& c : Kinds) {
        // The player is 2 pixels wide and high. For the facebot, at x 139 or 171 it overlaps the
        // box by one column, at 138 or 172 by none.
        const int inX[2] = {c.BX - 1, c.BX + c.BW - 1}, outX[2] = {c.BX - 2, c.BX + c.BW};
        const int inY[2] = {c.BY - 1, c.BY + c.BH - 1}, outY[2] = {c.BY - 2, c.BY + c.BH};
        for (int corner = 0; corner < 4; ++corner) {
            const int h = corner % 2, v = corner / 2;
            EXPECT_TRUE(touches(c.Kind, inX[h], inY[v])) << c.Kind << " corner " << corner;
            EXPECT_FALSE(touches(c.Kind, outX[h], inY[v])) << c.Kind << " corner " << corner;
            EXPECT_FALSE(touches(c.Kind, inX[h], outY[v])) << c.Kind << " corner " << corner;
        }
    }
}

TEST_F(WanderersTest, TheStepOfEachKindOnAHeading) {
    struct TCase {
        const char* Kind;
        int Heading, DX, DY;
    };
    // Heading 0 is up, and the numbers grow clockwise: 6 and 10 go right, 16 down, 24 left. The
    // cflymech moves 4 sideways but 2 up or down, and near the vertical just 1 sideways.
    const TCase cases[] = {
        {"facebot", 0, 0, -4},  {"facebot", 12, 4, 4},  {"droneml", 2, 1, -2},     {"droneml", 12, 2, 2},
        {"blobpod", 14, 1, 2},  {"cflymech", 2, 1, -2}, {"cflymech", 30, -1, -2},  {"cflymech", 6, 4, 0},
        {"cflymech", 10, 4, 0}, {"cflymech", 16, 0, 2}, {"gbotcarrier", 6, 2, -1}, {"gbotcarrier", 24, -2, 0},
    };
    for (const TCase& c : cases) {
        WithKind(c.Kind, [&](auto& k) {
            k.Reset();
            k.Spawn(1000, 1000, 1);
            k.Slots[0].Direction = c.Heading;
            // Both fields get the same heading; otherwise the step could first turn it toward the
            // old target. One step is also less than the shortest AimPeriod, 8, so no new target
            // is drawn.
            k.Slots[0].WantDirection = c.Heading;
            k.Process(0, 0);
            EXPECT_EQ(k.Slots[0].X - 1000, c.DX) << c.Kind << " heading " << c.Heading;
            EXPECT_EQ(k.Slots[0].Y - 1000, c.DY) << c.Kind << " heading " << c.Heading;
        });
    }
}

TEST_F(WanderersTest, ANewTargetEveryAimPeriodTheVerticalDrawFirst) {
    const int scrollX = 2000, scrollY = 700;
    for (const TKindCase& c : Kinds) {
        WithKind(c.Kind, [&](auto& k) {
            SCOPED_TRACE(c.Kind);
            // A starting state for which the two draws taken the other way round, or a vertical draw
            // over the other kinds' range (100 or 150), aim elsewhere.
            const int otherRangeY = c.RangeY == 150 ? 100 : 150;
            // Tries starting states until one tells the right draws from both wrong variants. Each
            // try spawns afresh, so the wanderer stands in the same place whatever the seed.
            for (uint32_t seed = 1; SeedInSearch(seed); ++seed) {
                k.Reset();
                k.Spawn(scrollX + 300, scrollY + 300, 1);
                // One step short of the period: for the carrier seven steps, in which the wanted
                // heading has to stay 0. The step with the new target comes after the seed is set.
                for (int n = 1; n < c.AimPeriod; ++n) {
                    k.Process(scrollX, scrollY);
                    ASSERT_EQ(k.Slots[0].WantDirection, 0) << n;
                }
                // A copy, not a reference, because the aim has to start from the centre as it was
                // before the step moves the slot.
                const TWandererSlot s = k.Slots[0];
                const int fromX = s.X + s.Width / 2, fromY = s.Y + s.Height / 2;
                RandomState = seed;
                const int ty = Random(c.RangeY);
                const int tx = Random(600);
                // The target lies 40 to 639 right of the scroll position and 60 to 159 below it,
                // or up to 209 below for the carrier with its range of 150.
                const int expected = AimDirection(fromX, fromY, scrollX + 40 + tx, scrollY + 60 + ty, 32, 32);
                RandomState = seed;
                const int sx = Random(600);
                const int sy = Random(c.RangeY);
                // With this seed the swapped order gives the same heading, so it could not show a
                // mistake and the next one is tried.
                if (AimDirection(fromX, fromY, scrollX + 40 + sx, scrollY + 60 + sy, 32, 32) == expected) continue;
                RandomState = seed;
                const int oy = Random(otherRangeY);
                // The same filter for the range: tx is kept and the height alone is drawn again
                // over the other range.
                if (AimDirection(fromX, fromY, scrollX + 40 + tx, scrollY + 60 + oy, 32, 32) == expected) continue;
                RandomState = seed;
                k.Process(scrollX, scrollY);
                EXPECT_EQ(k.Slots[0].WantDirection, expected);
                // Then it turns one step toward it.
                EXPECT_EQ(k.Slots[0].Direction, TurnHeading(0, expected));
                // One telling seed is enough for a kind.
                break;
            }
        });
    }
}

TEST_F(WanderersTest, TheVolleysOfTheKindsComeOnTheFifthPassThenEveryFourth) {
    struct TShotCase {
        int X, Y, DX, DY, Image, Damage, IX, IY, IW, IH;
    };
    struct TMissileCase {
        int X, Y, Heading;
    };
    struct TCase {
        const char* Kind;
        std::vector<TShotCase> Shots;
        std::vector<TMissileCase> Missiles;
        std::vector<int> Sounds;  // in the order they are made
    };
    // Positions are offsets from the wanderer's corner. The sound lists also fix the order: the
    // droneml's shot sounds 15 before its two missiles sound 21. Its missiles leave on headings 20
    // and 12, down to the left and down to the right.
    const TCase cases[] = {
        {"facebot", {{-2, 52, -8, 8, 4, 10, 4, 4, 8, 8}, {110, 52, 8, 8, 4, 10, 4, 4, 8, 8}}, {}, {15, 15}},
        {"droneml", {{52, 60, 0, 4, 7, 5, 4, 4, 4, 4}}, {{-14, 48, 20}, {96, 48, 12}}, {15, 21, 21}},
        {"blobpod", {{48, 90, 0, 4, 0, 5, 4, 4, 8, 8}}, {}, {17}},
        {"cflymech", {{60, 40, 0, 6, 0, 10, 4, 4, 4, 4}, {120, 40, 0, 6, 0, 10, 4, 4, 4, 4}}, {}, {17, 17}},
    };
    for (const TCase& c : cases) {
        WithKind(c.Kind, [&](auto& k) {
            SCOPED_TRACE(c.Kind);
            ResetPools();
            k.Spawn(300, 300, 1);
            // Eighteen steps, which hold passes 1 to 4. None of them may fire, launch or make a
            // sound.
            for (int n = 1; n < PassFrame(5); ++n) k.Process(0, 0);
            EXPECT_EQ(Weapon->EnemyShotCount, 0);
            EXPECT_EQ(Missiles->Count, 0);
            EXPECT_TRUE(Sounds.empty());
            // Fired from where it stands before this frame's step.
            const int x = k.Slots[0].X, y = k.Slots[0].Y;
            k.Process(0, 0);
            // ASSERT, since the loop below indexes the shots by the expected count.
            ASSERT_EQ(Weapon->EnemyShotCount, int(c.Shots.size()));
            for (size_t i = 0; i < c.Shots.size(); ++i) {
                const TEnemyShot& s = Weapon->EnemyShots[i];
                const TShotCase& e = c.Shots[i];
                EXPECT_EQ(s.X, x + e.X) << i;
                EXPECT_EQ(s.Y, y + e.Y) << i;
                EXPECT_EQ(s.DX, e.DX) << i;
                EXPECT_EQ(s.DY, e.DY) << i;
                EXPECT_EQ(s.Image, e.Image) << i;
                EXPECT_EQ(s.Damage, e.Damage) << i;
                EXPECT_EQ(s.InsetX, e.IX) << i;
                EXPECT_EQ(s.InsetY, e.IY) << i;
                EXPECT_EQ(s.InsetW, e.IW) << i;
                EXPECT_EQ(s.InsetH, e.IH) << i;
            }
            ASSERT_EQ(Missiles->Count, int(c.Missiles.size()));
            for (size_t i = 0; i < c.Missiles.size(); ++i) {
                const THomingMissileSlot& m = Missiles->Slots[i];
                EXPECT_EQ(m.X, x + c.Missiles[i].X) << i;
                EXPECT_EQ(m.Y, y + c.Missiles[i].Y) << i;
                EXPECT_EQ(m.Direction, c.Missiles[i].Heading) << i;
                EXPECT_EQ(m.Damage, 10) << i;
            }
            std::vector<int> sounds;
            // Compares the first number of each recorded pair and ignores the second.
            for (const auto& s : Sounds) sounds.push_back(s.first);
            EXPECT_EQ(sounds, c.Sounds);
            // The next volley four passes on.
            for (int n = PassFrame(5) + 1; n < PassFrame(9); ++n) k.Process(0, 0);
            // Step 34 is done and passes 6, 7 and 8 lie behind it, still with the first volley
            // alone. The next step is pass 9 and doubles the counts.
            EXPECT_EQ(Weapon->EnemyShotCount, int(c.Shots.size()));
            k.Process(0, 0);
            EXPECT_EQ(Weapon->EnemyShotCount, int(2 * c.Shots.size()));
            EXPECT_EQ(Missiles->Count, int(2 * c.Missiles.size()));
        });
    }
}

TEST_F(WanderersTest, TheCarrierShootsOnEveryPassAndAddsMissilesOnTheSeventhThenEverySixth) {
    Gbotcarrier->Spawn(300, 300, 1);
    int frame = 0;
    for (int pass = 1; pass <= 13; ++pass) {
        // The counter runs on across passes, so this fills the gap up to the step before the pass.
        // Pass 1 takes two steps here, each later one three, and the pass itself is the separate
        // Process below.
        for (; frame < PassFrame(pass) - 1; ++frame) Gbotcarrier->Process(0, 0);
        ++frame;
        const int x = Gbotcarrier->Slots[0].X, y = Gbotcarrier->Slots[0].Y;
        Sounds.clear();
        Gbotcarrier->Process(0, 0);
        SCOPED_TRACE(pass);
        ASSERT_EQ(Weapon->EnemyShotCount, pass);
        // One shot per pass and none removed, so the newest is at pass - 1.
        const TEnemyShot& s = Weapon->EnemyShots[pass - 1];
        EXPECT_EQ(s.X, x + 80);
        EXPECT_EQ(s.Y, y + 120);
        EXPECT_EQ(s.DX, 0);
        EXPECT_EQ(s.DY, 5);
        EXPECT_EQ(s.Image, 7);
        EXPECT_EQ(s.Damage, 5);
        // Running totals: two missiles from pass 7, four from pass 13. The pair of the current
        // pass is therefore the last two slots.
        const int missiles = pass < 7 ? 0 : pass < 13 ? 2 : 4;
        ASSERT_EQ(Missiles->Count, missiles);
        if (pass == 7 || pass == 13) {
            // Both straight down, launched before the shot.
            const THomingMissileSlot& a = Missiles->Slots[missiles - 2];
            const THomingMissileSlot& b = Missiles->Slots[missiles - 1];
            EXPECT_EQ(a.X, x + 10);
            EXPECT_EQ(a.Y, y + 100);
            EXPECT_EQ(b.X, x + 130);
            EXPECT_EQ(b.Y, y + 100);
            EXPECT_EQ(a.Direction, 16);
            EXPECT_EQ(b.Direction, 16);
            EXPECT_EQ(a.Damage, 10);
            // Sounds was cleared just before this step, so the three entries are the two launches
            // and then the shot.
            ASSERT_EQ(Sounds.size(), 3u);
            EXPECT_EQ(Sounds[0].first, 21);
            EXPECT_EQ(Sounds[1].first, 21);
            EXPECT_EQ(Sounds[2], std::make_pair(15, -50));
        }
    }
}

TEST_F(WanderersTest, WithFewerThanThreeFramesAFacebotNeverFires) {
    WriteKind("facebot", FacebotSize.W, FacebotSize.H, 2, 1);
    Facebot->LoadSprites(Path);
    Facebot->Spawn(300, 300, 1);
    for (int n = 0; n < 200; ++n) Facebot->Process(0, 0);
    EXPECT_EQ(Weapon->EnemyShotCount, 0);
    // With exactly three the frame reaches 3 as it wraps, and the volleys come.
    WriteKind("facebot", FacebotSize.W, FacebotSize.H, 3, 1);
    Facebot->LoadSprites(Path);
    Facebot->Spawn(300, 300, 1);
    // Three frames of delay 1 pass every third step, at 3, 6, 9, 12 and 15. The fifteenth step is
    // the fifth pass and brings the first volley of two shots.
    for (int n = 0; n < 15; ++n) Facebot->Process(0, 0);
    EXPECT_EQ(Weapon->EnemyShotCount, 2);
}

TEST_F(WanderersTest, AFacebotStillFiresInTheFrameItDies) {
    Facebot->Spawn(300, 300, 1);
    for (int n = 1; n < PassFrame(5); ++n) Facebot->Process(0, 0);
    // Set after 18 steps, so that the step of the fifth pass is also the step of death. The score
    // and both shots have to come from that one step.
    Facebot->Slots[0].HitPoints = 0;
    Facebot->Process(0, 0);
    EXPECT_FALSE(Facebot->Slots[0].Active);
    EXPECT_EQ(Player.Score, 200);
    EXPECT_EQ(Weapon->EnemyShotCount, 2);
}

TEST_F(WanderersTest, TheDeathOfEachSinglePieceKindAfterItsHitShake) {
    struct TCase {
        const char* Kind;
        int DebrisX, DebrisY, Spread, Drop, Lift;
        int BurstX, BurstY, BurstSize;
        std::vector<std::pair<int, int>> Jewels;
    };
    // Drop is the range of the fall draw and Lift is added to it: 5 and 8 give 8 to 12. Debris,
    // burst and jewels are offsets from the shaken position.
    const TCase cases[] = {
        {"facebot", 8, 0, 4, 5, 6, 0, -16, 1, {{32, 24}}},
        {"droneml", 8, 0, 4, 5, 8, 0, -16, 1, {{56, 24}}},
        {"cflymech", 0, 0, 4, 5, 8, 32, 0, 1, {{32, 32}, {64, 32}, {96, 32}}},
    };
    for (const TCase& c : cases) {
        const TKindCase* kc = nullptr;
        for (const TKindCase& k : Kinds)
            if (std::string(k.Kind) == c.Kind) kc = &k;
        ASSERT_NE(kc, nullptr);
        WithKind(c.Kind, [&](auto& k) {
            SCOPED_TRACE(c.Kind);
            k.Reset();
            ResetPools();
            Player.Score = 0;
            k.Spawn(400, 300, 1);
            // The boxes in Kinds are for (100, 100) and this instance is at (400, 300), hence the
            // 300 and 200. For the facebot the shot goes to 300 + 140 + 16 - 8 = 448 and 200 + 104
            // + 12 - 8 = 308.
            const int shotX = 300 + kc->BX + kc->BW / 2 - 8, shotY = 200 + kc->BY + kc->BH / 2 - 8;
            // The damage equals the full hit points, so one hit brings them to zero and the hit
            // and the death fall in the same step.
            PutShot(shotX, shotY, kc->HitPoints);
            RandomState = 2468;
            k.Process(0, 0);
            EXPECT_FALSE(k.Slots[0].Active);
            EXPECT_EQ(Player.Score, kc->Points);
            const uint32_t after = RandomState;
            RandomState = 2468;
            // The hit explosion's draws come first, the vertical one before the horizontal one,
            // and it is placed from the shot and not from the wanderer.
            const int a = Random(50);
            const int b = Random(50);
            RefExplode->AddExplosion(shotX - b, shotY - a, 0, 0, 5, 0, nullptr, 0);
            int x = 400, y = 300;
            // The shake moves each axis by -3 to 3, and every death effect starts from the shaken
            // position. The wander step adds nothing to it.
            x += Random(4);
            y += Random(4);
            x -= Random(4);
            y -= Random(4);
            const int sign = Random(2) == 0 ? -1 : 1;
            const int dx = Random(c.Spread);
            const int dy = Random(c.Drop);
            RefDebris(k, x + c.DebrisX, y + c.DebrisY, sign * dx, dy + c.Lift, 0);
            RefExplode->Burst(x + c.BurstX, y + c.BurstY, c.BurstSize);
            for (const auto& j : c.Jewels) RefJewelAt(x + j.first, y + j.second);
            ExpectSameEffects();
            EXPECT_EQ(RandomState, after);
        });
    }
}

TEST_F(WanderersTest, TheBlobPodsThreePiecesShareOneSign) {
    // Several seeds, because a single one shows just one pattern of sign draws.
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        Blobpod->Reset();
        ResetPools();
        Blobpod->Spawn(400, 300, 1);
        Blobpod->Slots[0].HitPoints = 0;
        RandomState = seed;
        Blobpod->Process(0, 0);
        const uint32_t after = RandomState;
        RandomState = seed;
        const int at[3][2] = {{432, 316}, {416, 300}, {440, 332}};
        // Set once outside the loop and never back to 1. After the first draw of 0 all later
        // pieces go left: draws of 1, 0, 1 give right, left, left.
        int sign = 1;
        for (int i = 0; i < 3; ++i) {
            // The draw is made for every piece, even when the sign is already negative; skipping
            // it would shift the speeds that follow.
            if (Random(2) == 0) sign = -1;
            const int dx = Random(6);
            const int dy = Random(8);
            RefDebris(*Blobpod, at[i][0], at[i][1], sign * dx, dy + 6, i);
        }
        RefExplode->Burst(408, 316, 0);
        RefJewelAt(448, 332);
        SCOPED_TRACE(seed);
        ExpectSameEffects();
        EXPECT_EQ(RandomState, after);
    }
}

TEST_F(WanderersTest, TheCarriersTwoPiecesDrawTheirOwnSigns) {
    Gbotcarrier->Spawn(400, 300, 1);
    Gbotcarrier->Slots[0].HitPoints = 0;
    RandomState = 97531;
    Gbotcarrier->Process(0, 0);
    EXPECT_EQ(Player.Score, 400);
    const uint32_t after = RandomState;
    RandomState = 97531;
    // Each piece has a sign of its own, so the two can fly to opposite sides. The first goes
    // sideways by 0 to 3 and falls at 8 to 13.
    const int s = Random(2) == 0 ? -1 : 1;
    const int dx = Random(4);
    const int dy = Random(6);
    RefDebris(*Gbotcarrier, 400, 300, s * dx, dy + 8, 0);
    const int t = Random(2) == 0 ? -1 : 1;
    const int dx2 = Random(2);
    const int dy2 = Random(5);
    // The second piece always has some sideways speed, 2 or 3, and falls at 5 to 9.
    RefDebris(*Gbotcarrier, 432, 332, t * (dx2 + 2), dy2 + 5, 1);
    RefExplode->Burst(430, 308, 2);
    RefJewelAt(460, 360);
    RefJewelAt(480, 360);
    RefJewelAt(500, 360);
    ExpectSameEffects();
    EXPECT_EQ(RandomState, after);
}

}  // namespace
