// The character-select screen: its slide-in timeline, result, choice, pictures and reopening.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "engine/audio.h"
#include "engine/bitmap_font.h"
#include "engine/geometry.h"
#include "engine/input_actions.h"
#include "engine/sprite_set.h"
#include "frontend/select_char.h"
#include "platform/dx_draw.h"
#include "support/bmp_writer.h"
#include "support/spr_writer.h"
#include "support/temp_dir.h"

namespace {

using namespace SelectScreen;

// Indices into InputJustPressed; the screen consumes the first four and leaves Fire alone.
constexpr int Up = 0, Down = 1, Left = 2, Right = 3, Fire = 5;

// What a probed pixel shows: the held picture or one image of the set.
enum TShown { Held, Tile, Bar, Strip, LeftPanel, RightPanel, Font, Img9, Start, Img11, Title };

// Colours of the fixture set. Strip and panels have one colour per character.
constexpr uint32_t HeldColor = RGBColor(10, 10, 10);
// Held, Strip and the two panels are missing here, so Colors.at would throw for them; the colour
// lookup in the picture test handles those before it falls back to this map.
const std::map<TShown, uint32_t> Colors = {
    {Tile, RGBColor(0, 0, 255)},  {Bar, RGBColor(128, 128, 128)}, {Img9, RGBColor(255, 128, 0)},
    {Start, RGBColor(0, 255, 0)}, {Img11, RGBColor(0, 128, 128)}, {Title, RGBColor(255, 255, 0)},
    {Font, RGBColor(40, 40, 40)},
};
constexpr uint32_t StripColors[2] = {RGBColor(200, 0, 0), RGBColor(0, 0, 120)};
constexpr uint32_t LeftColors[2] = {RGBColor(255, 0, 128), RGBColor(128, 0, 128)};
constexpr uint32_t RightColors[2] = {RGBColor(0, 200, 200), RGBColor(200, 200, 0)};

std::vector<uint8_t> Solid(int w, int h, uint32_t color) {
    return WriteBmp24(w, h, std::vector<uint32_t>(size_t(w * h), color));
}

// Every picture is 8 by 8 but the strip (192 wide, so its pieces meet) and the right panel, which
// reaches the screen's right edge so that it overlaps the strip pieces.
void WriteSelectSet(const TempDir& Dir) {
    struct File {
        const char* Name;
        int W;
        uint32_t Color;
    };
    // The order gives each picture its image index: the strips are 2 and 3, the panels 4 to 7 and
    // the font 8. A picture put in between would shift the rest.
    const File files[13] = {{"seltile.bmp", 8, Colors.at(Tile)},       {"selbar.bmp", 8, Colors.at(Bar)},
                            {"strip0.bmp", 192, StripColors[0]},       {"strip1.bmp", 192, StripColors[1]},
                            {"left0.bmp", 8, LeftColors[0]},           {"left1.bmp", 8, LeftColors[1]},
                            {"right0.bmp", 640 - 202, RightColors[0]}, {"right1.bmp", 640 - 202, RightColors[1]},
                            {"menufont.bmp", 8, Colors.at(Font)},      {"sel9.bmp", 8, Colors.at(Img9)},
                            {"selstart.bmp", 8, Colors.at(Start)},     {"sel11.bmp", 8, Colors.at(Img11)},
                            {"seltitle.bmp", 8, Colors.at(Title)}};
    TSprDesc desc;
    for (const File& f : files) {
        TSprImageDesc s;
        s.Name = f.Name;
        desc.Images.push_back(s);
        Dir.Write(f.Name, Solid(f.W, 8, f.Color));
    }
    Dir.Write("select.spr", WriteSpr(desc));
}

class SelectCharTest : public ::testing::Test {
protected:
    TempDir Dir;
    TDXDraw DXDraw;
    // Declared after DXDraw because it is built with its address and is destroyed before it.
    TSelectChar Select{&DXDraw};
    std::vector<std::string> Sounds;

