// The front end through the real frame loop: logo, menu, options, information page, high scores, quit.
#include <cstring>

#include "e2e_fixture.h"
#include "frontend/game_files.h"
#include "frontend/game_menu.h"

namespace {

class FrontEndE2E : public GameE2E {
protected:
    // Lets a screen's slide-in finish.
    void Settle() { Frames(70); }
    void Press(SDL_Scancode sc, int times = 1) {
        for (int i = 0; i < times; ++i) Tap(sc);
    }
    int SavedMusicVolume() {
        const std::vector<uint8_t> cnf = Dir->Read("zarnock.cnf");
        int32_t v = -1;
        if (cnf.size() == 104) std::memcpy(&v, cnf.data() + 4, 4);
        return v;
    }
};

TEST_F(FrontEndE2E, LogoMenuOptionsInformationScoresAndQuit) {
    // The logo runs by itself until Esc skips it, and the intro until Esc skips that.
    Frames(10);
    EXPECT_EQ(ScreenState, 0);
    Tap(SDL_SCANCODE_ESCAPE);
    EXPECT_EQ(ScreenState, 1);
    SkipToMainMenu();
    ASSERT_EQ(ScreenState, 2);

    // Main menu: down to the options, fire.
    Settle();
    Press(SDL_SCANCODE_DOWN);
    Press(SDL_SCANCODE_RETURN);
    ASSERT_EQ(ScreenState, 4);

    // Options: down to the music volume, hold right for ten frames.
    Settle();
    Press(SDL_SCANCODE_DOWN);
    const int before = Settings.MusicVolume;
    Key(SDL_SCANCODE_RIGHT, true);
    Frames(10);
    Key(SDL_SCANCODE_RIGHT, false);
    Frame();
    EXPECT_EQ(Settings.MusicVolume, before + 10);
    // Down to the back entry and leave.
    Press(SDL_SCANCODE_DOWN, 3);
    Press(SDL_SCANCODE_RETURN);
    ASSERT_EQ(ScreenState, 2);

    // Information page and back.
    Settle();
    Press(SDL_SCANCODE_DOWN);
    Press(SDL_SCANCODE_RETURN);
    ASSERT_EQ(ScreenState, 5);
    Frames(5);
    Press(SDL_SCANCODE_RETURN);
    ASSERT_EQ(ScreenState, 2);

    // The high-score table is reached from the options; leaving it returns there.
    Settle();
    Press(SDL_SCANCODE_UP);
    Press(SDL_SCANCODE_RETURN);
    ASSERT_EQ(ScreenState, 4);
    Settle();
    Press(SDL_SCANCODE_DOWN, 3);
    Press(SDL_SCANCODE_RETURN);
    ASSERT_EQ(ScreenState, 13);
    Frames(5);
    Press(SDL_SCANCODE_RETURN);
    ASSERT_EQ(ScreenState, 4);
    Settle();
    Press(SDL_SCANCODE_DOWN, 4);
    Press(SDL_SCANCODE_RETURN);
    ASSERT_EQ(ScreenState, 2);

    // Quit: the window closes in the frame of the choice.
    Settle();
    Press(SDL_SCANCODE_DOWN, 3);
    Key(SDL_SCANCODE_RETURN, true);
    EXPECT_FALSE(Frame());
    EXPECT_EQ(ScreenState, 6);
    App->Finalize();
    EXPECT_EQ(SavedMusicVolume(), before + 10);
}

TEST_F(FrontEndE2E, ClicksDriveTheMainMenu) {
    SkipToMainMenu();
    ASSERT_EQ(ScreenState, 2);
    Settle();
    ClickAt(300, 385);  // the information entry
    Frame();
    EXPECT_EQ(ScreenState, 5);
}

}  // namespace
