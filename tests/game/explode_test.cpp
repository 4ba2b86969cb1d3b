// The explosion pool: presets and their random draws, the one-shot sound flags, the full pool,
// particle timing, debris flight and the ordered removal.
#include <gtest/gtest.h>

#include <memory>
#include <tuple>

#include "engine/sprite_set.h"
#include "game/explode.h"
#include "support/pickups_fixture.h"

namespace {

using namespace pickups_fixture;

// explode.spr: image i is a strip of 10 x 10 patterns in colours StripColor(20 + 30 i, frame).
constexpr int AnimFrames[7] = {3, 2, 2, 2, 2, 1, 1};
// Image 0 is the one that holds each frame for two steps, so the timing test uses it. Image 6 has
// a single frame of a single step and is gone after one Process call, which makes it handy for
// filling the pool and for the removal test.
constexpr int AnimDelays[7] = {2, 1, 1, 1, 1, 1, 1};
constexpr int Size = 10;
// The bases run 20, 50, 80 and so on up to 200, and the debris strip starts at 240, so no two
// strips share a base and a pixel read back tells which image was drawn.
constexpr int AnimBase(int anim) { return 20 + 30 * anim; }
// debris.spr: image 0, four frames of 8 x 8.
constexpr int DebrisFrames = 4, DebrisSize = 8, DebrisBase = 240;

class ExplodeTest : public PickupsTest {
protected:
    // The strips and sets must be on disk before LoadSprites and LoadFromFile read them, so
    // writing comes before loading here.
    void SetUp() override {
        PickupsTest::SetUp();
        std::vector<TSprImageDesc> images;
        // The position in images becomes the number that AddExplosion takes as its animation, so
        // the pictures have to be pushed in the order of AnimFrames and AnimDelays.
        for (int a = 0; a < 7; ++a) {
            const std::string name = "anim" + std::to_string(a) + ".bmp";
            WriteStrip(name, Size, Size, AnimFrames[a], AnimBase(a));
            images.push_back(Img(name, Size, Size, AnimFrames[a], AnimDelays[a]));
        }
        WriteSet("explode.spr", images);
        WriteStrip("debris.bmp", DebrisSize, DebrisSize, DebrisFrames, DebrisBase);
        WriteSet("debris.spr", {Img("debris.bmp", DebrisSize, DebrisSize, DebrisFrames, 1)});
        Explode = std::make_unique<TExplode>(&DXDraw);
        Explode->LoadSprites(Path);
        Debris = std::make_unique<TVSprite>(&DXDraw);
        Debris->LoadFromFile(Path, "debris.spr");
    }

