// The tunnel of level 7 and the sea of level 9 run in the real game on the test data set: picked in the
// Levels menu, they move on the screen behind the map frame after frame.
#include <string>
#include <vector>

#include "e2e_fixture.h"
#include "frontend/game_menu.h"
#include "game/level.h"
#include "game/scenery.h"

namespace {

class SceneryE2E : public GameE2E {
protected:
    void SetUp() override {
        ResetGameMenuGlobals();
        GameE2E::SetUp();
    }

    // From the logo through the character select into level LevelIndex + 1.
    void StartGame(int LevelIndex) {
        for (int i = 0; i < 100 && ScreenState != 2; ++i) {
            if (ScreenState == 0 || ScreenState == 1)
                Tap(SDL_SCANCODE_ESCAPE);
            else
                Frame();
        }
        ASSERT_EQ(ScreenState, 2);
        App->Form().LevelClick(LevelIndex);
        Frames(70);
        Tap(SDL_SCANCODE_RETURN);
        Frames(160);
        Tap(SDL_SCANCODE_RETURN);
        ASSERT_EQ(Level->LevelNo, LevelIndex + 1);
    }

    // The screen rows Y0 to Y1 over the whole width.
    std::vector<uint16_t> Rows(int y0, int y1) {
        std::vector<uint16_t> out;
        for (int y = y0; y < y1; ++y)
            for (int x = 0; x < 640; ++x) out.push_back(Screen().Pixel(x, y));
        return out;
    }
};

TEST_F(SceneryE2E, TheTrainSpeedsUpAndTheTunnelMovesOnLevel7) {
    StartGame(6);
    ASSERT_NE(Subway, nullptr);
    EXPECT_EQ(Subway->Speed0, 6);
    Frames(250);
    ASSERT_EQ(Level->LevelNo, 7);
    EXPECT_GE(Subway->Speed0, 8);
    EXPECT_EQ(Subway->Speed4, Subway->Speed0);
    const std::vector<uint16_t> before = Rows(80, 130);
    Frame();
    EXPECT_NE(Rows(80, 130), before) << "the far wall scrolls";
}

TEST_F(SceneryE2E, TheSeaRollsUnderTheBridgeOnLevel9) {
    StartGame(8);
    ASSERT_NE(ScrollingSea, nullptr);
    Frames(100);
    ASSERT_EQ(Level->LevelNo, 9);
    EXPECT_GT(ScrollingSea->RowPos[19], 0);
    EXPECT_EQ(ScrollingSea->RowPos[20], 0);
    const std::vector<uint16_t> before = Rows(400, 470);
    Frames(3);
    EXPECT_NE(Rows(400, 470), before) << "the near bands move";
}

}  // namespace
