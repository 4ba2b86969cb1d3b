// The in-level screens: the banner's animation, the pause question, the continue prompt and the subway
// fall, the waving game-over letters and the high-score name entry, with their keys, clicks, sounds and
// pictures.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/bitmap_font.h"
#include "engine/sprite_set.h"
#include "game/characters.h"
#include "game/scenery.h"
#include "support/bmp_writer.h"
#include "support/level_fixture.h"
#include "support/spr_writer.h"

namespace {

// The colour a test fills the screen with before a frame. It differs from the four banner colours,
// so a pixel nobody drew cannot be taken for a picture.
constexpr uint16_t Ground = RGBToPixel(0, 40, 0);

// Fixture for the in-level screens. Input, GameOverPhase and MapScrollX are globals that outlive a
// test, so they are reset both before and after each one. A test usually starts a level, sets up a
// state, feeds input and calls one frame at a time.
class ScreensTest : public level_fixture::LevelTest {
protected:
    // The shape the level asked for last. It starts as crDefault, so finding crNone proves that a
    // screen really hid the pointer.
    TPointerShape Pointer = TPointerShape::crDefault;

    // The base set-up has to run first, because the last line here already needs Level. The
    // callback stores the shape in this fixture.
    void SetUp() override {
        LevelTest::SetUp();
        ClearInput();
        GameOverPhase = 0;
        MapScrollX = 0;
        Level->SetPointer = [this](TPointerShape Shape) { Pointer = Shape; };
    }
    void TearDown() override {
        ClearInput();
        GameOverPhase = 0;
        MapScrollX = 0;
        LevelTest::TearDown();
    }
    // A key that no screen has taken stays set in these globals and would act in the first frame
    // of the next case, so the table tests also call this between their cases.
    static void ClearInput() {
        for (uint8_t& a : InputJustPressed) a = 0;
        KeyPressed = false;
        LastKey = 0;
    }

    // A click at a picture pixel, as the frame loop hands it over.
    void Click(int X, int Y) {
        Level->MouseX = X;
        Level->MouseY = Y;
        Level->MouseClicked = true;
    }

    // The dead character of a started game lies on the ground with Lives continues left.
    void Dead(int32_t Lives) {
        // Call it after Start, since it relies on Player.Character and on the character objects.
        // Only the character being played is put on the ground, while the death sound flag is
        // cleared on Chip whoever plays.
        Player.Health = 0;
        Player.Lives = Lives;
        (Player.Character == 0 ? Chip->OnGround : MainKid->OnGround) = true;
        Chip->DeathSoundArmed = false;  // its death sound has played
    }

    // The picture the screen should leave: Draw gets a display cleared to Base (or not cleared) and the
    // in-level menu set of the test data with its font.
    struct TReference {
        // The members depend on each other in this order: Set draws to Display, and Font is built
        // from an item of Set. Destruction runs backwards, so neither outlives what it uses; keep
        // the order when adding members.
        TDXDraw Display;
        std::unique_ptr<TVSprite> Set;
        std::unique_ptr<TBitmapFont> Font;
        void Text(int X, int Y, const std::string& S) { Font->TextOut(Display, X, Y, S); }
        void Image(int X, int Y, int I) {
            Set->Place(X, Y, 0, I, 0);
            Set->Draw();
        }
    };
    // Draws the expected picture on a second display with the same sprite and font classes and
    // compares all 640 by 480 pixels with the game's screen. Base has to be the colour the caller
    // filled DXDraw with, because undrawn pixels are compared too.
    void ExpectScreen(const std::function<void(TReference&)>& Draw, uint16_t Base = Ground) {
        TReference Ref;
        Ref.Display.Initialize();
        Ref.Display.Surface.Fill(Base);
        Ref.Set = std::make_unique<TVSprite>(&Ref.Display);
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_TRUE(Ref.Set->LoadFromFile(Path, "inmenu.spr"));
        Ref.Font = std::make_unique<TBitmapFont>(Ref.Set->Item(0));
        Draw(Ref);
        // Each differing pixel is counted, but just the first five are reported one by one. With
        // 300 wrong pixels there are five position messages and then one failure showing the total
        // of 300.
        int Differ = 0;
        for (int y = 0; y < 480; ++y)
            for (int x = 0; x < 640; ++x)
                if (Ref.Display.Surface.Pixel(x, y) != DXDraw.Surface.Pixel(x, y) && Differ++ < 5)
                    ADD_FAILURE() << "differs at " << x << "," << y;
        EXPECT_EQ(Differ, 0);
    }
};

// ---------------------------------------------------------------------------------------------------
// Level banner

constexpr uint32_t TopColor = RGBColor(200, 30, 30), BottomColor = RGBColor(30, 200, 30),
                   BadgeColor = RGBColor(30, 30, 200), TitleColor = RGBColor(220, 220, 20);

class BannerTest : public ScreensTest {
protected:
    TempDir Fixture;

