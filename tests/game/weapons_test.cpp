// The weapon object: player shots, homing missiles and the lock, enemy shots.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio.h"
#include "engine/geometry.h"
#include "engine/sprite_set.h"
#include "engine/tile_map.h"
#include "game/explode.h"
#include "game/player.h"
#include "game/weapons.h"
#include "support/weapons_fixture.h"

namespace {

using namespace weapons_fixture;

// The surface is filled with this before drawing, so a pixel that still has this colour shows that
// nothing was painted there.
constexpr uint16_t kBackground = RGBToPixel(0, 0, 40);

// Member order matters: Explode is built with the address of DXDraw, and Weapon with the addresses
// of both, so each must be declared after what it points to. Destruction then runs the other way
// round, Weapon first.
class WeaponTest : public testing::Test {
protected:
    // The random state, shot counter, player and scroll are globals that outlive a test, so they
    // are set here and put back in TearDown. A test that depends on them can then run alone or in
    // any order.
    void SetUp() override {
        DXDraw.Initialize();
        CreateScratchSurfaces(DXDraw);
        DXDraw.Surface.Fill(kBackground);
        RandomState = 0;
        ShotCounter = 0;
        PlayerAlive = true;
        Player = TPlayerState{};
        // The player far away from everything unless a test moves it.
        Player.PlayerX = -10000;
        Player.PlayerY = -10000;
        MapScrollX = MapScrollY = 0;
        ScreenWidth = 640;
        ScreenHeight = 480;
        // Keeps sound events as (index, adjust) pairs and drops other kinds of event. The lambda
        // captures the fixture, so it must not stay installed after the fixture is gone.
        SetAudioObserver([this](const char* what, int index, int adjust) {
            if (std::string(what) == "sound") Sounds.push_back({index, adjust});
        });
        // The picture files have to exist before LoadSprites reads the folder. Shots copy their
        // size and frame count from the loaded images when they are added.
        WriteWeaponSets(Dir);
        Weapon.LoadSprites(Dir.Path() + "/");
    }
    void TearDown() override {
        // Detached first, because the observer writes to Sounds, which dies with this fixture.
        SetAudioObserver(nullptr);
        Weapon.FreeSprites();
        FreeScratchSurfaces();
        Player = TPlayerState{};
        PlayerAlive = true;
        RandomState = 0;
        ShotCounter = 0;
        MapScrollX = MapScrollY = 0;
    }

    // Takes screen coordinates, that is map position minus scroll: a shot at map X 1100 with
    // scroll 1000 is looked up at 100.
    uint16_t Px(int x, int y) const { return DXDraw.Surface.Pixel(x, y); }

