// The segmented centipedes: pieces along the wave, one box per piece with damage for each touching
// piece, shared hit points and the hit shake of the whole body, the random piece offered to a
// missile, leaving by the last piece, the death of every piece in its order of random draws, and the
// shaped body's parts and overlay.
#include <gtest/gtest.h>

#include <functional>

#include "enemies/centipedes.h"
#include "support/enemy_fixture.h"
#include "support/seed_search.h"

namespace {

using namespace enemy_fixture;

constexpr int CentW = 64, CentH = 48, CentFrames = 4, CentDelay = 2;
constexpr int Pieces = 16;

// The shaped body's nine images: sizes and animations of their own.
struct TPart {
    int W, H, Frames, Delay;
};
constexpr TPart Parts[9] = {{96, 80, 2, 3}, {80, 120, 3, 2}, {48, 40, 2, 2}, {40, 36, 2, 1}, {36, 32, 2, 1},
                            {32, 30, 2, 1}, {30, 28, 2, 1},  {44, 40, 3, 2}, {24, 24, 4, 1}};
constexpr int PartX[8] = {0, 35, 107, 141, 170, 195, 217, 235};
constexpr int PartY[8] = {0, -82, 10, 15, 18, 20, 23, 20};

class CentipedesTest : public EnemyTest {
protected:
    void SetUp() override {
        EnemyTest::SetUp();
        WriteKind("cent1", CentW, CentH, CentFrames, CentDelay, 3);
        WriteCent2(9);
        Cent = Make<TCentipede>();
        Cent2 = Make<TCent2>();
    }
    // "cent2.spr" with the first Images of the nine images (part j solid StripColor(KindBase + 10 j, 0)),
    // flash tinted; "cent2d.spr" with five debris images.
    void WriteCent2(int images) const {
        TSprDesc desc;
        desc.Flash = true;
        for (int j = 0; j < images; ++j) {
            const TPart& p = Parts[j % 9];
            const std::string name = "cent2p" + std::to_string(j) + ".bmp";
            std::vector<uint8_t> indices(size_t(p.W) * p.Frames * p.H, 1);
            Dir.Write(name, WriteBmp8(p.W * p.Frames, p.H, indices, {0, StripColor(KindBase + 10 * j, 0)}));
            desc.Images.push_back(Img(name, p.W, p.H, p.Frames, p.Delay));
        }
        Dir.Write("cent2.spr", WriteSpr(desc));
        std::vector<TSprImageDesc> pieces;
        for (int i = 0; i < 5; ++i) {
            const std::string piece = "cent2d" + std::to_string(i) + ".bmp";
            WriteStrip(piece, 16, 16, 3, DebrisBase + 10 * i);
            pieces.push_back(Img(piece, 16, 16, 3, 2));
        }
        WriteSet("cent2d.spr", pieces);
    }
    template <class Kind>
    std::unique_ptr<Kind> Make() {
        auto k = std::make_unique<Kind>(&DXDraw, Explode.get(), Jewel.get());
        k->Weapon = Weapon.get();
        k->LoadSprites(Path);
        return k;
    }
    template <class Kind>
    static int32_t W(const Kind& k, int32_t phase) {
        return WaveValue(phase, k.WavePeriod, k.WaveTable);
    }
    template <class Kind>
    void RefDebris(const Kind& k, int x, int y, int dx, int dy, int image) {
        RefExplode->AddExplosion(x, y, dx, dy, -1, 0, k.DebrisSprite.get(), image);
    }
    void RefJewelAt(int x, int y) {
        const int32_t type = Random(5);
        RefJewel->Spawn(x, y, type);
    }
    // The shaped body's part j height at the slot's phase.
    int T(const TCent2Slot& s, int j) const { return W(*Cent2, s.Phase + PartX[j]) + PartY[j]; }