    // A banner whose four pictures are solid blocks: the bars 640 by 60, the badge 128 by 32 and the
    // title TitleW by 36.
    void UseBanner(int TitleW) {
        // The order of the rows becomes the order of the items in the set: top bar 0, bottom bar
        // 1, badge 2, title 3. Swapping rows would hand the banner the wrong picture for a part.
        const struct {
            const char* Name;
            int W, H;
            uint32_t Color;
        } parts[] = {{"top.bmp", 640, 60, TopColor},
                     {"bottom.bmp", 640, 60, BottomColor},
                     {"badge.bmp", 128, 32, BadgeColor},
                     {"title.bmp", TitleW, 36, TitleColor}};
        TSprDesc desc;
        for (const auto& p : parts) {
            // Every pixel has palette index 0 and the palette holds one colour, which makes the
            // block solid. Its edges can then be checked to the pixel.
            Fixture.Write(p.Name, WriteBmp8(p.W, p.H, std::vector<uint8_t>(size_t(p.W) * p.H, 0), {p.Color}));
            TSprImageDesc image;
            image.Name = p.Name;
            // The pattern is as large as the picture, so each item has a single pattern.
            image.PatternWidth = p.W;
            image.PatternHeight = p.H;
            desc.Images.push_back(image);
        }
        Fixture.Write("banner.spr", WriteSpr(desc));
        // Replaces the banner that Start has loaded, so call UseBanner after Start and before the
        // first frame. The bitmaps and the set file must be written before the load on the next
        // line.
        Level->Banner = std::make_unique<TVSprite>(&DXDraw);
        ASSERT_TRUE(Level->Banner->LoadFromFile(Fixture.Path() + "/", "banner.spr"));
    }
    // One banner frame on a cleared screen.
    void Frame() {
        // Without the fill, the bars of earlier frames would stay on the screen and the checks for
        // empty pixels would fail.
        DXDraw.Surface.Fill(Ground);
        Level->DrawLevelBanner();
    }
    // Surface pixels are 16 bits wide, so the colour is converted to the same format before
    // comparing.
    bool Is(int x, int y, uint32_t Color) const { return DXDraw.Surface.Pixel(x, y) == ColorToPixel(Color); }
};

// Follows the counters from first to last frame. The top bar comes down 8 a frame from -60 and the
// bottom bar up 8 from 480, so after 30 frames they stand at 180 and 240. In that same frame the
// title takes its first step of 16 from -128.
TEST_F(BannerTest, BarsComeInThenTheTitleThenTheBannerSinks) {
    Start(1);
    UseBanner(200);  // title target: 320 - (200 + 128) div 2 + 200 = 356
    struct Seen {
        int Frame;
        int32_t Top, Bottom, TitleX, Hold, Drop;
        bool Active;
    };
    // Each row gives the values after that many frames. The title reaches -128 + 31 * 16 = 368 in
    // frame 60, and Hold starts counting. From a Hold of 60 on, Drop grows by 12 a frame: at Hold
    // 83 it is 24 * 12 = 288. At 300 the top bar would stand at 180 + 300 = 480, below the screen,
    // and the banner ends.
    const Seen expected[] = {
        {1, -52, 472, -128, 0, 0, true},     {29, 172, 248, -128, 0, 0, true},
        {30, 180, 240, -112, 0, 0, true},                                      // both bars in place: the title starts
        {59, 180, 240, 352, 0, 0, true},     {60, 180, 240, 368, 1, 0, true},  // past the target by 12
        {118, 180, 240, 368, 59, 0, true},   {119, 180, 240, 368, 60, 12, true},
        {142, 180, 240, 368, 83, 288, true}, {143, 180, 240, 368, 84, 300, false},
    };
    int n = 0;
    for (const Seen& e : expected) {
        // Draws on from the previous row, so the rows must be in ascending order. The banner is
        // checked before each frame, so it may not end earlier than in the last row.
        while (n < e.Frame) {
            ASSERT_TRUE(Level->BannerActive) << "frame " << n;
            Frame();
            ++n;
        }
        EXPECT_EQ(Level->BannerTopY, e.Top) << "frame " << n;
        EXPECT_EQ(Level->BannerBottomY, e.Bottom) << "frame " << n;
        EXPECT_EQ(Level->BannerTitleX, e.TitleX) << "frame " << n;
        EXPECT_EQ(Level->BannerHold, e.Hold) << "frame " << n;
        EXPECT_EQ(Level->BannerDrop, e.Drop) << "frame " << n;
        EXPECT_EQ(Level->BannerActive, e.Active) << "frame " << n;
    }
}

TEST_F(BannerTest, PicturesFollowTheAnimation) {
    Start(1);
    UseBanner(200);
    Frame();  // top bar at y -52, bottom bar at 472, no title yet
    // The top bar is 60 high, so at -52 it shows rows 0 to 7 and row 8 is free.
    EXPECT_TRUE(Is(0, 7, TopColor) && Is(639, 7, TopColor));
    EXPECT_FALSE(Is(0, 8, TopColor));
    EXPECT_TRUE(Is(0, 472, BottomColor));
    EXPECT_FALSE(Is(0, 471, BottomColor));
    for (int f = 2; f <= 29; ++f) Frame();
    // The title still waits at -128, so neither of its colours may appear anywhere. ASSERT stops
    // at the first wrong pixel instead of reporting thousands.
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x) ASSERT_FALSE(Is(x, y, BadgeColor) || Is(x, y, TitleColor));

