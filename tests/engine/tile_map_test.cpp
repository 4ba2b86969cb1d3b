// Tile maps: loading, scrolling with its clamps and lock, following, animation and drawing.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/data_access.h"
#include "engine/tile_map.h"
#include "platform/message_box.h"
#include "platform/picture_budget.h"
#include "support/bmp_writer.h"
#include "support/map_writer.h"
#include "support/temp_dir.h"

namespace {

// A grey that marks the pixels nothing was drawn on; the tests compare against it to see where a
// map leaves the back buffer alone.
constexpr uint16_t kBackground = RGBToPixel(20, 20, 20);

// Prepares a display, an empty data directory and a message handler that records failures as text
// and caption pairs. Scroll position, frame counter, tile table and scroll lock are globals that
// outlive a map, so they are cleared here to keep tests independent of their order.
class TileMapTest : public testing::Test {
protected:
    void SetUp() override {
        Path = Dir.Path() + "/";
        ArchiveName.clear();
        LoadProgress = nullptr;
        MapScrollX = MapScrollY = 0;
        MapFrameCounter = 0;
        // The table of tile records is shared by all maps and survives a failed load, so records
        // from an earlier test would otherwise be loaded by the next one.
        for (TTileSetRecord& r : TileSetBuffer) r = TTileSetRecord{};
        OldHandler = SetMessageBoxHandler([this](const std::string& text, const std::string& caption) {
            Messages.push_back({text, caption});
        });
        PictureBudget = DefaultPictureBudget;
        DXDraw.Initialize();
        DXDraw.Surface.Fill(kBackground);
    }
    void TearDown() override {
        PictureBudget = DefaultPictureBudget;
        SetMessageBoxHandler(OldHandler);
        LoadProgress = nullptr;
        ScrollLockX = 0;
        ScrollLocked = false;
    }

    // A map with a plain background picture of width W and no files behind it.
    std::unique_ptr<TMaps> MakeMap(int width, int height, int backgroundW) {
        auto map = std::make_unique<TMaps>(&DXDraw);
        map->Width = width;
        map->Height = height;
        TPictureCollectionItem& bg = map->ImageList.Add();
        // The picture gets its size before Restore is called on the item. A test that changes the
        // colours later has to call Restore again, as BackgroundStepZeroStandsStill does.
        bg.Picture.SetSize(backgroundW, 8);
        bg.Restore();
        return map;
    }

