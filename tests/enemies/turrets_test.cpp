// The pop-up turrets and launchers: frozen off the screen, two alternating hit boxes, the draw-only
// hit shake and the flash tint, the ape's rise-and-duck cycle and its shots, the launchers' holds and
// missile pairs, and each kind's death effects in their order of random draws.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "enemies/enemy_missile.h"
#include "enemies/turrets.h"
#include "support/enemy_fixture.h"
#include "support/seed_search.h"

namespace {

using namespace enemy_fixture;

constexpr int ApeW = 128, ApeH = 160, ApeFrames = 10, ApeDelay = 1;
constexpr int LauncherW = 96, LauncherH = 144, LauncherFrames = 8, LauncherDelay = 4;
constexpr int FmanW = 96, FmanH = 160, FmanFrames = 14, FmanDelay = 4;
// The colour bases of the turret's two images.
constexpr int IdleBase = 60, LaunchBase = 120;

class TurretsTest : public EnemyTest {
protected:
    void SetUp() override {
        EnemyTest::SetUp();
        WriteKind("apeman", ApeW, ApeH, ApeFrames, ApeDelay, 2);
        WriteKind("hmlauncher", LauncherW, LauncherH, LauncherFrames, LauncherDelay);
        WriteFman(FmanFrames);
        Missiles = std::make_unique<TEHomingMissile>(&DXDraw, Explode.get());
        Missiles->Weapon = Weapon.get();
        Missiles->LoadSprites(Path);
        ApeMan = Make<TApeMan>();
        Launcher = Make<TApeMan2>();
        Launcher->EHomingMissile = Missiles.get();
        Fman = Make<TFman>();
        Fman->EHomingMissile = Missiles.get();
    }
    // "fman.spr": image 0 idle and image 1 launching, both Frames patterns, with the flash variant;
    // "fmand.spr": one piece.
    void WriteFman(int frames) const {
        WriteStrip("fman0.bmp", FmanW, FmanH, frames, IdleBase);
        WriteStrip("fman1.bmp", FmanW, FmanH, frames, LaunchBase);
        TSprDesc fman;
        fman.Flash = true;
        fman.Images = {Img("fman0.bmp", FmanW, FmanH, frames, FmanDelay),
                       Img("fman1.bmp", FmanW, FmanH, frames, FmanDelay)};
        Dir.Write("fman.spr", WriteSpr(fman));
        WriteStrip("fmand0.bmp", 16, 16, 3, DebrisBase);
        WriteSet("fmand.spr", {Img("fmand0.bmp", 16, 16, 3, 2)});
    }
    template <class Kind>
    std::unique_ptr<Kind> Make() {
        auto k = std::make_unique<Kind>(&DXDraw, Explode.get(), Jewel.get());
        k->Weapon = Weapon.get();
        k->LoadSprites(Path);
        return k;
    }
    template <class Kind>
    void RefDebris(const Kind& k, int x, int y, int dx, int dy, int image) {
        RefExplode->AddExplosion(x, y, dx, dy, -1, 0, k.DebrisSprite.get(), image);
    }
    void RefJewelAt(int x, int y) {
        const int32_t type = Random(5);
        RefJewel->Spawn(x, y, type);
    }
    // Missiles launched by one frame of Kind (the pool is emptied again after counting).
    template <class Kind>
    int LaunchedBy(Kind& k) {
        Missiles->Reset();
        k.Process(0, 0);
        return Missiles->Count;
    }

