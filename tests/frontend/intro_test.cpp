// The intro and the ending: their timelines, the black fade, the pictures' strips, the map scenes on the
// canvas and their bands, the kidnap scene's sprites and silent explosions, and missing files.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio.h"
#include "engine/data_access.h"
#include "engine/geometry.h"
#include "engine/sprite_set.h"
#include "engine/tile_map.h"
#include "frontend/intro.h"
#include "game/explode.h"
#include "platform/dx_draw.h"
#include "platform/message_box.h"
#include "platform/picture_budget.h"
#include "support/bmp_writer.h"
#include "support/jpeg_writer.h"
#include "support/map_writer.h"
#include "support/spr_writer.h"
#include "support/temp_dir.h"

namespace {

// Pattern P of story picture N is one solid colour (JPEG keeps it within a few steps).
constexpr uint32_t PicColor(int n, int p) { return RGBColor(30 + 40 * p, 60 + 30 * n, 220 - 40 * p); }
constexpr uint32_t TextColor(int t) { return RGBColor(250, 10 + 30 * t, 128); }
// The last picture: twelve stripes of 40 rows.
constexpr uint32_t StripeColor(int s) { return RGBColor(10 + 20 * s, 250 - 20 * s, 60); }
constexpr uint32_t BlockColor = RGBColor(255, 255, 255);
constexpr uint32_t BoomColor = RGBColor(255, 128, 0);
constexpr uint32_t CartColor(int f) { return RGBColor(200, 0, 40 + 100 * f); }
constexpr uint32_t PodColor(int f) { return RGBColor(0, 200, 40 + 80 * f); }
constexpr uint32_t PilotColor(int f) { return RGBColor(100 + 60 * f, 0, 100); }

// The scenes' background encodes its row in the pixel: red the row div 64, green the row mod 64.
uint32_t RowColor(int y) { return RGBColor((y / 64) * 8, (y % 64) * 4, 96); }
int RowOf(uint16_t pixel) {
    if ((pixel & 31) != (96 >> 3)) return -1;
    return (pixel >> 11) * 64 + ((pixel >> 5) & 63);
}

bool Near(uint16_t pixel, uint32_t color) {
    int r, g, b;
    PixelToRGB(pixel, r, g, b);
    return std::abs(r - int(color & 255)) <= 12 && std::abs(g - int((color >> 8) & 255)) <= 12 &&
           std::abs(b - int((color >> 16) & 255)) <= 12;
}

// Which pattern of picture N the pixel shows, or -1.
int PatternShown(uint16_t pixel, int n, int count) {
    for (int p = 0; p < count; ++p)
        if (Near(pixel, PicColor(n, p))) return p;
    return -1;
}

int StripeShown(uint16_t pixel) {
    for (int s = 0; s < 12; ++s)
        if (Near(pixel, StripeColor(s))) return s;
    return -1;
}

class IntroTest : public ::testing::Test {
protected:
    TempDir Dir;
    std::string Path;
    TDXDraw DXDraw;
    std::vector<std::string> Messages;
    std::vector<int> Sounds;
    std::function<void(const std::string&, const std::string&)> OldHandler;
    // Frame delay of the cart's image in "pgcart.spr".
    int CartDelay = 4;

    void SetUp() override {
        Path = Dir.Path() + "/";
        ArchiveName.clear();
        LoadProgress = nullptr;
        DXDraw.Initialize();
        CreateScratchSurfaces(DXDraw);
        RandomState = 0;
        ScrollLockX = 0;
        ScrollLocked = false;
        MapFrameCounter = 0;
        ScreenWidth = 640;
        ScreenHeight = 480;
        PictureBudget = DefaultPictureBudget;
        OldHandler =
            SetMessageBoxHandler([this](const std::string& text, const std::string&) { Messages.push_back(text); });
        SetAudioObserver([this](const char* what, int index, int) {
            if (std::string(what) == "sound") Sounds.push_back(index);
        });
    }
    void TearDown() override {
        SetAudioObserver(nullptr);
        SetMessageBoxHandler(OldHandler);
        FreeScratchSurfaces();
        RandomState = 0;
        ScrollLockX = 0;
        ScrollLocked = false;
        PictureBudget = DefaultPictureBudget;
    }