    TempDir Dir;
    std::string Path;
    TDXDraw DXDraw;
    std::vector<std::pair<std::string, std::string>> Messages;
    std::function<void(const std::string&, const std::string&)> OldHandler;
};

TEST_F(TileMapTest, CreationValues) {
    // Constructing a map clears both lock globals. A lock must therefore be set after the map is
    // created, or it is lost.
    ScrollLockX = 6200;
    ScrollLocked = true;
    TMaps map(&DXDraw);
    EXPECT_EQ(ScrollLockX, 0);
    EXPECT_FALSE(ScrollLocked);
    EXPECT_EQ(ScreenWidth, 640);
    EXPECT_EQ(ScreenHeight, 480);
    EXPECT_EQ(map.BackgroundStep, 1);
    EXPECT_EQ(map.ScrollStepX, 2);
    EXPECT_EQ(map.ScrollStepY, 2);
    EXPECT_TRUE(map.ShowBackground);
    EXPECT_TRUE(map.MirrorBackground);
    EXPECT_TRUE(map.FollowEnabled);
    EXPECT_EQ(map.ObjectCount, 0);
}

TEST_F(TileMapTest, ScrollingClampsAtBothEndsOneStepLate) {
    auto map = MakeMap(1000, 600, 100);
    map->SetSpeeds(1, 7, 7);
    // Right: the limit is Width - 640 = 360; a step may pass it, the next call clamps without moving the
    // background.
    map->ScrollTo(355, 0);
    // 355 is below the limit, so the full step of 7 is taken and ends at 362. The clamp belongs to
    // the following call, which sets 360 and takes no step itself.
    map->ScrollRight();
    EXPECT_EQ(map->ScrollX, 362);
    EXPECT_EQ(map->BackgroundX, -1);
    map->ScrollRight();
    EXPECT_EQ(map->ScrollX, 360);
    EXPECT_EQ(map->BackgroundX, -1);
    map->ScrollRight();
    EXPECT_EQ(map->ScrollX, 360);
    // Left.
    map->ScrollTo(3, 0);
    // Set by hand to a value between the wrap points, so that any movement of the background
    // shows: the real step adds 1, the clamping call nothing.
    map->BackgroundX = -50;
    map->ScrollLeft();
    EXPECT_EQ(map->ScrollX, -4);
    EXPECT_EQ(map->BackgroundX, -49);
    map->ScrollLeft();
    EXPECT_EQ(map->ScrollX, 0);
    EXPECT_EQ(map->BackgroundX, -49);
    // Down: the limit is Height - 480 = 120.
    map->ScrollTo(0, 119);
    // 119 is one short of the limit and still takes the whole step to 126; the next call brings it
    // back to 120.
    map->ScrollDown();
    EXPECT_EQ(map->ScrollY, 126);
    map->ScrollDown();
    EXPECT_EQ(map->ScrollY, 120);
    // Up.
    map->ScrollTo(0, 1);
    map->ScrollUp();
    EXPECT_EQ(map->ScrollY, -6);
    map->ScrollUp();
    EXPECT_EQ(map->ScrollY, 0);
}

TEST_F(TileMapTest, BackgroundWrapsAfterAllItsCopies) {
    struct Case {
        bool mirror;
        int before;
        bool right;
        int after;
    } cases[] = {
        {true, -198, true, 0},                            // -201 reaches -(100 x 2)
        {true, -196, true, -199}, {false, -98, true, 0},  // one copy: -(100 x 1)
        {true, -2, false, -200},                          // +3 reaches 0
        {false, -2, false, -100}, {true, -4, false, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mirror " << c.mirror << " from " << c.before
                                        << (c.right ? " right" : " left"));
        auto map = MakeMap(5000, 480, 100);
        map->MirrorBackground = c.mirror;
        map->SetSpeeds(3, 2, 2);
        // Well away from 0 and from the right limit of 4360, because a call that clamps does not
        // move the background.
        map->ScrollTo(1000, 0);
        map->BackgroundX = c.before;
        c.right ? map->ScrollRight() : map->ScrollLeft();
        EXPECT_EQ(map->BackgroundX, c.after);
    }
}

TEST_F(TileMapTest, BackgroundStepZeroStandsStill) {
    auto map = MakeMap(5000, 480, 640);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 640; ++x) map->ImageList[0].Picture.SetColor(x, y, RGBColor(x % 256, x / 3, 50));
    // The colours were set after MakeMap had restored the item, so it is restored again before
    // drawing.
    map->ImageList[0].Restore();
    TPictureCollectionItem& mirror = map->ImageList.Add();
    mirror.Picture.SetSize(640, 8);
    mirror.Restore();
    map->MirrorIndex = 1;
    map->SetSpeeds(0, 2, 2);
    map->ScrollTo(100, 0);
    map->DrawTo(DXDraw.Surface);
    const TDirectDrawSurface before = DXDraw.Surface;
    for (int i = 0; i < 5; ++i) map->ScrollRight();
    EXPECT_EQ(map->BackgroundX, 0);
    // Only the picture is compared after these steps, not BackgroundX. Reaching 0 counts as the
    // wrap point, so a step of 0 may put the offset at -1280, two widths of 640, where the third
    // copy shows the same columns.
    for (int i = 0; i < 10; ++i) map->ScrollLeft();
    map->DrawTo(DXDraw.Surface);
    for (int x = 0; x < 640; ++x) ASSERT_EQ(DXDraw.Surface.Pixel(x, 3), before.Pixel(x, 3)) << x;
}

