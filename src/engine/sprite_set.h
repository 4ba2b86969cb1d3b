// Sprite sets and the two screen-sized scratch surfaces.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/file_record.h"
#include "platform/dx_draw.h"
#include "platform/image_list.h"

// One image record of a ".spr" file (39 bytes in the file).
struct TSpriteImage {
    TShortName Name;
    int32_t PatternWidth = 0;
    int32_t PatternHeight = 0;
    int32_t FrameCount = 0;
    int32_t FrameDelay = 0;
    uint8_t SystemMemory = 0;
    uint8_t Transparent = 0;
    int32_t TransparentColor = 0;  // 0x00BBGGRR
};

constexpr int SpriteImageRecords = 33;
constexpr size_t SpriteImageSize = 39;
constexpr size_t SpriteFileSize = 1293;

// The ".spr" file: signature at 0, the two flags at 4 and 5, image record i at 6 + 39 i.
struct TSpriteFile {
    char Signature[4] = {};
    uint8_t Mirrored = 0;
    uint8_t Flash = 0;
    TSpriteImage Images[SpriteImageRecords];

    void ToBytes(uint8_t (&Bytes)[SpriteFileSize]) const;
    void FromBytes(const uint8_t (&Bytes)[SpriteFileSize]);
};

// What the shared bitmap loop needs of one record of a sprite or tile-set file.
struct TImageRecord {
    std::string Name;
    int32_t PatternWidth = 0, PatternHeight = 0;
    bool SystemMemory = false, Transparent = false;
    uint32_t TransparentColor = 0;
    // Pictures kept of the record's bitmap (its flash-tinted and mirrored copies counted).
    int Copies = 1;
};

// All the pictures one sprite set or tile set keeps, every copy counted: a bitmap that would take the set
// past this is not decoded (a few files naming one large bitmap many times would otherwise hold gigabytes).
constexpr uint64_t MaxSetPixels = MaxPicturePixels;

// Loads the bitmaps named by records 0, 1, ... into List, one item per record: record 0 is always tried,
// the loop ends before the first later record named "nil" or at the end of the table (RecordCount).
// A bitmap that cannot be read or decoded (or whose name is not a plain file name, or that would take the
// list past MaxSetPixels, or the pictures held past the picture budget, its copies counted) leaves an empty
// item, so item i stays record i. LoadProgress(DataFileSize) after each bitmap read. Returns the number of
// records handled.
int LoadImageRecords(TDXImageList& List, const std::string& DataPath, int RecordCount,
                     const std::function<TImageRecord(int)>& Record);

// Copies an item's properties into a new item of List with a copy of From's picture changed by Change
// (tinted, mirrored), made in the new item itself, and builds its surface. A copy that the picture budget
// cannot hold is not made: the new item has no picture.
TPictureCollectionItem& AddImageCopy(TDXImageList& List, const TPictureCollectionItem& From, void (*Change)(TDIB&));

// Adds the flash tint to a palette picture: entries 1 to 255 that are not magenta get red + 120, green + 30,
// blue - 50 (each kept within 0..255). A picture without a palette is unchanged.
void FlashTint(TDIB& Picture);

class TVSprite : public TSpriteFile {
public:
    explicit TVSprite(TDXDraw* DXDraw);
    TVSprite(const TVSprite&) = delete;
    TVSprite& operator=(const TVSprite&) = delete;

    TDXDraw* DXDraw;
    // 0 as loaded, 1 flash-tinted, 2 mirrored, 3 mirrored and tinted; item i of a list is image i.
    TDXImageList Lists[4];

    int32_t Variant = 0, Image = 0, Frame = 0, X = 0, Y = 0;
    // 255 opaque; below it the set draws translucently with this weight.
    int32_t Alpha = 255;
    // Draw onto IntroCanvas instead of the back buffer.
    bool DrawToCanvas = false;

    // Reads DataPath + FileName into the file image, then loads the images either way. True when read.
    bool LoadFromFile(const std::string& DataPath, const std::string& FileName);
    void LoadImages(const std::string& DataPath);

    void Place(int32_t X, int32_t Y, int32_t Variant, int32_t Image, int32_t Frame);
    void Draw();

    // Pattern size of image Image of a list; 0 by 0 where that image is missing.
    int ImageWidth(int Image, int Variant = 0) const;
    int ImageHeight(int Image, int Variant = 0) const;
    // The record's frame count and delay, read as 1 when below 1 or when Image is not a record.
    int32_t FrameCountOf(int Image) const;
    int32_t FrameDelayOf(int Image) const;
    // The pattern size written in the record (0 when Image is not a record); the picture drawn can
    // differ, as a record of size 0 draws the whole picture as one pattern.
    int32_t RecordWidth(int Image) const;
    int32_t RecordHeight(int Image) const;
    // Item Image of a list, or nullptr.
    TPictureCollectionItem* Item(int Image, int Variant = 0);
};

// What the game objects take from one image of a set that may be missing: the pattern size drawn
// (variant 0), the pattern size written in the record, the frame count and the delay. A missing set or
// image reads as 0 by 0, one frame, delay 1.
struct TImageInfo {
    int32_t Width = 0, Height = 0;
    int32_t RecordWidth = 0, RecordHeight = 0;
    int32_t NumFrames = 1, FrameDelay = 1;
};
TImageInfo ImageInfo(const TVSprite* Sprite, int32_t Image);
// Gives a record with Width, Height, NumFrames and FrameDelay those of image Image of Sprite.
template <class Record>
void TakeImage(Record& R, const TVSprite* Sprite, int32_t Image) {
    const TImageInfo info = ImageInfo(Sprite, Image);
    R.Width = info.Width;
    R.Height = info.Height;
    R.NumFrames = info.NumFrames;
    R.FrameDelay = info.FrameDelay;
}

extern std::unique_ptr<TDirectDrawSurface> ScratchSurface;
extern std::unique_ptr<TDirectDrawSurface> IntroCanvas;

void CreateScratchSurfaces(TDXDraw& DXDraw);
void FreeScratchSurfaces();
// Keeps the current picture on the screen and in the back buffer before a long load.
void HoldScreen(TDXDraw& DXDraw);