    std::unique_ptr<TExplode> Explode;
    // A debris particle keeps this bare pointer in DebrisSprite, so the set has to stay alive
    // while such particles are processed.
    std::unique_ptr<TVSprite> Debris;
};

// One expected particle of a preset: its offset from the burst's origin, its image, the fixed part
// of its delay and its speed. The order of the rows matters twice, for the slot in the pool and
// for the order of the random draws.
struct TRow {
    int OffX, OffY, Anim, Delay;
    bool R20;  // Random(20) added to Delay, drawn at this row
    int DX, DY;
};

// Compares the pool with Rows laid out from (X, Y), replaying the draws from Start; the sound's two
// draws come last.
void ExpectPreset(const TExplode& e, int X, int Y, uint32_t Start, const std::vector<TRow>& Rows, int First = 0) {
    // The state the burst left behind is kept as the value to reach; the replay below starts from
    // Start and must end exactly there.
    const uint32_t after = RandomState;
    RandomState = Start;
    // A wrong count ends the helper at once, since the loop pairs row i with slot First + i.
    ASSERT_EQ(e.Count, First + int(Rows.size()));
    for (size_t i = 0; i < Rows.size(); ++i) {
        const TRow& r = Rows[i];
        const TParticle& p = e.Entries[First + i];
        int delay = r.Delay;
        // Random may be called just for rows that draw a number. One call too many or too few
        // would shift the delays of the rows after it and the final state as well.
        if (r.R20) delay += Random(20);
        EXPECT_TRUE(p.Active) << i;
        EXPECT_EQ(p.X, X + r.OffX) << "row " << i + 1;
        EXPECT_EQ(p.Y, Y + r.OffY) << "row " << i + 1;
        EXPECT_EQ(p.Anim, r.Anim) << "row " << i + 1;
        EXPECT_EQ(p.Delay, delay) << "row " << i + 1;
        EXPECT_EQ(p.DX, r.DX) << "row " << i + 1;
        EXPECT_EQ(p.DY, r.DY) << "row " << i + 1;
        // Frame count, frame delay and width are read from the particle itself, which shows that
        // they were filled in from the sprite set when it was added.
        EXPECT_EQ(p.NumFrames, AnimFrames[r.Anim]);
        EXPECT_EQ(p.FrameDelay, AnimDelays[r.Anim]);
        EXPECT_EQ(p.Width, Size);
    }
    // The results are dropped; the two calls only move the generator past the draws that belong to
    // the sound.
    Random(2);
    Random(60);
    EXPECT_EQ(after, RandomState) << "the burst draws exactly its rows' numbers and the sound's two";
}

// The small preset gives twelve particles: one flash, three puffs at random places and eight rows
// of smoke. Because the puffs draw offsets and not delays, the first four slots are checked by
// hand and ExpectPreset takes over from slot 4.
TEST_F(ExplodeTest, SmallBurstScattersThreePuffsThenLaysOutItsSmoke) {
    const uint32_t start = 4242;
    RandomState = start;
    Explode->Burst(100, 200, 0);
    ASSERT_EQ(Sounds, (std::vector<std::pair<int, int>>{{3, -20}}));

    // Rows 2-4 take a := Random(50), then b := Random(50), at (X + b - 10, Y + a - 10).
    const uint32_t after = RandomState;
    // The generator is wound back to replay the puffs' draws; the state after the burst waits in
    // after.
    RandomState = start;
    std::vector<TRow> rows = {{0, 0, 1, 0, false, 0, 0}};
    for (int delay : {10, 15, 20}) {
        // Two separate statements fix the order of the draws: the first number moves the puff
        // down, the second moves it right. Draws of 0 and 49 would put it at (X + 39, Y - 10).
        const int a = Random(50);
        const int b = Random(50);
        rows.push_back({b - 10, a - 10, 0, delay, false, 0, 0});
    }
    // Six numbers have been drawn by now, so this is the state from which the smoke's delays are
    // replayed.
    const uint32_t smokeStart = RandomState;
    // ExpectPreset takes the current RandomState as the end state of the burst, so it has to be
    // put back before the call.
    RandomState = after;
    const std::vector<TRow> smoke = {{15, 30, 4, 0, true, -1, -2}, {15, 30, 3, 0, true, -1, -2},
                                     {15, 30, 3, 0, true, 0, -2},  {15, 30, 3, 0, true, 1, -2},
                                     {45, 30, 4, 0, true, 1, -2},  {0, 40, 4, 20, true, -1, -1},
                                     {30, 45, 4, 20, true, 0, -1}, {60, 40, 4, 20, true, 1, -1}};
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(Explode->Entries[i].X, 100 + rows[i].OffX) << i;
        EXPECT_EQ(Explode->Entries[i].Y, 200 + rows[i].OffY) << i;
        EXPECT_EQ(Explode->Entries[i].Anim, rows[i].Anim) << i;
        EXPECT_EQ(Explode->Entries[i].Delay, rows[i].Delay) << i;
    }
    ExpectPreset(*Explode, 100, 200, smokeStart, smoke, 4);
}