TEST_F(TileMapTest, ScrollLockStopsLeftScrollingOnceReached) {
    auto map = MakeMap(20000, 480, 100);
    ScrollLockX = 6200;
    // Before the lock is reached, left is free.
    map->ScrollTo(6190, 0);
    map->ScrollLeft();
    EXPECT_EQ(map->ScrollX, 6188);
    EXPECT_FALSE(ScrollLocked);
    // Reached exactly: left stops there.
    map->ScrollTo(6196, 0);
    map->ScrollRight();
    map->ScrollRight();
    EXPECT_EQ(map->ScrollX, 6200);
    map->ScrollLeft();
    // The lock takes hold in the left scroll that finds the position at or past ScrollLockX, and
    // from then on it stays in force.
    EXPECT_TRUE(ScrollLocked);
    EXPECT_EQ(map->ScrollX, 6200);
    // Passed by a step that does not land on it: left stops at the first position at or below it.
    ScrollLocked = false;
    map->SetSpeeds(1, 3, 3);
    map->ScrollTo(6198, 0);
    map->ScrollRight();
    EXPECT_EQ(map->ScrollX, 6201);
    // 6201 is still above 6200, so one more step of 3 is allowed and lands on 6198. From there no
    // further step is taken, although 6198 lies left of the lock.
    map->ScrollLeft();
    EXPECT_EQ(map->ScrollX, 6198);
    for (int i = 0; i < 5; ++i) map->ScrollLeft();
    EXPECT_EQ(map->ScrollX, 6198);
    // Far to the right and back.
    map->ScrollTo(6300, 0);
    // 34 steps of 3 lead from 6300 to 6198; the remaining 66 calls must change nothing.
    for (int i = 0; i < 100; ++i) map->ScrollLeft();
    EXPECT_EQ(map->ScrollX, 6198);
    // No lock: down to 0.
    ScrollLockX = 0;
    // More than enough calls: 6198 / 3 = 2066 steps reach 0 exactly, and the rest show that it
    // stays there.
    for (int i = 0; i < 3000; ++i) map->ScrollLeft();
    EXPECT_EQ(map->ScrollX, 0);
}

TEST_F(TileMapTest, FollowKeepsThePointInTheDeadZone) {
    struct Case {
        int x, y, dx, dy;
    } cases[] = {
        {320, 350, 0, 0},  {328, 342, 0, 0}, {312, 358, 0, 0}, {329, 350, 2, 0}, {311, 350, -2, 0},
        {320, 341, 0, -2}, {320, 359, 0, 2}, {600, 10, 2, -2}, {0, 479, -2, 2},
    };
    for (const Case& c : cases) {
        auto map = MakeMap(5000, 5000, 100);
        // Far enough from both ends of the map that no clamp can disturb the differences measured
        // below.
        map->ScrollTo(1000, 500);
        map->Follow(c.x, c.y, true);
        EXPECT_EQ(map->ScrollX - 1000, c.dx) << c.x << "," << c.y;
        EXPECT_EQ(map->ScrollY - 500, c.dy) << c.x << "," << c.y;
    }
    auto map = MakeMap(5000, 5000, 100);
    map->ScrollTo(1000, 500);
    map->FollowEnabled = false;
    map->Follow(600, 10, false);
    EXPECT_EQ(map->ScrollX, 1000);
    EXPECT_EQ(map->ScrollY, 500);
}

TEST_F(TileMapTest, ObjectsAnimateOnTheSharedFrameCounter) {
    TMaps map(&DXDraw);
    map.ObjectCount = 4;
    map.Objects[0] = TMapObject{0, 0, 0, 1, 1, 9};  // one frame: never changes
    map.Objects[1] = TMapObject{0, 0, 0, 3, 2, 9};  // every second call
    map.Objects[2] = TMapObject{0, 0, 0, 2, 0, 9};  // delay 0 reads as 1
    map.Objects[3] = TMapObject{0, 0, 7, 3, 1, 9};  // past its count: back to 0
    // One row per object, one column per call. With delay 2 the frame changes when the counter,
    // already raised by the call, is even: calls 1, 3 and 5 give 1, 2 and 0. Frame 7 of 3 falls
    // back to 0 on the first call and then runs normally.
    const int want[4][7] = {{0, 0, 0, 0, 0, 0, 0}, {0, 1, 1, 2, 2, 0, 0}, {1, 0, 1, 0, 1, 0, 1}, {0, 1, 2, 0, 1, 2, 0}};
    for (int call = 0; call < 7; ++call) {
        map.ScrollTo(call, 2 * call);
        map.DrawTo(DXDraw.Surface);
        EXPECT_EQ(MapFrameCounter, call + 1);
        // Drawing also publishes the map's scroll position in the globals, so they hold the values
        // of the map drawn last.
        EXPECT_EQ(MapScrollX, call);
        EXPECT_EQ(MapScrollY, 2 * call);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(map.Objects[i].Frame, want[i][call]) << "object " << i << " call " << call;
    }
}