    std::unique_ptr<TEHomingMissile> Missiles;
    std::unique_ptr<TApeMan> ApeMan;
    std::unique_ptr<TApeMan2> Launcher;
    std::unique_ptr<TFman> Fman;
};

TEST_F(TurretsTest, SpawnTakesTheConstantsAndARandomFirstFrame) {
    RandomState = 77;
    ApeMan->Spawn(10, 20, 10);
    Launcher->Spawn(30, 40, 10);
    Fman->Spawn(50, 60, 10);
    const uint32_t after = RandomState;
    RandomState = 77;
    const int apeFrame = Random(ApeFrames);
    const int launcherFrame = Random(LauncherFrames);
    const int fmanFrame = Random(FmanFrames);
    EXPECT_EQ(RandomState, after);

    const TApeManSlot& a = ApeMan->Slots[0];
    EXPECT_EQ(a.Points, 300);
    EXPECT_EQ(a.HitPoints, 150);
    EXPECT_EQ(a.Damage, 10);
    EXPECT_EQ(a.Frame, apeFrame);
    EXPECT_EQ(a.AnimDir, 1);
    EXPECT_EQ(a.MissileLock, -1);
    EXPECT_EQ(a.Width, ApeW);
    EXPECT_EQ(Launcher->Slots[0].Points, 600);
    EXPECT_EQ(Launcher->Slots[0].HitPoints, 150);
    EXPECT_EQ(Launcher->Slots[0].Frame, launcherFrame);
    EXPECT_EQ(Fman->Slots[0].Points, 1200);
    EXPECT_EQ(Fman->Slots[0].HitPoints, 300);
    EXPECT_EQ(Fman->Slots[0].Frame, fmanFrame);
    EXPECT_EQ(Fman->Slots[0].Height, FmanH);

    // A reused slot starts its own fields afresh.
    ApeMan->Slots[0].Bounces = 2;
    ApeMan->Slots[0].HoldTimer = 30;
    ApeMan->Slots[0].Tick = 9;
    ApeMan->Slots[0].Active = false;
    ApeMan->Count = 0;
    ApeMan->Spawn(10, 20, 10);
    EXPECT_EQ(ApeMan->Slots[0].Bounces, 0);
    EXPECT_EQ(ApeMan->Slots[0].HoldTimer, 0);
    EXPECT_EQ(ApeMan->Slots[0].Tick, 0);

    for (int i = 0; i < 20; ++i) {
        ApeMan->Spawn(0, 0, 10);
        Launcher->Spawn(0, 0, 10);
        Fman->Spawn(0, 0, 10);
    }
    EXPECT_EQ(ApeMan->Count, 16);
    EXPECT_FALSE(ApeMan->Slots[16].Active);
    EXPECT_EQ(Launcher->Count, 16);
    EXPECT_FALSE(Launcher->Slots[16].Active);
    EXPECT_EQ(Fman->Count, 16);
    EXPECT_FALSE(Fman->Slots[16].Active);
}

TEST_F(TurretsTest, AHitTurretShowsTheFlashTintForFourFrames) {
    // A shot in the first box of each kind, hit in the first frame: that frame and the next three
    // are drawn in the tint (red + 120, green + 30, blue - 50), then the picture is plain again.
    auto check = [&](auto& k) {
        k.Spawn(200, 100, 10);
        k.Slots[0].Frame = 2;  // a frame from the middle of the strip: palette entry 0 is frame 0's
        k.Slots[0].FrameTimer = 0;
        ExpectFlashForFourFrames(k, 200 + 50, 100 + 30, 200 + 20, 100 + 20);
    };
    static_assert(IdleBase == KindBase);
    {
        SCOPED_TRACE("ape");
        check(*ApeMan);
    }
    {
        SCOPED_TRACE("launcher");
        check(*Launcher);
    }
    {
        SCOPED_TRACE("fman");
        check(*Fman);
    }
}

TEST_F(TurretsTest, OffTheScreenATurretIsFrozen) {
    // The screen covers 1000..1639 by 500..979; the ape's image is 128 x 160.
    struct TCase {
        int X, Y;
        bool On;
    };
    const TCase cases[] = {
        {1639, 600, true}, {1640, 600, false},  // right edge
        {873, 600, true},  {872, 600, false},   // left edge: X + Width against ScrollX
        {1200, 979, true}, {1200, 980, false},  // bottom edge
        {1200, 341, true}, {1200, 340, false},  // top edge: Y + Height against ScrollY
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.X) + ", " + std::to_string(c.Y));
        ApeMan->Reset();
        Weapon->Reset();
        ApeMan->Spawn(c.X, c.Y, 10);
        TApeManSlot& s = ApeMan->Slots[0];
        s.Frame = 3;
        s.FrameTimer = 0;
        const TApeManSlot before = s;
        // The player and a shot both in the box of the first frame.
        PlacePlayer(c.X + 60, c.Y + 60, 4, 4);
        Player.Health = 100;
        PutShot(c.X + 50, c.Y + 50, 10);
        ApeMan->Process(1000, 500);
        if (c.On) {
            EXPECT_EQ(s.Tick, 1);
            EXPECT_EQ(s.Frame, 4);
            EXPECT_EQ(s.HitPoints, 140);
            EXPECT_EQ(Weapon->ShotCount, 0);
            EXPECT_EQ(Player.Health, 90);
        } else {
            EXPECT_EQ(s.Tick, before.Tick);
            EXPECT_EQ(s.Frame, before.Frame);
            EXPECT_EQ(s.FrameTimer, before.FrameTimer);
            EXPECT_EQ(s.HitPoints, 150);
            EXPECT_EQ(s.Variant, 0);
            EXPECT_EQ(Weapon->ShotCount, 1);
            EXPECT_EQ(Player.Health, 100);
            EXPECT_TRUE(s.Active);
        }
        EXPECT_EQ(s.X, c.X);
        EXPECT_EQ(s.Y, c.Y);
    }
}