    TempDir Dir;
    TDXDraw DXDraw;
    TExplode Explode{&DXDraw};
    TWeapon Weapon{&DXDraw, &Explode};
    std::vector<std::pair<int, int>> Sounds;
};

// ---- player shots ----

TEST_F(WeaponTest, AddShotTakesSizeAndAnimationFromItsImage) {
    Weapon.AddShot(100, 50, 20, -10, 2, 13);
    ASSERT_EQ(Weapon.ShotCount, 1);
    const TShot& s = Weapon.Shots[0];
    EXPECT_TRUE(s.Active);
    EXPECT_EQ(s.X, 100);
    EXPECT_EQ(s.Y, 50);
    EXPECT_EQ(s.DX, 20);
    EXPECT_EQ(s.DY, -10);
    EXPECT_EQ(s.Image, 2);
    EXPECT_EQ(s.Damage, 13);
    EXPECT_EQ(s.Width, ShotW);
    EXPECT_EQ(s.Height, ShotH);
    EXPECT_EQ(s.NumFrames, ShotFrames);
    EXPECT_EQ(s.FrameDelay, ShotDelay);
    EXPECT_EQ(s.Frame, 0);
    EXPECT_EQ(s.FrameTimer, 0);
}

TEST_F(WeaponTest, EverySecondShotSoundsAndAFullPoolIgnoresTheShot) {
    // The counter starts at 0 and goes up once per accepted shot, so filling the 64 entries gives
    // 32 sounds.
    for (int i = 0; i < MaxShots; ++i) Weapon.AddShot(10 * i, 0, 1, 0, 0, 11);
    EXPECT_EQ(Weapon.ShotCount, 64);
    EXPECT_EQ(ShotCounter, 64);
    ASSERT_EQ(Sounds.size(), 32u);
    for (const auto& s : Sounds) EXPECT_EQ(s, std::make_pair(0, -60));

    // A refused shot must leave the random sequence alone as well as the pool and the counter. An
    // extra draw here would shift every later random result.
    const uint32_t state = RandomState;
    Sounds.clear();
    Weapon.AddShot(5, 5, 1, 0, 1, 12);
    EXPECT_EQ(Weapon.ShotCount, 64);
    EXPECT_EQ(ShotCounter, 64);
    EXPECT_TRUE(Sounds.empty());
    EXPECT_EQ(RandomState, state);
    // Entry 64 lies just past the 64 usable ones, so it would show a write that ran over the end
    // of the pool.
    EXPECT_FALSE(Weapon.Shots[64].Active);
}

// Reset empties the pool but leaves ShotCounter at 1. The shot after it brings the counter to 2,
// and the two shots together make one sound, just as two shots in a row would.
TEST_F(WeaponTest, ShotCounterCarriesOverResetsSoTheFirstShotOfALevelMaySound) {
    Weapon.AddShot(0, 0, 1, 0, 0, 11);
    Weapon.Reset();
    EXPECT_EQ(Weapon.ShotCount, 0);
    EXPECT_FALSE(Weapon.Shots[0].Active);
    Weapon.AddShot(0, 0, 1, 0, 0, 11);
    EXPECT_EQ(ShotCounter, 2);
    EXPECT_EQ(Sounds.size(), 1u);
}

TEST_F(WeaponTest, RemoveShotMovesTheLastShotIntoItsPlace) {
    // Damage doubles as a name tag, 100 to 109, so a shot can be recognised after it has changed
    // its entry.
    for (int i = 0; i < 10; ++i) Weapon.AddShot(100 + i, 0, 1, 0, 0, 100 + i);
    // Removal fills the gap with the last live shot: entry 9, tagged 109, is copied to entry 3 and
    // entry 9 is freed. Live shots stay packed in 0 to ShotCount - 1, but their order is not kept,
    // so an index does not identify a shot for long.
    Weapon.RemoveShot(3);
    EXPECT_EQ(Weapon.ShotCount, 9);
    EXPECT_EQ(Weapon.Shots[3].Damage, 109);
    EXPECT_TRUE(Weapon.Shots[3].Active);
    EXPECT_FALSE(Weapon.Shots[9].Active);

    // The last live shot removes itself.
    Weapon.RemoveShot(8);
    // Entry 8 is both the one removed and the last live one, so it must end up free and not be
    // revived by a copy onto itself.
    EXPECT_EQ(Weapon.ShotCount, 8);
    EXPECT_FALSE(Weapon.Shots[8].Active);
}

TEST_F(WeaponTest, RemoveShotIgnoresFreeEntriesAndIndexesOutOfRange) {
    for (int i = 0; i < 4; ++i) Weapon.AddShot(i, 0, 1, 0, 0, 100 + i);
    // With four shots live, 4 and 63 are free entries and the rest lie outside the usable pool.
    // The enemy pool is empty, so none of these indexes names a live shot there either.
    for (int index : {-1, 4, 63, 64, 65, 1000, -1000}) {
        Weapon.RemoveShot(index);
        Weapon.RemoveEnemyShot(index);
        EXPECT_EQ(Weapon.ShotCount, 4) << index;
    }
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Weapon.Shots[i].Damage, 100 + i);
}

TEST_F(WeaponTest, AShotMovedIntoARemovedPlaceIsProcessedInTheSameFrame) {
    // Shots tagged by damage; those at 3, 8 and 9 leave the screen in this frame.
    std::vector<int> leaving = {3, 8, 9};
    for (int i = 0; i < 10; ++i) {
        const bool leaves = std::find(leaving.begin(), leaving.end(), i) != leaving.end();
        // The leaving shots go from 630 to 650, past the 640 px screen. The others end between 120
        // and 190, well inside it.
        Weapon.AddShot(leaves ? 630 : 100 + 10 * i, 100, 20, 0, 0, i);
    }
    // After a removal the loop has to look at the same index again, since another shot now sits
    // there. Stepping on would leave that shot undrawn and unmoved for a frame, which the X check
    // below would catch.
    Weapon.ProcessShots(0, 0);
    ASSERT_EQ(Weapon.ShotCount, 7);
    std::vector<bool> seen(10, false);
    for (int i = 0; i < Weapon.ShotCount; ++i) {
        const TShot& s = Weapon.Shots[i];
        ASSERT_TRUE(s.Active);
        seen[s.Damage] = true;
        // Moved exactly once, whether or not it was moved to another entry.
        EXPECT_EQ(s.X, 100 + 10 * s.Damage + 20) << "shot " << s.Damage;
    }
    for (int i = 0; i < 10; ++i) EXPECT_EQ(seen[i], i != 3 && i != 8 && i != 9) << i;
    // Shot 9 went into entry 3 and left; shot 8 then took entry 3... and left too; 7 took it.
    EXPECT_EQ(Weapon.Shots[3].Damage, 7);
}

