// Program start and end, the display events, full screen, the menu and the key and mouse handlers.
#include "frame_fixture.h"

#include "engine/sprite_set.h"
#include "frontend/dialogs.h"
#include "platform/archive.h"
#include "support/zip_writer.h"

namespace {

// Calls FormCreate directly, since Start() would clear the log. The whole list is compared, so an
// extra call fails the test just as a missing or misplaced one does.
TEST_F(FrameTest, FormCreateRunsInItsOrder) {
    Form->FormCreate();
    const std::vector<std::string> expected = {"LoadSettings", "LoadHiScores", "GameMenu.LoadSprites data/",
                                               "InitAudio", "music 0"};
    EXPECT_EQ(Log.Calls, expected);
    EXPECT_EQ(DataPath, "data/");
    EXPECT_EQ(ArchiveName, "");
    EXPECT_EQ(Lvl->DataPath, "");  // set before the data source is chosen
    EXPECT_EQ(LevelNumber, 0);
    EXPECT_EQ(Window.Width, 640);
    EXPECT_EQ(Window.Height, 480);
    EXPECT_FALSE(Window.Menu->Items[3]->Visible);  // Levels hidden at start
    // FormCreate gives the level a callback for the mouse pointer. The assertion stops the test
    // before an empty callback would be called; the call then shows that it reaches the window.
    ASSERT_TRUE(Lvl->SetPointer);
    Lvl->SetPointer(TPointerShape::crNone);
    EXPECT_EQ(Window.Pointer, TPointerShape::crNone);
}

TEST_F(FrameTest, TheArchiveOrElseTheDataDirectoryIsFoundInAnyCase) {
    struct Case {
        std::vector<std::string> Archives, Directories;
        std::string ArchiveName, DataPath;
    };
    // The name is kept with the case found on disk. When both exist, as in the third case, the
    // archive wins and DataPath stays empty.
    const Case cases[] = {
        {{"zarnock.dat"}, {}, "zarnock.dat", ""},       {{"ZARNOCK.DAT"}, {}, "ZARNOCK.DAT", ""},
        {{"Zarnock.Dat"}, {"data"}, "Zarnock.Dat", ""}, {{}, {"Data"}, "", "Data/"},
        {{}, {"DATA", "zarnock.dat"}, "", "DATA/"},  // an archive is a file
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ArchiveName + c.DataPath);
        // A new directory for each case, because the one from SetUp already holds "data", which
        // would hide a failed search.
        TempDir here(true);
        for (const std::string& name : c.Archives)
            WriteZip(here.File(name), {{"menu.spr", {1, 2, 3}}}, BuiltInArchivePassword());
        for (const std::string& name : c.Directories) std::filesystem::create_directory(here.File(name));
        Log.Clear();
        Form->FormCreate();
        EXPECT_FALSE(Form->Terminated);
        EXPECT_EQ(ArchiveName, c.ArchiveName);
        EXPECT_EQ(DataPath, c.DataPath);
        EXPECT_TRUE(Log.Has("GameMenu.LoadSprites " + c.DataPath));
        Form->FormDestroy();
        // Closes the archive while its directory still exists, and keeps it from serving the next
        // case.
        CloseArchive();
    }
}

// Settings and scores are written while all the screen objects still exist. The game menu, whose
// sprites are the first to be loaded, is freed last and its global pointer is set to null.
TEST_F(FrameTest, FormDestroyWritesBothFilesThenFreesInOrder) {
    Form->FormCreate();
    Log.Clear();
    Form->FormDestroy();
    const std::vector<std::string> expected = {"SaveSettings",  "SaveHiScores",       "Intro.Destroy",
                                               "Level.Destroy", "SelectChar.Destroy", "GameMenu.Destroy"};
    EXPECT_EQ(Log.Calls, expected);
    EXPECT_EQ(GameMenu, nullptr);
    Form->FormDestroy();  // a second destroy does nothing
    EXPECT_EQ(Log.Calls.size(), expected.size());
}

TEST_F(FrameTest, AFailedAudioStartEndsTheProgramWithoutMusic) {
    // The audio factory reads this flag when it is called, so setting it after SetUp still works
    // as long as FormCreate hasn't run.
    AudioStarts = false;
    Form->FormCreate();
    EXPECT_TRUE(Form->Terminated);
    EXPECT_TRUE(Window.Closed);
    EXPECT_FALSE(Log.Has("music 0"));
}