TEST_F(TurretsTest, TheHitBoxAlternatesWithTheTick) {
    // A player point inside the second box only: (X + 16.., Y + 28..) for the ape and the launcher,
    // (X + 20.., Y + 50..) for the launching turret; none of them inside (X + 40, Y + 16, ...).
    struct TCase {
        const char* Kind;
        int PX, PY;
    };
    const TCase cases[] = {{"apeman", 20, 30}, {"hmlauncher", 20, 30}, {"fman", 24, 52}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Kind);
        ApeMan->Reset();
        Launcher->Reset();
        Fman->Reset();
        const std::string kind = c.Kind;
        if (kind == "apeman") ApeMan->Spawn(200, 100, 5);
        if (kind == "hmlauncher") Launcher->Spawn(200, 100, 5);
        if (kind == "fman") Fman->Spawn(200, 100, 5);
        ApeMan->Slots[0].Frame = 0;
        Launcher->Slots[0].Frame = 0;
        Fman->Slots[0].Frame = 0;
        PlacePlayer(200 + c.PX, 100 + c.PY, 2, 2);
        Player.Health = 100;
        std::vector<int> health;
        for (int n = 0; n < 4; ++n) {
            ApeMan->Process(0, 0);
            Launcher->Process(0, 0);
            Fman->Process(0, 0);
            health.push_back(Player.Health);
        }
        EXPECT_EQ(health, (std::vector<int>{100, 95, 95, 90}));
    }
}

TEST_F(TurretsTest, AHitShakesOnlyTheDrawingOfThatFrame) {
    ApeMan->Spawn(300, 200, 10);
    TApeManSlot& s = ApeMan->Slots[0];
    // A state whose shake moves the picture on both axes.
    uint32_t seed = 1;
    int shakeX = 0, shakeY = 0;
    for (; SeedInSearch(seed); ++seed) {
        RandomState = seed;
        Random(50);
        Random(50);
        Random(4);  // the two draws of the spark's sound
        Random(4);
        shakeX = Random(4);
        shakeY = Random(4);
        if (shakeX > 0 && shakeY > 0) break;
    }
    s.Frame = 0;
    PutShot(360, 260, 10);
    Clear();
    RandomState = seed;
    ApeMan->Process(0, 0);
    const uint32_t after = RandomState;
    RandomState = seed;
    const int a = Random(50);
    const int b = Random(50);
    RefExplode->AddExplosion(360 - b, 260 - a, 0, 0, 5, 0, nullptr, 0);
    EXPECT_EQ(Random(4), shakeX);
    EXPECT_EQ(Random(4), shakeY);
    EXPECT_EQ(RandomState, after);
    EXPECT_EQ(s.HitPoints, 140);
    EXPECT_EQ(s.X, 300);
    EXPECT_EQ(s.Y, 200);
    // The picture's corner moved by the shake.
    EXPECT_NE(At(300 + shakeX, 200 + shakeY), Background);
    EXPECT_EQ(At(300 + shakeX - 1, 200 + shakeY + 20), Background);
    EXPECT_EQ(At(300 + shakeX + 20, 200 + shakeY - 1), Background);
    // The next frame draws it in place again.
    Clear();
    ApeMan->Process(0, 0);
    EXPECT_NE(At(300, 200), Background);
    EXPECT_EQ(At(299, 220), Background);
}