TEST_F(WeaponTest, ShotsLeaveWhenPastAScreenEdgeAfterTheirMove) {
    struct Case {
        int X, Y, DX, DY;
        bool Stays;
    };
    // Scroll (1000, 200), screen 640 x 480, shot 16 x 8.
    const Case cases[] = {
        {1000 + 640 - 5, 300, 5, 0, true},                                      // exactly on the right edge
        {1000 + 640 - 4, 300, 5, 0, false}, {1000, 200 + 480 - 3, 0, 3, true},  // exactly on the bottom edge
        {1000, 200 + 480 - 2, 0, 3, false}, {1000 - 16 + 5, 300, -5, 0, true},  // a whole width left of the screen
        {1000 - 16 + 4, 300, -5, 0, false}, {1000, 200 - 8 + 5, 0, -5, true},  {1000, 200 - 8 + 4, 0, -5, false},
    };
    // The cases come in pairs one pixel apart. On the right, 1635 + 5 = 1640 equals scroll plus
    // width and stays, while 1641 goes. On the left, 989 - 5 = 984 is scroll minus the shot's 16
    // px width and stays, while 983 goes.
    for (const Case& c : cases) {
        Weapon.Reset();
        Weapon.AddShot(c.X, c.Y, c.DX, c.DY, 0, 1);
        Weapon.ProcessShots(1000, 200);
        EXPECT_EQ(Weapon.ShotCount, c.Stays ? 1 : 0) << c.X << "," << c.Y;
    }
}

TEST_F(WeaponTest, ShotAnimationAdvancesEveryDelayAndWraps) {
    Weapon.AddShot(0, 100, 1, 0, 4, 14);
    std::vector<int> frames;
    for (int i = 0; i < 6; ++i) {
        Weapon.ProcessShots(0, 0);
        frames.push_back(Weapon.Shots[0].Frame);
    }
    // The frame changes on calls 2, 4 and 6, and the step after frame 1 goes back to 0. The
    // recorded values are those after each call.
    EXPECT_EQ(frames, (std::vector<int>{0, 1, 1, 0, 0, 1}));
}

TEST_F(WeaponTest, AShotIsDrawnWhereItWasBeforeItsMove) {
    Weapon.AddShot(1100, 250, 20, 0, 1, 12);
    Weapon.ProcessShots(1000, 200);
    // Map (1100, 250) less scroll (1000, 200) is screen (100, 50). Had the move come first, the 16
    // px wide shot would start at 120 and this pixel would be background.
    EXPECT_EQ(Px(100, 50), ColorToPixel(ShotColor(1)));
    EXPECT_EQ(Px(100 + ShotW - 1, 50 + ShotH - 1), ColorToPixel(ShotColor(1)));
    EXPECT_EQ(Px(99, 50), kBackground);
    EXPECT_EQ(Weapon.Shots[0].X, 1120);
}

// ---- enemy shots ----

TEST_F(WeaponTest, EnemyShotSoundsByImage) {
    // Sound and volume adjustment by image number, for images 0 to 7. Images 3 and 5 share a
    // sound, and so do 4 and 7, with 7 played at -50. Later images are silent and draw no random
    // number.
    const std::pair<int, int> expected[] = {{17, 0}, {18, 0}, {16, 0}, {19, 0}, {15, 0}, {19, 0}, {20, 0}, {15, -50}};
    for (int image = 0; image < EnemyImages; ++image) {
        Sounds.clear();
        const uint32_t state = RandomState;
        Weapon.AddEnemyShot(100, 100, -4, 0, image, 10, 0, 0, 0, 0);
        if (image < 8) {
            ASSERT_EQ(Sounds.size(), 1u) << image;
            EXPECT_EQ(Sounds[0], expected[image]) << image;
        } else {
            EXPECT_TRUE(Sounds.empty());
            EXPECT_EQ(RandomState, state);
        }
    }
    EXPECT_EQ(Weapon.EnemyShotCount, EnemyImages);
    const TEnemyShot& s = Weapon.EnemyShots[3];
    EXPECT_EQ(s.Width, EnemyW);
    EXPECT_EQ(s.Height, EnemyH);
    EXPECT_EQ(s.NumFrames, EnemyFrames);
    EXPECT_EQ(s.FrameDelay, 1);
    EXPECT_EQ(s.Image, 3);
}