TEST_F(TileMapTest, ObjectCountIsLimitedToTheTable) {
    TMaps map(&DXDraw);
    // There is no picture to compare: the check is that DrawTo returns. Walking the table by the
    // raw count would run far past its end for 1 << 30.
    for (int32_t count : {-5, MaxMapObjects + 1, 1 << 30}) {
        map.ObjectCount = count;
        map.DrawTo(DXDraw.Surface);
    }
    SUCCEED();
}

// Background: 256 x 40, each column its own colour. Tiles: two 8 x 8 patterns side by side, the first
// with a keyed 2 x 2 centre.
constexpr int kBgW = 256, kBgH = 40;
// Red rises and green falls with the column, so a mirrored copy differs from a plain one: column 0
// is (0, 255, 100) and column 255 is (255, 0, 100). x must stay within 0 to 255.
uint32_t BgColor(int x) { return RGBColor(x, 255 - x, 100); }
const std::vector<uint32_t> kTilePalette = {RGBColor(255, 0, 255), RGBColor(240, 200, 0), RGBColor(0, 120, 240)};
// Pattern 0 has index 0, the magenta key, at x and y 3 to 4 and index 1 around it; pattern 1 is
// index 2 throughout. The expected picture is built from this same function.
uint8_t TileIndex(int pattern, int x, int y) {
    if (pattern == 1) return 2;
    return (x >= 3 && x <= 4 && y >= 3 && y <= 4) ? 0 : 1;
}

// The bytes of the files as written, kept so that a test can compare the progress reports with
// their sizes.
struct TMapFiles {
    std::vector<uint8_t> map, tiles, bg, tile;
};

TMapFiles WriteTinyMap(const TempDir& dir, const std::vector<TMapObjectDesc>& objects) {
    TMapFiles f;
    std::vector<uint32_t> bg;
    for (int y = 0; y < kBgH; ++y)
        for (int x = 0; x < kBgW; ++x) bg.push_back(BgColor(x));
    f.bg = WriteBmp24(kBgW, kBgH, bg);
    std::vector<uint8_t> tile;
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 16; ++x) tile.push_back(TileIndex(x / 8, x % 8, y));
    f.tile = WriteBmp8(16, 8, tile, kTilePalette);
    // Record 0 is the background and the numbers after it are those the objects use: 1 a keyed
    // tile, 2 a bitmap that does not exist, 3 the same tile in system memory.
    f.tiles = WriteTileSet({{"bg.bmp"},
                            {"tile.bmp", 8, 8, false, true, RGBColor(255, 0, 255)},
                            {"missing.bmp"},
                            {"tile.bmp", 8, 8, true, true, RGBColor(255, 0, 255)}});
    f.map = WriteMap({2000, 1000, "tiles.til", objects});
    dir.Write("bg.bmp", f.bg);
    dir.Write("tile.bmp", f.tile);
    dir.Write("tiles.til", f.tiles);
    dir.Write("tiny.map", f.map);
    return f;
}