// The frames an ape shows from frame 0 on, one animation step a frame.
std::vector<int> ApeCycle(int frames) {
    std::vector<int> seq;
    auto rise = [&](int to) {
        for (int f = 1; f <= to; ++f) seq.push_back(f);
    };
    auto sink = [&](int from) {
        for (int f = from; f >= 0; --f) seq.push_back(f);
    };
    const int last = frames - 1;
    if (last > 6) {
        // It ducks back twice on reaching frame 7.
        rise(7);
        sink(6);
        rise(7);
        sink(6);
    }
    rise(last);
    // Held for 60 further steps, then the turn.
    for (int n = 0; n < 61; ++n) seq.push_back(last);
    sink(last - 1);
    return seq;
}

TEST_F(TurretsTest, TheApeDucksTwiceThenRisesFullyAndHolds) {
    for (int frames : {ApeFrames, 7}) {
        SCOPED_TRACE(frames);
        WriteKind("apeman", ApeW, ApeH, frames, 1, 2);
        ApeMan->LoadSprites(Path);
        ApeMan->Spawn(300, 200, 10);
        ApeMan->Slots[0].Frame = 0;
        const std::vector<int> cycle = ApeCycle(frames);
        std::vector<int> seen;
        // Two whole cycles: the second starts with the ducks again.
        for (size_t n = 0; n < 2 * cycle.size(); ++n) {
            ApeMan->Process(0, 0);
            seen.push_back(ApeMan->Slots[0].Frame);
        }
        std::vector<int> twice = cycle;
        twice.insert(twice.end(), cycle.begin(), cycle.end());
        EXPECT_EQ(seen, twice);
        Weapon->Reset();
    }
}

TEST_F(TurretsTest, AFullyRisenApeFiresEveryFourthFrameInEightDirections) {
    ApeMan->Spawn(300, 200, 10);
    TApeManSlot& s = ApeMan->Slots[0];
    s.Frame = ApeFrames - 1;
    s.Bounces = 2;  // done ducking
    RandomState = 4242;
    std::vector<int> counts;
    for (int n = 0; n < 10; ++n) {
        ApeMan->Process(0, 0);
        counts.push_back(Weapon->EnemyShotCount);
    }
    // Ticks 1, 5 and 9.
    EXPECT_EQ(counts, (std::vector<int>{0, 1, 1, 1, 1, 2, 2, 2, 2, 3}));
    // The first shot's direction is the draw after the shake of its frame.
    RandomState = 4242;
    Random(3);
    Random(2);
    Random(3);
    Random(2);
    const int k = Random(8);
    const int dx[8] = {0, 0, -8, 8, 8, 8, -8, -8};
    const int dy[8] = {-8, 8, 0, 0, -8, 8, 8, -8};
    const TEnemyShot& shot = Weapon->EnemyShots[0];
    EXPECT_EQ(shot.DX, dx[k]);
    EXPECT_EQ(shot.DY, dy[k]);
    EXPECT_EQ(shot.X, 344);
    EXPECT_EQ(shot.Y, 224);
    EXPECT_EQ(shot.Image, 1);
    EXPECT_EQ(shot.Damage, 20);
    EXPECT_EQ(shot.InsetX, 4);
    EXPECT_EQ(shot.InsetY, 4);
    EXPECT_EQ(shot.InsetW, 8);
    EXPECT_EQ(shot.InsetH, 8);
    for (int i = 0; i < Weapon->EnemyShotCount; ++i) {
        const TEnemyShot& e = Weapon->EnemyShots[i];
        EXPECT_TRUE((e.DX == 0 || std::abs(e.DX) == 8) && (e.DY == 0 || std::abs(e.DY) == 8) && (e.DX || e.DY));
    }
    // Not risen: no shots and no shake draws.
    ApeMan->Reset();
    Weapon->Reset();
    ApeMan->Spawn(300, 200, 10);
    ApeMan->Slots[0].Frame = 0;
    const uint32_t before = RandomState;
    for (int n = 0; n < 4; ++n) ApeMan->Process(0, 0);
    EXPECT_EQ(Weapon->EnemyShotCount, 0);
    EXPECT_EQ(RandomState, before);
}

