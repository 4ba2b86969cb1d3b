// The level pictures and maps: the loading picture, the in-level menu set, the twelve banners, and every
// level's map, tile set and collision map.
#include <algorithm>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "support/col_writer.h"
#include "testdata_pictures.h"

namespace {

constexpr uint32_t Gold = Rgb(255, 200, 40);
constexpr uint32_t Navy = Rgb(16, 24, 88);

// The loading picture: a dark panel with the game's name, the bar's place left black.
void WriteLoadingPicture(const std::string& dir) {
    TCanvas c(640, 480);
    Bands(c, 0, 460, Rgb(8, 12, 40), Rgb(40, 16, 70), 24);
    c.FrameRect(40, 60, 560, 320, Gold, 4);
    CenteredText(c, 140, "ZARNOCK", Gold, 10);
    CenteredText(c, 260, "LOADING...", White, 4);
    CenteredText(c, 330, "TEST DATA SET", Rgb(120, 170, 255), 2);
    WriteDataFile(dir, "zirodoz.jpg", Jpeg(c, 90));
}

// "inmenu.spr": 0 the font of the in-level texts, 1 the mouse pointer, 2 the backdrop of the pause and
// name-entry screens.
void WriteInMenuSet(const std::string& dir) {
    WriteDataFile(dir, "inmfont.bmp", Bmp8(FontPicture(Rgb(255, 240, 160))));
    TCanvas pointer(20, 20, Magenta);
    for (int y = 0; y < 18; ++y) pointer.FillRect(0, y, std::max(1, 13 - y * 3 / 4), 1, y == 17 ? Black : Gold);
    pointer.FrameRect(0, 0, 2, 18, Black);
    WriteDataFile(dir, "inmpoint.bmp", Bmp8(pointer));
    TCanvas back(640, 480);
    Bands(back, 0, 480, Rgb(10, 14, 50), Rgb(50, 20, 80), 16);
    back.FrameRect(8, 8, 624, 464, Gold, 3);
    back.FrameRect(200, 100, 240, 140, Rgb(120, 170, 255), 2);
    for (int i = 0; i < 30; ++i) back.FillRect((i * 173) % 600 + 20, (i * 97) % 420 + 30, 2, 2, White);
    WriteDataFile(dir, "inmback.bmp", Bmp8(back));
    TSprDesc desc;
    desc.Images = {SprImage("inmfont.bmp", true), SprImage("inmpoint.bmp", true), SprImage("inmback.bmp", false)};
    WriteSet(dir, "inmenu.spr", desc);
}

// Level titles as the banners show them.
const char* const StageNames[12] = {
    "THE FOREST - PIGFACE",   "THE FOREST - SNAKEHEAD",  "THE FOREST - WALKBOT", "THE FOREST - MINOTAUR",
    "THE FOREST - BUGMAN",    "THE HILLS - FROGMAN",     "THE SUBWAY - BLOBHEAD", "THE SUBWAY - TRACKS",
    "THE SEABRIDGE - OCTO",   "THE CITY IN FLAMES - APC", "THE DARK ALLEY - BRUTUS", "THE FACTORY - FINAL BOSS"};

// "bannerN.spr": 0 the top bar (comes down to y 180), 1 the bottom bar (comes up to y 240), 2 the stage
// badge (128 wide, right of the name) and 3 the stage name.
void WriteBanners(const std::string& dir) {
    TCanvas top(640, 60, Magenta);
    Bands(top, 0, 60, Rgb(20, 20, 70), Rgb(60, 40, 120), 6);
    top.FillRect(0, 0, 640, 4, Gold);
    WriteDataFile(dir, "bannertop.bmp", Bmp8(top));
    TCanvas bottom(640, 60, Magenta);
    Bands(bottom, 0, 60, Rgb(60, 40, 120), Rgb(20, 20, 70), 6);
    bottom.FillRect(0, 56, 640, 4, Gold);
    WriteDataFile(dir, "bannerbot.bmp", Bmp8(bottom));
    for (int n = 1; n <= 12; ++n) {
        const std::string num = std::to_string(n);
        TCanvas badge(128, 32, Magenta);
        badge.FillRect(4, 2, 120, 28, Rgb(150, 20, 20));
        badge.FrameRect(4, 2, 120, 28, Gold, 2);
        const std::string label = "STAGE " + num;
        CenteredText(badge, 9, label, White, 2);
        WriteDataFile(dir, "bannerno" + num + ".bmp", Bmp8(badge));
        const std::string name = StageNames[n - 1];
        const int w = TCanvas::TextWidth(name, 3) + 24;
        TCanvas title(w, 36, Magenta);
        title.Text(13, 9, name, Black, 3);
        title.Text(12, 8, name, Gold, 3);
        WriteDataFile(dir, "bannername" + num + ".bmp", Bmp8(title));
        TSprDesc desc;
        desc.Images = {SprImage("bannertop.bmp", true), SprImage("bannerbot.bmp", true),
                       SprImage("bannerno" + num + ".bmp", true), SprImage("bannername" + num + ".bmp", true, w, 36)};
        WriteSet(dir, "banner" + num + ".spr", desc);
    }
}

// The look of a group of levels.
struct TTheme {
    std::string Name;
    uint32_t SkyTop, SkyBottom, Far, Top, FillA, FillB;
    int Deco;  // 0 tree, 1 rock, 2 pillar, 3 pier, 4 ruin, 5 lamp, 6 chimney
};

const TTheme Themes[] = {
    {"forest", Rgb(90, 150, 230), Rgb(190, 220, 250), Rgb(40, 100, 60), Rgb(60, 170, 50), Rgb(110, 70, 40),
     Rgb(90, 55, 30), 0},
    {"hills", Rgb(230, 150, 90), Rgb(250, 220, 160), Rgb(150, 100, 70), Rgb(150, 160, 60), Rgb(150, 110, 70),
     Rgb(125, 90, 55), 1},
    {"subway", Rgb(20, 20, 30), Rgb(60, 60, 70), Rgb(40, 40, 50), Rgb(150, 150, 160), Rgb(80, 80, 90),
     Rgb(60, 60, 70), 2},
    {"sea", Rgb(60, 120, 200), Rgb(150, 200, 240), Rgb(80, 110, 160), Rgb(170, 140, 100), Rgb(120, 100, 80),
     Rgb(100, 80, 60), 3},
    {"city", Rgb(60, 10, 10), Rgb(230, 110, 30), Rgb(40, 20, 20), Rgb(120, 110, 100), Rgb(90, 80, 75),
     Rgb(70, 60, 55), 4},
    {"alley", Rgb(10, 10, 20), Rgb(30, 30, 50), Rgb(20, 20, 35), Rgb(90, 90, 100), Rgb(60, 50, 50),
     Rgb(45, 40, 40), 5},
    {"factory", Rgb(50, 50, 60), Rgb(120, 110, 100), Rgb(70, 70, 80), Rgb(170, 130, 40), Rgb(100, 100, 110),
     Rgb(80, 80, 90), 6},
};

// Images of a level's tile set, in record order after the background.
enum { TileBack, TileTop, TileFill, TilePlatform, TileHill, TileDeco, TileStart, TileBoss, TileWall };

void WriteThemeTiles(const std::string& dir, const TTheme& t) {
    TCanvas top(320, 32, t.FillA);
    top.FillRect(0, 0, 320, 10, t.Top);
    for (int x = 0; x < 320; x += 16) top.FillRect(x, 10, 8, 4, t.Top);
    WriteDataFile(dir, t.Name + "top.bmp", Bmp8(top));

    TCanvas fill(320, 128, t.FillA);
    for (int y = 0; y < 128; y += 32)
        for (int x = (y / 32) % 2 * 40; x < 320; x += 80) fill.FillRect(x, y + 2, 76, 28, t.FillB);
    WriteDataFile(dir, t.Name + "fill.bmp", Bmp8(fill));

    // A wall for levels without a background picture.
    TCanvas wall(320, 128, Mix(t.FillB, Black, 1, 2));
    for (int y = 0; y < 128; y += 16)
        for (int x = (y / 16) % 2 * 16; x < 320; x += 32) wall.FillRect(x, y + 1, 30, 14, Mix(t.FillA, Black, 1, 2));
    wall.FillRect(140, 30, 40, 56, Rgb(255, 220, 120));
    wall.FrameRect(140, 30, 40, 56, Mix(t.FillB, Black, 1, 3), 3);
    WriteDataFile(dir, t.Name + "wall.bmp", Bmp8(wall));

    TCanvas plat(192, 24, Magenta);
    plat.FillRect(0, 0, 192, 16, t.FillA);
    plat.FillRect(0, 0, 192, 6, t.Top);
    for (int x = 8; x < 192; x += 48) plat.FillRect(x, 16, 8, 8, t.FillB);
    WriteDataFile(dir, t.Name + "plat.bmp", Bmp8(plat));

    // A mound: slope up over 128 px, a 256 px top, slope down over 128 px, 64 px high.
    TCanvas hill(512, 64, Magenta);
    for (int x = 0; x < 512; ++x) {
        const int h = x < 128 ? x / 2 : x < 384 ? 64 : (511 - x) / 2;
        hill.FillRect(x, 64 - h, 1, h, t.FillA);
        hill.FillRect(x, 64 - h, 1, std::min(h, 8), t.Top);
    }
    WriteDataFile(dir, t.Name + "hill.bmp", Bmp8(hill));

    TCanvas deco(96, 160, Magenta);
    switch (t.Deco) {
        case 0:
            deco.FillRect(40, 80, 16, 80, Rgb(100, 60, 30));
            deco.Disc(48, 60, 40, Rgb(30, 120, 40));
            deco.Disc(36, 50, 16, Rgb(50, 150, 60));
            break;
        case 1:
            deco.Disc(48, 130, 40, Rgb(130, 120, 110));
            deco.Disc(36, 120, 14, Rgb(160, 150, 140));
            break;
        case 2:
            deco.FillRect(32, 0, 32, 160, Rgb(110, 110, 120));
            deco.FillRect(28, 0, 40, 12, Rgb(140, 140, 150));
            deco.FillRect(28, 148, 40, 12, Rgb(140, 140, 150));
            break;
        case 3:
            deco.FillRect(36, 0, 24, 160, Rgb(110, 80, 50));
            deco.FillRect(30, 20, 36, 8, Rgb(80, 60, 40));
            break;
        case 4:
            deco.FillRect(8, 40, 80, 120, Rgb(70, 60, 60));
            for (int y = 52; y < 150; y += 28)
                for (int x = 18; x < 80; x += 24) deco.FillRect(x, y, 12, 14, Rgb(255, 160, 40));
            deco.FillRect(8, 40, 30, 14, Magenta);
            break;
        case 5:
            deco.FillRect(44, 20, 8, 140, Rgb(60, 60, 70));
            deco.FillRect(30, 12, 36, 10, Rgb(80, 80, 90));
            deco.Disc(48, 28, 8, Rgb(255, 240, 150));
            break;
        default:
            deco.FillRect(30, 10, 36, 150, Rgb(120, 70, 50));
            deco.FillRect(26, 10, 44, 10, Rgb(90, 90, 90));
            deco.Disc(48, 6, 6, Rgb(200, 200, 200));
            break;
    }
    WriteDataFile(dir, t.Name + "deco.bmp", Bmp8(deco));
}

void WriteSigns(const std::string& dir) {
    for (const auto& [name, text, color] :
         {std::tuple<const char*, const char*, uint32_t>{"lvstart.bmp", "START", Rgb(40, 160, 40)},
          {"lvboss.bmp", "BOSS", Rgb(190, 30, 30)}}) {
        TCanvas sign(96, 80, Magenta);
        sign.FillRect(44, 40, 8, 40, Rgb(100, 60, 30));
        sign.FillRect(4, 4, 88, 40, color);
        sign.FrameRect(4, 4, 88, 40, White, 2);
        CenteredText(sign, 17, text, White, 2);
        WriteDataFile(dir, name, Bmp8(sign));
    }
}

// One level: its size, the floor and what stands on it.
struct TLevelLayout {
    std::string Map;  // file name without extension: the map, tile set and collision map share it
    int Theme;
    int Width, Height;
    int FloorY;            // top of the solid floor
    int FloorDepth;        // height of the floor box (0: to the bottom of the map)
    std::vector<int> Hills;  // left edges of the mounds on the floor
    std::vector<std::pair<int, int>> Platforms;  // left and top of 192-wide platforms
    std::vector<std::pair<int, int>> Decks;      // spans of a deck of platforms at DeckY
    int DeckY;
    bool Walls;     // a wall behind everything (the level hides its background picture)
    bool SeaBelow;  // the background shows only its sky: the sea is drawn behind the map
    int BossX;  // where the boss sign stands
};

void WriteBackground(const std::string& dir, int level, const TTheme& t, bool seaBelow) {
    TCanvas c(640, 480);
    Bands(c, 0, 480, t.SkyTop, t.SkyBottom, 24);
    // Far silhouettes that tile with the picture's mirror.
    for (int x = 0; x < 640; x += 4) {
        const int h = 60 + ((x * 7) % 97) / 2 + (x % 160 < 80 ? x % 80 : 80 - x % 80);
        c.FillRect(x, 480 - h, 4, h, t.Far);
    }
    const std::string label = "LEVEL " + std::to_string(level);
    c.Text(24, 24, label, Mix(t.SkyTop, White, 2, 3), 3);
    if (seaBelow) c.FillRect(0, 160, 640, 320, Magenta);
    WriteDataFile(dir, "lvbg" + std::to_string(level) + ".bmp", Bmp8(c));
}

void WriteLevel(const std::string& dir, int level, const TLevelLayout& l) {
    const TTheme& t = Themes[l.Theme];
    WriteBackground(dir, level, t, l.SeaBelow);
    const std::vector<TTileDesc> tiles = {
        Tile("lvbg" + std::to_string(level) + ".bmp", l.SeaBelow), Tile(t.Name + "top.bmp", false),
        Tile(t.Name + "fill.bmp", false), Tile(t.Name + "plat.bmp", true), Tile(t.Name + "hill.bmp", true),
        Tile(t.Name + "deco.bmp", true), Tile("lvstart.bmp", true), Tile("lvboss.bmp", true),
        Tile(t.Name + "wall.bmp", false)};
    WriteDataFile(dir, l.Map + ".til", WriteTileSet(tiles));

    TMapDesc map;
    map.Width = l.Width;
    map.Height = l.Height;
    map.TileSet = l.Map + ".til";
    std::vector<TCollisionBox> boxes;
    auto object = [&map](int x, int y, int image) {
        TMapObjectDesc o;
        o.X = x;
        o.Y = y;
        o.Image = uint8_t(image);
        map.Objects.push_back(o);
    };
    // Scenery first, so the ground is drawn over its feet.
    if (l.Walls)
        for (int y = l.FloorY - 128; y > -128; y -= 128)
            for (int x = 0; x < l.Width; x += 320) object(x, y, TileWall);
    for (int x = 500; x < l.Width - 300; x += 900) object(x, l.FloorY - 160, TileDeco);
    object(40, l.FloorY - 80, TileStart);
    object(l.BossX, l.FloorY - 80, TileBoss);

    const int floorBottom = l.FloorDepth > 0 ? l.FloorY + l.FloorDepth : l.Height;
    // The floor reaches past both ends of the map, so no edge of it pushes a character back. Its top is a
    // platform strip listed before the mounds: a later slope box holding the same point decides, so feet
    // walking along the floor into a mound meet its slope and climb it. The solid body lies below the strip.
    constexpr int FloorStrip = 20;
    boxes.push_back({-320, l.FloorY, l.Width + 640, FloorStrip, 2});
    for (int x = 0; x < l.Width; x += 320) {
        object(x, l.FloorY, TileTop);
        // A deck over the sea is only its top.
        if (!l.SeaBelow)
            for (int y = l.FloorY + 32; y < floorBottom; y += 128) object(x, y, TileFill);
    }
    for (int x : l.Hills) {
        object(x, l.FloorY - 64, TileHill);
        boxes.push_back({x, l.FloorY - 64, 128, 64, 4});
        boxes.push_back({x + 384, l.FloorY - 64, 128, 64, 3});
        boxes.push_back({x + 128, l.FloorY - 64, 256, 16, 2});
    }
    if (floorBottom > l.FloorY + FloorStrip)
        boxes.push_back({-320, l.FloorY + FloorStrip, l.Width + 640, floorBottom - l.FloorY - FloorStrip, 1});
    for (const auto& [x, y] : l.Platforms) {
        object(x, y, TilePlatform);
        boxes.push_back({x, y, 192, 16, 2});
    }
    for (const auto& [from, to] : l.Decks) {
        // Train cars under the roofs.
        for (int x = from; x < to; x += 320) object(std::min(x, to - 320), l.DeckY + 16, TileFill);
        for (int x = from; x < to; x += 192) object(std::min(x, to - 192), l.DeckY, TilePlatform);
        boxes.push_back({from, l.DeckY, to - from, 16, 2});
    }
    if (map.Objects.size() > 501) throw std::runtime_error(l.Map + ": too many map objects");
    WriteDataFile(dir, l.Map + ".map", WriteMap(map));
    WriteDataFile(dir, l.Map + ".col", CollisionFileBytes(boxes));
}

// Mounds every Step pixels from First, up to Width - 1000.
std::vector<int> HillsEvery(int first, int step, int width) {
    std::vector<int> xs;
    for (int x = first; x < width - 1000; x += step) xs.push_back(x);
    return xs;
}

// Two tiers of platforms above the floor every Step pixels.
std::vector<std::pair<int, int>> PlatformsEvery(int first, int step, int width, int floorY) {
    std::vector<std::pair<int, int>> ps;
    for (int x = first; x < width - 800; x += step) {
        ps.push_back({x, floorY - 110});
        ps.push_back({x + 220, floorY - 210});
    }
    return ps;
}

// The camera ranges of the spawn zones set the sizes: the widest zone's right end + 640, the lowest + 480.
std::vector<TLevelLayout> Layouts() {
    std::vector<TLevelLayout> ls;
    auto add = [&ls](const std::string& map, int theme, int w, int h, int floorY, int bossX) {
        TLevelLayout l;
        l.Map = map;
        l.Theme = theme;
        l.Width = w;
        l.Height = h;
        l.FloorY = floorY;
        l.FloorDepth = 0;
        l.Hills = HillsEvery(900, 1700, w);
        l.Platforms = PlatformsEvery(1400, 1700, w, floorY);
        l.DeckY = 0;
        l.Walls = false;
        l.SeaBelow = false;
        l.BossX = bossX;
        ls.push_back(l);
        return &ls.back();
    };
    add("level1a", 0, 7040, 1020, 500, 6300);
    add("level1b", 0, 7040, 1080, 560, 6200);
    add("level1", 0, 10540, 1440, 930, 9300);
    add("level2a", 0, 8640, 1280, 650, 7800);
    // Level 5 starts on a ledge high above the floor.
    add("level2b", 0, 8640, 1280, 700, 7700)->Platforms.push_back({0, 300});
    add("level2", 1, 14080, 1440, 800, 12700);
    {
        // The subway: train roofs at y 300 with gaps over the track, which is deadly.
        TLevelLayout* l = add("level3", 2, 7040, 960, 440, 6000);
        l->Hills.clear();
        l->Platforms.clear();
        l->Decks = {{0, 1536}, {1632, 3168}, {3264, 4800}, {4896, 7040}};
        l->DeckY = 300;
    }
    add("level8", 2, 7040, 1080, 500, 6200);
    {
        // The sea bridge: a deck over the water.
        TLevelLayout* l = add("level9", 3, 8040, 1280, 320, 7100);
        l->FloorDepth = 64;
        l->Hills.clear();
        l->SeaBelow = true;
    }
    add("level10", 4, 8320, 1000, 440, 7400);
    add("level11", 5, 7640, 1120, 540, 6000)->Walls = true;
    add("level12", 6, 8640, 1080, 520, 7300);
    return ls;
}

}  // namespace

void WriteLevelData(const std::string& dir) {
    WriteLoadingPicture(dir);
    WriteInMenuSet(dir);
    WriteBanners(dir);
    for (const TTheme& t : Themes) WriteThemeTiles(dir, t);
    WriteSigns(dir);
    const std::vector<TLevelLayout> layouts = Layouts();
    for (size_t i = 0; i < layouts.size(); ++i) WriteLevel(dir, int(i) + 1, layouts[i]);
}
