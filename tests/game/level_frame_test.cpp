// One level frame: the order of the objects on every level, the boss-health reading and its bar, the
// player's health bar, the level-complete sign, the crosshair and the in-level screens taking over.
#include <gtest/gtest.h>

#include "bosses/armoured_car.h"
#include "bosses/bugman.h"
#include "bosses/final_boss.h"
#include "bosses/frog_machine.h"
#include "bosses/giant.h"
#include "bosses/minotaur.h"
#include "bosses/octopus.h"
#include "bosses/pigface.h"
#include "bosses/snakehead.h"
#include "bosses/tracked_boss.h"
#include "bosses/walking_robot.h"
#include "bosses/wheel_crawler.h"
#include "enemies/straight_walkers.h"
#include "engine/bitmap_font.h"
#include "engine/sprite_set.h"
#include "engine/tile_map.h"
#include "game/characters.h"
#include "game/panel.h"
#include "game/weapons.h"
#include "support/bmp_writer.h"
#include "support/level_fixture.h"

using level_fixture::Words;

namespace {

// Four colours that differ from each other, so that a matching pixel names the picture it came
// from.
constexpr uint32_t LevelCompleteColor = RGBColor(250, 10, 200);
constexpr uint32_t BossBarColor = RGBColor(10, 250, 30);
constexpr uint32_t HealthBarColor = RGBColor(250, 240, 10);
constexpr uint32_t CrosshairColor = RGBColor(10, 20, 250);

// The test data set with the four pictures the level draws from the head-up display's set replaced by
// solid blocks, so their drawn extent can be read off the back buffer.
class LevelFrameTest : public level_fixture::LevelTest {
protected:
    // This hides the base class's function of the same name, so it has to call it by hand, and
    // first: Data is used right after. The changed set is written once, before a test of this
    // suite starts a level.
    static void SetUpTestSuite() {
        LevelTest::SetUpTestSuite();
        const struct {
            int Image;
            const char* Name;
            int W, H;
            uint32_t Color;
        } blocks[] = {{9, "tcomplete.bmp", 128, 64, LevelCompleteColor},
                      {10, "tbossbar.bmp", 400, 16, BossBarColor},
                      // Wider than the bar's 200 px, so that only the full-health clamp holds it there.
                      {11, "thealth.bmp", 240, 8, HealthBarColor},
                      {12, "tcross.bmp", 32, 32, CrosshairColor}};
        // The existing set is read and patched, so the images other than 9 to 12 keep their
        // records.
        std::vector<uint8_t> bytes = Data->Read("panel.spr");
        // FromBytes takes an array of exactly SpriteFileSize bytes; the resize makes sure the
        // vector is that long before the cast below.
        bytes.resize(SpriteFileSize);
        TSpriteFile file;
        file.FromBytes(*reinterpret_cast<const uint8_t(*)[SpriteFileSize]>(bytes.data()));
        for (const auto& b : blocks) {
            Data->Write(b.Name, WriteBmp24(b.W, b.H, std::vector<uint32_t>(size_t(b.W) * b.H, b.Color)));
            TSpriteImage& r = file.Images[b.Image];
            // The record is emptied first so that nothing of the replaced picture, such as its
            // size or frame count, carries over.
            r = TSpriteImage{};
            r.Name.Assign(b.Name);
            r.FrameCount = 1;
            r.FrameDelay = 1;
            r.Transparent = 1;
            // None of the four block colours is this magenta, so the blocks are drawn without
            // holes and their extent can be measured.
            r.TransparentColor = int32_t(RGBColor(255, 0, 255));
        }
        // The records after the last image stay "nil".
        uint8_t out[SpriteFileSize];
        file.ToBytes(out);
        Data->Write("panel.spr", std::vector<uint8_t>(out, out + SpriteFileSize));
    }