    // The display has to be initialized before its surface is filled. The held colour marks pixels
    // that the screen has not drawn.
    void SetUp() override {
        ClearInput();
        DXDraw.Initialize();
        CreateScratchSurfaces(DXDraw);
        DXDraw.Surface.Fill(ColorToPixel(HeldColor));
        SetAudioObserver([this](const char* what, int index, int) {
            Sounds.push_back(std::string(what) + " " + std::to_string(index));
        });
    }
    void TearDown() override {
        // The observer captures this fixture, so it is removed before the fixture goes away.
        SetAudioObserver(nullptr);
        Select.FreeSprites();
        FreeScratchSurfaces();
        ClearInput();
    }
    static void ClearInput() {
        for (int a = 0; a < ActionCount; ++a) InputJustPressed[a] = InputPressed[a] = 0;
    }
    void Load() {
        WriteSelectSet(Dir);
        Select.LoadSprites(Dir.Path() + "/");
    }
    uint16_t Px(int x, int y) const { return DXDraw.Surface.Pixel(x, y); }
};

// Runs calls 1..Calls of Process on S and checks the timeline's checkpoints.
void ExpectTimeline(TSelectChar& S, int Calls) {
    // 0 means not reached yet, which works because calls count from 1. Callers must run at least
    // 139 calls, or firstReady stays 0 and fails; with fewer than 210, the last background
    // checkpoints are passed over in silence. The screen must be freshly loaded, with no input
    // pending and character 0 chosen.
    int firstSlow = 0, firstBarUp = 0, firstButtonsIn = 0, firstReady = 0;
    // After the slide-in the background repeats every 160 px.
    const std::tuple<int, const int32_t*, int32_t> checkpoints[] = {{50, &TileX, 0},     {51, &TileX, -1},
                                                                    {209, &TileX, -159}, {210, &TileX, 0},
                                                                    {71, &BarY, 312},    {138, &PanelsY, 48}};
    for (int call = 1; call <= Calls; ++call) {
        const int r = S.Process();
        ASSERT_EQ(r, call <= 138 ? -1 : 0) << "call " << call;
        if (!firstSlow && TileSpeed == 1) firstSlow = call;
        if (!firstBarUp && BarY <= 320) firstBarUp = call;
        if (!firstButtonsIn && ButtonX <= 10) firstButtonsIn = call;
        if (!firstReady && Ready) firstReady = call;
        // The strip moves 4 pixels a call and starts over every 48 calls: -188 after call 1, -4
        // after call 47 and -192 again after call 48.
        ASSERT_EQ(StripOffset, -192 + 4 * (call % 48)) << "call " << call;
        // Each entry points at the live global, so it is read at the call in question. At 1 pixel
        // a call the background reaches -159 after call 209 and wraps to 0 at 210.
        for (const auto& [at, var, value] : checkpoints) {
            if (at == call) { EXPECT_EQ(*var, value) << "after call " << call; }
        }
    }
    EXPECT_EQ(firstSlow, 50) << "the background slides in in 50 frames";
    EXPECT_EQ(firstBarUp, 70);
    EXPECT_EQ(firstButtonsIn, 109);
    EXPECT_EQ(firstReady, 139);
    EXPECT_EQ(TileSpeed, 1);
    EXPECT_EQ(BarY, 312);
    EXPECT_EQ(ButtonX, 0);
    EXPECT_EQ(PanelsY, 48);
}

// The slide-in is driven by the calls alone, so missing pictures or a null display must not shift
// a single step.
TEST_F(SelectCharTest, ReadyOnCall139WithOrWithoutPicturesOrDisplay) {
    struct Case {
        const char* Name;
        bool WithSet, WithDisplay;
    };
    for (const Case& c :
         {Case{"set and display", true, true}, Case{"no select.spr", false, true}, Case{"no display", true, false}}) {
        SCOPED_TRACE(c.Name);
        TempDir dir;
        if (c.WithSet) WriteSelectSet(dir);
        TSelectChar s(c.WithDisplay ? &DXDraw : nullptr);
        s.LoadSprites(dir.Path() + "/");
        // A set that could not be found still leaves a Sprite object behind.
        ASSERT_NE(s.Sprite, nullptr);
        const uint32_t random = RandomState;
        ExpectTimeline(s, 220);
        EXPECT_EQ(RandomState, random) << "the screen draws no random numbers";
        EXPECT_TRUE(Sounds.empty()) << "the screen itself plays nothing";
    }
}

// One screen has neither display nor set, the other lacks only the set; both must get through the
// call, and the held colour must remain.
TEST_F(SelectCharTest, ProcessBeforeLoadSpritesDrawsNothing) {
    TSelectChar s(nullptr);
    s.Process();
    Select.Process();
    EXPECT_EQ(Px(0, 0), ColorToPixel(HeldColor));
}

TEST_F(SelectCharTest, DirectionsChooseWhileSlidingAndAreConsumed) {
    struct Case {
        std::vector<int> Pressed;
        int Before, After;
    };
    // Right and down choose 1, left and up choose 0, and none of them toggles. When opposite
    // directions come in one frame, right or down wins: Left with Right ends on 1 from either 0 or
    // 1.
    const Case cases[] = {
        {{Left}, 1, 0},        {{Up}, 1, 0},       {{Right}, 0, 1},     {{Down}, 0, 1},       {{Left, Right}, 0, 1},
        {{Left, Right}, 1, 1}, {{Up, Down}, 0, 1}, {{Up, Right}, 1, 1}, {{Left, Down}, 0, 1}, {{}, 1, 1},
        {{Fire}, 0, 0},
    };
    Load();
    // The sliding pass makes 11 calls, far short of ready; the 139 that follow then carry the
    // screen past that point. The choice can change while sliding, but the result stays -1.
    for (const bool ready : {false, true}) {
        if (ready)
            for (int i = 0; i < 139; ++i) Select.Process();
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message()
                         << (ready ? "ready" : "sliding") << ", choice " << c.Before << ", " << c.Pressed.size()
                         << " pressed, first " << (c.Pressed.empty() ? -1 : c.Pressed[0]));
            Choice = c.Before;
            for (int a : c.Pressed) InputJustPressed[a] = 1;
            const int r = Select.Process();
            EXPECT_EQ(Choice, c.After);
            EXPECT_EQ(r, ready ? c.After : -1);
            for (int a : {Up, Down, Left, Right}) EXPECT_EQ(InputJustPressed[a], 0) << "action " << a;
            EXPECT_EQ(InputJustPressed[Fire], int(c.Pressed == std::vector<int>{Fire})) << "fire is left to the frame";
            // Process leaves this flag alone, so without this reset the press would run on into
            // the next pass.
            InputJustPressed[Fire] = 0;
        }
    }
}