TEST_F(WeaponTest, AFullEnemyShotPoolIgnoresTheShotSilently) {
    // Image 8 makes no sound, so the list is still empty when the pool is full. The refused shot
    // below uses image 0, which would be heard if it were accepted.
    for (int i = 0; i < MaxEnemyShots; ++i) Weapon.AddEnemyShot(i, 0, 1, 0, 8, 10, 0, 0, 0, 0);
    EXPECT_EQ(Weapon.EnemyShotCount, 64);
    const uint32_t state = RandomState;
    Weapon.AddEnemyShot(0, 0, 1, 0, 0, 10, 0, 0, 0, 0);
    EXPECT_EQ(Weapon.EnemyShotCount, 64);
    EXPECT_TRUE(Sounds.empty());
    EXPECT_EQ(RandomState, state);
}

TEST_F(WeaponTest, AnEnemyShotThatHitsIsDrawnInThatFrameAndGoneInTheNext) {
    Player.Health = 1000;
    Player.PlayerX = 1200;
    Player.PlayerY = 300;
    Player.PlayerW = 40;
    Player.PlayerH = 80;
    // Hit box (X + 2, Y + 3, W - 4, H - 6) overlaps the player; another shot misses.
    Weapon.AddEnemyShot(1195, 300, -4, 0, 8, 25, 2, 3, 4, 6);
    Weapon.AddEnemyShot(1400, 300, -4, 0, 8, 25, 2, 3, 4, 6);
    Weapon.ProcessEnemyShots(1000, 200);
    EXPECT_TRUE(Player.Hurt);
    EXPECT_EQ(Player.Health, 975);
    ASSERT_EQ(Weapon.EnemyShotCount, 1);
    EXPECT_EQ(Weapon.EnemyShots[0].X, 1396);  // the miss moved into entry 0 and was processed
    // The shot was at map (1195, 300), so screen (195, 100), and this pixel is one in from its
    // corner. It is painted even though the same call removes the shot.
    EXPECT_EQ(Px(196, 101), ColorToPixel(EnemyColor(8)));

    // Wipes the picture of the first call, so that anything at the old place would have to come
    // from the second one. Health staying at 975 shows that one shot hurts once.
    DXDraw.Surface.Fill(kBackground);
    Weapon.ProcessEnemyShots(1000, 200);
    EXPECT_EQ(Px(196, 101), kBackground);
    EXPECT_EQ(Player.Health, 975);
}

TEST_F(WeaponTest, AnEnemyShotTouchingOnlyByInsetsOrWhileThePlayerIsDeadDoesNotHit) {
    Player.Health = 1000;
    Player.PlayerX = 100;
    Player.PlayerY = 100;
    Player.PlayerW = 40;
    Player.PlayerH = 80;
    // The image overlaps the player by 2 px, the inset hit box does not.
    Weapon.AddEnemyShot(100 + 40 - 2, 120, 0, 0, 8, 25, 2, 0, 2, 0);
    Weapon.ProcessEnemyShots(0, 0);
    EXPECT_EQ(Player.Health, 1000);
    EXPECT_EQ(Weapon.EnemyShotCount, 1);

    Weapon.Reset();
    PlayerAlive = false;
    // This box lies well inside the player and has no insets, so only PlayerAlive being false
    // prevents the hit. The shot is not used up and flies on.
    Weapon.AddEnemyShot(110, 120, 0, 0, 8, 25, 0, 0, 0, 0);
    Weapon.ProcessEnemyShots(0, 0);
    EXPECT_EQ(Player.Health, 1000);
    EXPECT_FALSE(Player.Hurt);
    EXPECT_EQ(Weapon.EnemyShotCount, 1);
}

// ---- homing missiles ----