TEST_F(TurretsTest, TheLauncherHoldsFrameFiveAndSendsEightPairs) {
    Launcher->Spawn(300, 200, 10);
    TApeMan2Slot& s = Launcher->Slots[0];
    s.Frame = 0;
    std::vector<int> launches;
    int left = 0;  // the call that moved it on from frame 5
    for (int call = 1; call <= 540; ++call) {
        const int n = LaunchedBy(*Launcher);
        if (n > 0) {
            EXPECT_EQ(n, 2) << call;
            launches.push_back(call);
            EXPECT_EQ(Missiles->Slots[0].X, 314);
            EXPECT_EQ(Missiles->Slots[1].X, 368);
            EXPECT_EQ(Missiles->Slots[0].Y, 206);
            EXPECT_EQ(Missiles->Slots[1].Y, 206);
            EXPECT_EQ(Missiles->Slots[0].Direction, 0);
            EXPECT_EQ(Missiles->Slots[1].Damage, 10);
        }
        if (call > 20 && s.Frame != 5 && !left) left = call;
    }
    // Frame 5 is reached on call 20 and held for 120 steps of 4 frames (then one more step with the
    // hold over); a pair leaves in the first frame of the hold and every 60 frames after. The loop
    // then comes round to frame 5 on call 532.
    EXPECT_EQ(launches, (std::vector<int>{21, 81, 141, 201, 261, 321, 381, 441, 533}));
    EXPECT_EQ(left, 504);
}

TEST_F(TurretsTest, ALauncherSpawnedOnFrameFiveGoesOnInItsFirstPass) {
    Launcher->Spawn(300, 200, 10);
    TApeMan2Slot& s = Launcher->Slots[0];
    s.Frame = 5;
    int launched = 0;
    for (int n = 0; n < LauncherDelay; ++n) launched += LaunchedBy(*Launcher);
    EXPECT_EQ(launched, 0);
    EXPECT_EQ(s.Frame, 6);
    EXPECT_EQ(s.HoldTimer, 0);
}

TEST_F(TurretsTest, TheLaunchingTurretIdlesThenLaunchesFromFrameTwelve) {
    Fman->Spawn(300, 200, 10);
    TFmanSlot& s = Fman->Slots[0];
    s.Frame = 0;
    int started = 0;
    for (int call = 1; call <= 300 && !started; ++call) {
        EXPECT_EQ(LaunchedBy(*Fman), 0);
        if (s.Launching) started = call;
    }
    // Idle it swings 0..13..0..13 at 4 frames a step; the first pass through frame 5 after 180 idle
    // frames is on call 196.
    ASSERT_EQ(started, 196);
    EXPECT_EQ(s.Frame, 0);
    EXPECT_EQ(s.IdleTimer, 0);
    std::vector<int> launches;
    int ended = 0;
    for (int call = 197; call <= 800 && !ended; ++call) {
        if (LaunchedBy(*Fman) > 0) {
            launches.push_back(call);
            EXPECT_EQ(Missiles->Count, 2);
            EXPECT_EQ(Missiles->Slots[0].X, 320);
            EXPECT_EQ(Missiles->Slots[1].X, 360);
            EXPECT_EQ(Missiles->Slots[0].Y, 200);
            EXPECT_EQ(Missiles->Slots[0].Direction, 0);
        }
        if (call == 300) {
            EXPECT_EQ(s.Frame, 12);
            EXPECT_EQ(s.Image, 1);
        }
        if (!s.Launching) ended = call;
    }
    // Frame 12 on call 244, held for 120 steps with a pair every 60 frames, then down to frame 0.
    EXPECT_EQ(launches, (std::vector<int>{245, 305, 365, 425, 485, 545, 605, 665}));
    EXPECT_EQ(ended, 772);
    EXPECT_EQ(s.Frame, 6);
    EXPECT_FALSE(s.AnimBackward);
    Fman->Process(0, 0);
    EXPECT_EQ(s.Image, 0);
}

