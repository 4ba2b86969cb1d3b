// The final fight in the running game on level 12: the machine shot down in front of the player
// releases its pilot, whose health the boss bar takes over in the same frame; the pilot shot down in
// its turn completes the last level, and the game goes on into the ending.
#include <string>
#include <vector>

#include "bosses/final_boss.h"
#include "bosses/final_pilot.h"
#include "e2e_fixture.h"
#include "engine/audio.h"
#include "engine/tile_map.h"
#include "frame/zkmain.h"
#include "frontend/game_menu.h"
#include "frontend/intro.h"
#include "game/level.h"
#include "game/player.h"

namespace {

class FinalBossE2E : public GameE2E {
protected:
    void TearDown() override {
        GameE2E::TearDown();
        boss8::Report.BossActive = false;
        boss8::Report.BossHealth = 1;
    }

    // Into level 12 past its banner, with the machine and its pilot loaded.
    void StartLevelTwelve() {
        StartLevel(12);
        Frames(120);  // the banner and the camera settle
        ASSERT_NE(BirdBreath, nullptr);
        ASSERT_NE(FBpilot, nullptr);
    }
    // A frame with the player kept alive and the pointer on a map point, firing while Fire is set.
    void FrameAimingAt(int x, int y) {
        Player.Health = 3000;
        MoveTo(x - MapScrollX, y - MapScrollY);
        Frame();
    }
};

TEST_F(FinalBossE2E, TheMachineHandsOverToItsPilotAndThePilotsDeathEndsTheGame) {
    StartLevelTwelve();
    EXPECT_EQ(Level->GetBossHealth(), -1);

    // The machine waiting in front of the player, its middle box (X + 220 .. X + W - 220) ahead of it.
    const int w = BirdBreath->Sprite->ImageWidth(0);
    const int bx = Player.PlayerX + 260 - w / 2, by = Player.PlayerY + Player.PlayerH / 2 - 225;
    BirdBreath->Spawn(bx, by, 1);
    ASSERT_TRUE(BirdBreath->Active);
    Frame();
    EXPECT_EQ(Level->GetBossHealth(), 10000);
    EXPECT_EQ(Level->BossMaxHealth, 10000);

    // Shot down: a few hit points left, and the player fires at its middle.
    BirdBreath->HitPoints = 30;
    const int32_t score = Player.Score;
    Key(SDL_SCANCODE_RETURN, true);
    for (int i = 0; i < 240 && BirdBreath->Active; ++i) FrameAimingAt(bx + w / 2, by + 225);
    Key(SDL_SCANCODE_RETURN, false);
    ASSERT_FALSE(BirdBreath->Active);
    EXPECT_GE(Player.Score, score + 40000);
    // The pilot is out and already reported, the bar scaled to it, the level not done.
    ASSERT_EQ(FBpilot->Count, 1);
    EXPECT_EQ(boss8::Report.BossHealth, 6000);
    EXPECT_EQ(BirdBreath->HitPoints, -1000);
    EXPECT_EQ(Level->BossMaxHealth, 6000);
    EXPECT_FALSE(Level->LevelComplete);
    const TFBpilotSlot& pilot = FBpilot->Slots[0];
    EXPECT_EQ(pilot.X, bx + 255);
    EXPECT_EQ(pilot.LandY, 250);

    // It lands and walks; then it is shot down in its turn.
    for (int i = 0; i < 300 && pilot.State == 0; ++i) FrameAimingAt(pilot.X + 50, pilot.Y + 60);
    ASSERT_NE(pilot.State, 0);
    Frame();
    EXPECT_EQ(Level->GetBossHealth(), pilot.HitPoints);
    FBpilot->Slots[0].HitPoints = 20;
    Key(SDL_SCANCODE_RETURN, true);
    for (int i = 0; i < 240 && pilot.Active; ++i) {
        const int h = pilot.Height[pilot.State];
        FrameAimingAt(pilot.X + pilot.Width[pilot.State] / 2, pilot.Y + h / 2);
    }
    Key(SDL_SCANCODE_RETURN, false);
    ASSERT_FALSE(pilot.Active);
    EXPECT_LE(boss8::Report.BossHealth, 0);
    EXPECT_EQ(Level->GetBossHealth(), 0);

    // The level-complete sign, then the ending (after the name entry when the score makes the table).
    for (int i = 0; i < 600 && ScreenState != 7; ++i) {
        Player.Health = 3000;
        if (LevelNumber == 12 && Level->EnteringName)
            Tap(SDL_SCANCODE_RETURN);
        else
            Frame();
    }
    ASSERT_EQ(ScreenState, 7);
    EXPECT_EQ(LevelNumber, 0);
    EXPECT_EQ(Intro->Phase, 6);
}

}  // namespace