    // A 640-wide JPEG of Count solid patterns of 640 x PatternHeight, in the colours of picture N.
    void WritePicture(const std::string& name, int n, int patternHeight, int count) const {
        std::vector<uint32_t> px(size_t(640) * patternHeight * count);
        for (size_t i = 0; i < px.size(); ++i) px[i] = PicColor(n, int(i / 640 / size_t(patternHeight)));
        Dir.Write(name, WriteJpeg(640, patternHeight * count, px, 95));
    }
    // A one-row strip of solid patterns.
    void WriteStrip(const std::string& name, int w, int h, const std::vector<uint32_t>& colors) const {
        const int frames = int(colors.size());
        std::vector<uint8_t> indices(size_t(w) * frames * h);
        for (size_t i = 0; i < indices.size(); ++i) indices[i] = uint8_t((i % size_t(w * frames)) / size_t(w));
        Dir.Write(name, WriteBmp8(w * frames, h, indices, colors));
    }
    void WriteSet(const std::string& spr, const std::string& bmp, int w, int h, int frames, int delay,
                  int copies = 1) const {
        TSprDesc desc;
        for (int i = 0; i < copies; ++i) desc.Images.push_back({bmp, w, h, frames, delay});
        Dir.Write(spr, WriteSpr(desc));
    }
    void WriteScene(const std::string& name, int width, int height, std::vector<TMapObjectDesc> objects) const {
        TMapDesc map;
        map.Width = width;
        map.Height = height;
        map.TileSet = "scene.til";
        map.Objects = std::move(objects);
        Dir.Write(name, WriteMap(map));
    }
    void WriteSceneTiles() const {
        std::vector<uint32_t> rows(640 * 480);
        for (int y = 0; y < 480; ++y)
            for (int x = 0; x < 640; ++x) rows[size_t(y) * 640 + x] = RowColor(y);
        Dir.Write("rows.bmp", WriteBmp24(640, 480, rows));
        Dir.Write("block.bmp", WriteBmp24(32, 32, std::vector<uint32_t>(32 * 32, BlockColor)));
        Dir.Write("scene.til", WriteTileSet({{"rows.bmp"}, {"block.bmp"}}));
    }

    // earth 3 patterns, factory 2, meeting 3, meeting2 4, meeting3 2; the last picture; the text strips;
    // intro.map 2000 wide with a block at (700, 300); kidnap.map 1400 wide; the cart, the pod, explosions.
    void WriteIntroFiles() const {
        const int counts[5] = {3, 2, 3, 4, 2};
        const char* const names[5] = {"earth.jpg", "factory.jpg", "meeting.jpg", "meeting2.jpg", "meeting3.jpg"};
        for (int n = 0; n < 5; ++n) WritePicture(names[n], n, 240, counts[n]);
        std::vector<uint32_t> last(640 * 480);
        for (size_t i = 0; i < last.size(); ++i) last[i] = StripeColor(int(i / 640 / 40));
        Dir.Write("zirodoz.jpg", WriteJpeg(640, 480, last, 95));
        std::vector<uint8_t> text(640 * 960);
        for (size_t i = 0; i < text.size(); ++i) text[i] = uint8_t(i / 640 / 120);
        std::vector<uint32_t> textColors;
        for (int t = 0; t < 8; ++t) textColors.push_back(TextColor(t));
        Dir.Write("introtext.bmp", WriteBmp8(640, 960, text, textColors));
        WriteSceneTiles();
        TMapObjectDesc block;
        block.X = 700;
        block.Y = 300;
        block.Image = 1;
        WriteScene("intro.map", 2000, 480, {block});
        WriteScene("kidnap.map", 1400, 480, {});
        WriteStrip("boom.bmp", 16, 16, {BoomColor});
        WriteSet("explode.spr", "boom.bmp", 16, 16, 1, 1, 7);
        WriteStrip("cart.bmp", 120, 80, {CartColor(0), CartColor(1)});
        WriteSet("pgcart.spr", "cart.bmp", 120, 80, 2, CartDelay);
        WriteStrip("pod.bmp", 60, 70, {PodColor(0), PodColor(1), PodColor(2)});
        WriteSet("blobpod.spr", "pod.bmp", 60, 70, 3, 6);
    }
    // bdeath 3 patterns, victory 2; bbdrop.map 640 x 1000; home.map 1000 wide; the pilot, 3 frames.
    void WriteEndingFiles() const {
        WritePicture("bdeath.jpg", 0, 480, 3);
        WritePicture("victory.jpg", 1, 480, 2);
        WriteSceneTiles();
        WriteScene("bbdrop.map", 640, 1000, {});
        WriteScene("home.map", 1000, 480, {});
        WriteStrip("pilot.bmp", 40, 40, {PilotColor(0), PilotColor(1), PilotColor(2)});
        WriteSet("fbpilotd.spr", "pilot.bmp", 40, 40, 3, 1);
    }

