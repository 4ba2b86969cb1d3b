// The level object: construction, the new-game reset, difficulty scaling, the loading picture and bar.
#include <gtest/gtest.h>

#include "game/bonus.h"
#include "game/characters.h"
#include "game/level.h"
#include "support/jpeg_writer.h"
#include "support/level_fixture.h"

using level_fixture::LevelTest;

namespace {

// Checks the state a TLevel leaves in itself and in the globals it shares with the other game
// objects. Tests of a reset first fill fields with values a reset would not produce, then call one
// method and read back both Level and globals such as Player and StartLives. The loading tests
// look at pixels instead: ShowLoadingScreen paints the surface without presenting it, while
// ShowLoadProgress adds to a running byte count, redraws the bar and flips.
TEST_F(LevelTest, ConstructionMakesTheSharedObjectsAndLinksThem) {
    EXPECT_EQ(Level->LevelNo, -1);
    EXPECT_EQ(Player.DroneAmmo, 1000);
    EXPECT_EQ(Player.Score, 0);
    EXPECT_EQ(Level->PlayerName, "Player 1_");
    EXPECT_TRUE(Level->BannerActive);
    EXPECT_EQ(Level->BossMaxHealth, -1);
    ASSERT_NE(ItemSpawner, nullptr);
    ASSERT_NE(Drone, nullptr);
    ASSERT_NE(Panel, nullptr);
    ASSERT_NE(Chip, nullptr);
    ASSERT_NE(Explode, nullptr);
    ASSERT_NE(Jewel, nullptr);
    ASSERT_NE(Penguin, nullptr);
    ASSERT_NE(Weapon, nullptr);
    ASSERT_NE(DropBot, nullptr);
    ASSERT_NE(Bonus, nullptr);
    ASSERT_NE(MainKid, nullptr);
    // The helpers point at one another, so identity with the global is compared: a link taken
    // before its target was made would not match here.
    EXPECT_EQ(Bonus->Weapon, Weapon);
    EXPECT_EQ(DropBot->Weapon, Weapon);
    EXPECT_EQ(DropBot->Bonus, Bonus);
    EXPECT_EQ(MainKid->Explode, Explode);

    // The globals must not outlive the level: after this they have to be null, so that a null
    // check elsewhere cannot pass on a dangling pointer.
    Level.reset();
    EXPECT_EQ(Drone, nullptr);
    EXPECT_EQ(Weapon, nullptr);
    EXPECT_EQ(Penguin, nullptr);
}

TEST_F(LevelTest, NewGameResetsThePlayerForEitherCharacter) {
    struct Case {
        int Character;
        int32_t Health;
    };
    // 7 is neither character, so NewGame picks no starting health and the 42 seeded below
    // survives.
    for (const Case& c : {Case{0, 3000}, Case{1, 3500}, Case{7, 42}}) {
        SCOPED_TRACE(c.Character);
        Player = {};
        Player.Health = 42;
        Player.Score = 999;
        Player.WeaponType = 1;
        Player.DroneAmmo = 5;
        Player.Lives = 2;
        Player.Hurt = true;
        Player.CanAdvance = false;
        // Shows that NewGame resets field by field: clearing the whole struct would lose this 77.
        Player.PlayerX = 77;
        for (int32_t& j : Player.Jewels) j = 4;
        SelectedCharacter = c.Character;
        Level->NewGame();
        EXPECT_EQ(Player.Health, c.Health) << "another character leaves the health as it was";
        EXPECT_EQ(Player.WeaponType, 3);
        EXPECT_EQ(Player.DroneAmmo, 1000);
        EXPECT_EQ(Player.Score, 0);
        EXPECT_EQ(Player.Character, c.Character);
        EXPECT_EQ(Player.Lives, 12);
        EXPECT_FALSE(Player.Hurt);
        EXPECT_TRUE(Player.CanAdvance);
        for (int32_t j : Player.Jewels) EXPECT_EQ(j, 0);
        EXPECT_EQ(Player.PlayerX, 77) << "the hit box is the character's";
    }
}

TEST_F(LevelTest, ScaleByDifficulty) {
    struct Case {
        int32_t N, Easy, Normal, Hard;
    };
    // The expected values fit n + n / 2 on easy and n - n / 3 on hard, with division truncating
    // toward zero: 7 gives 7 + 3 = 10 and 7 - 2 = 5, -7 mirrors that, and 1 stays 1.
    for (const Case& c : {Case{120, 180, 120, 80}, Case{100, 150, 100, 67}, Case{7, 10, 7, 5}, Case{-7, -10, -7, -5},
                          Case{1, 1, 1, 1}, Case{0, 0, 0, 0}}) {
        SCOPED_TRACE(c.N);
        Settings.Difficulty = 0;
        EXPECT_EQ(Level->ScaleByDifficulty(c.N), c.Easy);
        Settings.Difficulty = 1;
        EXPECT_EQ(Level->ScaleByDifficulty(c.N), c.Normal);
        Settings.Difficulty = 2;
        EXPECT_EQ(Level->ScaleByDifficulty(c.N), c.Hard);
        Settings.Difficulty = 5;
        EXPECT_EQ(Level->ScaleByDifficulty(c.N), c.Normal) << "an unknown difficulty scales nothing";
    }
}

TEST_F(LevelTest, ResetLevelStateKeepsThePointerAndThreshold) {
    Level->HiScoreThreshold = 1234;
    Level->MouseX = 10;
    Level->MouseClicked = true;
    Level->Paused = true;
    Level->GameOver = true;
    Level->PlayerName = "Bob";
    Level->BossMaxHealth = 5000;
    StartLives = 3;
    MouseSteerEnabled = false;
    Level->ResetLevelState();
    EXPECT_EQ(Level->HiScoreThreshold, 1234);
    EXPECT_EQ(Level->MouseX, 10);
    EXPECT_TRUE(Level->MouseClicked);
    EXPECT_FALSE(Level->Paused);
    EXPECT_FALSE(Level->GameOver);
    EXPECT_EQ(Level->PlayerName, "Player 1_");
    EXPECT_EQ(Level->BossMaxHealth, -1);
    // The banner halves start just off the 480-line screen, one above its top and one at its lower
    // edge.
    EXPECT_EQ(Level->BannerTopY, -60);
    EXPECT_EQ(Level->BannerBottomY, 480);
    EXPECT_EQ(Level->BannerTitleX, -128);
    // StartLives and the steering switch are globals, yet a level reset restores them too.
    EXPECT_EQ(StartLives, 12);
    EXPECT_TRUE(MouseSteerEnabled);
    EXPECT_GT(Level->WavePeriod, 0);
}

constexpr uint16_t WhitePixel = RGBToPixel(255, 255, 255);
constexpr uint16_t BlackPixel = RGBToPixel(0, 0, 0);
// Neither white nor black, so a pixel the bar never painted cannot pass for part of it.
constexpr uint16_t Marker = RGBToPixel(0, 128, 255);

// The bar's white part ends at Right; everything above the bar is untouched.
void ExpectBar(const TDXDraw& DXDraw, int Right) {
    const TDirectDrawSurface& s = DXDraw.Surface;
    for (int y : {459, 460, 470, 479})
        for (int x : {0, 1, Right - 1, Right, 639}) {
            // With a full bar Right is 640, one past the last column, and that probe is skipped.
            if (x < 0 || x >= 640) continue;
            SCOPED_TRACE(testing::Message() << x << "," << y);
            if (y < 460)
                EXPECT_EQ(s.Pixel(x, y), Marker);
            else
                EXPECT_EQ(s.Pixel(x, y), x < Right ? WhitePixel : BlackPixel);
        }
}

TEST_F(LevelTest, LoadingBarShowsTheLoadedShareAndPresents) {
    DXDraw.Surface.Fill(Marker);
    Level->LoadTotal = 1000;
    const long flips = DXDraw.FlipCount();
    Level->ShowLoadProgress(500);
    EXPECT_EQ(Level->LoadedBytes, 500);
    ExpectBar(DXDraw, 320);
    EXPECT_EQ(DXDraw.FlipCount(), flips + 1);
    // The argument is an increment: 500 + 250 of 1000 is 75 percent, or 480 of 640 columns. The
    // next call overshoots the total and the bar stops at full width.
    Level->ShowLoadProgress(250);
    ExpectBar(DXDraw, 480);
    Level->ShowLoadProgress(2000);
    ExpectBar(DXDraw, 640);
}

TEST_F(LevelTest, LoadingBarOfALargeLevelDoesNotOverflow) {
    // 25 million bytes times 100 passes 32 bits.
    DXDraw.Surface.Fill(Marker);
    // The share is cut to a whole percent before it is scaled: 83.3 becomes 83, and 640 * 83 / 100
    // gives column 531, not the 533 of the exact ratio.
    Level->LoadTotal = 30000000;
    Level->ShowLoadProgress(25000000);
    ExpectBar(DXDraw, 640 * 83 / 100);
}

TEST_F(LevelTest, LoadingScreenDrawsThePictureWithoutPresenting) {
    TempDir dir;
    dir.Write("zirodoz.jpg", WriteJpeg(640, 480, std::vector<uint32_t>(640 * 480, RGBColor(200, 40, 40))));
    DXDraw.Surface.Fill(Marker);
    const long flips = DXDraw.FlipCount();
    Level->ShowLoadingScreen(dir.Path() + "/");
    // JPEG is lossy and a 16-bit pixel drops low bits, so the colour is compared within 12.
    int r, g, b;
    for (auto [x, y] : {std::pair{0, 0}, {320, 240}, {639, 479}}) {
        PixelToRGB(DXDraw.Surface.Pixel(x, y), r, g, b);
        EXPECT_NEAR(r, 200, 12);
        EXPECT_NEAR(g, 40, 12);
        EXPECT_NEAR(b, 40, 12);
    }
    EXPECT_EQ(DXDraw.FlipCount(), flips);

    // Without the picture the load goes on over what the screen showed.
    DXDraw.Surface.Fill(Marker);
    TempDir empty;
    Level->ShowLoadingScreen(empty.Path() + "/");
    EXPECT_EQ(DXDraw.Surface.Pixel(320, 240), Marker);
    // A file that exists but cannot be decoded must act like a missing one and leave the surface
    // untouched.
    empty.Write("zirodoz.jpg", std::string("not a picture"));
    Level->ShowLoadingScreen(empty.Path() + "/");
    EXPECT_EQ(DXDraw.Surface.Pixel(320, 240), Marker);
}

}  // namespace
