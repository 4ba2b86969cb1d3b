// Character select, the level frames, the end of a game and the high-score table.
#include "frame_fixture.h"

#include <cstring>

#include "engine/data_access.h"

namespace {

// Index into InputJustPressed, which these tests set by hand. They call Handle_Scroller directly
// instead of Frame(), so a press is exactly what the test wrote.
constexpr int Fire = 5;

class SelectTest : public FrameTest {
protected:
    // The 255 has to be written after Start(), because FormCreate leaves LevelNumber at 0. With
    // 255 in place Handle_Scroller runs the character select, and a game has begun once the number
    // changes.
    void StartSelect() {
        Start();
        LevelNumber = 255;
    }
};

// Select->Choice keeps the fake's starting value here, which means no character. Zero would not do
// for that: the start box test sets Choice to 0 and gets a game.
TEST_F(SelectTest, FireWithoutACharacterDoesNothing) {
    StartSelect();
    InputJustPressed[Fire] = 1;
    Form->Handle_Scroller();
    EXPECT_EQ(LevelNumber, 255);
    EXPECT_FALSE(Log.Has("NewGame"));
}

TEST_F(SelectTest, AClickOnTheStartBoxWithoutACharacterIsDiscarded) {
    StartSelect();
    // The point (300, 270) lies inside the start box, so the missing character is the one thing
    // holding the game back. The click is used up all the same and can't start a game later.
    CursorX = 300;
    CursorY = 270;
    Clicked = true;
    Form->Handle_Scroller();
    EXPECT_EQ(LevelNumber, 255);
    EXPECT_FALSE(Clicked);
    EXPECT_FALSE(Log.Has("NewGame"));
}

TEST_F(SelectTest, AClickInTheCharacterBandTogglesWithInclusiveBounds) {
    struct Case {
        int x, y;
        bool toggles;
    };
    // The band reaches from y 48 to y 240 with both ends included, and x 640 still counts. The
    // failing cases sit one pixel outside: 47, 241 and x 641.
    const Case cases[] = {{0, 48, true}, {640, 240, true}, {320, 47, false}, {320, 241, false}, {641, 100, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        // Each case builds new fakes and starts with an empty log, so a ToggleChoice from the
        // previous case can't be mistaken for one of this case. FormDestroy at the end of the loop
        // makes the form ready for the next FormCreate.
        StartSelect();
        CursorX = c.x;
        CursorY = c.y;
        Clicked = true;
        Form->Handle_Scroller();
        EXPECT_EQ(Log.Has("ToggleChoice"), c.toggles);
        EXPECT_EQ(Log.Has("sound 26"), c.toggles);
        EXPECT_FALSE(Clicked);
        Form->FormDestroy();
    }
}

TEST_F(SelectTest, FireWithACharacterStartsTheCheckedLevelAndRunsItsFirstFrame) {
    StartSelect();
    Select->Choice = 1;
    Form->LevelClick(4);  // "5"
    InputJustPressed[Fire] = 1;
    // The lowest entry of the table, written after StartSelect because FormCreate loads the
    // scores. The new game hands it to the level as the score to beat.
    HiScores.Scores[9] = 1234;
    Form->Handle_Scroller();
    EXPECT_EQ(LevelNumber, 5);
    EXPECT_EQ(SelectedCharacter, 1);
    const std::vector<std::string> order = {"sound 27", "GameMenu.FreeSprites", "SelectChar.FreeSprites",
                                            "NewGame",  "LoadLevel 5",          "Level.Process"};
    // Compares neighbours only, so other calls may come between them. Both front-end sprite sets
    // have to be freed before the level loads, and the level runs its first frame within the same
    // Handle_Scroller call.
    for (size_t i = 1; i < order.size(); ++i) EXPECT_LT(Log.IndexOf(order[i - 1]), Log.IndexOf(order[i])) << order[i];
    EXPECT_EQ(Lvl->HiScoreThreshold, 1234);
    // The press that started the game is used up, so the level doesn't take it as a shot or a
    // command of its own.
    EXPECT_EQ(InputJustPressed[Fire], 0);
    EXPECT_FALSE(LoadProgress);
}

TEST_F(SelectTest, AClickOnTheStartBoxStartsAGameWithInclusiveBounds) {
    struct Case {
        int x, y;
        bool starts;
    };
    // The box covers x 270 to 370 and y 255 to 295, edges included. The first two cases are
    // opposite corners; the other four each miss one side by a single pixel.
    const Case cases[] = {{270, 255, true},  {370, 295, true},  {269, 270, false},
                          {371, 270, false}, {300, 254, false}, {300, 296, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        StartSelect();
        // Set inside the loop because StartSelect creates a new fake for each case. No level was
        // clicked, so a start gives level 1, the default of CheckedLevel.
        Select->Choice = 0;
        CursorX = c.x;
        CursorY = c.y;
        Clicked = true;
        Form->Handle_Scroller();
        EXPECT_EQ(LevelNumber, c.starts ? 1 : 255);
        EXPECT_EQ(Log.Has("LoadLevel 1"), c.starts);
        EXPECT_FALSE(Clicked);
        Form->FormDestroy();
    }
}

// LevelClick takes a zero-based index, so 11 selects level 12. The levels act as a radio group:
// choosing one clears the check on item 0, which was set at the start.
TEST_F(SelectTest, TheLastCheckedLevelWins) {
    Start();
    EXPECT_EQ(Form->CheckedLevel(), 1);
    Form->LevelClick(11);
    EXPECT_EQ(Form->CheckedLevel(), 12);
    EXPECT_FALSE(Form->LevelItems[0].Checked);
}

class LevelFrameTest : public FrameTest {
protected:
    // Only the number is set; no LoadLevel runs. Any LoadLevel or UnloadLevel in the log therefore
    // comes from the frame under test.
    void StartLevel(int n) {
        Start();
        LevelNumber = n;
    }
};

TEST_F(LevelFrameTest, EscTogglesThePauseWithTheChoiceSetToNoFirst) {
    StartLevel(3);
    // Starts at 0 so that the 1 expected below, the "no" answer, proves that Esc wrote it. The
    // same reset comes before the second Esc, where the old 1 would otherwise pass unnoticed.
    Lvl->PauseChoice = 0;
    EscPressed = true;
    // Steering stays off while paused, and the Esc that ends the pause turns it back on.
    MouseSteerEnabled = false;
    Form->Handle_Scroller();
    EXPECT_TRUE(Lvl->Paused);
    EXPECT_EQ(Lvl->PauseChoice, 1);
    EXPECT_FALSE(EscPressed);
    EXPECT_FALSE(MouseSteerEnabled);

    Lvl->PauseChoice = 0;
    EscPressed = true;
    Form->Handle_Scroller();
    EXPECT_FALSE(Lvl->Paused);
    EXPECT_EQ(Lvl->PauseChoice, 1);
    EXPECT_TRUE(MouseSteerEnabled);
}

TEST_F(LevelFrameTest, TheLevelSeesThePointerAndTheClick) {
    StartLevel(1);
    CursorX = 12;
    CursorY = 34;
    Clicked = true;
    Form->Handle_Scroller();
    EXPECT_EQ(Lvl->MouseX, 12);
    EXPECT_EQ(Lvl->MouseY, 34);
    EXPECT_TRUE(Lvl->MouseClicked);
    // The click moves from the global to the level, so one click is seen by one frame.
    EXPECT_FALSE(Clicked);
}

TEST_F(LevelFrameTest, ACompleteLevelLoadsTheNextBeforeItsFrame) {
    StartLevel(4);
    Lvl->LevelComplete = true;
    // An Esc still pending during the load would pause the new level on its first frame.
    EscPressed = true;
    Form->Handle_Scroller();
    EXPECT_EQ(LevelNumber, 5);
    EXPECT_LT(Log.IndexOf("UnloadLevel"), Log.IndexOf("LoadLevel 5"));
    EXPECT_LT(Log.IndexOf("LoadLevel 5"), Log.IndexOf("Level.Process"));
    EXPECT_FALSE(Lvl->Paused);  // the Esc was cleared with the load
}

TEST_F(LevelFrameTest, LoadingReportsToTheLevelsLoadingBarOnlyWhileALevelLoads) {
    StartLevel(1);
    Lvl->LevelComplete = true;
    Form->Handle_Scroller();
    EXPECT_TRUE(Log.Has("ShowLoadProgress 100"));  // the fake's loader reports 100 bytes
    // The callback is set for the length of the load only. Left in place, later reads of data
    // would still report to the level's loading bar.
    EXPECT_FALSE(LoadProgress);
}

TEST_F(LevelFrameTest, ExitReturnsToTheFrontEndAndShowsTheScoresNext) {
    StartLevel(2);
    // Makes the fake ask to leave from within Process, so the return to the front end has to
    // happen after the level's frame but in the same Handle_Scroller call.
    Lvl->ExitOnProcess = true;
    Form->Handle_Scroller();
    EXPECT_EQ(LevelNumber, 0);
    EXPECT_TRUE(ShowScoresNext);
    EXPECT_EQ(Window.Pointer, TPointerShape::crNone);
    const std::vector<std::string> order = {"Level.Process", "music 3", "UnloadLevel", "GameMenu.LoadSprites data/",
                                            "SaveHiScores"};
    for (size_t i = 1; i < order.size(); ++i) EXPECT_LT(Log.IndexOf(order[i - 1]), Log.IndexOf(order[i])) << order[i];
    // ShowScoresNext takes effect in the following frame. Clearing the log first ties
    // Handle_HiScores to that frame.
    Log.Clear();
    Frame();
    EXPECT_EQ(ScreenState, 13);
    EXPECT_TRUE(Log.Has("Handle_HiScores"));
}

TEST_F(LevelFrameTest, TheEndOfTheLastLevelPlaysTheEnding) {
    StartLevel(12);
    // Any state other than 7 would do here; it shows that the exit itself switches to the ending.
    // GameFinished is cleared on the way, so a later exit doesn't play the ending again.
    ScreenState = 2;
    Lvl->ExitOnProcess = true;
    Lvl->GameFinished = true;
    Form->Handle_Scroller();
    EXPECT_EQ(ScreenState, 7);
    EXPECT_FALSE(ShowScoresNext);
    EXPECT_FALSE(Lvl->GameFinished);
    EXPECT_LT(Log.IndexOf("LoadEnding"), Log.IndexOf("music 5"));
}

class HiScoreTest : public FrameTest {
protected:
    // By value: the record is packed.
    static int Score(int i) { return HiScores.Scores[i]; }
    // Fills the table from rank 0 down, naming the entries N0, N1 and so on, so a test can tell by
    // name which entry moved. The index advances in the second assignment, after the name has used
    // it.
    void Table(std::initializer_list<int> scores) {
        int i = 0;
        for (int s : scores) {
            SetHiScoreName(HiScores.Names[i], "N" + std::to_string(i));
            HiScores.Scores[i++] = s;
        }
    }
};

TEST_F(HiScoreTest, AnEqualScoreIsPlacedBelow) {
    Start();
    Table({900, 800, 700, 600, 500, 400, 300, 200, 100, 50});
    // HiScoreThreshold carries the player's score into UpdateHiScore. The 700 ties with N2 at rank
    // 2 and goes in at rank 3; 600 to 100 each move down one, so 100 ends at rank 9 and 50 drops
    // out.
    Lvl->HiScoreThreshold = 700;
    Lvl->PlayerName = "NEW";
    Form->UpdateHiScore();
    EXPECT_EQ(HiScoreName(HiScores.Names[2]), "N2");
    EXPECT_EQ(HiScoreName(HiScores.Names[3]), "NEW");
    EXPECT_EQ(Score(3), 700);
    EXPECT_EQ(Score(9), 100);
    EXPECT_TRUE(Log.Has("SaveHiScores"));
}

TEST_F(HiScoreTest, ABestScoreGoesToTheTopAndLongNamesAreCut) {
    Start();
    Table({900, 800, 700, 600, 500, 400, 300, 200, 100, 50});
    Lvl->HiScoreThreshold = 5000;
    // Forty characters go in and 32 are kept, the most a name in the table shows.
    Lvl->PlayerName = std::string(40, 'x');
    Form->UpdateHiScore();
    EXPECT_EQ(Score(0), 5000);
    EXPECT_EQ(HiScoreName(HiScores.Names[0]), std::string(32, 'x'));
    EXPECT_EQ(Score(1), 900);
}

TEST_F(HiScoreTest, AScoreThatDoesNotBeatTheLowestChangesNothingButIsWritten) {
    Start();
    Table({900, 800, 700, 600, 500, 400, 300, 200, 100, 50});
    const THiScores before = HiScores;
    // Equal to the lowest score, and an equal score ranks below, so there is no place left for it.
    // The byte comparison covers names as well as scores.
    Lvl->HiScoreThreshold = 50;
    Form->UpdateHiScore();
    EXPECT_EQ(0, std::memcmp(&before, &HiScores, sizeof HiScores));
    EXPECT_TRUE(Log.Has("SaveHiScores"));
}

}  // namespace