    uint16_t At(int x, int y) const { return DXDraw.Surface.Pixel(x, y); }
    // Runs the intro up to and including frame N.
    static void RunIntroTo(TIntro& intro, int n) {
        while (intro.Counter < n) intro.RunIntro();
    }
    // Puts a loaded intro at the end of frame N of its phase, as if it had played up to there.
    static void StartAt(TIntro& intro, int phase, int n) {
        intro.Phase = phase;
        intro.Counter = n;
        intro.FadeCounter = 16;
        intro.Frame = 0;
    }
};

TEST_F(IntroTest, IntroPlaysItsPhasesAndEndsInFrame6900) {
    WriteIntroFiles();
    TIntro intro(&DXDraw);
    intro.LoadIntro(Path);
    EXPECT_TRUE(Messages.empty());
    struct TSnap {
        int Phase, Counter, CanvasTop, MapX, KidnapX, Lift, BandTop, BandOpen;
        bool Done;
    };
    std::vector<TSnap> s(6901);
    for (int n = 1; n <= 6900; ++n) {
        const bool done = intro.RunIntro();
        s[n] = {intro.Phase,
                intro.Counter,
                intro.CanvasTop,
                intro.IntroMap->ScrollX,
                intro.KidnapMap->ScrollX,
                intro.Lift,
                intro.BandTop,
                intro.BandOpen,
                done};
    }
    EXPECT_EQ(s[1].Counter, 1);
    for (auto [n, phase] : std::vector<std::pair<int, int>>{{1, 0},
                                                            {499, 0},
                                                            {500, 1},
                                                            {2199, 1},
                                                            {2200, 2},
                                                            {3199, 2},
                                                            {3200, 3},
                                                            {4699, 3},
                                                            {4700, 4},
                                                            {5899, 4},
                                                            {5900, 5},
                                                            {6900, 5}})
        EXPECT_EQ(s[n].Phase, phase) << "frame " << n;
    for (int n = 1; n < 6900; ++n) ASSERT_FALSE(s[n].Done) << "frame " << n;
    EXPECT_TRUE(s[6900].Done);
    EXPECT_TRUE(intro.RunIntro());

    // The first scene pans down from frame 620 to row 225, then scrolls right 2 px a frame from 1100 to
    // the map's right end.
    EXPECT_EQ(s[619].CanvasTop, 0);
    EXPECT_EQ(s[620].CanvasTop, 1);
    EXPECT_EQ(s[844].CanvasTop, 225);
    EXPECT_EQ(s[2199].CanvasTop, 225);
    EXPECT_EQ(s[1099].MapX, 0);
    EXPECT_EQ(s[1100].MapX, 2);
    EXPECT_EQ(s[1779].MapX, 1360);
    EXPECT_EQ(s[2199].MapX, 1360);
    // The kidnap scene scrolls from 3620; the cart and pod rise from 4180.
    EXPECT_EQ(s[3619].KidnapX, 0);
    EXPECT_EQ(s[3620].KidnapX, 2);
    EXPECT_EQ(s[4699].KidnapX, 760);
    EXPECT_EQ(s[4179].Lift, 0);
    EXPECT_EQ(s[4180].Lift, 1);
    EXPECT_EQ(s[4699].Lift, 520);
    // The last band pans up a row every 4 frames from 6081 to row 120, then opens a row a frame.
    EXPECT_EQ(s[6080].BandTop, 240);
    EXPECT_EQ(s[6081].BandTop, 239);
    EXPECT_EQ(s[6556].BandTop, 121);
    EXPECT_EQ(s[6557].BandTop, 120);
    EXPECT_EQ(s[6556].BandOpen, 0);
    EXPECT_EQ(s[6557].BandOpen, 1);
    EXPECT_EQ(s[6676].BandOpen, 120);
    EXPECT_EQ(s[6900].BandOpen, 120);

    // Two small bursts every 40 frames of the kidnap scene (38 times), 14 draws each, and no sound.
    uint32_t expected = 0;
    std::swap(expected, RandomState);
    for (int i = 0; i < 38 * 2 * 14; ++i) Random(2);
    EXPECT_EQ(expected, RandomState);
    EXPECT_TRUE(Sounds.empty());
}

TEST_F(IntroTest, EarthStripPlaysForwardAndBackHoldingItsEnds) {
    WriteIntroFiles();
    TIntro intro(&DXDraw);
    intro.LoadIntro(Path);
    std::vector<std::pair<int, int>> runs;  // pattern, frames shown
    for (int n = 1; n <= 200; ++n) {
        intro.RunIntro();
        const int p = PatternShown(At(320, 240), 0, 3);
        ASSERT_NE(p, -1) << "frame " << n;
        EXPECT_EQ(At(320, 420), ColorToPixel(TextColor(0)));
        if (runs.empty() || runs.back().first != p)
            runs.push_back({p, 1});
        else
            ++runs.back().second;
    }
    const std::vector<std::pair<int, int>> expected = {{0, 1},  {1, 16}, {2, 32}, {1, 16}, {0, 32},
                                                       {1, 16}, {2, 32}, {1, 16}, {0, 32}};
    ASSERT_GE(runs.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(runs[i], expected[i]) << "run " << i;
}

TEST_F(IntroTest, FirstSceneShowsTheCanvasBandAndScrollsTheMap) {
    WriteIntroFiles();
    TIntro intro(&DXDraw);
    intro.LoadIntro(Path);
    // Frame 500 already shows the scene: canvas rows 0 to 239 between y 120 and 360.
    RunIntroTo(intro, 500);
    EXPECT_EQ(RowOf(At(5, 120)), 0);
    EXPECT_EQ(RowOf(At(5, 359)), 239);
    EXPECT_EQ(RowOf(IntroCanvas->Pixel(5, 400)), 400);
    EXPECT_EQ(At(320, 420), ColorToPixel(TextColor(1)));
    // Frame 700 copies the band from row 80 (the pan began in frame 620).
    RunIntroTo(intro, 700);
    EXPECT_EQ(RowOf(At(5, 120)), 80);
    EXPECT_EQ(RowOf(At(5, 359)), 319);
    // The map scrolls from frame 1100; text 1 stays until the scroll reaches 400 in frame 1299.
    RunIntroTo(intro, 1298);
    EXPECT_EQ(intro.IntroMap->ScrollX, 398);
    EXPECT_EQ(At(320, 420), ColorToPixel(TextColor(1)));
    intro.RunIntro();
    EXPECT_EQ(At(320, 420), ColorToPixel(TextColor(2)));
    // The block at map (700, 300) is drawn with the frame's scroll x: canvas (700 - 398, 300), and the band
    // from row 225 puts it at y 195.
    EXPECT_EQ(IntroCanvas->Pixel(302, 300), ColorToPixel(BlockColor));
    EXPECT_EQ(IntroCanvas->Pixel(301, 300), ColorToPixel(RowColor(300)));
    EXPECT_EQ(At(302, 195), ColorToPixel(BlockColor));
    EXPECT_EQ(At(333, 195), ColorToPixel(BlockColor));
    EXPECT_EQ(At(334, 195), ColorToPixel(RowColor(300)));
}

TEST_F(IntroTest, KidnapSceneDrawsExplosionsCartAndPodOnTheCanvas) {
    WriteIntroFiles();
    TIntro intro(&DXDraw);
    intro.LoadIntro(Path);
    StartAt(intro, 3, 3200);
    intro.RunIntro();
    // The two silent bursts, drawn on the canvas at their map points, and shown in the band (220, 460).
    EXPECT_TRUE(Sounds.empty());
    EXPECT_EQ(IntroCanvas->Pixel(95, 225), ColorToPixel(BoomColor));
    EXPECT_EQ(IntroCanvas->Pixel(325, 235), ColorToPixel(BoomColor));
    EXPECT_EQ(At(95, 125), ColorToPixel(BoomColor));
    EXPECT_EQ(At(325, 135), ColorToPixel(BoomColor));
    EXPECT_EQ(RowOf(At(95, 225)), 325) << "nothing is drawn on the back buffer directly";
    EXPECT_TRUE(intro.IntroExplode->Sprite->DrawToCanvas);
    EXPECT_EQ(At(320, 420), ColorToPixel(TextColor(4)));

    // The cart steps on frames 3201, 3205, ... (delay 4), the pod on 3205, 3211, ... (delay 6).
    EXPECT_EQ(intro.CartFrame, 1);
    EXPECT_EQ(intro.PodFrame, 0);
    RunIntroTo(intro, 3205);
    EXPECT_EQ(intro.CartFrame, 0);
    EXPECT_EQ(intro.PodFrame, 1);
    RunIntroTo(intro, 3217);
    EXPECT_EQ(intro.CartFrame, 1);
    EXPECT_EQ(intro.PodFrame, 0);

    // From frame 3620 the scene scrolls 2 px a frame and no text is drawn until the scroll x is 400
    // (frame 3819): text 4 stays on the screen till then.
    RunIntroTo(intro, 3818);
    ASSERT_EQ(intro.KidnapMap->ScrollX, 398);
    EXPECT_EQ(At(320, 420), ColorToPixel(TextColor(4)));
    intro.RunIntro();
    ASSERT_EQ(intro.KidnapMap->ScrollX, 400);
    EXPECT_EQ(At(320, 420), ColorToPixel(TextColor(5)));

    // Once the map has stopped at 760 the cart stands at canvas (320, 285) and the pod at (350, 215).
    RunIntroTo(intro, 4100);
    ASSERT_EQ(intro.KidnapMap->ScrollX, 760);
    EXPECT_EQ(At(320, 420), ColorToPixel(TextColor(5)));
    const uint16_t cart = IntroCanvas->Pixel(320, 285);
    EXPECT_TRUE(cart == ColorToPixel(CartColor(0)) || cart == ColorToPixel(CartColor(1)));
    EXPECT_EQ(RowOf(IntroCanvas->Pixel(319, 285)), 285);
    EXPECT_EQ(At(320, 185), cart);
    const uint16_t pod = IntroCanvas->Pixel(350, 221);
    EXPECT_TRUE(pod == ColorToPixel(PodColor(0)) || pod == ColorToPixel(PodColor(1)) ||
                pod == ColorToPixel(PodColor(2)));
    EXPECT_EQ(At(350, 121), pod);
    EXPECT_TRUE(intro.CartSprite->DrawToCanvas && intro.PodSprite->DrawToCanvas);

    // Frame 4200 draws them 20 px higher (the lift began in frame 4180, after that frame's drawing).
    RunIntroTo(intro, 4200);
    EXPECT_EQ(intro.Lift, 21);
    EXPECT_NE(RowOf(IntroCanvas->Pixel(320, 265)), 265);
    EXPECT_EQ(RowOf(IntroCanvas->Pixel(320, 264)), 264);
    EXPECT_EQ(RowOf(IntroCanvas->Pixel(320, 345)), 345);
}

TEST_F(IntroTest, CartFrameDelayFromTheDataReadsAsAtLeastOne) {
    // Delay 0 or 1 never steps (the frame number mod 1 is never 1); delay 3 steps on 3202, 3205, ...
    struct TCase {
        int Delay;
        std::vector<int> Frames;  // CartFrame after frames 3201 to 3206
    } cases[] = {{0, {0, 0, 0, 0, 0, 0}}, {1, {0, 0, 0, 0, 0, 0}}, {3, {0, 1, 1, 1, 0, 0}}};
    for (const TCase& c : cases) {
        CartDelay = c.Delay;
        WriteIntroFiles();
        TIntro intro(&DXDraw);
        intro.LoadIntro(Path);
        StartAt(intro, 3, 3200);
        for (int i = 0; i < 6; ++i) {
            intro.RunIntro();
            EXPECT_EQ(intro.CartFrame, c.Frames[size_t(i)]) << "delay " << c.Delay << " frame " << intro.Counter;
        }
    }
}

TEST_F(IntroTest, MeetingPicturesThenTheLastPictureOpensToTheFullScreen) {
    WriteIntroFiles();
    TIntro intro(&DXDraw);
    intro.LoadIntro(Path);
    StartAt(intro, 4, 4699);
    // Picture 2 steps on odd frames, wrapping.
    std::vector<int> shown;
    for (int i = 0; i < 8; ++i) {
        intro.RunIntro();
        shown.push_back(PatternShown(At(320, 240), 2, 3));
    }
    EXPECT_EQ(shown, (std::vector<int>{0, 0, 1, 1, 2, 2, 0, 0}));
    EXPECT_EQ(At(320, 420), ColorToPixel(TextColor(6)));

    // Picture 3 from its first pattern at 5220, stepping every 8th frame from 5345 and holding at its last.
    struct TCheck {
        int Frame, Picture, Pattern;
    } checks[] = {{5219, 2, -2}, {5220, 3, 0}, {5345, 3, 0}, {5346, 3, 1}, {5361, 3, 2}, {5362, 3, 3},
                  {5519, 3, 3},  {5520, 4, 0}, {5641, 4, 0}, {5642, 4, 1}, {5899, 4, 1}};
    for (const TCheck& c : checks) {
        RunIntroTo(intro, c.Frame);
        const int count = c.Picture == 3 ? 4 : c.Picture == 4 ? 2 : 3;
        if (c.Pattern >= 0) {
            EXPECT_EQ(PatternShown(At(320, 240), c.Picture, count), c.Pattern) << "frame " << c.Frame;
        }
        if (c.Frame >= 5220 && c.Frame < 5520) { EXPECT_EQ(At(320, 420), ColorToPixel(TextColor(7))); }
    }
    // From 5520 no text is drawn: the last one stays.
    EXPECT_EQ(At(320, 420), ColorToPixel(TextColor(7)));

    // Frame 5900 clears the screen and shows the picture's lower half in the middle.
    intro.RunIntro();
    EXPECT_EQ(At(320, 60), 0);
    EXPECT_EQ(At(320, 420), 0);
    EXPECT_EQ(StripeShown(At(320, 140)), 6);
    EXPECT_EQ(StripeShown(At(320, 350)), 11);
    // Frame 6900: the whole picture.
    RunIntroTo(intro, 6899);
    EXPECT_TRUE(intro.RunIntro());
    EXPECT_EQ(StripeShown(At(320, 20)), 0);
    EXPECT_EQ(StripeShown(At(320, 240)), 6);
    EXPECT_EQ(StripeShown(At(320, 470)), 11);
}

TEST_F(IntroTest, FirstSixteenFramesAndThoseAfterASurfaceRestoreBeginBlack) {
    WriteIntroFiles();
    TIntro intro(&DXDraw), twin(&DXDraw);
    intro.LoadIntro(Path);
    twin.LoadIntro(Path);
    const uint16_t white = ColorToPixel(BlockColor);
    // The top 120 rows are not drawn in the first phase: what stays there shows the clearing.
    auto cleared = [&](TIntro& i) {
        DXDraw.Surface.FillRect(Rect(0, 0, 640, 120), white);
        i.RunIntro();
        return At(10, 10) == 0;
    };
    for (int n = 1; n <= 16; ++n) EXPECT_TRUE(cleared(intro)) << "frame " << n;
    EXPECT_FALSE(cleared(intro));
    RunIntroTo(intro, 100);
    RunIntroTo(twin, 100);
    intro.ResetFade();
    for (int n = 101; n <= 116; ++n) EXPECT_TRUE(cleared(intro)) << "frame " << n;
    EXPECT_FALSE(cleared(intro));
    // Nothing else changed.
    RunIntroTo(intro, 130);
    RunIntroTo(twin, 130);
    EXPECT_EQ(intro.Phase, twin.Phase);
    EXPECT_EQ(intro.Frame, twin.Frame);
    EXPECT_EQ(intro.Reverse, twin.Reverse);
}

TEST_F(IntroTest, EndingPlaysItsPhasesAndEndsInFrame3480) {
    WriteEndingFiles();
    ScrollLockX = 6200;
    ScrollLocked = true;
    TIntro intro(&DXDraw);
    intro.LoadEnding(Path);
    EXPECT_TRUE(Messages.empty());
    EXPECT_EQ(ScrollLockX, 0) << "making the ending's maps clears the level's scroll lock";
    EXPECT_EQ(intro.Phase, 6);
    EXPECT_EQ(intro.HomeMap->ScrollX, 360);
    struct TSnap {
        int Phase, PilotY, DropY, HomeX, Frame;
        bool Done;
    };
    std::vector<TSnap> s(3481);
    for (int n = 1; n <= 3480; ++n) {
        const bool done = intro.RunEnding();
        s[n] = {intro.Phase, intro.PilotY, intro.DropMap->ScrollY, intro.HomeMap->ScrollX, intro.Frame, done};
        if (n == 200) {
            // The pilot over the shaft, its frame the one before this frame's step.
            EXPECT_EQ(At(270, 170), ColorToPixel(PilotColor(1)));
            EXPECT_EQ(RowOf(At(250, 170)), 170);
        }
        // Frame 700 is even: the strip did not step after drawing.
        if (n == 700) { EXPECT_EQ(PatternShown(At(320, 240), 0, 3), intro.Frame); }
        // The victory picture shows the pattern its strip had reached before this frame's step.
        if (n >= 1080 && n < 1680) {
            EXPECT_EQ(PatternShown(At(320, 240), 1, 2), n == 1080 ? 0 : s[n - 1].Frame) << "frame " << n;
        }
    }
    for (auto [n, phase] : std::vector<std::pair<int, int>>{
             {1, 6}, {479, 6}, {480, 7}, {1079, 7}, {1080, 8}, {1679, 8}, {1680, 9}, {3480, 9}})
        EXPECT_EQ(s[n].Phase, phase) << "frame " << n;
    for (int n = 1; n < 3480; ++n) ASSERT_FALSE(s[n].Done) << "frame " << n;
    EXPECT_TRUE(s[3480].Done);

    // The pilot falls 2 px a frame to 160, stands there from 160 to 299, then falls on.
    EXPECT_EQ(s[1].PilotY, -158);
    EXPECT_EQ(s[159].PilotY, 158);
    for (int n = 160; n <= 299; ++n) ASSERT_EQ(s[n].PilotY, 160) << "frame " << n;
    EXPECT_EQ(s[300].PilotY, 162);
    EXPECT_EQ(s[479].PilotY, 520);
    // The shaft scrolls 8 px a frame to its bottom (1000 - 480).
    EXPECT_EQ(s[1].DropY, 8);
    EXPECT_EQ(s[64].DropY, 512);
    EXPECT_EQ(s[65].DropY, 520);
    EXPECT_EQ(s[479].DropY, 520);
    // The base's strip steps on the odd frames from 601 to 839 and then holds.
    EXPECT_EQ(s[480].Frame, 0);
    EXPECT_EQ(s[600].Frame, 0);
    EXPECT_EQ(s[601].Frame, 1);
    EXPECT_EQ(s[602].Frame, 1);
    EXPECT_EQ(s[603].Frame, 2);
    EXPECT_EQ(s[838].Frame, 2);
    EXPECT_EQ(s[839].Frame, 0);
    EXPECT_EQ(s[841].Frame, 0);
    EXPECT_EQ(s[1079].Frame, 0);
    // The victory strip steps on frames 1081, 1091, 1101 ... and on no other.
    EXPECT_EQ(s[1080].Frame, 0);
    for (int n = 1081; n < 1680; ++n) ASSERT_EQ(s[n].Frame, ((n - 1081) / 10 + 1) % 2) << "frame " << n;
    // Home scrolls left from frame 2480 to the map's left end.
    EXPECT_EQ(s[2479].HomeX, 360);
    EXPECT_EQ(s[2480].HomeX, 358);
    EXPECT_EQ(s[2659].HomeX, 0);
    EXPECT_EQ(s[3480].HomeX, 0);
    EXPECT_EQ(RowOf(At(320, 240)), 240);
}

// The ending's scenes start at their map's right end, width - 640, made in 64 bits and held to 32 bits
// for a map file of any width; the scenes then play as for any map.
TEST_F(IntroTest, EndingScenesOfAnyWidthStartAtTheirRightEnd) {
    WriteEndingFiles();
    struct Case {
        int32_t Width, StartX;
    };
    for (const Case& c :
         {Case{INT32_MIN, INT32_MIN}, Case{INT32_MIN + 639, INT32_MIN}, Case{INT32_MAX, INT32_MAX - 640}}) {
        SCOPED_TRACE(c.Width);
        WriteScene("bbdrop.map", c.Width, 1000, {});
        WriteScene("home.map", c.Width, 480, {});
        TIntro intro(&DXDraw);
        intro.LoadEnding(Path);
        EXPECT_EQ(intro.DropMap->ScrollX, c.StartX);
        EXPECT_EQ(intro.HomeMap->ScrollX, c.StartX);
        for (int n = 0; n < 20; ++n) intro.RunEnding();
        EXPECT_EQ(intro.DropMap->ScrollY, 160);
        StartAt(intro, 9, 2480);
        intro.RunEnding();
        EXPECT_EQ(intro.HomeMap->ScrollX, c.StartX > 0 ? c.StartX - 2 : 0);
    }
}

TEST_F(IntroTest, MissingFilesDrawNothingAndBothSequencesRunToTheirEnd) {
    // A tile set read before stays in the shared table; the missing scenes must not show its pictures.
    {
        Dir.Write("red.bmp", WriteBmp24(640, 480, std::vector<uint32_t>(640 * 480, RGBColor(255, 0, 0))));
        Dir.Write("red.til", WriteTileSet({{"red.bmp"}}));
        TMapDesc desc;
        desc.TileSet = "red.til";
        Dir.Write("red.map", WriteMap(desc));
        TMaps map(&DXDraw);
        map.LoadMap(Path, "red.map");
        ASSERT_TRUE(Messages.empty());
    }
    TIntro intro(&DXDraw);
    intro.LoadIntro(Path);
    auto reported = [&](const std::string& name) {
        return std::any_of(Messages.begin(), Messages.end(),
                           [&](const std::string& m) { return m == Path + name + " loading failure"; });
    };
    EXPECT_TRUE(reported("intro.map"));
    EXPECT_TRUE(reported("kidnap.map"));
    ASSERT_EQ(intro.Pictures.Count(), 7);
    for (int i = 0; i < 7; ++i) EXPECT_EQ(intro.Pictures[i].PatternCount(), 0);
    EXPECT_TRUE(intro.IntroMap->ImageList.Empty());
    bool done = false;
    for (int n = 1; n <= 6900; ++n) {
        done = intro.RunIntro();
        if (n < 500) { ASSERT_EQ(intro.Frame, 0); }
    }
    EXPECT_TRUE(done);
    auto blank = [&] {
        for (int y = 0; y < 480; y += 7)
            for (int x = 0; x < 640; x += 7)
                if (At(x, y) != 0) return false;
        return true;
    };
    EXPECT_TRUE(blank());
    intro.Unload();

    Messages.clear();
    intro.LoadEnding(Path);
    EXPECT_TRUE(reported("bbdrop.map"));
    EXPECT_TRUE(reported("home.map"));
    for (int n = 1; n <= 3480; ++n) done = intro.RunEnding();
    EXPECT_TRUE(done);
    EXPECT_TRUE(blank());
}

TEST_F(IntroTest, UnloadEmptiesEverythingAndEitherSequenceLoadsAgain) {
    WriteIntroFiles();
    WriteEndingFiles();
    TIntro intro(&DXDraw);
    intro.LoadIntro(Path);
    RunIntroTo(intro, 600);
    intro.Unload();
    EXPECT_TRUE(intro.Pictures.Empty());
    EXPECT_FALSE(intro.IntroMap || intro.KidnapMap || intro.DropMap || intro.HomeMap);
    EXPECT_FALSE(intro.IntroExplode || intro.PodSprite || intro.CartSprite || intro.PilotSprite);
    intro.Unload();

    intro.LoadEnding(Path);
    EXPECT_EQ(intro.Phase, 6);
    EXPECT_EQ(intro.Counter, 0);
    EXPECT_EQ(intro.Pictures.Count(), 2);
    intro.RunEnding();
    EXPECT_EQ(intro.Counter, 1);
    intro.Unload();

    intro.LoadIntro(Path);
    EXPECT_EQ(intro.Phase, 0);
    EXPECT_EQ(intro.Counter, 0);
    EXPECT_EQ(intro.CanvasTop, 0);
    EXPECT_EQ(intro.BandTop, 240);
    EXPECT_EQ(intro.PilotY, -160);
    intro.RunIntro();
    EXPECT_EQ(PatternShown(At(320, 240), 0, 3), 0);
}

// With the budget nearly spent, a picture that with its surface would pass it is refused before it is
// decoded and draws nothing, as a missing one does: no box, the smaller pictures after it load, and the
// intro runs to its end. Unloading gives everything back, so the intro loads the same again.
TEST_F(IntroTest, APicturePastThePictureBudgetIsRefusedAndTheIntroPlaysOn) {
    WriteIntroFiles();
    const uint64_t start = PictureBytesHeld();
    TIntro intro(&DXDraw);
    intro.LoadIntro(Path);
    uint64_t firstThree = 0;
    for (int i = 0; i < 3; ++i) firstThree += intro.Pictures[i].HeldBytes();
    intro.Unload();
    ASSERT_EQ(PictureBytesHeld(), start);
    // Room for the first three pictures and a little less than meeting2.jpg (640 x 960) needs.
    PictureBudget = start + firstThree + TPictureCollectionItem::MostBytes(640, 960, false) - 1;
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(testing::Message() << "load " << round + 1);
        intro.LoadIntro(Path);
        EXPECT_TRUE(Messages.empty());
        EXPECT_LE(PictureBytesHeld(), PictureBudget);
        ASSERT_EQ(intro.Pictures.Count(), 7);
        EXPECT_EQ(intro.Pictures[0].PatternCount(), 3);
        EXPECT_EQ(intro.Pictures[2].PatternCount(), 3);
        EXPECT_EQ(intro.Pictures[3].PatternCount(), 0);
        EXPECT_EQ(intro.Pictures[4].PatternCount(), 2) << "meeting3.jpg, 640 x 480, fits in what is left";
        RunIntroTo(intro, 5400);
        EXPECT_EQ(intro.Phase, 4);
        RunIntroTo(intro, 5700);
        EXPECT_TRUE(Near(At(320, 240), PicColor(4, 0)) || Near(At(320, 240), PicColor(4, 1)));
        RunIntroTo(intro, 6899);
        EXPECT_TRUE(intro.RunIntro());
        intro.Unload();
        EXPECT_EQ(PictureBytesHeld(), start);
    }
}

TEST_F(IntroTest, WithoutADisplayNothingReachesTheBackBuffer) {
    WriteIntroFiles();
    WriteEndingFiles();
    DXDraw.Surface.Fill(ColorToPixel(BlockColor));
    TIntro intro(nullptr);
    intro.LoadIntro(Path);
    RunIntroTo(intro, 3300);
    intro.Unload();
    intro.LoadEnding(Path);
    for (int n = 0; n < 500; ++n) intro.RunEnding();
    EXPECT_EQ(At(0, 0), ColorToPixel(BlockColor));
    EXPECT_EQ(At(320, 240), ColorToPixel(BlockColor));
    EXPECT_EQ(At(639, 479), ColorToPixel(BlockColor));
}

}  // namespace
