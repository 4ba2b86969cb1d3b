// The menu object's sprites, pointer and backdrop, the logo and the main menu.
#include "menu_fixture.h"

namespace menutest {
namespace {

using GameMenuTest = MenuTest;

TEST_F(GameMenuTest, SpritesLoadFreeAndLoadAgain) {
    EXPECT_EQ(Menu.Sprite, nullptr);
    EXPECT_EQ(Menu.Font, nullptr);
    Load();
    ASSERT_NE(Menu.Sprite, nullptr);
    ASSERT_NE(Menu.Font, nullptr);
    EXPECT_EQ(Menu.Font->Item, Menu.Sprite->Lists[0].Item(5)) << "the font is cut from \"menufont.bmp\"";
    EXPECT_EQ(Menu.Font->Glyphs['A'].Width, 2);

    Menu.FreeSprites();
    EXPECT_EQ(Menu.Sprite, nullptr);
    EXPECT_EQ(Menu.Font, nullptr);
    Menu.FreeSprites();  // already freed: nothing happens

    Menu.LoadSprites(Dir.Path() + "/");
    Menu.LoadSprites(Dir.Path() + "/");
    ASSERT_NE(Menu.Sprite, nullptr);
    EXPECT_EQ(Menu.Sprite->Lists[0].Count(), 12);
}

TEST_F(GameMenuTest, WithoutMenuSetTheScreensRunWithoutPictures) {
    Menu.LoadSprites(Dir.Path() + "/");  // no menu.spr in the directory
    ASSERT_NE(Menu.Sprite, nullptr);
    Menu.DrawCursor(10, 10);
    Menu.DrawBackdrop(0, 0);
    for (int i = 0; i < 70; ++i) Menu.Handle_MainMenu();
    for (int i = 0; i < 60; ++i) Menu.Handle_Options();
    Menu.Handle_HiScores();
    Menu.Handle_Info();
    // Looks at every seventh pixel outside the two volume bars, which are 300 by 15 and are drawn
    // without an image. The check after the loop makes sure that the first bar was drawn.
    for (int y = 0; y < 480; y += 7)
        for (int x = 0; x < 640; x += 7)
            if (!(x >= 166 && x < 466 && ((y >= 230 && y < 245) || (y >= 300 && y < 315)))) {
                ASSERT_EQ(Px(x, y), 0) << x << "," << y << ": only the volume bars are drawn";
            }
    EXPECT_EQ(Px(166, 230), Pix(RGBColor(255, 255, 255)));
}

TEST_F(GameMenuTest, CursorIsImageSixOnlyWhileTheSpritesAreLoaded) {
    Menu.DrawCursor(100, 50);
    EXPECT_EQ(Px(100, 50), 0);
    Load();
    Menu.DrawCursor(100, 50);
    EXPECT_EQ(Px(100, 50), Pix(PointerColor));
    EXPECT_EQ(Px(107, 57), Pix(PointerColor));
    EXPECT_EQ(Px(108, 57), 0);
    EXPECT_EQ(Px(99, 50), 0);
}

TEST_F(GameMenuTest, BackdropTilesOverTheDisplayControlFromItsOffset) {
    Load();
    Menu.DrawBackdrop(-5, -10);
    const uint16_t tile = Pix(BackdropColor);
    // Tiles stand every 160 across and 192 down; the fixture's tile is 16 by 16.
    for (int y0 = -10; y0 < 480; y0 += 192)
        for (int x0 = -5; x0 < 640; x0 += 160) {
            // The first tile starts at (-5, -10) and reaches to (10, 5), so its visible part
            // begins at (0, 0); max moves the check there. The pixel at +16 is the first one past
            // the tile on both axes.
            EXPECT_EQ(Px(std::max(x0, 0), std::max(y0, 0)), tile) << x0 << "," << y0;
            EXPECT_EQ(Px(x0 + 16, y0 + 16), 0) << x0 << "," << y0;
        }

    // A display control wider than the picture draws further tiles (clipped away here), never fewer.
    DXDraw.Surface.Fill(0);
    DXDraw.Width = 100;
    DXDraw.Height = 100;
    Menu.DrawBackdrop(0, 0);
    EXPECT_EQ(Px(160, 192), tile) << "tiles reach one tile past the control's size";
    EXPECT_EQ(Px(320, 0), 0);
    EXPECT_EQ(Px(0, 384), 0);
}

TEST_F(GameMenuTest, LogoRisesMovesInAndRestsUntilCall471WithOrWithoutPictures) {
    for (const bool withSet : {true, false}) {
        SCOPED_TRACE(withSet ? "with menu.spr" : "without menu.spr");
        // The logo's progress lives in globals that freeing and loading the sprites does not
        // touch, so each round has to reset them itself.
        ResetGameMenuGlobals();
        Menu.FreeSprites();
        if (withSet) Load();
        int done = 0, y95 = 0;
        // The logo rises 4 a call and reaches 100 at call 95 (480 - 4 * 95), then LogoX moves in
        // by 2 a call and reaches 288 at call 95 + 176 = 271 (640 - 2 * 176). The rest of 200
        // calls follows, so 200 is returned at call 471. The limit of 600 ends the loop if that
        // does not happen.
        for (int call = 1; call <= 600 && !done; ++call) {
            const int r = Menu.Handle_Logo();
            if (call == 95) y95 = LogoY;
            if (call == 94) { EXPECT_EQ(LogoY, 104); }
            if (call == 95 + 175) { EXPECT_EQ(LogoX, 290); }
            if (call == 95 + 176) {
                EXPECT_EQ(LogoX, 288);
                EXPECT_EQ(r, 0) << "the rest begins on the next call";
            }
            if (r == 200) {
                done = call;
            } else {
                EXPECT_LT(r, 200) << call;
            }
        }
        EXPECT_EQ(done, 471);
        EXPECT_EQ(y95, 100);
        EXPECT_EQ(LogoX, 288);
        EXPECT_EQ(LogoY, 100);
    }
}

TEST_F(GameMenuTest, LogoDrawsOnWhiteAndAnimatesImage11) {
    Load();  // image 11: 3 frames, 2 frames each
    const uint16_t white = Pix(RGBColor(255, 255, 255));
    std::vector<int> shown;
    for (int call = 1; call <= 300; ++call) {
        Menu.Handle_Logo();
        if (call == 1) {
            EXPECT_EQ(Px(0, 0), white);
            EXPECT_EQ(Px(639, 479), white);
        }
        if (call == 96) {
            EXPECT_EQ(Px(160, 100), Pix(Logo10Color)) << "image 10 at (160, LogoY)";
            EXPECT_EQ(Px(159, 100), white);
        }
        if (call >= 290) {
            // Image 11 rests at (288, 240); which frame shows?
            int frame = -1;
            for (int f = 0; f < 3; ++f)
                if (Px(288, 240) == Pix(Logo11Frames[f])) frame = f;
            shown.push_back(frame);
        }
    }
    // Frame f is drawn on calls 6k + 2f + 1 and 6k + 2f + 2.
    std::vector<int> expected;
    // Call 290 gives 289 / 2 = 144, and 144 % 3 = 0; 291 and 292 give frame 1, 293 and 294 frame
    // 2.
    for (int call = 290; call <= 300; ++call) expected.push_back(((call - 1) / 2) % 3);
    EXPECT_EQ(shown, expected);
}

TEST_F(GameMenuTest, LogoWithZeroFrameDelayAndCountDoesNotFault) {
    TMenuSetOptions o;
    // Both numbers come from the image set, and a plain division or remainder by 0 would fault.
    // The frame then stays at 0 and is still drawn, and the timing does not change: the rest
    // reaches 200 at call 471 as before.
    o.LogoFrameCount = 0;
    o.LogoFrameDelay = 0;
    Load(o);
    for (int call = 1; call <= 471; ++call) Menu.Handle_Logo();
    EXPECT_EQ(LogoRest, 200);
    EXPECT_EQ(LogoFrame, 0);
    EXPECT_EQ(Px(288, 240), Pix(Logo11Frames[0]));
}

TEST_F(GameMenuTest, LogoGlobalsAreNeverReset) {
    Load();
    for (int call = 1; call <= 471; ++call) Menu.Handle_Logo();
    Menu.FreeSprites();
    Load();
    // The rest count goes on from the 200 of call 471, although the sprites were freed and loaded
    // in between.
    EXPECT_EQ(Menu.Handle_Logo(), 201);
}

class MainMenuTest : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        Load();
    }
    // The 60 frames of the backdrop's slide.
    void SlideIn() {
        // A failed ASSERT here leaves SlideIn alone; the test that called it goes on.
        for (int i = 0; i < 60; ++i) ASSERT_EQ(Menu.Handle_MainMenu(), StateMainMenu);
        ASSERT_EQ(MenuSlide, 0);
    }
};