TEST_F(WeaponTest, FireMissileTakesTheFirstFreeEntryAndSounds) {
    Weapon.FireMissile(300, 200, 8, 30);
    ASSERT_EQ(Weapon.MissileCount, 1);
    const TMissile& m = Weapon.Missiles[0];
    EXPECT_TRUE(m.Active);
    EXPECT_EQ(m.X, 300);
    EXPECT_EQ(m.Y, 200);
    EXPECT_EQ(m.Direction, 8);
    EXPECT_EQ(m.Damage, 30);
    EXPECT_TRUE(m.Launched);
    EXPECT_EQ(m.Lock, -1);
    EXPECT_EQ(m.WantDirection, -1);
    EXPECT_EQ(m.Width, MissileW);
    EXPECT_EQ(m.Height, MissileH);
    EXPECT_EQ(m.NumDirections, MissileFrames);
    ASSERT_EQ(Sounds.size(), 1u);
    EXPECT_EQ(Sounds[0], std::make_pair(1, -20));

    // An entry switched off by an enemy is taken again first.
    Weapon.FireMissile(300, 200, 8, 30);
    // Switching a missile off takes two steps, the flag and the count, and both must change
    // together. The other missile stays in entry 1: unlike shots, missiles are not moved to close
    // a gap, so an index held as a lock keeps its meaning.
    Weapon.Missiles[0].Active = false;
    Weapon.MissileCount -= 1;
    Weapon.FireMissile(500, 200, 24, 30);
    EXPECT_EQ(Weapon.Missiles[0].X, 500);
    EXPECT_EQ(Weapon.Missiles[1].X, 300);
}

TEST_F(WeaponTest, SixteenLiveMissilesIgnoreAFurtherLaunch) {
    for (int i = 0; i < MaxMissiles; ++i) Weapon.FireMissile(100 + i, 100, 8, 30);
    EXPECT_EQ(Weapon.MissileCount, 16);
    Sounds.clear();
    const uint32_t state = RandomState;
    Weapon.FireMissile(0, 0, 8, 30);
    EXPECT_EQ(Weapon.MissileCount, 16);
    EXPECT_FALSE(Weapon.Missiles[16].Active);
    EXPECT_TRUE(Sounds.empty());
    EXPECT_EQ(RandomState, state);
}

TEST_F(WeaponTest, ALaunchMakesAFlashAndASilentSparkThenSmokeEveryThirdFrame) {
    Weapon.FireMissile(300, 200, 8, 30);
    // The launch sound may have used random numbers, so the state goes back to 0 here. The same
    // draws can then be repeated below to predict the spark's place.
    RandomState = 0;
    Sounds.clear();
    Weapon.ProcessMissiles(0, 0);
    ASSERT_EQ(Explode.Count, 2);
    EXPECT_EQ(Explode.Entries[0].Anim, 0);
    EXPECT_EQ(Explode.Entries[0].X, 300 - 8);
    EXPECT_EQ(Explode.Entries[0].Y, 200 - 6);
    RandomState = 0;
    // The order of the draws counts: the first result is the spark's offset in Y, the second its
    // offset in X.
    const int a = Random(26), b = Random(26);
    EXPECT_EQ(Explode.Entries[1].Anim, 5);
    EXPECT_EQ(Explode.Entries[1].X, 300 - b);
    EXPECT_EQ(Explode.Entries[1].Y, 200 - a);
    EXPECT_TRUE(Sounds.empty());  // the spark is quiet
    // The quiet flag is raised just for the spark and must be down again afterwards, or later
    // explosions would be silent too.
    EXPECT_FALSE(Explode.Quiet);
    EXPECT_FALSE(Weapon.Missiles[0].Launched);

    // Smoke in frames 3, 6, ...: 8 px a frame to the right, so at X + 6 of the position drawn.
    Weapon.ProcessMissiles(0, 0);
    EXPECT_EQ(Explode.Count, 2);
    Weapon.ProcessMissiles(0, 0);
    ASSERT_EQ(Explode.Count, 3);
    EXPECT_EQ(Explode.Entries[2].Anim, 6);
    EXPECT_EQ(Explode.Entries[2].X, 300 + 16 + 6);
    EXPECT_EQ(Explode.Entries[2].Y, 200 + 7);
    // Frames 4, 5 and 6: one more puff, in frame 6.
    for (int i = 0; i < 3; ++i) Weapon.ProcessMissiles(0, 0);
    EXPECT_EQ(Explode.Count, 4);
}

