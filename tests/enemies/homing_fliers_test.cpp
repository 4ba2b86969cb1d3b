// The homing fliers: each kind's constants, limit, hit box and step, the climb before the first aim
// and the aim intervals, contact (the bot bursts on the player), the bot's emerge phase, the
// stinger's random turns, the hornet's two boxes, the crab's missile steering, and each kind's death
// after the hit shake, in its order of random draws.
#include <gtest/gtest.h>

#include <type_traits>
#include <vector>

#include "enemies/homing_fliers.h"
#include "support/enemy_fixture.h"

namespace {

using namespace enemy_fixture;

struct TSize {
    int W, H;
};
// Pixels of one animation frame. The hit boxes in Kinds are written as these sizes less fixed
// margins, so a change here moves the expected boxes too; the hornet parity test also places its
// odd-box point from HornetSize.
constexpr TSize ChaserSize{64, 64}, DflySize{48, 48}, BatSize{112, 64}, EyeSize{128, 80}, BigSize{192, 176},
    BotSize{64, 64}, StingerSize{96, 64}, HornetSize{144, 112}, CrabSize{64, 64};
// These set the length of the emerge phase: each of the 4 frames shows for 2 x 3 game frames, 24
// in all.
constexpr int BotFrames = 4, BotDelay = 3;
// It differs from KindBase so that a single pixel tells which of the bot's two images was drawn.
constexpr int BotEmergeBase = 140;  // the colour base of the bot's emerge image

class HomersTest : public EnemyTest {
protected:
    // The sprite files have to be on disk before the Make calls at the end, because Make loads
    // them at once. The crab gets 32 frames, one for each heading, where the others animate with 2
    // or 4.
    void SetUp() override {
        EnemyTest::SetUp();
        WriteKind("chaser", ChaserSize.W, ChaserSize.H, 4, 2);
        WriteKind("dfly", DflySize.W, DflySize.H, 4, 2);
        WriteKind("batmech", BatSize.W, BatSize.H, 4, 2);
        WriteKind("eyeball", EyeSize.W, EyeSize.H, 4, 2);
        WriteKind("bigfacebot", BigSize.W, BigSize.H, 4, 2);
        WriteKind("stinger", StingerSize.W, StingerSize.H, 4, 2);
        WriteKind("hornetm", HornetSize.W, HornetSize.H, 2, 1, 3);
        WriteKind("crabmech", CrabSize.W, CrabSize.H, 32, 1);
        // The bot: image 0 as it homes, image 1 as it emerges.
        WriteStrip("bgbot0.bmp", BotSize.W, BotSize.H, BotFrames, KindBase);
        WriteStrip("bgbot1.bmp", BotSize.W, BotSize.H, BotFrames, BotEmergeBase);
        WriteSet("bgbot.spr", {Img("bgbot0.bmp", BotSize.W, BotSize.H, BotFrames, BotDelay),
                               Img("bgbot1.bmp", BotSize.W, BotSize.H, BotFrames, BotDelay)});
        WriteStrip("bgbotd.bmp", 16, 16, 3, DebrisBase);
        WriteSet("bgbotd.spr", {Img("bgbotd.bmp", 16, 16, 3, 2)});
        Chaser = Make<TChaser>();
        Dfly = Make<TDfly>();
        BatMech = Make<TBatMech>();
        EyeBall = Make<TEyeBall>();
        BigFaceBot = Make<TBigFaceBot>();
        Bgbot = Make<TBgbot>();
        Stinger = Make<TStinger>();
        HornetMech = Make<THornetMech>();
        CrabMech = Make<TCrabMech>();
    }
    template <class Kind>
    std::unique_ptr<Kind> Make() {
        // The kinds hold plain pointers to the test's pools, so all nine add their explosions and
        // jewels to the same two. A test that compares effects for several kinds in turn has to
        // empty the pools in between.
        auto k = std::make_unique<Kind>(&DXDraw, Explode.get(), Jewel.get());
        k->Weapon = Weapon.get();
        k->LoadSprites(Path);
        return k;
    }
    // Runs F on the kind of that name.
    template <class F>
    void WithKind(const std::string& name, F&& f) {
        // The name is compared at run time, so a generic lambda is compiled for all nine kinds
        // even if it runs for one. Whatever it uses must therefore exist in each of them. A name
        // that matches none leaves f uncalled, so names must be spelled as in the Kinds table.
        if (name == "chaser") f(*Chaser);
        if (name == "dfly") f(*Dfly);
        if (name == "batmech") f(*BatMech);
        if (name == "eyeball") f(*EyeBall);
        if (name == "bigfacebot") f(*BigFaceBot);
        if (name == "bgbot") f(*Bgbot);
        if (name == "stinger") f(*Stinger);
        if (name == "hornetm") f(*HornetMech);
        if (name == "crabmech") f(*CrabMech);
    }
    // The crab mech takes its start heading too: here 0, as the others start.
    template <class Kind>
    static void SpawnOne(Kind& k, int x, int y, int damage) {
        // The choice has to be made at compile time: the branch not taken is never instantiated,
        // so each kind only needs the Spawn signature it really has.
        if constexpr (std::is_same_v<Kind, TCrabMech>)
            k.Spawn(x, y, 0, damage);
        else
            k.Spawn(x, y, damage);
    }
    template <class Kind>
    void RefDebris(const Kind& k, int x, int y, int dx, int dy, int image) {
        // The piece is added with the kind's own DebrisSprite, so the reference entry refers to
        // the same sprite object as the real one. The image argument selects the piece, which
        // matters for the hornet with its pieces 0 to 2.
        RefExplode->AddExplosion(x, y, dx, dy, -1, 0, k.DebrisSprite.get(), image);
    }
    void RefJewelAt(int x, int y) {
        // The type costs one random draw, so a replay must call this at the exact point where the
        // kind drops its jewel; calling it earlier or later shifts the draws that follow.
        const int32_t type = Random(5);
        RefJewel->Spawn(x, y, type);
    }