TEST_F(ExplodeTest, MediumAndLargeBurstsFollowTheirTables) {
    // Fourteen rows: six with fixed delays, then eight whose delay is a draw below 20. From the
    // origin (-40, 30), the second row lands at (-70, 50).
    const std::vector<TRow> medium = {
        {0, 0, 2, 0, false, 0, 0},    {-30, 20, 0, 0, false, -3, -1}, {0, 20, 0, 0, false, -2, -3},
        {30, 20, 0, 0, false, 0, -4}, {60, 20, 0, 0, false, 2, -3},   {90, 20, 0, 0, false, 3, -1},
        {0, 0, 4, 0, true, -1, -1},   {0, 0, 3, 0, true, 0, -1},      {45, 0, 4, 0, true, 0, -2},
        {60, 0, 3, 0, true, 0, -1},   {90, 0, 4, 0, true, 1, -1},     {0, 80, 3, 0, true, -1, -2},
        {30, 80, 3, 0, true, 0, -3},  {60, 80, 3, 0, true, 1, -2}};
    // Eighteen rows, ten of them with a random delay. The third row waits 5 steps and the five
    // puffs after it wait 4, while the two rising flashes at the top start at once.
    const std::vector<TRow> large = {
        {-30, 40, 1, 0, false, 0, -1},  {60, 40, 1, 0, false, 0, -1},  {0, 0, 2, 5, false, 0, 0},
        {-30, 20, 0, 4, false, -7, -2}, {0, 20, 0, 4, false, -4, -5},  {30, 20, 0, 4, false, 0, -6},
        {60, 20, 0, 4, false, 4, -5},   {90, 20, 0, 4, false, 7, -2},  {-15, 0, 4, 0, true, -1, -1},
        {0, 0, 3, 0, true, -1, -2},     {30, 0, 3, 0, true, 0, -3},    {60, 0, 3, 0, true, 1, -2},
        {105, 0, 4, 0, true, 1, -1},    {-15, 80, 4, 0, true, -1, -1}, {0, 80, 3, 0, true, -1, -2},
        {30, 80, 3, 0, true, 0, -3},    {60, 80, 3, 0, true, 1, -2},   {105, 80, 4, 0, true, 1, -1}};
    struct TCase {
        int Size;
        const std::vector<TRow>* Rows;
        int Sound;
    };
    for (const TCase& c : {TCase{1, &medium, 4}, TCase{2, &large, 5}}) {
        SCOPED_TRACE(c.Size);
        // The pool has to be empty again, because ExpectPreset counts the rows from slot 0.
        Explode->Reset();
        Sounds.clear();
        const uint32_t start = 99 + c.Size;
        RandomState = start;
        // The negative X puts part of the burst left of the screen; its rows are still expected in
        // full, so adding a particle does not depend on whether it can be seen.
        Explode->Burst(-40, 30, c.Size);
        EXPECT_EQ(Sounds, (std::vector<std::pair<int, int>>{{c.Sound, -20}}));
        ExpectPreset(*Explode, -40, 30, start, *c.Rows);
    }
}

TEST_F(ExplodeTest, QuietAndBurningAreUsedUpByTheNextBurst) {
    struct TCase {
        bool Quiet, Burning;
        int Size;
        std::vector<std::pair<int, int>> Sounds;
        int Count;
    };
    // Burning replaces the size's own sound with 22 and wins over Quiet, as the fourth case shows.
    // Sizes 3 and -1 have no preset and add nothing, yet Burning still sounds with size 3, and
    // both flags are cleared in those cases too.
    const std::vector<TCase> cases = {
        {false, false, 0, {{3, -20}}, 12}, {true, false, 0, {}, 12},  {false, true, 0, {{22, 0}}, 12},
        {true, true, 2, {{22, 0}}, 18},    {true, false, 1, {}, 14},  {false, false, 3, {}, 0},
        {false, true, 3, {{22, 0}}, 0},    {false, false, -1, {}, 0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "quiet " << c.Quiet << " burning " << c.Burning << " size " << c.Size);
        Explode->Reset();
        Sounds.clear();
        Explode->Quiet = c.Quiet;
        Explode->Burning = c.Burning;
        Explode->Burst(0, 0, c.Size);
        EXPECT_EQ(Sounds, c.Sounds);
        EXPECT_EQ(Explode->Count, c.Count);
        EXPECT_FALSE(Explode->Quiet);
        EXPECT_FALSE(Explode->Burning);
    }
}

TEST_F(ExplodeTest, QuietWaitsForTheNextSpark) {
    Explode->Quiet = true;
    // Image 5 is left out on purpose: it is the spark, the one animation here that makes a sound
    // and uses up Quiet.
    for (int anim : {0, 1, 2, 3, 4, 6}) Explode->AddExplosion(0, 0, 0, 0, anim, 0);
    Explode->AddExplosion(0, 0, 0, 0, -1, 0, Debris.get(), 0);
    EXPECT_TRUE(Explode->Quiet);
    EXPECT_TRUE(Sounds.empty());

    // The spark that uses up Quiet is still added to the pool; just its sound is dropped, and the
    // next spark is heard again.
    Explode->AddExplosion(0, 0, 0, 0, 5, 0);
    EXPECT_FALSE(Explode->Quiet);
    EXPECT_TRUE(Sounds.empty());
    Explode->AddExplosion(0, 0, 0, 0, 5, 0);
    EXPECT_EQ(Sounds, (std::vector<std::pair<int, int>>{{2, -20}}));
    // Six silent animations, one debris piece and two sparks make nine.
    EXPECT_EQ(Explode->Count, 9);
}

