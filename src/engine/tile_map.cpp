/*
 * Loads a map with its tile set, draws it over a repeating background and moves the view across
 * it. LoadMap fills the record from the file and passes its tile-set name to LoadTileSet, which
 * fills the shared TileSetBuffer and builds ImageList from it; the objects then refer to that list
 * by index. The scroll methods change ScrollX, ScrollY and BackgroundX, and DrawTo turns them into
 * screen positions and publishes the scroll position in globals. The screen size, the scroll lock
 * and the animation clock are shared by all maps.
 */
#include "engine/tile_map.h"

#include <algorithm>
#include <cstring>

#include "engine/collision_map.h"
#include "engine/data_access.h"
#include "platform/message_box.h"

int32_t MapScrollX = 0, MapScrollY = 0;
int32_t ScreenWidth = 640, ScreenHeight = 480;
int32_t ScrollLockX = 0;
bool ScrollLocked = false;
int32_t MapFrameCounter = 0;
TTileSetRecord TileSetBuffer[TileSetRecords];

void TMapRecord::ToBytes(uint8_t (&Bytes)[MapFileSize]) const {
    // The objects end at 33 + 501 * 12 = 6045, three bytes short of MapFileSize, so the clearing
    // gives the tail a defined value.
    std::memset(Bytes, 0, MapFileSize);
    SetI32(Bytes, Reserved);
    SetI32(Bytes + 4, Width);
    SetI32(Bytes + 8, Height);
    SetI32(Bytes + 12, ObjectCount);
    SetShortName(Bytes + 16, TileSetName);
    for (int i = 0; i < MaxMapObjects; ++i) {
        const TMapObject& o = Objects[i];
        uint8_t* p = Bytes + MapObjectsOffset + 12 * i;
        SetI32(p, o.X);
        SetI32(p + 4, o.Y);
        p[8] = o.Frame;
        p[9] = o.FrameCount;
        p[10] = o.FrameDelay;
        p[11] = o.Image;
    }
}

void TMapRecord::FromBytes(const uint8_t (&Bytes)[MapFileSize]) {
    Reserved = GetI32(Bytes);
    Width = GetI32(Bytes + 4);
    Height = GetI32(Bytes + 8);
    ObjectCount = GetI32(Bytes + 12);
    GetShortName(Bytes + 16, TileSetName);
    for (int i = 0; i < MaxMapObjects; ++i) {
        TMapObject& o = Objects[i];
        const uint8_t* p = Bytes + MapObjectsOffset + 12 * i;
        o.X = GetI32(p);
        o.Y = GetI32(p + 4);
        o.Frame = p[8];
        o.FrameCount = p[9];
        o.FrameDelay = p[10];
        o.Image = p[11];
    }
}

namespace {

// The tile-set file is read over the bytes of the shared table, so a short file keeps the rest.
bool ReadTileSet(const std::string& FileName) {
    // A record is a 17-byte name, two sizes, two flags and a colour: 17 + 4 + 4 + 1 + 1 + 4 = 31
    // bytes.
    uint8_t bytes[TileSetRecords * TileSetRecordSize];
    for (int i = 0; i < TileSetRecords; ++i) {
        const TTileSetRecord& r = TileSetBuffer[i];
        uint8_t* p = bytes + TileSetRecordSize * i;
        SetShortName(p, r.Name);
        SetI32(p + 17, r.PatternWidth);
        SetI32(p + 21, r.PatternHeight);
        p[25] = r.SystemMemory;
        p[26] = r.Transparent;
        SetI32(p + 27, r.TransparentColor);
    }
    // Returning here leaves the shared table as it was.
    if (!LoadFileInto(FileName, bytes)) return false;
    for (int i = 0; i < TileSetRecords; ++i) {
        TTileSetRecord& r = TileSetBuffer[i];
        const uint8_t* p = bytes + TileSetRecordSize * i;
        GetShortName(p, r.Name);
        r.PatternWidth = GetI32(p + 17);
        r.PatternHeight = GetI32(p + 21);
        r.SystemMemory = p[25];
        r.Transparent = p[26];
        r.TransparentColor = GetI32(p + 27);
    }
    return true;
}

// A screen position from a 64-bit sum. Beyond 2^30 pixels from the screen a pattern is out of sight
// whatever its size (no picture is 64M pixels wide), so the position is held there and the blit's own
// sums stay within 32 bits.
int ScreenPos(int64_t V) { return int(std::clamp<int64_t>(V, -(int64_t(1) << 30), int64_t(1) << 30)); }

}  // namespace