TEST_F(FrameTest, TheDisplayInitialisesWithScratchSurfacesTimerAndFiveBlackPresents) {
    Form->FormCreate();
    // Fills the surface with a non-black value, so the 0 read back after FormShow proves that the
    // display was blacked out and wasn't merely black to begin with.
    Form->DXDraw1.Surface.Fill(0xFFFF);
    Form->FormShow();
    EXPECT_TRUE(Window.Shown);
    EXPECT_TRUE(Form->DXTimer1.Enabled);
    ASSERT_NE(ScratchSurface, nullptr);
    EXPECT_NE(IntroCanvas, nullptr);
    EXPECT_EQ(Form->DXDraw1.FlipCount(), 5);
    EXPECT_EQ(Form->DXDraw1.Surface.Pixel(10, 10), 0);
    // Finalizing has to stop the timer along with freeing the scratch surface, or a later frame
    // could draw through a null pointer.
    Form->DXDraw1.Finalize();
    EXPECT_FALSE(Form->DXTimer1.Enabled);
    EXPECT_EQ(ScratchSurface, nullptr);
}

TEST_F(FrameTest, AFrameThatCannotDrawDoesNothingNotEvenPolling) {
    Start();
    Form->DXDraw1.SurfacesLost();
    // This key maps to action 0. It is held down before the lost frame, so InputPressed[0] staying
    // 0 shows that the input wasn't polled.
    Form->DXInput1.Keys[38] = true;  // up
    // Start() has already presented five times, so the tests count from here. The frame after the
    // restore adds exactly one.
    const long flips = Form->DXDraw1.FlipCount();
    Frame();
    EXPECT_EQ(InputPressed[0], 0);
    EXPECT_EQ(Form->DXDraw1.FlipCount(), flips);
    EXPECT_TRUE(Log.Calls.empty());
    Form->DXDraw1.Restore();
    EXPECT_TRUE(Log.Has("ResetFade"));
    Frame();
    EXPECT_EQ(InputPressed[0], 1);
    EXPECT_EQ(Form->DXDraw1.FlipCount(), flips + 1);
}

TEST_F(FrameTest, AFrameSizesTheDisplayToTheClientArea) {
    Start();
    // No resize event is sent; the next timer frame picks up the new client size by itself.
    Window.Width = 1000;
    Window.Height = 700;
    Frame();
    EXPECT_EQ(Form->DXDraw1.Width, 1000);
    EXPECT_EQ(Form->DXDraw1.Height, 700);
}

TEST_F(FrameTest, AltReturnSwitchesToFullScreenAndBack) {
    Start();
    // 13 is Return and the last flag is Alt. The switch sets the display up again, so the surface,
    // the timer and the scratch surface all have to be live afterwards.
    Form->FormKeyDown(13, false, false, true);
    EXPECT_TRUE(Form->DXDraw1.FullScreen);
    EXPECT_EQ(Window.Border, TBorderStyle::bsNone);
    EXPECT_EQ(Window.Pointer, TPointerShape::crNone);
    EXPECT_TRUE(Window.PlacementSaved);
    EXPECT_TRUE(Form->DXDraw1.Initialized());
    EXPECT_TRUE(Form->DXTimer1.Enabled);
    EXPECT_NE(ScratchSurface, nullptr);

    Form->FormKeyDown(13, false, false, true);
    EXPECT_FALSE(Form->DXDraw1.FullScreen);
    EXPECT_EQ(Window.Border, TBorderStyle::bsSizeable);
    // The placement saved on entering full screen is put back exactly once on leaving it.
    EXPECT_EQ(Window.PlacementRestores, 1);

    Form->FormKeyDown(13, false, false, false);  // Return alone changes nothing
    EXPECT_FALSE(Form->DXDraw1.FullScreen);
}

