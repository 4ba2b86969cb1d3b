// From the main menu through the character-select screen into level 1, with either character.
#include <algorithm>
#include <string>
#include <vector>

#include "e2e_fixture.h"
#include "engine/audio.h"
#include "frontend/game_menu.h"
#include "frontend/select_char.h"
#include "game/level.h"

namespace {

class SelectE2E : public GameE2E {
protected:
    // Skips the logo and the intro and lets the main menu slide in.
    void ToMainMenu() {
        SkipToMainMenu();
        Frames(70);
    }
    int Count(int sound) const { return int(std::count(Sounds.begin(), Sounds.end(), sound)); }
    void PlayThrough(int Character, bool WithMouse);
};

// From the main menu's start to the first frames of level 1. With the mouse the character is changed by a
// click on the panels and the game started by a click on the start button, else fire starts it.
void SelectE2E::PlayThrough(int Character, bool WithMouse) {
    ToMainMenu();
    Tap(SDL_SCANCODE_RETURN);  // "start" is the highlighted entry
    ASSERT_EQ(LevelNumber, 255);
    ASSERT_NE(SelectChar, nullptr);
    EXPECT_EQ(ScreenState, 2);
    EXPECT_EQ(SelectedCharacter, -1);
    EXPECT_EQ(SelectScreen::Choice, 0);

    // Fire while the screen still slides in starts nothing.
    Frames(20);
    const int selects = Count(27);
    Tap(SDL_SCANCODE_RETURN);
    ASSERT_EQ(LevelNumber, 255);
    EXPECT_EQ(SelectedCharacter, -1);
    EXPECT_EQ(Count(27), selects);

    Frames(140);
    EXPECT_TRUE(SelectScreen::Ready);
    EXPECT_EQ(SelectedCharacter, 0);
    Sounds.clear();
    if (WithMouse) {
        ClickAt(100, 150);  // on the portrait
        Frame();
        EXPECT_EQ(SelectedCharacter, 0) << "the click toggles after this frame's result";
        EXPECT_EQ(Sounds, std::vector<int>{26});
        Frame();
        EXPECT_EQ(SelectedCharacter, 1);
        ClickAt(320, 275);  // the start button
        Frame();
    } else {
        Tap(SDL_SCANCODE_RETURN);
    }
    EXPECT_EQ(Count(27), 1);
    ASSERT_EQ(LevelNumber, 1);
    EXPECT_EQ(SelectedCharacter, Character);
    EXPECT_EQ(SelectChar->Sprite, nullptr) << "the screen's pictures are freed when the game starts";

    // The level's frames run.
    const int32_t frame = Level->FrameNo;
    Frames(60);
    EXPECT_EQ(LevelNumber, 1);
    EXPECT_EQ(Level->LevelNo, 1);
    EXPECT_GT(Level->FrameNo, frame);
}

TEST_F(SelectE2E, FireStartsLevelOneWithCharacterZero) { PlayThrough(0, false); }

TEST_F(SelectE2E, ClicksChooseCharacterOneAndStartLevelOne) { PlayThrough(1, true); }

}  // namespace