// ToggleChoice changes Choice at once, and the next Process call returns the new value.
TEST_F(SelectCharTest, ToggleChoiceAlternatesAndTheResultFollows) {
    Load();
    for (int i = 0; i < 139; ++i) Select.Process();
    EXPECT_EQ(Select.Process(), 0);
    Select.ToggleChoice();
    EXPECT_EQ(Choice, 1);
    EXPECT_EQ(Select.Process(), 1);
    Select.ToggleChoice();
    EXPECT_EQ(Choice, 0);
    EXPECT_EQ(Select.Process(), 0);
}

TEST_F(SelectCharTest, ReopeningPlaysTheSlideInAgainOnCharacterZero) {
    Load();
    for (int i = 0; i < 150; ++i) Select.Process();
    // Character 1 is chosen before closing, so that the return to 0 after reopening can be seen.
    Select.ToggleChoice();
    ASSERT_EQ(Select.Process(), 1);
    Select.FreeSprites();
    EXPECT_EQ(Select.Sprite, nullptr);
    EXPECT_EQ(SelectFont, nullptr);
    Select.FreeSprites();  // already freed: nothing happens

    Select.LoadSprites(Dir.Path() + "/");
    EXPECT_EQ(Choice, 0);
    // The start positions lie off the screen: background and buttons at the right edge, the bar at
    // the bottom and the panels above the top.
    EXPECT_EQ(TileX, 640);
    EXPECT_EQ(TileSpeed, 16);
    EXPECT_EQ(BarY, 480);
    EXPECT_EQ(ButtonX, 640);
    EXPECT_EQ(PanelsY, -192);
    EXPECT_EQ(StripOffset, -192);
    EXPECT_FALSE(Ready);
    // 140 calls are enough to get past ready at 139, so the -1 expected after the next load proves
    // that loading starts the slide-in over.
    ExpectTimeline(Select, 140);

    // Opening again without freeing first replaces the set.
    Select.LoadSprites(Dir.Path() + "/");
    EXPECT_EQ(Select.Process(), -1);
}

TEST_F(SelectCharTest, FontIsCutFromTheSetsMenuFontPicture) {
    Load();
    ASSERT_NE(SelectFont, nullptr);
    // Index 8 is menufont.bmp in the order that WriteSelectSet lists the pictures.
    EXPECT_EQ(SelectFont->Item, Select.Sprite->Lists[0].Item(8));

    // Without the picture the font exists and draws nothing.
    TempDir empty;
    Select.LoadSprites(empty.Path() + "/");
    ASSERT_NE(SelectFont, nullptr);
    EXPECT_EQ(SelectFont->Item, nullptr);
    DXDraw.Surface.Fill(0);
    SelectFont->TextOut(DXDraw, 0, 0, "ABC");
    EXPECT_EQ(Px(0, 0), 0);
}