    for (int f = 30; f <= 60; ++f) Frame();
    // Badge at (368, 184), the title left of it at (168, 220).
    EXPECT_TRUE(Is(368, 184, BadgeColor) && Is(495, 215, BadgeColor));
    EXPECT_FALSE(Is(367, 184, BadgeColor) || Is(496, 184, BadgeColor) || Is(368, 183, BadgeColor));
    // The title ends where the badge begins: 368 - 200 = 168 is its left edge and 367 its last
    // column. With a height of 36 it covers rows 220 to 255.
    EXPECT_TRUE(Is(168, 220, TitleColor) && Is(367, 255, TitleColor));
    EXPECT_FALSE(Is(167, 220, TitleColor) || Is(368, 220, TitleColor));
    EXPECT_TRUE(Is(0, 180, TopColor) && Is(0, 239, TopColor) && Is(0, 240, BottomColor) && Is(0, 299, BottomColor));

    // Each frame draws with the drop of the frames before it: the second sinking frame 12 lower, the
    // third 24.
    for (int f = 61; f <= 120; ++f) Frame();
    // Frame 119 has set the drop to 12 and frame 120 is the first to draw with it, so the top bar
    // moves from 180 to 192.
    EXPECT_TRUE(Is(0, 192, TopColor));
    EXPECT_FALSE(Is(0, 191, TopColor));
    Frame();
    EXPECT_TRUE(Is(0, 204, TopColor));
    EXPECT_FALSE(Is(0, 203, TopColor));
    // Bars, badge and title sink together by the same 24: the bottom bar from 240 to 264, the
    // badge from 184 to 208 and the title from 220 to 244.
    EXPECT_TRUE(Is(0, 264, BottomColor) && Is(0, 323, BottomColor));
    EXPECT_FALSE(Is(0, 324, BottomColor));
    EXPECT_TRUE(Is(368, 208, BadgeColor) && Is(168, 244, TitleColor));
    EXPECT_FALSE(Is(368, 207, BadgeColor) || Is(168, 243, TitleColor));
}

TEST_F(BannerTest, TitleTargetComesFromTheTitleWidth) {
    Start(1);
    // A target the steps of 16 meet exactly: 320 - (256 + 128) div 2 + 256 = 384 = -128 + 32 * 16.
    UseBanner(256);
    int f = 0;
    // The limit of 200 frames ends the loop even if the title never arrives, so a fault shows as a
    // failed check and not as a hang.
    while (Level->BannerHold == 0 && f < 200) {
        Frame();
        ++f;
    }
    // Meeting the target exactly counts as arriving. The title takes its first step in frame 30,
    // so its 32nd step falls in frame 61.
    EXPECT_EQ(f, 61);
    EXPECT_EQ(Level->BannerTitleX, 384);
}

// ---------------------------------------------------------------------------------------------------
// Pause

struct PauseCase {
    const char* Name;
    std::vector<std::function<void()>> Frames;  // what happens before each paused frame
    bool Exit, StillPaused;
    // Sound numbers in the order they are played. In the cases below 26 goes with moving the
    // marker and 27 with giving an answer.
    std::vector<int> Sounds;
};

class PauseTest : public ScreensTest {
protected:
    void Pause() {
        // Choice 1 is No, so pressing fire without moving the marker resumes the game.
        Level->PauseChoice = 1;  // as the frame loop pauses
        Level->Paused = true;
    }
};

TEST_F(PauseTest, ChoiceByKeysAndClicks) {
    auto ClickAt = [this](int x, int y) { return [this, x, y] { Click(x, y); }; };
    // The returned function runs later, just before its frame, so it needs its own copy of the
    // action list; the parameter is gone by then.
    auto Press = [](std::vector<int> actions) {
        return [actions] {
            for (int a : actions) InputJustPressed[a] = 1;
        };
    };
    auto Nothing = [] {};
    // The Yes box includes its edges, from 228,180 to 310,210, and a click anywhere else resumes.
    // Left and fire in one frame exit because the marker moves before fire reads it, which also
    // gives the sound order 26, 27. Right plays 26 even though the marker is on No already.
    const PauseCase cases[] = {
        {"no input stays paused", {Nothing, Nothing}, false, true, {}},
        {"click on Yes, top-left corner", {ClickAt(228, 180)}, true, false, {27}},
        {"click on Yes, bottom-right corner", {ClickAt(310, 210)}, true, false, {27}},
        {"click on No resumes", {ClickAt(311, 180)}, false, false, {27}},
        {"click elsewhere resumes", {ClickAt(50, 400)}, false, false, {27}},
        {"fire right after pausing resumes", {Press({5})}, false, false, {27}},
        {"left then fire exits", {Press({2}), Press({5})}, true, false, {26, 27}},
        {"left and fire in one frame exit", {Press({2, 5})}, true, false, {26, 27}},
        {"left then right then fire resumes", {Press({2}), Press({3}), Press({5})}, false, false, {26, 26, 27}},
        {"right keeps No and stays paused", {Press({3})}, false, true, {26}},
    };
    for (const PauseCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Start(1);
        // Cleared after Start, so that only sounds of the paused frames are compared.
        Sounds.clear();
        Pause();
        for (const auto& before : c.Frames) {
            before();
            Level->Process();
        }
        EXPECT_EQ(Level->ExitLevel, c.Exit);
        EXPECT_EQ(Level->Paused, c.StillPaused);
        EXPECT_EQ(Sounds, c.Sounds);
        EXPECT_EQ(Level->FrameNo, 0) << "the pause replaces the level frame";
        EXPECT_FALSE(Level->MouseClicked);
        for (int a : {2, 3, 5}) EXPECT_EQ(InputJustPressed[a], 0) << "action " << a << " is taken";
        EXPECT_EQ(MouseSteerEnabled, !c.StillPaused) << "steering is off while paused, back on when resumed";
        EXPECT_EQ(Pointer, TPointerShape::crNone);
        // The next case starts the level anew. Exit cases leave ExitLevel true and the following
        // ones may expect false, so starting has to reset it.
        Level->UnloadLevel();
        ClearInput();
    }
}