// The scroll lock is global, so a new map drops the one left by the map before it. Without a
// display the screen size keeps its earlier value.
TMaps::TMaps(TDXDraw* DXDraw) : TMapRecord{}, DXDraw(DXDraw) {
    ScrollLockX = 0;
    ScrollLocked = false;
    if (DXDraw) {
        ScreenWidth = DXDraw->Surface.Width();
        ScreenHeight = DXDraw->Surface.Height();
    }
}

void TMaps::LoadMap(const std::string& DataPath, const std::string& FileName) {
    uint8_t bytes[MapFileSize];
    // The file is laid over the map's current bytes, so a short file replaces only the leading
    // fields. If the read fails, the record stays as it is and the tile set it already names is
    // loaded.
    ToBytes(bytes);
    if (LoadFileInto(DataPath + FileName, bytes))
        FromBytes(bytes);
    else
        ShowMessageBox(DataPath + FileName + " loading failure", "Error!");
    const std::string tileSet = TileSetName.Str();
    if (!LoadTileSet(DataPath, tileSet)) {
        // Mend (docs/fixes.md#empty-tile-set-name): a map that names no tile set (or could not be read) is
        // named with the empty name, rather than a box that names only the data directory.
        const std::string failed = tileSet.empty() ? DataPath + FileName + ": tile set \"\"" : DataPath + tileSet;
        ShowMessageBox(failed + " loading failure", "Error!");
    }
}

bool TMaps::LoadTileSet(const std::string& DataPath, const std::string& TileSetFileName) {
    ImageList.Clear();
    // Mend (docs/fixes.md#safe-data-names): the tile-set name comes from the map file.
    const bool ok = SafeDataName(TileSetFileName) && ReadTileSet(DataPath + TileSetFileName);
    const bool mirror = MirrorBackground;
    // The images are loaded even when the tile-set file was not read, from the table as it then
    // stands; only the return value tells the caller.
    const int handled = LoadImageRecords(ImageList, DataPath, TileSetRecords, [mirror](int a) {
        const TTileSetRecord& r = TileSetBuffer[a];
        // The background is kept twice with its mirrored copy.
        return TImageRecord{r.Name.Str(),
                            r.PatternWidth,
                            r.PatternHeight,
                            r.SystemMemory != 0,
                            r.Transparent != 0,
                            uint32_t(r.TransparentColor),
                            a == 0 && mirror ? 2 : 1};
    });
    if (MirrorBackground) {
        // The records fill items 0 to handled - 1, so the copy lands at handled: five records take
        // items 0 to 4 and the mirror is item 5. Item 0 exists even without its bitmap, because
        // record 0 always adds one.
        MirrorIndex = handled;
        AddImageCopy(ImageList, ImageList[0], [](TDIB& Picture) { Picture.Mirror(); });
    }
    return ok;
}

bool TMaps::LoadCollision(const std::string& DataPath, const std::string& FileName) {
    return LoadCollisionFile(DataPath, FileName);
}

int TMaps::BackgroundWidth() const {
    const TPictureCollectionItem* bg = ImageList.Item(0);
    return bg ? bg->Width() : 0;
}

void TMaps::DrawTo(TDirectDrawSurface& Surface) {
    MapScrollX = ScrollX;
    MapScrollY = ScrollY;
    // Each call advances the clock shared by all maps, so drawing two maps per frame makes the
    // objects of both animate twice as fast.
    ++MapFrameCounter;
    if (ShowBackground) {
        if (const TPictureCollectionItem* bg = ImageList.Item(0)) {
            const int64_t w = bg->Width();
            bg->Draw(Surface, ScreenPos(BackgroundX), 0, 0);
            // With a width of 640 and BackgroundX at -1000, the copies start at -1000, -360 and
            // 280 and reach x 919. The third is needed because the first can lie wholly left of
            // the screen.
            if (MirrorBackground) {
                if (const TPictureCollectionItem* mirror = ImageList.Item(MirrorIndex))
                    mirror->Draw(Surface, ScreenPos(BackgroundX + w), 0, 0);
                bg->Draw(Surface, ScreenPos(BackgroundX + 2 * w), 0, 0);
            } else {
                bg->Draw(Surface, ScreenPos(BackgroundX + w), 0, 0);
            }
        }
    }
    // The count comes from the file, so it is held to the table: -1 draws no objects and 9999
    // stops at 501.
    const int count = std::clamp<int32_t>(ObjectCount, 0, MaxMapObjects);
    for (int i = 0; i < count; ++i) {
        TMapObject& obj = Objects[i];
        if (const TPictureCollectionItem* item = ImageList.Item(obj.Image))
            item->Draw(Surface, ScreenPos(int64_t(obj.X) - ScrollX), ScreenPos(int64_t(obj.Y) - ScrollY), obj.Frame);
        if (obj.FrameCount > 1) {
            // A delay of 0 would divide by zero: it reads as 1.
            const int delay = std::max<int>(1, obj.FrameDelay);
            // Objects with a delay of 5 change together when the clock reaches 5, 10 and 15. The
            // advance follows the drawing, so the frame stored in the map file is shown first.
            if (MapFrameCounter % delay == 0) {
                obj.Frame = uint8_t(obj.Frame + 1);
                if (obj.Frame >= obj.FrameCount) obj.Frame = 0;
            }
        }
    }
}