    std::unique_ptr<TChaser> Chaser;
    std::unique_ptr<TDfly> Dfly;
    std::unique_ptr<TBatMech> BatMech;
    std::unique_ptr<TEyeBall> EyeBall;
    std::unique_ptr<TBigFaceBot> BigFaceBot;
    std::unique_ptr<TBgbot> Bgbot;
    std::unique_ptr<TStinger> Stinger;
    std::unique_ptr<THornetMech> HornetMech;
    std::unique_ptr<TCrabMech> CrabMech;
};

struct TKindCase {
    const char* Kind;
    int Points, HitPoints, Limit;
    // Headings run clockwise in 32 steps: 0 is up, 8 right, 16 down, 24 left. The bot alone starts
    // at 16, since it falls where the others climb.
    int StartHeading;
    int BX, BY, BW, BH;  // the hit box of an instance at (100, 100)
};
// The boxes are absolute, for a corner at (100, 100). The batmech's 112 x 64 frame, for example,
// has a box 40 px in from the sides and 20 px from top and bottom: (140, 120), 32 x 24. Not all
// are centred: the hornet's even box leaves 16 px above it and 48 below.
const TKindCase Kinds[] = {
    {"chaser", 100, 40, 16, 0, 116, 116, ChaserSize.W - 32, ChaserSize.H - 32},
    {"dfly", 90, 30, 16, 0, 116, 116, DflySize.W - 32, DflySize.H - 32},
    {"batmech", 90, 20, 16, 0, 140, 120, BatSize.W - 80, BatSize.H - 40},
    {"eyeball", 120, 40, 16, 0, 140, 120, EyeSize.W - 80, EyeSize.H - 40},
    {"bigfacebot", 800, 200, 6, 0, 164, 112, BigSize.W - 128, BigSize.H - 128},
    {"bgbot", 120, 30, 16, 16, 110, 116, BotSize.W - 20, BotSize.H - 32},
    {"stinger", 150, 50, 16, 0, 124, 116, StingerSize.W - 48, StingerSize.H - 32},
    {"hornetm", 180, 60, 16, 0, 124, 116, HornetSize.W - 48, HornetSize.H - 64},  // its even box
    {"crabmech", 90, 30, 16, 0, 116, 116, CrabSize.W - 32, CrabSize.H - 32},
};

TEST_F(HomersTest, EachKindsConstantsAndLimit) {
    for (const TKindCase& c : Kinds) {
        WithKind(c.Kind, [&](auto& k) {
            SCOPED_TRACE(c.Kind);
            // Twenty calls exceed even the largest limit of 16; the surplus ones must change
            // nothing, so the slot just past the limit stays inactive.
            for (int i = 0; i < 20; ++i) SpawnOne(k, 100 + i, 200, 3);
            EXPECT_EQ(k.Count, c.Limit);
            EXPECT_FALSE(k.Slots[c.Limit].Active);
            const auto& s = k.Slots[0];
            EXPECT_EQ(s.Points, c.Points);
            EXPECT_EQ(s.HitPoints, c.HitPoints);
            EXPECT_EQ(s.Damage, 3);
            EXPECT_EQ(s.MissileLock, -1);
            EXPECT_EQ(s.Direction, c.StartHeading);
            EXPECT_EQ(s.WantDirection, c.StartHeading);
            // A freed slot is taken again before the spare one.
            k.Slots[2].HitPoints = 0;
            // With no hit points left, slot 2 dies in this frame, which leaves room for one more
            // below the limit.
            k.Process(0, 0);
            EXPECT_FALSE(k.Slots[2].Active);
            SpawnOne(k, 500, 200, 3);
            EXPECT_TRUE(k.Slots[2].Active);
            EXPECT_EQ(k.Slots[2].X, 500);
        });
    }
    // By now each kind has run one frame. The bot still has most of its 24 emerge frames to go,
    // and the stinger and the hornet have not reached their first turn, so the values set at the
    // spawn still stand.
    EXPECT_TRUE(Bgbot->Slots[0].Emerging);
    EXPECT_EQ(Stinger->Slots[0].TurnPeriod, 4);
    EXPECT_EQ(HornetMech->Slots[0].TurnPeriod, 4);
}

TEST_F(HomersTest, EachKindHoldsAPlayerMissileOnItsBoxAndLetsGoWhenItDies) {
    for (const TKindCase& c : Kinds) {
        WithKind(c.Kind, [&](auto& k) {
            SCOPED_TRACE(c.Kind);
            Weapon->Reset();
            k.Reset();
            PutMissile(3, 500, 400);  // well away from the instance
            SpawnOne(k, 100, 100, 1);
            k.Process(0, 0);
            // The two sides refer to each other: the slot stores the index of its missile, and the
            // missile's Lock holds its own index while it is claimed and -1 when it is free. If
            // the death did not reset Lock, no other enemy could claim the missile.
            EXPECT_EQ(k.Slots[0].MissileLock, 3);
            EXPECT_EQ(Weapon->Missiles[3].Lock, 3);
            EXPECT_EQ(Weapon->Missiles[3].TargetX, c.BX);
            EXPECT_EQ(Weapon->Missiles[3].TargetW, c.BW);
            k.Slots[0].HitPoints = 0;
            k.Process(0, 0);
            EXPECT_FALSE(k.Slots[0].Active);
            EXPECT_EQ(Weapon->Missiles[3].Lock, -1);
        });
    }
}

TEST_F(HomersTest, HitBoxesOfTheKinds) {
    // Whether a 2 x 2 player box at (X, Y) touches the one instance of the kind at (100, 100).
    auto touches = [&](const char* kind, int x, int y) {
        bool hurt = false;
        WithKind(kind, [&](auto& k) {
            k.Reset();
            SpawnOne(k, 100, 100, 4);
            PlacePlayer(x, y, 2, 2);
            Player.Health = 50;
            k.Process(0, 0);
            // Exactly one hit of 4 is accepted, from 50 to 46. Health is set anew for each probe,
            // so earlier contacts do not count.
            hurt = Player.Health == 46;
        });
        return hurt;
    };
    for (const TKindCase& c : Kinds) {
        // The 2 x 2 player box overlaps by one pixel row or column at the "in" positions and only
        // abuts at the "out" ones. For the chaser, with its box from 116 and 32 wide, X 115 and
        // 147 touch while 114 and 148 do not. As the kind also moves during that frame, passing
        // shows that contact is tested before the step.
        const int inX[2] = {c.BX - 1, c.BX + c.BW - 1}, outX[2] = {c.BX - 2, c.BX + c.BW};
        const int inY[2] = {c.BY - 1, c.BY + c.BH - 1}, outY[2] = {c.BY - 2, c.BY + c.BH};
        for (int corner = 0; corner < 4; ++corner) {
            // The low bit of the corner number picks left or right, the other one top or bottom.
            // Each "out" probe leaves the box on one axis only, so each edge is tested by itself.
            const int h = corner % 2, v = corner / 2;
            EXPECT_TRUE(touches(c.Kind, inX[h], inY[v])) << c.Kind << " corner " << corner;
            EXPECT_FALSE(touches(c.Kind, outX[h], inY[v])) << c.Kind << " corner " << corner;
            EXPECT_FALSE(touches(c.Kind, inX[h], outY[v])) << c.Kind << " corner " << corner;
        }
    }
}

TEST_F(HomersTest, TheStepOfEachKindOnAHeading) {
    struct TCase {
        const char* Kind;
        int Heading, DX, DY;
    };
    // The kinds differ in speed on each axis. Heading 2 moves the chaser by (1, -4) but the
    // eyeball by (0, -2), its small sideways part being lost at half speed. The big face bot is
    // halved only vertically: heading 12 gives (4, 2) where the chaser gets (4, 4).
    const TCase cases[] = {
        {"chaser", 0, 0, -4},     {"chaser", 2, 1, -4},     {"chaser", 12, 4, 4},      {"dfly", 8, 4, 0},
        {"batmech", 26, -4, -1},  {"eyeball", 2, 0, -2},    {"eyeball", 6, 2, 0},      {"eyeball", 12, 2, 2},
        {"eyeball", 18, 0, 2},    {"bigfacebot", 12, 4, 2}, {"bigfacebot", 20, -4, 2}, {"bigfacebot", 0, 0, -2},
        {"bigfacebot", 6, 4, -1}, {"bgbot", 16, 0, 4},      {"stinger", 4, 4, -4},     {"hornetm", 30, -1, -4},
        {"crabmech", 10, 4, 1},
    };
    for (const TCase& c : cases) {
        WithKind(c.Kind, [&](auto& k) {
            k.Reset();
            SpawnOne(k, 1000, 1000, 1);
            k.Slots[0].Direction = c.Heading;
            // Both headings are set alike; otherwise the kind could turn one step before moving
            // and the case would measure the neighbouring heading.
            k.Slots[0].WantDirection = c.Heading;
            k.Process(0, 0);
            EXPECT_EQ(k.Slots[0].X - 1000, c.DX) << c.Kind << " heading " << c.Heading;
            EXPECT_EQ(k.Slots[0].Y - 1000, c.DY) << c.Kind << " heading " << c.Heading;
        });
    }
}

TEST_F(HomersTest, TheIntervalKindsClimbUntilTheirFirstAim) {
    struct TCase {
        const char* Kind;
        int FirstAim;  // the frame of the first aim
        int Climb;     // pixels a frame straight up before it
    };
    // FirstAim counts calls of Process from 1. The chaser climbs 30 frames of 4 px, from 600 to
    // 480, and aims in the 31st; the crab aims one frame sooner.
    const TCase cases[] = {{"chaser", 31, 4},  {"dfly", 31, 4},       {"batmech", 61, 4},
                           {"eyeball", 31, 2}, {"bigfacebot", 61, 2}, {"crabmech", 30, 4}};
    for (const TCase& c : cases) {
        WithKind(c.Kind, [&](auto& k) {
            SCOPED_TRACE(c.Kind);
            SpawnOne(k, 300, 600, 1);
            // Below and to the right: every aim turns it away from straight up.
            PlacePlayer(900, 1500, 20, 20);
            for (int n = 1; n < c.FirstAim; ++n) {
                k.Process(0, 0);
                // A failed ASSERT returns only from the lambda, so the remaining kinds are still
                // tested.
                ASSERT_EQ(k.Slots[0].WantDirection, 0) << n;
                ASSERT_EQ(k.Slots[0].Direction, 0) << n;
                ASSERT_EQ(k.Slots[0].X, 300) << n;
                ASSERT_EQ(k.Slots[0].Y, 600 - n * c.Climb) << n;
            }
            k.Process(0, 0);
            EXPECT_GT(k.Slots[0].WantDirection, 0);
            EXPECT_LT(k.Slots[0].WantDirection, 16);
            // Then one step a frame toward it.
            EXPECT_EQ(k.Slots[0].Direction, 1);
            k.Process(0, 0);
            EXPECT_EQ(k.Slots[0].Direction, 2);
        });
    }
}

TEST_F(HomersTest, AChaserHurtsOnEveryFrameOfContactAndLives) {
    Player.Health = 100;
    Chaser->Spawn(300, 300, 2);
    for (int n = 0; n < 5; ++n) {
        // The chaser moves every frame, so the player is put back inside its box each time. Five
        // contacts of 2 bring the health from 100 to 90.
        PlacePlayer(Chaser->Slots[0].X + 20, Chaser->Slots[0].Y + 20, 20, 20);
        Chaser->Process(0, 0);
    }
    EXPECT_EQ(Player.Health, 90);
    EXPECT_TRUE(Chaser->Slots[0].Active);
    EXPECT_EQ(Chaser->Slots[0].HitPoints, 40);
    EXPECT_EQ(Player.Score, 0);
}

TEST_F(HomersTest, ABotBurstsOnThePlayerForItsScoreAndEffects) {
    Player.Health = 100;
    Bgbot->Spawn(300, 300, 30);
    PlacePlayer(320, 320, 20, 20);
    RandomState = 5150;
    // The contact itself kills the bot: no shot is involved, so there is no hit shake and the
    // effects start from the unshaken corner (300, 300). The score of 120 is paid as for a kill.
    Bgbot->Process(0, 0);
    EXPECT_EQ(Player.Health, 70);
    EXPECT_FALSE(Bgbot->Slots[0].Active);
    EXPECT_EQ(Player.Score, 120);
    const uint32_t after = RandomState;
    RandomState = 5150;
    const int sign = Random(2) == 0 ? -1 : 1;
    // Each draw stands in its own statement because C++ leaves the evaluation order of function
    // arguments open; inside the RefDebris call the two draws could swap.
    const int dx = Random(4);
    const int dy = Random(6);
    RefDebris(*Bgbot, 300, 300, sign * dx, dy + 8, 0);
    RefExplode->Burst(284, 268, 1);
    RefJewelAt(324, 308);
    ExpectSameEffects();
    EXPECT_EQ(RandomState, after);
    // A second frame proves that the burst bot is gone: the player still stands there and loses
    // nothing more.
    Bgbot->Process(0, 0);
    EXPECT_EQ(Player.Health, 70);
}

TEST_F(HomersTest, ABotEmergesOnImageOneAtHalfSpeedThenHomes) {
    Bgbot->Spawn(300, 100, 30);
    PlacePlayer(600, 0, 20, 20);  // up and to the right, out of reach
    for (int n = 1; n <= 30; ++n) {
        const int y = 100 + 4 * (n - 1);  // drawn where it stood before this frame's step
        Clear();
        Bgbot->Process(0, 0);
        SCOPED_TRACE(n);
        // Frame f of the phase shows for 2 x 3 frames; the wrap in the 24th ends it.
        const int frame = n <= 24 ? (n - 1) / (2 * BotDelay) : ((n - 25) / BotDelay) % BotFrames;
        const int base = n <= 24 ? BotEmergeBase : KindBase;
        ASSERT_EQ(At(310, y + 10), Pix(StripColor(base, frame)));
        // The flag drops during the 24th call, after that frame was already drawn from the emerge
        // image; hence n < 24 here but n <= 24 for the colour.
        ASSERT_EQ(Bgbot->Slots[0].Emerging, n < 24);
        // It falls straight down until its first aim.
        ASSERT_EQ(Bgbot->Slots[0].Y, 100 + 4 * n);
        ASSERT_EQ(Bgbot->Slots[0].WantDirection, 16);
    }
    // This is the 31st frame, that of the first aim.
    Bgbot->Process(0, 0);
    EXPECT_NE(Bgbot->Slots[0].WantDirection, 16);
}

TEST_F(HomersTest, ABotThatEmergesPastItsFirstAimTimeAimsAsSoonAsItHasEmerged) {
    // With a frame delay of 5 the emerge phase lasts 2 x 5 x 4 = 40 frames: the aim timer passes 30
    // meanwhile, so the bot aims in the frame its phase ends, and again 30 frames later.
    WriteSet("bgbot.spr", {Img("bgbot0.bmp", BotSize.W, BotSize.H, BotFrames, 5),
                           Img("bgbot1.bmp", BotSize.W, BotSize.H, BotFrames, 5)});
    Bgbot->LoadSprites(Path);
    Bgbot->Spawn(300, 100, 30);
    PlacePlayer(600, 0, 20, 20);  // up and to the right, out of reach
    TChaserSlot& s = Bgbot->Slots[0];
    std::vector<int> aims;
    for (int n = 1; n <= 75; ++n) {
        // The expected heading is worked out before Process, from the position the bot aims from,
        // since the call also moves it.
        const int want = AimDirection(s.X + BotSize.W / 2, s.Y + BotSize.H / 2, 600, 0, 20, 20);
        const int before = s.WantDirection;
        Bgbot->Process(0, 0);
        ASSERT_EQ(s.Emerging, n < 40) << n;
        // An aim restarts the timer, which then reads 1 at the end of the frame. The first frame
        // after the spawn also ends at 1 without an aim, so it is left out.
        if (s.AimTimer == 1 && n > 1) {
            aims.push_back(n);
            EXPECT_EQ(s.WantDirection, want) << n;
        } else {
            EXPECT_EQ(s.WantDirection, before) << n;
        }
    }
    EXPECT_EQ(aims, (std::vector<int>{40, 70}));
    EXPECT_NE(s.WantDirection, 16);
}

TEST_F(HomersTest, AStingerTurnsAtRandomIntervalsOfFourToNineFrames) {
    Stinger->Spawn(300, 300, 1);
    PlacePlayer(200, 500, 20, 20);  // below and to the left: a long turn to make
    RandomState = 888;
    // The turns the stinger will make: the first on its 4th frame, each drawing the next period.
    std::vector<int> expected;
    int frame = 4;
    while (frame <= 40) {
        expected.push_back(frame);
        // Random(6) yields 0 to 5, so turns lie 4 to 9 frames apart. The replay consumes the same
        // draws as the stinger, which is why the state is rewound to 888 before the real run.
        frame += Random(6) + 4;
    }
    RandomState = 888;
    std::vector<int> turns;
    for (int n = 1; n <= 40; ++n) {
        const int before = Stinger->Slots[0].Direction;
        const uint32_t state = RandomState;
        Stinger->Process(0, 0);
        const int after = Stinger->Slots[0].Direction;
        // Drawing the next period is the only use of random numbers here, so a changed state marks
        // a turn.
        if (RandomState != state) {
            turns.push_back(n);
            // One step, the short way from up toward down-left.
            EXPECT_EQ(after, (before + 31) % 32) << n;
        } else {
            EXPECT_EQ(after, before) << n;
        }
    }
    EXPECT_EQ(turns, expected);
}

TEST_F(HomersTest, BetweenTurnsAStingerFollowsThePlayerEveryFrame) {
    Stinger->Spawn(300, 300, 1);
    PlacePlayer(500, 320, 20, 20);
    Stinger->Process(0, 0);
    // The wanted heading follows the player at once, while the heading flown waits for the turn on
    // the 4th frame. Right of the stinger means 1 to 15, left of it 17 to 31.
    const int right = Stinger->Slots[0].WantDirection;
    EXPECT_GT(right, 0);
    EXPECT_LT(right, 16);
    PlacePlayer(60, 320, 20, 20);
    Stinger->Process(0, 0);
    EXPECT_GT(Stinger->Slots[0].WantDirection, 16);
    EXPECT_EQ(Stinger->Slots[0].Direction, 0);  // no turn yet
}

TEST_F(HomersTest, TheHornetsBoxFollowsTheParityOfItsFrameTimer) {
    // Relative to the hornet's corner: a point only in the odd box, and one only in the even box.
    const int oddX = HornetSize.W / 2, oddY = HornetSize.H - 30;
    const int evenX = 30, evenY = 30;
    auto hurtFrames = [&](int px, int py) {
        HornetMech->Reset();
        HornetMech->Spawn(300, 600, 1);
        std::vector<int> frames;
        for (int n = 1; n <= 6; ++n) {
            // Health is refilled every frame so that each contact is recorded on its own.
            Player.Health = 100;
            PlacePlayer(HornetMech->Slots[0].X + px, HornetMech->Slots[0].Y + py, 2, 2);
            HornetMech->Process(0, 0);
            if (Player.Health < 100) frames.push_back(n);
        }
        return frames;
    };
    // With a delay of 1 the timer is always 0 when the box is chosen.
    EXPECT_EQ(hurtFrames(oddX, oddY), std::vector<int>{});
    EXPECT_EQ(hurtFrames(evenX, evenY), (std::vector<int>{1, 2, 3, 4, 5, 6}));

    WriteKind("hornetm", HornetSize.W, HornetSize.H, 2, 2, 3);
    HornetMech->LoadSprites(Path);
    // With a delay of 2 the timer reads 0, 1, 0, 1 and so on when the box is chosen, so the even
    // box serves frames 1, 3 and 5 and the odd one frames 2, 4 and 6.
    EXPECT_EQ(hurtFrames(oddX, oddY), (std::vector<int>{2, 4, 6}));
    EXPECT_EQ(hurtFrames(evenX, evenY), (std::vector<int>{1, 3, 5}));
}

TEST_F(HomersTest, TheCrabShowsItsHeadingMakesNoSmokeAndLivesThroughContact) {
    Player.Health = 100;
    CrabMech->Spawn(300, 300, 8, 2);
    EXPECT_EQ(CrabMech->Slots[0].Direction, 8);
    Clear();
    CrabMech->Process(0, 0);
    // The picture lags one frame behind: the first draw still shows frame 0 although the heading
    // is 8, and the second shows frame 8.
    EXPECT_EQ(At(310, 310), Pix(StripColor(KindBase, 0)));
    Clear();
    CrabMech->Process(0, 0);
    EXPECT_EQ(At(318, 310), Pix(StripColor(KindBase, 8)));
    for (int n = 0; n < 10; ++n) {
        PlacePlayer(CrabMech->Slots[0].X + 30, CrabMech->Slots[0].Y + 30, 4, 4);
        CrabMech->Process(0, 0);
    }
    // Ten contacts of 2 each. All twelve frames fall before the crab's first aim, so it keeps
    // flying right.
    EXPECT_EQ(Player.Health, 80);
    EXPECT_TRUE(CrabMech->Slots[0].Active);
    EXPECT_EQ(Explode->Count, 0);
}

TEST_F(HomersTest, TheDeathOfEachSinglePieceKindAfterItsHitShake) {
    struct TCase {
        const char* Kind;
        int Spread, Drop, Lift;  // the piece's step: sign x Random(Spread), Random(Drop) + Lift
        int BurstX, BurstY, BurstSize;
        std::vector<std::pair<int, int>> Jewels;
    };
    // The chaser's piece moves -3 to 3 px sideways and 5 to 9 px down. Burst and jewel positions
    // are offsets from the corner. The hornet and the crab are missing because their deaths follow
    // another pattern, tested below.
    const TCase cases[] = {
        {"chaser", 4, 5, 5, -4, -8, 0, {{24, 16}}},
        {"dfly", 3, 6, 6, -8, -16, 0, {{16, 16}}},
        {"batmech", 4, 6, 6, 8, -16, 0, {{32, 16}}},
        {"eyeball", 4, 6, 6, 16, -16, 0, {{48, 16}}},
        {"bigfacebot", 4, 6, 7, 32, 0, 1, {{74, 32}, {82, 64}, {90, 32}, {98, 64}, {106, 32}}},
        {"bgbot", 4, 6, 8, -16, -32, 1, {{24, 8}}},
        {"stinger", 4, 5, 5, -16, -24, 1, {{24, 24}}},
    };
    for (const TCase& c : cases) {
        const TKindCase* kc = nullptr;
        // The loop variable is a reference, so kc points into the Kinds table and stays valid
        // after the loop; a copy would leave it dangling.
        for (const TKindCase& k : Kinds)
            if (std::string(k.Kind) == c.Kind) kc = &k;
        ASSERT_NE(kc, nullptr);
        WithKind(c.Kind, [&](auto& k) {
            SCOPED_TRACE(c.Kind);
            k.Reset();
            Explode->Reset();
            Jewel->Reset();
            RefExplode->Reset();
            RefJewel->Reset();
            Weapon->Reset();
            Player.Score = 0;
            SpawnOne(k, 400, 300, 1);
            // One shot into the middle of the box takes all its hit points.
            const int shotX = 300 + kc->BX + kc->BW / 2 - 8, shotY = 200 + kc->BY + kc->BH / 2 - 8;
            PutShot(shotX, shotY, kc->HitPoints);
            RandomState = 1234;
            k.Process(0, 0);
            EXPECT_FALSE(k.Slots[0].Active);
            EXPECT_EQ(k.Count, 0);
            EXPECT_EQ(Player.Score, kc->Points);
            const uint32_t after = RandomState;
            RandomState = 1234;
            int x = 400, y = 300;
            // The hit comes first, in draws and in effects, and it shakes x and y; the piece, the
            // burst and the jewels are all placed from the shaken corner.
            RefHit(shotX, shotY, x, y);
            const int sign = Random(2) == 0 ? -1 : 1;
            const int dx = Random(c.Spread);
            const int dy = Random(c.Drop);
            RefDebris(k, x, y, sign * dx, dy + c.Lift, 0);
            RefExplode->Burst(x + c.BurstX, y + c.BurstY, c.BurstSize);
            for (const auto& j : c.Jewels) RefJewelAt(x + j.first, y + j.second);
            ExpectSameEffects();
            EXPECT_EQ(RandomState, after);
        });
    }
}

TEST_F(HomersTest, TheHornetsThreePiecesShareOneSign) {
    // Over many starting states the shared sign shows every pattern a sticky sign can make.
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        HornetMech->Reset();
        Explode->Reset();
        Jewel->Reset();
        RefExplode->Reset();
        RefJewel->Reset();
        HornetMech->Spawn(400, 300, 1);
        HornetMech->Slots[0].HitPoints = 0;
        RandomState = seed;
        HornetMech->Process(0, 0);
        const uint32_t after = RandomState;
        RandomState = seed;
        // The pieces start at (0, 48), (32, 0) and (32, 72) from the corner. The hit points were
        // zeroed directly, without a shot, so no shake moves them.
        const int at[3][2] = {{400, 348}, {432, 300}, {432, 372}};
        int sign = 1;
        for (int i = 0; i < 3; ++i) {
            // The sign is never set back to 1: once a draw gives 0, that piece and all later ones
            // fly left. The patterns possible are +++, ++-, +-- and ---.
            if (Random(2) == 0) sign = -1;
            const int dx = Random(6);
            const int dy = Random(8);
            RefDebris(*HornetMech, at[i][0], at[i][1], sign * dx, dy + 6, i);
        }
        RefExplode->Burst(400, 276, 1);
        RefJewelAt(432, 324);
        SCOPED_TRACE(seed);
        ExpectSameEffects();
        EXPECT_EQ(RandomState, after);
    }
    // The score is not reset between seeds, so the total also proves that each hornet paid exactly
    // once.
    EXPECT_EQ(Player.Score, 40 * 180);
}

TEST_F(HomersTest, TheCrabBurstsBeforeItsDebris) {
    CrabMech->Spawn(400, 300, 0, 1);
    CrabMech->Slots[0].HitPoints = 0;
    RandomState = 321;
    CrabMech->Process(0, 0);
    EXPECT_EQ(Player.Score, 90);
    const uint32_t after = RandomState;
    RandomState = 321;
    // The burst has to come before the debris draws, the reverse of the other kinds; the order
    // decides both the sequence of draws and that of the pool entries.
    RefExplode->Burst(376, 276, 0);
    const int sign = Random(2) == 0 ? -1 : 1;
    const int dx = Random(6);
    const int dy = Random(8);
    RefDebris(*CrabMech, 400, 300, sign * dx, dy + 6, 0);
    RefJewelAt(416, 308);
    ExpectSameEffects();
    EXPECT_EQ(RandomState, after);
}

}  // namespace