    // The back buffer holds converted pixels and not RGB values, so the colour goes through
    // ColorToPixel before the comparison.
    bool Is(int x, int y, uint32_t color) const { return DXDraw.Surface.Pixel(x, y) == ColorToPixel(color); }
    // Pixels of Color in row Y from X onward, counted up to the first other pixel.
    int RunFrom(int x, int y, uint32_t color) const {
        // The result is 0 when the very first pixel differs, and the count stops at the right edge
        // of the screen. A full boss bar read from x 120 gives 400.
        int n = 0;
        while (x + n < 640 && Is(x + n, y, color)) ++n;
        return n;
    }
    // Of the pixels the head-up display's font paints for Text at (X, Y) on an empty picture, those the
    // back buffer does not show the same; the painted count in Painted.
    int TextMismatches(int X, int Y, const std::string& Text, int* Painted = nullptr) const {
        // The text is painted with the same font on a picture of its own and compared pixel by
        // pixel, so the test needs no knowledge of the letters' shapes. Just the painted pixels
        // count; what the level shows between them is ignored.
        TDXDraw Ref;
        Ref.Initialize();
        const uint16_t Empty = RGBToPixel(1, 2, 3);
        Ref.Surface.Fill(Empty);
        Panel->Font->TextOut(Ref, X, Y, Text);
        int painted = 0, wrong = 0;
        for (int y = 0; y < 480; ++y)
            for (int x = 0; x < 640; ++x) {
                if (Ref.Surface.Pixel(x, y) == Empty) continue;
                ++painted;
                // The comparison gives 0 or 1, so wrong ends up as the number of painted pixels
                // that differ.
                wrong += DXDraw.Surface.Pixel(x, y) != Ref.Surface.Pixel(x, y);
            }
        // The count lets a caller make sure that the text painted something, since a blank text
        // would have no mismatches either.
        if (Painted) *Painted = painted;
        return wrong;
    }
    // One level frame, its steps recorded afresh.
    void Frame() {
        Steps.clear();
        Level->Process();
    }
};

// What differs from level to level in a frame: names separated by blanks, or an empty string for
// none. Scenery comes before the map, Behind before the player, After behind the spawn script.
struct OrderCase {
    int Level;
    const char* Scenery;
    const char* Behind;
    const char* After;
};

const OrderCase Orders[] = {
    {1, "", "Hive", "Rhinoman Worm BatMech Dfly Pigface"},
    {2, "", "Hive", "Rhinoman Worm EyeBall WheelGunner Dfly Snakehead"},
    {3, "", "ApeMan Boss1", "Centipede Ship1 BeeBot Rhinoman EyeBall WheelGunner"},
    {4, "", "Minotaur", "Mini Minebot Bgbot Trans ApeMan2 RocketMan EHomingMissile"},
    {5, "", "Bugman", "Wheelie Bgbot Trans ApeMan2 RocketMan DroneML EHomingMissile"},
    {6, "", "Boss2", "Chaser Stinger Facebot Cent2 Wheelie Hman Frogman"},
    {7, "Subway", "", "Rhinoman2 HornetMech CrabMech Blobpod BigRocket Speeder Gbotcarrier WCrawler EHomingMissile"},
    {8, "", "", "Rhinoman Rhinoman2 Ship1 Apache TriMech Buggy BossTracks EHomingMissile"},
    {9, "ScrollingSea", "SeaCrab Rhinoman2 GBlob", "DroneML BigRocket Chaser FlyFish Octo EHomingMissile"},
    {10, "", "Rhinoman2", "Minion Naubot CFlyMech BossAPC HornetMech EHomingMissile"},
    {11, "", "Fman Brutus", "Minion BigMech Speeder BigFaceBot HornetMech EHomingMissile"},
    {12, "", "BirdBreath ApeMan Fman",
     "Gunpod Zenbot Fplane Cent2 DroneML Blobpod BigRocket FBpilot Laserbeak EHomingMissile"},
};

TEST_F(LevelFrameTest, EveryLevelProcessesItsObjectsInDrawingOrder) {
    for (const OrderCase& c : Orders) {
        SCOPED_TRACE(c.Level);
        Start(c.Level);
        Frame();
        std::vector<std::string> expected;
        // Each name in the list becomes one expected step. For level 9 this gives "process
        // ScrollingSea" before the map, then the penguin, then SeaCrab, Rhinoman2 and GBlob before
        // the player.
        auto add = [&](const char* names) {
            for (const std::string& n : Words(names)) expected.push_back("process " + n);
        };
        add(c.Scenery);
        expected.push_back("Maps.Draw");
        add("Penguin");
        add(c.Behind);
        expected.push_back("ProcessPlayer");
        expected.push_back("RunSpawnScript");
        add(c.After);
        add("DropBot Bonus");
        expected.push_back("Weapon.ProcessShots");
        expected.push_back("Weapon.ProcessEnemyShots");
        add("Explode");
        expected.push_back("Weapon.ProcessMissiles");
        add("Jewel");
        expected.push_back("Panel.Draw");
        expected.push_back("DrawLevelBanner");
        expected.push_back("Handle_Death");
        // The whole list is compared, so an extra, a missing or a swapped step fails, and not just
        // a wrong one.
        EXPECT_EQ(Steps, expected);
        EXPECT_EQ(Level->FrameNo, 1);
        EXPECT_EQ(Level->ScrollX, 0);
        // The next pass loads another level, so this one is released first.
        Level->UnloadLevel();
    }
}

TEST_F(LevelFrameTest, SpawnScriptRunsOnlyWhileThePlayerLives) {
    Start(1);
    Frame();
    EXPECT_NE(std::find(Steps.begin(), Steps.end(), "RunSpawnScript"), Steps.end());
    // With no health left the spawn script is skipped, while the frame count and the death
    // handling go on.
    Player.Health = 0;
    Frame();
    EXPECT_EQ(std::find(Steps.begin(), Steps.end(), "RunSpawnScript"), Steps.end());
    EXPECT_EQ(Level->FrameNo, 2) << "the frame is counted all the same";
    EXPECT_NE(std::find(Steps.begin(), Steps.end(), "Handle_Death"), Steps.end());
}

TEST_F(LevelFrameTest, NameEntryAndPauseReplaceTheFrame) {
    Start(1);
    Level->EnteringName = true;
    Frame();
    // One step in the list means that nothing else of the frame ran; the map was not drawn and
    // FrameNo stands still.
    EXPECT_EQ(Steps, std::vector<std::string>{"Handle_HiScoreEntry"});
    EXPECT_EQ(Level->FrameNo, 0);

    Level->EnteringName = false;
    Level->Paused = true;
    Frame();
    EXPECT_EQ(Steps, std::vector<std::string>{"Handle_Pause"});

    // Over the continue prompt or the game-over text the level keeps running.
    for (int which = 0; which < 2; ++which) {
        Level->Paused = true;
        // Just one of the two flags is set in each pass, so each is shown to override the pause by
        // itself.
        Level->ContinuePrompt = which == 0;
        Level->GameOver = which == 1;
        // A count of 0 together with GameOver is what starts the high-score check in the next
        // test, so it is kept well away from 0 here.
        Level->GameOverTimer = 100;
        Frame();
        EXPECT_EQ(Steps.front(), "Maps.Draw");
        // The pause is overridden and not cleared, so the flag must still be set after the frame.
        EXPECT_TRUE(Level->Paused);
    }
}

TEST_F(LevelFrameTest, EndOfGameStartsTheNameEntryOnlyForAHighScore) {
    Start(1);
    Level->HiScoreThreshold = 1000;
    Level->GameOver = true;
    Level->GameOverTimer = 0;
    // A score equal to the threshold is not enough; it has to be higher.
    Player.Score = 1000;
    Frame();
    EXPECT_FALSE(Level->EnteringName);
    EXPECT_EQ(Level->HiScoreThreshold, 1000);
    EXPECT_EQ(Steps.front(), "Maps.Draw");

    // The game-over count ran on in that frame; start the check from 0 again.
    Level->GameOverTimer = 0;
    Player.Score = 1500;
    // A key left over from play would otherwise count as the first letter of the name, so starting
    // the name entry has to clear both values.
    KeyPressed = true;
    LastKey = 'x';
    Frame();
    EXPECT_EQ(Level->HiScoreThreshold, 1500) << "the threshold now carries the game's score";
    EXPECT_FALSE(KeyPressed);
    EXPECT_EQ(LastKey, 0);
    EXPECT_EQ(Steps, std::vector<std::string>{"Handle_HiScoreEntry"});

    // The same after the last level, without a game over.
    Level->UnloadLevel();
    Start(12);
    Level->HiScoreThreshold = 10;
    Player.Score = 20;
    // GameFinished alone leads to the name entry, with the same comparison against the threshold.
    Level->GameFinished = true;
    Frame();
    EXPECT_EQ(Level->HiScoreThreshold, 20);
    EXPECT_EQ(Steps, std::vector<std::string>{"Handle_HiScoreEntry"});
    KeyPressed = false;
    LastKey = 0;
}

TEST_F(LevelFrameTest, FinalBossBeatenLeavesTheLevelOnTheNextFrame) {
    Start(1);
    Level->LevelDone = true;
    Frame();
    EXPECT_TRUE(Level->ExitLevel);
    // ExitLevel is just a flag; the frame that sets it still draws the map.
    EXPECT_EQ(Steps.front(), "Maps.Draw") << "the frame goes on";
}

// Sets the live boss of the loaded level to Health.
void SetBoss(int Level, int32_t Health) {
    // Where the reading comes from depends on the level. Most bosses report activity and health
    // through their module's Report. Level 3 reads the boss object alone. Levels 6 and 12 have two
    // forms: the module's flag is set, but the health goes into the first form's HitPoints, and
    // the module's own BossHealth is left as it is.
    switch (Level) {
        case 1:
            boss1a::Report.BossActive = true;
            boss1a::Report.BossHealth = Health;
            break;
        case 2:
            boss1b::Report.BossActive = true;
            boss1b::Report.BossHealth = Health;
            break;
        case 3:
            Boss1->Active = true;
            Boss1->HitPoints = Health;
            break;
        case 4:
            boss2a::Report.BossActive = true;
            boss2a::Report.BossHealth = Health;
            break;
        case 5:
            boss2b::Report.BossActive = true;
            boss2b::Report.BossHealth = Health;
            break;
        case 6:
            boss2::Report.BossActive = true;
            Boss2->Active = true;
            Boss2->HitPoints = Health;
            break;
        case 7:
            boss3::Report.BossActive = true;
            boss3::Report.BossHealth = Health;
            break;
        case 8:
            boss4::Report.BossActive = true;
            boss4::Report.BossHealth = Health;
            break;
        case 9:
            boss5::Report.BossActive = true;
            boss5::Report.BossHealth = Health;
            break;
        case 10:
            boss6::Report.BossActive = true;
            boss6::Report.BossHealth = Health;
            break;
        case 11:
            boss7::Report.BossActive = true;
            boss7::Report.BossHealth = Health;
            break;
        case 12:
            boss8::Report.BossActive = true;
            BirdBreath->Active = true;
            BirdBreath->HitPoints = Health;
            break;
        default: break;
    }
}

TEST_F(LevelFrameTest, BossHealthReadsTheLoadedLevelsBoss) {
    for (int n = 1; n <= 12; ++n) {
        SCOPED_TRACE(n);
        Start(n);
        EXPECT_EQ(Level->GetBossHealth(), -1) << "no boss yet";
        EXPECT_EQ(Level->BossMaxHealth, -1);
        // Another level's boss is not this level's.
        SetBoss(n == 1 ? 2 : 1, 3000);
        EXPECT_EQ(Level->GetBossHealth(), -1);
        SetBoss(n, 4000);
        EXPECT_EQ(Level->GetBossHealth(), 4000);
        // The first reading above 100 becomes the full value; the lower one that follows must
        // leave it alone.
        EXPECT_EQ(Level->BossMaxHealth, 4000);
        SetBoss(n, 1999);
        EXPECT_EQ(Level->GetBossHealth(), 1999);
        EXPECT_EQ(Level->BossMaxHealth, 4000);
        SetBoss(n, -7);
        // In levels 6 and 12 the reading falls through to the module's health, which holds 1 until
        // the second form reports. A 0 here would count the boss as beaten while its second form
        // is still to come.
        if (n == 6 || n == 12)
            EXPECT_EQ(Level->GetBossHealth(), 1) << "a first form at 0 or below hands over to the module";
        else
            EXPECT_EQ(Level->GetBossHealth(), 0) << "below 0 reads 0";
        Level->UnloadLevel();
        // The foreign boss from the pass for level 1 is that of level 2, so it has to be off
        // before the next pass expects -1.
        boss1a::Report.BossActive = boss1b::Report.BossActive = false;
    }
}

TEST_F(LevelFrameTest, BossBarScaleTakesTheFirstReadingAbove100) {
    Start(1);
    boss1a::Report.BossActive = true;
    boss1a::Report.BossHealth = 80;
    EXPECT_EQ(Level->GetBossHealth(), 80);
    // A boss at 80 is read as such but sets no scale, so -1 stays until a reading passes 100.
    EXPECT_EQ(Level->BossMaxHealth, -1);
    boss1a::Report.BossHealth = 101;
    EXPECT_EQ(Level->GetBossHealth(), 101);
    EXPECT_EQ(Level->BossMaxHealth, 101);
}

TEST_F(LevelFrameTest, SecondFormTakesOverTheBarOnce) {
    struct Case {
        // Pointers to the two modules' values let one body test both levels; the module's health
        // is read again through the pointer after each step.
        int Level;
        bool* ModuleActive;
        int32_t* ModuleHealth;
    };
    for (const Case& c : {Case{6, &boss2::Report.BossActive, &boss2::Report.BossHealth},
                          Case{12, &boss8::Report.BossActive, &boss8::Report.BossHealth}}) {
        SCOPED_TRACE(c.Level);
        Start(c.Level);
        bool& active = c.Level == 6 ? Boss2->Active : BirdBreath->Active;
        int32_t& hitPoints = c.Level == 6 ? Boss2->HitPoints : BirdBreath->HitPoints;
        // The rest depends on this 1: it keeps the reading above 0 in the gap between the two
        // forms.
        ASSERT_EQ(*c.ModuleHealth, 1) << "reset at load";
        *c.ModuleActive = true;
        active = true;
        hitPoints = 6000;
        EXPECT_EQ(Level->GetBossHealth(), 6000);
        EXPECT_EQ(Level->BossMaxHealth, 6000);
        // The first form dies: the module still holds 1 until the second form reports.
        active = false;
        hitPoints = -20;
        // This reading does the hand-over: it finds the first form dead, returns the module's 1,
        // sets the scale back to -1 and writes -1000 into the old hit points. The next reading
        // above 100, here 2000, then sets a new full value.
        EXPECT_EQ(Level->GetBossHealth(), 1);
        EXPECT_EQ(Level->BossMaxHealth, -1);
        EXPECT_EQ(hitPoints, -1000);
        *c.ModuleHealth = 2000;
        EXPECT_EQ(Level->GetBossHealth(), 2000);
        EXPECT_EQ(Level->BossMaxHealth, 2000);
        *c.ModuleHealth = 500;
        EXPECT_EQ(Level->GetBossHealth(), 500);
        EXPECT_EQ(Level->BossMaxHealth, 2000) << "the hand-over happens once";
        *c.ModuleHealth = 0;
        // Once the second form is in charge, a 0 is passed on as it is, which is how the level
        // learns that the boss is beaten.
        EXPECT_EQ(Level->GetBossHealth(), 0);
        Level->UnloadLevel();
    }
}

TEST_F(LevelFrameTest, BossBarAndHealthBarWidths) {
    Start(1);
    Level->BannerActive = false;  // its bottom bar would cover the boss bar in the first frames
    boss1a::Report.BossActive = true;
    // The width is 4 pixels for each whole per cent, with the fraction cut off. Of 4000, 1999 is
    // 49.975 per cent, so 49 and 196 pixels; 40 is just 1 per cent and 4 pixels; 39 falls below
    // that and draws nothing.
    struct Case {
        int32_t Boss;
        int BarWidth;
    };
    // The first reading sets the bar's 100 per cent.
    for (const Case& c : {Case{4000, 400}, Case{1999, 196}, Case{40, 4}, Case{39, 0}}) {
        SCOPED_TRACE(c.Boss);
        boss1a::Report.BossHealth = c.Boss;
        Frame();
        EXPECT_EQ(RunFrom(120, 448, BossBarColor), c.BarWidth);
        // Rows 448 and 463 are the first and the last of the bar, so both edges are measured.
        EXPECT_EQ(RunFrom(120, 463, BossBarColor), c.BarWidth);
        EXPECT_FALSE(Is(120, 464, BossBarColor)) << "16 rows high";
    }
    // Full health is 3000 and each whole per cent is 2 pixels wide: 1500 gives 100 and 29 gives 0.
    // At 3500 the bar is held at 200, and below 0 it is empty.
    struct HealthCase {
        int32_t Health;
        int Width;
    };
    for (const HealthCase& c :
         {HealthCase{1500, 100}, HealthCase{3000, 200}, HealthCase{3500, 200}, HealthCase{29, 0}, HealthCase{-50, 0}}) {
        SCOPED_TRACE(c.Health);
        Player.Health = c.Health;
        Frame();
        EXPECT_EQ(RunFrom(12, 64, HealthBarColor), c.Width);
        EXPECT_EQ(RunFrom(12, 71, HealthBarColor), c.Width);
        EXPECT_FALSE(Is(12, 72, HealthBarColor));
    }
}

TEST_F(LevelFrameTest, BossHealthTextAndTheBarsFirstFullReading) {
    Start(1);
    Level->BannerActive = false;
    Frame();
    int painted = 0;
    EXPECT_NE(TextMismatches(240, 80, "BOSS HEALTH:  0", &painted), 0) << "no boss, no text";
    // Without this check the mismatch above would say little, because a text that painted next to
    // nothing could hardly differ.
    ASSERT_GT(painted, 100);

    boss1a::Report.BossActive = true;
    // The cases build on each other, as the scale is set along the way. 100 sets none and draws no
    // bar, 101 becomes the full value, 4000 does not raise it and the bar stays at 400, and 50 of
    // 101 is 49 per cent, so 196 pixels.
    struct Case {
        int32_t Health;
        int BarWidth;  // the first reading above 100 is the bar's full width
    };
    for (const Case& c : {Case{100, 0}, Case{101, 400}, Case{4000, 400}, Case{50, 196}, Case{-7, 0}}) {
        SCOPED_TRACE(c.Health);
        boss1a::Report.BossHealth = c.Health;
        Frame();
        // A reading below 0 is shown as 0, so -7 has to appear as "BOSS HEALTH:  0".
        const std::string Shown = std::to_string(std::max(c.Health, 0));
        EXPECT_EQ(TextMismatches(240, 80, "BOSS HEALTH:  " + Shown), 0);
        // One blank after the colon, or the text a pixel off, is told apart.
        EXPECT_NE(TextMismatches(240, 80, "BOSS HEALTH: " + Shown), 0);
        EXPECT_NE(TextMismatches(241, 80, "BOSS HEALTH:  " + Shown), 0);
        EXPECT_NE(TextMismatches(240, 81, "BOSS HEALTH:  " + Shown), 0);
        EXPECT_EQ(RunFrom(120, 448, BossBarColor), c.BarWidth);
    }
    // The reading of 4000 came after 101 and did not replace it.
    EXPECT_EQ(Level->BossMaxHealth, 101);
}

// The objects after the player are processed with the camera as this frame's follow left it: an enemy
// and an enemy shot standing just inside the left edge leave in the frame the camera moves past them.
TEST_F(LevelFrameTest, ObjectsAfterThePlayerSeeTheCameraAfterItsFollowStep) {
    // The second pass, with the camera standing, is the control: the same two objects must stay,
    // so their removal in the first pass comes from the camera's move alone.
    for (bool CameraMoves : {true, false}) {
        SCOPED_TRACE(CameraMoves ? "camera moves right" : "camera stands");
        Start(1);
        Level->BannerActive = false;
        // The camera starts away from the left end of the map, so there is room for objects to the
        // left of the screen.
        Level->Maps->ScrollTo(1000, Level->Maps->ScrollY);
        const int32_t Before = Level->Maps->ScrollX;
        // The character right of the screen's middle pulls the camera right; at the middle it stands.
        Chip->X = Before + (CameraMoves ? 500 : 320 - Chip->Sprite->ImageWidth(0) / 2);
        Worm->Spawn(0, 436, 0, 2);
        ASSERT_EQ(Worm->Count, 1);
        TEnemySlot& W = Worm->Slots[0];
        // The right edge of the worm now lies exactly on the screen's left edge, the last position
        // at which it is kept. A camera step of one pixel is enough to lose it.
        W.X = Before - W.Width;  // one step further left and it has left the screen
        Weapon->AddEnemyShot(0, Level->Maps->ScrollY + 100, 0, 0, 0, 1, 0, 0, 0, 0);
        ASSERT_EQ(Weapon->EnemyShotCount, 1);
        TEnemyShot& S = Weapon->EnemyShots[0];
        // The shot is placed by the same rule, with its own width, after it has been added.
        S.X = Before - S.Width;
        Frame();
        if (CameraMoves) {
            ASSERT_GT(Level->Maps->ScrollX, Before);
        } else {
            ASSERT_EQ(Level->Maps->ScrollX, Before);
        }
        // Had these objects been handled before the camera's follow step, both would still be
        // there after this frame and leave one frame later.
        EXPECT_EQ(Worm->Count, CameraMoves ? 0 : 1);
        EXPECT_EQ(Weapon->EnemyShotCount, CameraMoves ? 0 : 1);
        Level->UnloadLevel();
    }
}

TEST_F(LevelFrameTest, NoBossNoBar) {
    Start(1);
    Frame();
    // The step list is checked as well as the picture, so a bar drawn with a width of 0 would also
    // be noticed.
    EXPECT_EQ(std::find(Steps.begin(), Steps.end(), "BossBar"), Steps.end());
    EXPECT_FALSE(Is(120, 450, BossBarColor));
}

// The sign moves 8 pixels a call from 640. It slides in for 56 calls, stands at 192 for 202 and
// slides out to -312 in 63 more, which adds up to the 321 expected below.
TEST_F(LevelFrameTest, LevelCompleteSignTimeline) {
    Start(1);
    Music.clear();
    int heldAt192 = 0;
    int finishedOn = 0;
    // The limit of 330 ends the loop even if the sign never reports that it is done.
    for (int call = 1; call <= 330 && !finishedOn; ++call) {
        if (CompleteX == 192) ++heldAt192;
        // CompleteX is moved by the call, so the position that will be drawn has to be read before
        // it.
        const int32_t drawnAt = CompleteX;
        // The surface is wiped before each call, otherwise a sign drawn by an earlier call could
        // pass for this one.
        DXDraw.Surface.Fill(0);
        const bool done = Level->DrawLevelComplete();
        // The pixel is looked up just while it lies on the screen; the sign starts at 640 and ends
        // at a negative position.
        if (drawnAt >= 0 && drawnAt < 600) { EXPECT_TRUE(Is(drawnAt + 4, 204, LevelCompleteColor)) << call; }
        if (call == 16) { EXPECT_TRUE(Music.empty()); }
        // The music starts in one particular call, when the sign is drawn at 640 - 16 * 8 = 512.
        // The check after the loop shows that it was not started again.
        if (call == 17) { EXPECT_EQ(Music, std::vector<int>{2}); }
        if (done) {
            finishedOn = call;
            EXPECT_EQ(drawnAt, -312);
        }
    }
    EXPECT_EQ(finishedOn, 321);
    EXPECT_EQ(heldAt192, 202);
    EXPECT_EQ(Music, std::vector<int>{2});
    // The finishing call also puts position and hold count back to their starting values, so the
    // next level's sign begins at the right edge again.
    EXPECT_EQ(CompleteX, 640);
    EXPECT_EQ(CompleteHold, 200);
    // It starts over.
    EXPECT_FALSE(Level->DrawLevelComplete());
    EXPECT_EQ(CompleteX, 632);
}

TEST_F(LevelFrameTest, BeatenBossCompletesTheLevelAfterTheSign) {
    // Level 1 stands for an ordinary level and level 12 for the last one, which also has to finish
    // the game.
    for (int n : {1, 12}) {
        SCOPED_TRACE(n);
        Start(n);
        SetBoss(n, 0);
        if (n == 12) {
            // The pilot's report, after the first form.
            BirdBreath->Active = false;
            boss8::Report.BossHealth = 0;
        }
        // One call of the sign is made per frame, so 320 frames leave it one short of its 321 and
        // the level is not complete yet.
        for (int i = 1; i <= 320; ++i) Frame();
        EXPECT_FALSE(Level->LevelComplete);
        Frame();
        EXPECT_TRUE(Level->LevelComplete);
        EXPECT_EQ(Level->GameFinished, n == 12);
        // LevelDone is set in the last level alone; there the following frame turns it into
        // ExitLevel, while level 1 just reports that it is complete.
        EXPECT_EQ(Level->LevelDone, n == 12);
        EXPECT_FALSE(Level->ExitLevel);
        if (n == 12) {
            Frame();
            EXPECT_TRUE(Level->ExitLevel);
        }
        Level->UnloadLevel();
    }
}

TEST_F(LevelFrameTest, NoActiveBossNeverCompletes) {
    Start(2);
    // 400 frames are more than the sign's 321, so a sign started by mistake would have finished.
    // Without a boss the reading is -1, which must not be taken for the 0 of a beaten one.
    for (int i = 0; i < 400; ++i) Frame();
    EXPECT_FALSE(Level->LevelComplete);
}

TEST_F(LevelFrameTest, CrosshairBlinksAndPointerFollowsTheMouse) {
    Start(1);
    std::vector<TPointerShape> shapes;
    // The callback records each request, so both the shape and the number of calls can be checked.
    Level->SetPointer = [&](TPointerShape s) { shapes.push_back(s); };
    MouseSteerActive = true;
    Level->MouseX = 300;
    Level->MouseY = 200;
    std::string shown;
    for (int i = 0; i < 16; ++i) {
        Frame();
        // The point (290, 190) lies inside the crosshair, so it tells whether the picture was
        // drawn in this frame.
        shown += Is(290, 190, CrosshairColor) ? 'x' : '.';
    }
    // The crosshair is missing in frames 6, 11 and 16, so once in five after the first gap. Frame
    // 17 shows it again, and the corner checks below rely on that.
    EXPECT_EQ(shown, "xxxxx.xxxx.xxxx.");
    // The 32 by 32 crosshair is centred on the pointer's spot: its corners at (284, 184) and (315, 215).
    Frame();
    ASSERT_TRUE(Is(290, 190, CrosshairColor));
    EXPECT_TRUE(Is(284, 184, CrosshairColor));
    EXPECT_FALSE(Is(283, 184, CrosshairColor));
    EXPECT_FALSE(Is(284, 183, CrosshairColor));
    EXPECT_TRUE(Is(315, 215, CrosshairColor));
    EXPECT_FALSE(Is(316, 215, CrosshairColor));
    EXPECT_FALSE(Is(315, 216, CrosshairColor));
    // Sixteen frames of blinking and one more make 17 requests, so the system pointer is hidden in
    // the frames without a crosshair too.
    EXPECT_EQ(shapes, std::vector<TPointerShape>(17, TPointerShape::crNone));

    // Without mouse steering the system pointer comes back while the player lives.
    shapes.clear();
    MouseSteerActive = false;
    Frame();
    EXPECT_FALSE(Is(290, 190, CrosshairColor));
    // Exactly one request is expected from the one frame.
    EXPECT_EQ(shapes, std::vector<TPointerShape>{TPointerShape::crDefault});
    // In full screen nothing changes; a dead player (the continue prompt opens) gets no arrow either.
    shapes.clear();
    // In full screen the callback must not be called at all, so the list stays empty and not
    // merely free of the arrow.
    DXDraw.FullScreen = true;
    Frame();
    EXPECT_TRUE(shapes.empty());
    Player.Health = 0;
    // Back in a window the player's death is the one thing left that can hold back the arrow.
    DXDraw.FullScreen = false;
    Frame();
    // Just the arrow is counted, so a request for another shape would not fail this check.
    EXPECT_EQ(std::count(shapes.begin(), shapes.end(), TPointerShape::crDefault), 0);
}

}  // namespace