// Names the role and not the colour, so that one table serves both characters.
struct TProbe {
    int X, Y;
    TShown Shown;
};
// The entries must be in ascending order of Call, since the test walks them once with a single
// index; an entry out of order would never be probed, nor those after it.
struct TCallProbes {
    int Call;
    std::vector<TProbe> Probes;
};

// Before each probed call the back buffer is filled with the held colour, so a probe sees only that call's drawing.
const std::vector<TCallProbes> SlideInProbes = {
    // The background's first column enters at 624 on every row; nothing else is drawn yet.
    {1, {{0, 0, Held}, {624, 0, Held}, {639, 479, Held}}},
    {2,
     {{624, 0, Tile},
      {623, 0, Held},
      {631, 0, Tile},
      {632, 0, Held},
      {624, 120, Tile},
      {624, 240, Tile},
      {624, 360, Tile},
      {624, 8, Held},
      {624, 128, Held}}},
    // In place: columns every 160 px; the bar starts below the screen.
    {51, {{0, 0, Tile}, {160, 0, Tile}, {480, 360, Tile}, {8, 0, Held}, {0, 472, Held}}},
    {52,
     {{159, 0, Tile}, {158, 0, Held}, {0, 472, Bar}, {256, 472, Bar}, {512, 472, Bar}, {8, 472, Held}, {0, 471, Held}}},
    // Image 9 at the x before this frame's step, image 11 90 px right of the x after it.
    {108, {{32, 332, Img9}, {31, 332, Held}, {106, 333, Img11}, {105, 333, Held}, {106, 332, Held}}},
    // Panels one step short of their place: no start button yet.
    {138, {{10, 40, LeftPanel}, {202, 40, RightPanel}, {64, 0, Title}, {64, 4, Held}, {270, 255, Held}}},
    {139,
     {{64, 4, Title},
      {64, 3, Held},
      {63, 4, Held},
      {10, 48, LeftPanel},
      {17, 48, LeftPanel},
      {9, 48, Strip},
      {18, 48, Strip},
      {202, 48, RightPanel},
      {639, 48, RightPanel},
      {202, 56, Held},
      {270, 255, Start},
      {277, 262, Start},
      {269, 255, Held},
      {270, 254, Held},
      {278, 262, Held}}},
    // The strip starts over at -192: its last piece, at 576, lies over the right panel, the others under it.
    {145,
     {{5, 48, Strip},
      {12, 48, LeftPanel},
      {300, 48, RightPanel},
      {575, 48, RightPanel},
      {576, 48, Strip},
      {639, 48, Strip}}},
    {146, {{579, 48, RightPanel}, {580, 48, Strip}}},
};

// The strip is drawn at the offset it had before that frame's step. Call 145 uses the -192 left by
// call 144, so the pieces start at -192, 0, 192, 384 and 576; call 146 uses -188, and the last
// piece starts at 580.
TEST_F(SelectCharTest, ImagesStandWhereTheSlideInPutsThemForEitherCharacter) {
    for (const int character : {0, 1}) {
        SCOPED_TRACE(testing::Message() << "character " << character);
        // Loading again in the second round restarts the slide-in and puts the choice back to 0.
        Load();
        auto color = [&](TShown s) {
            switch (s) {
                case Held: return HeldColor;
                case Strip: return StripColors[character];
                case LeftPanel: return LeftColors[character];
                case RightPanel: return RightColors[character];
                default: return Colors.at(s);
            }
        };
        size_t next = 0;
        // Runs to the last probed call, 146. The choice at call 3 comes after the probes of calls
        // 1 and 2, which show only background and held colour, the same for both characters.
        for (int call = 1; call <= SlideInProbes.back().Call; ++call) {
            // The choice is made while the screen is still sliding in.
            if (call == 3 && character == 1) InputJustPressed[Right] = 1;
            const bool probed = next < SlideInProbes.size() && SlideInProbes[next].Call == call;
            if (probed) DXDraw.Surface.Fill(ColorToPixel(HeldColor));
            Select.Process();
            if (!probed) continue;
            for (const TProbe& p : SlideInProbes[next].Probes)
                EXPECT_EQ(Px(p.X, p.Y), ColorToPixel(color(p.Shown)))
                    << "call " << call << " at " << p.X << "," << p.Y << " expects image role " << p.Shown;
            ++next;
        }
    }
}

}  // namespace