TEST_F(MainMenuTest, BackdropSlidesUpFor60FramesAndKeysAreLostMeanwhile) {
    for (int i = 0; i < 60; ++i) {
        SCOPED_TRACE(i);
        // Down and fire are set anew in each frame, so a single frame that took them would move
        // MenuItem or play a sound.
        InputJustPressed[1] = InputJustPressed[5] = 1;
        EXPECT_EQ(Menu.Handle_MainMenu(), StateMainMenu);
        EXPECT_EQ(MenuSlide, 480 - 8 * (i + 1));
        // The backdrop was drawn at (0, MenuSlide as it stood) and nothing of the menu over it.
        const int y = 480 - 8 * i;
        if (y < 480) {
            EXPECT_EQ(Px(0, y), Pix(BackdropColor));
            // Backdrop tiles cover x 160 to 175 here, so 177 and 120 lie between the tiles, and a
            // colour there would come from the arrow or the title.
            EXPECT_EQ(Px(177, MenuArrowY[0]), 0) << "no arrow";
            EXPECT_EQ(Px(120, 60), 0) << "no title";
        }
        // The input poll of the next frame forgets what this frame did not take.
        ClearInput();
    }
    EXPECT_EQ(MenuItem, 0);
    EXPECT_TRUE(Sounds.empty());
    EXPECT_EQ(BackdropX, 0);
    EXPECT_EQ(BackdropY, 0);
}