TEST_F(PauseTest, ScreenShowsTheQuestionAndTheMarker) {
    Start(1);
    Pause();
    Level->MouseX = 400;
    Level->MouseY = 300;
    DXDraw.Surface.Fill(Ground);
    Level->Process();
    auto Expected = [](int MarkerX) {
        // Drawn in the order of the screen: the backdrop first because it would cover the rest,
        // the pointer picture at the mouse position last because it lies on top.
        return [MarkerX](TReference& r) {
            r.Image(0, 0, 2);
            r.Text(80, 5, "PAUSED! Press ESC to UNPAUSE!");
            r.Text(230, 120, "Exit Game ?");
            r.Text(230, 180, "  Yes    No");
            r.Text(MarkerX, 180, ">");
            r.Image(400, 300, 1);
        };
    };
    ExpectScreen(Expected(312));
    // A frame draws the marker before it takes the key, so two frames are needed to see the move
    // from 312 to 228. The screen is not cleared in between: the backdrop has to paint over the
    // old marker.
    InputJustPressed[2] = 1;
    Level->Process();  // the marker moves on the next frame
    Level->Process();
    ExpectScreen(Expected(228));
    EXPECT_EQ(YesBox.Left, 228);
    EXPECT_EQ(NoBox.Right, 393);
}

// ---------------------------------------------------------------------------------------------------
// Death and the continue prompt

struct ContinueCase {
    const char* Name;
    std::vector<std::function<void()>> Frames;
    bool Prompt, GameOver;
    // Choice is -1 without an answer, 0 for Yes and 1 for No. Ammunition starts at 1000, and a
    // continue confirmed by click brings it to 2000, while one confirmed by fire leaves it alone.
    int32_t Choice, Lives, DroneAmmo;
    std::vector<int> Sounds;
};