TEST_F(FrameTest, CtrlShiftWithAnyKeyTogglesTheLevelsMenuAndKeepsTheChoice) {
    Start();
    Form->LevelClick(6);
    Form->FormKeyDown('A', true, true, false);
    EXPECT_TRUE(Form->Levels1.Visible);
    // 16 is the Shift key itself: with both modifiers held, its own key event toggles the menu
    // like any other key. With just one of them held, as in the next call, nothing changes.
    Form->FormKeyDown(16, true, true, false);
    EXPECT_FALSE(Form->Levels1.Visible);
    Form->FormKeyDown('A', true, false, false);
    EXPECT_FALSE(Form->Levels1.Visible);
    EXPECT_EQ(Form->CheckedLevel(), 7);
}

TEST_F(FrameTest, TypedCharactersAndEsc) {
    Start();
    Form->FormKeyPress('q');
    EXPECT_TRUE(KeyPressed);
    EXPECT_EQ(LastKey, 'q');
    EXPECT_FALSE(EscPressed);
    // 27 is Esc. It is recorded in LastKey like any typed character and also raises EscPressed,
    // which the level frames use for the pause.
    Form->FormKeyPress(27);
    EXPECT_TRUE(EscPressed);
    EXPECT_EQ(LastKey, 27);
}

TEST_F(FrameTest, MouseHandlersFeedThePointerAndSteeringGlobals) {
    Start();
    Form->DXDraw1MouseMove(100, 200);
    EXPECT_EQ(CursorX, 100);
    EXPECT_EQ(CursorY, 200);
    // One move feeds two pairs of globals, the cursor for clicks on the screens and the steering
    // position.
    EXPECT_EQ(SteerMouseX, 100);
    EXPECT_EQ(SteerMouseY, 200);
    Form->DXDraw1MouseDown(mbLeft);
    Form->DXDraw1MouseDown(mbRight);
    EXPECT_TRUE(LeftHeld && RightHeld && MouseLeftDown && MouseRightDown);
    Form->DXDraw1MouseUp(mbLeft);
    EXPECT_FALSE(LeftHeld || MouseLeftDown);
    EXPECT_TRUE(RightHeld && MouseRightDown);
    // The left button is already up here, so this shows that the middle button isn't taken for the
    // left one.
    Form->DXDraw1MouseDown(mbMiddle);
    EXPECT_FALSE(LeftHeld);
    Form->DXDraw1Click();
    EXPECT_TRUE(Clicked);
    // The right button is still held from above; releasing it ends the test with neither button
    // down.
    Form->DXDraw1MouseUp(mbRight);
}

TEST_F(FrameTest, MenuCommands) {
    Start();
    TInputForm input;
    TAboutForm about;
    // The menu commands reach the dialogs through these global pointers. Both dialogs are locals
    // of this test, so the pointers go back to null before it ends.
    InputForm = &input;
    AboutForm = &about;
    Form->DXInput1.JoystickID = 3;
    Form->ConfigureInput1.OnClick();
    EXPECT_TRUE(input.Visible);
    EXPECT_EQ(input.DXInput.JoystickID, 3);
    // Start() emptied the log, so both calls come from the menu command. The current settings have
    // to be written before they are read back, or the dialog would show old ones.
    EXPECT_LT(Log.IndexOf("SaveSettings"), Log.IndexOf("LoadSettings"));
    Form->About1.OnClick();
    EXPECT_TRUE(about.Visible);
    EXPECT_EQ(about.LabelText, "Zarnock V1.02");
    Window.Width = 1200;
    Form->Restore1.OnClick();
    EXPECT_EQ(Window.Width, 640);
    Form->Exit1.OnClick();
    EXPECT_TRUE(Window.Closed);
    InputForm = nullptr;
    AboutForm = nullptr;
}

TEST_F(FrameTest, MenuCaptions) {
    Start();
    std::vector<std::string> top;
    for (TMenuItem* m : Window.Menu->Items) top.push_back(m->Caption);
    // The order matters as well as the text: Levels is at index 3, where the FormCreate test looks
    // for the hidden item.
    EXPECT_EQ(top, (std::vector<std::string>{"Game", "Controls", "Window", "Levels", "About"}));
    EXPECT_EQ(Form->ToggleFullScreen1.Caption, "FullScreen  ( Alt+Return )");
    EXPECT_EQ(Form->ConfigureInput1.Caption, "Input Settings");
    // Captions count from 1 and the array from 0, so item 11 reads "12", matching CheckedLevel.
    EXPECT_EQ(Form->LevelItems[11].Caption, "12");
}

}  // namespace