TEST_F(MainMenuTest, ClickDuringSlideIsActedOnAfterItAtThatFramesPointer) {
    PointAt(300, 315);  // in the start box while it slides
    Clicked = true;
    SlideIn();
    EXPECT_TRUE(Clicked) << "a waiting click stays set while the backdrop slides";
    EXPECT_TRUE(Sounds.empty());
    // The click has waited for 60 frames. Unlike the keys it is kept, and the pointer is read when
    // the menu acts, so moving from the start box to the options box changes the result.
    PointAt(300, 350);  // the options box when the menu reacts
    EXPECT_EQ(Menu.Handle_MainMenu(), StateOptions);
    EXPECT_FALSE(Clicked);
    EXPECT_EQ(MenuItem, 1);
    EXPECT_EQ(MenuSlide, 480) << "every visit slides in again";
    EXPECT_EQ(Sounds, std::vector<int>{27});
}

TEST_F(MainMenuTest, ClicksOnTheEntriesEdgesIncluded) {
    // Entry 2 is selected before each click, so a miss shows as 2 left unchanged. A box includes
    // its borders: x 250 and 405 hit, 249 and 406 miss. A miss uses up the click all the same, and
    // quitting plays no sound and leaves the slide at 0.
    struct Case {
        int x, y;
        int result, item, slide;
        std::vector<int> sounds;
    } cases[] = {
        {250, 305, StateStartGame, 0, 480, {27}}, {405, 325, StateStartGame, 0, 480, {27}},
        {352, 361, StateOptions, 1, 480, {27}},   {250, 377, StateInfo, 2, 480, {27}},
        {304, 433, StateQuit, 3, 0, {}},          {406, 325, StateMainMenu, 2, 0, {}},
        {249, 377, StateMainMenu, 2, 0, {}},      {300, 334, StateMainMenu, 2, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        ResetGameMenuGlobals();
        MenuItem = 2;
        SlideIn();
        Sounds.clear();
        PointAt(c.x, c.y);
        Clicked = true;
        EXPECT_EQ(Menu.Handle_MainMenu(), c.result);
        EXPECT_FALSE(Clicked);
        EXPECT_EQ(MenuItem, c.item);
        EXPECT_EQ(MenuSlide, c.slide);
        EXPECT_EQ(Sounds, c.sounds);
    }
}

TEST_F(MainMenuTest, KeysMoveTheArrowAndFireChoosesTheEntry) {
    // Sound 26 goes with an arrow key and 27 with a choice. The arrow does not wrap at the ends
    // but still sounds. Up and down together cancel out with two sounds, and down with fire from
    // entry 1 chooses entry 2, because the keys move the arrow before fire is looked at.
    struct Case {
        const char* name;
        int item;
        bool up, down, fire;
        int result, itemAfter, slide;
        std::vector<int> sounds;
    } cases[] = {
        {"down", 0, false, true, false, StateMainMenu, 1, 0, {26}},
        {"down on the last entry still browses", 3, false, true, false, StateMainMenu, 3, 0, {26}},
        {"up on the first entry still browses", 0, true, false, false, StateMainMenu, 0, 0, {26}},
        {"up", 2, true, false, false, StateMainMenu, 1, 0, {26}},
        {"up and down", 1, true, true, false, StateMainMenu, 1, 0, {26, 26}},
        {"fire on start", 0, false, false, true, StateStartGame, 0, 480, {27}},
        {"fire on options", 1, false, false, true, StateOptions, 1, 480, {27}},
        {"fire on information", 2, false, false, true, StateInfo, 2, 480, {27}},
        {"fire on quit is silent", 3, false, false, true, StateQuit, 3, 0, {}},
        {"down then fire in one frame", 1, false, true, true, StateInfo, 2, 480, {26, 27}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetGameMenuGlobals();
        MenuItem = c.item;
        SlideIn();
        Sounds.clear();
        InputJustPressed[0] = c.up;
        InputJustPressed[1] = c.down;
        InputJustPressed[5] = c.fire;
        EXPECT_EQ(Menu.Handle_MainMenu(), c.result);
        EXPECT_EQ(MenuItem, c.itemAfter);
        EXPECT_EQ(MenuSlide, c.slide);
        EXPECT_EQ(Sounds, c.sounds);
        EXPECT_FALSE(InputJustPressed[0] || InputJustPressed[1] || InputJustPressed[5]) << "taken keys are cleared";
    }
}

TEST_F(MainMenuTest, ClickOnStartThenKeysInTheSameFrameMoveOn) {
    SlideIn();
    PointAt(300, 315);
    // The click puts MenuItem at 0, down makes it 1 and fire chooses that. Just one 27 is played,
    // after the 26, so the choice is settled once, when click and keys are both done.
    Clicked = true;
    InputJustPressed[1] = InputJustPressed[5] = 1;
    EXPECT_EQ(Menu.Handle_MainMenu(), StateOptions);
    EXPECT_EQ(MenuItem, 1);
    EXPECT_EQ(Sounds, (std::vector<int>{26, 27}));
}

TEST_F(MainMenuTest, InPlaceTheBackdropScrollsAndTitlesAndArrowAreDrawn) {
    SlideIn();
    EXPECT_EQ(Menu.Handle_MainMenu(), StateMainMenu);
    EXPECT_EQ(BackdropX, -1);
    EXPECT_EQ(BackdropY, -1);
    EXPECT_EQ(Px(0, 0), Pix(BackdropColor)) << "backdrop drawn at (0, 0) before it moved";
    EXPECT_EQ(Px(120, 60), Pix(Title7Color));
    EXPECT_EQ(Px(244, 301), Pix(Title8Color));
    EXPECT_EQ(Px(0, 448), Pix(Title9Color));
    EXPECT_EQ(Px(170, MenuArrowY[0]), Pix(ArrowFrame0));

    // One call came before, so these make 160: X reaches -160 and goes back to 0. Another 32 make
    // 192, where Y wraps while X stands at -32. Both limits equal the tile spacing, so the wrap
    // does not show as a jump.
    for (int i = 0; i < 159; ++i) Menu.Handle_MainMenu();
    EXPECT_EQ(BackdropX, 0) << "wraps at -160";
    EXPECT_EQ(BackdropY, -160);
    for (int i = 0; i < 32; ++i) Menu.Handle_MainMenu();
    EXPECT_EQ(BackdropY, 0) << "wraps at -192";
    EXPECT_EQ(BackdropX, -32);
}

TEST_F(MainMenuTest, ArrowStandsAtItsEntryAndAnimatesByItsFrameDelay) {
    SlideIn();
    MenuItem = 3;
    std::vector<int> frames;
    for (int i = 0; i < 8; ++i) {
        Menu.Handle_MainMenu();
        const uint16_t p = Px(170, 393);
        frames.push_back(p == Pix(ArrowFrame0) ? 0 : p == Pix(ArrowFrame1) ? 1 : -1);
    }
    // Delay 3: the frame steps after the calls where the timer reaches 3, 6, ...
    EXPECT_EQ(frames, (std::vector<int>{0, 0, 0, 1, 1, 1, 0, 0}));
}

TEST_F(MainMenuTest, ArrowWithZeroFrameDelayAndCountDoesNotFault) {
    Menu.FreeSprites();
    TMenuSetOptions o;
    o.ArrowFrameCount = 0;
    o.ArrowFrameDelay = 0;
    Load(o);
    SlideIn();
    for (int i = 0; i < 5; ++i) Menu.Handle_MainMenu();
    // With a count and delay of 0 the frame stays at 0, and the arrow is still drawn beside the
    // first entry, at y 285; entry 3 has its arrow at 393.
    EXPECT_EQ(ArrowFrame, 0);
    EXPECT_EQ(Px(170, 285), Pix(ArrowFrame0));
}

}  // namespace
}  // namespace menutest
