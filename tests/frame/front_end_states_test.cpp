// The front-end state machine: transitions, the same-frame rules and the flags it clears.
#include "frame_fixture.h"

namespace {

constexpr int Fire = 5;

// The logo's step comes before the intro's within a frame, so the frame that leaves the logo also
// loads the intro, starts its music and runs it. The chained comparisons pin that order.
TEST_F(FrameTest, LogoEndsIntoIntroWhoseFirstFrameRunsAtOnce) {
    Start();
    Menu->LogoResult = 200;
    Frame();
    EXPECT_EQ(ScreenState, 1);
    EXPECT_LT(Log.IndexOf("Handle_Logo"), Log.IndexOf("LoadIntro"));
    EXPECT_LT(Log.IndexOf("LoadIntro"), Log.IndexOf("music 4"));
    EXPECT_LT(Log.IndexOf("music 4"), Log.IndexOf("RunIntro"));
    EXPECT_FALSE(Log.Has("DrawCursor"));  // no pointer on the intro
}

TEST_F(FrameTest, LogoIsSkippedByClickEscOrFireAndTheThreeAreCleared) {
    for (int how = 0; how < 3; ++how) {
        SCOPED_TRACE(how);
        // The previous pass left ScreenState at 1, and the fixture resets the globals only around
        // the whole test.
        ScreenState = 0;
        Start();
        // One input is raised per pass: how = 1 sets EscPressed and leaves Clicked false and the
        // fire slot 0.
        Clicked = how == 0;
        EscPressed = how == 1;
        InputJustPressed[Fire] = how == 2;
        Form->Handle_Scroller();
        EXPECT_EQ(ScreenState, 1);
        EXPECT_TRUE(Log.Has("RunIntro"));
        EXPECT_FALSE(Clicked);
        EXPECT_FALSE(EscPressed);
        EXPECT_EQ(InputJustPressed[Fire], 0);
        // Start calls FormCreate again on the same form, so each pass has to free what it created.
        Form->FormDestroy();
    }
}

TEST_F(FrameTest, LogoStaysWithoutItsEndOrInput) {
    Start();
    // One below the 200 that ends the logo in the first test, so the two together fix the
    // boundary.
    Menu->LogoResult = 199;
    Frame();
    EXPECT_EQ(ScreenState, 0);
    EXPECT_FALSE(Log.Has("RunIntro"));
}

TEST_F(FrameTest, IntroEndsIntoMainMenuWhichRunsInTheSameFrame) {
    Start();
    ScreenState = 1;
    // A stale count makes the reset visible: entering the menu sets it to 0, and the menu's own
    // step in the same frame raises it to 1.
    MenuIdleFrames = 77;
    Intr->IntroEnds = true;
    Frame();
    EXPECT_EQ(ScreenState, 2);
    EXPECT_LT(Log.IndexOf("RunIntro"), Log.IndexOf("Intro.Unload"));
    EXPECT_LT(Log.IndexOf("music 3"), Log.IndexOf("Handle_MainMenu"));
    EXPECT_EQ(MenuIdleFrames, 1);
    EXPECT_TRUE(Log.Has("DrawCursor"));
}

// Esc leads to the scores over two frames. The first goes to state 2, runs the menu once and
// leaves ShowScoresNext set; the second takes up that flag and switches to 13 before the menu's
// step can run.
TEST_F(FrameTest, EndingIsSkippedOnlyByEscAndThenShowsTheScores) {
    Start();
    ScreenState = 7;
    Clicked = true;
    InputJustPressed[Fire] = 1;
    Frame();
    EXPECT_EQ(ScreenState, 7);

    EscPressed = true;
    Log.Clear();
    Frame();
    EXPECT_EQ(ScreenState, 2);
    EXPECT_TRUE(Log.Has("Handle_MainMenu"));  // one frame of the main menu...
    EXPECT_TRUE(ShowScoresNext);
    Log.Clear();
    Frame();  // ...then the high-score table
    EXPECT_EQ(ScreenState, 13);
    EXPECT_TRUE(ScoresAfterGame);
    EXPECT_FALSE(Log.Has("Handle_MainMenu"));
    EXPECT_TRUE(Log.Has("Handle_HiScores"));
}

// Each result is also the number of the state it leads to, and the screens' steps come after the
// menu's, so the chosen screen needs no second frame.
TEST_F(FrameTest, MainMenuResultsRunTheirScreenInTheSameFrame) {
    struct Case {
        int menuResult;
        const char* screenCall;
        int stateAfter;
    };
    const Case cases[] = {
        {4, "Handle_Options", 4},
        {5, "Handle_Info", 5},
        {13, "Handle_HiScores", 13},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.menuResult);
        Start();
        ScreenState = 2;
        Menu->MainMenuResult = c.menuResult;
        Frame();
        EXPECT_LT(Log.IndexOf("Handle_MainMenu"), Log.IndexOf(c.screenCall));
        EXPECT_EQ(ScreenState, c.stateAfter);
        // A frame that stays in the menu leaves its count behind, while one that leaves it ends
        // with zero.
        EXPECT_EQ(MenuIdleFrames, 0);
        Form->FormDestroy();
    }
}