void TMaps::Draw() {
    if (DXDraw) DrawTo(DXDraw->Surface);
}

// The scroll sums below are made in 64 bits and held to 32: the width, the height and the background's
// pattern width come from files.

int64_t TMaps::BackgroundSpan() const { return int64_t(BackgroundWidth()) * (MirrorBackground ? 2 : 1); }

// On a map 3200 wide and a screen of 640 the limit is 2560. At the limit the background stands
// still along with the map.
void TMaps::ScrollRight() {
    const int32_t limit = Clamp32(int64_t(Width) - ScreenWidth);
    if (ScrollX >= limit) {
        ScrollTo(limit, ScrollY);
        return;
    }
    ScrollX = Clamp32(int64_t(ScrollX) + ScrollStepX);
    BackgroundX = Clamp32(int64_t(BackgroundX) - BackgroundStep);
    // The layout repeats after one span, so the jump is not seen: with a span of 1280 and a step
    // of 1, -1279 goes to -1280 and becomes 0.
    if (BackgroundX <= -BackgroundSpan()) BackgroundX = 0;
}

void TMaps::ScrollLeft() {
    if (ScrollLockX > 0) {
        // The lock takes hold only once the map has reached it. With a lock at 1000, a map that
        // got no further than 600 still scrolls back freely; after reaching 1000 it stops there.
        if (ScrollX >= ScrollLockX) ScrollLocked = true;
        if (ScrollLocked && ScrollX <= ScrollLockX) return;
    }
    if (ScrollX <= 0) {
        ScrollTo(0, ScrollY);
        return;
    }
    ScrollX = Clamp32(int64_t(ScrollX) - ScrollStepX);
    BackgroundX = Clamp32(int64_t(BackgroundX) + BackgroundStep);
    // The wrap in the other direction: from -1 a step of 1 gives 0, which becomes -1280. Without a
    // background the span is 0 and BackgroundX stays at 0.
    if (BackgroundX >= 0) BackgroundX = Clamp32(-BackgroundSpan());
}

// Moves ScrollY alone, since the background is drawn at y 0 whatever the vertical scroll.
void TMaps::ScrollDown() {
    const int32_t limit = Clamp32(int64_t(Height) - ScreenHeight);
    if (ScrollY >= limit) {
        ScrollTo(ScrollX, limit);
        return;
    }
    ScrollY = Clamp32(int64_t(ScrollY) + ScrollStepY);
}

void TMaps::ScrollUp() {
    if (ScrollY <= 0) {
        ScrollTo(ScrollX, 0);
        return;
    }
    ScrollY = Clamp32(int64_t(ScrollY) - ScrollStepY);
}

// Takes the position as given: no map limit, scroll lock or background movement is applied.
void TMaps::ScrollTo(int32_t X, int32_t Y) {
    ScrollX = X;
    ScrollY = Y;
}

void TMaps::SetSpeeds(int32_t BackgroundStep, int32_t ScrollStepX, int32_t ScrollStepY) {
    this->BackgroundStep = BackgroundStep;
    this->ScrollStepX = ScrollStepX;
    this->ScrollStepY = ScrollStepY;
}

// On a screen 640 wide nothing scrolls while X is within 312 to 328 and Y within 342 to 358. The
// axes are tested apart, so one call can scroll both. The vertical band does not depend on
// ScreenHeight.
void TMaps::Follow(int32_t X, int32_t Y, bool Flag) {
    if (!FollowEnabled) return;
    const int32_t half = ScreenWidth / 2;
    if (X > half + 8)
        ScrollRight();
    else if (X < half - 8)
        ScrollLeft();
    if (Y < 342)
        ScrollUp();
    else if (Y > 358)
        ScrollDown();
}
