// Tile maps: the scrolling picture of a level (or an intro scene) over a repeating parallax background.
#pragma once
#include <cstdint>
#include <string>

#include "engine/file_record.h"
#include "engine/sprite_set.h"
#include "platform/dx_draw.h"
#include "platform/image_list.h"

constexpr int MaxMapObjects = 501;
constexpr int TileSetRecords = 256;

// One placed image of a ".map" file (12 bytes in the file).
struct TMapObject {
    int32_t X = 0;
    int32_t Y = 0;
    uint8_t Frame = 0;       // pattern shown now
    uint8_t FrameCount = 0;  // above 1: animated
    uint8_t FrameDelay = 0;  // DrawTo calls per pattern
    uint8_t Image = 0;       // index into the map's image list
};

// One record of a tile-set file (31 bytes in the file).
struct TTileSetRecord {
    TShortName Name;
    int32_t PatternWidth = 0;
    int32_t PatternHeight = 0;
    uint8_t SystemMemory = 0;
    uint8_t Transparent = 0;
    int32_t TransparentColor = 0;  // 0x00BBGGRR
};

constexpr size_t MapFileSize = 6048;
constexpr size_t MapObjectsOffset = 33;
constexpr size_t TileSetRecordSize = 31;

// The ".map" file: the header, then the objects from byte 33.
struct TMapRecord {
    int32_t Reserved = 0;
    int32_t Width = 0;
    int32_t Height = 0;
    int32_t ObjectCount = 0;
    TShortName TileSetName;
    TMapObject Objects[MaxMapObjects];

    void ToBytes(uint8_t (&Bytes)[MapFileSize]) const;
    void FromBytes(const uint8_t (&Bytes)[MapFileSize]);
};

// Scroll position of the map drawn last.
extern int32_t MapScrollX, MapScrollY;
// The display surface's size, set by every TMaps.
extern int32_t ScreenWidth, ScreenHeight;
// Once the map has scrolled right to this x it may not scroll back left past it; 0: no lock.
extern int32_t ScrollLockX;
extern bool ScrollLocked;
// DrawTo calls of all maps: the animation clock of map objects.
extern int32_t MapFrameCounter;
// The tile-set file read last, shared by all maps.
extern TTileSetRecord TileSetBuffer[TileSetRecords];

class TMaps : public TMapRecord {
public:
    explicit TMaps(TDXDraw* DXDraw);
    TMaps(const TMaps&) = delete;
    TMaps& operator=(const TMaps&) = delete;

    TDXDraw* DXDraw;
    // The tile set's images; image 0 is the background.
    TDXImageList ImageList;

    int32_t BackgroundStep = 1;
    int32_t ScrollStepX = 2;
    int32_t ScrollStepY = 2;
    // x of the first background copy, from -(background width x copies) up to 0.
    int32_t BackgroundX = 0;
    bool ShowBackground = true;
    // A mirrored copy of the background alternates with it.
    bool MirrorBackground = true;
    int32_t MirrorIndex = 0;
    // Map position of the screen's top-left corner.
    int32_t ScrollX = 0, ScrollY = 0;
    bool FollowEnabled = true;

    // Reads the map and its tile set; a file that cannot be read shows a message and the program goes on.
    void LoadMap(const std::string& DataPath, const std::string& FileName);
    // True when the tile-set file itself was read.
    bool LoadTileSet(const std::string& DataPath, const std::string& TileSetFileName);
    // The level's collision map.
    bool LoadCollision(const std::string& DataPath, const std::string& FileName);

    void DrawTo(TDirectDrawSurface& Surface);
    // DrawTo the display's back buffer.
    void Draw();

    void ScrollRight();
    void ScrollLeft();
    void ScrollDown();
    void ScrollUp();
    void ScrollTo(int32_t X, int32_t Y);
    void SetSpeeds(int32_t BackgroundStep, int32_t ScrollStepX, int32_t ScrollStepY);
    // Scrolls one step toward keeping the screen point (X, Y) near x 320 and y 350. Flag has no effect.
    void Follow(int32_t X, int32_t Y, bool Flag = false);

private:
    // Image 0's pattern width.
    int BackgroundWidth() const;
    // The width of the background's copies side by side (the mirrored one counted).
    int64_t BackgroundSpan() const;
};