TEST_F(TurretsTest, TheLaunchingTurretDrawsItsSecondImageWhileLaunching) {
    Fman->Spawn(300, 200, 10);
    TFmanSlot& s = Fman->Slots[0];
    s.Frame = 3;
    Clear();
    Fman->Process(0, 0);
    EXPECT_EQ(At(340, 260), Pix(StripColor(IdleBase, 3)));
    s.Launching = true;
    s.Frame = 12;
    s.HoldTimer = 1;
    Clear();
    Fman->Process(0, 0);
    EXPECT_EQ(At(340, 260), Pix(StripColor(LaunchBase, 12)));
}

TEST_F(TurretsTest, DeathEffectsOfEachKind) {
    ApeMan->Spawn(400, 300, 10);
    ApeMan->Slots[0].Frame = 0;
    ApeMan->Slots[0].HitPoints = 0;
    RandomState = 91;
    ApeMan->Process(0, 0);
    EXPECT_FALSE(ApeMan->Slots[0].Active);
    EXPECT_EQ(ApeMan->Count, 0);
    EXPECT_EQ(Player.Score, 300);
    uint32_t after = RandomState;
    RandomState = 91;
    RefDebris(*ApeMan, 416, 300, -2, 8, 0);
    RefDebris(*ApeMan, 400, 300, 2, 8, 1);
    RefExplode->Burst(400, 300, 1);
    RefJewelAt(448, 332);
    ExpectSameEffects();
    EXPECT_EQ(RandomState, after);

    // The launchers' sign is -1 when Random(2) gives 1.
    std::set<int> signs;
    for (uint32_t seed : {5u, 0x40000005u, 0x80000005u, 0xC0000005u}) {
        SCOPED_TRACE(seed);
        Explode->Reset();
        Jewel->Reset();
        RefExplode->Reset();
        RefJewel->Reset();
        Player.Score = 0;
        Launcher->Reset();
        Launcher->Spawn(400, 300, 10);
        Launcher->Slots[0].Frame = 0;
        Launcher->Slots[0].HitPoints = -3;
        RandomState = seed;
        Launcher->Process(0, 0);
        EXPECT_EQ(Player.Score, 600);
        after = RandomState;
        RandomState = seed;
        const int sign = Random(2) == 1 ? -1 : 1;
        signs.insert(sign);
        RefDebris(*Launcher, 416, 300, sign * 2, 6, 0);
        RefExplode->Burst(400, 300, 1);
        RefJewelAt(448, 332);
        ExpectSameEffects();
        EXPECT_EQ(RandomState, after);
    }
    EXPECT_EQ(signs.size(), 2u);

    Explode->Reset();
    Jewel->Reset();
    RefExplode->Reset();
    RefJewel->Reset();
    Player.Score = 0;
    Fman->Spawn(400, 300, 10);
    Fman->Slots[0].Frame = 3;
    Fman->Slots[0].HitPoints = 0;
    RandomState = 1234;
    Fman->Process(0, 0);
    EXPECT_EQ(Player.Score, 1200);
    after = RandomState;
    RandomState = 1234;
    const int sign = Random(2) == 1 ? -1 : 1;
    const int r = Random(5);
    RefDebris(*Fman, 400, 300, sign * 2, r + 7, 0);
    RefExplode->Burst(400, 316, 1);
    // Five jewels in a column.
    for (int k = 0; k < 5; ++k) RefJewelAt(448, 300 + 16 * k);
    ExpectSameEffects();
    EXPECT_EQ(RandomState, after);
}

}  // namespace