// The select screen has no ScreenState of its own: LevelNumber 255 marks it while ScreenState
// stays 2.
TEST_F(FrameTest, StartAGameLoadsTheSelectScreenAndRunsItInTheSameFrame) {
    Start();
    ScreenState = 2;
    Menu->MainMenuResult = 3;
    Frame();
    EXPECT_EQ(LevelNumber, 255);
    EXPECT_EQ(ScreenState, 2);
    EXPECT_LT(Log.IndexOf("SelectChar.LoadSprites data/"), Log.IndexOf("SelectChar.Process"));
    EXPECT_FALSE(MouseSteerEnabled);
}

TEST_F(FrameTest, QuitClosesTheWindowInTheSameFrame) {
    Start();
    ScreenState = 2;
    Menu->MainMenuResult = 6;
    Frame();
    EXPECT_TRUE(Window.Closed);
}

// A screen's result is the next state. Options returning 2 goes to the main menu, while
// information returning its own number, 5, stays where it is.
TEST_F(FrameTest, OptionsAndInformationReturnTheirResult) {
    Start();
    ScreenState = 4;
    Menu->OptionsResult = 2;
    Frame();
    EXPECT_EQ(ScreenState, 2);
    ScreenState = 5;
    Menu->InfoResult = 5;
    Frame();
    EXPECT_EQ(ScreenState, 5);
}

TEST_F(FrameTest, ScoresAfterAGameLeaveToTheMainMenuInsteadOfTheOptions) {
    Start();
    ScreenState = 13;
    // The result stays 4 for both halves of the test, so ScoresAfterGame alone decides between
    // state 2 and state 4. The first exit clears the flag.
    Menu->HiScoresResult = 4;
    ScoresAfterGame = true;
    Frame();
    EXPECT_EQ(ScreenState, 2);
    EXPECT_FALSE(ScoresAfterGame);

    // Without a game the table leaves to the options, whose step comes earlier in the frame.
    ScreenState = 13;
    Log.Clear();
    Frame();
    EXPECT_EQ(ScreenState, 4);
    EXPECT_FALSE(Log.Has("Handle_Options"));
    Frame();
    EXPECT_TRUE(Log.Has("Handle_Options"));
}

TEST_F(FrameTest, TheMainMenuReturnsToTheIntroOnIts600thFrameWhateverTheInput) {
    Start();
    ScreenState = 2;
    Form->DXInput1.Keys[38] = true;  // cursor up held all along
    // Runs 599 frames, so the single Frame after the loop is the 600th. The held key must not
    // restart the count.
    for (int i = 1; i < 600; ++i) {
        Frame();
        ASSERT_EQ(ScreenState, 2) << i;
    }
    Log.Clear();
    Frame();
    EXPECT_EQ(ScreenState, 1);
    EXPECT_EQ(MenuIdleFrames, 0);
    EXPECT_LT(Log.IndexOf("LoadIntro"), Log.IndexOf("music 4"));
    EXPECT_FALSE(Log.Has("RunIntro"));  // the intro's step comes before the menu's
    Frame();
    EXPECT_TRUE(Log.Has("RunIntro"));
}

TEST_F(FrameTest, PointerShapesFollowTheScreens) {
    Start();
    ScreenState = 2;
    Frame();
    EXPECT_EQ(Window.Pointer, TPointerShape::crNone);
    ScreenState = 7;
    Frame();
    EXPECT_EQ(Window.Pointer, TPointerShape::crDefault);
}

}  // namespace