TEST_F(ScreensTest, ContinuePromptByClicksAndKeys) {
    auto ClickAt = [this](int x, int y) { return [this, x, y] { Click(x, y); }; };
    auto Press = [](std::vector<int> actions) {
        return [actions] {
            for (int a : actions) InputJustPressed[a] = 1;
        };
    };
    auto Nothing = [] {};
    // Joins two inputs so that both are waiting in the same frame.
    auto Both = [](std::function<void()> a, std::function<void()> b) {
        return [a, b] {
            a();
            b();
        };
    };
    // Opposite outer corners of the two boxes, so these clicks also check that the edges belong to
    // the boxes.
    const auto Yes = ClickAt(228, 180), No = ClickAt(393, 210);
    // A click first confirms if its box is selected already, and then selects the box. The first
    // click on Yes therefore plays just 26, the second 27 and then 26. In the last case the second
    // frame runs the click's 27 and 26 and then the 27 of fire: two continues take the lives from
    // 5 to 3, but only the click adds ammunition.
    const ContinueCase cases[] = {
        {"the prompt opens with no answer", {Nothing}, true, false, -1, 5, 1000, {}},
        {"fire with no answer does nothing", {Press({5})}, true, false, -1, 5, 1000, {}},
        {"one click on Yes only selects it", {Yes}, true, false, 0, 5, 1000, {26}},
        {"a second click on Yes continues with drone missiles", {Yes, Yes}, false, false, 0, 4, 2000, {26, 27, 26}},
        {"left then fire continues without them", {Press({2}), Press({5})}, false, false, 0, 4, 1000, {26, 27}},
        {"a click beside the boxes selects nothing",
         {ClickAt(227, 180), ClickAt(394, 180)},
         true,
         false,
         -1,
         5,
         1000,
         {}},
        {"Yes then No only moves the marker", {Yes, No}, true, false, 1, 5, 1000, {26, 26}},
        {"two clicks on No give up", {No, No}, false, true, 1, 5, 1000, {26, 27, 26}},
        {"right then fire gives up", {Press({3}), Press({5})}, false, true, 1, 5, 1000, {26, 27}},
        {"right then left then fire continues",
         {Press({3}), Press({2}), Press({5})},
         false,
         false,
         0,
         4,
         1000,
         {26, 26, 27}},
        // Once the prompt has begun in a frame all of it runs: both answers count.
        {"a confirming click and fire in one frame continue twice",
         {Yes, Both(Yes, Press({5}))},
         false,
         false,
         0,
         3,
         2000,
         {26, 27, 26, 27}},
    };
    for (const ContinueCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Start(1);
        Sounds.clear();
        Music.clear();
        // Has to follow Start, which gives the character full health again.
        Dead(5);
        for (const auto& before : c.Frames) {
            before();
            Level->Handle_Death();
        }
        EXPECT_EQ(Level->ContinuePrompt, c.Prompt);
        EXPECT_EQ(Level->GameOver, c.GameOver);
        EXPECT_EQ(Level->ContinueChoice, c.Choice);
        EXPECT_EQ(Player.Lives, c.Lives);
        EXPECT_EQ(Player.DroneAmmo, c.DroneAmmo);
        EXPECT_EQ(Sounds, c.Sounds);
        EXPECT_FALSE(Level->MouseClicked);
        for (int a : {2, 3, 5}) EXPECT_EQ(InputJustPressed[a], 0) << "action " << a << " is taken";
        // Each case starts with 5 lives and a continue costs one, so fewer than 5 means that the
        // game went on. Health must then be back at Chip's 3000 and his death sound armed again;
        // otherwise both stay as Dead left them.
        const bool Continued = c.Lives < 5;
        EXPECT_EQ(Player.Health, Continued ? 3000 : 0);
        EXPECT_EQ(Chip->DeathSoundArmed, Continued);
        EXPECT_EQ(MouseSteerEnabled, !c.Prompt) << "steering is off under the prompt, back on after an answer";
        if (c.GameOver) {
            EXPECT_EQ(Music, std::vector<int>{1});
            EXPECT_EQ(Level->GameOverTimer, 299) << "the letters run in the same frame";
        } else {
            EXPECT_TRUE(Music.empty());
        }
        Level->UnloadLevel();
        ClearInput();
    }
}

TEST_F(ScreensTest, PromptWaitsForTheCharacterToLieOnTheGround) {
    Start(1);
    Dead(5);
    // Dead has put the character on the ground, so he is lifted again: dead but still falling must
    // not open the prompt.
    Chip->OnGround = false;
    Level->Handle_Death();
    EXPECT_FALSE(Level->ContinuePrompt);
    Chip->OnGround = true;
    Level->Handle_Death();
    EXPECT_TRUE(Level->ContinuePrompt);
    EXPECT_EQ(Pointer, TPointerShape::crNone);
    EXPECT_FALSE(MouseSteerEnabled);

    // Only the active character counts.
    Level->UnloadLevel();
    Start(1, 1);
    Dead(5);
    MainKid->OnGround = false;
    Chip->OnGround = true;
    Level->Handle_Death();
    EXPECT_FALSE(Level->ContinuePrompt);
    Player.Character = 2;
    MainKid->OnGround = true;
    Level->Handle_Death();
    EXPECT_FALSE(Level->ContinuePrompt) << "no other character lies on the ground";
}

TEST_F(ScreensTest, ContinueRestoresTheCharactersHealthAndTheCamera) {
    for (int Character : {0, 1}) {
        SCOPED_TRACE(Character);
        Start(1, Character);
        Dead(3);
        // Switched off beforehand, so that finding it on later proves that the continue restored
        // it.
        Level->Maps->FollowEnabled = false;
        Level->Handle_Death();
        // The first call has opened the prompt without an answer. Yes is set directly in place of
        // a key press, and fire confirms it in the second call.
        Level->ContinueChoice = 0;
        InputJustPressed[5] = 1;
        Level->Handle_Death();
        EXPECT_EQ(Player.Health, Character == 0 ? 3000 : 3500);
        EXPECT_EQ(Player.Lives, 2);
        EXPECT_TRUE(Level->Maps->FollowEnabled);
        EXPECT_TRUE(Chip->DeathSoundArmed) << "whichever character plays";
        Level->UnloadLevel();
    }
}

TEST_F(ScreensTest, PromptPicture) {
    Start(1);
    Dead(5);
    Level->MouseX = 100;
    Level->MouseY = 200;
    DXDraw.Surface.Fill(Ground);
    Level->Handle_Death();
    auto Expected = [](int Marker) {
        return [Marker](TReference& r) {
            r.Text(200, 120, "Continue Game ?");
            r.Text(230, 180, "  Yes    No");
            if (Marker >= 0) r.Text(Marker, 180, ">");
            r.Image(100, 200, 1);
        };
    };
    ExpectScreen(Expected(-1));  // no backdrop and no marker yet
    for (const auto& [Action, Marker] : {std::pair{3, 312}, std::pair{2, 228}}) {
        InputJustPressed[Action] = 1;
        // This call takes the key but has drawn the old marker already. The prompt has no backdrop
        // to cover it, so the screen is filled again before the frame that is compared.
        Level->Handle_Death();
        DXDraw.Surface.Fill(Ground);
        Level->Handle_Death();
        ExpectScreen(Expected(Marker));
    }
}

