// The in-level screens in the running game: Esc pauses, the pause question leaves for the front end and
// its high-score table, a death with lives left offers the continue, and a game over with a good score
// takes the player's name from typed text.
#include <cstring>
#include <string>
#include <vector>

#include "e2e_fixture.h"
#include "engine/audio.h"
#include "engine/input_actions.h"
#include "frame/zkmain.h"
#include "frontend/game_files.h"
#include "frontend/game_menu.h"
#include "game/level.h"
#include "game/player.h"

namespace {

// Takes level 1 through the pause, the continue prompt, the game over and the name entry with
// simulated keys, clicks and text. A test forces a situation by writing the player's health, lives
// or score, then steps frames until the flags on Level show the reaction. Leaving takes two steps:
// LevelNumber drops to 0 first, and one frame later ScreenState is 13, the high-score table, so
// the checks are spread over two frames. Input has to be queued before the frame that is to read
// it.
class ScreensE2E : public GameE2E {
protected:
    // Into level 1, and on past its banner.
    void StartGame() {
        StartLevel(1);
        Frames(20);
    }

    // Text typed into the window, one character a frame.
    void Type(const std::string& Text) {
        for (char c : Text) {
            // Zeroing the event leaves a terminator after the one byte stored below, so each event
            // carries a one-character string; this suits single-byte characters only.
            SDL_Event e{};
            e.type = SDL_TEXTINPUT;
            e.text.text[0] = c;
            SDL_PushEvent(&e);
            Frame();
        }
    }