TEST_F(ExplodeTest, AFullPoolIgnoresParticlesButABurstStillDrawsAndSounds) {
    for (int i = 0; i < TExplode::MaxParticles; ++i) Explode->AddExplosion(i, 0, 0, 0, 6, 0);
    ASSERT_EQ(Explode->Count, 2000);

    const uint32_t before = RandomState;
    Explode->AddExplosion(0, 0, 0, 0, -1, 0, Debris.get(), 0);
    Explode->AddExplosion(0, 0, 0, 0, 5, 0);
    EXPECT_EQ(Explode->Count, 2000);
    // Slot 2000 lies just past the last usable one, so a particle written there without a limit
    // check would show up as active.
    EXPECT_FALSE(Explode->Entries[2000].Active);
    EXPECT_EQ(RandomState, before) << "a refused debris piece draws nothing";
    EXPECT_TRUE(Sounds.empty()) << "a refused spark makes no sound";

    // A burst that overflows part way: its first rows fit, its numbers and its sound still come.
    Explode->Reset();
    // Room for five is left, so rows 1 to 5 of the medium preset fit and the other nine are
    // refused. The random delays begin at row 7, so the eight draws replayed below belong to rows
    // that never enter the pool.
    for (int i = 0; i < 1995; ++i) Explode->AddExplosion(0, 0, 0, 0, 6, 0);
    RandomState = 7;
    Explode->Burst(0, 0, 1);
    EXPECT_EQ(Explode->Count, 2000);
    EXPECT_EQ(Explode->Entries[1995].Anim, 2);
    EXPECT_EQ(Sounds, (std::vector<std::pair<int, int>>{{4, -20}}));
    const uint32_t after = RandomState;
    RandomState = 7;
    for (int row = 0; row < 8; ++row) Random(20);  // the eight random delays of the medium preset
    Random(2);
    Random(60);
    EXPECT_EQ(after, RandomState);
}

TEST_F(ExplodeTest, ADelayedParticleWaitsUnseenAndUnmoved) {
    for (int delay : {0, 1, 10}) {
        SCOPED_TRACE(delay);
        Explode->Reset();
        Explode->AddExplosion(300, 200, 1, 0, 0, delay);
        // Delays 0 and 1 look the same: both show the particle in the first frame. A delay of 10
        // keeps it hidden for nine frames and shows it in the tenth.
        const int firstShown = delay < 1 ? 1 : delay;
        for (int frame = 1; frame <= firstShown; ++frame) {
            Clear();
            Explode->Process(0, 0);
            const bool shown = At(300, 200) == Pix(StripColor(AnimBase(0), 0));
            EXPECT_EQ(shown, frame == firstShown) << "frame " << frame;
            // The picture is drawn at 300 and the step to 301 follows in the same frame, so
            // waiting costs the particle no distance.
            EXPECT_EQ(Explode->Entries[0].X, frame == firstShown ? 301 : 300) << "frame " << frame;
        }
    }
}

TEST_F(ExplodeTest, AnAnimationPlaysEachFrameForItsDelayThenEnds) {
    // Image 0: three frames, each shown two frames, drawn relative to the scroll position.
    Explode->AddExplosion(1050, 260, 0, 0, 0, 0);
    // Calls 0 and 1 show frame 0, calls 2 and 3 frame 1, calls 4 and 5 frame 2. The sixth call
    // still draws the particle and then removes it, hence a count of 0 together with a visible
    // picture.
    for (int frame = 0; frame < 6; ++frame) {
        Clear();
        Explode->Process(1000, 200);
        EXPECT_EQ(At(50, 60), Pix(StripColor(AnimBase(0), frame / 2))) << frame;
        EXPECT_EQ(At(49, 60), Background);
        EXPECT_EQ(Explode->Count, frame < 5 ? 1 : 0) << frame;
    }
    EXPECT_FALSE(Explode->Entries[0].Active);
}