TEST_F(TileMapTest, TinyMapGivesItsPicture) {
    const std::vector<TMapObjectDesc> objects = {
        {60, 45, 0, 1, 1, 1},                             // over the background: the keyed centre shows it
        {100, 105, 0, 1, 1, 1},  {104, 109, 1, 1, 1, 1},  // later objects over earlier ones
        {6, 200, 0, 1, 1, 1},                             // partly off the left edge
        {645, 480, 1, 1, 1, 3},                           // partly off the bottom right; a system-memory tile
        {300, 300, 0, 1, 1, 2},                           // the missing bitmap: nothing
        {320, 300, 0, 1, 1, 77},                          // no such image: nothing
    };
    const TMapFiles files = WriteTinyMap(Dir, objects);
    std::vector<int32_t> reports;
    LoadProgress = [&](int32_t bytes) { reports.push_back(bytes); };
    TMaps map(&DXDraw);
    map.LoadMap(Path, "tiny.map");
    EXPECT_TRUE(Messages.empty());
    EXPECT_EQ(reports,
              (std::vector<int32_t>{int32_t(files.map.size()), int32_t(files.tiles.size()), int32_t(files.bg.size()),
                                    int32_t(files.tile.size()), int32_t(files.tile.size())}));
    EXPECT_EQ(map.Width, 2000);
    EXPECT_EQ(map.ObjectCount, 7);
    EXPECT_EQ(map.TileSetName.Str(), "tiles.til");
    // The mirrored background is appended after the four records, so it is item 4 of 5. The
    // missing bitmap keeps its place in the list, or tile 3 would move.
    EXPECT_EQ(map.MirrorIndex, 4);
    ASSERT_EQ(map.ImageList.Count(), 5);

    // Two steps of 5 to the right and one down give (10, 5). The background moves 3 per horizontal
    // step and does not react to the vertical one, hence -6.
    map.SetSpeeds(3, 5, 5);
    map.ScrollRight();
    map.ScrollRight();
    map.ScrollDown();
    ASSERT_EQ(map.ScrollX, 10);
    ASSERT_EQ(map.ScrollY, 5);
    ASSERT_EQ(map.BackgroundX, -6);
    map.Draw();

    // The picture it must give, built pixel by pixel.
    TDirectDrawSurface want(640, 480);
    want.Fill(kBackground);
    // Three copies from -6 cover 768 pixels and end at 762, beyond the screen width of 640, so no
    // gap shows at the right.
    for (int copy = 0; copy < 3; ++copy)
        for (int u = 0; u < kBgW; ++u) {
            const int col = copy == 1 ? kBgW - 1 - u : u;  // the middle copy is mirrored
            for (int y = 0; y < kBgH; ++y) want.SetPixel(-6 + copy * kBgW + u, y, ColorToPixel(BgColor(col)));
        }
    for (const TMapObjectDesc& o : objects) {
        // Images 2 and 77 have no picture and leave nothing behind. The others are painted in list
        // order, so a later object covers an earlier one, as with the tiles at 100 and 104.
        if (o.Image != 1 && o.Image != 3) continue;
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x) {
                const uint8_t i = TileIndex(o.Frame, x, y);
                if (i != 0) want.SetPixel(o.X - 10 + x, o.Y - 5 + y, ColorToPixel(kTilePalette[i]));
            }
    }
    // Every wrong pixel is counted, but only the first nine are reported one by one, so a shifted
    // picture does not flood the log.
    int wrong = 0;
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x)
            if (DXDraw.Surface.Pixel(x, y) != want.Pixel(x, y) && ++wrong < 10)
                ADD_FAILURE() << "pixel " << x << "," << y;
    EXPECT_EQ(wrong, 0);
}

// The background is kept twice with its mirrored copy: with room for one copy only, it is skipped silently
// when the map mirrors it, and the tiles after it load; the map gives back what it held when it goes.
TEST_F(TileMapTest, ABackgroundThatWouldPassThePictureBudgetWithItsMirrorIsSkipped) {
    WriteTinyMap(Dir, {{100, 105, 0, 1, 1, 1}});
    for (bool mirror : {true, false}) {
        SCOPED_TRACE(mirror ? "mirrored" : "not mirrored");
        const uint64_t start = PictureBytesHeld();
        // Room for one and a half backgrounds and both tile records. The mirrored map needs two
        // backgrounds and gets none; the other needs one and gets it.
        PictureBudget = start + TPictureCollectionItem::MostBytes(kBgW, kBgH, false) * 3 / 2 +
                        2 * TPictureCollectionItem::MostBytes(16, 8, true);
        {
            TMaps map(&DXDraw);
            // Has to be set before LoadMap, since loading decides whether a mirrored copy is made
            // and counted.
            map.MirrorBackground = mirror;
            map.LoadMap(Path, "tiny.map");
            EXPECT_TRUE(Messages.empty());
            EXPECT_LE(PictureBytesHeld(), PictureBudget);
            EXPECT_EQ(map.ImageList[0].Width(), mirror ? 0 : kBgW);
            EXPECT_EQ(map.ImageList[1].Width(), 8);
            DXDraw.Surface.Fill(kBackground);
            map.Draw();
            EXPECT_EQ(DXDraw.Surface.Pixel(0, 0), mirror ? kBackground : ColorToPixel(BgColor(0)));
            EXPECT_EQ(DXDraw.Surface.Pixel(100, 105), ColorToPixel(kTilePalette[1]));
        }
        EXPECT_EQ(PictureBytesHeld(), start);
        PictureBudget = DefaultPictureBudget;
    }
}