TEST_F(ScreensTest, LastLifeLostStartsTheGameOverAtOnce) {
    Start(1);
    Music.clear();
    Dead(0);
    Chip->OnGround = false;
    Level->Handle_Death();
    EXPECT_FALSE(Level->GameOver) << "still falling";
    Chip->OnGround = true;
    Level->Handle_Death();
    EXPECT_FALSE(Level->ContinuePrompt);
    EXPECT_TRUE(Level->GameOver);
    // The timer starts at 300 and the letters count it down in the same call, hence 299. The next
    // call gives 298 without starting the music again.
    EXPECT_EQ(Level->GameOverTimer, 299);
    EXPECT_EQ(Music, std::vector<int>{1});
    Level->Handle_Death();
    EXPECT_EQ(Music.size(), 1u) << "the music starts once";
    EXPECT_EQ(Level->GameOverTimer, 298);
}

TEST_F(ScreensTest, ThePromptIsOfferedWhileALifeIsLeft) {
    // The limit lies between 0 and 1: a single life left still offers the prompt, and none goes
    // straight to the game over.
    const std::pair<int32_t, bool> cases[] = {{0, false}, {1, true}, {2, true}, {12, true}};
    for (const auto& [Lives, Prompt] : cases) {
        SCOPED_TRACE(Lives);
        Start(1);
        Dead(Lives);
        Level->Handle_Death();
        EXPECT_EQ(Level->ContinuePrompt, Prompt);
        EXPECT_EQ(Level->GameOver, !Prompt);
        Level->UnloadLevel();
    }
}

TEST_F(ScreensTest, AfterGivingUpThePromptStaysHiddenUnderTheLetters) {
    Start(1);
    Dead(5);
    Level->Handle_Death();
    Level->ContinueChoice = 1;
    InputJustPressed[5] = 1;
    Level->Handle_Death();
    ASSERT_TRUE(Level->GameOver);
    // The call that gave up has already drawn the letters once and moved the phase on, so it is
    // set back for the expected picture, which uses phase 0.
    GameOverPhase = 0;
    Click(228, 180);
    InputJustPressed[2] = 1;
    DXDraw.Surface.Fill(Ground);
    Level->Handle_Death();
    EXPECT_TRUE(Level->ContinuePrompt) << "set again by the death check";
    EXPECT_TRUE(Level->MouseClicked) << "the hidden prompt takes nothing";
    EXPECT_EQ(InputJustPressed[2], 1);
    EXPECT_EQ(Player.Lives, 5);
    ExpectScreen([this](TReference& r) {
        // Letters stand 28 apart from x 107, so the last one is at 107 + 28 * 14 = 499. Each takes
        // its height from the wave table four entries after the letter before it.
        for (int j = 0; j < 15; ++j)
            r.Text(107 + 28 * j, 180 + Level->WaveTable[4 * j + 3], std::string(1, "GAME OVER DUDE!"[j]));
    });
}

// ---------------------------------------------------------------------------------------------------
// Level 7: the fall to the track

TEST_F(ScreensTest, FallToTheTrackKillsAndTheTrainCarriesTheBodyOff) {
    Start(7);
    ASSERT_NE(Subway, nullptr);
    Subway->Speed4 = 6;
    Player.Lives = 3;
    Chip->OnGround = true;
    Chip->X = 500;
    // The feet are at PlayerY + PlayerH. 350 + 39 = 389 leaves the character unharmed, and one
    // more, 390, is the track.
    Player.PlayerY = 350;
    Player.PlayerH = 39;  // feet at 389: above the track
    Level->Handle_Death();
    EXPECT_GT(Player.Health, 0);
    EXPECT_TRUE(Level->Maps->FollowEnabled);
    EXPECT_EQ(Chip->X, 500);

    Player.PlayerH = 40;
    Level->Handle_Death();
    // One call does all of it: the fall takes the health, the camera stops following, the body
    // moves by Speed4 from 500 to 494, and the death check then already finds a dead character on
    // the ground and opens the prompt.
    EXPECT_EQ(Player.Health, 0);
    EXPECT_FALSE(Level->Maps->FollowEnabled);
    EXPECT_EQ(Chip->X, 494);
    EXPECT_TRUE(Level->ContinuePrompt) << "the prompt opens in the same frame";
    Level->Handle_Death();
    EXPECT_EQ(Chip->X, 488) << "carried off every frame";

    Chip->OnGround = false;
    Level->Handle_Death();
    EXPECT_EQ(Chip->X, 488) << "not while in the air";
}

TEST_F(ScreensTest, TrackFallOnlyOnTheSubwayLevel) {
    Start(1);
    Chip->OnGround = true;
    Chip->X = 500;
    // Feet at 440 are well below the height that kills on level 7, so the level alone makes the
    // difference.
    Player.PlayerY = 400;
    Player.PlayerH = 40;
    Level->Handle_Death();
    EXPECT_EQ(Player.Health, 3000);
    EXPECT_EQ(Chip->X, 500);
}