TEST_F(ExplodeTest, WithoutItsSetEveryAnimationLastsOneUnseenFrame) {
    TExplode bare(&DXDraw);
    // Loading from a folder that does not exist must leave the pool usable. Image 2 has two frames
    // in the normal set, but here it too is gone after one call.
    bare.LoadSprites(Path + "missing/");
    bare.AddExplosion(100, 100, 0, 0, 2, 0);
    bare.AddExplosion(100, 100, 0, 0, 5, 0);
    bare.Process(0, 0);
    EXPECT_EQ(bare.Count, 0);
    EXPECT_EQ(At(100, 100), Background);
}

TEST_F(ExplodeTest, RemovalKeepsTheOrderAndHandlesEachParticleOnce) {
    // Six particles; the second and third (image 6, one frame) end in the first frame.
    const int anims[6] = {0, 6, 6, 0, 0, 0};
    for (int i = 0; i < 6; ++i) Explode->AddExplosion(100 * (i + 1), 50, 1, 0, anims[i], 0);
    Explode->Process(0, 0);
    ASSERT_EQ(Explode->Count, 4);
    const int kept[4] = {1, 4, 5, 6};
    for (int i = 0; i < 4; ++i) {
        // If removal moved the later particles down without looking at the refilled slot, the
        // fourth would stay at 400; if it handled one twice, it would stand at 402. The expected
        // 401 rules out both.
        EXPECT_EQ(Explode->Entries[i].X, 100 * kept[i] + 1) << "moved once";
        EXPECT_EQ(Explode->Entries[i].FrameTimer, 1) << "animated once";
        EXPECT_EQ(Explode->Entries[i].DelayTimer, 1);
    }
    // Closing the gap leaves two stale slots at the end, which must not stay marked active.
    for (int i = 4; i < 6; ++i) EXPECT_FALSE(Explode->Entries[i].Active);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(At(100 * (i + 1), 50) != Background, true) << "each drawn";

    // The next particle is added after the survivors.
    Explode->AddExplosion(7, 7, 0, 0, 0, 0);
    EXPECT_EQ(Explode->Entries[4].X, 7);
}

TEST_F(ExplodeTest, LaterParticlesAreDrawnOverEarlierOnes) {
    Explode->AddExplosion(200, 200, 0, 0, 1, 0);
    Explode->AddExplosion(205, 205, 0, 0, 2, 0);
    Explode->Process(0, 0);
    // The squares cover 200 to 209 and 205 to 214, so (206, 206) lies in both and shows the later
    // one, while (201, 201) belongs to the first alone.
    EXPECT_EQ(At(206, 206), Pix(StripColor(AnimBase(2), 0)));
    EXPECT_EQ(At(201, 201), Pix(StripColor(AnimBase(1), 0)));
}

TEST_F(ExplodeTest, DebrisDrawsItsLiftBeforeItsFrame) {
    RandomState = 31337;
    Explode->AddExplosion(10, 20, 2, 3, -1, 0, Debris.get(), 0);
    const uint32_t after = RandomState;
    RandomState = 31337;
    // The lift takes the first number and the frame the second; swapped, a seed with unequal draws
    // would give a different lift.
    const int lift = Random(4) + 16;
    const int frame = Random(DebrisFrames);
    EXPECT_EQ(RandomState, after);
    const TParticle& p = Explode->Entries[0];
    EXPECT_EQ(p.Lift, lift);
    EXPECT_EQ(p.Frame, frame);
    EXPECT_EQ(p.Width, DebrisSize);
    EXPECT_EQ(p.NumFrames, DebrisFrames);
    EXPECT_EQ(p.DebrisSprite, Debris.get());
}