// Widths, heights, positions and pattern widths from the files may be anything a 32-bit field holds; the
// scroll and draw sums are made in 64 bits and held to 32.
TEST_F(TileMapTest, ScrollingAtThe32BitEndsHoldsToTheRange) {
    Dir.Write("bg.bmp", WriteBlankBmp8(64, 8));
    struct Case {
        const char* What;
        // BackgroundPatternW goes into the tile record, so a bitmap only 64 pixels wide can pass
        // for one of billions; no such picture has to be stored.
        int32_t Width, Height, BackgroundPatternW;
        bool Mirror;
        int32_t StartX, StartY, StartBackgroundX;
        int32_t X, Y, BackgroundX;  // after ScrollRight, ScrollDown, ScrollLeft
    };
    const Case cases[] = {
        {"map as narrow and low as can be", INT32_MIN, INT32_MIN, 0, true, 0, 0, 0, 0, INT32_MIN, 0},
        {"map as wide and high as can be", INT32_MAX, INT32_MAX, 0, true, INT32_MAX - 641, INT32_MAX - 481, -10,
         INT32_MAX - 641, INT32_MAX - 479, -10},
        {"background 2^30 + 1 wide, mirrored", 100000, 480, (1 << 30) + 1, true, 50, 0, 0, 50, 0, INT32_MIN},
        {"background 2^31 - 1 wide, from the far left", 100000, 480, INT32_MAX, true, 50, 0, INT32_MIN, 50, 0,
         INT32_MIN + 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        Dir.Write("bg.til", WriteTileSet({{"bg.bmp", c.BackgroundPatternW, 0}}));
        Dir.Write("edge.map", WriteMap({c.Width, c.Height, "bg.til", {}}));
        TMaps map(&DXDraw);
        map.MirrorBackground = c.Mirror;
        map.LoadMap(Path, "edge.map");
        ASSERT_EQ(map.Width, c.Width);
        map.ScrollTo(c.StartX, c.StartY);
        map.BackgroundX = c.StartBackgroundX;
        // In the 2^30 + 1 case the background goes from 0 to -1 and back to 0, where it wraps by
        // two widths. That is -(2^31 + 2), below the 32-bit range, so it is held at INT32_MIN.
        map.ScrollRight();
        map.ScrollDown();
        // On the narrow map the right scroll clamps to Width - 640, held at INT32_MIN; this left
        // scroll then finds a position below 0 and returns it to 0. ScrollY has no such step back
        // and stays at INT32_MIN.
        map.ScrollLeft();
        EXPECT_EQ(map.ScrollX, c.X);
        EXPECT_EQ(map.ScrollY, c.Y);
        EXPECT_EQ(map.BackgroundX, c.BackgroundX);
        map.Draw();
    }
    EXPECT_TRUE(Messages.empty());
}

TEST_F(TileMapTest, ObjectsAtThe32BitEndsAreDrawnNowhere) {
    Dir.Write("tile.bmp", WriteBlankBmp8(8, 8, RGBColor(250, 250, 0)));
    Dir.Write("tiles.til", WriteTileSet({{"tile.bmp"}, {"tile.bmp"}}));
    Dir.Write("edge.map", WriteMap({4000,
                                    960,
                                    "tiles.til",
                                    {{INT32_MIN, 0, 0, 1, 1, 1},
                                     {INT32_MAX, INT32_MAX, 0, 1, 1, 1},
                                     {0, INT32_MIN, 0, 1, 1, 1},
                                     {20, 20, 0, 1, 1, 1}}}));
    TMaps map(&DXDraw);
    map.LoadMap(Path, "edge.map");
    map.ShowBackground = false;
    // Screen positions are object minus scroll, so both signs are needed: scrolling by 10 takes
    // INT32_MIN below the range, and scrolling by -10 takes INT32_MAX above it.
    for (const auto& [x, y] : {std::pair{10, -10}, std::pair{-10, 10}}) {
        DXDraw.Surface.Fill(kBackground);
        map.ScrollTo(x, y);
        map.Draw();
        // Only the object in sight.
        int drawn = 0;
        for (int py = 0; py < 480; ++py)
            for (int px = 0; px < 640; ++px) drawn += DXDraw.Surface.Pixel(px, py) != kBackground;
        // One 8 x 8 tile, the object at (20, 20). Any other count means that an object at the edge
        // of the range came into view.
        EXPECT_EQ(drawn, 64);
        EXPECT_NE(DXDraw.Surface.Pixel(20 - x, 20 - y), kBackground);
    }
}

TEST_F(TileMapTest, WithoutMirroringTheBackgroundRepeatsTwice) {
    WriteTinyMap(Dir, {});
    TMaps map(&DXDraw);
    map.MirrorBackground = false;
    map.LoadMap(Path, "tiny.map");
    EXPECT_EQ(map.ImageList.Count(), 4);
    map.BackgroundX = -10;
    map.Draw();
    EXPECT_EQ(DXDraw.Surface.Pixel(0, 0), ColorToPixel(BgColor(10)));
    EXPECT_EQ(DXDraw.Surface.Pixel(kBgW - 10, 0), ColorToPixel(BgColor(0)));
    // The two copies start at -10 and 246, so the second ends at 502. From there on the back
    // buffer must be untouched, as there is no third copy.
    EXPECT_EQ(DXDraw.Surface.Pixel(2 * kBgW - 10, 0), kBackground);
    // Hidden background.
    DXDraw.Surface.Fill(kBackground);
    map.ShowBackground = false;
    map.Draw();
    EXPECT_EQ(DXDraw.Surface.Pixel(0, 0), kBackground);
}

TEST_F(TileMapTest, FailuresShowTheirMessages) {
    {
        TMaps map(&DXDraw);
        map.LoadMap(Path, "absent.map");
        // A map that cannot be read does not stop the load: its tile set name is still empty, so
        // looking for the tile set fails as well and a second message follows.
        EXPECT_EQ(Messages, (std::vector<std::pair<std::string, std::string>>{
                                {Path + "absent.map loading failure", "Error!"},
                                {Path + "absent.map: tile set \"\" loading failure", "Error!"}}));
    }
    Messages.clear();
    {
        // A map that is read but names no tile set.
        Dir.Write("unnamed.map", WriteMap({2000, 1000, "", {}}));
        TMaps map(&DXDraw);
        map.LoadMap(Path, "unnamed.map");
        EXPECT_EQ(Messages, (std::vector<std::pair<std::string, std::string>>{
                                {Path + "unnamed.map: tile set \"\" loading failure", "Error!"}}));
    }
    Messages.clear();
    // A tile set name that leads out of the data directory must end in the same message as a file
    // that is not there. With a name given, the message holds the tile set's path and not the
    // map's.
    for (const std::string tileSet : {"gone.til", "../tiles.til"}) {
        Dir.Write("m.map", WriteMap({2000, 1000, tileSet, {}}));
        TMaps map(&DXDraw);
        map.LoadMap(Path, "m.map");
        EXPECT_EQ(Messages,
                  (std::vector<std::pair<std::string, std::string>>{{Path + tileSet + " loading failure", "Error!"}}));
        Messages.clear();
    }
}

TEST_F(TileMapTest, TileSetLoopStopsAtTheTableEnd) {
    WriteTinyMap(Dir, {});
    // A table that was never filled holds no "nil".
    {
        TMaps map(&DXDraw);
        EXPECT_FALSE(map.LoadTileSet(Path, "gone.til"));
        // SetUp left the records empty, and an empty name is not "nil", so the loop runs through
        // the whole table. It adds one empty item per record, and the mirrored background follows
        // as the last.
        EXPECT_EQ(map.MirrorIndex, TileSetRecords);
        EXPECT_EQ(map.ImageList.Count(), TileSetRecords + 1);
    }
    // A file of 256 named records.
    Dir.Write("full.til", WriteTileSet(std::vector<TTileDesc>(TileSetRecords, TTileDesc{"tile.bmp", 8, 8}), false));
    TMaps map(&DXDraw);
    EXPECT_TRUE(map.LoadTileSet(Path, "full.til"));
    EXPECT_EQ(map.MirrorIndex, TileSetRecords);
    // The last record was really loaded: the 16 x 8 bitmap cut into 8 x 8 gives two patterns.
    EXPECT_EQ(map.ImageList[TileSetRecords - 1].PatternCount(), 2);
}

TEST_F(TileMapTest, MissingTileSetKeepsTheTableReadLast) {
    WriteTinyMap(Dir, {});
    TMaps first(&DXDraw);
    ASSERT_TRUE(first.LoadTileSet(Path, "tiles.til"));
    TMaps second(&DXDraw);
    // The call reports failure but still builds its images from the shared table, which holds what
    // the first map read: four records and the mirrored background.
    EXPECT_FALSE(second.LoadTileSet(Path, "gone.til"));
    ASSERT_EQ(second.ImageList.Count(), 5);
    EXPECT_EQ(second.ImageList[1].Name, "tile.bmp");
    EXPECT_EQ(second.ImageList[0].Width(), kBgW);
}

}  // namespace