TEST_F(ScreensTest, ContinueOnTheSubwayPutsBothCharactersBackOnTheTrain) {
    // Up to a scroll position of 40 the characters return at ScrollX + 300, beyond it at ScrollX +
    // 40: 40 gives 340, but 41 gives 81.
    const struct { int32_t ScrollX, X; } cases[] = {{20, 320}, {40, 340}, {41, 81}, {1000, 1040}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ScrollX);
        Start(7);
        Dead(3);
        Level->Handle_Death();
        // Set after Start and after the prompt has opened, right before the continue that reads
        // it.
        MapScrollX = c.ScrollX;
        Level->ContinueChoice = 0;
        InputJustPressed[5] = 1;
        Level->Handle_Death();
        EXPECT_EQ(Chip->X, c.X);
        EXPECT_EQ(MainKid->X, c.X);
        EXPECT_EQ(Chip->Y, 260);
        EXPECT_EQ(MainKid->Y, 260);
        Level->UnloadLevel();
    }
    // Other levels leave the characters where they are.
    Start(1);
    Dead(3);
    Chip->X = 777;
    Level->Handle_Death();
    Level->ContinueChoice = 0;
    InputJustPressed[5] = 1;
    Level->Handle_Death();
    EXPECT_EQ(Chip->X, 777);
}

// ---------------------------------------------------------------------------------------------------
// Game over

TEST_F(ScreensTest, GameOverLettersWave) {
    Start(1);
    // Sets the game over directly, without a death, so that just the letters run.
    Level->GameOver = true;
    Level->GameOverTimer = 300;
    auto Letters = [this](int Phase) {
        return [this, Phase](TReference& r) {
            for (int j = 0; j < 15; ++j)
                r.Text(107 + 28 * j, 180 + Level->WaveTable[Phase + 4 * j + 3], std::string(1, "GAME OVER DUDE!"[j]));
        };
    };
    // Each frame moves the phase by 4, which is also the distance between two letters in the
    // table. A letter therefore takes the height its right neighbour had one frame before, and the
    // wave runs to the left. Phase 0 at the start relies on SetUp.
    for (int Phase : {0, 4, 8}) {
        DXDraw.Surface.Fill(Ground);
        Level->Handle_Death();
        ExpectScreen(Letters(Phase));
        EXPECT_EQ(GameOverPhase, Phase + 4);
    }
    EXPECT_EQ(std::string(GameOverText), "GAME OVER DUDE!");

    // The phase is never reset and runs on round the wave.
    const int32_t Period = Level->WavePeriod;
    // Three full periods and 1 more must look like phase 1. Letters reads the table without
    // wrapping round, so it is given the remainder.
    GameOverPhase = 3 * Period + 1;
    DXDraw.Surface.Fill(Ground);
    Level->Handle_Death();
    ExpectScreen(Letters(1));
}

TEST_F(ScreensTest, GameOverLeavesTheLevelAfter300FramesUnlessTheScoreIsHigh) {
    // The score has to beat the threshold: 1000 against 1000 leaves the level, 1001 goes on to the
    // name entry.
    for (int32_t Score : {1000, 1001}) {
        SCOPED_TRACE(Score);
        Start(1);
        Player.Score = Score;
        Level->HiScoreThreshold = 1000;
        Dead(0);
        int Frames = 0;
        // Health and lives are gone, so the first call starts the timer and counts it to 299, and
        // the 300th reaches 0 and leaves. With the high score ExitLevel stays false, and the limit
        // of 400 ends the loop.
        while (!Level->ExitLevel && Frames < 400) {
            Level->Handle_Death();
            ++Frames;
        }
        if (Score == 1000) {
            EXPECT_EQ(Frames, 300);
            EXPECT_EQ(Level->GameOverTimer, 0);
        } else {
            EXPECT_FALSE(Level->ExitLevel) << "the name entry takes over instead";
        }
        Level->UnloadLevel();
    }
}

TEST_F(ScreensTest, HighScoreGameOverRunsIntoTheNameEntry) {
    Start(1);
    Player.Score = 5000;
    Level->HiScoreThreshold = 1000;
    Level->GameOver = true;
    // One frame before the end. The first Process brings the timer to 0 and the entry begins in
    // the next one, which also raises the threshold to the new score.
    Level->GameOverTimer = 1;
    Level->Process();
    EXPECT_EQ(Level->GameOverTimer, 0);
    EXPECT_FALSE(Level->EnteringName);
    Level->Process();
    EXPECT_TRUE(Level->EnteringName);
    EXPECT_EQ(Level->HiScoreThreshold, 5000);
    EXPECT_FALSE(Level->ExitLevel);
}

// ---------------------------------------------------------------------------------------------------
// High-score name entry