    // Frames until Done holds, at most Limit; true when it held.
    template <class F>
    bool Until(F Done, int Limit) {
        // Done is asked before each frame, so a condition that already holds costs no frame; the
        // call after the loop catches one met by the very last frame.
        for (int i = 0; i < Limit; ++i) {
            if (Done()) return true;
            Frame();
        }
        return Done();
    }
};

TEST_F(ScreensE2E, EscPausesAndYesLeavesForTheHighScoreTable) {
    StartGame();
    Tap(SDL_SCANCODE_ESCAPE);
    ASSERT_TRUE(Level->Paused);
    // The question opens on 1; Left moves it to 0, the answer that leaves.
    EXPECT_EQ(Level->PauseChoice, 1);
    const int32_t Frozen = Level->FrameNo;
    Frames(10);
    EXPECT_EQ(Level->FrameNo, Frozen) << "the level stands still under the pause";

    Tap(SDL_SCANCODE_ESCAPE);
    EXPECT_FALSE(Level->Paused);
    Frames(5);
    EXPECT_GT(Level->FrameNo, Frozen);

    Tap(SDL_SCANCODE_ESCAPE);
    ASSERT_TRUE(Level->Paused);
    // Emptied here so that the list compared below holds just the sounds of Left and Return.
    Sounds.clear();
    Tap(SDL_SCANCODE_LEFT);
    EXPECT_EQ(Level->PauseChoice, 0);
    EXPECT_EQ(LevelNumber, 1);
    // Press and release are sent apart, so the state can be checked after exactly one frame with
    // the key down.
    Key(SDL_SCANCODE_RETURN, true);
    Frame();
    EXPECT_EQ(LevelNumber, 0) << "left for the front end in the same frame";
    EXPECT_EQ(Level->LevelNo, -1);
    EXPECT_EQ(Sounds, (std::vector<int>{26, 27}));
    EXPECT_EQ(Music.back(), 3);
    Key(SDL_SCANCODE_RETURN, false);
    Frame();
    EXPECT_EQ(ScreenState, 13);
    EXPECT_TRUE(ScoresAfterGame);
}

TEST_F(ScreensE2E, ClickElsewhereResumesAndClickOnYesLeaves) {
    StartGame();
    Tap(SDL_SCANCODE_ESCAPE);
    ASSERT_TRUE(Level->Paused);
    ClickAt(100, 400);
    Frame();
    EXPECT_FALSE(Level->Paused);
    EXPECT_EQ(LevelNumber, 1);

    Tap(SDL_SCANCODE_ESCAPE);
    ASSERT_TRUE(Level->Paused);
    // One click is enough here, while in the continue prompt the first click only selects.
    ClickAt(240, 190);
    Frame();
    EXPECT_EQ(LevelNumber, 0);
    Frame();
    EXPECT_EQ(ScreenState, 13);
}

TEST_F(ScreensE2E, DeathWithLivesLeftOffersTheContinue) {
    StartGame();
    Player.Health = 0;
    ASSERT_TRUE(Until([] { return Level->ContinuePrompt; }, 300));
    // -1 stands for no answer chosen yet, which is why the Return below leaves the prompt open.
    EXPECT_EQ(Level->ContinueChoice, -1);
    EXPECT_FALSE(MouseSteerEnabled);
    Tap(SDL_SCANCODE_RETURN);
    EXPECT_TRUE(Level->ContinuePrompt) << "fire with no answer does nothing";
    // A first click on Yes selects, the second continues with 1000 drone missiles more.
    const int32_t Ammo = Player.DroneAmmo;
    ClickAt(260, 195);
    Frame();
    EXPECT_EQ(Level->ContinueChoice, 0);
    EXPECT_TRUE(Level->ContinuePrompt);
    ClickAt(260, 195);
    Frame();
    EXPECT_FALSE(Level->ContinuePrompt);
    EXPECT_EQ(Player.Lives, 11);
    EXPECT_EQ(Player.DroneAmmo, Ammo + 1000);
    EXPECT_GT(Player.Health, 0);
    Frames(30);
    EXPECT_EQ(LevelNumber, 1);
    EXPECT_FALSE(Level->ContinuePrompt);
    EXPECT_FALSE(Level->GameOver);
}

TEST_F(ScreensE2E, GameOverWithAGoodScoreTakesTheTypedName) {
    StartGame();
    Player.Score = 5000;
    // With no lives left the same death ends in the game over instead of the continue prompt.
    Player.Lives = 0;
    Player.Health = 0;
    ASSERT_TRUE(Until([] { return Level->GameOver; }, 300)) << "the character comes to lie on the ground";
    EXPECT_EQ(Music.back(), 1);
    EXPECT_FALSE(Level->ContinuePrompt);
    // A little more than the 300 frames a game over lasts in the low-score test below.
    ASSERT_TRUE(Until([] { return Level->EnteringName; }, 310));
    EXPECT_EQ(Level->PlayerName, "Player 1_");
    EXPECT_EQ(Level->HiScoreThreshold, 5000);

    // Eight taps remove the eight characters of "Player 1"; the underscore is a cursor that stays
    // at the end and is not stored with the name.
    for (int i = 0; i < 8; ++i) Tap(SDL_SCANCODE_BACKSPACE);
    EXPECT_EQ(Level->PlayerName, "_");
    Type("Zedd");
    // Takes the second d off "Zedd", so the " K" typed next gives "Zed K".
    Tap(SDL_SCANCODE_BACKSPACE);
    Type(" K");
    EXPECT_EQ(Level->PlayerName, "Zed K_");
    ASSERT_EQ(LevelNumber, 1);

    Key(SDL_SCANCODE_RETURN, true);
    Frame();
    EXPECT_EQ(LevelNumber, 0);
    EXPECT_EQ(HiScoreName(HiScores.Names[0]), "Zed K");
    const int32_t Best = HiScores.Scores[0];  // a packed record: read by value
    EXPECT_EQ(Best, 5000);
    EXPECT_EQ(HiScoreName(HiScores.Names[1]), "Rex Vantero");
    Key(SDL_SCANCODE_RETURN, false);
    Frame();
    EXPECT_EQ(ScreenState, 13);

    // The table on disk holds the name too.
    const std::vector<uint8_t> File = Dir->Read(HiScoresFileName);
    // The size has to match before the copy below, which would otherwise read past the end of a
    // short file.
    ASSERT_EQ(File.size(), sizeof(THiScores));
    THiScores OnDisk;
    std::memcpy(&OnDisk, File.data(), sizeof OnDisk);
    EXPECT_EQ(HiScoreName(OnDisk.Names[0]), "Zed K");
    const int32_t BestOnDisk = OnDisk.Scores[0];
    EXPECT_EQ(BestOnDisk, 5000);
}

TEST_F(ScreensE2E, GameOverWithALowScoreLeavesWithoutANameEntry) {
    StartGame();
    // Below the lowest entry of the table, 1000, so the score earns no place.
    Player.Score = 10;
    Player.Lives = 0;
    Player.Health = 0;
    ASSERT_TRUE(Until([] { return Level->GameOver; }, 300));
    // This local hides the fixture's Frames(n), so the rest of the test can step only with
    // Frame().
    int Frames = 0;
    while (LevelNumber == 1 && Frames < 400) {
        // Asked before every frame, so a name entry that opened only briefly would be noticed too.
        EXPECT_FALSE(Level->EnteringName);
        Frame();
        ++Frames;
    }
    EXPECT_EQ(LevelNumber, 0);
    EXPECT_EQ(Frames, 299) << "300 frames with the one that started it";
    Frame();
    EXPECT_EQ(ScreenState, 13);
    const int32_t Lowest = HiScores.Scores[9];
    EXPECT_EQ(Lowest, 1000) << "the table is unchanged";
}

}  // namespace