    std::unique_ptr<TCentipede> Cent;
    std::unique_ptr<TCent2> Cent2;
};

TEST_F(CentipedesTest, WaveTablesAndSpawn) {
    EXPECT_EQ(Cent->WavePeriod, 419);
    EXPECT_EQ(Cent2->WavePeriod, 418);

    RandomState = 31;
    Cent->Spawn(700, 200, 2, Pieces, 4);
    uint32_t after = RandomState;
    RandomState = 31;
    const int32_t piece = Random(Pieces);
    const int32_t phase = Random(1000);
    EXPECT_EQ(RandomState, after);
    const TCentipedeSlot& c = Cent->Slots[0];
    EXPECT_EQ(std::tuple(c.LockSegment, c.Phase, c.Segments), std::tuple(piece, phase, Pieces));
    EXPECT_EQ(std::tuple(c.Points, c.HitPoints, c.Damage, c.Speed, c.MissileLock), std::tuple(500, 100, 4, 2, -1));
    EXPECT_EQ(std::tuple(c.Width, c.Height, c.NumFrames, c.FrameDelay),
              std::tuple(CentW, CentH, CentFrames, CentDelay));

    RandomState = 32;
    Cent2->Spawn(700, 200, 2, 1);
    after = RandomState;
    RandomState = 32;
    const int32_t part = Random(8);
    const int32_t phase2 = Random(1000);
    EXPECT_EQ(RandomState, after);
    const TCent2Slot& d = Cent2->Slots[0];
    EXPECT_EQ(std::tuple(d.PartCount, d.LockSegment, d.Phase), std::tuple(8, part, phase2));
    EXPECT_EQ(std::tuple(d.Points, d.HitPoints, d.MissileLock), std::tuple(600, 120, -1));
    for (int j = 0; j < 9; ++j) {
        SCOPED_TRACE(j);
        EXPECT_EQ(std::tuple(d.Width[j], d.Height[j], d.NumFrames[j], d.FrameDelay[j], d.Frame[j], d.FrameTimer[j]),
                  std::tuple(Parts[j].W, Parts[j].H, Parts[j].Frames, Parts[j].Delay, 0, 0));
    }

    for (int i = 0; i < 20; ++i) {
        Cent->Spawn(700, 200, 2, Pieces, 4);
        Cent2->Spawn(700, 200, 2, 1);
    }
    EXPECT_EQ(Cent->Count, 10);
    EXPECT_FALSE(Cent->Slots[10].Active);
    EXPECT_EQ(Cent2->Count, 10);
    EXPECT_FALSE(Cent2->Slots[10].Active);
}

TEST_F(CentipedesTest, PiecesStandThirtyApartEachOnItsOwnPlaceOfTheWave) {
    Cent->Spawn(120, 250, 0, Pieces, 1);
    const TCentipedeSlot& c = Cent->Slots[0];
    Clear();
    Cent->Process(20, 50);
    // Column 50 of piece j is covered only by pieces j and j + 1, and piece j is drawn later.
    for (int j = 0; j < Pieces; ++j) {
        SCOPED_TRACE(j);
        const int x = 100 + 30 * j + 50, y = 200 + W(*Cent, c.Phase + 30 * j);
        EXPECT_EQ(At(x, y), Pix(StripColor(KindBase, 0)));
        EXPECT_EQ(At(x, y + CentH - 1), Pix(StripColor(KindBase, 0)));
    }
    const int beyond = 100 + 30 * Pieces + 40;
    for (int y = 0; y < 480; ++y) ASSERT_EQ(At(beyond, y), Background) << y;
}

TEST_F(CentipedesTest, EachTouchingPieceHurtsThePlayer) {
    // Piece boxes are 4 px wide at X + 30 j + 30: a 30 px wide player box meets pieces 0 and 1.
    Cent->Spawn(100, 200, 0, Pieces, 4);
    TCentipedeSlot& c = Cent->Slots[0];
    c.Phase = 0;  // the wave rises slowly there: pieces 0 and 1 stand within a few px
    PlacePlayer(100 + 32, 150, 30, 200);
    Player.Health = 100;
    Cent->Process(0, 0);
    EXPECT_EQ(Player.Health, 92);
    EXPECT_TRUE(Player.Hurt);
    // Only piece 1.
    PlacePlayer(100 + 62, 150, 10, 200);
    Player.Health = 100;
    Cent->Process(0, 0);
    EXPECT_EQ(Player.Health, 96);
}

TEST_F(CentipedesTest, AShotOnAnyPieceLowersTheSharedHitPoints) {
    Cent->Spawn(100, 200, 0, Pieces, 1);
    TCentipedeSlot& c = Cent->Slots[0];
    // Piece 12's box: (100 + 390, 200 + w + 15, 4, 18).
    const int w = W(*Cent, c.Phase + 30 * 12);
    PutShot(100 + 390 - 10, 200 + w + 15 - 5, 30);
    Cent->Process(0, 0);
    EXPECT_EQ(c.HitPoints, 70);
    EXPECT_EQ(c.Variant, 1);
    EXPECT_EQ(Weapon->ShotCount, 0);
}

TEST_F(CentipedesTest, AHitShakesTheCentipedeAndThePiecesAfterItAreDrawnShaken) {
    // A shot on the rightmost piece, the first processed: the body shakes, and every piece drawn
    // after the hit (all the others) stands at the shaken place.
    for (uint32_t seed = 1; SeedInSearch(seed); ++seed) {
        Cent->Reset();
        Weapon->Reset();
        Cent->Spawn(100, 200, 0, Pieces, 1);
        TCentipedeSlot& c = Cent->Slots[0];
        const int last = Pieces - 1;
        const int wl = W(*Cent, c.Phase + 30 * last);
        PutShot(100 + 30 * last + 30 - 6, 200 + wl + 15, 5);  // the box is 4 px wide
        RandomState = seed;
        Clear();
        Cent->Process(0, 0);
        const uint32_t after = RandomState;
        RandomState = seed;
        int x = 100, y = 200;
        RefHit(100 + 30 * last + 30 - 6, 200 + wl + 15, x, y);
        Random(Pieces);  // the next piece for a missile
        EXPECT_EQ(RandomState, after);
        EXPECT_EQ(std::tuple(c.X, c.Y, c.HitPoints), std::tuple(x, y, 95));
        if (x == 100) continue;
        SCOPED_TRACE(seed);
        // Piece 0, drawn last and on top, has its left edge at the shaken X.
        const int w0 = W(*Cent, c.Phase);
        const uint16_t tinted = Pix(FlashTinted(StripColor(KindBase, 0)));
        EXPECT_EQ(At(x, y + w0 + 10), tinted);
        EXPECT_NE(At(x - 1, y + w0 + 10), tinted);
        break;
    }
}

TEST_F(CentipedesTest, TheCentipedeLeavesOnlyWhenItsLastPieceHasPassedTheLeftEdge) {
    Cent->Spawn(0, 200, 0, Pieces, 1);
    // X + 450 = ScrollX - Width: still there.
    Cent->Process(450 + CentW, 0);
    EXPECT_TRUE(Cent->Slots[0].Active);
    Cent->Slots[0].HitPoints = 0;
    Cent->Process(450 + CentW + 1, 0);
    EXPECT_FALSE(Cent->Slots[0].Active);
    EXPECT_EQ(Cent->Count, 0);
    EXPECT_EQ(Player.Score, 0);
    EXPECT_EQ(Jewel->Count, 0);
}

TEST_F(CentipedesTest, WithoutAFreeMissileThePieceIsPickedAgainEveryFrame) {
    Cent->Spawn(100, 200, 0, Pieces, 1);
    Cent->Spawn(100, 300, 0, Pieces, 1);
    RandomState = 5150;
    Cent->Process(0, 0);
    const uint32_t after = RandomState;
    RandomState = 5150;
    const int32_t first = Random(Pieces);
    const int32_t second = Random(Pieces);
    EXPECT_EQ(RandomState, after);
    EXPECT_EQ(Cent->Slots[0].LockSegment, first);
    EXPECT_EQ(Cent->Slots[1].LockSegment, second);
}

TEST_F(CentipedesTest, AMissileIsOfferedThePiecePickedBeforeAndKeptWithoutNewDraws) {
    Cent->Spawn(100, 200, 0, Pieces, 1);
    TCentipedeSlot& c = Cent->Slots[0];
    c.LockSegment = 5;
    PutMissile(3, 600, 20);
    RandomState = 99;
    Cent->Process(0, 0);
    EXPECT_EQ(c.MissileLock, 3);
    // The box of piece 5, picked before this frame's draw of the next piece.
    const TMissile& m = Weapon->Missiles[3];
    EXPECT_EQ(std::tuple(m.TargetX, m.TargetY, m.TargetW, m.TargetH),
              std::tuple(100 + 150 + 30, 200 + W(*Cent, c.Phase + 150) + 15, CentW - 60, CentH - 30));
    RandomState = 99;
    const int32_t next = Random(Pieces);
    EXPECT_EQ(c.LockSegment, next);
    // Held: no more draws, the missile follows the new piece.
    const uint32_t held = RandomState;
    Cent->Process(0, 0);
    EXPECT_EQ(RandomState, held);
    EXPECT_EQ(m.TargetX, 100 + 30 * next + 30);
    EXPECT_EQ(m.TargetY, 200 + W(*Cent, c.Phase + 30 * next) + 15);
    // Released when the centipede dies.
    c.HitPoints = 0;
    Cent->Process(0, 0);
    EXPECT_EQ(m.Lock, -1);
}

TEST_F(CentipedesTest, AMissileFiredAnewInTheHeldEntryIsSteeredOnWithoutANewDraw) {
    Cent->Spawn(100, 200, 0, Pieces, 1);
    TCentipedeSlot& c = Cent->Slots[0];
    PutMissile(3, 600, 20);
    Cent->Process(0, 0);
    ASSERT_EQ(c.MissileLock, 3);
    const int32_t piece = c.LockSegment;
    // Entry 3 dies and is fired anew before the centipede's next frame.
    Weapon->Missiles[3].Active = false;
    Weapon->MissileCount -= 1;
    PutMissile(3, 500, 40);
    const uint32_t before = RandomState;
    Cent->Process(0, 0);
    EXPECT_EQ(RandomState, before);
    EXPECT_EQ(c.MissileLock, 3);
    EXPECT_EQ(c.LockSegment, piece);
    EXPECT_EQ(Weapon->Missiles[3].TargetX, 100 + 30 * piece + 30);
}

TEST_F(CentipedesTest, TheWholeCentipedeDiesAtOnceWithEffectsForEveryPiece) {
    Cent->Spawn(400, 200, 0, Pieces, 1);
    TCentipedeSlot& c = Cent->Slots[0];
    c.HitPoints = 0;
    RandomState = 8080;
    Cent->Process(0, 0);
    EXPECT_FALSE(c.Active);
    EXPECT_EQ(Player.Score, 500);
    const uint32_t after = RandomState;
    RandomState = 8080;
    // The draw of the next piece comes first: no missile is held in the dying frame.
    Random(Pieces);
    int debris = 0, bursts = 0;
    for (int n = Pieces - 1; n >= 0; --n) {
        const int x = 400 + 30 * n, y = 200 + W(*Cent, c.Phase + 30 * n);
        for (int image = 0; image < 3; ++image) {
            const int32_t sign = Random(2) == 0 ? -1 : 1;
            const int32_t dx = Random(6);
            const int32_t dy = Random(8);
            RefDebris(*Cent, x, y, sign * dx, dy + 6, image);
            ++debris;
        }
        if (n % 2 == 0) {
            RefExplode->Burst(x, y, 0);
            RefJewelAt(x + 16, y + 16);
            ++bursts;
        }
    }
    ExpectSameEffects();
    EXPECT_EQ(RandomState, after);
    EXPECT_EQ(debris, 48);
    EXPECT_EQ(bursts, 8);
    EXPECT_EQ(Jewel->Count, 8);
}

TEST_F(CentipedesTest, TheShapedBodysPartsAndOverlayAreDrawnAtTheirPlaces) {
    Cent2->Spawn(320, 300, 0, 1);
    const TCent2Slot& s = Cent2->Slots[0];
    Clear();
    Cent2->Process(20, 50);
    // Each part's bottom-right pixel lies right of the parts drawn over it (the ones further left).
    auto colour = [](int j) { return Pix(StripColor(KindBase + 10 * j, 0)); };
    for (int j = 2; j < 8; ++j) {
        SCOPED_TRACE(j);
        const int x = 300 + PartX[j] + Parts[j].W - 1, y = 250 + T(s, j) + Parts[j].H - 1;
        EXPECT_EQ(At(x, y), colour(j));
    }
    EXPECT_EQ(At(300, 250 + T(s, 0)), colour(0));
    // The overlay over part 1.
    const int ox = 300 + PartX[1] + 72, oy = 250 + T(s, 1) + 38;
    EXPECT_EQ(At(ox, oy), colour(8));
    EXPECT_EQ(At(ox + Parts[8].W - 1, oy + Parts[8].H - 1), colour(8));
    EXPECT_EQ(At(ox - 1, oy), colour(1));
}

TEST_F(CentipedesTest, AHitShakesTheShapedBodyAndThePartIsDrawnWhereTheShakeLeftIt) {
    // A shot in part 1's box (X + 63, Y + t1 + 20, 16, 80), which no part processed before it covers.
    auto tinted = [](int j) { return Pix(FlashTinted(StripColor(KindBase + 10 * j, 0))); };
    for (uint32_t seed = 1; SeedInSearch(seed); ++seed) {
        Cent2->Reset();
        Weapon->Reset();
        Explode->Reset();
        RefExplode->Reset();
        Cent2->Spawn(300, 300, 0, 1);
        TCent2Slot& s = Cent2->Slots[0];
        s.LockSegment = 0;
        const int t1 = T(s, 1);
        PutShot(300 + 63, 300 + t1 + 20, 5);
        RandomState = seed;
        Clear();
        Cent2->Process(20, 50);
        const uint32_t after = RandomState;
        RandomState = seed;
        int x = 300, y = 300;
        RefHit(300 + 63, 300 + t1 + 20, x, y);
        Random(8);  // the next part for a missile
        EXPECT_EQ(RandomState, after);
        EXPECT_EQ(std::tuple(s.X, s.Y, s.HitPoints, s.Variant), std::tuple(x, y, 115, 1));
        ExpectSameEffects();
        // A start state whose shake moves the body both ways.
        if (x == 300 || y == 300) continue;
        SCOPED_TRACE(seed);
        // Part 1 and its overlay at the shaken place, in the flash tint; nothing where it stood.
        const int px = x - 20 + PartX[1], py = y - 50 + t1;
        const uint16_t tinted1 = tinted(1), tinted8 = tinted(8);
        EXPECT_EQ(At(px, py + 5), tinted1);
        EXPECT_NE(At(x < 300 ? px + Parts[1].W : px - 1, py + 5), tinted1);
        EXPECT_EQ(At(px + 72, py + 38), tinted8);
        EXPECT_EQ(At(px + 72 + Parts[8].W - 1, py + 38 + Parts[8].H - 1), tinted8);
        EXPECT_EQ(At(px + 71, py + 40), tinted1);
        break;
    }
}

TEST_F(CentipedesTest, TheShapedBodysPartBoxes) {
    // (X + oj + A, Y + tj + B, Width[j] - C, Height[j] - D) for parts 0 to 7.
    const int insets[8][4] = {{16, 16, 32, 32}, {28, 20, 64, 40}, {4, 4, 8, 8}, {4, 4, 8, 8},
                              {4, 4, 8, 8},     {4, 4, 8, 8},     {4, 4, 8, 8}, {8, 8, 20, 16}};
    Cent2->Spawn(1000, 1000, 0, 1);
    Cent2->Slots[0].Phase = 0;
    const TCent2Slot& s = Cent2->Slots[0];
    TBox boxes[8];
    for (int j = 0; j < 8; ++j)
        boxes[j] = {1000 + PartX[j] + insets[j][0], 1000 + T(s, j) + insets[j][1], Parts[j].W - insets[j][2],
                    Parts[j].H - insets[j][3]};
    // The parts overlap: a 1 x 1 player box takes one Damage for every part box it lies in.
    auto expected = [&](int x, int y) {
        int n = 0;
        for (const TBox& b : boxes) n += b.X <= x && x < b.X + b.W && b.Y <= y && y < b.Y + b.H;
        return n;
    };
    auto taken = [&](int x, int y) {
        PlacePlayer(x, y, 1, 1);
        Player.Health = 100;
        Cent2->Process(0, 0);
        return 100 - Player.Health;
    };
    for (int j = 0; j < 8; ++j) {
        SCOPED_TRACE(j);
        const TBox& b = boxes[j];
        for (const auto& [x, y] : {std::pair(b.X, b.Y), std::pair(b.X - 1, b.Y), std::pair(b.X, b.Y - 1),
                                   std::pair(b.X + b.W - 1, b.Y + b.H - 1), std::pair(b.X + b.W, b.Y + b.H - 1),
                                   std::pair(b.X + b.W - 1, b.Y + b.H)}) {
            EXPECT_EQ(taken(x, y), expected(x, y)) << x << "," << y;
        }
        EXPECT_GE(expected(b.X, b.Y), 1);
    }
}

TEST_F(CentipedesTest, TheShapedBodysMissileTargetHasThePartsPlaceAndTheHeadsSize) {
    Cent2->Spawn(100, 300, 0, 1);
    TCent2Slot& s = Cent2->Slots[0];
    s.LockSegment = 4;
    PutMissile(0, 600, 20);
    Cent2->Process(0, 0);
    EXPECT_EQ(s.MissileLock, 0);
    const TMissile& m = Weapon->Missiles[0];
    EXPECT_EQ(std::tuple(m.TargetX, m.TargetY, m.TargetW, m.TargetH),
              std::tuple(100 + PartX[4] + 4, 300 + T(s, 4) + 4, Parts[0].W - 32, Parts[0].H - 32));
}

TEST_F(CentipedesTest, TheShapedBodyLeavesWhenItsTailHasLeft) {
    // Part 7's box: X + 235 + 8, width 44 - 20 = 24.
    Cent2->Spawn(0, 300, 0, 1);
    Cent2->Process(243 + 24, 0);  // box X = ScrollX - box width: still there
    EXPECT_TRUE(Cent2->Slots[0].Active);
    Cent2->Process(243 + 24 + 1, 0);
    EXPECT_FALSE(Cent2->Slots[0].Active);
    EXPECT_EQ(Player.Score, 0);
}

TEST_F(CentipedesTest, TheShapedBodysDeath) {
    Cent2->Spawn(400, 300, 0, 1);
    TCent2Slot& s = Cent2->Slots[0];
    s.HitPoints = 0;
    RandomState = 1234;
    Cent2->Process(0, 0);
    EXPECT_EQ(Player.Score, 600);
    const uint32_t after = RandomState;
    RandomState = 1234;
    Random(8);  // the next part for a missile
    int smallBursts = 0, mediumBursts = 0, debris = 0;
    for (int n = 7; n >= 0; --n) {
        const int x = 400 + PartX[n], y = 300 + T(s, n);
        int sign = Random(2) == 0 ? -1 : 1;
        auto piece = [&](int dx, int dy, int image) {
            const int32_t across = Random(6);
            const int32_t down = Random(8);
            RefDebris(*Cent2, x + dx, y + dy, sign * across, down + 6, image);
            ++debris;
        };
        if (n == 0) piece(0, 0, 0);
        if (n == 1) {
            piece(32, 60, 1);
            if (Random(2) == 0) sign = -1;
            piece(16, 0, 2);
            if (Random(2) == 0) sign = -1;
            piece(16, 72, 3);
        }
        if (n == 2) piece(0, 16, 4);
        if (n == 1) {
            RefExplode->Burst(x, y + 64, 1);
            RefJewelAt(x + 16, y + 80);
            ++mediumBursts;
        } else {
            RefExplode->Burst(x, y - 16, 0);
            RefJewelAt(x + 16, y + 16);
            ++smallBursts;
        }
    }
    ExpectSameEffects();
    EXPECT_EQ(RandomState, after);
    EXPECT_EQ(std::tuple(debris, mediumBursts, smallBursts, Jewel->Count), std::tuple(5, 1, 7, 8));
}

TEST_F(CentipedesTest, EachImageOfTheShapedBodyAnimatesOnItsOwn) {
    Cent2->Spawn(3000, 300, 0, 1);
    for (int n = 0; n < 5; ++n) Cent2->Process(0, 0);
    const TCent2Slot& s = Cent2->Slots[0];
    for (int j = 0; j < 9; ++j) {
        SCOPED_TRACE(j);
        EXPECT_EQ(s.Frame[j], (5 / Parts[j].Delay) % Parts[j].Frames);
        EXPECT_EQ(s.FrameTimer[j], 5 % Parts[j].Delay);
    }
}

TEST_F(CentipedesTest, ASetWithOtherThanNineImagesMakesAtMostEightParts) {
    // Twelve images: still the eight parts, drawn and boxed by their tables.
    WriteCent2(12);
    Cent2->LoadSprites(Path);
    Cent2->Spawn(400, 300, 0, 1);
    EXPECT_EQ(Cent2->Slots[0].PartCount, 8);
    Cent2->Slots[0].HitPoints = 0;
    Cent2->Process(0, 0);
    EXPECT_EQ(Jewel->Count, 8);

    // Three images: two parts; the tail's box still decides when it has left.
    WriteCent2(3);
    Cent2->LoadSprites(Path);
    Cent2->Spawn(0, 300, 0, 1);
    EXPECT_EQ(Cent2->Slots[0].PartCount, 2);
    EXPECT_LT(Cent2->Slots[0].LockSegment, 2);
    Cent2->Process(223, 0);  // the missing tail's box: X + 243, width 0 - 20
    EXPECT_TRUE(Cent2->Slots[0].Active);
    Cent2->Process(224, 0);
    EXPECT_FALSE(Cent2->Slots[0].Active);
}

}  // namespace