class NameEntryTest : public ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        Start(1);
        // Opens the entry directly, without a game over before it. The sounds are cleared last, so
        // that a test sees only those of the entry.
        Level->EnteringName = true;
        Sounds.clear();
    }
    // One frame per typed key.
    void Type(const std::string& Keys) {
        for (char k : Keys) {
            KeyPressed = true;
            LastKey = k;
            Level->Handle_HiScoreEntry();
            EXPECT_FALSE(KeyPressed);
        }
    }
};

TEST_F(NameEntryTest, TypingBackspaceAndTheLengthLimit) {
    // The last character of the name is the cursor, and typing and backspace work in front of it.
    // The limit of 19 does not count the cursor: the default has 8 characters, so 11 more fit.
    // Nine backspaces remove those 8 and the ninth finds nothing. In the full name 19 of the 22
    // letters stay, backspace leaves 18, and Z fills the last place.
    const struct {
        const char* Name;
        std::string Keys;
        std::string Result;
    } cases[] = {
        {"a letter goes before the cursor", "A", "Player 1A_"},
        {"backspace on the default drops the 1", "\b", "Player _"},
        {"backspace on the cursor alone does nothing", std::string(9, '\b'), "_"},
        {"backspaces and letters", "\b\bZed\bx", "PlayerZex_"},
        {"at most 19 characters from empty", std::string(8, '\b') + "ABCDEFGHIJKLMNOPQRSTUVWXY",
         "ABCDEFGHIJKLMNOPQRS_"},
        {"the default leaves room for 11", "abcdefghijklmn", "Player 1abcdefghijk_"},
        {"a full name takes a backspace", std::string(8, '\b') + std::string(22, 'q') + "\bZ",
         std::string(18, 'q') + "Z_"},
        {"Esc and other control characters are typed too", "\x1b\x01 ", "Player 1\x1b\x01 _"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Level->PlayerName = "Player 1_";
        Type(c.Keys);
        EXPECT_EQ(Level->PlayerName, c.Result);
        EXPECT_TRUE(Level->EnteringName);
        EXPECT_FALSE(Level->ExitLevel);
    }
    EXPECT_TRUE(Sounds.empty());
}

TEST_F(NameEntryTest, ReturnFinishes) {
    Type("\r");
    // Return takes the cursor off, so the finished name is stored without the underscore.
    EXPECT_EQ(Level->PlayerName, "Player 1");
    EXPECT_TRUE(Level->ExitLevel);
    EXPECT_FALSE(Level->EnteringName);
    EXPECT_EQ(Sounds, std::vector<int>{27});

    // Finishing has changed all three values, so they are set back by hand for a second entry.
    Level->ExitLevel = false;
    Level->EnteringName = true;
    Level->PlayerName = "Player 1_";
    Type(std::string(8, '\b') + "Kim\r");
    EXPECT_EQ(Level->PlayerName, "Kim");
}

TEST_F(NameEntryTest, ClickOnOkFinishes) {
    // The box reaches from 278,180 to 338,210 with its edges included. The last four points each
    // lie one pixel outside a different side; such a click is used up but leaves the name and its
    // cursor alone.
    const struct {
        int X, Y;
        bool Finishes;
    } cases[] = {{278, 180, true},  {338, 210, true},  {300, 195, true}, {277, 195, false},
                 {339, 195, false}, {300, 179, false}, {300, 211, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.X) + "," + std::to_string(c.Y));
        Level->EnteringName = true;
        Level->ExitLevel = false;
        Level->PlayerName = "Ann_";
        Click(c.X, c.Y);
        Level->Handle_HiScoreEntry();
        EXPECT_FALSE(Level->MouseClicked);
        EXPECT_EQ(Level->ExitLevel, c.Finishes);
        EXPECT_EQ(Level->EnteringName, !c.Finishes);
        EXPECT_EQ(Level->PlayerName, c.Finishes ? "Ann" : "Ann_");
    }
}

TEST_F(NameEntryTest, ReturnAndAClickOnOkInOneFrameFinishOnce) {
    Level->PlayerName = "Ann_";
    // The click is left waiting, and the single key then runs the one frame in which both arrive.
    // One sound and a name that has lost nothing but its cursor show that finishing ran once.
    Click(300, 195);
    Type("\r");
    EXPECT_EQ(Level->PlayerName, "Ann");
    EXPECT_EQ(Sounds, std::vector<int>{27});
    EXPECT_FALSE(Level->MouseClicked);
}

TEST_F(NameEntryTest, ScreenShowsTheNameWithItsCursor) {
    Level->MouseX = 500;
    Level->MouseY = 400;
    DXDraw.Surface.Fill(Ground);
    // The typed letter is in the picture of the same frame, so the key is taken before the name is
    // drawn. The markers of the pause and continue questions, in contrast, move one frame later.
    Type("J");
    EXPECT_EQ(Pointer, TPointerShape::crNone);
    ExpectScreen([](TReference& r) {
        r.Image(0, 0, 2);
        r.Text(30, 5, "Congratulations! You made High Score!");
        r.Text(150, 80, "Enter Your Name Below.");
        r.Text(150, 120, "Player 1J_");
        r.Text(285, 180, "OK");
        r.Image(500, 400, 1);
    });
}

}  // namespace
