// The pointer in a window larger than the picture (it opens maximized): positions reach the game in
// 640x480 picture pixels, so the drawn pointer and every click box sit under the mouse.
#include "e2e_fixture.h"

namespace {

TEST_F(GameE2E, PointerAndClicksAreInPicturePixelsInAStretchedWindow) {
    const int Top = App->Window().MenuBarHeight();
    SDL_SetWindowSize(App->Window().Handle(), 1280, 960 + Top);
    ASSERT_NO_FATAL_FAILURE(SkipToMainMenu());
    Frames(70);  // the menu slides in

    MoveTo(320, 240);
    Frame();
    EXPECT_EQ(CursorX, 320);
    EXPECT_EQ(CursorY, 240);

    ClickAt(300, 385);  // the information entry, at window pixels (600, 770 below the menu bar)
    Frame();
    EXPECT_EQ(ScreenState, 5);
}

}  // namespace