TEST_F(WeaponTest, AnUnlockedMissileFliesStraightAndIsSwitchedOffOffScreen) {
    Weapon.FireMissile(400, 100, 24, 30);  // left, 8 px a frame
    int frames = 0;
    // The limit of 200 frames ends the loop if the missile fails to leave, so the test fails
    // instead of hanging.
    while (Weapon.MissileCount > 0 && frames < 200) {
        Weapon.ProcessMissiles(0, 0);
        ++frames;
        if (Weapon.MissileCount > 0) {
            EXPECT_EQ(Weapon.Missiles[0].Direction, 24);
            EXPECT_EQ(Weapon.Missiles[0].Y, 100);
        }
    }
    // Gone once X < -24: 400 - 8 n < -24 at n = 54.
    EXPECT_EQ(frames, 54);
    EXPECT_FALSE(Weapon.Missiles[0].Active);
    EXPECT_EQ(Weapon.Missiles[0].Lock, -1);
}

TEST_F(WeaponTest, ALockedMissileAimsInItsFifthFrameAndTurnsFirstInItsEleventh) {
    Weapon.FireMissile(100, 300, 8, 30);
    Weapon.ProcessMissiles(0, 0);  // an unlocked frame first
    const int32_t lock = Weapon.LockMissile();
    ASSERT_EQ(lock, 0);
    // A target straight above the missile's path: wanted heading 0 (up), so it turns left.
    std::vector<int> want, dir;
    for (int frame = 1; frame <= 13; ++frame) {
        // The box is placed anew each frame, 40 px wide around the missile's current centre,
        // because the missile moves on. Its middle stays straight above, so the wanted heading
        // stays 0.
        const int cx = Weapon.Missiles[0].X + MissileW / 2;
        ASSERT_EQ(Weapon.TargetMissile(lock, cx - 20, 0, 40, 40), lock);
        Weapon.ProcessMissiles(0, 0);
        want.push_back(Weapon.Missiles[0].WantDirection);
        dir.push_back(Weapon.Missiles[0].Direction);
    }
    EXPECT_EQ(want, (std::vector<int>{-1, -1, -1, -1, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    // Turning goes one heading per frame, from 8 down towards 0. The target is known from frame 5,
    // but the heading holds until frame 11.
    EXPECT_EQ(dir, (std::vector<int>{8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 7, 6, 5}));
    // The odd heading 5 keeps the step of heading 6.
    EXPECT_EQ(Weapon.Missiles[0].StepX, 8);
    EXPECT_EQ(Weapon.Missiles[0].StepY, -3);
}

TEST_F(WeaponTest, TurningWrapsThroughHeadingZero) {
    Weapon.FireMissile(300, 300, 2, 30);
    const int32_t lock = Weapon.LockMissile();
    // An age of 10 is already old enough to turn, so the very first call changes the heading.
    Weapon.Missiles[0].Age = 10;
    // From 2 to 28 is 6 steps down through 0 but 26 steps up, so the missile takes the way down
    // and 0 is followed by 31.
    Weapon.Missiles[0].WantDirection = 28;
    Weapon.Missiles[0].AimTimer = -100;  // no new aim during the test
    // A target as large as the screen counts as visible, so the missile keeps its lock while it
    // turns.
    Weapon.TargetMissile(lock, 0, 0, 640, 480);
    std::vector<int> dir;
    for (int i = 0; i < 4; ++i) {
        Weapon.ProcessMissiles(0, 0);
        dir.push_back(Weapon.Missiles[0].Direction);
    }
    EXPECT_EQ(dir, (std::vector<int>{1, 0, 31, 30}));
}

TEST_F(WeaponTest, LockMissileClaimsEachLiveMissileOnce) {
    EXPECT_EQ(Weapon.LockMissile(), -1);  // none live
    Weapon.FireMissile(100, 100, 8, 30);
    Weapon.FireMissile(100, 100, 8, 30);
    Weapon.FireMissile(100, 100, 8, 30);
    Weapon.Missiles[1].Active = false;  // switched off by an enemy
    Weapon.MissileCount -= 1;
    // The search takes the lowest live entry whose Lock is -1 and writes the entry's own index
    // there. Entry 1 is skipped because it is switched off.
    EXPECT_EQ(Weapon.LockMissile(), 0);
    EXPECT_EQ(Weapon.LockMissile(), 2);
    EXPECT_EQ(Weapon.LockMissile(), -1);  // all live missiles are held
    EXPECT_EQ(Weapon.Missiles[0].Lock, 0);
    EXPECT_EQ(Weapon.Missiles[2].Lock, 2);

    Weapon.UnlockMissile(2);
    EXPECT_EQ(Weapon.Missiles[2].Lock, -1);
    EXPECT_EQ(Weapon.LockMissile(), 2);
}

TEST_F(WeaponTest, ATargetOffTheScreenLetsTheMissileGoButIsStored) {
    MapScrollX = 1000;
    MapScrollY = 200;
    Weapon.FireMissile(1100, 300, 8, 30);
    const int32_t lock = Weapon.LockMissile();
    struct Case {
        int X, Y, W, H;
        bool OnScreen;
    };
    const Case cases[] = {
        {1640, 300, 10, 10, true},                             // left edge on the screen's right edge
        {1641, 300, 10, 10, false}, {980, 300, 20, 10, true},  // right edge on the screen's left edge
        {979, 300, 20, 10, false},  {1200, 680, 10, 10, true},  {1200, 681, 10, 10, false},
        {1200, 170, 10, 30, true},  {1200, 169, 10, 30, false},
    };
    for (const Case& c : cases) {
        // The off-screen cases release the missile, so the lock is put back before each case. The
        // visible range is X 1000 to 1640 and Y 200 to 680, with boxes that just touch an edge
        // still counted as on screen.
        Weapon.Missiles[0].Lock = lock;
        const int32_t r = Weapon.TargetMissile(lock, c.X, c.Y, c.W, c.H);
        EXPECT_EQ(r, c.OnScreen ? lock : -1) << c.X << "," << c.Y;
        EXPECT_EQ(Weapon.Missiles[0].Lock, c.OnScreen ? lock : -1);
        EXPECT_EQ(Weapon.Missiles[0].TargetX, c.X);
        EXPECT_EQ(Weapon.Missiles[0].TargetY, c.Y);
        EXPECT_EQ(Weapon.Missiles[0].TargetW, c.W);
        EXPECT_EQ(Weapon.Missiles[0].TargetH, c.H);
    }
    // Let go, it is free for the next enemy.
    EXPECT_EQ(Weapon.LockMissile(), 0);
}

TEST_F(WeaponTest, AnyLiveEntryTakesTheBoxHandedToItsIndexAndAnyCallerReleasesIt) {
    Weapon.FireMissile(100, 100, 8, 30);
    Weapon.FireMissile(100, 100, 8, 30);
    // Missile 0 is live but unclaimed: it takes the box, its lock field stays free.
    EXPECT_EQ(Weapon.TargetMissile(0, 50, 60, 70, 80), 0);
    EXPECT_EQ(Weapon.Missiles[0].Lock, -1);
    EXPECT_EQ(std::tuple(Weapon.Missiles[0].TargetX, Weapon.Missiles[0].TargetY), std::tuple(50, 60));

    // Indexes that are no missile, or a free entry.
    for (int index : {-1, 2, 16, 17, 100, -100}) {
        EXPECT_EQ(Weapon.TargetMissile(index, 0, 0, 10, 10), -1) << index;
        Weapon.UnlockMissile(index);
    }

    // A missile switched off and launched again in a held entry is steered on by the holder of that index.
    const int32_t held = Weapon.LockMissile();
    ASSERT_EQ(held, 0);
    Weapon.Missiles[0].Active = false;
    Weapon.MissileCount -= 1;
    // Launching sets Lock back to -1 but reuses entry 0. TargetMissile goes by the entry being
    // live, so the old index still steers the new missile.
    Weapon.FireMissile(100, 100, 24, 30);
    const uint32_t before = RandomState;
    EXPECT_EQ(Weapon.TargetMissile(held, 150, 160, 20, 20), held);
    EXPECT_EQ(RandomState, before);
    EXPECT_EQ(std::tuple(Weapon.Missiles[0].TargetX, Weapon.Missiles[0].TargetY), std::tuple(150, 160));

    // Releasing goes by index alone: missile 1, claimed by another, is freed by any caller.
    ASSERT_EQ(Weapon.LockMissile(), 0);  // the new missile is unclaimed, so the first free one is entry 0
    ASSERT_EQ(Weapon.LockMissile(), 1);
    Weapon.UnlockMissile(1);
    EXPECT_EQ(Weapon.Missiles[1].Lock, -1);
    EXPECT_EQ(Weapon.Missiles[0].Lock, 0);
}

TEST_F(WeaponTest, AMissileLeavingTheScreenKeepsItsLockField) {
    Weapon.FireMissile(630, 100, 8, 30);
    const int32_t lock = Weapon.LockMissile();
    Weapon.TargetMissile(lock, 600, 100, 20, 20);
    Weapon.ProcessMissiles(0, 0);  // 638
    Weapon.ProcessMissiles(0, 0);  // 646: past the right edge
    EXPECT_FALSE(Weapon.Missiles[0].Active);
    EXPECT_EQ(Weapon.MissileCount, 0);
    EXPECT_EQ(Weapon.Missiles[0].Lock, lock);
    // The entry is free, so there is no live missile to claim, whatever its Lock says. The old
    // value lasts until the next launch into this entry sets it to -1.
    EXPECT_EQ(Weapon.LockMissile(), -1);
}

TEST_F(WeaponTest, AMissileIsDrawnWithItsHeadingAsFrame) {
    // Missile picture: a different colour in frame 8's cell than in frame 0's.
    TempDir d;
    // A sheet of 8 columns and 4 rows, 32 frames in all. Frame 8 is the first cell of the second
    // row, hence the rows from MissileH on and the first MissileW pixels of each.
    std::vector<uint8_t> idx(size_t(MissileW * 8) * MissileH * 4, 0);
    for (int y = MissileH; y < 2 * MissileH; ++y)
        for (int x = 0; x < MissileW; ++x) idx[size_t(y) * MissileW * 8 + x] = 1;  // frame 8
    WriteWeaponSets(d);
    // Replaces just the missile picture in the set written above, so it must come after
    // WriteWeaponSets and before the reload. Index 0 is dark grey and index 1 green.
    d.Write("missile.bmp", WriteBmp8(MissileW * 8, MissileH * 4, idx, {RGBColor(10, 10, 10), RGBColor(0, 250, 0)}));
    Weapon.LoadSprites(d.Path() + "/");
    Weapon.FireMissile(1300, 400, 8, 30);
    Weapon.ProcessMissiles(1000, 200);
    EXPECT_EQ(Px(300, 200), RGBToPixel(0, 250, 0));
    EXPECT_EQ(Px(300 + MissileW - 1, 200 + MissileH - 1), RGBToPixel(0, 250, 0));
}

TEST_F(WeaponTest, LoadSpritesEmptiesEveryPool) {
    Weapon.AddShot(0, 0, 1, 0, 0, 1);
    Weapon.AddEnemyShot(0, 0, 1, 0, 0, 1, 0, 0, 0, 0);
    Weapon.FireMissile(0, 0, 8, 30);
    // Live entries carry sizes and frame counts copied from the old images, so none may survive a
    // reload.
    Weapon.LoadSprites(Dir.Path() + "/");
    EXPECT_EQ(Weapon.ShotCount, 0);
    EXPECT_EQ(Weapon.EnemyShotCount, 0);
    EXPECT_EQ(Weapon.MissileCount, 0);
    EXPECT_FALSE(Weapon.Shots[0].Active);
    EXPECT_FALSE(Weapon.EnemyShots[0].Active);
    EXPECT_FALSE(Weapon.Missiles[0].Active);
}

TEST(WeaponHeadless, ShotsWithoutSpritesHaveNoSizeAndOneFrame) {
    // No surface, no explosions and no sprites loaded: adding and processing must still work.
    // Frame and direction counts fall back to 1, not 0, so wrapping a frame or heading by them
    // stays defined.
    TWeapon w(nullptr, nullptr);
    RandomState = 0;
    w.AddShot(10, 10, 1, 0, 0, 11);
    w.AddEnemyShot(10, 10, 1, 0, 8, 11, 0, 0, 0, 0);
    w.FireMissile(10, 10, 8, 30);
    EXPECT_EQ(w.Shots[0].Width, 0);
    EXPECT_EQ(w.Shots[0].NumFrames, 1);
    EXPECT_EQ(w.EnemyShots[0].FrameDelay, 1);
    EXPECT_EQ(w.Missiles[0].NumDirections, 1);
    w.ProcessShots(0, 0);
    w.ProcessEnemyShots(0, 0);
    w.ProcessMissiles(0, 0);
    EXPECT_EQ(w.Missiles[0].Direction, 0);  // a heading past the image's count wraps to 0
    // There is no fixture here to tidy up, so the globals changed by the shots are put back by
    // hand.
    RandomState = 0;
    ShotCounter = 0;
}

}  // namespace