TEST_F(ExplodeTest, DebrisIsThrownUpAndSpinsByItsDirection) {
    for (int dx : {-1, 0, 1}) {
        SCOPED_TRACE(dx);
        Explode->Reset();
        Explode->AddExplosion(300, 300, dx, 2, -1, 0, Debris.get(), 0);
        TParticle& p = Explode->Entries[0];
        // The starting frame is random, so it is set to 0 to make the spin predictable; the lift
        // is left as drawn and read back into the model.
        p.Frame = 0;
        int y = 300, lift = p.Lift, frame = 0;
        // Thirty frames outlast the largest lift of 19, so both the climb and the steady fall are
        // covered. Even then the piece gets no higher than y 147 and can still be read from the
        // screen.
        for (int f = 0; f < 30; ++f) {
            Clear();
            Explode->Process(0, 0);
            // Drawn at the position before this frame's step, in the frame before its step.
            ASSERT_EQ(At(300 + dx * f, y), Pix(StripColor(DebrisBase, frame))) << f;
            // The step uses the lift before it shrinks: with a lift of 16 the piece moves by -14,
            // then by -13, and from lift 0 on by the plain 2.
            y += 2 - lift;
            if (lift > 0) --lift;
            // A piece flying left spins backwards, from frame 0 to 3; one flying right or straight
            // up spins forwards.
            frame = (frame + (dx < 0 ? DebrisFrames - 1 : 1)) % DebrisFrames;
            ASSERT_EQ(p.Y, y) << f;
            ASSERT_EQ(p.Frame, frame) << f;
        }
        EXPECT_EQ(lift, 0);
    }
}

TEST_F(ExplodeTest, DebrisEndsOffTheSidesAndBottomButNotTheTop) {
    struct TCase {
        int X, Y, DX, DY;
        bool Kept;
    };
    // Scrolled to (1000, 200): the screen spans x 1000..1640, y 200..680; the piece is 8 wide.
    const std::vector<TCase> cases = {
        {1639, 300, 1, 0, true},  {1640, 300, 1, 0, false},   {993, 300, -1, 0, true},
        {992, 300, -1, 0, false}, {1200, 600, 0, 100, false}, {1200, -5000, 0, 0, true},
    };
    // The test comes after the step. On the right 1640 is kept and 1641 is not; on the left 992 +
    // 8 still touches 1000 and 991 + 8 does not. At the bottom, 600 + 100 less a lift of 16 to 19
    // gives 681 to 684, past 680.
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.X << "," << c.Y);
        Explode->Reset();
        Explode->AddExplosion(c.X, c.Y, c.DX, c.DY, -1, 0, Debris.get(), 0);
        Explode->Process(1000, 200);
        EXPECT_EQ(Explode->Count, c.Kept ? 1 : 0);
    }
}

TEST_F(ExplodeTest, AParticlesSizeIsTheOneWrittenInItsRecord) {
    // Records of size 0 over pictures of 8 x 8 and 10 x 10: the pictures are drawn whole, but the
    // sizes read 0, so a piece flung left is gone as soon as it passes the screen's left edge.
    WriteStrip("piece.bmp", DebrisSize, DebrisSize, 1, DebrisBase);
    WriteSet("piece.spr", {Img("piece.bmp", 0, 0, 1, 1)});
    TVSprite piece(&DXDraw);
    piece.LoadFromFile(Path, "piece.spr");
    WriteStrip("flash.bmp", Size, Size, 1, AnimBase(0));
    WriteSet("explode.spr", {Img("flash.bmp", 0, 0, 1, 1)});
    Explode->LoadSprites(Path);

    // After one step the piece stands at 999. With a width of 0 it has passed the edge at 1000;
    // with the picture's 8 pixels it would reach 1007 and stay.
    Explode->AddExplosion(1000, 300, -1, 0, -1, 0, &piece, 0);
    // The delay of 5 keeps this particle in the pool through the single Process call, so it is the
    // one left to be found in slot 0.
    Explode->AddExplosion(1100, 300, 0, 0, 0, 5, nullptr, 0);
    EXPECT_EQ(std::tuple(Explode->Entries[0].Width, Explode->Entries[0].Height), std::tuple(0, 0));
    EXPECT_EQ(std::tuple(Explode->Entries[1].Width, Explode->Entries[1].Height), std::tuple(0, 0));
    Clear();
    Explode->Process(1000, 200);
    EXPECT_EQ(At(0, 100), Pix(StripColor(DebrisBase, 0)));
    // The far corner is painted as well, so the picture's own size decides the drawing, not the 0
    // in the record.
    EXPECT_EQ(At(DebrisSize - 1, 100 + DebrisSize - 1), Pix(StripColor(DebrisBase, 0)));
    ASSERT_EQ(Explode->Count, 1);
    EXPECT_EQ(Explode->Entries[0].Anim, 0);
}

}  // namespace
